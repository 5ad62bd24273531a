/*
 * Sets up one speed or weight bar: picks the icon and name for the parameter, then empties the bar
 * and tweens it to the car's value. A repeated setup replaces the fill that is still running.
 */
#include "ui/game/widgets/UICarParameter.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/game/ScriptLocalization.h"

namespace Pelmora {
namespace {

constexpr const char* tweenIdFill = "tweenProgressBarCarParameter";
constexpr const char* iconSpeed = "ui/icons/iconCarSpeed.svg";
constexpr const char* iconWeight = "ui/icons/iconCarWeight.svg";

}  // namespace

void UICarParameter::Bind(Fields& fields) {
    PELMORA_BIND(fields, progressBarParameter, textParameterName);
    PELMORA_BIND_OPTIONAL(fields, imageParameterIcon, carParameter);
}

void UICarParameter::Setup(CarParameters parameter, float parameterValue) {
    carParameter = parameter;
    // A parameter other than Speed is shown as weight.
    const bool speed = parameter == CarParameters::Speed;
    if (imageParameterIcon)
        imageParameterIcon->sprite =
            Runtime::Get<InterfaceSystem>().Resources().FindSprite(speed ? iconSpeed : iconWeight);
    textParameterName->SetText(speed ? ScriptLocalization::Car_Parameters::Speed()
                                     : ScriptLocalization::Car_Parameters::Weight());
    // The instance id keeps the bars apart; with the shared prefix alone, setting up one bar would
    // stop the fill of the others.
    const std::string id = tweenIdFill + std::to_string(Object().InstanceId());
    Tweens::Kill(id);
    Slider& bar = *progressBarParameter;
    bar.SetValue(0, false);
    // The ease is symmetric, so a value of 0.6 stands at 0.3 after 0.4 of the 0.8 seconds.
    Tweens::Value<float>(bar, 0, parameterValue, fillSeconds, [&bar](float value) { bar.SetValue(value, false); })
        .SetEase(Ease::InOutSine)
        .SetId(id);
}

}  // namespace Pelmora
