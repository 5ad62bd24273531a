#pragma once

namespace Pelmora::Desktop {

// Stands in for the phone's web-view banner and interstitial. A desktop cannot show their host pages yet, so every
// show is answered as failed, in a later frame as a phone's would be: the ad is dropped and no impression is reported
// for something nobody saw.
void RegisterDesktopWebViews();

}  // namespace Pelmora::Desktop
