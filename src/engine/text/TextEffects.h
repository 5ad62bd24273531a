#pragma once

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/text/GlyphAtlas.h"

namespace Pelmora {

// What a text wears around its glyphs: an outline and a shadow, drawn from the same distance fields as the glyphs.
// Widths and offsets are in em, so that they follow the text's size, and reach at most `DistanceField::reachInEm`.
//
// A drawer draws the shadows of all of a text's glyphs, then all the outlines, then all the fills, so that joined
// letters show no seams. A glyph's coverage comes from its texel value (0 to 1) and the screen pixels that one em
// covers (`GlyphQuad::fieldScale` times the pixels of a layout unit, or, for text in the world, the inverse of the
// distance's change from one screen pixel to the next); the functions below are the rule that shaders follow.
struct TextEffects {
    Color outlineColor = Colors::black;
    float outlineWidth = 0;  // em; none when zero

    Color shadowColor = Color{0, 0, 0, 0.5f};
    Vec2 shadowOffset{0};      // em, y up; none when zero
    float shadowSoftness = 0;  // em over which the shadow's edge fades

    bool HasOutline() const { return outlineWidth > 0; }
    bool HasShadow() const { return shadowOffset != Vec2(0) && shadowColor.a > 0; }
};

namespace GlyphCoverage {

// `widen` moves the edge outwards, in em.
inline float Edge(float texel, float pixelsPerEm, float widen = 0, float softness = 0) {
    const float distance = DistanceField::DistanceInEm(texel) + std::min(widen, DistanceField::reachInEm);
    const float blur = std::max(1.0f, softness * pixelsPerEm);
    return std::clamp(distance * pixelsPerEm / blur + 0.5f, 0.0f, 1.0f);
}

inline float Fill(float texel, float pixelsPerEm) {
    return Edge(texel, pixelsPerEm);
}

inline float Outline(float texel, float pixelsPerEm, const TextEffects& effects) {
    return Edge(texel, pixelsPerEm, effects.outlineWidth);
}

// Sampled at the texel that lies `shadowOffset` back from the pixel; it follows the outline when there is one.
inline float Shadow(float texel, float pixelsPerEm, const TextEffects& effects) {
    return Edge(texel, pixelsPerEm, effects.outlineWidth, effects.shadowSoftness);
}

}  // namespace GlyphCoverage

}  // namespace Pelmora
