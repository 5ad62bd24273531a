#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Image;
class Text;

// One coloured zone of the bonus gauge: the span of needle progress it covers and the coin multiplier it pays.
class UIBonusGaugeFillZone : public Component {
public:
    Ref<Image> imageBg;
    Ref<Text> textMultiplier;
    int idZone = 0;
    int multiplier = 1;
    float rotStartZone = 0;  // needle progress, 0 to 1; either bound may be the larger
    float rotEndZone = 0;
    Color colorFillZone;
    bool isDrawn = false;  // the needle stopped in this zone on this showing

    void Bind(Fields& fields) override;

    // Zones 0 to 3 take their multiplier from the remote tuning; any other zone keeps its own.
    void SetMultiplier();
    void PrepareZone();
    void MarkAsDrawn();
    void MarkAsNotDrawn();

    bool Contains(float progress) const;
    // How far the progress lies outside the zone; 0 inside it.
    float DistanceTo(float progress) const;

protected:
    void OnCreate() override { SetMultiplier(); }
    void OnEnable() override { PrepareZone(); }
};

}  // namespace Pelmora
