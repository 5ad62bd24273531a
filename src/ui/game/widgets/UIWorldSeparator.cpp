/*
 * Paints one header: Setup lays the look's gradients and accent on the bound widgets, then writes
 * the text that WorldName derives from the world's id. The gradients may be absent from a layout,
 * but both texts must be bound before Setup runs.
 */
#include "ui/game/widgets/UIWorldSeparator.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelTable.h"
#include "ui/game/ScriptLocalization.h"

namespace Pelmora {
namespace {

constexpr int kindsOfWorld = 4;  // City, Bridge, Night City, Docks
constexpr int namedWorlds = 7;   // the four, and the first three again

// Samples only the two ends of the scale, so colour keys between 0 and 1 don't show.
void Apply(Gradient& gradient, const ColorGradient& colors) {
    gradient.color1 = colors.Evaluate(0);
    gradient.color2 = colors.Evaluate(1);
}

}  // namespace

void UIWorldSeparator::Bind(Fields& fields) {
    PELMORA_BIND(fields, textWorld, textWorldName);
    PELMORA_BIND_OPTIONAL(fields, gradientLeft, gradientRight);
}

std::string UIWorldSeparator::WorldName(int idWorld) {
    using Worlds = ScriptLocalization::Game_Worlds;
    if (idWorld < 0 || idWorld >= namedWorlds) return "???";
    std::string name;
    switch (idWorld % kindsOfWorld) {
        case 0: name = Worlds::City(); break;
        case 1: name = Worlds::Bridge(); break;
        case 2: name = Worlds::Night_City(); break;
        default: name = Worlds::Docks(); break;
    }
    // Counts the rounds through the four kinds: id 5 gives 5 % 4 = 1, the Bridge term, and 5 / 4 +
    // 1 = 2, so " 2" is appended.
    const int visit = idWorld / kindsOfWorld + 1;
    return visit >= 2 ? name + " " + std::to_string(visit) : name;
}

void UIWorldSeparator::Setup(const World& world, const WorldLook& look) {
    if (gradientLeft) Apply(*gradientLeft, look.gradientLeft);
    if (gradientRight) Apply(*gradientRight, look.gradientRight);
    textWorld->color = look.colorAccent;
    textWorldName->color = Colors::white;
    textWorldName->SetText(WorldName(world.id));
}

}  // namespace Pelmora
