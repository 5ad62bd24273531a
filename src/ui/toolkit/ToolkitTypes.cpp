/*
 * Registers the toolkit's component types, and the game's audio manager with them, in the engine's
 * table of component types. A layout that names one of them depends on this having run first.
 */
#include "ui/toolkit/ToolkitTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/audio/AudioManager.h"
#include "ui/toolkit/BackButtonController.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PanelsManager.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UIButtonNotification.h"
#include "ui/toolkit/UIButtonScroll.h"
#include "ui/toolkit/UIButtonTab.h"
#include "ui/toolkit/UIButtonToggle.h"
#include "ui/toolkit/UIButtonVcAmountListener.h"
#include "ui/toolkit/UICurrencyAnimationController.h"
#include "ui/toolkit/UICurrencyAnimationObject.h"
#include "ui/toolkit/UIFillBar.h"
#include "ui/toolkit/UIGradientTweener.h"
#include "ui/toolkit/UIHorizontalGroup.h"
#include "ui/toolkit/UIImageAnimation.h"
#include "ui/toolkit/UIInputFieldBackground.h"
#include "ui/toolkit/UILanguage.h"
#include "ui/toolkit/UINotificationController.h"
#include "ui/toolkit/UIParticlesPool.h"
#include "ui/toolkit/UISmallWidgets.h"
#include "ui/toolkit/UITiledImageTweener.h"
#include "ui/toolkit/UITouchBlocker.h"

namespace Pelmora::TamblinUi {

// Register is given types only, neither names nor objects, so a new component needs its header
// included above and its type added to one of these lists.
void RegisterToolkitTypes() {
    ComponentTypes::Register<Panels, PanelsManager, BackButtonController, UITouchBlocker>();
    ComponentTypes::Register<UIButton, UIButtonScroll, UIButtonTab, UIButtonToggle, UIButtonVcAmountListener,
                             UIButtonNotification>();
    ComponentTypes::Register<UICurrencyAnimationController, UICurrencyAnimationObject, UIParticlesPool>();
    ComponentTypes::Register<UINotificationController, UIGradientTweener, UITiledImageTweener, UIImageAnimation>();
    ComponentTypes::Register<UIFillBar, UIProgressBar, UITimeProgressBar, UIHorizontalGroup, UIInputFieldBackground,
                             UILanguage, UITamblinQarroHelper, UIWatchAdText>();
    // AudioManager comes from the game rather than the toolkit, but UIButton plays its click
    // through the manager's instance and stays silent when there is none.
    ComponentTypes::Register<AudioManager>();
}

}  // namespace Pelmora::TamblinUi
