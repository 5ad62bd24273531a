#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/Json.h"

namespace Ambrel::Web {

// What a web request carries: a query appended to its address, or a body.
class IWebRequestPayload {
public:
    virtual ~IWebRequestPayload() = default;

    virtual const std::string& Payload() const = 0;
    virtual std::string ContentType() const = 0;
    virtual std::string DefaultMethod() const = 0;
    // Whether Payload is appended to the request's address.
    virtual bool AttachToUri() const = 0;
    // The request body, or none.
    virtual const std::optional<std::string>& BinaryData() const = 0;
};

// Query parameters for a GET.
class UrlEncodedPayload final : public IWebRequestPayload {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // "?key=value&key=value" in the given order, each value percent-encoded as UTF-8 except for letters, digits and
    // "-._~". No parameters give the empty text.
    static std::shared_ptr<UrlEncodedPayload> CreateFromDictionary(const Parameters& parameters = {});

    const std::string& Payload() const override { return query; }
    std::string ContentType() const override { return "application/x-www-form-urlencoded"; }
    std::string DefaultMethod() const override { return "GET"; }
    bool AttachToUri() const override { return true; }
    const std::optional<std::string>& BinaryData() const override { return none; }

    // The value as RFC 3986 data: everything outside the unreserved set is percent-encoded.
    static std::string EscapeDataString(std::string_view text);

private:
    explicit UrlEncodedPayload(std::string query) : query(std::move(query)) {}

    std::string query;
    std::optional<std::string> none;
};

}  // namespace Ambrel::Web

namespace Ambrel::Serialization::Json {

// A JSON document for a POST, written by the framework's JSON writer.
class JsonPayload final : public Web::IWebRequestPayload {
public:
    template <class T>
    static std::shared_ptr<JsonPayload> CreatePostFromObject(const T& object) {
        return std::shared_ptr<JsonPayload>(new JsonPayload(Json::SerializeToString(object)));
    }

    const std::string& Payload() const override { return text; }
    std::string ContentType() const override { return "application/json"; }
    std::string DefaultMethod() const override { return "POST"; }
    bool AttachToUri() const override { return false; }
    // The text's UTF-8 bytes.
    const std::optional<std::string>& BinaryData() const override { return bytes; }

private:
    explicit JsonPayload(std::string text) : text(text), bytes(std::move(text)) {}

    std::string text;
    std::optional<std::string> bytes;
};

}  // namespace Ambrel::Serialization::Json
