#pragma once

#include <optional>

#include "engine/core/Event.h"

namespace Pelmora::Playtest {

// The player's dive window as the hold ring shows it, watched from the moment it opens until the dive is graded. It
// follows the run's game manager for as long as it lives.
class DiveWindow {
public:
    DiveWindow();
    DiveWindow(const DiveWindow&) = delete;
    DiveWindow& operator=(const DiveWindow&) = delete;
    ~DiveWindow();

    // How far the car has come from the window's start to the perfect dive point, 0 to 1, while the window is open.
    std::optional<float> Fill() const;

private:
    bool open = false;
    Subscription opened;
    Subscription graded;
};

}  // namespace Pelmora::Playtest
