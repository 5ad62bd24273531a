#pragma once

#include <string>

namespace Pelmora {
class Component;
class Gradient;
class Image;
}  // namespace Pelmora

// The two motions that level and car cards share: the frame that marks the current choice, which pops in and then
// breathes, and the slow turn of a cover's gradient. Each card's tweens carry its object's instance id, so that cards
// never stop each other's.
namespace Pelmora::SelectionCardTweens {

inline constexpr const char* tweenIdIndicator = "tweenCurrentLevelIndicator";
inline constexpr const char* tweenIdGradient = "tweenLevelCoverPlaceholderGradient";

// The id of the tween `base` of the card that `card` sits on.
std::string CardTweenId(const char* base, const Component& card);

// Hidden, at scale 0, with the border and corners of its resting shape.
void ResetIndicator(Image& indicator);
// Shows it, pops it to full size and loops its breathing until KillCardTweens.
void ShowIndicator(Image& indicator, const Component& card);

// Turns the gradient by a full sweep every 8 s, going on from where each turn ended, until KillCardTweens.
void StartGradientLoop(Gradient& gradient, const Component& card);

void KillCardTweens(const Component& card);

}  // namespace Pelmora::SelectionCardTweens
