#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerDispatch.h"
#include "engine/ui/UiDrawList.h"

namespace Pelmora {

class Canvas;

struct SpriteKeyOrder {
    bool operator()(const std::pair<std::string, Vec4>& a, const std::pair<std::string, Vec4>& b) const {
        if (a.first != b.first) return a.first < b.first;
        for (int i = 0; i < 4; ++i) {
            if (a.second[i] != b.second[i]) return a.second[i] < b.second[i];
        }
        return false;
    }
};

// The running interface: the enabled canvases, the finger's events and the layouts. It comes into being with the
// first canvas.
class InterfaceSystem : public System {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    const std::vector<Canvas*>& Canvases() const { return canvases; }

    // Fits the root canvases to the screen and lists what they draw.
    std::vector<UiDrawItem> DrawList();

    void Run(FramePhase phase) override;

    // A picture file among the resources as a sprite, loaded once while anything uses it. Null when it cannot be read.
    SharedSprite FindSprite(const std::string& name, Vec4 border = Vec4(0));

private:
    void FitCanvases();

    std::vector<Canvas*> canvases;
    PointerDispatch pointer;
    std::map<std::pair<std::string, Vec4>, std::weak_ptr<const Sprite>, SpriteKeyOrder> sprites;
};

}  // namespace Pelmora
