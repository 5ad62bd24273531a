#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora::Desktop {

enum class TestAdKind { Interstitial, Rewarded, Banner };

// What the test network tells its plugin. Each arrives in a later frame than the call that caused it.
struct TestAdAnswers {
    std::function<void(TestAdKind)> loaded;
    std::function<void(TestAdKind, const std::string& error)> loadFailed;
    std::function<void(TestAdKind)> opened;
    std::function<void(TestAdKind, const std::string& error)> showFailed;
    std::function<void(TestAdKind)> clicked;
    std::function<void()> rewarded;  // the video has played to its end
    std::function<void(TestAdKind)> closed;
};

// A stand-in ad network that takes no money and shows plainly labelled test ads. `device.json` tells it how to answer,
// read afresh at each request: "adsFill" (true) fills loads, "adsFail" (false) makes loads and shows fail, and
// "adsDelay" (0) is the seconds of real time before a load answers. Each plugin keeps a network of its own.
class TestAdNetwork : public Tracked {
public:
    explicit TestAdNetwork(TestAdAnswers answers) : answers(std::move(answers)) {}
    ~TestAdNetwork() override;

    // A load already in flight or done is not asked again.
    void Load(TestAdKind kind);
    bool IsLoaded(TestAdKind kind) const { return Slot(kind).loaded; }
    bool IsLoading(TestAdKind kind) const { return Slot(kind).loading; }

    // Shows a loaded ad; one that is not loaded fails to show. A banner stays until it is hidden or destroyed.
    void Show(TestAdKind kind);
    bool IsShowing(TestAdKind kind) const { return static_cast<bool>(Slot(kind).view); }
    void HideBanner();
    void DestroyBanner();

private:
    struct KindState {
        bool loading = false;
        bool loaded = false;
        Ref<SceneObject> view;
    };

    KindState& Slot(TestAdKind kind) { return kinds[static_cast<int>(kind)]; }
    const KindState& Slot(TestAdKind kind) const { return kinds[static_cast<int>(kind)]; }
    void Later(std::function<void()> answer, float realSeconds = 0);
    void Close(TestAdKind kind);

    TestAdAnswers answers;
    std::array<KindState, 3> kinds;
};

}  // namespace Pelmora::Desktop
