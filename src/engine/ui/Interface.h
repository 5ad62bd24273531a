#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Pelmora {

class SceneObject;

// What the player sees of the interface, as a test tool asks for it. Screen points are pixels from the lower left.
namespace Interface {

// The icons that texts show inline by index or name, such as "<sprite=\"fontSprites\" index=0>", by the name of
// their set. The set named "" serves texts that name none.
void SetInlineSprites(const std::string& set, std::vector<SharedSprite> icons);

// The object of the top-most touch target at a point, or null: what a tap there would reach first.
SceneObject* ObjectAt(Vec2 screenPoint);

// Whether anything of the object, or below it, is drawn on screen and not faded out or clipped away.
bool IsVisible(const SceneObject& object);

// Whether a tap at the middle of the object would reach it, or something below it, rather than something over it.
bool IsReachable(const SceneObject& object);

// Scrolls every scroll view that holds the object so that it shows, the nearest first.
void ScrollIntoView(const SceneObject& object);

// The middle of the object's rectangle on screen.
Vec2 ScreenCenter(const SceneObject& object);

// Every text on screen as the player reads it, without markup, back to front.
std::vector<std::string> VisibleTexts();

}  // namespace Interface

}  // namespace Pelmora
