/*
 * Opens popups in the booted interface scene and checks how they close, what they store and what
 * they leave behind. Most tests go through Open, which asks the navigator for a popup and waits
 * out its entry, then act by taps, keys or direct calls and read the navigator, the saved data or
 * the widgets. Popups can lie on top of one another: closing a selection popup opened over
 * Settings leads back to Settings, and several tests rest on that. The times matter, since a popup
 * that is still moving behaves differently from a settled one.
 */
#include <regex>

#include <gtest/gtest.h>

#include "../UiSceneFixture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/SaveDataManager.h"
#include "game/settings/SettingsManager.h"
#include "ui/game/popups/PlayerNickname.h"
#include "ui/game/popups/UIPopupOffers.h"
#include "ui/game/popups/UIPopupPlayerPersonalization.h"
#include "ui/game/popups/UIPopupSelections.h"
#include "ui/game/popups/UIPopupSettings.h"
#include "ui/game/popups/UIPopupWelcomeBack.h"
#include "ui/game/screens/UIScreenResult.h"
#include "ui/game/tweens/UITweensPopup.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/UINotificationController.h"

namespace Pelmora {
namespace {

using TamblinUi::Panels;
using TamblinUi::Popup;

constexpr float settle = 1;  // s, longer than any entry or exit

class PopupsTest : public UiSceneTest {
protected:
    void SetUp() override { Boot(); }

