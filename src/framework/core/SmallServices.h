#pragma once

#include "framework/core/Config.h"
#include "framework/core/CoreService.h"

namespace Ambrel {

class IActivityService : public virtual ICoreService {};

// The "activityConfig" node.
struct ActivityConfig : Config::ConfigNode {
    template <class Fields>
    void Describe(Fields&) {}
};

// Stands for the application's activity; it has nothing to wait for on a desktop and reports success at once.
class ActivityService : public AsyncCoreService, public IActivityService {
protected:
    void OnInitialize(std::function<void(bool)> finished) override { finished(true); }
    void OnDeinitialize(std::function<void()> done) override { done(); }
};

}  // namespace Ambrel

namespace Ambrel::Input {

class IInputService : public virtual ICoreService {};

// Input reaches the interface without an event object here, so there is nothing to set up.
class InputService : public CoreService, public IInputService {
protected:
    void OnInitialize() override {}
    void OnDeinitialize() override {}
};

}  // namespace Ambrel::Input
