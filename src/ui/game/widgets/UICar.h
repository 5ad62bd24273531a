#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/cars/Car.h"

namespace Pelmora {

class Button;
class Gradient;
class Image;
class RectTransform;
class SceneObject;
class Text;
class UICarParameter;

// A car's card: its name, picture, speed and weight, and one button whose meaning follows the car's state: unlock for
// coins, select, or nothing for a car that is coming or sold in the store. The free-car popup shows one too, whose
// button unlocks the offered car for nothing.
class UICar : public Component {
public:
    static constexpr float toastSeconds = 0.75f;

    Ref<UICarParameter> carParameterWeight, carParameterSpeed;
    Ref<RectTransform> rtPlaceForInAppPrefab;
    Ref<Text> textCarName, textCarOwned, textCarSelected, textCarComingSoon;
    Ref<Image> imageCoverCar, imageCoverLock;
    Ref<Gradient> gradientImageCoverCar;
    Ref<Image> imageCarParametersDimmer;
    Ref<Button> buttonCarAction;
    Ref<Image> imageButtonBgGreen, imageButtonBgGrey, imageButtonCarActionIconLock;
    Ref<Text> textButtonCarActionUnlock, textButtonCarActionPrice, textButtonCarActionSelect,
        textButtonCarActionWatchAd;
    Ref<Image> pImageIndicatorCurrentCar;

    int idCar = 0;
    bool isCurrentlySelectedCar = false;
    bool isOnPopup = false;

    void Bind(Fields& fields) override;

    void Setup(const Car& carData);
    void SetupForPopup();
    void CarAction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCover(const Car& car);
    void SetCar(const Car& car);
    void Unlock();
    void Select();

    Ref<SceneObject> inAppModel;  // placed by the last setup of an in-app car
};

}  // namespace Pelmora
