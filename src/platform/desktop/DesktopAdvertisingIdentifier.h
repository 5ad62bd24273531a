#pragma once

namespace Pelmora::Desktop {

// Answers advertising-identifier requests from `device.json`: "trackingEnabled" (true when absent) and
// "advertisingIdentifier" (else one made for this data folder and kept). While tracking is off the identifier is
// all zeros, as a phone gives it, so the real one leaves nothing. Each answer comes in the next frame.
void InstallAdvertisingIdentifier();

}  // namespace Pelmora::Desktop
