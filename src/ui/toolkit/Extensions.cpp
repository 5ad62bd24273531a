/*
 * Gathers stateless helpers for number and text formats, colours, angles, scrolling and particles.
 * Text is handled as a list of UTF-8 characters, which the camel-case splitter walks twice, and
 * hexadecimal parsing is built up from digit to byte to colour. The two particle functions form a
 * pair: the one that stops an effect clears the looping flag that the one that starts it sets
 * again.
 */
#include "ui/toolkit/Extensions.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace Pelmora::TamblinUi::Extensions {
namespace {

constexpr double thousand = 1e3;
constexpr double million = 1e6;
constexpr double billion = 1e9;

// "0.##" and "0.#": up to that many decimals, trailing zeros dropped.
std::string Decimals(double value, int maxDecimals) {
    return Culture::FormatNumber(value, 0, maxDecimals, false);
}

// A text cut into its characters, each a code point in UTF-8.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        // Bytes of the form 10xxxxxx continue a character: "é" is C3 A9, so the length grows to 2
        // and both bytes stay together.
        std::size_t length = 1;
        while (at + length < text.size() && (std::uint8_t(text[at + length]) & 0xC0) == 0x80) ++length;
        characters.emplace_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

// The second comparison rules out characters without case: "7" or a space equals its own
// lower-case form, but its upper-case form too.
bool IsLowerCaseLetter(const std::string& character) {
    return Culture::ToLowerInvariant(character) == character && Culture::ToUpperInvariant(character) != character;
}

std::string Joined(const std::vector<std::string>& characters) {
    std::string text;
    for (const std::string& character : characters) text += character;
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument(Format("'{}' is not a hexadecimal digit", c));
}

// Reads two digits, high one first: "7F" gives 7 * 16 + 15 = 127. The caller makes sure that `at +
// 1` is still inside the text.
int HexByte(std::string_view digits, std::size_t at) {
    return HexDigit(digits[at]) * 16 + HexDigit(digits[at + 1]);
}

}  // namespace

