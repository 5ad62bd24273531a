#include "sdk/game/Analytics.h"

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "sdk/game/FnkSDKWrapper.h"

namespace Pelmora {
namespace {

constexpr int everyUpgradeUntil = 10;  // after it, only every tenth level is sent
constexpr int upgradeSpacing = 10;

}  // namespace

void Analytics::OnUpgrade(UpgradeType type, int level) {
    if (level > everyUpgradeUntil && level % upgradeSpacing != 0) return;
    // Event names are fixed text, so they are lowered the same way on every device.
    FnkSDKWrapper::SendEvent(Format("upgrade_{}_{}", ToLowerAscii(NameOf(type)), level));
}

}  // namespace Pelmora
