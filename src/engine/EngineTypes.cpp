/*
 * Hands the engine's component classes to ComponentTypes, grouped by subject, so that data files
 * can name them. It keeps no state of its own and runs first among the registrations at start-up,
 * before any scene is loaded. A new engine component needs both its header and a place in one of
 * these lists.
 */
#include "engine/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/video/VideoPlayer.h"

namespace Pelmora {

// The classes are template arguments, so a misspelt one stops the build instead of failing when a
// file is read.
void RegisterEngineTypes() {
    // Drawing
    ComponentTypes::Register<Camera, Light, MeshRenderer, ParticleSystem, LineRenderer, SpriteRenderer, TextMesh>();

    // Physics
    ComponentTypes::Register<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, WheelCollider>();

    // Effects and sound
    ComponentTypes::Register<AudioSource>();

    // Interface
    ComponentTypes::Register<Canvas, CanvasGroup, Image, RawImage, Text, Mask, Gradient>();
    // EventTrigger has no include of its own above; it arrives through one of the other headers.
    ComponentTypes::Register<Button, EventTrigger, Toggle, Slider, ScrollRect, InputField>();
    ComponentTypes::Register<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter,
                             LayoutElement>();

    // Text

    // Video
    ComponentTypes::Register<VideoPlayer>();
}

}  // namespace Pelmora
