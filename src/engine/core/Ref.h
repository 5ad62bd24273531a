#pragma once

#include <concepts>
#include <memory>

namespace Pelmora {

// The base of whatever a Ref can point at, and of whatever can own subscriptions, routines and tweens.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    // Expires when this is destroyed.
    std::weak_ptr<const void> Lifetime() const { return life; }

protected:
    // Empties every Ref ahead of the destructor, so that none leads to a half-destroyed object.
    void EndLifetime() { life.reset(); }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef();

// A reference that reads as empty once its target is destroyed. Following an empty one throws std::logic_error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), life(object ? object->Lifetime() : std::weak_ptr<const void>()) {}
    Ref(T& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return !life.expired(); }

    T* operator->() const {
        if (life.expired()) ThrowEmptyRef();
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace Pelmora
