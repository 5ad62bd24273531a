#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace Ambrel {

// What every service of `Core` offers.
class ICoreServiceBase : public Pelmora::Tracked {
public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

// Role interfaces derive from it virtually, so that a service is one ICoreService whatever it implements.
class ICoreService : public virtual ICoreServiceBase {};

// A service that finishes starting or stopping later, and says so through its events.
class IAsyncCoreService : public virtual ICoreService {
public:
    Pelmora::Event<> WillInitialize;
    Pelmora::Event<> InitializationSucceeded;
    Pelmora::Event<> InitializationFailed;
    Pelmora::Event<> WillDeinitialize;
    Pelmora::Event<> Deinitialized;
};

// A service that starts and stops at once. A subclass supplies OnInitialize and OnDeinitialize.
class CoreService : public virtual ICoreService {
public:
    bool IsInitialized() const final { return initialized; }
    void Initialize() final;
    void Deinitialize() final;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnDeinitialize() = 0;

private:
    bool initialized = false;
};

// A service that reports the end of its start and its stop through a callback, which may come in a later frame.
class AsyncCoreService : public IAsyncCoreService {
public:
    bool IsInitialized() const final { return initialized; }
    void Initialize() final;
    void Deinitialize() final;

protected:
    virtual void OnInitialize(std::function<void(bool)> finished) = 0;
    virtual void OnDeinitialize(std::function<void()> done) = 0;

private:
    bool initialized = false;
};

}  // namespace Ambrel
