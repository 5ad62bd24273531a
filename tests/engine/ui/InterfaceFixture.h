#pragma once

#include "engine/core/Display.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace Pelmora {

// A running engine with one canvas on a 540 × 960 screen, where a canvas unit is 0.375 pixels.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        Display::SetSize(540, 960);
        root = &SceneObject::CreateRect("Canvas");
        canvas = &root->Add<Canvas>();
        RunFrames();
    }

    // An image of `size` canvas units whose centre stands `center` units from the canvas's centre.
    SceneObject& Panel(const std::string& name, Vec2 center, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::CreateRect(name, parent ? parent : root);
        object.GetRect().SetAnchoredPosition(center);
        object.GetRect().SetSizeDelta(size);
        object.Add<Image>();
        return object;
    }

    // The screen point of a canvas point given from the canvas's centre.
    static Vec2 Screen(Vec2 canvasPoint) { return Vec2(270, 480) + canvasPoint * 0.375f; }

    void Tap(Vec2 canvasPoint) {
        InputFeed::PointerDown(Screen(canvasPoint));
        RunFrames();
        InputFeed::PointerUp(Screen(canvasPoint));
        RunFrames();
    }

    // Presses at `from`, moves to `to` in `steps` frames and lets go there.
    void Drag(Vec2 from, Vec2 to, int steps) {
        InputFeed::PointerDown(Screen(from));
        RunFrames();
        for (int step = 1; step <= steps; ++step) {
            InputFeed::PointerMove(Screen(from + (to - from) * (float(step) / float(steps))));
            RunFrames();
        }
        InputFeed::PointerUp(Screen(to));
        RunFrames();
    }

    SceneObject* root = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace Pelmora
