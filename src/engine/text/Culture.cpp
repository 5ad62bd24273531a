/*
 * Formats numbers and changes letter case through ICU. LocaleOf turns language tags into ICU
 * locales, and text passes between UTF-8 and ICU's UTF-16 through Wide and Narrow. Only the
 * current culture is kept between calls; a formatter is built for each number.
 */
#include "engine/text/Culture.h"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

namespace Pelmora::Culture {
namespace {

std::string current = "en-US";

// Phones write "de_DE" as often as "de-DE".
icu::Locale LocaleOf(std::string_view tag) {
    std::string dashed(tag);
    std::replace(dashed.begin(), dashed.end(), '_', '-');
    UErrorCode status = U_ZERO_ERROR;
    auto locale = icu::Locale::forLanguageTag(dashed, status);
    // An unreadable tag falls back to the root locale, which belongs to no language.
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

icu::UnicodeString Wide(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int(text.size())));
}

std::string Narrow(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

// Digits are always the Latin ones, as the interface's type draws them; only the separators follow the culture.
icu::number::LocalizedNumberFormatter Formatter(int minDecimals, int maxDecimals, bool grouped,
                                                std::string_view locale) {
    icu::Locale withLatinDigits = LocaleOf(locale);
    UErrorCode status = U_ZERO_ERROR;
    // Without this, a locale such as Egyptian Arabic may bring its own digits.
    withLatinDigits.setKeywordValue("numbers", "latn", status);
    // With decimals (0, 2), 1.239 gives 1.24 and 2 stays 2; with (2, 2), 1.5 gives 1.50. Grouping
    // is forced on because Spanish, for one, would otherwise leave 1234 without a separator.
    return icu::number::NumberFormatter::withLocale(withLatinDigits)
        .precision(icu::number::Precision::minMaxFraction(minDecimals, maxDecimals))
        .roundingMode(UNUM_ROUND_HALFUP)
        .grouping(grouped ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF);
}

}  // namespace

void SetCurrent(std::string_view locale) {
    current = std::string(locale);
}

const std::string& Current() {
    return current;
}

std::string FormatNumber(double value, int minDecimals, int maxDecimals, bool grouped, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU calls do nothing once `status` holds a failure, so one check covers both steps.
    const auto text = Formatter(minDecimals, maxDecimals, grouped, locale).formatDouble(value, status).toString(status);
    return U_SUCCESS(status) ? Narrow(text) : std::to_string(value);
}

std::string FormatInteger(std::int64_t value, bool grouped, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    // An integer call keeps all 64 bits, where a double is exact only up to 2^53.
    const auto text = Formatter(0, 0, grouped, locale).formatInt(value, status).toString(status);
    return U_SUCCESS(status) ? Narrow(text) : std::to_string(value);
}

std::string ToUpper(std::string_view text, std::string_view locale) {
    return Narrow(Wide(text).toUpper(LocaleOf(locale)));
}

std::string ToLower(std::string_view text, std::string_view locale) {
    return Narrow(Wide(text).toLower(LocaleOf(locale)));
}

std::string ToUpperInvariant(std::string_view text) {
    // The root locale turns "i" into "I" even while the culture is Turkish.
    return Narrow(Wide(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLowerInvariant(std::string_view text) {
    return Narrow(Wide(text).toLower(icu::Locale::getRoot()));
}

std::string LanguageOf(std::string_view locale) {
    return LocaleOf(locale).getLanguage();
}

std::string RegionOf(std::string_view locale) {
    icu::Locale parsed = LocaleOf(locale);
    // For "de" the likely subtags add the region DE. A tag without a language is left alone, since
    // ICU would otherwise supply a region that the tag gives no hint of.
    if (parsed.getCountry()[0] == '\0' && parsed.getLanguage()[0] != '\0') {
        UErrorCode status = U_ZERO_ERROR;
        parsed.addLikelySubtags(status);
        if (U_FAILURE(status)) return {};
    }
    return parsed.getCountry();
}

}  // namespace Pelmora::Culture
