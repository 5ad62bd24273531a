#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Pelmora {
class SceneObject;
}

// The dialogs with which a desktop stands in for a phone's native screens: a rounded panel over a dimmed screen that
// takes every touch, with a title, a text and a row of buttons below. Main thread only.
namespace Pelmora::Desktop::ModalDialog {

struct DialogButton {
    std::string objectName;  // such as "buttonAccept", so that scripted play can tap it
    std::string label;
    std::function<void()> onClick;
    bool primary = false;  // drawn large and bright, on a row of its own
};

struct DialogContent {
    std::string kind;  // what scripted play calls the dialog, such as "Privacy"
    std::string title;
    std::string text;
    std::vector<DialogButton> buttons;
};

// Shows the dialog over everything else until Close. A button's action runs after its click, and may close it.
SceneObject& Open(DialogContent content);

// Destroys the dialog at the end of the frame.
void Close(SceneObject& dialog);

// The kind of the topmost open dialog, or "None".
std::string OpenKind();

}  // namespace Pelmora::Desktop::ModalDialog
