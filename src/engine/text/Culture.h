#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers, letter case and regions as a culture writes them. Locales are language tags such as "de-DE" or "tr".
namespace Pelmora::Culture {

// The culture numbers are written in: the device's, as the platform reports it. English until it is told. For the
// main thread.
void SetCurrent(std::string_view locale);
const std::string& Current();

// Latin digits with the culture's separators: at least `minDecimals` and at most `maxDecimals` after the point, rounded
// half away from zero; the integer part in groups of three when `grouped`. "0.##" is (0, 2, false) and "#,0" (0, 0,
// true).
std::string FormatNumber(double value, int minDecimals, int maxDecimals, bool grouped,
                         std::string_view locale = Current());
std::string FormatInteger(std::int64_t value, bool grouped, std::string_view locale = Current());

// Letter case by the language's rules: Turkish "i" becomes "İ", and "I" becomes "ı".
std::string ToUpper(std::string_view text, std::string_view locale = Current());
std::string ToLower(std::string_view text, std::string_view locale = Current());

// Letter case that no culture changes, for identifiers and codes.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

// The two-letter language ("de" for "de-DE") and region ("DE"), the region being the likeliest one when the tag names
// none. Empty when the tag says nothing of it.
std::string LanguageOf(std::string_view locale);
std::string RegionOf(std::string_view locale);

}  // namespace Pelmora::Culture
