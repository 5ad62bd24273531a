/*
 * Checks that the settings manager takes its sound setting from the stored settings when it
 * starts, applies it to its audio sources and stores later changes. A test that wants a certain
 * stored value therefore writes it before calling Start. Instance returns the existing manager, or
 * makes one if there is none.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/io/StoredSettings.h"
#include "engine/scene/SceneObject.h"
#include "game/settings/SettingsManager.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

class SettingsManagerTest : public EngineTest {
protected:
    // A settings manager over two effect sources, created together as a scene's objects are.
    SettingsManager& Start() {
        // Lives until Start returns, so audioSources is filled before the new objects come to
        // life. A manager that started earlier would have no sources to silence.
        Construction building;
        SceneObject& object = SceneObject::Create("Settings Manager");
        first = &SceneObject::Create("Effects A").Add<AudioSource>();
        second = &SceneObject::Create("Effects B").Add<AudioSource>();
        SettingsManager& settings = object.Add<SettingsManager>();
        settings.audioSources = {first, second};
        return settings;
    }

    AudioSource* first = nullptr;
    AudioSource* second = nullptr;
};

TEST_F(SettingsManagerTest, AFirstStartStoresTheDefaultSoundSetting) {
    SettingsManager& settings = Start();
    EXPECT_TRUE(settings.isEnabledSfx);
    EXPECT_TRUE(first->IsEnabled() && second->IsEnabled());
    // The default of -1 tells a value that was never stored from a stored 0.
    EXPECT_EQ(StoredSettings::GetInt("ppSettingsSfx", -1), 1);
    EXPECT_EQ(&SettingsManager::Instance(), &settings);
}

TEST_F(SettingsManagerTest, StoredSilenceDisablesEverySourceAndTogglingStoresTheChange) {
    StoredSettings::SetInt("ppSettingsSfx", 0);
    SettingsManager& settings = Start();
    EXPECT_FALSE(settings.isEnabledSfx);
    EXPECT_FALSE(first->IsEnabled() || second->IsEnabled());

    settings.ToggleSfx();
    EXPECT_TRUE(first->IsEnabled() && second->IsEnabled());
    EXPECT_EQ(StoredSettings::GetInt("ppSettingsSfx"), 1);

    // Passing false silences the sources without storing it, so the 1 written by the toggle stays.
    settings.DisableSfx(false);
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_EQ(StoredSettings::GetInt("ppSettingsSfx"), 1);

    settings.ToggleVibrations();
    settings.ToggleFps();
    settings.ToggleFps();
    // One toggle turns vibrations on, so they began off. Two toggles bring the frame rate setting
    // back to 0, and reading 0 instead of -1 shows that it was written.
    EXPECT_TRUE(settings.isEnabledVibrations);
    EXPECT_EQ(StoredSettings::GetInt("ppSettingsVibrations", -1), 1);
    EXPECT_EQ(StoredSettings::GetInt("ppSettingsFps", -1), 0);
}

TEST_F(SettingsManagerTest, InstanceMakesItsObjectWhenThereIsNone) {
    SettingsManager& settings = SettingsManager::Instance();
    EXPECT_EQ(settings.Object().name, "Settings Manager");
    EXPECT_EQ(&SettingsManager::Instance(), &settings);
    EXPECT_EQ(StoredSettings::GetInt("ppSettingsSfx", -1), 1);
}

}  // namespace
}  // namespace Pelmora
