/*
 * Runs a gauge that multiplies a coin bonus in return for a video. SetVcBonus gives the amount,
 * StartBonusGauge loops the needle, and a tap reaches StopBonusGauge, which fixes the payout from
 * `needleProgress` before the video starts. VideoEnded credits the coins if it was watched, and
 * Continue then moves the result screen on. `bonusAdded` lets one tap through until
 * PrepareBonusGauge resets it.
 */
#include "ui/game/widgets/UIBonusGaugeController.h"

#include <limits>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/RemoteParameters.h"
#include "sdk/game/FnkSDKWrapper.h"
#include "ui/game/screens/UIScreenResult.h"
#include "ui/game/tweens/UiTweens.h"
#include "ui/game/widgets/UIBonusGaugeFillZone.h"
#include "ui/toolkit/Extensions.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PanelsManager.h"
#include "ui/toolkit/UICurrencyAnimationController.h"
#include "ui/toolkit/UITouchBlocker.h"

namespace Pelmora {
namespace {

using namespace ProjectConstants;
using TamblinUi::Panels;

constexpr float defaultSweepUpSeconds = 0.5f;
constexpr float defaultSweepDownSeconds = 0.4f;
constexpr float amountCountSeconds = 1;
// A tap that closes the video must not reach the screen behind it.
constexpr float afterVideoGuardSeconds = 1;

std::string AmountText(std::int64_t amount) {
    return TamblinUi::Extensions::KiloFormat(amount) + fontSpriteCoin;
}

}  // namespace

void UIBonusGaugeController::Bind(Fields& fields) {
    PELMORA_BIND(fields, containerNeedle, textVcAmount, buttonBonus, fillZones);
    PELMORA_BIND_OPTIONAL(fields, rtBonusGauge, cgBonusGauge, psCirclesBurst, minGaugeRotation, maxGaugeRotation);
}

void UIBonusGaugeController::OnCreate() {
    // Functions assigned before creation are kept; only empty ones get the SDK's versions.
    if (!isVideoReady) isVideoReady = [] { return FnkSDKWrapper::IsVideoAvailable(VideoVariant::Multiplier); };
    if (!watchVideo)
        watchVideo = [](std::function<void(bool)> done) {
            FnkSDKWrapper::WatchVideo(std::move(done), VideoVariant::Multiplier);
        };
}

void UIBonusGaugeController::OnEnable() {
    PrepareBonusGauge();
    Listen(buttonBonus->onClick, &UIBonusGaugeController::StopBonusGauge);
}

void UIBonusGaugeController::OnDisable() {
    // The sweep never ends by itself; it must not run on behind a screen that has gone.
    Tweens::Kill(tweenIdBonusGaugeRotation);
}

void UIBonusGaugeController::PrepareBonusGauge() {
    // The sweep has to stop first, or its next step would move the needle away from 0 again.
    Tweens::Kill(tweenIdBonusGaugeRotation);
    SetNeedleProgress(0);
    bonusAdded = false;
}

void UIBonusGaugeController::SetVcBonus(int vcAmount) {
    textVcAmount->SetText(AmountText(vcAmount));
    vcBonus = vcAmount;
}

// Keeps the progress for ZoneAt as well as turning the needle. With limits of 90 and -90 degrees,
// a progress of 0.25 gives 45.
void UIBonusGaugeController::SetNeedleProgress(float progress) {
    needleProgress = progress;
    containerNeedle->SetLocalEuler({0, 0, Lerp(minGaugeRotation, maxGaugeRotation, progress)});
}

void UIBonusGaugeController::StartBonusGauge() {
    // The remote values are used as durations in seconds, so a larger one makes the needle slower.
    const float up = RemoteParameters::GetParameter(rpBonusGaugeRotSpeed1, defaultSweepUpSeconds);
    const float down = RemoteParameters::GetParameter(rpBonusGaugeRotSpeed2, defaultSweepDownSeconds);
    auto step = [this](float progress) { SetNeedleProgress(progress); };
    // The way down ends where the way up begins, so the loop has no jump. The easings make the
    // needle fastest around 1 and slowest around 0: with 0.5 s for the way up, it has reached only
    // 0.25 after 0.25 s.
    Tweens::NewSequence(this)
        .Append(Tweens::Value<float>(*this, 0, 1, up, step).SetEase(Ease::InQuad))
        .Append(Tweens::Value<float>(*this, 1, 0, down, step).SetEase(Ease::OutQuad))
        .SetLoops(-1)
        .SetId(tweenIdBonusGaugeRotation);
}

// A distance of 0 is a hit and ends the search, so the earlier zone in the list wins where two
// meet. In a gap the nearest one counts: distances of 0.1 and 0.03 pick the second. The result is
// null only when the list holds no zone.
UIBonusGaugeFillZone* UIBonusGaugeController::ZoneAt(float progress) const {
    UIBonusGaugeFillZone* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<UIBonusGaugeFillZone>& zone : fillZones) {
        if (!zone) continue;
        const float distance = zone->DistanceTo(progress);
        if (distance == 0) return zone.Get();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = zone.Get();
        }
    }
    return nearest;
}

