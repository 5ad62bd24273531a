#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"

namespace Pelmora {
class Image;
class ParticleSystem;
class RectTransform;
class ScrollRect;
class SpriteRenderer;
class Transform;
}  // namespace Pelmora

// The small functions that the whole interface shares: number formats, colours, scroll centring, particles, shuffles.
namespace Pelmora::TamblinUi::Extensions {

// A coin amount written short: 9999, 15k, 123.5k, 2.5m, 12.3 B, 1,235 B, with the current culture's separators.
// Amounts below ten thousand, negative ones included, are written in full.
std::string KiloFormat(std::int64_t num);

// The English suffix of an ordinal ("st", "nd", "rd", "th"), written after the number; empty below 1.
std::string OrdinalIndicator(int number);

// Sets the alpha and keeps red, green and blue; a missing target is ignored.
void SetImageAlpha(Image* image, float alpha);
void SetSpriteRendererAlpha(SpriteRenderer* sprite, float alpha);

// "CarSelect" as "Car Select", "HUDText" as "HUD Text".
std::string SplitCamelCase(std::string_view text);

// Degrees brought into [0, 360).
float Clamp0360(float eulerAngles);
// Whether `value` lies between the bounds, both included, in either order.
bool IsBetween(float value, float bound1, float bound2);
// [0, 1] onto [-1, 1].
float Transtale01RangeToMinus11Range(float value);

// Scrolls at once so that `target`, an item of the view's content, shows near the middle of `scrollMask`.
void CenterScrollOnItem(ScrollRect& scrollRect, const RectTransform& scrollMask, const RectTransform& target);

// Starts a looping effect at a speed, unless it already plays.
void ParticlePlayWithSetSimulationSpeed(ParticleSystem& effect, float simulationSpeed);
// Stops a playing effect from emitting; what lives runs out at the new speed.
void ParticleStopWithQuickFade(ParticleSystem& effect, float simulationSpeedEnd);

// Destroys the object of every direct child.
void ClearTransformChildren(Transform& transform);

// A coin toss that no seed decides: for what only shows.
bool RandomBoolean();

// Six upper-case hexadecimal digits, red, green, blue, as colour tags in rich text want them.
std::string ColorToHex(Color color);
// Six or eight hexadecimal digits (the last two alpha), with or without "#" or "0x". Throws std::invalid_argument
// for fewer than six digits or for a character that is not one.
Color HexToColor(std::string_view hex);

// Reorders in place with the game's random generator. Each element may move more than once, so not every order is
// equally likely; runs of a seed repeat it exactly.
template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = int(list.size());
    for (int n = count; n > 1; --n) {
        const int k = Random().Range(0, count);
        std::swap(list[std::size_t(k)], list[std::size_t(n - 1)]);
    }
}

// Shuffles so that equal elements avoid standing side by side, as far as a bounded number of redraws finds a way.
template <class T>
void ShuffleWithoutSameElementsInARow(std::vector<T>& list) {
    constexpr int extraDraws = 101;
    if (list.empty()) return;
    Shuffle(list);
    std::vector<T> pool = list;
    const int count = int(list.size());
    std::swap(list[std::size_t(Random().Range(0, count))], list[0]);
    pool.erase(std::find(pool.begin(), pool.end(), list[0]));
    for (std::size_t i = 1; i < list.size(); ++i) {
        std::size_t m = std::size_t(Random().Range(0, int(pool.size())));
        for (int draw = 0; draw < extraDraws && pool[m] == list[i - 1]; ++draw) {
            m = std::size_t(Random().Range(0, int(pool.size())));
        }
        const auto j = std::find(list.begin() + std::ptrdiff_t(i), list.end(), pool[m]);
        std::iter_swap(list.begin() + std::ptrdiff_t(i), j);
        pool.erase(pool.begin() + std::ptrdiff_t(m));
    }
}

}  // namespace Pelmora::TamblinUi::Extensions
