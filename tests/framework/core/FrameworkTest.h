#pragma once

#include "framework/core/ThreadUtility.h"
#include "support/EngineTest.h"

namespace Ambrel {

// A running engine whose thread is the framework's main thread.
class FrameworkTest : public Pelmora::EngineTest {
protected:
    FrameworkTest() { Utility::ThreadUtility::SetMainThreadId(); }
};

}  // namespace Ambrel
