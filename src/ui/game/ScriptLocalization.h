/*
 * Gives code a compile-checked name for each localized text, in place of key strings typed at the
 * point of use. A call to a ScriptLocalization function takes the constant of the same name from
 * ScriptTerms and passes it to Localization::Get, which returns the text. The two structs mirror
 * each other category by category, so a new term needs an entry in both. Neither holds any state,
 * and nothing is cached here: each call is a fresh lookup.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/text/Localization.h"

// The game's words by name: ScriptTerms holds each term's key, ScriptLocalization its translation in the current
// language. Both are nested by category; a name is the term's text with every space, hyphen, apostrophe, "!" and "?"
// turned into an underscore. What a missing term reads as is up to the localization data.
namespace Pelmora {

// Code that picks a term at run time can hold one of these keys and call Localization::Get itself.
// The views point at string literals, which live as long as the program, so a key may be stored
// freely. The compiler checks the names but not the texts: a key that no longer matches the
// localization data still builds. This struct must stay above ScriptLocalization, whose functions
// refer to it.
struct ScriptTerms {
    // These two terms have no category, so their keys have no slash and they sit directly in the
    // outer struct.
    static constexpr std::string_view Font = "Font";
    static constexpr std::string_view Language_Native_Name = "Language Native Name";

    // The struct name is the part of the key before the slash, the constant's name the part after
    // it: "Car Parameters/Speed" is Car_Parameters::Speed. The slash itself has no place in the
    // name.
    struct Car_Parameters {
        static constexpr std::string_view Speed = "Car Parameters/Speed";
        static constexpr std::string_view Weight = "Car Parameters/Weight";
    };

    struct Game {
        static constexpr std::string_view Best_jump = "Game/Best jump";
        static constexpr std::string_view Bonus_level = "Game/Bonus level";
        static constexpr std::string_view Boost_and_fly = "Game/Boost and fly";
        // The P1 and P2 terms have keys of their own and are not cut from "Game/Boost and fly", so
        // a change to one translation leaves the other two as they were.
        static constexpr std::string_view Boost_and_fly_P1 = "Game/Boost and fly P1";
        static constexpr std::string_view Boost_and_fly_P2 = "Game/Boost and fly P2";
        static constexpr std::string_view Car = "Game/Car";
        static constexpr std::string_view Choose_car = "Game/Choose car";
        static constexpr std::string_view Choose_level = "Game/Choose level";
        // The closing underscore stands for the "!" of the key. Dropping it from the name would
        // break the match between name and term, though not the lookup.
        static constexpr std::string_view Free_car_ = "Game/Free car!";
        static constexpr std::string_view Go = "Game/Go";
        static constexpr std::string_view Level_complete = "Game/Level complete";
        static constexpr std::string_view Level_complete_P1 = "Game/Level complete P1";
        static constexpr std::string_view Level_complete_P2 = "Game/Level complete P2";
        static constexpr std::string_view Level_select = "Game/Level select";
        static constexpr std::string_view New_record = "Game/New record";
        static constexpr std::string_view Place = "Game/Place";
        static constexpr std::string_view Start = "Game/Start";
        static constexpr std::string_view Tap_to_race = "Game/Tap to race";
        // The first underscore stands for the apostrophe and the second for the space. A name
        // therefore can't be turned back into its key by rule; the key has to be read from the
        // constant.
        static constexpr std::string_view You_ve_finished = "Game/You've finished";
    };

    // Names keep the letter case of their terms: Night_City comes from "Night City", but Best_jump
    // from "Best jump".
    struct Game_Worlds {
        static constexpr std::string_view Bridge = "Game Worlds/Bridge";
        static constexpr std::string_view City = "Game Worlds/City";
        static constexpr std::string_view Docks = "Game Worlds/Docks";
        static constexpr std::string_view Forest = "Game Worlds/Forest";
        static constexpr std::string_view Night_City = "Game Worlds/Night City";
        // An ordinary term with its own key, not a mark for a lookup that failed.
        static constexpr std::string_view Undefined = "Game Worlds/Undefined";
    };

    // Some names here are close to those of other categories but have separate keys:
    // Generic::Upgrade is not part of Upgrades, and Generic::World is not part of Game_Worlds.
    struct Generic {
        static constexpr std::string_view Bonus = "Generic/Bonus";
        static constexpr std::string_view Claim = "Generic/Claim";
        static constexpr std::string_view Coins = "Generic/Coins";
        static constexpr std::string_view Coming_soon = "Generic/Coming soon";
        static constexpr std::string_view Completed = "Generic/Completed";
        static constexpr std::string_view Continue = "Generic/Continue";
        // Two terms that differ only in replaced characters can't share a category: "Free!" and
        // "Free?" would both be named Free_, and the struct would not compile.
        static constexpr std::string_view Free_ = "Generic/Free!";
        static constexpr std::string_view Go_back = "Generic/Go back";
        static constexpr std::string_view Language = "Generic/Language";
        static constexpr std::string_view Level_long = "Generic/Level long";
        static constexpr std::string_view Level_short = "Generic/Level short";
        static constexpr std::string_view Nationality = "Generic/Nationality";
        static constexpr std::string_view Nickname = "Generic/Nickname";
        static constexpr std::string_view Owned = "Generic/Owned";
        static constexpr std::string_view Play = "Generic/Play";
        // The label is kept here, while the outcome texts Restore_Success and Restore_Fail are in
        // In_App_Purchases.
        static constexpr std::string_view Restore_purchases = "Generic/Restore purchases";
        static constexpr std::string_view Results = "Generic/Results";
        static constexpr std::string_view Select = "Generic/Select";
        static constexpr std::string_view Selected = "Generic/Selected";
        static constexpr std::string_view Settings = "Generic/Settings";
        static constexpr std::string_view Skip = "Generic/Skip";
        static constexpr std::string_view Tap_to_set_nickname = "Generic/Tap to set nickname";
        static constexpr std::string_view Unlock = "Generic/Unlock";
        static constexpr std::string_view Upgrade = "Generic/Upgrade";
        static constexpr std::string_view Watch_ad = "Generic/Watch ad";
        static constexpr std::string_view Welcome = "Generic/Welcome";
        static constexpr std::string_view World = "Generic/World";
    };

    // Nested in ScriptTerms, this name is only a category and doesn't clash with a Vantor declared
    // elsewhere.
    struct Vantor {
        static constexpr std::string_view QARRO_Play_Incentive = "Vantor/QARRO Play Incentive";
    };

    // The terms stand in alphabetical order, so their position says nothing about which result is
    // better.
    struct Hold_Indicator {
        static constexpr std::string_view Fast = "Hold Indicator/Fast";
        static constexpr std::string_view Good = "Hold Indicator/Good";
        static constexpr std::string_view Perfect = "Hold Indicator/Perfect";
        static constexpr std::string_view Too_late = "Hold Indicator/Too late";
    };

    // Hyphen and space both become underscores, so "In-App Purchases" is In_App_Purchases; the key
    // strings keep the original characters.
    struct In_App_Purchases {
        static constexpr std::string_view Discount = "In-App Purchases/Discount";
        // Four characters are replaced here: the apostrophe, two spaces and the question mark. Two
        // such characters side by side in a term would give a double underscore, which C++
        // reserves in identifiers.
        static constexpr std::string_view Don_t_like_ads_ = "In-App Purchases/Don't like ads?";
        static constexpr std::string_view I_like_ads = "In-App Purchases/I like ads";
        // The "IAP" prefix belongs to the key's own text and is not a further category.
        static constexpr std::string_view IAP_No_ads_incentive = "In-App Purchases/IAP No ads incentive";
        static constexpr std::string_view Purchase_Ads_Removal = "In-App Purchases/Purchase Ads Removal";
        static constexpr std::string_view Purchase_Fail = "In-App Purchases/Purchase Fail";
        static constexpr std::string_view Purchase_Success = "In-App Purchases/Purchase Success";
        static constexpr std::string_view Restore_Fail = "In-App Purchases/Restore Fail";
        static constexpr std::string_view Restore_Success = "In-App Purchases/Restore Success";
    };

    // Notifications_In_Game and Notifications_OS are separate categories, so a text in one is not
    // found under the other's prefix.
    struct Notifications_In_Game {
        static constexpr std::string_view Car_already_selected = "Notifications In-Game/Car already selected";
        static constexpr std::string_view Car_locked = "Notifications In-Game/Car locked";
        static constexpr std::string_view Level_already_selected = "Notifications In-Game/Level already selected";
        static constexpr std::string_view Level_locked = "Notifications In-Game/Level locked";
        static constexpr std::string_view Nickname_changed = "Notifications In-Game/Nickname changed";
        static constexpr std::string_view Not_enough_coins = "Notifications In-Game/Not enough coins";
        static constexpr std::string_view Quit_Message = "Notifications In-Game/Quit Message";
        static constexpr std::string_view Try_again = "Notifications In-Game/Try again";
    };

    struct Notifications_OS {
        static constexpr std::string_view New_car_message = "Notifications OS/New car message";
        static constexpr std::string_view New_car_title = "Notifications OS/New car title";
    };

    // A term can't have exactly the name of its category, because C++ doesn't allow a static data
    // member named like its class. "Option Rate" fits here; a plain "Rate/Rate" would not compile.
    struct Rate {
        static constexpr std::string_view Feedback = "Rate/Feedback";
        static constexpr std::string_view Give_us = "Rate/Give us";
        static constexpr std::string_view Option_Later = "Rate/Option Later";
        static constexpr std::string_view Option_Rate = "Rate/Option Rate";
        static constexpr std::string_view Updates_info = "Rate/Updates info";
    };

    struct Tutorial {
        static constexpr std::string_view Add_Speed = "Tutorial/Add Speed";
        static constexpr std::string_view Dive = "Tutorial/Dive";
        static constexpr std::string_view Fly = "Tutorial/Fly";
        static constexpr std::string_view Release_finger = "Tutorial/Release finger";
    };

    // The keys are plain names with no link to UpgradeType; code that has an upgrade type must
    // choose the term itself.
    struct Upgrades {
        static constexpr std::string_view Boost = "Upgrades/Boost";
        static constexpr std::string_view Engine = "Upgrades/Engine";
        static constexpr std::string_view Income = "Upgrades/Income";
    };

    struct Vehicles {
        static constexpr std::string_view Future_car = "Vehicles/Future car";
        static constexpr std::string_view Helicopter = "Vehicles/Helicopter";
        static constexpr std::string_view Monster_truck = "Vehicles/Monster truck";
        static constexpr std::string_view Tank = "Vehicles/Tank";
    };
};

// Each function returns its own std::string, so a caller that keeps the text keeps the wording of
// that moment: after a change of language it must call again. The result is a temporary, so a
// string_view or c_str() pointer taken straight from the call is left dangling once the full
// expression ends; store the string first.
struct ScriptLocalization {
    static std::string Font() { return Localization::Get(ScriptTerms::Font); }
    static std::string Language_Native_Name() { return Localization::Get(ScriptTerms::Language_Native_Name); }

    // The ScriptTerms:: prefix is needed in each body. Without it, Car_Parameters would mean this
    // struct, and Speed the function itself instead of the key.
    struct Car_Parameters {
        static std::string Speed() { return Localization::Get(ScriptTerms::Car_Parameters::Speed); }
        static std::string Weight() { return Localization::Get(ScriptTerms::Car_Parameters::Weight); }
    };

    struct Game {
        static std::string Best_jump() { return Localization::Get(ScriptTerms::Game::Best_jump); }
        static std::string Bonus_level() { return Localization::Get(ScriptTerms::Game::Bonus_level); }
        static std::string Boost_and_fly() { return Localization::Get(ScriptTerms::Game::Boost_and_fly); }
        // No function joins the P1 and P2 texts; a caller that shows both makes two calls and
        // arranges them itself.
        static std::string Boost_and_fly_P1() { return Localization::Get(ScriptTerms::Game::Boost_and_fly_P1); }
        static std::string Boost_and_fly_P2() { return Localization::Get(ScriptTerms::Game::Boost_and_fly_P2); }
        static std::string Car() { return Localization::Get(ScriptTerms::Game::Car); }
        static std::string Choose_car() { return Localization::Get(ScriptTerms::Game::Choose_car); }
        static std::string Choose_level() { return Localization::Get(ScriptTerms::Game::Choose_level); }
        static std::string Free_car_() { return Localization::Get(ScriptTerms::Game::Free_car_); }
        static std::string Go() { return Localization::Get(ScriptTerms::Game::Go); }
        static std::string Level_complete() { return Localization::Get(ScriptTerms::Game::Level_complete); }
        static std::string Level_complete_P1() { return Localization::Get(ScriptTerms::Game::Level_complete_P1); }
        static std::string Level_complete_P2() { return Localization::Get(ScriptTerms::Game::Level_complete_P2); }
        static std::string Level_select() { return Localization::Get(ScriptTerms::Game::Level_select); }
        static std::string New_record() { return Localization::Get(ScriptTerms::Game::New_record); }
        static std::string Place() { return Localization::Get(ScriptTerms::Game::Place); }
        static std::string Start() { return Localization::Get(ScriptTerms::Game::Start); }
        static std::string Tap_to_race() { return Localization::Get(ScriptTerms::Game::Tap_to_race); }
        // For example, You_ve_finished() passes "Game/You've finished" to Localization::Get and
        // returns the text found for it.
        static std::string You_ve_finished() { return Localization::Get(ScriptTerms::Game::You_ve_finished); }
    };

    // There is no lookup by a world's number or value here, so a caller has to map its world to
    // one of these functions.
    struct Game_Worlds {
        static std::string Bridge() { return Localization::Get(ScriptTerms::Game_Worlds::Bridge); }
        static std::string City() { return Localization::Get(ScriptTerms::Game_Worlds::City); }
        static std::string Docks() { return Localization::Get(ScriptTerms::Game_Worlds::Docks); }
        static std::string Forest() { return Localization::Get(ScriptTerms::Game_Worlds::Forest); }
        static std::string Night_City() { return Localization::Get(ScriptTerms::Game_Worlds::Night_City); }
        static std::string Undefined() { return Localization::Get(ScriptTerms::Game_Worlds::Undefined); }
    };

    // A change to a key's text is made only in ScriptTerms, since these functions name the
    // constant and never repeat the string.
    struct Generic {
        static std::string Bonus() { return Localization::Get(ScriptTerms::Generic::Bonus); }
        static std::string Claim() { return Localization::Get(ScriptTerms::Generic::Claim); }
        static std::string Coins() { return Localization::Get(ScriptTerms::Generic::Coins); }
        static std::string Coming_soon() { return Localization::Get(ScriptTerms::Generic::Coming_soon); }
        static std::string Completed() { return Localization::Get(ScriptTerms::Generic::Completed); }
        static std::string Continue() { return Localization::Get(ScriptTerms::Generic::Continue); }
        static std::string Free_() { return Localization::Get(ScriptTerms::Generic::Free_); }
        static std::string Go_back() { return Localization::Get(ScriptTerms::Generic::Go_back); }
        // Reads "Generic/Language", a different term from the top-level Language_Native_Name.
        static std::string Language() { return Localization::Get(ScriptTerms::Generic::Language); }
        static std::string Level_long() { return Localization::Get(ScriptTerms::Generic::Level_long); }
        static std::string Level_short() { return Localization::Get(ScriptTerms::Generic::Level_short); }
        static std::string Nationality() { return Localization::Get(ScriptTerms::Generic::Nationality); }
        static std::string Nickname() { return Localization::Get(ScriptTerms::Generic::Nickname); }
        static std::string Owned() { return Localization::Get(ScriptTerms::Generic::Owned); }
        static std::string Play() { return Localization::Get(ScriptTerms::Generic::Play); }
        static std::string Restore_purchases() { return Localization::Get(ScriptTerms::Generic::Restore_purchases); }
        static std::string Results() { return Localization::Get(ScriptTerms::Generic::Results); }
        static std::string Select() { return Localization::Get(ScriptTerms::Generic::Select); }
        static std::string Selected() { return Localization::Get(ScriptTerms::Generic::Selected); }
        static std::string Settings() { return Localization::Get(ScriptTerms::Generic::Settings); }
        static std::string Skip() { return Localization::Get(ScriptTerms::Generic::Skip); }
        // This text, Nickname and the notification Nickname_changed are three separate terms, so a
        // change of wording has to be made in each.
        static std::string Tap_to_set_nickname() {
            return Localization::Get(ScriptTerms::Generic::Tap_to_set_nickname);
        }
        static std::string Unlock() { return Localization::Get(ScriptTerms::Generic::Unlock); }
        static std::string Upgrade() { return Localization::Get(ScriptTerms::Generic::Upgrade); }
        static std::string Watch_ad() { return Localization::Get(ScriptTerms::Generic::Watch_ad); }
        static std::string Welcome() { return Localization::Get(ScriptTerms::Generic::Welcome); }
        static std::string World() { return Localization::Get(ScriptTerms::Generic::World); }
    };

    // Inside ScriptLocalization the plain name Vantor means this struct; code in here that needs
    // another Vantor would have to qualify it.
    struct Vantor {
        static std::string QARRO_Play_Incentive() {
            return Localization::Get(ScriptTerms::Vantor::QARRO_Play_Incentive);
        }
    };

    struct Hold_Indicator {
        static std::string Fast() { return Localization::Get(ScriptTerms::Hold_Indicator::Fast); }
        static std::string Good() { return Localization::Get(ScriptTerms::Hold_Indicator::Good); }
        static std::string Perfect() { return Localization::Get(ScriptTerms::Hold_Indicator::Perfect); }
        static std::string Too_late() { return Localization::Get(ScriptTerms::Hold_Indicator::Too_late); }
    };

    // The success and failure texts are separate functions, and the caller picks one by the
    // outcome; nothing here knows the result of a purchase or a restore.
    struct In_App_Purchases {
        static std::string Discount() { return Localization::Get(ScriptTerms::In_App_Purchases::Discount); }
        static std::string Don_t_like_ads_() {
            return Localization::Get(ScriptTerms::In_App_Purchases::Don_t_like_ads_);
        }
        static std::string I_like_ads() { return Localization::Get(ScriptTerms::In_App_Purchases::I_like_ads); }
        static std::string IAP_No_ads_incentive() {
            return Localization::Get(ScriptTerms::In_App_Purchases::IAP_No_ads_incentive);
        }
        static std::string Purchase_Ads_Removal() {
            return Localization::Get(ScriptTerms::In_App_Purchases::Purchase_Ads_Removal);
        }
        static std::string Purchase_Fail() { return Localization::Get(ScriptTerms::In_App_Purchases::Purchase_Fail); }
        static std::string Purchase_Success() {
            return Localization::Get(ScriptTerms::In_App_Purchases::Purchase_Success);
        }
        static std::string Restore_Fail() { return Localization::Get(ScriptTerms::In_App_Purchases::Restore_Fail); }
        static std::string Restore_Success() {
            return Localization::Get(ScriptTerms::In_App_Purchases::Restore_Success);
        }
    };

    // The functions only return text. Showing it, and deciding which notification applies, is left
    // to the caller.
    struct Notifications_In_Game {
        static std::string Car_already_selected() {
            return Localization::Get(ScriptTerms::Notifications_In_Game::Car_already_selected);
        }
        static std::string Car_locked() { return Localization::Get(ScriptTerms::Notifications_In_Game::Car_locked); }
        static std::string Level_already_selected() {
            return Localization::Get(ScriptTerms::Notifications_In_Game::Level_already_selected);
        }
        static std::string Level_locked() {
            return Localization::Get(ScriptTerms::Notifications_In_Game::Level_locked);
        }
        static std::string Nickname_changed() {
            return Localization::Get(ScriptTerms::Notifications_In_Game::Nickname_changed);
        }
        static std::string Not_enough_coins() {
            return Localization::Get(ScriptTerms::Notifications_In_Game::Not_enough_coins);
        }
        static std::string Quit_Message() {
            return Localization::Get(ScriptTerms::Notifications_In_Game::Quit_Message);
        }
        static std::string Try_again() { return Localization::Get(ScriptTerms::Notifications_In_Game::Try_again); }
    };

    // Title and message are looked up by separate calls. A text handed over for a later
    // notification keeps the language that was current when the function ran.
    struct Notifications_OS {
        static std::string New_car_message() {
            return Localization::Get(ScriptTerms::Notifications_OS::New_car_message);
        }
        static std::string New_car_title() { return Localization::Get(ScriptTerms::Notifications_OS::New_car_title); }
    };

    // Option_Later and Option_Rate return only words, so what a choice does must not be made to
    // depend on the returned text, which changes with the language.
    struct Rate {
        static std::string Feedback() { return Localization::Get(ScriptTerms::Rate::Feedback); }
        static std::string Give_us() { return Localization::Get(ScriptTerms::Rate::Give_us); }
        static std::string Option_Later() { return Localization::Get(ScriptTerms::Rate::Option_Later); }
        static std::string Option_Rate() { return Localization::Get(ScriptTerms::Rate::Option_Rate); }
        static std::string Updates_info() { return Localization::Get(ScriptTerms::Rate::Updates_info); }
    };

    struct Tutorial {
        static std::string Add_Speed() { return Localization::Get(ScriptTerms::Tutorial::Add_Speed); }
        static std::string Dive() { return Localization::Get(ScriptTerms::Tutorial::Dive); }
        static std::string Fly() { return Localization::Get(ScriptTerms::Tutorial::Fly); }
        static std::string Release_finger() { return Localization::Get(ScriptTerms::Tutorial::Release_finger); }
    };

    // The same names exist as keys in ScriptTerms::Upgrades: use those to pass a term on, and
    // these functions to get the finished text.
    struct Upgrades {
        static std::string Boost() { return Localization::Get(ScriptTerms::Upgrades::Boost); }
        static std::string Engine() { return Localization::Get(ScriptTerms::Upgrades::Engine); }
        static std::string Income() { return Localization::Get(ScriptTerms::Upgrades::Income); }
    };

    // A vehicle added here needs its key in ScriptTerms::Vehicles first, or the function won't
    // compile; a key added alone compiles but has no function to read it.
    struct Vehicles {
        static std::string Future_car() { return Localization::Get(ScriptTerms::Vehicles::Future_car); }
        static std::string Helicopter() { return Localization::Get(ScriptTerms::Vehicles::Helicopter); }
        static std::string Monster_truck() { return Localization::Get(ScriptTerms::Vehicles::Monster_truck); }
        static std::string Tank() { return Localization::Get(ScriptTerms::Vehicles::Tank); }
    };
};

}  // namespace Pelmora
