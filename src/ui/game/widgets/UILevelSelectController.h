#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "ui/game/widgets/UIWorldSeparator.h"

namespace Pelmora {

class RectTransform;
class ScrollRect;
class UILevel;

// The world list: a header for each world followed by a card for each of its levels, built on the first showing and
// brought up to date on every later one, scrolled so that the selected level sits in the middle.
class UILevelSelectController : public Component {
public:
    static constexpr float offsetWorldSeparator = 30;  // canvas units below a header and a world's last level
    static constexpr float offsetLevel = 15;           // below any other level

    Template goTemplateWorldSeparator, goTemplateLevel;
    Ref<ScrollRect> scrollLevels;
    Ref<RectTransform> rtScrollLevelsViewport;
    Ref<RectTransform> rtContent;

    // The colours of each kind of world.
    ColorGradient gradientLeftWorldCity, gradientRightWorldCity;
    ColorGradient gradientLeftWorldNightCity, gradientRightWorldNightCity;
    ColorGradient gradientLeftWorldDocks, gradientRightWorldDocks;
    ColorGradient gradientLeftWorldBridge, gradientRightWorldBridge;
    ColorGradient gradientLeftWorldUndefined, gradientRightWorldUndefined;
    Color colorAccentWorldCity, colorAccentWorldNightCity, colorAccentWorldDocks, colorAccentWorldBridge,
        colorAccentWorldUndefined;

    std::vector<Ref<UIWorldSeparator>> worldSeparators;
    std::vector<Ref<UILevel>> levels;  // in level order, so that level n is at n - 1
    bool isPopulated = false;

    void Bind(Fields& fields) override;

    void TryToPopulateScroll();
    void RefreshData();
    void SetScroll();
    UILevel* GetCurrentlySelectedLevel() const;

    // The look of world `idWorld`: City, Bridge, Night City and Docks, then again; Undefined beyond.
    WorldLook LookOf(int idWorld) const;

protected:
    void OnEnable() override { TryToPopulateScroll(); }
};

}  // namespace Pelmora
