/*
 * Appends quads and fans to one graphic's vertex and index lists, and records at which index the
 * texture changes.
 */
#include "engine/ui/UiGeometry.h"

namespace Pelmora {

void UiGeometry::AddQuad(const Rect& area, const Rect& uv, Color color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({area.min, uv.min, color});
    vertices.push_back({{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color});
    vertices.push_back({area.max, uv.max, color});
    vertices.push_back({{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiGeometry::UseTexture(Texture* texture, bool distanceField) {
    if (!runs.empty() && runs.back().texture == texture && runs.back().distanceField == distanceField) return;
    // A run that has received no indices is replaced, so two runs from here don't begin at the
    // same index.
    if (!runs.empty() && runs.back().firstIndex == indices.size()) runs.pop_back();
    runs.push_back({texture, distanceField, indices.size()});
}

void UiGeometry::AddFan(const std::vector<UiVertex>& points) {
    if (points.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    // Each triangle shares the first point: four points give (0, 1, 2) and (0, 2, 3), both offset
    // by `first`.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i)
        indices.insert(indices.end(), {first, first + i, first + i + 1});
}

}  // namespace Pelmora
