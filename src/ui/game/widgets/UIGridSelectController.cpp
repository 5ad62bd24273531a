/*
 * Fills a scrolling grid from a template and brings the current entry into view. The first
 * TryToPopulateScroll makes one entry per name, lets the derived class fill it, and sizes the
 * content from the number of entries; later calls skip to the centring routine.
 */
#include "ui/game/widgets/UIGridSelectController.h"

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/toolkit/Extensions.h"

namespace Pelmora {

void UIGridSelectController::Bind(Fields& fields) {
    PELMORA_BIND(fields, goTemplate, scroll, rtScrollViewport, rtContent, gridLayoutGroup);
}

void UIGridSelectController::TryToPopulateScroll() {
    if (!isPopulated) {
        for (const std::string& name : EntryNames()) {
            SceneObject& entry = goTemplate.Instantiate(&rtContent->Object());
            SetupEntry(entry, name);
            entry.SetActive(true);
            ++entriesCounter;
        }
        isPopulated = true;
        SetScrollContentSize();
    }
    StartRoutine(SetScrollPostion());
}

void UIGridSelectController::SetScrollContentSize() {
    // Every row, the last one too when it is not full.
    const int columns = std::max(1, gridLayoutGroup->constraintCount);
    // Rounds up: 10 entries in 4 columns give 13 / 4 = 3 rows, and 8 give 11 / 4 = 2. The minimum
    // of one column above prevents a division by zero.
    const int rows = (entriesCounter + columns - 1) / columns;
    const GridLayoutGroup& grid = *gridLayoutGroup;
    rtContent->SetHeight((grid.cellSize.y + grid.spacing.y) * float(rows) + grid.padding.top + grid.padding.bottom);
}

Routine UIGridSelectController::SetScrollPostion() {
    co_await Wait::EndOfFrame();
    // With no current entry the scroll stays where it is.
    if (SceneObject* current = CurrentEntry())
        TamblinUi::Extensions::CenterScrollOnItem(*scroll, *rtScrollViewport, current->GetRect());
}

}  // namespace Pelmora
