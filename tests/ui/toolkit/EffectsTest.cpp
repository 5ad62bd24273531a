/*
 * Checks three interface effects on a bare canvas: a sprite animation counted frame by frame,
 * gradient tweens that stop together, and a model coin that is drawn or hidden by the current
 * screen and view. Each test builds its own objects under the fixture's canvas, runs frames or
 * seconds, and reads the result from the components themselves.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/toolkit/PanelsManager.h"
#include "ui/toolkit/UICurrencyAnimationObject.h"
#include "ui/toolkit/UIGradientTweener.h"
#include "ui/toolkit/UIImageAnimation.h"

namespace Pelmora::TamblinUi {
namespace {

class EffectsTest : public EngineTest {
protected:
    EffectsTest() {
        canvas = &SceneObject::CreateRect("Canvas");
        canvas->Add<Canvas>();
    }

    SceneObject* canvas = nullptr;
};

TEST_F(EffectsTest, ASpriteAnimationShowsEachSpriteForItsFramesAndRepeats) {
    SceneObject& object = SceneObject::CreateRect("Sparkle", canvas);
    Image& image = object.Add<Image>();
    UIImageAnimation* animation = nullptr;
    {
        // The inner scope ends before the first frame runs, so the animation has its four sprites
        // by then, though they are added after the component.
        Construction together;
        animation = &object.Add<UIImageAnimation>();
        // The sprites are empty; the test compares only their addresses, so each has to be an
        // object of its own.
        for (int k = 0; k < 4; ++k) animation->sprites.push_back(std::make_shared<Sprite>());
    }
    std::vector<const Sprite*> shown;
    for (int frame = 0; frame < 48; ++frame) {
        RunFrames();
        shown.push_back(image.sprite.get());
    }
    // The first sprite comes on the sixth frame; each stays six frames and the four repeat every 24.
    for (int frame = 5; frame < 48; ++frame) {
        // Adding 3 is subtracting 1 modulo 4 without going negative. Frame 5 gives (1 + 3) % 4 =
        // 0, frame 11 gives (2 + 3) % 4 = 1, and frame 29 gives (5 + 3) % 4 = 0 again.
        const int index = ((frame + 1) / 6 + 3) % 4;
        EXPECT_EQ(shown[std::size_t(frame)], animation->sprites[std::size_t(index)].get()) << frame;
    }

    // Without looping, and destroyed at its end.
    animation->loop = false;
    animation->destroyOnEnd = true;
    // The last sprite has just come up, as frame 47 gives (8 + 3) % 4 = 3. Thirty frames outlast
    // its six and even a full round of 24. The animation goes with its object, so the pointer must
    // not be used afterwards.
    RunFrames(30);
    EXPECT_EQ(canvas->Children().size(), 0u);
}

TEST_F(EffectsTest, DisablingOneGradientTweenerStopsThemAll) {
    std::vector<UIGradientTweener*> tweeners;
    for (int k = 0; k < 2; ++k) {
        SceneObject& object = SceneObject::CreateRect("Gradient " + std::to_string(k), canvas);
        object.Add<Image>();
        object.Add<Gradient>();
        tweeners.push_back(&object.Add<UIGradientTweener>());
    }
    tweeners[0]->ActivateTween();
    tweeners[1]->ActivateTweenOnlyAngle(0, 5);
    RunSeconds(1);
    EXPECT_GT(tweeners[1]->gradient->angle, 0);
    // The tweens of both objects run under this one id, which is how stopping one tweener reaches
    // the other.
    EXPECT_TRUE(Tweens::IsTweening("gradient"));

    tweeners[0]->SetObjectActive(false);
    // Read after the first tweener is disabled: the second must stay at the angle it had reached,
    // neither moving on nor jumping to its end.
    const float angle = tweeners[1]->gradient->angle;
    RunSeconds(1);
    EXPECT_FALSE(Tweens::IsTweening("gradient"));
    EXPECT_EQ(tweeners[1]->gradient->angle, angle);
}

TEST_F(EffectsTest, AModelCoinShowsOnlyWhereThePlayerCanSeeIt) {
    SceneObject& coin = SceneObject::CreateRect("Coin", canvas);
    auto& flight = coin.Add<UICurrencyAnimationObject>();
    flight.currencyObjectRenderMode = CurrencyObjectRenderMode::Model;
    SceneObject& model = SceneObject::CreateRect("Model", &coin);
    flight.modelCurrency = &model.GetRect();
    auto& renderer = SceneObject::Create("Mesh", &model).Add<MeshRenderer>();
    RunFrames();

    struct Case {
        Screen screen;
        ViewType view;
        bool forced;
        bool visible;
    };
    // Forced coins show anywhere. Otherwise the game screen is needed, with no popup over it; a
    // view that is still tweening counts as visible.
    const Case cases[] = {
        {Screen::Game, ViewType::Screen, false, true},  {Screen::Game, ViewType::Tweening, false, true},
        {Screen::Game, ViewType::Popup, false, false},  {Screen::Result, ViewType::Screen, false, false},
        {Screen::Result, ViewType::Screen, true, true}, {Screen::Game, ViewType::Popup, true, true},
    };
    for (const Case& c : cases) {
        PanelsManager::Instance().currentScreen = c.screen;
        PanelsManager::Instance().currentViewType = c.view;
        // Prepare reads the screen and view when it is called, so both are set first. It hides the
        // coin by disabling the renderer below the model; the model stays the tween's target and
        // starts from scale 0 even when hidden.
        flight.Prepare(c.forced);
        EXPECT_EQ(renderer.IsEnabled(), c.visible) << int(c.screen) << " " << int(c.view) << " " << c.forced;
        EXPECT_EQ(flight.tweenTargetCurrency, &model.GetRect());
        EXPECT_EQ(model.GetTransform().LocalScale(), Vec3(0));
    }
}

}  // namespace
}  // namespace Pelmora::TamblinUi
