#include "ui/toolkit/ToolkitTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/audio/AudioManager.h"
#include "ui/toolkit/BackButtonController.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PanelsManager.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UIButtonScroll.h"
#include "ui/toolkit/UICurrencyAnimationController.h"
#include "ui/toolkit/UICurrencyAnimationObject.h"
#include "ui/toolkit/UINotificationController.h"
#include "ui/toolkit/UITouchBlocker.h"

namespace Pelmora::TamblinUi {

void RegisterToolkitTypes() {
    ComponentTypes::Register<Panels, PanelsManager, BackButtonController, UITouchBlocker, UIButton, UIButtonScroll,
                             UICurrencyAnimationController, UICurrencyAnimationObject, UINotificationController,
                             AudioManager>();
}

}  // namespace Pelmora::TamblinUi
