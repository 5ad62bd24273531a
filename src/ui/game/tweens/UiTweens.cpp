/*
 * Builds the small tweens that the screens chain into their sequences. Most functions return the
 * tween, so that the caller can add easing, an id or a place in a sequence; Pose acts at once, and
 * LettersIn starts its own tweens, which can be reached only through the id passed in.
 */
#include "ui/game/tweens/UiTweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Pelmora::UiTweens {
namespace {

constexpr float letterDuration = 0.2f;   // s
constexpr float letterStagger = 0.015f;  // s between letters
constexpr float letterStartScale = 2;

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "é" is C3 A9:
// C3 counts, A9 masked with C0 gives 80 and does not, so the result is 1.
int CodePoints(const std::string& text) {
    int count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Tweens::To(
        group, [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; }, alpha, duration);
}

// A graphic keeps its alpha inside its colour, so the accessors pass the whole colour.
Tween Fade(Graphic& graphic, float alpha, float duration) {
    return Tweens::Alpha(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Color value) { graphic.color = value; }, alpha,
        duration);
}

Tween ScaleTo(SceneObject& part, Vec3 scale, float duration) {
    return Tweens::Scale(part.GetTransform(), scale, duration);
}

Tween ScaleTo(SceneObject& part, float scale, float duration) {
    return ScaleTo(part, Vec3(scale, scale, scale), duration);
}

void Pose(SceneObject& part, Vec3 scale, float alpha) {
    part.GetTransform().SetLocalScale(scale);
    if (auto* group = part.Find<CanvasGroup>()) group->alpha = alpha;
}

Tween Count(const Tracked& owner, std::int64_t from, std::int64_t to, float duration,
            std::function<void(std::int64_t)> write) {
    // A double carries every balance a player can reach exactly, and rounds to the nearest coin on the way.
    return Tweens::Value<double>(owner, double(from), double(to), duration,
                                 [write = std::move(write)](double value) { write(std::llround(value)); });
}

void LettersIn(Text& text, Color color, const std::string& id) {
    const int count = CodePoints(text.VisibleText());
    text.SetObjectActive(true);
    text.characterLooks.assign(count, CharacterLook{color, 0, letterStartScale});
    // The text itself becomes opaque only after the looks have set each letter's own alpha to 0.
    text.SetAlpha(1);
    for (int i = 0; i < count; ++i) {
        const float delay = letterStagger * float(i);
        Tweens::Value<float>(text, 0, 1, letterDuration,
                             [&text, i](float alpha) {
                                 // The looks may have been replaced by a shorter list while the
                                 // tween runs, so the index is checked at each write.
                                 if (i < int(text.characterLooks.size())) text.characterLooks[i].alpha = alpha;
                             })
            .SetEase(Ease::OutCirc)
            .SetDelay(delay)
            .SetId(id);
        // OutBack overshoots, so a letter dips slightly below full size before it settles at 1.
        Tweens::Value<float>(text, letterStartScale, 1, letterDuration,
                             [&text, i](float scale) {
                                 if (i < int(text.characterLooks.size())) text.characterLooks[i].scale = scale;
                             })
            .SetEase(Ease::OutBack)
            .SetDelay(delay)
            .SetId(id);
    }
}

}  // namespace Pelmora::UiTweens
