#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Pelmora {

class DataNode;
struct AudioClipData;

// A sound decoded into memory, loaded once from a WAV or OGG resource such as "audio/buttonClick.wav". Copies share it.
// Without a sound device a clip still knows its length, so that what plays it ends on time.
class AudioClip {
public:
    AudioClip() = default;

    // Empty, with a warning, when there is no such resource or it cannot be decoded.
    static AudioClip Load(std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const;
    float Duration() const;  // seconds

    const std::shared_ptr<const AudioClipData>& Data() const { return data; }

private:
    explicit AudioClip(std::shared_ptr<const AudioClipData> data) : data(std::move(data)) {}

    std::shared_ptr<const AudioClipData> data;
};

// A clip by its resource name; a name that loads nothing is a mistake in the file.
void Read(const DataNode& node, AudioClip& out);

}  // namespace Pelmora
