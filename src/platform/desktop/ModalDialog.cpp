/*
 * Builds a dialog as a tree of scene objects: a persistent root with its own canvas, a dimmer, and
 * a panel with title, text and buttons. Open first works out the panel's height from the buttons
 * given, then places the parts from the top down. It records the root in a shared list, which
 * OpenKind reads to name the newest dialog still open. Close only asks for destruction; the list
 * drops such dialogs the next time it is used.
 */
#include "platform/desktop/ModalDialog.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Pelmora::Desktop::ModalDialog {

namespace {

// Above the game's own interface and its popups.
constexpr int sortingOrder = 1000;
constexpr const char* rootPrefix = "Dialog ";

// Canvas units, on the 1440 × 2560 reference.
constexpr float panelWidth = 1240;
constexpr float padding = 70;
constexpr float cornerRadius = 64;
constexpr float titleHeight = 140;
constexpr float textHeight = 340;
constexpr float buttonHeight = 170;
constexpr float primaryButtonHeight = 210;
constexpr float buttonGap = 40;
constexpr float titleSize = 84;
constexpr float textSize = 54;
constexpr float buttonTextSize = 52;
constexpr float primaryButtonTextSize = 68;

constexpr Color dimColor{0, 0, 0, 0.62f};
constexpr Color panelColor = Color::FromHex(0xFFFFFF);
constexpr Color panelBorderColor = Color::FromHex(0x5C6982);
constexpr Color inkColor = Color::FromHex(0x2A3142);
constexpr Color primaryColor = Color::FromHex(0x69E718);
constexpr Color primaryInkColor = Color::FromHex(0x03532B);
constexpr Color secondaryColor = Color::FromHex(0xE6EAF2);

// Oldest first. A dialog destroyed by other means reads as empty and is passed over.
std::vector<Ref<SceneObject>>& OpenDialogs() {
    static std::vector<Ref<SceneObject>> dialogs;
    // Dialogs awaiting destruction are dropped as well, so one that was just closed no longer
    // counts, even within the same frame.
    std::erase_if(dialogs, [](const Ref<SceneObject>& dialog) { return !dialog || dialog->IsBeingDestroyed(); });
    return dialogs;
}

SceneObject& Rect(const std::string& name, SceneObject& parent, Vec2 center, Vec2 size) {
    SceneObject& object = SceneObject::CreateRect(name, &parent);
    object.GetRect().SetAnchoredPosition(center);
    object.GetRect().SetSizeDelta(size);
    return object;
}

void AddText(SceneObject& object, const std::string& text, float size, Color color) {
    Text& label = object.Add<Text>();
    label.SetText(text);
    label.settings.fontSize = size;
    label.settings.autoSize = true;
    // The given size is also the upper limit of automatic sizing, so a long text can shrink to fit
    // its box but a short one does not grow.
    label.settings.maxSize = size;
    // Texts come from the caller, so markup in them is shown as written.
    label.settings.richText = false;
    label.color = color;
    // Otherwise the label would catch the tap meant for the button under it.
    label.raycastTarget = false;
}

void AddButton(SceneObject& panel, const DialogButton& button, Vec2 center, Vec2 size) {
    SceneObject& object = Rect(button.objectName, panel, center, size);
    Image& face = object.Add<Image>();
    face.color = button.primary ? primaryColor : secondaryColor;
    // Half the height as radius gives the button fully round ends.
    face.cornerRadius = size.y / 2;
    // The label is narrower than its button by `padding`, which leaves 35 units free on each side.
    AddText(Rect("Label", object, {0, 0}, size - Vec2(padding, 0)), button.label,
            button.primary ? primaryButtonTextSize : buttonTextSize, button.primary ? primaryInkColor : inkColor);
    object.Add<Button>().onClick.Subscribe(button.onClick);
}

}  // namespace

SceneObject& Open(DialogContent content) {
    SceneObject& root = SceneObject::CreateRect(rootPrefix + content.kind);
    // A native screen outlives the scene below it.
    root.MakePersistent();
    Canvas& canvas = root.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;

    // The dimmer stretches over the whole screen and takes the touches meant for what lies below.
    SceneObject& dimmer = SceneObject::CreateRect("Dimmer", &root);
    dimmer.GetRect().SetAnchors({0, 0}, {1, 1});
    dimmer.GetRect().SetSizeDelta({0, 0});
    dimmer.Add<Image>().color = dimColor;

    const auto secondary = std::ranges::count_if(content.buttons, [](const auto& button) { return !button.primary; });
    const auto primary = std::ssize(content.buttons) - secondary;
    const float innerWidth = panelWidth - 2 * padding;
    // The plain buttons add one row however many they are, the primary ones a row each. Two plain
    // and one primary give 170 + 40 + 210 + 40 = 460, and the panel is then 70 + 140 + 40 + 340 +
    // 40 + 460 + 70 = 1160 high.
    const float buttonsHeight = (secondary > 0 ? buttonHeight + buttonGap : 0) +
                                static_cast<float>(primary) * (primaryButtonHeight + buttonGap);
    const float panelHeight = padding + titleHeight + buttonGap + textHeight + buttonGap + buttonsHeight + padding;

    SceneObject& panel = Rect("Panel", root, {0, 0}, {panelWidth, panelHeight});
    Image& face = panel.Add<Image>();
    face.color = panelColor;
    face.cornerRadius = cornerRadius;
    face.borderWidth = 8;
    face.borderColor = panelBorderColor;

    // `top` is the upper edge of the next part, measured upward from the panel's middle. At a
    // height of 1160 it starts at 510, is 330 after the title and -50 after the text. Each step
    // down must match a term of `panelHeight`, or the parts no longer fit the panel.
    float top = panelHeight / 2 - padding;
    AddText(Rect("Title", panel, {0, top - titleHeight / 2}, {innerWidth, titleHeight}), content.title, titleSize,
            inkColor);
    top -= titleHeight + buttonGap;
    AddText(Rect("Text", panel, {0, top - textHeight / 2}, {innerWidth, textHeight}), content.text, textSize, inkColor);
    top -= textHeight + buttonGap;

    // The plain buttons share one row; each primary one has a row of its own below them.
    if (secondary > 0) {
        // Two buttons in the inner width of 1100 get (1100 - 40) / 2 = 530 each, with centres at
        // -285 and 285. The check above keeps this from dividing by zero.
        const float width =
            (innerWidth - buttonGap * static_cast<float>(secondary - 1)) / static_cast<float>(secondary);
        float left = -innerWidth / 2;
        for (const auto& button : content.buttons) {
            if (button.primary) continue;
            AddButton(panel, button, {left + width / 2, top - buttonHeight / 2}, {width, buttonHeight});
            left += width + buttonGap;
        }
        top -= buttonHeight + buttonGap;
    }
    for (const auto& button : content.buttons) {
        if (!button.primary) continue;
        AddButton(panel, button, {0, top - primaryButtonHeight / 2}, {innerWidth, primaryButtonHeight});
        top -= primaryButtonHeight + buttonGap;
    }

    // Added at the end, since OpenKind takes the last entry for the topmost; the canvases all
    // share one sorting order.
    OpenDialogs().push_back(Ref<SceneObject>(root));
    return root;
}

void Close(SceneObject& dialog) {
    dialog.Destroy();
}

std::string OpenKind() {
    auto& dialogs = OpenDialogs();
    if (dialogs.empty()) return "None";
    // Cuts the prefix that Open put before the kind, so "Dialog Privacy" gives "Privacy".
    return dialogs.back()->name.substr(std::string_view(rootPrefix).size());
}

}  // namespace Pelmora::Desktop::ModalDialog
