#pragma once

#include <string>

namespace Pelmora::Desktop::WebLinks {

// Opens a web page in the desktop's browser. Only http and https addresses are opened, since the address may come
// from a remote configuration; others are refused with a warning. Without a window, the address is only written to
// the console.
bool Open(const std::string& url);

}  // namespace Pelmora::Desktop::WebLinks
