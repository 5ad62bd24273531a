/*
 * Ties a span of needle progress to a coin multiplier and shows the pair as a coloured zone with
 * an "x" label. The multiplier is settled once at creation, while every enabling puts the base
 * colours back and clears the drawn mark. The two tween methods then recolour the zone according
 * to whether it was picked, and Contains and DistanceTo let a caller match a progress to a zone.
 */
#include "ui/game/widgets/UIBonusGaugeFillZone.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/settings/ProjectConstants.h"
#include "game/settings/RemoteParameters.h"
#include "ui/toolkit/ColorTweens.h"
#include "ui/toolkit/Extensions.h"

namespace Pelmora {
namespace {

using namespace ProjectConstants;

constexpr float lookChangeSeconds = 0.2f;
constexpr int defaultMultipliers[] = {2, 3, 4, 5};
// Paired by index with defaultMultipliers, so both lists must keep the same length and order.
constexpr const char* remoteMultipliers[] = {rpBonusGaugeMultiplierZone0, rpBonusGaugeMultiplierZone1,
                                             rpBonusGaugeMultiplierZone2, rpBonusGaugeMultiplierZone3};

}  // namespace

void UIBonusGaugeFillZone::Bind(Fields& fields) {
    PELMORA_BIND(fields, imageBg, textMultiplier);
    PELMORA_BIND_OPTIONAL(fields, idZone, multiplier, rotStartZone, rotEndZone, colorFillZone);
}

void UIBonusGaugeFillZone::SetMultiplier() {
    // The bound of 4 must match the length of both lists above, since idZone indexes them
    // directly.
    if (idZone >= 0 && idZone < 4)
        multiplier = RemoteParameters::GetParameter(remoteMultipliers[idZone], defaultMultipliers[idZone]);
    textMultiplier->SetText(Format("x{}", multiplier));
}

void UIBonusGaugeFillZone::PrepareZone() {
    isDrawn = false;
    imageBg->color = colorFillZone;
    textMultiplier->color = colorComet;
}

void UIBonusGaugeFillZone::MarkAsDrawn() {
    TamblinUi::ColorTweens::GraphicColor(*imageBg, colorGreen, lookChangeSeconds).SetEase(Ease::InSine);
    TamblinUi::ColorTweens::GraphicColor(*textMultiplier, colorGold, lookChangeSeconds).SetEase(Ease::InSine);
}

void UIBonusGaugeFillZone::MarkAsNotDrawn() {
    TamblinUi::ColorTweens::GraphicColor(*imageBg, colorComet, lookChangeSeconds).SetEase(Ease::InSine);
    TamblinUi::ColorTweens::GraphicColor(*textMultiplier, Colors::white, lookChangeSeconds).SetEase(Ease::InSine);
}

bool UIBonusGaugeFillZone::Contains(float progress) const {
    return TamblinUi::Extensions::IsBetween(progress, rotStartZone, rotEndZone);
}

float UIBonusGaugeFillZone::DistanceTo(float progress) const {
    if (Contains(progress)) return 0;
    // The nearer bound wins, so their order does not matter: for a zone from 0.4 to 0.2, progress
    // 0.5 gives min(0.1, 0.3) = 0.1.
    return std::min(std::abs(progress - rotStartZone), std::abs(progress - rotEndZone));
}

}  // namespace Pelmora
