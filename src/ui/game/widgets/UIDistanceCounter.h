#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Pelmora {

class Canvas;
class CanvasGroup;
class SceneObject;
class Text;

// The jump counter at the top of the screen: the metres of the jump while the car flies, and after a landing a badge,
// either the new record or the distance of the last jump.
class UIDistanceCounter : public Component {
public:
    static constexpr float shownY = 52;    // anchored y when shown
    static constexpr float hiddenY = 212;  // above the top edge

    Ref<Canvas> canvas;
    Ref<Text> textDistance;
    Ref<SceneObject> rt;
    Ref<CanvasGroup> cg;
    Ref<Text> textNewBestJumpRecord;     // the new-record badge
    Ref<Text> textNoRecordJumpDistance;  // the last-jump badge
    bool isPrepared = false;
    bool isNewRecord = false;  // which badge is current

    void Bind(Fields& fields) override;

    void SetDistance(const std::string& text);
    void Prepare(bool ignoreAnimations);
    void TweenIn();
    void TweenOut();
    void Show();
    void Hide();
    void BringToFront();
    void BringToBack();
    void NewBestJumpRecord(bool newRecord);
    void ResetNewBestRecord();

private:
    Text& CurrentBadge() const;
};

}  // namespace Pelmora
