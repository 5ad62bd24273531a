#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The kinds of consent a user can give, and what became of each.
namespace Ambrel::Privacy {

// Flags: a mask may hold several single types.
enum class ConsentType : std::uint32_t {
    None = 0,
    PrivacyPolicy = 1,
    Analytics = 2,
    Profiling = 4,
    AdvertisingIdentifier = 8,
    Over16YearsOld = 16,
    All = 31,
};

enum class ConsentStatus : std::uint32_t {
    Unknown = 0,  // never answered
    Granted = 1,
    Denied = 2,
};

constexpr ConsentType operator|(ConsentType left, ConsentType right) {
    return static_cast<ConsentType>(static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right));
}
constexpr ConsentType operator&(ConsentType left, ConsentType right) {
    return static_cast<ConsentType>(static_cast<std::uint32_t>(left) & static_cast<std::uint32_t>(right));
}
constexpr ConsentType operator~(ConsentType type) {
    return static_cast<ConsentType>(~static_cast<std::uint32_t>(type) & static_cast<std::uint32_t>(ConsentType::All));
}
constexpr ConsentType& operator|=(ConsentType& left, ConsentType right) {
    return left = left | right;
}
constexpr bool HasAny(ConsentType mask, ConsentType bits) {
    return (mask & bits) != ConsentType::None;
}

// The five single types in ascending order.
inline constexpr ConsentType singleConsentTypes[] = {ConsentType::PrivacyPolicy, ConsentType::Analytics,
                                                     ConsentType::Profiling, ConsentType::AdvertisingIdentifier,
                                                     ConsentType::Over16YearsOld};

bool IsSingleConsentType(ConsentType type);
// The single types whose bits are in the mask, ascending.
std::vector<ConsentType> SingleConsentTypesOf(ConsentType mask);

// A named value by its name; any other mask as the names of its single types, ascending, joined by ", ".
std::string ConsentTypeName(ConsentType type);
std::string ConsentStatusName(ConsentStatus status);

struct ConsentTypeStatus {
    ConsentType type = ConsentType::None;
    ConsentStatus status = ConsentStatus::Unknown;

    bool operator==(const ConsentTypeStatus&) const = default;
};
using ConsentTypeStatuses = std::vector<ConsentTypeStatus>;

// What a consent view, or an ask, ended with: the answers, or an error text.
class ConsentViewResult {
public:
    static ConsentViewResult Success(ConsentTypeStatuses statuses) {
        return ConsentViewResult({}, std::move(statuses));
    }
    static ConsentViewResult Failure(std::string error) { return ConsentViewResult(std::move(error), std::nullopt); }

    const std::string& Error() const { return error; }
    // Absent for a failure.
    const std::optional<ConsentTypeStatuses>& ConsentsStatuses() const { return statuses; }
    bool Failed() const { return !error.empty(); }

private:
    ConsentViewResult(std::string error, std::optional<ConsentTypeStatuses> statuses)
        : error(std::move(error)), statuses(std::move(statuses)) {}

    std::string error;
    std::optional<ConsentTypeStatuses> statuses;
};

}  // namespace Ambrel::Privacy
