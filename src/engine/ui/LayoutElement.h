#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Pelmora {

// Overrides what a layout group learns about its object; a negative value leaves it to the object's layout sources.
// An ignored object is left where it is.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    void Bind(Fields& fields) override {
        PELMORA_BIND(fields, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
                     flexibleHeight);
    }
};

}  // namespace Pelmora
