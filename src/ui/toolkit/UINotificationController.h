#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {
class Gradient;
class RectTransform;
class Text;
}  // namespace Pelmora

namespace Pelmora::TamblinUi {

// The toast: one upper-case message that slides down into place, stays a while and slides back up. A new message
// replaces the one showing; there is no queue.
class UINotificationController : public Component {
public:
    static inline Ref<UINotificationController> instance;

    Ref<RectTransform> containerNotificationMsg;
    Ref<Gradient> gradientNotificationMsg;  // behind the text
    Ref<Text> textNotificationMsg;
    float timeShow = 0.25f;  // seconds of the entry
    float timeHide = 0.15f;  // seconds of the exit

    void Bind(Fields& fields) override;

    // Shows `textNotification` for `duration` seconds between its entry and its exit.
    void ShowNotificationMsg(const std::string& textNotification, float duration);
    // The hidden state from which every toast starts.
    void PrepareNotification();

protected:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override { PrepareNotification(); }
};

}  // namespace Pelmora::TamblinUi
