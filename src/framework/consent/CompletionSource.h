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

    // Passes at once when the result is there, else resumes in the first frame after it arrives. The wait owns the
    // state, so await it from a local (see Routine.h).
    Pelmora::Wait Wait() const {
        return Pelmora::Wait::Until([state = state] { return state->result.has_value(); });
    }
    // Once completed.
    const T& Result() const { return *state->result; }

private:
    struct State {
        std::optional<T> result;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Ambrel::Privacy
