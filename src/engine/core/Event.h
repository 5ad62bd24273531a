#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace Pelmora {

using Action = std::function<void()>;

// Runs an optional callback.
template <class... Params, class... Args>
void InvokeIfSet(const std::function<void(Params...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

// Clears an optional callback and then runs it, so that it may set its own successor.
template <class... Params, class... Args>
void InvokeOnce(std::function<void(Params...)>& callback, Args&&... args) {
    std::function<void(Params...)> taken;
    taken.swap(callback);
    InvokeIfSet(taken, std::forward<Args>(args)...);
}

// A handle to one handler of an event. Dropping the handle leaves the handler subscribed.
class Subscription {
public:
    struct State {
        bool cancelled = false;
        bool owned = false;
        Ref<const Tracked> owner;

        bool IsLive() const { return !cancelled && (!owned || owner); }
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<State> state) : state(std::move(state)) {}

    void Cancel() const {
        if (const auto live = state.lock()) live->cancelled = true;
    }

private:
    std::weak_ptr<State> state;
};

// Handlers run in the order they joined. The event may be raised, joined, left or destroyed from inside a handler: one
// that joins then waits for the next raise, and one that leaves is not called any more. For the main thread only.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The subscription ends with `owner`. `handler` is a callable or one of the owner's member functions, and either
    // takes the event's arguments or none.
    template <class Owner, class Callable>
    Subscription Subscribe(Owner* owner, Callable handler) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Add(owner, [owner, handler](Args... args) { Call(handler, args..., owner); });
        } else {
            return Add(owner, [handler](Args... args) mutable { Call(handler, args...); });
        }
    }

    // For handlers that nothing owns, such as those of static facades.
    Subscription Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }

    // Ends every subscription of `owner`.
    void Unsubscribe(const Tracked* owner) {
        for (const auto& slot : slots) slot->cancelled |= slot->owned && slot->owner == owner;
    }

    void Clear() {
        for (const auto& slot : slots) slot->cancelled = true;
        slots.clear();
    }

    bool HasSubscribers() const {
        for (const auto& slot : slots) {
            if (slot->IsLive()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const auto current = slots;
        for (const auto& slot : current) {
            if (slot->IsLive()) slot->handler(args...);
        }
    }

private:
    struct Slot : Subscription::State {
        Handler handler;
    };

    template <class Callable, class... Object>
    static void Call(Callable& handler, Args&... args, Object... object) {
        if constexpr (std::is_invocable_v<Callable&, Object..., Args&...>) {
            std::invoke(handler, object..., args...);
        } else {
            std::invoke(handler, object...);
        }
    }

    Subscription Add(const Tracked* owner, Handler handler) {
        std::erase_if(slots, [](const auto& slot) { return !slot->IsLive(); });
        const auto slot = std::make_shared<Slot>();
        slot->owned = owner != nullptr;
        slot->owner = owner;
        slot->handler = std::move(handler);
        slots.push_back(slot);
        return Subscription(slot);
    }

    std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace Pelmora
