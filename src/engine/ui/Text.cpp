#include "engine/ui/Text.h"

#include <utility>

#include "engine/render/TextFonts.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/RichText.h"
#include "engine/ui/InterfaceSystem.h"

namespace Pelmora {
namespace {

bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.autoSize == b.autoSize && a.minSize == b.minSize && a.maxSize == b.maxSize &&
           a.horizontal == b.horizontal && a.vertical == b.vertical && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing && a.color == b.color && a.richText == b.richText;
}

// Far larger than any screen, so that an unwrapped text never runs out of room.
constexpr float unboundedLength = 1e6f;

// Laid out in place of the text's own colour, which is applied when the glyphs are drawn, so that a colour tag
// replaces it while a change of it needs no new layout.
constexpr Color ownColor{-1, -1, -1, 1};

}  // namespace

void Text::Bind(Fields& fields) {
    Graphic::Bind(fields);
    PELMORA_BIND(fields, text, outlineWidth, outlineColor, shadowColor, shadowOffset);
    fields.Bind("fontSize", settings.fontSize);
    fields.Bind("autoSize", settings.autoSize);
    fields.Bind("minSize", settings.minSize);
    fields.Bind("maxSize", settings.maxSize);
    fields.Bind("horizontalAlignment", settings.horizontal);
    fields.Bind("verticalAlignment", settings.vertical);
    fields.Bind("wrap", settings.wrap);
    fields.Bind("lineSpacing", settings.lineSpacing);
    fields.Bind("richText", settings.richText);
}

std::string Text::VisibleText() const {
    return settings.richText ? PlainText(text) : text;
}

const TextLayout& Text::LayOut(Cached& cache, Rect box, bool wrap) const {
    TextSettings wanted = settings;
    wanted.wrap = wrap && settings.wrap;
    wanted.color = ownColor;
    if (cache.valid && cache.markup == text && cache.box == box && SameSettings(cache.settings, wanted)) {
        return cache.layout;
    }
    auto& resources = Runtime::Get<InterfaceSystem>().Resources();
    wanted.spriteAspect = [&resources](const InlineSprite& icon) { return resources.InlineSpriteAspect(icon); };
    cache.layout = LayOutText(text, wanted, box, TextFonts::Instance().Fonts());
    cache.markup = text;
    cache.box = box;
    cache.settings = std::move(wanted);
    cache.valid = true;
    return cache.layout;
}

const TextLayout& Text::Layout() const {
    return LayOut(shown, GetRect().LocalRect(), true);
}

Vec2 Text::PreferredSize() const {
    const TextLayout& layout = LayOut(unwrapped, {Vec2(-unboundedLength), Vec2(unboundedLength)}, false);
    return layout.bounds.Size();
}

LayoutSizes Text::WidthSizes() const {
    const float width = PreferredSize().x;
    return {0, width, 0};
}

LayoutSizes Text::HeightSizes() const {
    // Wrapped at the present width, however tall that makes it.
    const Rect own = GetRect().LocalRect();
    const Rect tall{{own.min.x, -unboundedLength}, {own.max.x, unboundedLength}};
    const float height = LayOut(wrapped, tall, true).bounds.Size().y;
    return {0, height, 0};
}

Vec2 Text::CaretPoint(int index) const {
    const TextLayout& layout = Layout();
    for (const GlyphQuad& glyph : layout.glyphs) {
        if (glyph.character == index) return {glyph.min.x, layout.bounds.Center().y};
    }
    if (layout.glyphs.empty()) {
        const Rect own = GetRect().LocalRect();
        const float x = settings.horizontal == HorizontalAlignment::Left    ? own.min.x
                        : settings.horizontal == HorizontalAlignment::Right ? own.max.x
                                                                            : own.Center().x;
        return {x, own.Center().y};
    }
    return {layout.bounds.max.x, layout.bounds.Center().y};
}

void Text::Build(UiGeometry& out) const {
    const TextLayout& layout = Layout();
    auto& resources = Runtime::Get<InterfaceSystem>().Resources();
    TextFonts& fonts = TextFonts::Instance();
    const Color own = DrawnColor();
    TextLayout coloured{.glyphs = layout.glyphs, .characterCount = layout.characterCount};
    for (GlyphQuad& glyph : coloured.glyphs) {
        const bool untagged = glyph.color.r == ownColor.r && glyph.color.g == ownColor.g && glyph.color.b == ownColor.b;
        glyph.color = untagged ? own : glyph.color.WithAlpha(glyph.color.a * own.a);
    }
    const std::vector<GlyphQuad> glyphs =
        characterLooks.empty() ? std::move(coloured.glyphs) : ApplyCharacterLooks(coloured, characterLooks);
    out.outlineEm = std::max(outlineWidth, 0.0f);

    // Every glyph's shadow, then every glyph's outline, then every glyph's fill, so that where glyphs overlap, as
    // joined letters do, no outline cuts across a neighbour's fill. The layers share the atlas page, and so a call.
    // A vertex's colour fills the glyph and its accent the outline around it; the shadow wears both.
    const auto addLayer = [&](Vec2 offset, const auto& paint) {
        for (const GlyphQuad& glyph : glyphs) {
            out.UseTexture(fonts.Page(glyph.page).get(), true);
            // Page coordinates run down the page, texture coordinates up.
            const Rect area{glyph.min + offset, glyph.max + offset};
            const Rect uv{{glyph.uvMin.x, 1 - glyph.uvMax.y}, {glyph.uvMax.x, 1 - glyph.uvMin.y}};
            const auto [fill, accent] = paint(glyph);
            const std::size_t first = out.vertices.size();
            out.AddQuad(area, uv, fill);
            for (std::size_t i = first; i < out.vertices.size(); ++i) {
                out.vertices[i].accent = accent;
                out.vertices[i].fieldScale = glyph.fieldScale;
            }
        }
    };
    if (shadowColor.a > 0) {
        const Color shadow = shadowColor.WithAlpha(shadowColor.a * own.a);
        addLayer(shadowOffset, [&](const GlyphQuad&) { return std::pair{shadow, shadow}; });
    }
    if (out.outlineEm > 0 && outlineColor.a > 0) {
        addLayer(Vec2(0), [&](const GlyphQuad& glyph) {
            return std::pair{Colors::clear, outlineColor.WithAlpha(outlineColor.a * glyph.color.a)};
        });
    }
    addLayer(Vec2(0), [](const GlyphQuad& glyph) { return std::pair{glyph.color, Colors::clear}; });

    for (const SpritePlacement& placed : layout.sprites) {
        const SharedSprite icon = resources.FindInlineSprite(placed.sprite);
        if (!icon) continue;
        out.UseTexture(icon->texture.get());
        const int index = placed.character;
        const float alpha = index < int(characterLooks.size()) ? characterLooks[std::size_t(index)].alpha : 1;
        out.AddQuad(placed.rect, icon->UvRect(), Colors::white.WithAlpha(own.a * alpha));
    }
}

}  // namespace Pelmora
