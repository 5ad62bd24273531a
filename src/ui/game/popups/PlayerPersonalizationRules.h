#pragma once

#include <string>

namespace Pelmora {
class Image;
}

// The remote switches of the player's personalization, each with its default, and the stored flag.
namespace Pelmora::PlayerPersonalizationRules {

inline constexpr const char* flagKey = "ppPlayerFlag";
inline constexpr const char* neutralFlag = "xx";

bool AllowPlayerPersonalization();
bool AllowToChangeFlag();
bool UseRegionFlag();
bool InterstitialOnNicknameChange();

// The lower-case two-letter country code of the chosen flag; the neutral flag while none is chosen.
std::string StoredFlag();
void StoreFlag(const std::string& code);
// Puts the flag of `code` into `image`; the neutral flag for a code without one.
void ShowFlag(Image& image, const std::string& code);

}  // namespace Pelmora::PlayerPersonalizationRules
