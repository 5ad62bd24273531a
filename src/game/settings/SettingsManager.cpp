/*
 * Keeps the switches for sound effects, vibrations and the frame-rate display, and writes them to
 * the stored settings as 1 or 0. Sound changes all pass through SetSfx, which keeps the audio
 * sources and the flag in step; the other switches set just their flag and the stored value.
 */
#include "game/settings/SettingsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/RemoteParameters.h"
#include "game/settings/SaveDataManager.h"

namespace Pelmora {
namespace {

constexpr const char* objectName = "Settings Manager";
constexpr const char* rpSfxEnabledDefault = "sfxEnabledDefault";

}  // namespace

SettingsManager& SettingsManager::Instance() {
    // The found or created component stays in the static Ref, so the lookup runs again only when
    // that Ref tests false.
    if (!instance) instance = Scenes::FindOrCreate<SettingsManager>(objectName);
    return *instance;
}

void SettingsManager::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, audioSources);
}

void SettingsManager::OnCreate() {
    SetupSettings();
}

void SettingsManager::SetupSettings() {
    // The int default selects the integer overload, so a remote "0" means off.
    const int sfxDefault = RemoteParameters::GetParameter(rpSfxEnabledDefault, 1);
    // Any stored number but 0 counts as on, and saving normalises it: a 5 is rewritten as 1.
    SetSfx(SaveDataManager::GetInt(ProjectConstants::ppSettingsSfx, sfxDefault) != 0, true);
}

void SettingsManager::SetSfx(bool enabled, bool save) {
    for (const Ref<AudioSource>& source : audioSources) {
        if (source) source->SetEnabled(enabled);
    }
    isEnabledSfx = enabled;
    // Without saving, the change lasts until the next SetupSettings, which applies the stored
    // choice again.
    if (save) SaveDataManager::SetInt(ProjectConstants::ppSettingsSfx, enabled ? 1 : 0);
}

void SettingsManager::EnableSfx(bool save) {
    SetSfx(true, save);
}

void SettingsManager::DisableSfx(bool save) {
    SetSfx(false, save);
}

void SettingsManager::ToggleSfx() {
    SetSfx(!isEnabledSfx, true);
}

void SettingsManager::EnableVibrations() {
    isEnabledVibrations = true;
    SaveDataManager::SetInt(ProjectConstants::ppSettingsVibrations, 1);
}

void SettingsManager::DisableVibrations() {
    isEnabledVibrations = false;
    SaveDataManager::SetInt(ProjectConstants::ppSettingsVibrations, 0);
}

void SettingsManager::ToggleVibrations() {
    isEnabledVibrations ? DisableVibrations() : EnableVibrations();
}

void SettingsManager::EnableFps() {
    isEnabledFps = true;
    SaveDataManager::SetInt(ProjectConstants::ppSettingsFps, 1);
}

void SettingsManager::DisableFps() {
    isEnabledFps = false;
    SaveDataManager::SetInt(ProjectConstants::ppSettingsFps, 0);
}

void SettingsManager::ToggleFps() {
    isEnabledFps ? DisableFps() : EnableFps();
}

}  // namespace Pelmora
