#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Event.h"

namespace Ambrel {

class PropertyTree;
class SmartPropertyBase;

// Reports programming errors: thrown when the "diagnostics" setting `throwExceptions` is on, otherwise raised as
// `WouldThrow` and written to the engine console. Until `Initialize` runs, nothing is thrown.
class Exceptions {
public:
    // Follows the "throwExceptions" value of the tree (absent counts as "true"), now and after later patches.
    static void Initialize(const std::shared_ptr<PropertyTree>& diagnosticsConfig);
    static void Deinitialize();

    static bool ThrowsExceptions();

    template <class E>
    requires std::derived_from<E, std::exception>
    static void Throw(const E& exception) {
        if (ThrowsExceptions()) throw exception;
        Report(exception);
    }

    // Raised on the main thread, in place of a throw.
    static Pelmora::Event<const std::exception&>& WouldThrow();

private:
    static void Report(const std::exception& exception);
};

}  // namespace Ambrel
