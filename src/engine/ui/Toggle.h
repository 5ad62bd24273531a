#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Pelmora {

// A switch that a click turns over. Its `graphic`, such as a check mark, shows while it is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    void Bind(Fields& fields) override;

    bool IsOn() const { return isOn; }

    // Raises onValueChanged when the value changes and `notify` is set.
    void SetIsOn(bool value, bool notify = true);

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    void ShowGraphic();

    bool isOn = false;
};

}  // namespace Pelmora
