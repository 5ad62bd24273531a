#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace Pelmora {

class Texture;

// Something an interface draws inside its rectangle, and a target for touches. The geometry is made afresh for
// every frame that draws it, so fields may change at any time.
class Graphic : public Component {
public:
    Color color = Colors::white;

    // Whether touches stop at it; an invisible graphic still takes them.
    bool raycastTarget = true;

    void Bind(Fields& fields) override;

    void SetAlpha(float alpha) { color.a = alpha; }

    // A colour laid over `color` by the control that owns the graphic, such as a pressed button's.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    // The colour that the geometry is drawn in, before the groups' alpha.
    Color DrawnColor() const { return color * tint; }

    // In the rectangle's own space, canvas units.
    virtual void Build(UiGeometry& out) const = 0;

    // What the geometry samples; null for plain colour.
    virtual Texture* MainTexture() const { return nullptr; }

    // Whether a screen point lies inside the rectangle; a graphic may narrow it.
    virtual bool Contains(Vec2 screenPoint) const;

    // What a player reads in it, without markup; empty for all but text.
    virtual std::string VisibleText() const { return {}; }

private:
    Color tint = Colors::white;
};

}  // namespace Pelmora
