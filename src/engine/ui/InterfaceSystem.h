#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/text/FontSet.h"
#include "engine/text/RichText.h"
#include "engine/ui/PointerDispatch.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRenderer.h"

namespace Pelmora {

class Canvas;
class InputField;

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

    // Fits the root canvases to the screen and lists what they draw.
    std::vector<UiDrawItem> DrawList();

    void Run(FramePhase phase) override;

    // A picture file among the resources as a sprite, loaded once while anything uses it. Null when it cannot be read.
    SharedSprite FindSprite(const std::string& name, Vec4 border = Vec4(0));

    // The interface's type, made on first use.
    FontSet& Fonts();

    // A texture of the glyph atlas's page, brought up to date.
    Texture* GlyphPage(int page);

    // Icons that texts show inline, by the name of their set; the set named "" stands in for texts that name none.
    void SetInlineSprites(const std::string& set, std::vector<SharedSprite> icons);
    SharedSprite FindInlineSprite(const InlineSprite& icon) const;
    float InlineSpriteAspect(const InlineSprite& icon) const;

    // The one field that has the focus, if any: a new one takes it from the last.
    void Focus(InputField& field);
    void Unfocus(const InputField& field);

    // Draw calls of the last frame drawn.
    int DrawCalls() const;

private:
    void FitCanvases();
    void StartDrawing();

    std::vector<Canvas*> canvases;
    PointerDispatch pointer;
    Tracked drawing;  // owns the overlay pass
    std::unique_ptr<UiRenderer> renderer;
    std::unique_ptr<FontSet> fonts;
    Ref<InputField> focused;
    std::vector<SharedTexture> glyphPages;
    std::vector<std::uint32_t> glyphPageVersions;
    std::map<std::string, std::vector<SharedSprite>, std::less<>> inlineSprites;
    std::map<std::pair<std::string, Vec4>, std::weak_ptr<const Sprite>, SpriteKeyOrder> sprites;
};

}  // namespace Pelmora
