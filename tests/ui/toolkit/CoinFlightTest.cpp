/*
 * Checks how a burst of coins flies from a button to the coin counter when the pool is ample, just
 * large enough or too small. MakeController builds the scene and sets the pool size, a run of
 * frames lets the pool fill, and Burst starts a flight whose callbacks count into the fixture. The
 * tests then compare those counts, and the number of active coins, at chosen moments of the
 * flight.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/toolkit/UICurrencyAnimationController.h"

namespace Pelmora::TamblinUi {
namespace {

// A canvas with a paying button, the coin counter's icon and the coin flight, its pool of flat coins made from a
// template.
class CoinFlightTest : public EngineTest {
protected:
    void MakeController(int poolSize) {
        Template::Register("test coin", [](SceneObject* parent) -> SceneObject& {
            SceneObject& coin = SceneObject::CreateRect("Coin", parent);
            SceneObject& picture = SceneObject::CreateRect("Picture", &coin);
            auto& flight = coin.Add<UICurrencyAnimationObject>();
            flight.imageCurrency = &picture.Add<Image>();
            return coin;
        });
        // Lives to the end of the function, so it spans both adding the controller and setting its
        // template and pool size, which are assigned only after Add.
        Construction together;
        SceneObject& canvas = SceneObject::CreateRect("Canvas");
        canvas.Add<Canvas>();
        from = &SceneObject::CreateRect("Claim", &canvas);
        from->GetRect().SetAnchoredPosition({0, -400});
        to = &SceneObject::CreateRect("Coin Icon", &canvas);
        to->GetRect().SetAnchoredPosition({300, 900});
        SceneObject& container = SceneObject::CreateRect("Container - Currency Animation", &canvas);
        controller = &container.Add<UICurrencyAnimationController>();
        controller->coinTemplate = Template("test coin");
        controller->qtyTotalPool = poolSize;
    }

    // The callbacks are told apart only by their place in the argument list, so keep their order.
    // Their counters are not reset between bursts: a second burst adds to the counts of the first.
    void Burst() {
        controller->StartAnimation(
            CurrencyObject::Coin, false, false, from, to, 0, nullptr, [this] { ++starts; },
            [this] { ++firstCompletes; }, [this] { ++arrivals; }, [this] { ++coinCompletes; },
            [this] { ++completions; }, true);
    }

    // A pooled coin is active while in use and inactive when free, so the free ones are the pool's
    // size less this number.
    int Flying() const {
        int active = 0;
        for (const auto& coin : controller->listSpawnedObjCurrencyCoins) active += coin->IsActiveSelf() ? 1 : 0;
        return active;
    }

    UICurrencyAnimationController* controller = nullptr;
    SceneObject* from = nullptr;
    SceneObject* to = nullptr;
    int starts = 0, firstCompletes = 0, arrivals = 0, coinCompletes = 0, completions = 0;
};

TEST_F(CoinFlightTest, ABurstFliesTenCoinsAndCompletesOnceAtTheLast) {
    MakeController(30);
    RunFrames();
    // Asserted, as the lines below index into the list.
    ASSERT_EQ(controller->listSpawnedObjCurrencyCoins.size(), 30u);
    EXPECT_EQ(controller->listSpawnedObjCurrencyCoins[3]->name, "test coin - 3");
    EXPECT_EQ(Flying(), 0);

    Burst();
    RunSeconds(0.5f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Flying(), 10);
    // Now at 1.2 s: the first coin is done, while the last is still short of its landing.
    RunSeconds(0.7f);
    EXPECT_EQ(firstCompletes, 1);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.7f);  // the last coin lands at about 1.26 s and ends 0.2 s later, a frame later per coin
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(arrivals, 10);
    EXPECT_EQ(coinCompletes, 10);
    EXPECT_EQ(firstCompletes, 1);
    RunSeconds(0.7f);
    EXPECT_EQ(Flying(), 0);  // all free again

    // The last coin landed at the counter.
    const Vec3 landed = controller->listSpawnedObjCurrencyCoins[9]->GetTransform().Position();
    EXPECT_LT(Length(landed - to->GetTransform().Position()), 0.21f);
}

TEST_F(CoinFlightTest, BurstsHalfASecondApartAllFindCoins) {
    MakeController(30);
    RunFrames();
    for (int burst = 0; burst < 3; ++burst) {
        Burst();
        RunSeconds(0.5f);
    }
    // Three bursts of ten need the whole pool of 30. At 1.5 s not even the first burst has given
    // its coins back, so none could be used twice.
    EXPECT_EQ(Flying(), 30);
    RunSeconds(3);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(arrivals, 30);
}

TEST_F(CoinFlightTest, ABurstThatRunsOutOfCoinsStillCompletes) {
    MakeController(4);
    RunFrames();
    Burst();
    RunSeconds(0.9f);
    // The burst wants ten coins and finds four; the six missing ones must neither complete it
    // early nor keep it from completing.
    EXPECT_EQ(completions, 0);  // the four coins that found a place are still flying
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(arrivals, 4);
    EXPECT_EQ(firstCompletes, 1);

    // With every coin busy, the completion comes at once.
    Burst();
    RunFrames(5);
    Burst();
    RunFrames(2);
    // One completion from the burst above and one from the burst that found no coin; the burst
    // before it is still flying and brings the third later.
    EXPECT_EQ(completions, 2);
    RunSeconds(3);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Flying(), 0);
}

}  // namespace
}  // namespace Pelmora::TamblinUi
