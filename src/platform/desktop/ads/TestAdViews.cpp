/*
 * Builds the test ads from plain interface objects: a full-screen card over a shade, or a strip at
 * the bottom of the screen. Each sits on a persistent screen object with its own canvas, which is
 * returned to the caller, who must destroy it. The actions passed in are wired to the buttons, and
 * for a rewarded ad to a countdown component on the card. Nothing here closes a view by itself:
 * the close button only calls its action.
 */
#include "platform/desktop/ads/TestAdViews.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Pelmora::Desktop::TestAdViews {

namespace {

constexpr int sortingOrder = 30000;  // above every screen and popup of the game
constexpr Color dimmer = Color::FromBytes(8, 12, 20, 215);
constexpr Color card = Color::FromHex(0x1f2633);
constexpr Color accent = Color::FromHex(0xf2b632);
constexpr Color quiet = Color::FromHex(0x9aa4b5);
constexpr Color closeFill = Color::FromHex(0x3a4456);
constexpr Vec2 cardSize{1080, 1320};  // in reference units of 1440 × 2560
constexpr float bannerHeight = 200;
constexpr float cornerRadius = 48;

// A rectangle anchored from `min` to `max` of its parent (fractions), `size` points larger than that span.
SceneObject& Box(const char* name, SceneObject& parent, Vec2 min, Vec2 max, Vec2 size = {0, 0},
                 Vec2 position = {0, 0}) {
    SceneObject& object = SceneObject::CreateRect(name, &parent);
    RectTransform& rect = *object.FindRect();
    rect.SetAnchors(min, max);
    // With `min` equal to `max` the span is zero and `size` is the whole size. Over a stretched
    // span it is added, so -48 makes the box 48 narrower than its parent.
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Image& Panel(SceneObject& object, Color color, float radius) {
    Image& image = object.Add<Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

Text& Label(SceneObject& parent, const char* name, std::string text, float size, Color color, Vec2 position, Vec2 box) {
    Text& label = Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, box, position).Add<Text>();
    label.SetText(std::move(text));
    label.settings.fontSize = size;
    label.color = color;
    // Keeps the text from catching taps meant for the button it lies on.
    label.raycastTarget = false;
    return label;
}

Button& MakeButton(SceneObject& object, Image& graphic, Action onClick) {
    Button& button = object.Add<Button>();
    button.targetGraphic = graphic;
    button.onClick.Subscribe(std::move(onClick));
    return button;
}

SceneObject& Screen(const char* name) {
    SceneObject& screen = SceneObject::CreateRect(name);
    // The ad must survive a change of scene below it, since it goes only when its owner destroys
    // it.
    screen.MakePersistent();
    screen.Add<Canvas>().sortingOrder = sortingOrder;
    return screen;
}

// Counts a rewarded video's seconds down in real time, and earns the reward once at the end.
class VideoCountdown : public Component {
public:
    Ref<Text> caption;
    Ref<RectTransform> progress;
    Action rewardEarned;

protected:
    void OnFrame() override {
        if (earned) return;
        // Capped at the full length, so a long last frame cannot push the bar past the end of its
        // track. Real time keeps the video playing while the game's time scale is 0.
        played = std::min(rewardedVideoSeconds, played + Time::RealDelta());
        // The bar grows by moving its right anchor: halfway through, it spans 0 to 0.5 of the
        // track.
        if (progress) progress->SetAnchors({0, 0}, {played / rewardedVideoSeconds, 1});
        if (played >= rewardedVideoSeconds) {
            // Set before the action runs, so the reward is given once even though the component
            // keeps getting frames.
            earned = true;
            if (caption) caption->SetText("Reward earned: close the ad");
            InvokeIfSet(rewardEarned);
        } else if (caption) {
            // Rounded up, so 2.1 seconds left reads as 3 and the caption does not show 0 before
            // the reward is earned.
            caption->SetText(Format("Reward in {} s", static_cast<int>(std::ceil(rewardedVideoSeconds - played))));
        }
    }

private:
    float played = 0;
    bool earned = false;
};

}  // namespace

SceneObject& OpenFullScreen(bool rewarded, Actions actions) {
    SceneObject& screen = Screen(rewarded ? "Test rewarded video" : "Test interstitial");
    SceneObject& shade = Box("Shade", screen, {0, 0}, {1, 1});
    Panel(shade, dimmer, 0);  // also keeps taps from reaching the game below

    SceneObject& creative = Box(clickButtonName, screen, {0.5f, 0.5f}, {0.5f, 0.5f}, cardSize);
    // The whole card is the click button, so a tap beside the close button counts as an ad click.
    MakeButton(creative, Panel(creative, card, cornerRadius), std::move(actions.click));
    Label(creative, "Title", "Test ad", 120, accent, {0, 400}, {900, 160});
    Label(creative, "Kind", rewarded ? "Rewarded video" : "Interstitial", 72, Colors::white, {0, 220}, {900, 110});
    Label(creative, "Note", "No real ad is shown and nothing is charged.", 44, quiet, {0, 60}, {900, 140});

    if (!rewarded) Label(creative, "Hint", "Tap the card for a test click.", 48, quiet, {0, -320}, {900, 100});
    if (rewarded) {
        SceneObject& track = Box("Progress", creative, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 36}, {0, -200});
        Panel(track, closeFill, 18);
        // Both anchors start at the left edge, so the bar has no width until the countdown moves
        // the right one.
        SceneObject& fill = Box("Played", track, {0, 0}, {0, 1});
        Panel(fill, accent, 18);
        auto& countdown = creative.Add<VideoCountdown>();
        // This text stands only until the countdown's first frame replaces it.
        countdown.caption = Label(creative, "Countdown", "Reward in 3 s", 56, Colors::white, {0, -320}, {900, 100});
        countdown.progress = *fill.FindRect();
        countdown.rewardEarned = std::move(actions.rewardEarned);
    }

    const Vec2 closeSize{150, 150};
    // Anchored to the card's top right corner with its centre 110 in from both edges; half of 150
    // is 75, so 35 units stay free around it. It is there from the start, also on a rewarded ad,
    // and closing early takes the countdown away with the card.
    SceneObject& close = Box(closeButtonName, creative, {1, 1}, {1, 1}, closeSize, {-110, -110});
    // A radius of half the side, 75, makes the square a circle.
    MakeButton(close, Panel(close, closeFill, closeSize.x / 2), std::move(actions.close));
    Label(close, "Cross", "×", 96, Colors::white, {0, 6}, closeSize);
    return screen;
}

SceneObject& OpenBanner(Action click) {
    SceneObject& screen = Screen("Test banner");
    // Stretched along the bottom edge: 48 less in width leaves 24 at each side, and a centre at
    // 200 / 2 + 24 = 124 leaves the same 24 below.
    SceneObject& strip = Box(clickButtonName, screen, {0, 0}, {1, 0}, {-48, bannerHeight}, {0, bannerHeight / 2 + 24});
    MakeButton(strip, Panel(strip, card, cornerRadius / 2), std::move(click));
    Label(strip, "Title", "Test ad", 64, accent, {-380, 0}, {400, 120});
    Label(strip, "Kind", "Banner", 52, quiet, {260, 0}, {600, 120});
    return screen;
}

}  // namespace Pelmora::Desktop::TestAdViews
