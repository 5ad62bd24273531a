#pragma once

#include <string>
#include <utility>

#include "engine/core/Event.h"

namespace Ambrel {

// A value with change events. Setting an equal value changes nothing. For the main thread.
template <class T>
class SmartProperty {
public:
    SmartProperty() = default;
    explicit SmartProperty(T value) : storedValue(std::move(value)) {}
    virtual ~SmartProperty() = default;

    const T& Value() const { return storedValue; }
    void SetValue(T value) {
        if (value == storedValue) return;
        T previous = std::exchange(storedValue, std::move(value));
        SendUpdateEvent(previous);
    }

    // Stores without events; true when the value changed.
    bool Update(T value) {
        if (value == storedValue) return false;
        storedValue = std::move(value);
        return true;
    }

    // Runs the change step for a value stored earlier by Update.
    void SendUpdateEvent(const T& previous) {
        ValueChange();
        ValueChanged.Raise(storedValue);
        ValueChangedFrom.Raise(storedValue, previous);
        SmartPropertyValueChanged.Raise(*this);
    }

    Pelmora::Event<const T&> ValueChanged;
    Pelmora::Event<const T&, const T&> ValueChangedFrom;  // new value, previous value
    Pelmora::Event<SmartProperty&> SmartPropertyValueChanged;

protected:
    virtual void ValueChange() {}

private:
    T storedValue{};
};

}  // namespace Ambrel
