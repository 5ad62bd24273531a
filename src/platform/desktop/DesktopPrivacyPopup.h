#pragma once

namespace Pelmora::Desktop {

// Stands behind the native privacy popup class: its show call opens a modal dialog with the two links and the accept
// button "buttonAccept"; accepting closes it and tells the game so in the next frame, as a phone does.
void InstallPrivacyPopup();

}  // namespace Pelmora::Desktop
