/*
 * Plays the finish-line banner as one timed sequence. The finish event calls Show, which resets
 * all parts through Prepare and schedules the glow, the texts, the particles and the checkered
 * lines at fixed times. The last step calls Hide, which fades the content out and runs Prepare
 * again for the next finish. The sequence and the tweens its callbacks start carry the id
 * tweenLevelResult, so a new Show can stop them together.
 */
#include "ui/game/widgets/UILevelResult.h"

#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/BestJumpController.h"
#include "game/run/DistanceCounter.h"
#include "game/run/GameManager.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/ScriptLocalization.h"
#include "ui/game/tweens/UiTweens.h"

namespace Pelmora {
namespace {

using namespace ProjectConstants;

// The level word starts at three times its size and shrinks to 1 between 0.6 s and 0.8 s, so
// "Complete", due at 0.7 s, begins while it is still landing.
constexpr float levelTextStartScale = 3;
constexpr float glowAt = 0.6f;  // s into the banner
constexpr float glowSeconds = 0.3f;
constexpr float levelTextSeconds = 0.2f;
constexpr float completeAt = 0.7f;
constexpr float particlesAt = 0.72f;
constexpr float linesAt = 0.8f;
constexpr float bestJumpAt = 0.9f;
constexpr float squareStep = 0.02f;  // s between neighbouring squares
constexpr float squareSeconds = 0.3f;

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty string is found at every position.
void Replace(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void UILevelResult::Bind(Fields& fields) {
    PELMORA_BIND(fields, containerContent, cgContent, textLevel, textComplete, textBestJump, imageGlowBg,
                 pImagesCheckeredLineLeft, pImagesCheckeredLineRight);
    PELMORA_BIND_OPTIONAL(fields, textLevelComplete, psLevelComplete);
}

void UILevelResult::OnEnable() {
    if (GameManager::instance) Listen(GameManager::instance->onFinishLineReached, &UILevelResult::Show);
}

// Everything is reset to the values the tweens start from. The group's alpha goes back to 1
// because Hide leaves it at 0, which would keep the next banner invisible.
void UILevelResult::Prepare() {
    containerContent->SetActive(false);
    cgContent->alpha = 1;
    textLevel->SetAlpha(0);
    textLevel->GetTransform().SetLocalScale(levelTextStartScale);
    textComplete->SetAlpha(0);
    textBestJump->SetAlpha(0);
    imageGlowBg->SetAlpha(0);
    for (const auto* line : {&pImagesCheckeredLineLeft, &pImagesCheckeredLineRight}) {
        for (const Ref<Image>& square : *line) {
            if (!square) continue;
            square->SetAlpha(0);
            square->GetTransform().SetLocalScale(0);
        }
    }
}

void UILevelResult::Show() {
    // The developer switch suppresses the whole banner, its particles included.
    if (GameManager::instance && GameManager::instance->uiDisableLevelCompleteTween) return;
    Prepare();
    // A banner still running would otherwise reach its own Hide step and fade out the new one too
    // early.
    Tweens::Kill(tweenLevelResult);
    containerContent->SetActive(true);
    Tweens::NewSequence(this)
        .SetId(tweenLevelResult)
        .Insert(glowAt, UiTweens::Fade(*imageGlowBg, 1, glowSeconds).SetEase(Ease::InOutSine))
        .Insert(glowAt, UiTweens::ScaleTo(textLevel->Object(), 1, levelTextSeconds).SetEase(Ease::OutBack))
        .Insert(glowAt, UiTweens::Fade(*textLevel, 1, levelTextSeconds).SetEase(Ease::OutCirc))
        .InsertCallback(completeAt, [this] { TweenInTextLevelComplete(); })
        .InsertCallback(particlesAt,
                        [this] {
                            if (psLevelComplete) psLevelComplete->Play();
                        })
        .InsertCallback(linesAt, [this] { TweenInCheckeredLine(); })
        .InsertCallback(bestJumpAt, [this] { TweenInTextLevelBestJump(); })
        .InsertCallback(hideAt, [this] { Hide(); });
}

// Runs from 3.6 s to 3.9 s when the sequence calls it. The fade is a separate tween, so it gets
// its own id and its own link to this component.
void UILevelResult::Hide() {
    UiTweens::Fade(*cgContent, 0, hideSeconds)
        .SetEase(Ease::InOutSine)
        .SetId(tweenLevelResult)
        .SetLink(*this)
        .OnComplete([this] { Prepare(); });
}

void UILevelResult::TweenInTextLevelComplete() {
    UiTweens::LettersIn(*textComplete, colorGreen, tweenLevelResult);
}

void UILevelResult::TweenInCheckeredLine() {
    // Squares are lit in pairs, so the shorter line sets the count and any extra squares of the
    // longer one stay hidden.
    const std::size_t count = std::min(pImagesCheckeredLineLeft.size(), pImagesCheckeredLineRight.size());
    for (std::size_t i = 0; i < count; ++i) {
        for (Image* square : {pImagesCheckeredLineLeft[i].Get(), pImagesCheckeredLineRight[i].Get()}) {
            if (!square) continue;
            // Both squares of a pair share one delay, which keeps the two lines in step. With 10
            // pairs the last starts 0.18 s after the first and is done 0.48 s into the effect.
            const float delay = squareStep * float(i);
            UiTweens::Fade(*square, 1, squareSeconds).SetEase(Ease::OutCirc).SetDelay(delay).SetId(tweenLevelResult);
            UiTweens::ScaleTo(square->Object(), 1, squareSeconds)
                .SetEase(Ease::OutBack)
                .SetDelay(delay)
                .SetId(tweenLevelResult);
        }
    }
}

void UILevelResult::TweenInTextLevelBestJump() {
    // A missing controller counts as a new record. When there is none, the text keeps the alpha of
    // 0 that Prepare gave it.
    const bool newRecord = !BestJumpController::instance || BestJumpController::instance->isSetNewBestJumpRecord;
    if (!newRecord || !GameManager::instance) return;
    const int level = GameManager::instance->currentSelectedLevel;
    const float bestJump = SaveDataManager::GetFloat(ppBestJump + std::to_string(level), 0);
    // Without the counter the distance is empty and the label stands alone.
    const std::string metres =
        DistanceCounter::instance ? DistanceCounter::instance->GetJumpDistanceInMetersOnly(bestJump, level) : "";
    textBestJump->SetText(ScriptLocalization::Game::Best_jump() + " \n " + metres);
    UiTweens::LettersIn(*textBestJump, colorGold, tweenLevelResult);
}

void UILevelResult::SetTranslatedLevelComplete() {
    if (!textLevelComplete) return;
    // Placeholder 0 starts yellow, 1 ends it and starts green at 56% size, and 2 ends both, the
    // colour before the size because it was opened last. A term without placeholders is shown as
    // it is.
    std::string text = Localization::Get(ScriptTerms::Game::Level_complete);
    Replace(text, "{[0]}", "<color=#FFEA00>");
    Replace(text, "{[1]}", "</color><size=56%><color=#69E718>");
    Replace(text, "{[2]}", "</color></size>");
    textLevelComplete->SetText(text);
}

}  // namespace Pelmora
