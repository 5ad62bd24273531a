#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Pelmora {

// Clips what lies below its object to its rectangle, for drawing and for touches alike, and for drawing to the
// rounded corners of its object's image. Its own object's graphic is drawn unclipped, or not at all without
// `showMaskGraphic`.
class Mask : public Component {
public:
    bool showMaskGraphic = true;

    void Bind(Fields& fields) override { PELMORA_BIND(fields, showMaskGraphic); }
};

}  // namespace Pelmora
