#include "sdk/game/Analytics.h"

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "sdk/game/FnkSDKWrapper.h"

namespace Pelmora {
namespace {

constexpr int everyUpgradeUntil = 10;  // after it, only every tenth level is sent
constexpr int upgradeSpacing = 10;

// "WorldSelect" as "_world_select".
std::string SnakeSuffix(std::string_view name) {
    std::string suffix;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            suffix += '_';
            suffix += char(c - 'A' + 'a');
        } else {
            suffix += c;
        }
    }
    return suffix;
}

}  // namespace

void Analytics::OnScreenView(TamblinUi::Screen screen) {
    FnkSDKWrapper::SendEvent("screen_view" + SnakeSuffix(NameOf(screen)));
}

void Analytics::OnPopupView(TamblinUi::Popup popup) {
    FnkSDKWrapper::SendEvent("popup_view" + SnakeSuffix(NameOf(popup)));
}

void Analytics::OnUpgrade(UpgradeType type, int level) {
    if (level > everyUpgradeUntil && level % upgradeSpacing != 0) return;
    // Event names are fixed text, so they are lowered the same way on every device.
    FnkSDKWrapper::SendEvent(Format("upgrade_{}_{}", ToLowerAscii(NameOf(type)), level));
}

}  // namespace Pelmora