std::string KiloFormat(std::int64_t num) {
    const double amount = double(num);
    if (num < 10'000) return Culture::FormatInteger(num, false);
    // Two decimals below a hundred thousand, one from there on: 12,340 becomes "12.34k" and
    // 123,456 becomes "123.5k".
    if (num < 100'000) return Decimals(amount / thousand, 2) + "k";
    if (num < 1'000'000) return Decimals(amount / thousand, 1) + "k";
    if (num < 100'000'000) return Decimals(amount / million, 2) + "m";
    // Millions run on up to ten billion, so 2,500,000,000 reads "2500m"; the " B" form starts only
    // after that.
    if (num < 10'000'000'000) return Decimals(amount / million, 1) + "m";
    if (num < 100'000'000'000) return Decimals(amount / billion, 1) + " B";
    return Culture::FormatNumber(amount / billion, 0, 0, true) + " B";
}

std::string OrdinalIndicator(int number) {
    if (number < 1) return "";
    // The last two digits are tested before the last one, since 11, 12 and 13 break the pattern:
    // 111 gives "th", while 121 goes on to the switch and gives "st".
    const int lastTwo = number % 100;
    if (lastTwo >= 11 && lastTwo <= 13) return "th";
    switch (number % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

void SetImageAlpha(Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

void SetSpriteRendererAlpha(SpriteRenderer* sprite, float alpha) {
    if (sprite) sprite->color.a = alpha;
}

std::string SplitCamelCase(std::string_view text) {
    std::vector<std::string> characters = Characters(text);
    std::vector<std::string> spaced;
    // First a space before the capital that opens a word after a run of capitals: "HUDText" -> "HUD Text".
    for (std::size_t at = 0; at < characters.size();) {
        // In "HUDText" the test first holds at "D", "T", "e", and the space goes between "D" and
        // "T". At "H" and "U" the third character is still a capital, so each is copied alone.
        if (at + 2 < characters.size() && !IsLowerCaseLetter(characters[at]) &&
            !IsLowerCaseLetter(characters[at + 1]) && IsLowerCaseLetter(characters[at + 2])) {
            spaced.insert(spaced.end(), {characters[at], " ", characters[at + 1], characters[at + 2]});
            at += 3;
        } else {
            spaced.push_back(characters[at++]);
        }
    }
    characters = Characters(Joined(spaced));
    spaced.clear();
    // Then one after every lower-case letter that something else follows.
    for (std::size_t at = 0; at < characters.size();) {
        // Splits "CarSelect" between "r" and "S"; the first pass leaves that text as it is,
        // because no two capitals meet there.
        if (at + 1 < characters.size() && IsLowerCaseLetter(characters[at]) && !IsLowerCaseLetter(characters[at + 1])) {
            spaced.insert(spaced.end(), {characters[at], " ", characters[at + 1]});
            at += 2;
        } else {
            spaced.push_back(characters[at++]);
        }
    }
    return Joined(spaced);
}

float Clamp0360(float eulerAngles) {
    // Rounding up takes off one turn too many unless the angle is a whole number of turns, and the
    // next line gives it back: 370 - 2 * 360 = -350, then 10. An angle of 360 gives 0 directly.
    float result = eulerAngles - std::ceil(eulerAngles / 360.0f) * 360.0f;
    if (result < 0) result += 360.0f;
    return result;
}

bool IsBetween(float value, float bound1, float bound2) {
    return value >= std::min(bound1, bound2) && value <= std::max(bound1, bound2);
}

float Transtale01RangeToMinus11Range(float value) {
    return value - (1 - value);
}

void CenterScrollOnItem(ScrollRect& scrollRect, const RectTransform& scrollMask, const RectTransform& target) {
    constexpr float itemShift = 0.3f;  // of the item's size, so that it stands a little past the middle
    RectTransform& content = *scrollRect.content;
    const Vec2 halfMask = scrollMask.Size() * 0.5f;
    const Vec2 contentSize = content.Size();

    // The anchored position is read in the space of the target's parent, then carried through
    // world space into the content's, so the target need not be a direct child of the content.
    const Transform* parent = target.Object().Parent() ? &target.Object().Parent()->GetTransform() : nullptr;
    const Vec3 anchored(target.AnchoredPosition(), 0);
    const Vec3 world = parent ? parent->ToWorld(anchored) : anchored;
    const Vec2 item = Vec2(content.ToLocal(world)) + itemShift * target.Size();

    // Both axes become fractions, and the vertical one is flipped because item.y falls as the list
    // goes down. With a content of 1000 and a mask of 200, an item at x = 450 gives 450 / 900 =
    // 0.5, which the correction below moves to 0.5 - 0.5 * 0.1 = 0.45.
    float nx = Clamp01(item.x / (contentSize.x - halfMask.x));
    float ny = 1 - Clamp01(item.y / -(contentSize.y - halfMask.y));
    nx = nx - (1 - nx) * (halfMask.x / contentSize.x);
    ny = ny + ny * (halfMask.y / contentSize.y);
    // The corrections can leave the range, as a fraction of 0 becomes -0.1 in that example, hence
    // the second clamp.
    scrollRect.SetNormalizedPosition({Clamp01(nx), Clamp01(ny)});
}

void ParticlePlayWithSetSimulationSpeed(ParticleSystem& effect, float simulationSpeed) {
    // An effect that already plays keeps its present speed; the new one is not applied.
    if (effect.IsPlaying()) return;
    effect.looping = true;
    effect.simulationSpeed = simulationSpeed;
    effect.Play();
}

void ParticleStopWithQuickFade(ParticleSystem& effect, float simulationSpeedEnd) {
    if (!effect.IsPlaying()) return;
    effect.looping = false;
    effect.simulationSpeed = simulationSpeedEnd;
    effect.Stop();
}

void ClearTransformChildren(Transform& transform) {
    for (const auto& child : transform.Object().Children()) child->Destroy();
}

bool RandomBoolean() {
    constexpr std::uint64_t thirtyOneBits = 0x7FFF'FFFF;
    constexpr std::uint64_t half = 0x3FFF'FFFF;
    // Draws from a generator of its own, seeded by the clock, so that a toss never advances the
    // game's seeded sequence. Of the 31-bit values exactly half lie above 0x3FFFFFFF, which makes
    // both results equally likely.
    RandomGenerator fresh(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return (fresh.Next() & thirtyOneBits) > half;
}

std::string ColorToHex(Color color) {
    // The clamp keeps each channel within two digits, and the product is rounded: 0.5 * 255 =
    // 127.5 becomes 128, written "80".
    const auto byte = [](float channel) { return int(std::lround(Clamp01(channel) * 255)); };
    return Format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color HexToColor(std::string_view hex) {
    const std::string digits = ReplaceAll(ReplaceAll(std::string(hex), "0x", ""), "#", "");
    // This check also keeps the reads of the three colour bytes below inside the text.
    if (digits.size() < 6) throw std::invalid_argument(Format("\"{}\" is too short for a colour", hex));
    // Without an alpha pair the colour is opaque: "#FF8000" gives 255, 128, 0 and alpha 255.
    const int alpha = digits.size() == 8 ? HexByte(digits, 6) : 255;
    return Color::FromBytes(HexByte(digits, 0), HexByte(digits, 2), HexByte(digits, 4), alpha);
}

}  // namespace Pelmora::TamblinUi::Extensions
