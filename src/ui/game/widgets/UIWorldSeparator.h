#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Gradient;
class Text;
struct World;

// How a kind of world is painted in the list: the two halves of its header, and its accent.
struct WorldLook {
    ColorGradient gradientLeft, gradientRight;
    Color colorAccent = Colors::white;
};

// The header above a world's levels: its name, on the world's own colours. Second visits of a world carry a number.
class UIWorldSeparator : public Component {
public:
    Ref<Gradient> gradientLeft, gradientRight;
    Ref<Text> textWorld;  // coloured only
    Ref<Text> textWorldName;

    void Bind(Fields& fields) override;

    // `look` is the kind's, as the list knows them.
    void Setup(const World& world, const WorldLook& look);
    // The term for world ids 0 to 6: City, Bridge, Night City, Docks, then the first three again; "???" beyond.
    static std::string WorldName(int idWorld);
};

}  // namespace Pelmora
