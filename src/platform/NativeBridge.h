#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/Component.h"

// What a phone's native code offers the game: classes called by name, and messages sent back to scene objects by
// their name.
namespace Pelmora::Platform {

class NativeObject;

// An argument or a result of a native call.
using NativeValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                                 std::vector<std::string>, std::shared_ptr<NativeObject>>;
using NativeArguments = std::vector<NativeValue>;

// The failure of a native call: a class, method or field that does not exist, or an error inside it.
class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A native object or class: methods called by name, and fields read by name. Unknown names throw NativeError.
class NativeObject {
public:
    virtual ~NativeObject() = default;
    virtual NativeValue Call(std::string_view method, const NativeArguments& arguments);
    virtual NativeValue GetField(std::string_view field);
};

// Native classes by their full name, such as "com.example.Utils". What stands behind them is registered by the host.
namespace NativeClasses {

void Register(std::string className, std::shared_ptr<NativeObject> nativeClass);
// None for a class that is not there.
std::shared_ptr<NativeObject> Find(std::string_view className);
// Calls a static method; a missing class throws NativeError.
NativeValue CallStatic(std::string_view className, std::string_view method, const NativeArguments& arguments = {});
NativeValue GetStatic(std::string_view className, std::string_view field);

}  // namespace NativeClasses

// A component that takes native messages sent to its object's name.
class NativeMessageReceiver {
public:
    virtual ~NativeMessageReceiver() = default;
    virtual void OnNativeMessage(std::string_view method, const std::string& message) = 0;
};

namespace NativeMessages {

// Delivers `message` to every NativeMessageReceiver on the active object named `objectName`, at the start of the next
// frame on the main thread, as a phone does. Any thread may send. A message for an object that is not there is
// written to the console and dropped.
void Send(std::string objectName, std::string method, std::string message);

}  // namespace NativeMessages

}  // namespace Pelmora::Platform
