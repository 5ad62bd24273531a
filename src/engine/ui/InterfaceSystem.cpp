/*
 * Keeps the list of canvases and drives them through the frame: fitting, layout, pointer events
 * and drawing. The pointer and the overlay pass each build a fresh draw list from the same
 * canvases. Those are held as plain pointers, so a canvas must be removed before it is destroyed.
 */
#include "engine/ui/InterfaceSystem.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"

namespace Pelmora {

namespace {

// Over everything the cameras draw.
constexpr int interfaceOverlayOrder = 100;

}  // namespace

void InterfaceSystem::Add(Canvas& canvas) {
    StartDrawing();
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
}

void InterfaceSystem::StartDrawing() {
    // The renderer doubles as the mark that the overlay pass is registered, so further canvases
    // add no second pass.
    if (renderer) return;
    renderer = std::make_unique<UiRenderer>();
    Graphics::Instance().AddOverlayPass(drawing, interfaceOverlayOrder, [this](const FrameSize& size) {
        renderer->Draw(DrawList(), size.width, size.height);
    });
}

int InterfaceSystem::DrawCalls() const {
    return renderer ? renderer->DrawCalls() : 0;
}

void InterfaceSystem::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

void InterfaceSystem::FitCanvases() {
    for (Canvas* canvas : canvases) canvas->FitToScreen();
}

std::vector<UiDrawItem> InterfaceSystem::DrawList() {
    FitCanvases();
    return CollectUiDrawList(canvases);
}

void InterfaceSystem::Focus(InputField& field) {
    InputField* last = focused.Get();
    // The new field is stored before the old one is deactivated, so an Unfocus call from the old
    // field no longer matches and cannot clear the new focus.
    focused = field;
    if (last && last != &field) last->DeactivateInputField();
}

void InterfaceSystem::Unfocus(const InputField& field) {
    if (focused == &field) focused = nullptr;
}

void InterfaceSystem::Run(FramePhase phase) {
    if (phase == FramePhase::Pointer) {
        // Layout needs the fitted canvas sizes, and the draw list needs the placed children; in
        // another order the finger would be tested against old positions.
        FitCanvases();
        Layouts::RefreshAll(canvases);
        pointer.Process(DrawList());
    } else if (phase == FramePhase::Effects) {
        FitCanvases();
        Layouts::RefreshAll(canvases);
    }
}

}  // namespace Pelmora
