#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/cars/Car.h"

namespace Pelmora {

class Image;
class Slider;
class Text;

// One bar of a car card, speed or weight, which fills to the car's value when the card is set up.
class UICarParameter : public Component {
public:
    static constexpr float fillSeconds = 0.8f;

    Ref<Slider> progressBarParameter;
    Ref<Text> textParameterName;
    Ref<Image> imageParameterIcon;
    CarParameters carParameter = CarParameters::Speed;

    void Bind(Fields& fields) override;

    // `parameterValue` from 0 to 1.
    void Setup(CarParameters parameter, float parameterValue);
};

}  // namespace Pelmora
