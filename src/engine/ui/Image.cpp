/*
 * Connects a sprite and its look to ImageGeometry, and reads sprites from data. Build passes the
 * sprite's texture area, size and border on with the drawn colour, then adds a shape for rounded
 * corners or a border. Fields of `look` are bound under flat names beside the image's own.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/InterfaceSystem.h"

namespace Pelmora {

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    PELMORA_BIND(fields, sprite, cornerRadius, borderWidth, borderColor);
    fields.Bind("type", look.type);
    fields.Bind("preserveAspect", look.preserveAspect);
    fields.Bind("fillCenter", look.fillCenter);
    fields.Bind("pixelsPerUnitMultiplier", look.pixelsPerUnitMultiplier);
    fields.Bind("fillMethod", look.fillMethod);
    fields.Bind("fillOrigin", look.fillOrigin);
    fields.Bind("fillAmount", look.fillAmount);
    fields.Bind("fillClockwise", look.fillClockwise);
}

void Image::Build(UiGeometry& out) const {
    ImageSource source;
    // Without a sprite the source keeps its defaults; its pixel size of 0 makes Covered return the
    // whole rectangle.
    if (sprite) source = {sprite->UvRect(), sprite->Size(), sprite->border};
    const Rect rect = GetRect().LocalRect();
    ImageGeometry::Build(look, source, rect, DrawnColor(), out);
    if (cornerRadius > 0 || borderWidth > 0) {
        // The shape follows the covered area, not the rectangle: a 200 by 100 sprite that keeps
        // its aspect in a 100 by 100 rectangle gets a half size of 50 by 25. The border takes the
        // control's tint but not `color`.
        const Rect covered = ImageGeometry::Covered(look, source, rect);
        out.shape = {covered.Center(), covered.Size() * 0.5f, cornerRadius, borderWidth, borderColor * Tint()};
    }
}

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->Size());
}

void Read(const DataNode& node, SharedSprite& out) {
    std::string name;
    Vec4 border{0};
    if (node.IsObject()) {
        node.AllowOnly({"file", "border"});
        name = node["file"].As<std::string>();
        border = node.Get("border", border);
    } else {
        name = node.As<std::string>();
    }
    // An empty name clears the sprite without an error, while a name that finds no picture fails
    // on the node.
    if (name.empty()) {
        out = nullptr;
        return;
    }
    out = Runtime::Get<InterfaceSystem>().Resources().FindSprite(name, border);
    if (!out) node.Fail("\"" + name + "\" cannot be read as a picture");
}

}  // namespace Pelmora
