/*
 * Connects the game with native code in both directions. Calls into native code look up a
 * registered object by class name and run on the caller's thread. Messages from native code are
 * posted to the runtime and find their scene object only when they are delivered, so the object
 * may appear or vanish after the sending.
 */
#include "platform/NativeBridge.h"

#include <map>
#include <mutex>

#include "engine/core/Console.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace Pelmora::Platform {

namespace {

struct ClassTable {
    std::mutex mutex;
    // The transparent std::less<> lets Find search with a string_view without building a string.
    // Access needs the mutex.
    std::map<std::string, std::shared_ptr<NativeObject>, std::less<>> classes;
};

ClassTable& Classes() {
    static ClassTable table;
    return table;
}

void Deliver(const std::string& objectName, const std::string& method, const std::string& message) {
    SceneObject* object = Scenes::Find(objectName);
    if (!object) {
        Console::Warning("A native message \"" + method + "\" for the object \"" + objectName +
                         "\", which is not there, was dropped.");
        return;
    }
    // The receivers are gathered first, because a handler that changes the object's components
    // would otherwise disturb the loop over them.
    std::vector<NativeMessageReceiver*> receivers;
    for (const auto& component : object->Components()) {
        if (auto* receiver = dynamic_cast<NativeMessageReceiver*>(component.get())) receivers.push_back(receiver);
    }
    for (NativeMessageReceiver* receiver : receivers) {
        Runtime::Current().Guard([&] { receiver->OnNativeMessage(method, message); });
    }
}

}  // namespace

NativeValue NativeObject::Call(std::string_view method, const NativeArguments&) {
    throw NativeError("No native method \"" + std::string(method) + "\"");
}

NativeValue NativeObject::GetField(std::string_view field) {
    throw NativeError("No native field \"" + std::string(field) + "\"");
}

namespace NativeClasses {

// A second registration under the same name replaces the first, and a null object reads as a
// missing class.
void Register(std::string className, std::shared_ptr<NativeObject> nativeClass) {
    std::lock_guard lock(Classes().mutex);
    Classes().classes[std::move(className)] = std::move(nativeClass);
}

// The returned shared_ptr keeps the object alive after the lock is released, even if Register
// replaces it meanwhile.
std::shared_ptr<NativeObject> Find(std::string_view className) {
    std::lock_guard lock(Classes().mutex);
    const auto found = Classes().classes.find(className);
    return found == Classes().classes.end() ? nullptr : found->second;
}

NativeValue CallStatic(std::string_view className, std::string_view method, const NativeArguments& arguments) {
    const auto nativeClass = Find(className);
    if (!nativeClass) throw NativeError("No native class \"" + std::string(className) + "\"");
    // The table is no longer locked here, so a native method may itself use Find or Register
    // without a deadlock.
    return nativeClass->Call(method, arguments);
}

NativeValue GetStatic(std::string_view className, std::string_view field) {
    const auto nativeClass = Find(className);
    if (!nativeClass) throw NativeError("No native class \"" + std::string(className) + "\"");
    return nativeClass->GetField(field);
}

}  // namespace NativeClasses

namespace NativeMessages {

void Send(std::string objectName, std::string method, std::string message) {
    // The strings move into the closure because it runs after Send has returned.
    Runtime::Current().Post([objectName = std::move(objectName), method = std::move(method),
                             message = std::move(message)] { Deliver(objectName, method, message); });
}

}  // namespace NativeMessages

}  // namespace Pelmora::Platform
