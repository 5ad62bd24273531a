#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Button;
class CanvasGroup;
class ParticleSystem;
class RectTransform;
class Text;
class UIBonusGaugeFillZone;

// The result screen's bonus gauge: a needle sweeps over zones of coin multipliers; a tap stops it, and a rewarded video
// pays the result's coins multiplied by the zone under the needle. The gauge and the standard continue share one
// payout: whichever comes first pays, and the other does nothing.
class UIBonusGaugeController : public Component {
public:
    Ref<RectTransform> rtBonusGauge;
    Ref<CanvasGroup> cgBonusGauge;
    Ref<RectTransform> containerNeedle;
    Ref<Text> textVcAmount;
    Ref<Button> buttonBonus;
    Ref<ParticleSystem> psCirclesBurst;
    std::vector<Ref<UIBonusGaugeFillZone>> fillZones;  // searched in this order

    int vcBonus = 0;                  // the result's level, bonus and best-jump coins
    int vcBonusMultiplied = 0;        // what the bonus pays
    float minGaugeRotation = 81.5f;   // needle angle at progress 0, in degrees
    float maxGaugeRotation = -81.5f;  // needle angle at progress 1
    float needleProgress = 0;
    bool bonusAdded = false;  // claimed on this showing
    bool adWatched = false;   // earned: the video was watched to its end

    // Where the bonus video comes from: the SDK, unless something stands in for it.
    std::function<bool()> isVideoReady;
    std::function<void(std::function<void(bool)>)> watchVideo;

    void Bind(Fields& fields) override;

    void SetVcBonus(int vcAmount);
    void StartBonusGauge();
    void StopBonusGauge();
    void SetNeedleProgress(float progress);
    void PrepareBonusGauge();

    // The zone under the needle, or the nearest one when a gap lies under it; null only without zones.
    UIBonusGaugeFillZone* ZoneAt(float progress) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void VideoEnded(bool watched);
    void Continue();
};

}  // namespace Pelmora
