#pragma once

// Puts the test ad networks behind the ad plugins and the Huawei ads native class, for a desktop.
namespace Pelmora::Desktop {

void InstallTestAds();

}  // namespace Pelmora::Desktop
