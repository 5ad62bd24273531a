/*
 * Registers the camera and effect components with the engine's type registry, so that scenes can
 * create them by name. It has to run before a scene that uses them is loaded.
 */
#include "game/effects/PresentationTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/cameras/CameraAnimationController.h"
#include "game/cameras/CameraFollow.h"
#include "game/cameras/CameraTarget.h"
#include "game/cameras/CamerasController.h"
#include "game/cameras/ConstrainRotation.h"
#include "game/cameras/FollowMouseController.h"
#include "game/cameras/FollowTarget.h"
#include "game/effects/BarierAnimation.h"
#include "game/effects/CurvedLineRenderer.h"
#include "game/effects/FinishLineEffects.h"
#include "game/effects/ImageEffects.h"
#include "game/effects/LevelDecorations.h"

namespace Pelmora {

void RegisterPresentationTypes() {
    // Cameras are registered here and effects in the call below; a new component of either kind
    // needs an entry before scenes can name it.
    ComponentTypes::Register<CamerasController, CameraAnimationController, FollowTarget, CameraTarget, CameraFollow,
                             FollowMouseController, ConstrainRotation>();
    ComponentTypes::Register<BarierAnimation, FinishLineEffects, RaysAnimation, ToggleAnimation, ImageAnimation,
                             SimpleRotator, LightFlicker, RandomColor, MaterialTextureScroller, FrameRate,
                             CurvedLineRenderer>();
}

}  // namespace Pelmora
