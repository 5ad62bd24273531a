#include "engine/ui/InterfaceSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"

namespace Pelmora {

void InterfaceSystem::Add(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
}

void InterfaceSystem::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

void InterfaceSystem::FitCanvases() {
    for (Canvas* canvas : canvases) canvas->FitToScreen();
}

std::vector<UiDrawItem> InterfaceSystem::DrawList() {
    FitCanvases();
    return CollectUiDrawList(canvases);
}

SharedSprite InterfaceSystem::FindSprite(const std::string& name, Vec4 border) {
    auto& cached = sprites[{name, border}];
    if (SharedSprite kept = cached.lock()) return kept;
    SharedTexture texture = Texture::Load(name);
    if (!texture) return nullptr;
    SharedSprite sprite = Sprite::Whole(std::move(texture), border);
    cached = sprite;
    return sprite;
}

void InterfaceSystem::Run(FramePhase phase) {
    if (phase == FramePhase::Pointer) {
        FitCanvases();
        Layouts::RefreshAll(canvases);
        pointer.Process(DrawList());
    } else if (phase == FramePhase::Effects) {
        FitCanvases();
        Layouts::RefreshAll(canvases);
    }
}

}  // namespace Pelmora
