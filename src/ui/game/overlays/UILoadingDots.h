#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Pelmora {

class UILoadingDot;

// A row of dots that pop up one after the other and shrink away again, without end, while something loads.
class UILoadingDotsController : public Component {
public:
    float durationDotShow = 0.25f;  // s
    float durationDotHide = 0.15f;  // s
    Ease easeDotShow = Ease::OutBack;
    Ease easeDotHide = Ease::InOutSine;
    float offsetDotShow = 0.15f;  // s between the dots popping up
    float offsetDotHide = 0.08f;  // s between the dots shrinking
    std::vector<Ref<UILoadingDot>> loadingDots;

    void Bind(Fields& fields) override;

    // Starts the loop, unless it runs already.
    void StartLoading();
    void CancelLoading();
    void Prepare();
    // Shrinks every dot away at once.
    void HideLoading();

protected:
    void OnEnable() override { Prepare(); }
    void OnDisable() override { CancelLoading(); }
    void OnFrame() override;

private:
    std::string TweenId(const char* word) const;
};

// One dot of the row.
class UILoadingDot : public Component {
public:
    void Prepare();
    Tween Show(const UILoadingDotsController& dots);
    Tween Hide(const UILoadingDotsController& dots);
};

}  // namespace Pelmora
