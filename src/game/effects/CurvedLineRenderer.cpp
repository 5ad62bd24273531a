/*
 * Builds a smoothed line from child positions on creation, then decides on enabling whether the
 * object stays active.
 */
#include "game/effects/CurvedLineRenderer.h"

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/effects/LineSmoother.h"
#include "game/run/GameManager.h"

namespace Pelmora {

void CurvedLineRenderer::Bind(Fields& fields) {
    PELMORA_BIND_OPTIONAL(fields, lineSegmentSize, lineWidth, useCustomEndWidth, endWidth, forceShow);
}

void CurvedLineRenderer::OnCreate() {
    if (!lineRenderer) lineRenderer = Object().Find<LineRenderer>();
    // A line that already has points keeps both its points and its widths as authored.
    if (!lineRenderer || lineRenderer->PositionCount() > 0) return;
    std::vector<Vec3> points;
    for (const auto& child : Object().Children()) points.push_back(child->GetTransform().Position());
    // The points are taken as world positions, so the renderer must read them as such.
    lineRenderer->useWorldSpace = true;
    lineRenderer->SetPositions(LineSmoother::SmoothLine(points, lineSegmentSize));
    lineRenderer->startWidth = lineWidth;
    lineRenderer->endWidth = useCustomEndWidth ? endWidth : lineWidth;
}

void CurvedLineRenderer::OnEnable() {
    // Without a game manager nothing is hidden.
    const bool hidden = GameManager::instance && GameManager::instance->levelsDisableRoadLineRenderer;
    if (hidden && !forceShow) SetObjectActive(false);
}

}  // namespace Pelmora
