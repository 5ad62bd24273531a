#include "framework/core/Exceptions.h"

#include <cctype>
#include <mutex>

#include "engine/core/Console.h"
#include "framework/core/PropertyTree.h"
#include "framework/core/ThreadUtility.h"

namespace Ambrel {

namespace {

constexpr std::string_view throwExceptionsPropertyPath = "throwExceptions";

std::atomic<bool> throwExceptions = false;
// The followed property and the subscription to its changes; main thread.
std::shared_ptr<Property> followed;
Pelmora::Subscription following;

bool IsTrue(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text == "true";
}

}  // namespace

void Exceptions::Initialize(const std::shared_ptr<PropertyTree>& diagnosticsConfig) {
    Deinitialize();
    if (diagnosticsConfig) {
        followed = diagnosticsConfig->GetProperty(throwExceptionsPropertyPath);
        if (!followed) followed = diagnosticsConfig->GetOrCreateProperty(throwExceptionsPropertyPath);
        if (followed->Value().empty()) followed->Update("true");
    } else {
        followed = std::make_shared<Property>("true", Serialization::Json::JsonObjectType::Boolean);
    }
    throwExceptions = IsTrue(followed->Value());
    following = followed->ValueChanged.Subscribe([](const std::string& value) { throwExceptions = IsTrue(value); });
}

void Exceptions::Deinitialize() {
    following.Cancel();
    following = {};
    followed.reset();
}

bool Exceptions::ThrowsExceptions() {
    return throwExceptions;
}

Pelmora::Event<const std::exception&>& Exceptions::WouldThrow() {
    static Pelmora::Event<const std::exception&> event;
    return event;
}

void Exceptions::Report(const std::exception& exception) {
    Pelmora::Console::Error(std::string("Exception has not been thrown! ") + exception.what());
    if (Utility::ThreadUtility::IsMainThread()) {
        WouldThrow().Raise(exception);
    } else {
        // The event is the main thread's; it hears of a worker's failure in the next frame.
        Utility::ThreadUtility::ExecuteOnMainThread(
            [message = std::string(exception.what())] { WouldThrow().Raise(std::runtime_error(message)); });
    }
}

}  // namespace Ambrel
