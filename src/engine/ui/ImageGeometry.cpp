/*
 * Turns an image's look, source and rectangle into coloured quads or a fan. Build picks the path:
 * a sliced image fills the whole rectangle with up to nine cells, while simple and filled ones are
 * first fitted by Covered. A fill between 0 and 1 then cuts that area along a straight line or as
 * a pie. The functions share no state; their result goes into `out`.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Pelmora::ImageGeometry {
namespace {

void BuildSliced(const ImageLook& look, const ImageSource& source, const Rect& rect, Color color, UiGeometry& out) {
    // A multiplier of 0 or less counts as 1, so the division below cannot be by zero. With 2, a
    // border of 40 pixels is drawn 20 units wide.
    const float multiplier = look.pixelsPerUnitMultiplier > 0 ? look.pixelsPerUnitMultiplier : 1;
    Vec4 border = source.border / multiplier;
    const Vec2 size = rect.Size();

    // Borders wider than the rectangle shrink together, so the corners still meet.
    const float across = border.x + border.z;
    const float up = border.y + border.w;
    // Both sides shrink by one factor, which keeps their ratio: borders of 60 and 60 in a width of
    // 90 become 45 each, and the middle column is left without width.
    if (across > size.x && across > 0) border.x *= size.x / across, border.z *= size.x / across;
    if (up > size.y && up > 0) border.y *= size.y / up, border.w *= size.y / up;

    const Vec2 uvPerPixel =
        source.pixelSize.x > 0 && source.pixelSize.y > 0 ? (source.uv.max - source.uv.min) / source.pixelSize : Vec2(0);
    const std::array<float, 4> xs{rect.min.x, rect.min.x + border.x, rect.max.x - border.z, rect.max.x};
    const std::array<float, 4> ys{rect.min.y, rect.min.y + border.y, rect.max.y - border.w, rect.max.y};
    // The texture is cut at the source's own border, not at the divided or shrunk one, so a
    // narrower border on screen still shows the whole border of the picture.
    const std::array<float, 4> us{source.uv.min.x, source.uv.min.x + source.border.x * uvPerPixel.x,
                                  source.uv.max.x - source.border.z * uvPerPixel.x, source.uv.max.x};
    const std::array<float, 4> vs{source.uv.min.y, source.uv.min.y + source.border.y * uvPerPixel.y,
                                  source.uv.max.y - source.border.w * uvPerPixel.y, source.uv.max.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !look.fillCenter) continue;
            const Rect area{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // A border of 0, or borders that meet, leave cells without area, which need no quad.
            if (area.Size().x <= 0 || area.Size().y <= 0) continue;
            out.AddQuad(area, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, color);
        }
    }
}

void BuildLinearFill(const ImageLook& look, const Rect& rect, const Rect& uv, Color color, UiGeometry& out) {
    Rect area = rect;
    const float amount = Clamp01(look.fillAmount);
    // An origin that does not fit the method falls to the else branch: Top or Bottom on a
    // horizontal fill starts at the left, and Left or Right on a vertical one at the bottom.
    if (look.fillMethod == FillMethod::Horizontal) {
        const float width = rect.Size().x * amount;
        if (look.fillOrigin == FillOrigin::Right)
            area.min.x = rect.max.x - width;
        else
            area.max.x = rect.min.x + width;
    } else {
        const float height = rect.Size().y * amount;
        if (look.fillOrigin == FillOrigin::Top)
            area.min.y = rect.max.y - height;
        else
            area.max.y = rect.min.y + height;
    }
    // The texture corners are mapped from the full rectangle, so a partial fill uncovers the
    // picture instead of squeezing it into the smaller area.
    out.AddQuad(area, {MapUv(area.min, rect, uv), MapUv(area.max, rect, uv)}, color);
}

// Where a ray from the rectangle's centre at `degrees` leaves it.
Vec2 EdgePoint(const Rect& rect, float degrees) {
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 direction{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    // The ray leaves by the side it meets first, hence the smaller reach. Along an axis, one
    // component is nearly 0; its reach becomes huge instead of dividing by it, and the other side
    // decides.
    const float reachX = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float reachY = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return rect.Center() + direction * std::min(reachX, reachY);
}

// A pie cut from the centre: the swept part of the rectangle as one fan, its corners included.
void BuildRadialFill(const ImageLook& look, const Rect& rect, const Rect& uv, Color color, UiGeometry& out) {
    // Indexed by the value of FillOrigin, so the order must follow that enum. Degrees count
    // anticlockwise from the right.
    constexpr std::array<float, 4> originDegrees{-90, 0, 90, 180};  // Bottom, Right, Top, Left
    const float start = originDegrees[static_cast<int>(look.fillOrigin)];
    const float sweep = Clamp01(look.fillAmount) * 360;
    const float turn = look.fillClockwise ? -1.0f : 1.0f;
    const auto vertex = [&](Vec2 point) { return UiVertex{point, MapUv(point, rect, uv), color}; };

    std::vector<UiVertex> fan{vertex(rect.Center()), vertex(EdgePoint(rect, start))};
    const Vec2 half = rect.Size() * 0.5f;
    const std::array<Vec2, 4> corners{Vec2(half.x, half.y), Vec2(-half.x, half.y), Vec2(-half.x, -half.y),
                                      Vec2(half.x, -half.y)};
    std::vector<std::pair<float, Vec2>> passed;
    for (const Vec2& corner : corners) {
        // How far along the sweep the corner lies, in 0..360.
        float along = std::fmod(turn * (Degrees(std::atan2(corner.y, corner.x)) - start) + 720, 360.0f);
        // In a square filled clockwise from the bottom, the lower left corner lies at -(-135 + 90)
        // + 720 = 765, which wraps to 45. A quarter fill sweeps 90, so its fan is the centre, the
        // bottom middle, that corner and the left middle. A corner exactly at the start or end is
        // left out, because EdgePoint supplies that point.
        if (along > 0 && along < sweep) passed.emplace_back(along, rect.Center() + corner);
    }
    // The corners were gathered in a fixed order from the upper right; the fan's outline needs
    // them in the order that the sweep passes them.
    std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [along, point] : passed) fan.push_back(vertex(point));
    fan.push_back(vertex(EdgePoint(rect, start + turn * sweep)));
    out.AddFan(fan);
}

}  // namespace

Rect Covered(const ImageLook& look, const ImageSource& source, const Rect& rect) {
    if (!look.preserveAspect || look.type == ImageType::Sliced || source.pixelSize.x <= 0 || source.pixelSize.y <= 0) {
        return rect;
    }
    const Vec2 size = rect.Size();
    const float aspect = source.pixelSize.x / source.pixelSize.y;
    // The tighter side decides: a source of 200 by 100 in a square of 100 has aspect 2 and becomes
    // 100 by 50, centred.
    const Vec2 fitted = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
    const Vec2 center = rect.Center();
    return {center - fitted * 0.5f, center + fitted * 0.5f};
}

void Build(const ImageLook& look, const ImageSource& source, const Rect& rect, Color color, UiGeometry& out) {
    // Empty rectangles leave here, before Covered divides by the height.
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
    if (look.type == ImageType::Sliced) return BuildSliced(look, source, rect, color, out);
    const Rect area = Covered(look, source, rect);
    // A full fill is the same single quad as a simple image, so the cutting code below sees only
    // amounts between 0 and 1.
    if (look.type == ImageType::Simple || look.fillAmount >= 1) return out.AddQuad(area, source.uv, color);
    if (look.fillAmount <= 0) return;
    if (look.fillMethod == FillMethod::Radial360) return BuildRadialFill(look, area, source.uv, color, out);
    BuildLinearFill(look, area, source.uv, color, out);
}

}  // namespace Pelmora::ImageGeometry
