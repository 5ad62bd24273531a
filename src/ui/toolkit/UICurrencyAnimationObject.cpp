/*
 * Readies one pooled coin for a flight and plays its particles. Prepare picks the rectangle that
 * the flight scales, the image's for a sprite or the model itself, and shrinks it to 0 so that the
 * coin grows from nothing. It has to run before the flight's tweens are built, since they read
 * tweenTargetCurrency.
 */
#include "ui/toolkit/UICurrencyAnimationObject.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "ui/toolkit/PanelsManager.h"

namespace Pelmora::TamblinUi {
namespace {

const Vec3 modelRotation{90, 0, 180};  // degrees: the coin's face towards the player
constexpr int visibleSpawnSortingOrder = 3;

}  // namespace

void UICurrencyAnimationObject::Bind(Fields& fields) {
    PELMORA_BIND(fields, currencyObjectRenderMode, currencyObject);
    PELMORA_BIND_OPTIONAL(fields, modelCurrency, mrModelCurrency, imageCurrency, psSpawn, psFinish);
}

void UICurrencyAnimationObject::Prepare(bool forceCurrencyObjectVisibility) {
    if (currencyObjectRenderMode == CurrencyObjectRenderMode::Sprite) {
        if (imageCurrency) tweenTargetCurrency = &imageCurrency->GetRect();
        if (tweenTargetCurrency) tweenTargetCurrency->SetLocalScale(0);
        return;
    }
    tweenTargetCurrency = modelCurrency;
    // No model leaves the target null, and the flight then skips its scale and spin tweens.
    if (!modelCurrency) return;
    // Once found, the renderer is kept, so later flights skip the search.
    if (!mrModelCurrency) {
        const auto renderers = modelCurrency->Object().FindAllInChildren<MeshRenderer>();
        if (!renderers.empty()) mrModelCurrency = renderers.front();
    }
    modelCurrency->SetLocalEuler(modelRotation);
    modelCurrency->SetLocalScale(0);

    const PanelsManager& navigator = PanelsManager::Instance();
    // Decided once per flight: a popup opened while the coin flies is not noticed here.
    const bool visible = forceCurrencyObjectVisibility ||
                         (navigator.currentScreen == Screen::Game && navigator.currentViewType != ViewType::Popup);
    if (mrModelCurrency) mrModelCurrency->SetEnabled(visible);
    if (psSpawn) psSpawn->sortingOrder = visible ? visibleSpawnSortingOrder : 0;
}

void UICurrencyAnimationObject::PlayParticleSpawn() {
    if (psSpawn) psSpawn->Play();
}

void UICurrencyAnimationObject::PlayParticleFinish() {
    if (psFinish) psFinish->Play();
}

}  // namespace Pelmora::TamblinUi
