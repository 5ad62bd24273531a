/*
 * Checks the coin balance from the stored setting through the manager and its controller to the
 * counter on screen. Start builds the three and runs a frame; tests then change the balance
 * through the manager and look at the settings file, the change event and the redraws the probe
 * recorded. The balance is a signed 64-bit number kept as text, and it stops at the ends of that
 * range.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/StoredSettings.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/economy/VirtualCurrencyController.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t smallest = std::numeric_limits<std::int64_t>::min();

// A counter widget that remembers how it was asked to redraw.
class CounterProbe : public CurrencyDisplay {
public:
    // The defaulted comparison lets a test compare the whole list of redraws at once.
    struct Redraw {
        bool useTween;
        bool valueAdded;
        bool operator==(const Redraw&) const = default;
    };

    void Refresh(bool useTween, bool valueAdded) override { redraws.push_back({useTween, valueAdded}); }
    void TweenIn() override {}
    void TweenOut() override {}
    Transform& GetCurrencyAnimationDestination() override { return GetTransform(); }
    void ChangeSortingOrder(int) override {}

    std::vector<Redraw> redraws;
};

class VirtualCurrencyTest : public EngineTest {
protected:
    // The manager, its coins controller and their counter, wired as the interface scene does, and past their first
    // frame.
    void Start() {
        {
            // The counter and the controller have to be wired up before the scope of `building`
            // closes and the first frame runs.
            Construction building;
            SceneObject& object = SceneObject::Create("Currency");
            counter = &SceneObject::Create("Counter").Add<CounterProbe>();
            controller = &object.Add<VirtualCurrencyController>();
            controller->uiVirtualCurrency = counter;
            object.Add<VirtualCurrencyManager>().vcType1 = controller;
        }
        RunFrames();
    }

    // Valid only after Start, since the instance is dereferenced unchecked.
    VirtualCurrencyManager& Coins() const { return *VirtualCurrencyManager::instance; }

    // The balance as the settings file on disk holds it.
    std::string OnDisk() const {
        // Reads the file itself, because StoredSettings could answer from memory. A missing file,
        // broken JSON, a missing key and a value that is not text all give "absent".
        const auto text = Files::Read(dataFolder / "settings.json");
        const auto json = text ? Json::Parse(*text) : std::nullopt;
        const std::string* stored = json ? (*json)["_game_vc_Coins"].AsText() : nullptr;
        return stored ? *stored : "absent";
    }

    CounterProbe* counter = nullptr;
    VirtualCurrencyController* controller = nullptr;
};

TEST_F(VirtualCurrencyTest, AFirstStartHasNoCoinsAndStoresNothing) {
    Start();
    EXPECT_EQ(Coins().Get(VcType::Coins), 0);
    EXPECT_FALSE(StoredSettings::Has("_game_vc_Coins"));
    // Starting redraws the counter once, without a tween.
    EXPECT_EQ(counter->redraws, (std::vector<CounterProbe::Redraw>{{false, true}}));
}

TEST_F(VirtualCurrencyTest, ChangesAreOnDiskBeforeTheyAreAnnounced) {
    StoredSettings::SetText("_game_vc_Coins", "1000");
    Start();
    std::vector<std::string> announced;
    // The file is read inside the handler, so a balance written after the announcement would show
    // up here as the old value.
    controller->onVcAmountChange.Subscribe([&] { announced.push_back(OnDisk()); });

    Coins().Add(VcType::Coins, 250);
    EXPECT_EQ(Coins().Get(VcType::Coins), 1250);
    EXPECT_EQ(Coins().GetAddedVc(VcType::Coins), 250);

    Coins().Subtract(VcType::Coins, 300);
    EXPECT_EQ(Coins().Get(VcType::Coins), 950);
    // The amount of the last change is reported without a sign: 300 after a subtraction too.
    EXPECT_EQ(Coins().GetAddedVc(VcType::Coins), 300);

    // Set stores and announces but leaves the counter as it is.
    Coins().Set(VcType::Coins, 40);
    EXPECT_EQ(announced, (std::vector<std::string>{"1250", "950", "40"}));
    EXPECT_EQ(counter->redraws, (std::vector<CounterProbe::Redraw>{{false, true}, {true, true}, {true, false}}));

    Restart();
    Start();
    EXPECT_EQ(Coins().Get(VcType::Coins), 40);
}

TEST_F(VirtualCurrencyTest, BalancesUseAll64BitsAndStopAtTheirEnds) {
    struct Case {
        std::string stored;
        int change;
        std::int64_t expected;
    };
    // The rows cover a balance above 32 bits, a negative one, and a step past either end. The
    // lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int.
    for (const Case& c : {Case{"3000000000", 250, 3000000250}, Case{"-5", -10, -15},
                          Case{std::to_string(largest - 1), 2147483647, largest},
                          Case{std::to_string(smallest + 1), -2147483647 - 1, smallest}}) {
        SCOPED_TRACE(c.stored);
        // The balance has to be stored before the restart, for the new controller to pick it up.
        StoredSettings::SetText("_game_vc_Coins", c.stored);
        controller = nullptr;
        Restart();
        Start();
        Coins().Add(VcType::Coins, c.change);
        EXPECT_EQ(Coins().Get(VcType::Coins), c.expected);
        EXPECT_EQ(StoredSettings::GetText("_game_vc_Coins"), std::to_string(c.expected));
    }

    // Carries on from the last row, whose balance already stands at the lower end.
    Coins().Subtract(VcType::Coins, 2147483647);
    EXPECT_EQ(Coins().Get(VcType::Coins), smallest);
}

TEST_F(VirtualCurrencyTest, AnUnreadableStoredBalanceStartsAtZero) {
    // The number at the front is not used: the text counts as a whole or not at all.
    StoredSettings::SetText("_game_vc_Coins", "12 coins");
    Start();
    EXPECT_EQ(Coins().Get(VcType::Coins), 0);
    EXPECT_TRUE(Logged("_game_vc_Coins"));
}

}  // namespace
}  // namespace Pelmora
