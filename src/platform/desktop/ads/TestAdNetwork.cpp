/*
 * Plays an ad network with a small state per ad kind: loading, loaded, and the view on screen.
 * Load and Show read the wanted behaviour from the device file, change the state, and leave most
 * answers to Later, so the plugin hears them after its own call has returned. Taps and earned
 * rewards come straight from the views. Load must have answered before Show can succeed.
 */
#include "platform/desktop/ads/TestAdNetwork.h"

#include "engine/core/Routine.h"
#include "platform/desktop/DeviceFile.h"
#include "platform/desktop/ads/TestAdViews.h"

namespace Pelmora::Desktop {

namespace {

constexpr const char* noFillError = "No fill";
constexpr const char* failureError = "Test ad failure";
constexpr const char* notLoadedError = "No test ad is loaded";

// How `device.json` asks the network to answer.
struct Behaviour {
    bool fill = true;
    bool fail = false;
    float delay = 0;  // seconds of real time

    static Behaviour Read() {
        const Json device = DeviceFile();
        Behaviour behaviour;
        behaviour.fill = device["adsFill"].AsBool().value_or(true);
        behaviour.fail = device["adsFail"].AsBool().value_or(false);
        // A negative delay counts as 0.
        behaviour.delay = std::max(0.0f, static_cast<float>(device["adsDelay"].AsNumber().value_or(0)));
        return behaviour;
    }
};

}  // namespace

TestAdNetwork::~TestAdNetwork() {
    for (KindState& kind : kinds) {
        if (kind.view) kind.view->Destroy();
    }
}

void TestAdNetwork::Later(std::function<void()> answer, float realSeconds) {
    Routines::CallAfterRealtime(this, realSeconds, std::move(answer));
}

void TestAdNetwork::Load(TestAdKind kind) {
    KindState& state = Slot(kind);
    if (state.loading || state.loaded) return;
    state.loading = true;
    // Read when the load is asked for, so an edit to the file during the delay does not change
    // this answer.
    const Behaviour behaviour = Behaviour::Read();
    Later(
        [this, kind, behaviour] {
            KindState& answered = Slot(kind);
            // Cleared before the plugin is told, so that its callback can call Load again at once;
            // otherwise that call would be ignored.
            answered.loading = false;
            // Failure wins over a missing fill: with both set, the error is the failure one.
            if (behaviour.fail || !behaviour.fill) {
                InvokeIfSet(answers.loadFailed, kind, std::string(behaviour.fail ? failureError : noFillError));
                return;
            }
            answered.loaded = true;
            InvokeIfSet(answers.loaded, kind);
        },
        behaviour.delay);
}

void TestAdNetwork::Show(TestAdKind kind) {
    KindState& state = Slot(kind);
    if (!state.loaded || Behaviour::Read().fail) {
        // The error must be chosen before `loaded` is cleared, or it would always say that nothing
        // was loaded. After a failed show the ad has to be loaded again.
        const std::string error = state.loaded ? failureError : notLoadedError;
        state.loaded = false;
        Later([this, kind, error] { InvokeIfSet(answers.showFailed, kind, error); });
        return;
    }
    // An ad of this kind is already on screen, so the call does nothing and sends no answer.
    if (state.view) return;
    if (kind == TestAdKind::Banner) {
        // A banner stays loaded, so after HideBanner it can be shown again without a new load. It
        // sends no `opened` answer.
        state.view = TestAdViews::OpenBanner([this] { InvokeIfSet(answers.clicked, TestAdKind::Banner); });
        return;
    }
    // A full-screen ad is used up by showing it, so the next one can be loaded while this one is
    // still open.
    state.loaded = false;
    state.view = TestAdViews::OpenFullScreen(kind == TestAdKind::Rewarded,
                                             {.click = [this, kind] { InvokeIfSet(answers.clicked, kind); },
                                              .close = [this, kind] { Close(kind); },
                                              .rewardEarned = [this] { InvokeIfSet(answers.rewarded); }});
    Later([this, kind] { InvokeIfSet(answers.opened, kind); });
}

void TestAdNetwork::Close(TestAdKind kind) {
    KindState& state = Slot(kind);
    // A second tap on the close button finds no view, so `closed` is reported once per showing.
    if (!state.view) return;
    state.view->Destroy();
    state.view = {};
    Later([this, kind] { InvokeIfSet(answers.closed, kind); });
}

void TestAdNetwork::HideBanner() {
    KindState& banner = Slot(TestAdKind::Banner);
    if (banner.view) banner.view->Destroy();
    banner.view = {};
}

void TestAdNetwork::DestroyBanner() {
    HideBanner();
    // Unlike hiding, this also gives up the loaded ad, so the next show fails until a new load
    // succeeds.
    Slot(TestAdKind::Banner).loaded = false;
}

}  // namespace Pelmora::Desktop