void UIBonusGaugeController::StopBonusGauge() {
    if (TamblinUi::PanelsManager::Instance().currentViewType == TamblinUi::ViewType::Tweening) return;
    adWatched = false;
    // Checked before TakePayout, which claims the result: a tap without a video ready must leave
    // that claim to the standard continue.
    if (bonusAdded || !isVideoReady()) return;
    UIScreenResult* screen = Panels::result.Get();
    // The standard continue may already have paid this result.
    if (screen && !screen->TakePayout()) return;
    bonusAdded = true;

    // Pausing keeps the needle where it was tapped; the sweep itself is removed later by
    // PrepareBonusGauge or OnDisable.
    Tweens::Pause(tweenIdBonusGaugeRotation);
    if (psCirclesBurst) psCirclesBurst->Play();
    // If the standard button's arrival was still under way, killing it is enough; otherwise the
    // screen has to disable the button.
    if (!Tweens::Kill(tweenIdButtonStandardContinueDelay) && screen) screen->DisableStandardContinue();
    // Nothing but the video's outcome moves the screen on from here.
    if (Panels::touchBlocker) Panels::touchBlocker->Enable(true);

    UIBonusGaugeFillZone* zone = ZoneAt(needleProgress);
    if (!zone) Console::Error("NOT FOUND");
    // Without any zone the multiplier falls back to 1, so the flow still reaches its end.
    const int multiplier = zone ? zone->multiplier : 1;
    if (zone) zone->isDrawn = true;
    const int screenBonus = screen ? screen->vcBonus : 0;
    // Fixed here, before the video, and credited unchanged in VideoEnded. A screen bonus of 50, a
    // gauge amount of 200 and a multiplier of 3 make 650.
    vcBonusMultiplied = screenBonus + multiplier * vcBonus;
    for (const Ref<UIBonusGaugeFillZone>& each : fillZones) {
        if (!each) continue;
        if (each->isDrawn)
            each->MarkAsDrawn();
        else
            each->MarkAsNotDrawn();
    }
    // Display only; the credited sum does not depend on how far this count has come.
    UiTweens::Count(*this, vcBonus, vcBonusMultiplied, amountCountSeconds,
                    [this](std::int64_t amount) { textVcAmount->SetText(AmountText(amount)); });

    // The component may be gone when the video ends, so the callback holds a Ref and tests it.
    watchVideo([self = Ref<UIBonusGaugeController>(this)](bool watched) {
        if (self) self->VideoEnded(watched);
    });
}

void UIBonusGaugeController::VideoEnded(bool watched) {
    adWatched = watched;
    if (watched && VirtualCurrencyManager::instance)
        VirtualCurrencyManager::instance->Add(VcType::Coins, vcBonusMultiplied);
    // Runs whether or not the video was watched, since the touch blocker is on and the player has
    // no other way forward.
    Routines::CallAfterRealtime(this, afterVideoGuardSeconds, [this] { Continue(); });
}

void UIBonusGaugeController::Continue() {
    if (Panels::touchBlocker) Panels::touchBlocker->Enable(true);
    auto done = [this] {
        if (Panels::result) Panels::result->ContinueGame(adWatched);
    };
    // Without the currency manager there is no destination for the coins to fly to, so the screen
    // goes on at once.
    if (!VirtualCurrencyManager::instance) {
        done();
        return;
    }
    // The coins fly from the amount's text to the currency display, and the game continues when
    // they are done. `done` holds a plain `this`, so the Ref beside it is tested before the call.
    TamblinUi::UICurrencyAnimationController::Instance().StartAnimation(
        TamblinUi::CurrencyObject::Coin, false, false, &textVcAmount->Object(),
        &VirtualCurrencyManager::instance->GetCurrencyAnimationDestination(VcType::Coins).Object(), 0, nullptr, {}, {},
        {}, {},
        [self = Ref<UIBonusGaugeController>(this), done] {
            if (self) done();
        },
        true);
}

}  // namespace Pelmora
