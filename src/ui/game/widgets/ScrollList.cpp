/*
 * Stacks rows made from a template, with `height` as the offset of the next one.
 */
#include "ui/game/widgets/ScrollList.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Pelmora {

ScrollList::ScrollList(RectTransform& content) : content(&content) {
    content.SetHeight(0);
}

SceneObject& ScrollList::Append(const Template& row, const std::string& name, float gap) {
    SceneObject& made = row.Instantiate(&content->Object());
    made.name = name;
    RectTransform& rect = made.GetRect();
    // Down is negative y: with rows of 100 and gaps of 10, the third row lands at -220.
    rect.SetAnchoredPosition({0, -height});
    height += rect.Size().y + gap;
    content->SetHeight(height);
    made.SetActive(true);
    return made;
}

}  // namespace Pelmora
