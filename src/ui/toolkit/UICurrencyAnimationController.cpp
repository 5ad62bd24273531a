/*
 * Flies bursts of pooled coins from a source to a counter and counts the counter's text up.
 * StartAnimation packs the points and actions into a shared Burst; after the delay TweenObject
 * launches one coin, and that coin's first callback launches the next, until none remain or the
 * pool is empty. Finished flights go through CoinLanded, and EndIfDone completes a burst in which
 * no coin was flagged as last. StartCountedText and CountText work as a pair, the first raising
 * totalAnimationsGold and the second lowering it at its end; AnimateText runs them without coins.
 */
#include "ui/toolkit/UICurrencyAnimationController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/settings/ProjectConstants.h"
#include "ui/toolkit/Extensions.h"

namespace Pelmora::TamblinUi {
namespace {

constexpr const char* containerName = "Container - Currency Animation";
constexpr const char* sequenceId = "sequenceCurrencyAnimation";
constexpr const char* countId = "CurrencyAnimationValue";

// A coin's flight, in seconds after its own offset T: it springs out to its spawn point, flies to the counter, shrinks
// and lands.
constexpr float springEnd = 0.2f;
constexpr float spawnParticlesAt = 0.1f;
constexpr float flightSeconds = 0.7f;
constexpr float growSeconds = 0.2f;
constexpr float spinStart = 0.25f;
constexpr float spinSeconds = 0.6f;
constexpr float spinDegrees = 720;
constexpr float shrinkStart = 0.45f;
constexpr float shrinkSeconds = 0.2f;
// Sound and arrival action come before the move ends at T + 0.9: after 0.5 of its 0.7 s, the
// OutQuart ease has covered about 99% of the way.
constexpr float arrivalAt = 0.7f;
constexpr float vanishStart = 0.9f;
constexpr float vanishSeconds = 0.2f;
constexpr float freeAgainAfter = 0.5f;  // seconds after the flight, before the coin may fly again
constexpr float landingRadius = 0.2f;
constexpr float modelDepthStep = -156;  // canvas units between the coins of a burst, the first deepest
constexpr float convertedHeightFactor = 200;

constexpr float countSeconds = 0.5f;
constexpr float tintSeconds = 0.1f;

// One of the audio manager's clips, once on its interface source.
void PlayUi(AudioClip AudioManager::*clip) {
    AudioManager* audio = AudioManager::instance.Get();
    if (audio && audio->audioSourceUi && audio->*clip) audio->audioSourceUi->PlayOneShot(audio->*clip);
}

Vec3 InDisc(Vec3 centre, float radius) {
    // Spreads in x and y only; z stays that of the centre.
    const Vec2 offset = CosmeticRandom().InsideUnitDisc() * radius;
    return centre + Vec3(offset, 0);
}

}  // namespace

// The state of one burst, shared by its coins' sequences.
struct UICurrencyAnimationController::Burst {
    CurrencyObject currency = CurrencyObject::Coin;
    Vec3 source{0};
    Vec3 destination{0};
    bool forceVisibility = false;
    int remaining = 0;            // coins still to launch
    float delayTotal = 0;         // the offset of the coin being launched, seconds
    int inFlight = 0;             // launched and not yet landed
    bool launchingEnded = false;  // no further coin will launch
    bool completed = false;
    Action onStart, onFirstComplete, onEveryDestination, onEveryComplete, onComplete;
};

UICurrencyAnimationController& UICurrencyAnimationController::Instance() {
    if (!instance) instance = &Scenes::FindOrCreate<UICurrencyAnimationController>(containerName);
    return *instance;
}

void UICurrencyAnimationController::Bind(Fields& fields) {
    PELMORA_BIND(fields, coinTemplate, qtyTotalPool, qtySpawnedObjects, delayStepNextObject);
    PELMORA_BIND_OPTIONAL(fields, parentPooledObjectsCoins, tAltFromPosition, canvasUi, cameraMain);
}

void UICurrencyAnimationController::OnCreate() {
    instance = this;
    PreapreObjectsPool();
}

void UICurrencyAnimationController::PreapreObjectsPool() {
    if (!coinTemplate) return;
    SceneObject* parent = parentPooledObjectsCoins ? &parentPooledObjectsCoins->Object() : &Object();
    for (int index = 0; index < qtyTotalPool; ++index) {
        SceneObject& coin = coinTemplate.Instantiate(parent);
        coin.name = coinTemplate.Name() + " - " + std::to_string(index);
        // Inactive is the pool's mark for a free coin, so new coins have to be switched off before
        // FreeCoin can hand them out.
        coin.SetActive(false);
        listSpawnedObjCurrencyCoins.emplace_back(&coin);
    }
}

// Returns the first coin in pool order whose own active flag is off, passing over destroyed ones.
// Null means that no coin is free.
SceneObject* UICurrencyAnimationController::FreeCoin() const {
    for (const Ref<SceneObject>& coin : listSpawnedObjCurrencyCoins) {
        if (coin && !coin->IsActiveSelf()) return coin.Get();
    }
    return nullptr;
}

Vec3 UICurrencyAnimationController::SourcePoint(bool convertFromWorldPosition, bool useDefaultFromPoint,
                                                SceneObject* tweenFrom) const {
    if (useDefaultFromPoint && tAltFromPosition) return InDisc(tAltFromPosition->Position(), 1);
    if (!tweenFrom) return Vec3(0);
    const Vec3 world = tweenFrom->GetTransform().Position();
    if (!convertFromWorldPosition || !cameraMain || !canvasUi) return world;
    const RectTransform& canvasRect = canvasUi->GetRect();
    Vec2 local = ScreenSpace::ToLocal(canvasRect, Vec2(cameraMain->WorldToScreenPoint(world)));
    // Only the height is stretched: a local point (120, 2) becomes (120, 400) before it turns into
    // a screen point with z 0.
    local.y *= convertedHeightFactor;
    return Vec3(ScreenSpace::ToScreen(canvasRect, local), 0);
}

void UICurrencyAnimationController::StartAnimation(CurrencyObject currencyObject, bool convertFromWorldPosition,
                                                   bool useDefaultFromPoint, SceneObject* tweenFrom,
                                                   SceneObject* tweenTo, float delay, Text* textDestinationValue,
                                                   Action actionOnAnimationStart, Action actionOnFirstObjComplete,
                                                   Action actionOnEveryDestinationReached,
                                                   Action actionOnEveryObjComplete, Action actionOnComplete,
                                                   bool forceCurrencyObjectVisibility) {
    auto burst = std::make_shared<Burst>();
    burst->currency = currencyObject;
    // Both points are fixed here, before the delay, so later moves of tweenFrom or tweenTo are not
    // followed.
    burst->source = SourcePoint(convertFromWorldPosition, useDefaultFromPoint, tweenFrom);
    burst->destination = tweenTo ? tweenTo->GetTransform().Position() : Vec3(0);
    burst->forceVisibility = forceCurrencyObjectVisibility;
    burst->remaining = qtySpawnedObjects;
    burst->onStart = std::move(actionOnAnimationStart);
    burst->onFirstComplete = std::move(actionOnFirstObjComplete);
    burst->onEveryDestination = std::move(actionOnEveryDestinationReached);
    burst->onEveryComplete = std::move(actionOnEveryObjComplete);
    burst->onComplete = std::move(actionOnComplete);

    if (textDestinationValue) {
        const Ref<Text> text = textDestinationValue;
        const VirtualCurrencyManager* coins = VirtualCurrencyManager::instance.Get();
        // Read now rather than at landing: the count ends at the balance of this moment, even if
        // it changes during the flight.
        const std::int64_t total = coins ? coins->Get(VcType::Coins) : 0;
        const std::int64_t added = coins ? coins->GetAddedVc(VcType::Coins) : 0;
        // The old action is moved into the new one's capture before the assignment, so the wrapper
        // calls the caller's action first and not itself.
        burst->onStart = [this, text, start = std::move(burst->onStart)] {
            InvokeIfSet(start);
            if (text) StartCountedText(*text);
        };
        burst->onComplete = [this, text, currencyObject, added, total, complete = std::move(burst->onComplete)] {
            InvokeIfSet(complete);
            if (text) CountText(currencyObject, *text, added, total);
        };
    }

    if (currencyObject == CurrencyObject::Coin) PlayUi(&AudioManager::coinsAppear);
    CallAfter(delay, [this, burst] {
        burst->delayTotal = 0;
        TweenObject(burst);
    });
}

void UICurrencyAnimationController::TweenObject(const std::shared_ptr<Burst>& burst) {
    // The last coin's own callback calls in here with nothing remaining, which ends the chain.
    if (burst->remaining <= 0) return;
    --burst->remaining;
    SceneObject* object = FreeCoin();
    UICurrencyAnimationObject* coin = object ? object->Find<UICurrencyAnimationObject>() : nullptr;
    if (!coin || !object->FindRect()) {
        // The pool has run short: the burst ends with the coins already flying, and still completes.
        burst->remaining = 0;
        // With 4 free coins for a burst of 10, the fifth call comes here with inFlight at 4, and
        // the last of the four to land completes the burst. With no free coin at all, EndIfDone
        // completes it at once.
        burst->launchingEnded = true;
        EndIfDone(burst);
        return;
    }

    // Copied, because the callback at 0 advances delayTotal for the next coin. With steps of 0.04,
    // the first of ten coins has t = 0 and the tenth 0.36.
    const float t = burst->delayTotal;
    const float s1 = CosmeticRandom().Range(0.5f, 0.7f);
    const float s2 = CosmeticRandom().Range(1.1f, 1.3f);
    const float s3 = CosmeticRandom().Range(0.4f, 0.6f);
    const Vec3 spawnPoint = InDisc(burst->source, 1);
    const Vec3 landingPoint = InDisc(burst->destination, landingRadius);
    const float firstSpin = CosmeticRandom().Chance(0.5f) ? 360.0f : 720.0f;

    // remaining is already lowered: of ten, the first coin sees 9 and the last 0. A burst of one
    // counts as first, not last, and is completed by EndIfDone. qtySpawnedObjects must keep its
    // value from StartAnimation to the end of the launches, or the wrong coin counts as first, or
    // none does.
    coin->isFirstInAnimation = burst->remaining == qtySpawnedObjects - 1;
    coin->isLastInAnimation = !coin->isFirstInAnimation && burst->remaining == 0;
    if (burst->remaining == 0) burst->launchingEnded = true;
    ++burst->inFlight;

    coin->Prepare(burst->forceVisibility);
    Transform& body = object->GetTransform();
    body.SetPosition(burst->source);
    const bool model = coin->currencyObjectRenderMode == CurrencyObjectRenderMode::Model;
    // In a burst of ten models the first lies at 9 * -156 = -1404 and the last at 0; sprites lie
    // at 0.
    object->GetRect().SetDepth(model ? float(burst->remaining) * modelDepthStep : 0);

    Sequence flight = Tweens::NewSequence(this).SetId(sequenceId);
    const Ref<SceneObject> coinObject = object;
    flight.InsertCallback(0, [this, burst, coinObject, first = coin->isFirstInAnimation] {
        if (first) InvokeIfSet(burst->onStart);
        burst->delayTotal += delayStepNextObject;
        // The coin must be active before TweenObject looks for the next one, or FreeCoin would
        // hand out the same coin again.
        if (coinObject) coinObject->SetActive(true);
        TweenObject(burst);
    });
    if (RectTransform* target = coin->tweenTargetCurrency.Get()) {
        // The spring-out begins at 0 for each coin and is stretched by t rather than delayed: it
        // takes 0.2 s for the first coin and 0.56 s for one with t = 0.36. The stages after it
        // keep their length and start later by t.
        flight.Insert(0, Tweens::Scale(*target, s1, t + springEnd).SetEase(Ease::OutBack));
        flight.Insert(t + springEnd, Tweens::Scale(*target, s2, growSeconds).SetEase(Ease::OutCubic));
        flight.Insert(t + shrinkStart, Tweens::Scale(*target, s3, shrinkSeconds).SetEase(Ease::OutQuart));
        flight.Insert(t + vanishStart, Tweens::Scale(*target, 0, vanishSeconds).SetEase(Ease::InBack));
        if (model) {
            flight.Insert(0, Tweens::RotateBy(*target, {0, firstSpin, 0}, t + springEnd).SetEase(Ease::OutBack));
            flight.Insert(t + spinStart,
                          Tweens::RotateBy(*target, {0, spinDegrees, 0}, spinSeconds).SetEase(Ease::InSine));
        }
    }
    flight.Insert(0, Tweens::Move(body, spawnPoint, t + springEnd).SetEase(Ease::OutQuart));
    flight.Insert(t + springEnd, Tweens::Move(body, landingPoint, flightSeconds).SetEase(Ease::OutQuart));
    const Ref<UICurrencyAnimationObject> coinRef = coin;
    flight.InsertCallback(t + spawnParticlesAt, [coinRef] {
        if (coinRef) coinRef->PlayParticleSpawn();
    });
    flight.InsertCallback(t + arrivalAt, [burst] {
        PlayUi(&AudioManager::coinSample);
        InvokeIfSet(burst->onEveryDestination);
    });
    flight.InsertCallback(t + vanishStart, [coinRef] {
        if (coinRef) coinRef->PlayParticleFinish();
    });
    // With a tween target, vanishing is the last stage and the flight ends at t + 1.1: 1.1 s for
    // the first coin, 1.46 s for one with t = 0.36.
    flight.OnComplete([this, burst, coinRef] {
        if (coinRef) CoinLanded(burst, *coinRef);
    });
}

void UICurrencyAnimationController::CoinLanded(const std::shared_ptr<Burst>& burst, UICurrencyAnimationObject& coin) {
    --burst->inFlight;
    // The coin planned as last closes the burst, and onComplete runs before this coin's own
    // onEveryComplete. When the pool ran short no coin carries the flag, and EndIfDone takes over.
    if (coin.isLastInAnimation) {
        coin.isLastInAnimation = false;
        burst->completed = true;
        PlayUi(&AudioManager::coinsHide);
        InvokeIfSet(burst->onComplete);
    } else if (coin.isFirstInAnimation) {
        coin.isFirstInAnimation = false;
        InvokeIfSet(burst->onFirstComplete);
    }
    InvokeIfSet(burst->onEveryComplete);
    const Ref<SceneObject> object = &coin.Object();
    // The coin stays active a while longer, which keeps it from FreeCoin and gives the finish
    // particles, started at t + 0.9, time to play.
    CallAfter(freeAgainAfter, [object] {
        if (object) object->SetActive(false);
    });
    EndIfDone(burst);
}

void UICurrencyAnimationController::EndIfDone(const std::shared_ptr<Burst>& burst) {
    // After a full burst CoinLanded has set completed already and this returns, so onComplete does
    // not run twice. It goes on when the launches ended early or the burst had one coin, once
    // inFlight is 0.
    if (burst->completed || !burst->launchingEnded || burst->inFlight > 0) return;
    burst->completed = true;
    PlayUi(&AudioManager::coinsHide);
    InvokeIfSet(burst->onComplete);
}

void UICurrencyAnimationController::AnimateText(CurrencyObject currencyObject, Text& text, std::int64_t valueAdded,
                                                std::int64_t valueTotal) {
    StartCountedText(text);
    CountText(currencyObject, text, valueAdded, valueTotal);
}

void UICurrencyAnimationController::StartCountedText(Text& text) {
    ++totalAnimationsGold;
    Tweens::To(
        text, [&text] { return text.color; }, [&text](Color c) { text.color = c; }, ProjectConstants::colorGold,
        tintSeconds)
        .SetEase(Ease::InOutSine);
}

void UICurrencyAnimationController::CountText(CurrencyObject currencyObject, Text& text, std::int64_t valueAdded,
                                              std::int64_t valueTotal) {
    const std::string id = countId + std::string(NameOf(currencyObject));
    // One id per currency: a new count stops the one still running, which would otherwise write
    // the shared value at the same time.
    Tweens::Kill(id);
    // Goes on from the number shown last, which each step below stores: with 1200 shown and a
    // total of 1500 it counts from 1200 to 1500. valueAdded is the start while the stored number
    // is 0.
    const std::int64_t from = currentAnimatedValueGold != 0 ? currentAnimatedValueGold : valueAdded;
    Sequence count = Tweens::NewSequence(this).SetId(id);
    count.Append(Tweens::Value<std::int64_t>(text, from, valueTotal, countSeconds, [this, &text](std::int64_t value) {
                     currentAnimatedValueGold = value;
                     text.SetText(Extensions::KiloFormat(value));
                 }).SetEase(Ease::InSine));
    count.Append(
        Tweens::To(
            text, [&text] { return text.color; }, [&text](Color c) { text.color = c; }, Colors::white, tintSeconds)
            .SetEase(Ease::InOutSine));
    const Ref<Text> shown = &text;
    count.OnComplete([this, shown, valueTotal] {
        --totalAnimationsGold;
        currentAnimatedValueGold = valueTotal;
        if (shown) shown->SetText(Extensions::KiloFormat(valueTotal));
    });
}

}  // namespace Pelmora::TamblinUi
