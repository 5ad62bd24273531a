#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Pelmora {

// A value that tweens can target, and a log of what their callbacks saw.
struct Box : Tracked {
    float value = 0;
};

class TweenTest : public EngineTest {
protected:
    Tween Linear(Box& box, float end, float duration) {
        return Tweens::To(
                   box, [&box] { return box.value; }, [&box](float v) { box.value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // A callback that notes `what` with the frame, in sixtieths of scaled time since the notes were last cleared.
    Action Note(std::string what) {
        return [this, what] {
            notes.push_back(what + "@" + std::to_string(int(std::lround((Time::Now() - origin) * 60))));
        };
    }
    void ClearNotes() {
        notes.clear();
        origin = Time::Now();
    }

    Box box;
    std::vector<std::string> notes;
    double origin = 0;
};

}  // namespace Pelmora
