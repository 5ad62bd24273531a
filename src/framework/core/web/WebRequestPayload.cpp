/*
 * Builds the query text of a GET: CreateFromDictionary joins the pairs and passes the values
 * through EscapeDataString, which works byte by byte and keeps only unreserved characters as they
 * are.
 */
#include "framework/core/web/WebRequestPayload.h"

namespace Ambrel::Web {
namespace {

bool IsUnreserved(unsigned char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '.' || character == '_' ||
           character == '~';
}

}  // namespace

std::string UrlEncodedPayload::EscapeDataString(std::string_view text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char raw : text) {
        // Unsigned puts bytes above 0x7F in 128–255, so the shift below gives an index of 0–15.
        // The two UTF-8 bytes C3 A9 become %C3%A9.
        const auto character = static_cast<unsigned char>(raw);
        if (IsUnreserved(character)) {
            escaped += raw;
        } else {
            escaped += '%';
            escaped += hexDigits[character >> 4];
            escaped += hexDigits[character & 0xF];
        }
    }
    return escaped;
}

std::shared_ptr<UrlEncodedPayload> UrlEncodedPayload::CreateFromDictionary(const Parameters& parameters) {
    std::string query;
    for (const auto& [key, value] : parameters) {
        // An empty query marks the first pair. Only values are escaped: a with "1 2" and b with
        // "x&y" give ?a=1%202&b=x%26y.
        query += query.empty() ? '?' : '&';
        query += key;
        query += '=';
        query += EscapeDataString(value);
    }
    return std::shared_ptr<UrlEncodedPayload>(new UrlEncodedPayload(std::move(query)));
}

}  // namespace Ambrel::Web
