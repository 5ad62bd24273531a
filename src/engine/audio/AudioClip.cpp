/*
 * Gives out shared handles to decoded sounds, which the AudioSystem loads and caches by name.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/io/DataNode.h"

namespace Pelmora {

AudioClip AudioClip::Load(std::string_view name) {
    return AudioClip(Runtime::Get<AudioSystem>().Load(name));
}

const std::string& AudioClip::Name() const {
    // Static, so that the reference returned for an empty clip stays valid after the call.
    static const std::string none;
    return data ? data->name : none;
}

float AudioClip::Duration() const {
    return data ? data->duration : 0;
}

void Read(const DataNode& node, AudioClip& out) {
    const auto name = node.As<std::string>();
    out = AudioClip::Load(name);
    if (!out) node.Fail("\"" + name + "\" is not a sound that can be played");
}

}  // namespace Pelmora
