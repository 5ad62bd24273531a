#pragma once

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/InterfaceResources.h"
#include "engine/ui/PointerDispatch.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRenderer.h"

namespace Pelmora {

class Canvas;
class InputField;

// The running interface: the enabled canvases, the finger's events, the layouts and the drawing. It comes into being
// with the first canvas.
class InterfaceSystem : public System {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // Fits the root canvases to the screen and lists what they draw.
    std::vector<UiDrawItem> DrawList();

    void Run(FramePhase phase) override;

    InterfaceResources& Resources() { return resources; }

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
    InterfaceResources resources;
    Ref<InputField> focused;
};

}  // namespace Pelmora
