/*
 * Answers which personalization features are on, from remote parameters with local defaults, and
 * keeps the chosen flag as a country code in the save data. ShowFlag turns such a code into a
 * sprite through the shared atlas.
 */
#include "ui/game/popups/PlayerPersonalizationRules.h"

#include "engine/ui/Image.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/RemoteParameters.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/widgets/UIAtlasMain.h"

namespace Pelmora::PlayerPersonalizationRules {

bool AllowPlayerPersonalization() {
    return RemoteParameters::GetParameter(ProjectConstants::rpAllowPlayerPersonalization,
                                          ProjectConstants::rpValueAllowPlayerPersonalization);
}

bool AllowToChangeFlag() {
    return RemoteParameters::GetParameter(ProjectConstants::rpAllowToChangeFlag,
                                          ProjectConstants::rpValueAllowToChangeFlag);
}

bool UseRegionFlag() {
    return RemoteParameters::GetParameter(ProjectConstants::rpUseRegionFlag, ProjectConstants::rpValueUseRegionFlag);
}

bool InterstitialOnNicknameChange() {
    // The default is written here as true, while the other switches take theirs from
    // ProjectConstants.
    return RemoteParameters::GetParameter(ProjectConstants::rpInterstitialOnNicknameChange, true);
}

std::string StoredFlag() {
    return SaveDataManager::GetString(flagKey, neutralFlag);
}

void StoreFlag(const std::string& code) {
    // Stored as given, so the caller must pass the code in lower case.
    SaveDataManager::SetString(flagKey, code);
}

void ShowFlag(Image& image, const std::string& code) {
    // Until the atlas exists, the image keeps the sprite it has.
    if (UIAtlasMain::instance) image.sprite = UIAtlasMain::instance->GetFlagByTwoLetterCode(code);
}

}  // namespace Pelmora::PlayerPersonalizationRules
