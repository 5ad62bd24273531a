#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Pelmora {

class RectTransform;
class ScrollRect;
class UICar;

// The car list: a card for each car of the catalogue, in its order, built on the first showing and brought up to date
// on every later one. The very first visit shows the top of the list; later ones centre the current car.
class UICarSelectController : public Component {
public:
    static constexpr float offsetCar = 15;  // canvas units below each card
    static constexpr const char* ppCarSelectionFirstVisit = "ppCarSelectionFirstVisit";

    Template goTemplateCar;
    Ref<ScrollRect> scrollCars;
    Ref<RectTransform> rtScrollCarsViewport;
    Ref<RectTransform> rtContent;

    std::vector<Ref<UICar>> cars;
    bool isPopulated = false;

    void Bind(Fields& fields) override;

    void TryToPopulateScroll();
    void CenterOnCurrentCar();

protected:
    void OnEnable() override { TryToPopulateScroll(); }
};

}  // namespace Pelmora
