/*
 * Gathers strings, numbers and colours that several parts of the game have to agree on. The
 * strings are mostly lookup keys: the code refers to the constant, while the text is what the
 * storage, the remote parameters, the scenes or the tweens are asked for. A constant can therefore
 * be renamed freely, but a changed text no longer finds what was filed under the old one.
 * Everything is inline, so the header can be included in many source files and still define each
 * constant once.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

// The one holder of the game's stored-setting keys, remote parameter names and the presentation constants that the
// screens share.
namespace Pelmora::ProjectConstants {

// Stored settings.
inline constexpr const char* ppSettingsSfx = "ppSettingsSfx";
// Changing the text of a stored key leaves the value already saved on a device under the old key,
// and the setting then reads as if it had never been stored.
inline constexpr const char* ppSettingsVibrations = "ppSettingsVibrations";
inline constexpr const char* ppSettingsFps = "ppSettingsFps";
inline constexpr const char* ppPlayerNicknameManual = "ppPlayerNicknameManual";
inline constexpr const char* ppPlayerPersonalizationProcess = "ppPlayerPersonalizationProcess";
inline constexpr const char* ppPlayerFlag = "ppPlayerFlag";
inline constexpr const char* ppCarSelectionFirstVisit = "ppCarSelectionFirstVisit";
inline constexpr const char* ppUpgradeLevelEngine = "ppUpgradeLevelEngine";
inline constexpr const char* ppUpgradeLevelBoost = "ppUpgradeLevelBoost";
inline constexpr const char* ppUpgradeLevelIncome = "ppUpgradeLevelIncome";
inline constexpr const char* ppCurrentLevel = "ppCurrentLevel";
inline constexpr const char* ppCurrentSelectedLevel = "ppCurrentSelectedLevel";
inline constexpr const char* ppCurrentCarId = "ppCurrentCarId";
// Only the first part of a key: the entry for level 3 is ppBestJump with 3 after it, so each level
// keeps its own record. Another key should not be this text followed by a number.
inline constexpr const char* ppBestJump = "ppBestJump";  // followed by the level number
inline constexpr const char* ppLastJump = "ppLastJump";
inline constexpr const char* ppJsonPreparation = "ppJsonPreparation";
inline constexpr const char* ppGameRateCalled = "ppGameRateCalled";
inline constexpr const char* ppGameRatePopupDisplayCounter = "ppGameRatePopupDisplayCounter";
// A prefix as well, so each currency has its own entry and a new currency needs no new constant
// here.
inline constexpr const char* savePathVirtualCurrency = "_game_vc_";  // followed by the currency's name

// Remote parameters.
inline constexpr const char* rpEnableGameRate = "EnableGameRate";
// The text has to match the name of the remote parameter letter by letter, including case.
inline constexpr const char* rpEnableGameRatePopup = "EnableGameRatePopup";
inline constexpr const char* rpUrlGameStoreAndroid = "_GAME_GAME_LINK_GP";
inline constexpr const char* rpUrlGameStoreIos = "_GAME_GAME_LINK_IOS";
inline constexpr const char* rpGameRatePopupDisplayCounterLimiter = "GameRatePopupDisplayCounterLimiter";
inline constexpr const char* rpUpgradePriceModifier = "UpgradePriceModifier";
inline constexpr const char* rpUpgradePriceBase = "UpgradePriceBase";
inline constexpr const char* rpBonusGaugeRotSpeed1 = "BonusGaugeRotSpeed1";
inline constexpr const char* rpBonusGaugeRotSpeed2 = "BonusGaugeRotSpeed2";
// The zones are numbered from 0 to 3, while the two rotation speeds above are numbered from 1.
inline constexpr const char* rpBonusGaugeMultiplierZone0 = "BonusGaugeMultiplierZone0";
inline constexpr const char* rpBonusGaugeMultiplierZone1 = "BonusGaugeMultiplierZone1";
inline constexpr const char* rpBonusGaugeMultiplierZone2 = "BonusGaugeMultiplierZone2";
inline constexpr const char* rpBonusGaugeMultiplierZone3 = "BonusGaugeMultiplierZone3";
inline constexpr const char* rpButtonShowDelay = "ButtonShowDelay";
inline constexpr const char* rpResultWithoutVideoToShowInterstitial = "ResultWithoutVideoToShowInterstitial";
// The text has Disable where the constant has Disabled; the lookup goes by the text.
inline constexpr const char* rpBonusGaugeDisabledUntilLevel = "BonusGaugeDisableUntilLevel";
inline constexpr const char* rpEngineUpgradeModifier = "EngineUpgradeModifier";
inline constexpr const char* rpBoostUpgradeModifier = "BoostUpgradeModifier";
inline constexpr const char* rpIncomeUpgradeModifier = "IncomeUpgradeModifier";
// Here too the text differs from the constant: it begins with NoAds.
inline constexpr const char* rpInappOnInterstitial = "NoAdsInappOnInterstitial";
inline constexpr const char* rpShowNoInterstitialLimit = "ShowNoInterstitialLimit";
// The spelling in the text is part of the key, so a change made here alone would no longer match
// the remote name.
inline constexpr const char* rpIntersittialFromLevel = "IntersittialFromLevel";
inline constexpr const char* rpIndependendIntersitials = "IndependendIntersitials";
inline constexpr const char* rpBonusOnSecondLevelPerWorld = "BonusOnSecondLevelPerWorld";
inline constexpr const char* rpInterstitialOnNicknameChange = "InterstitialOnNicknameChange";
inline constexpr const char* rpAllowPlayerPersonalization = "AllowPlayerPersonalization";
// The rpValue constants are plain values kept in code, while the rp constant of the same name
// holds the text to look up.
inline constexpr bool rpValueAllowPlayerPersonalization = true;
inline constexpr const char* rpAllowToChangeFlag = "AllowToChangeFlag";
inline constexpr bool rpValueAllowToChangeFlag = false;
inline constexpr const char* rpUseRegionFlag = "UseRegionFlag";
inline constexpr bool rpValueUseRegionFlag = false;

// Scenes, tags and layers.
inline constexpr const char* sceneNameUi = "UI";
// Tags are matched as text, so the space in this one counts; the main camera's tag has none.
inline constexpr const char* tagCameraUi = "UI Camera";
inline constexpr const char* tagCameraMain = "MainCamera";
// The same text as sceneNameUi, but a separate name for a separate thing: renaming the scene must
// not move the layer.
inline constexpr const char* layerUi = "UI";

// Presentation shared by the screens; times in seconds.
inline constexpr float alphaPopupBgDimmer = 0.7f;
// Nearly opaque: 0.95 lets about 5 % of the picture behind show through, against 30 % for the
// ordinary dimmer.
inline constexpr float alphaPopupLoadingBgDimmer = 0.95f;
inline constexpr float tweenTimeIn = 0.25f;
inline constexpr float tweenTimeOut = 0.15f;
// The alpha times are 0.05 s shorter than the times above, both in and out, so a fade started
// together with its movement is over first.
inline constexpr float tweenTimeInAlpha = 0.2f;
inline constexpr float tweenTimeOutAlpha = 0.1f;
// OutBack runs a little past its target and settles back, which gives the entrance its bounce;
// OutQuart slows down into the target without passing it.
inline constexpr Ease tweenEaseIn = Ease::OutBack;
inline constexpr Ease tweenEaseOut = Ease::OutQuart;
// Smaller in x and y only; z stays at 1 because the buttons are flat.
inline const Vec3 scaleButtonInitial{0.7f, 0.7f, 1.0f};
// A rich-text tag to be placed inside a label's string. The escaped quotes belong to the tag, and
// the index picks the picture from the sprite set, counted from 0.
inline constexpr const char* fontSpriteCoin = "<sprite=\"fontSprites\" index=0>";
inline constexpr const char* fontSpriteVideoAd = "<sprite=\"fontSprites\" index=1>";

// Tween ids; each is its own name.
inline constexpr const char* tweenIdCtaStartGameLoop = "tweenIdCtaStartGameLoop";
// Ids have to differ from one another, since tweens that share one are stopped together.
inline constexpr const char* tweenIdButtonUpgradeSucces = "tweenIdButtonUpgradeSucces";
inline constexpr const char* tweenIdButtonUpgradeFail = "tweenIdButtonUpgradeFail";
inline constexpr const char* tweenIdBonusGaugeRotation = "tweenIdBonusGaugeRotation";
inline constexpr const char* tweenIdButtonStandardContinueDelay = "tweenIdButtonStandardContinueDelay";
// HoldIndicatorController gives this id to both the disc's colour tween and the pulse, so that one
// kill ends the two.
inline constexpr const char* tweenIdHoldIndicatorHoldBump = "tweenIdHoldIndicatorHoldBump";
inline constexpr const char* tweenCameraShakeLanding = "tweenCameraShakeLanding";
inline constexpr const char* tweenCameraShakeBoost = "tweenCameraShakeBoost";
inline constexpr const char* tweenDebugController = "tweenDebugController";
inline constexpr const char* tweenLevelCoverPlaceholderGradient = "tweenLevelCoverPlaceholderGradient";
inline constexpr const char* tweenCurrentLevelIndicator = "tweenCurrentLevelIndicator";
inline constexpr const char* tweenProgressBarLevelMainScreen = "tweenProgressBarLevelMainScreen";
inline constexpr const char* tweenProgressBarCarParameter = "tweenProgressBarCarParameter";
inline constexpr const char* tweenLevelResult = "tweenLevelResult";
inline constexpr const char* tweenBestJump = "tweenBestJump";
inline constexpr const char* tweenIndicatorNewCar = "tweenIndicatorNewCar";
inline constexpr const char* tweenIapRemoveAds = "tweenIapRemoveAds";

// Colours.
inline constexpr Color colorToggleSlideOff = Color::FromHex(0xFC4F1E);
// The six hex digits are red, green and blue in pairs: FE DA 31 is 254, 218, 49.
inline constexpr Color colorToggleSlideOn = Color::FromHex(0xFEDA31);
inline constexpr Color colorGold = Color::FromHex(0xFFEA00);
inline constexpr Color colorGreen = Color::FromHex(0x69E718);
inline constexpr Color colorOrange = Color::FromHex(0xFE5E33);
inline constexpr Color colorRed = Color::FromHex(0xCF0D21);
inline constexpr Color colorRed2 = Color::FromHex(0xFF3600);
inline constexpr Color colorComet = Color::FromHex(0x5C6982);
inline constexpr Color colorUpgradeGreen = Color::FromHex(0x9AFF00);
// Each bright upgrade colour has a dark partner with Text in its name; change the two together to
// keep the contrast.
inline constexpr Color colorUpgradeTextGreen = Color::FromHex(0x03532B);
inline constexpr Color colorUpgradeYellow = Color::FromHex(0xF4F400);
inline constexpr Color colorUpgradeTextYellow = Color::FromHex(0x663433);
inline constexpr Color colorUpgradeBlue = Color::FromHex(0x99FFFF);
inline constexpr Color colorUpgradeTextBlue = Color::FromHex(0x011E57);
inline constexpr Color colorHoldResultFast = Color::FromHex(0x00C6FF);
inline constexpr Color colorHoldResultGood = Color::FromHex(0xFFE259);
// The same shade as colorUpgradeGreen, kept apart so that either can change without the other.
inline constexpr Color colorHoldResultPerfect = Color::FromHex(0x9AFF00);
inline constexpr Color colorHoldResultLate = Color::FromHex(0xFF512F);

}  // namespace Pelmora::ProjectConstants
