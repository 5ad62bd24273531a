/*
 * Checks an address, then hands it to SDL, or only logs it when the runtime is headless; `false`
 * means that it was refused or that SDL failed.
 */
#include "platform/desktop/WebLinks.h"

#include <SDL2/SDL_misc.h>

#include "engine/core/Console.h"
#include "engine/core/Runtime.h"

namespace Pelmora::Desktop::WebLinks {

namespace {

bool IsWebAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

bool Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Console::Warning("Refused to open \"" + url + "\", which is not a web address");
        return false;
    }
    if (Runtime::Current().Options().headless) {
        Console::Info("Would open " + url);
        // Counts as opened, so callers behave the same without a window.
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Console::Warning("Could not open " + url);
        return false;
    }
    return true;
}

}  // namespace Pelmora::Desktop::WebLinks
