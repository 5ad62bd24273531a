#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Pelmora::TamblinUi {

// A registry entry: the panel's scene object, read as its component of class T. T need only be complete where the
// entry is used, so the registry can name every panel of the game without knowing any of them. Empty until the
// registry is created, and again once the object is gone.
template <class T>
class PanelRef {
public:
    Ref<SceneObject> object;

    T* Get() const { return object ? object->Find<T>() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        if (!object) ThrowEmptyRef();
        return object->Get<T>();
    }
    // The component as one of the navigator's contracts; null where it has none.
    template <class Contract>
    Contract* As() const {
        return object ? object->Find<Contract>() : nullptr;
    }
};

}  // namespace Pelmora::TamblinUi
