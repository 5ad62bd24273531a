#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class AudioSource;

// The player's switches for sound effects, vibration and the frame-rate display. The sound switch is applied, and
// stored, at every start, so that a first start keeps the remote default as the player's own setting.
class SettingsManager : public Component {
public:
    // The sources that sound effects play through.
    std::vector<Ref<AudioSource>> audioSources;

    bool isEnabledSfx = false;
    bool isEnabledVibrations = false;
    bool isEnabledFps = false;

    // The one on the object "Settings Manager", which is made when there is none.
    static SettingsManager& Instance();

    void EnableSfx(bool save);
    void DisableSfx(bool save);
    void ToggleSfx();

    void EnableVibrations();
    void DisableVibrations();
    void ToggleVibrations();

    void EnableFps();
    void DisableFps();
    void ToggleFps();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void SetupSettings();
    void SetSfx(bool enabled, bool save);

    static inline Ref<SettingsManager> instance;
};

}  // namespace Pelmora
