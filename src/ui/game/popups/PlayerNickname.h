#pragma once

#include <string>

namespace Pelmora {
class InputField;
}

// The player's nickname, which the settings and personalization popups edit and the racers' name tags read. It is
// stored only at the end of an edit, and never empty: an empty edit becomes a guest name.
namespace Pelmora::PlayerNickname {

inline constexpr const char* storageKey = "ppPlayerNicknameManual";
inline constexpr int maxCharacters = 16;

std::string Stored();

// Puts the stored nickname into `field` without raising its change events, with the nickname's limit.
void ShowIn(InputField& field);

// The end of an edit of `field` with `text`. An empty text becomes "GUEST_" and six random digits, shown in the field.
// Unless `force`, a text equal to the stored nickname stores nothing. A stored change is announced by a short toast.
void EndEdit(InputField& field, const std::string& text, bool force);

}  // namespace Pelmora::PlayerNickname