    // Waits out the entry before the check, so that what follows meets a popup at rest. A failed
    // ASSERT here ends only this helper; the calling test goes on.
    void Open(Popup popup) {
        Navigator().ShowPopup(popup);
        RunSeconds(settle);
        ASSERT_EQ(Navigator().currentPopup, popup);
    }
    void BackKey() {
        InputFeed::KeyDown(Key::Escape);
        RunSeconds(settle);
    }
    // Types as a player would: the tap reaches the field, the text goes in, and Return ends the
    // edit, which is what gets the nickname stored. The frames between let each input arrive
    // before the next.
    void EndEdit(InputField& field, const std::string& typed) {
        Tap(field.Object());
        InputFeed::Text(typed);
        RunFrames();
        InputFeed::KeyDown(Key::Return);
        RunFrames();
    }
    // True for this one message only; a different toast, or none created yet, gives false.
    static bool ToastShows() {
        const auto& toast = TamblinUi::UINotificationController::instance;
        return toast && toast->containerNotificationMsg->Object().IsActiveInHierarchy() &&
               toast->textNotificationMsg->VisibleText() == "NICKNAME CHANGED";
    }
    static UIPopupSettings& Settings() { return *Panels::settings; }
    static UIPopupPlayerPersonalization& Personalization() { return *Panels::playerPersonalization; }
};

// Each popup closes by its own button, and by the back key only where that is allowed.
TEST_F(PopupsTest, EachPopupClosesByItsButtonAndByTheBackKeyWhereAllowed) {
    struct Case {
        Popup popup;
        std::function<Button&()> closeButton;
        bool backKeyCloses;
    };
    const Case cases[] = {
        {Popup::Settings, []() -> Button& { return *Panels::settings->buttonBack; }, true},
        {Popup::NationalitySelection, []() -> Button& { return *Panels::nationalitySelection->buttonDismissPopup; },
         true},
        {Popup::LanguageSelection, []() -> Button& { return *Panels::languageSelection->buttonDismissPopup; }, false},
        {Popup::PlayerPersonalization, []() -> Button& { return *Panels::playerPersonalization->buttonContinue; },
         false},
        {Popup::IapIncentiveAds, []() -> Button& { return *Panels::iapIncentiveAds->buttonDismissPopup; }, false},
        {Popup::Rate, []() -> Button& { return *Panels::rate->buttonDismissPopup; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.popup));
        Open(c.popup);
        BackKey();
        EXPECT_EQ(Navigator().currentPopup, c.backKeyCloses ? Popup::None : c.popup);
        // Where the back key has closed the popup it is opened again, so that its own button is
        // tested too; otherwise the same showing goes on.
        if (Navigator().currentPopup == Popup::None) Open(c.popup);
        Tap(c.closeButton().Object());
        RunSeconds(settle);
        EXPECT_EQ(Navigator().currentPopup, Popup::None);
    }
}

TEST_F(PopupsTest, TheNoAdsBackgroundClosesTheOfferAndTwoQuickTapsCloseOnce) {
    // The result screen asks for an interstitial after the offer; with none ready its count stays.
    Panels::iapIncentiveAds->showInterstitalOnClose = true;
    const int withoutAds = Panels::result->closeResultWithoutAds;
    Open(Popup::IapIncentiveAds);
    // The dimmed background, above the content.
    InputFeed::PointerDown({270, 40});
    RunFrames();
    InputFeed::PointerUp({270, 40});
    RunSeconds(settle);
    EXPECT_EQ(Navigator().currentPopup, Popup::None);
    // Closing uses the request up: the flag has to be set again before another close.
    EXPECT_FALSE(Panels::iapIncentiveAds->showInterstitalOnClose);
    EXPECT_EQ(Panels::result->closeResultWithoutAds, withoutAds);

    Open(Popup::Settings);
    Open(Popup::LanguageSelection);
    // If both calls counted, the second could close Settings beneath as well; a single close leads
    // back to Settings.
    Panels::languageSelection->DismissPopup();
    Panels::languageSelection->DismissPopup();  // while the first exit runs
    RunSeconds(settle);
    EXPECT_EQ(Navigator().currentPopup, Popup::Settings);
}

TEST_F(PopupsTest, RatingStoresTheAnswerAndCloses) {
    Open(Popup::Rate);
    EXPECT_EQ(Panels::rate->textIncentiveMain->VisibleText(), "Your rating helps us bring\nnew cars and levels!");
    Tap(Panels::rate->buttonRate->Object());
    RunSeconds(settle);
    EXPECT_EQ(Navigator().currentPopup, Popup::None);
    EXPECT_EQ(SaveDataManager::GetInt("ppGameRateCalled", 0), 1);
}

TEST_F(PopupsTest, SettingsShowsTheNicknameRowAndHidesNationalityAndRestore) {
    Open(Popup::Settings);
    const UIPopupSettings& settings = Settings();
    EXPECT_TRUE(Interface::IsReachable(settings.inputFieldChallengeNickname->Object()));
    EXPECT_TRUE(settings.textHeaderNickname->Object().IsActiveInHierarchy());
    EXPECT_FALSE(settings.textHeaderNationality->Object().IsActiveInHierarchy());
    EXPECT_FALSE(settings.buttonChangeNationality->Object().IsActiveInHierarchy());
    EXPECT_FALSE(settings.buttonRestorePurchases->Object().IsActiveInHierarchy());
    EXPECT_EQ(settings.textCurrentLanguageIsoCode->VisibleText(), "en");
}

TEST_F(PopupsTest, TheSoundSwitchFlipsItsIconsAndIsStored) {
    Open(Popup::Settings);
    const bool before = SettingsManager::Instance().isEnabledSfx;
    // Two taps: the first flips the setting, the second brings it back, so both directions are
    // tested whatever the starting value was.
    for (const bool expected : {!before, before}) {
        Tap(Settings().buttonSound->Object());
        EXPECT_EQ(SettingsManager::Instance().isEnabledSfx, expected);
        // The default of -1 tells a value that was never stored from a stored 0.
        EXPECT_EQ(SaveDataManager::GetInt(ProjectConstants::ppSettingsSfx, -1), expected ? 1 : 0);
        EXPECT_EQ(Settings().iconSoundOn->IsActiveSelf(), expected);
        EXPECT_EQ(Settings().iconSoundOff->IsActiveSelf(), !expected);
    }
}

TEST_F(PopupsTest, ANicknameIsStoredAsTypedUpToItsLimit) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    // The limit is 16 characters, not bytes: the 26 letters stop at P, and the 19 Polish letters,
    // two bytes each in UTF-8, still keep 16 and not 8. Tags are ordinary characters here, both
    // stored and shown as typed.
    const Case cases[] = {
        {"Ann", "Ann"},
        {"<b>Bold</b>", "<b>Bold</b>"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {"ŻółćŻółćŻółćŻółćŻół", "ŻółćŻółćŻółćŻółć"},
        {"مرحبامرحبامرحبامرحبا", "مرحبامرحبامرحبام"},
    };
    Open(Popup::Settings);
    InputField& field = *Settings().inputFieldChallengeNickname;
    for (const Case& c : cases) {
        // Empties the field first, so that the text of the previous case can't mix with the new
        // one or use up its limit.
        field.SetText("", false);
        EndEdit(field, c.typed);
        EXPECT_EQ(PlayerNickname::Stored(), c.stored);
        EXPECT_EQ(field.textComponent->VisibleText(), c.stored) << "shown as typed";
    }
}

TEST_F(PopupsTest, AnUnchangedOrEmptyNicknameStoresNothing) {
    Open(Popup::Settings);
    InputField& field = *Settings().inputFieldChallengeNickname;
    // An empty edit puts a guest name in the field, GUEST_ and a number from 100000 to 999999,
    // without storing it: the key still gives the default "none".
    Settings().NicknameEditEnd("");
    EXPECT_TRUE(std::regex_match(field.GetText(), std::regex("GUEST_[1-9][0-9]{5}")));
    EXPECT_EQ(SaveDataManager::GetString(PlayerNickname::storageKey, "none"), "none");
    EXPECT_FALSE(ToastShows());

    SaveDataManager::SetString(PlayerNickname::storageKey, "Kit");
    // Ending an edit with the name that is already stored is no change, so no toast comes. The
    // next edit, Kat, differs from Kit and brings both the new value and the toast.
    Settings().NicknameEditEnd("Kit");
    RunFrames();
    EXPECT_FALSE(ToastShows());
    Settings().NicknameEditEnd("Kat");
    RunFrames();
    EXPECT_EQ(PlayerNickname::Stored(), "Kat");
    EXPECT_TRUE(ToastShows());
}

TEST_F(PopupsTest, ClosingPersonalizationWithoutANicknameStoresAGuestName) {
    Open(Popup::PlayerPersonalization);
    Tap(Personalization().buttonContinue->Object());
    // Shorter than settle, so that the toast is still up when it is checked. Unlike an empty edit
    // in Settings, closing this popup does store the guest name.
    RunSeconds(0.4f);  // the exit
    EXPECT_TRUE(std::regex_match(PlayerNickname::Stored(), std::regex("GUEST_[1-9][0-9]{5}")));
    EXPECT_TRUE(ToastShows());
}

TEST_F(PopupsTest, ChangingTheLanguageRetranslatesWhatShowsOutside) {
    Open(Popup::Settings);
    Open(Popup::LanguageSelection);
    // The language changes while Settings lies under the selection popup. Its label must read "de"
    // once it is on top again, without Settings being opened anew.
    Localization::SetCurrentLanguage("German");
    Panels::languageSelection->DismissPopup();
    RunSeconds(settle);
    EXPECT_EQ(Settings().textCurrentLanguageIsoCode->VisibleText(), "de");
}

TEST_F(PopupsTest, EveryEntryStartsHiddenAndAnInstantEntryReportsAtOnce) {
    UITweensPopup& tweens = *Panels::rate->Object().Find<UITweensPopup>();
    // The second showing proves that the entry starts over from its hidden pose and not from where
    // the first one ended.
    for (int showing = 0; showing < 2; ++showing) {
        Navigator().ShowPopup(Popup::Rate);
        RunFrames();
        // One step into the entry the content still stands at its start, 1379, and is almost
        // clear; after settling it rests at 59, which is 1320 lower in value, with full alpha.
        EXPECT_FLOAT_EQ(tweens.containerContent->AnchoredPosition().y, 1379);
        EXPECT_LT(tweens.canvasGroupContainerContent->alpha, 0.1f);
        RunSeconds(settle);
        EXPECT_FLOAT_EQ(tweens.containerContent->AnchoredPosition().y, 59);
        EXPECT_FLOAT_EQ(tweens.canvasGroupContainerContent->alpha, 1);
        EXPECT_FLOAT_EQ(tweens.imageBackgroundDimmer->color.a, UITweensPopup::dimmerAlpha);
        Panels::rate->DismissPopup();
        RunSeconds(settle);
        EXPECT_FALSE(Panels::rate->Object().IsActiveSelf());
    }
    // The entry is called directly and not through ShowPopup, so the view type is set to Tweening
    // by hand. No frame runs before the checks: an instant entry has to set the current popup and
    // the final position within the call.
    Navigator().currentViewType = TamblinUi::ViewType::Tweening;
    Panels::rate->AnimateIn(true);
    EXPECT_EQ(Navigator().currentPopup, Popup::Rate);
    EXPECT_FLOAT_EQ(tweens.containerContent->AnchoredPosition().y, 59);
}

TEST_F(PopupsTest, TheWelcomeBackClaimArrivesLateAndCloses) {
    // Nothing opens it, so it is reached below the popups' canvas.
    const auto found = Scenes::Find("Canvas - Popups")->FindAllInChildren<UIPopupWelcomeBack>();
    ASSERT_EQ(found.size(), 1u);
    UIPopupWelcomeBack& welcome = *found.front();
    SceneObject* object = &welcome.Object();
    welcome.AnimateIn(false);
    welcome.DelayedShow(0.5f);
    // At 0.4 s the 0.5 s delay has not run out, so the button is still off. At 0.9 s it is on and
    // has grown to full scale, which makes it ready for the tap.
    RunSeconds(0.4f);
    EXPECT_FALSE(welcome.buttonClaim->Object().IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_TRUE(welcome.buttonClaim->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(welcome.buttonClaim->Object().GetTransform().LocalScale().x, 1);
    Tap(welcome.buttonClaim->Object());
    RunSeconds(settle);
    EXPECT_FALSE(welcome.adSuccess);
    EXPECT_FALSE(object->IsActiveSelf());
}

TEST_F(PopupsTest, OpeningEachPopupFiftyTimesLeavesNothingBehind) {
    // One round shows the four popups on their own, then the two selection popups over an open
    // Settings. Settings is dismissed last, so each round ends with no popup and the next starts
    // from the same state.
    const auto cycle = [this] {
        for (const Popup popup : {Popup::Settings, Popup::PlayerPersonalization, Popup::IapIncentiveAds, Popup::Rate}) {
            Open(popup);
            Panels::PopupPanelOf(popup)->DismissPopup();
            RunSeconds(settle);
        }
        Open(Popup::Settings);
        for (const Popup popup : {Popup::NationalitySelection, Popup::LanguageSelection}) {
            Open(popup);
            Panels::PopupPanelOf(popup)->DismissPopup();
            RunSeconds(settle);
        }
        Settings().DismissPopup();
        RunSeconds(settle);
    };
    // The first round may create objects that stay for good, so the counts are taken after it.
    // With the 49 rounds below that makes 50.
    cycle();
    RunSeconds(3);  // the toast of the first guest name
    const int objects = Scenes::ObjectCount();
    const int tweens = Tweens::Count();
    for (int i = 0; i < 49; ++i) cycle();
    // The same wait as before the first count, so that a toast or tween still finishing is not
    // taken for a leftover.
    RunSeconds(3);
    EXPECT_EQ(Scenes::ObjectCount(), objects);
    EXPECT_EQ(Tweens::Count(), tweens);
}

}  // namespace
}  // namespace Pelmora
