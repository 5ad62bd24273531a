/*
 * Drives the result screen through taps, the back key, the bonus and pauses, then compares the
 * coin balance, the number of level resets and the screen reached. OpenResult brings a booted game
 * to the result screen with coins to pay, and Play turns each move into input or a call. The
 * balance is read after the screen opens and before the first move, so the difference is the
 * payout of the continue alone. A second test counts continues against the stored flag of the
 * no-ads offer.
 */
#include <string>
#include <vector>

#include "UiSceneFixture.h"
#include "engine/ui/Button.h"
#include "game/economy/VirtualCurrencyManager.h"
#include "game/settings/SaveDataManager.h"
#include "ui/game/screens/UIScreenResult.h"

namespace Pelmora {
namespace {

using TamblinUi::Panels;

enum class Move { Tap, BackKey, Bonus, Wait };

struct Order {
    const char* name;
    std::vector<Move> moves;
};

class ResultScreenTest : public UiSceneTest {
protected:
    void OpenResult() {
        Boot();
        Navigator().ChangeScreen(TamblinUi::Screen::Result);
        RunSeconds(2);
        ASSERT_EQ(Navigator().currentScreen, TamblinUi::Screen::Result);
        // With a total of 0, a missing or double payment would leave the balance unchanged and the
        // payment check would prove nothing.
        ASSERT_GT(Panels::result->TotalCoins(), 0);
    }

    void Play(Move move) {
        UIScreenResult& result = *Panels::result;
        switch (move) {
            case Move::Tap:
                // Pressed where the button stands, whatever covers it or however far it has faded.
                if (result.buttonContinueAlone->IsRunning()) result.buttonContinueAlone->onClick.Raise();
                break;
            case Move::BackKey: InputFeed::KeyDown(Key::Escape); break;
            case Move::Bonus: result.ContinueGame(true); break;
            case Move::Wait: RunSeconds(0.2f); return;
        }
        // Only two frames pass after a move, so the next one lands while the effects of the first
        // still run. Wait returns before this, as it has already spent its own time.
        RunFrames(2);
    }
};

TEST_F(ResultScreenTest, PaysOnceAndContinuesOnceHoweverTapsAndTheBackKeyFall) {
    const std::vector<Order> orders = {
        {"one tap", {Move::Tap}},
        {"two quick taps", {Move::Tap, Move::Tap}},
        {"tap, then back during the coin flight", {Move::Tap, Move::BackKey}},
        {"back, then tap", {Move::BackKey, Move::Tap}},
        {"back twice", {Move::BackKey, Move::BackKey}},
        {"tap, pause, tap", {Move::Tap, Move::Wait, Move::Tap}},
        {"tap, then the bonus continues", {Move::Tap, Move::Bonus}},
        {"the bonus, then a tap and back", {Move::Bonus, Move::Tap, Move::BackKey}},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        Restart();
        OpenResult();
        const std::int64_t before = VirtualCurrencyManager::instance->Get(VcType::Coins);
        const int total = Panels::result->TotalCoins();
        // What counts is who continues first. In tap, then bonus, the tap has already earned the
        // total; with the bonus in front, the balance must stay at before.
        const bool bonusFirst = order.moves.front() == Move::Bonus;
        int resets = 0;
        const auto counting = Game().onResetLevel.Subscribe([&resets] { ++resets; });
        for (const Move move : order.moves) Play(move);
        RunSeconds(4);
        // The bonus pays in its own way; a continue by it pays no standard coins on top.
        EXPECT_EQ(VirtualCurrencyManager::instance->Get(VcType::Coins), bonusFirst ? before : before + total);
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(Navigator().currentScreen, TamblinUi::Screen::Game);
    }
}

TEST_F(ResultScreenTest, PacesTheNoAdsOfferByContinuesFromTheSecondLevel) {
    // With the shipped tuning the counter starts at 2 and the threshold is 1: every continue from level 2 on passes,
    // and the third pass since start-up makes the offer.
    SaveDataManager::SetInt(ProjectConstants::ppCurrentLevel, 2);
    SaveDataManager::SetInt(ProjectConstants::ppCurrentSelectedLevel, 2);
    OpenResult();
    UIScreenResult& result = *Panels::result;
    const std::vector<int> passes = {1, 2, 3, 4};
    for (const int pass : passes) {
        SCOPED_TRACE(pass);
        // OpenResult has already shown the screen for pass 1; each later pass starts where the
        // last continue ended and must open it again.
        if (pass > 1) {
            Navigator().ChangeScreen(TamblinUi::Screen::Result);
            RunSeconds(2);
        }
        Panels::result->StandardContinue();
        RunSeconds(4);
        EXPECT_EQ(result.adsExecution, pass);
        EXPECT_EQ(SaveDataManager::GetInt("showInappNoInterstitialLimit", 0), pass >= 3 ? 1 : 0);
    }
}

}  // namespace
}  // namespace Pelmora
