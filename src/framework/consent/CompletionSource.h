#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Routine.h"

namespace Ambrel::Privacy {

// A result that a callback supplies later and a routine awaits. The first result counts; later ones are ignored.
// Copies share one result. Main thread only.
template <class T>
class CompletionSource {
public:
    bool TrySetResult(T value) {
        if (state->result) return false;
        state->result = std::move(value);
        return true;
    }
    bool IsCompleted() const { return state->result.has_value(); }

    // Resumes, at the latest in the frame after the result arrives, with that result.
    Pelmora::Task<T> Wait() const { return WaitFor(state); }

private:
    struct State {
        std::optional<T> result;
    };

    static Pelmora::Task<T> WaitFor(std::shared_ptr<State> state) {
        co_await Pelmora::Wait::Until([state] { return state->result.has_value(); });
        co_return *state->result;
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Ambrel::Privacy
