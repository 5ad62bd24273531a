#pragma once

#include <string>

#include "engine/io/Json.h"

namespace Pelmora::Desktop {

// What a phone would say of itself, told on a desktop by `device.json` in the data folder: an optional object such as
// {"locale": "de-DE", "adsFill": true}. A missing file, or one that is not such an object, says nothing, and a
// damaged one is reported.
Json DeviceFile();

// The device's locale, such as "de-DE": the file's "locale", else the environment's (LC_ALL, LC_MESSAGES, LANG), else
// "en-US".
std::string DeviceLocale();

}  // namespace Pelmora::Desktop
