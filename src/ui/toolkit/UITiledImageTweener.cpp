/*
 * Moves the left offset of a rectangle to -maxOffsetValue at an even speed, then puts it back to 0
 * and starts the next pass from the completion callback. Killing the tween by its id ends this
 * chain and resets the offset as well.
 */
#include "ui/toolkit/UITiledImageTweener.h"

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace Pelmora::TamblinUi {
namespace {

constexpr const char* tileId = "TamblinTileTweener";

void ResetOffset(RectTransform& tile) {
    tile.SetOffsets({0, tile.OffsetMin().y}, tile.OffsetMax());
}

}  // namespace

void UITiledImageTweener::Bind(Fields& fields) {
    PELMORA_BIND(fields, rtTile, activeOnEnable, maxOffsetValue, duration);
}

void UITiledImageTweener::OnEnable() {
    if (activeOnEnable) Activate();
}

void UITiledImageTweener::Activate() {
    // A second pass on the same rectangle would fight the first over its offset.
    if (rtTile && !Tweens::IsTweeningOf(*rtTile)) Scroll();
}

void UITiledImageTweener::Scroll() {
    RectTransform& tile = *rtTile;
    // By default 5000 units in 50 seconds, so 100 a second.
    const Vec2 end(-maxOffsetValue, tile.OffsetMin().y);
    // Shared by both callbacks: after a completed pass the next one already moves the tile, so
    // OnKill may reset only a pass that was cut short.
    auto completed = std::make_shared<bool>(false);
    Tweens::To(
        tile, [&tile] { return tile.OffsetMin(); }, [&tile](Vec2 v) { tile.SetOffsets(v, tile.OffsetMax()); }, end,
        duration)
        .SetEase(Ease::Linear)
        .SetId(tileId)
        .OnComplete([this, completed] {
            *completed = true;
            if (!rtTile) return;
            ResetOffset(*rtTile);
            Scroll();
        })
        .OnKill([this, completed] {
            if (!*completed && rtTile) ResetOffset(*rtTile);
        });
}

void UITiledImageTweener::Deactivate() {
    Tweens::Kill(tileId);
}

}  // namespace Pelmora::TamblinUi
