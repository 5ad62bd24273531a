#include "engine/ui/InterfaceSystem.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"

namespace Pelmora {

namespace {

// Over everything the cameras draw.
constexpr int interfaceOverlayOrder = 100;

}  // namespace

void InterfaceSystem::Add(Canvas& canvas) {
    StartDrawing();
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
}

void InterfaceSystem::StartDrawing() {
    if (renderer) return;
    renderer = std::make_unique<UiRenderer>();
    Graphics::Instance().AddOverlayPass(drawing, interfaceOverlayOrder, [this](const FrameSize& size) {
        renderer->Draw(DrawList(), size.width, size.height);
    });
}

int InterfaceSystem::DrawCalls() const {
    return renderer ? renderer->DrawCalls() : 0;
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

void InterfaceSystem::Focus(InputField& field) {
    InputField* last = focused.Get();
    focused = field;
    if (last && last != &field) last->DeactivateInputField();
}

void InterfaceSystem::Unfocus(const InputField& field) {
    if (focused == &field) focused = nullptr;
}

FontSet& InterfaceSystem::Fonts() {
    if (!fonts) fonts = FontSet::Interface();
    return *fonts;
}

Texture* InterfaceSystem::GlyphPage(int page) {
    const auto& pages = Fonts().Atlas().Pages();
    if (page < 0 || page >= int(pages.size())) return nullptr;
    const auto index = std::size_t(page);
    while (glyphPages.size() <= index) {
        glyphPages.push_back(Texture::FromPixels(AtlasPage::size, AtlasPage::size, PixelFormat::Alpha8));
        glyphPages.back()->name = "glyphs";
        glyphPageVersions.push_back(~0u);
    }
    if (glyphPageVersions[index] != pages[index].version) {
        glyphPages[index]->Update(0, 0, AtlasPage::size, AtlasPage::size, pages[index].texels);
        glyphPageVersions[index] = pages[index].version;
    }
    return glyphPages[index].get();
}

void InterfaceSystem::SetInlineSprites(const std::string& set, std::vector<SharedSprite> icons) {
    inlineSprites[set] = std::move(icons);
}

SharedSprite InterfaceSystem::FindInlineSprite(const InlineSprite& icon) const {
    const auto found = inlineSprites.find(icon.atlas);
    if (found == inlineSprites.end()) return nullptr;
    const auto& icons = found->second;
    if (!icon.name.empty()) {
        for (const SharedSprite& sprite : icons) {
            if (sprite && sprite->name == icon.name) return sprite;
        }
        return nullptr;
    }
    return icon.index >= 0 && icon.index < int(icons.size()) ? icons[std::size_t(icon.index)] : nullptr;
}

float InterfaceSystem::InlineSpriteAspect(const InlineSprite& icon) const {
    const SharedSprite sprite = FindInlineSprite(icon);
    return sprite && sprite->Size().y > 0 ? sprite->Size().x / sprite->Size().y : 1;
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
