#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Pelmora {

class GridLayoutGroup;
class RectTransform;
class SceneObject;
class ScrollRect;

// A grid of choices in a scroll view, built on the first showing and never again, and centred on the current choice
// one frame after every showing, once the grid has placed its cells. The named grids say what the entries are.
class UIGridSelectController : public Component {
public:
    Template goTemplate;
    Ref<ScrollRect> scroll;
    Ref<RectTransform> rtScrollViewport;
    Ref<RectTransform> rtContent;
    Ref<GridLayoutGroup> gridLayoutGroup;

    bool isPopulated = false;
    int entriesCounter = 0;

    void Bind(Fields& fields) override;

    void TryToPopulateScroll();

protected:
    void OnEnable() override { TryToPopulateScroll(); }

    // The names of the entries, in order.
    virtual std::vector<std::string> EntryNames() const = 0;
    // Names the made entry after `name` and sets it up.
    virtual void SetupEntry(SceneObject& entry, const std::string& name) = 0;
    // The entry to centre on, or null.
    virtual SceneObject* CurrentEntry() const = 0;

private:
    void SetScrollContentSize();
    Routine SetScrollPostion();
};

}  // namespace Pelmora
