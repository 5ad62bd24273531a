/*
 * Checks that proxy components are found by type and object name, that native messages reach them,
 * and that native classes can be called by their registered name. GetOrAddNativeProxy creates a
 * named scene object on the first request and gives the same component back on later ones. A
 * native message carries the name of such an object and is delivered when a frame runs, so the
 * message test runs a frame between sending and checking.
 */
#include <thread>

#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "framework/core/FrameworkTest.h"
#include "framework/core/NativeProxyUtility.h"
#include "platform/NativeBridge.h"

namespace Ambrel::Native {
namespace {

using Pelmora::Platform::NativeMessageReceiver;

// Remembers the messages sent to its object, and whether the initializer ran before it was enabled.
struct Receiver : Pelmora::Component, NativeMessageReceiver {
    std::vector<std::string> messages;
    bool initialized = false;
    bool initializedBeforeEnable = false;

    // Copies the flag at the moment of enabling. If the component were enabled before the
    // initializer ran, the copy would be false although initialized becomes true later.
    void OnEnable() override { initializedBeforeEnable = initialized; }
    // Joins both parts into one text, such as "onAccepted:yes", so that a single comparison checks
    // method and message.
    void OnNativeMessage(std::string_view method, const std::string& message) override {
        messages.push_back(std::string(method) + ":" + message);
    }
};

// A second component type to request under a name that is already taken by a Receiver.
struct OtherReceiver : Pelmora::Component {};
struct Extra : Pelmora::Component {};

class NativeProxyTest : public FrameworkTest {};

TEST_F(NativeProxyTest, GivesOneComponentPerTypeAndName) {
    auto& first = NativeProxyUtility::GetOrAddNativeProxy<Receiver>(
        "Bridge", [](Receiver& receiver, Pelmora::SceneObject&) { receiver.initialized = true; },
        {NativeProxyUtility::Component<Extra>()});
    EXPECT_TRUE(first.initializedBeforeEnable);
    EXPECT_TRUE(first.Object().Find<Extra>());
    // Compares addresses: the repeated request needs no initializer and returns the existing
    // component.
    EXPECT_EQ(&NativeProxyUtility::GetOrAddNativeProxy<Receiver>("Bridge"), &first);
    // The name alone is not the key. Another type under "Bridge" gets its own object, so two
    // objects with the same name exist side by side.
    auto& other = NativeProxyUtility::GetOrAddNativeProxy<OtherReceiver>("Bridge");
    EXPECT_NE(&other.Object(), &first.Object());
    EXPECT_EQ(other.Object().name, "Bridge");
    EXPECT_EQ(first.Object().Parent(), &NativeProxyUtility::NativeProxyParent());
    EXPECT_EQ(NativeProxyUtility::NativeProxyParent().name, NativeProxyUtility::NativeProxyParentName);
}

TEST_F(NativeProxyTest, RemovingOrDestroyingAProxyLetsTheNextRequestMakeANewOne) {
    NativeProxyUtility::GetOrAddNativeProxy<Receiver>("Gone");
    EXPECT_TRUE(NativeProxyUtility::RemoveNativeProxy<Receiver>("Gone"));
    // The proxy can no longer be found right after its removal, before a frame has run, and a
    // second removal reports false.
    EXPECT_FALSE(NativeProxyUtility::GetNativeProxy<Receiver>("Gone"));
    EXPECT_FALSE(NativeProxyUtility::RemoveNativeProxy<Receiver>("Gone"));
    RunFrames(1);

    auto& again = NativeProxyUtility::GetOrAddNativeProxy<Receiver>("Gone");
    // Destroys the object without telling the utility. After a frame the lookup must not return
    // the dead component, and removing it reports false as if it had never been there.
    again.Object().Destroy();
    RunFrames(1);
    EXPECT_FALSE(NativeProxyUtility::GetNativeProxy<Receiver>("Gone"));
    EXPECT_FALSE(NativeProxyUtility::RemoveNativeProxy<Receiver>("Gone"));
    EXPECT_TRUE(NativeProxyUtility::GetOrAddNativeProxy<Receiver>("Gone").Object().IsActiveSelf());
}

TEST_F(NativeProxyTest, NativeMessagesReachTheNamedObjectInALaterFrame) {
    auto& receiver = NativeProxyUtility::GetOrAddNativeProxy<Receiver>("Popup");
    // The join makes sure that the message has been sent before the test checks that nothing has
    // arrived, so the empty list shows that delivery waits for a frame.
    std::thread([] { Pelmora::Platform::NativeMessages::Send("Popup", "onAccepted", "yes"); }).join();
    Pelmora::Platform::NativeMessages::Send("Nobody", "onAccepted", "");
    EXPECT_TRUE(receiver.messages.empty());
    RunFrames(1);
    EXPECT_EQ(receiver.messages, std::vector<std::string>{"onAccepted:yes"});
    EXPECT_TRUE(Logged("\"Nobody\", which is not there, was dropped"));
}

class Utils : public Pelmora::Platform::NativeObject {
public:
    // Doubles the first argument for "twice" and leaves other names to the base class, which
    // throws NativeError for "missing". The argument has to be present and an int, or at() or
    // std::get throws an exception of its own.
    Pelmora::Platform::NativeValue Call(std::string_view method,
                                        const Pelmora::Platform::NativeArguments& arguments) override {
        if (method == "twice") return std::get<int>(arguments.at(0)) * 2;
        return NativeObject::Call(method, arguments);
    }
};

TEST_F(NativeProxyTest, NativeClassesAreCalledByName) {
    using namespace Pelmora::Platform;
    NativeClasses::Register("com.example.Utils", std::make_shared<Utils>());
    EXPECT_EQ(std::get<int>(NativeClasses::CallStatic("com.example.Utils", "twice", {21})), 42);
    // An unknown method, an unknown class and an unknown static field end in the same exception
    // type.
    EXPECT_THROW(NativeClasses::CallStatic("com.example.Utils", "missing"), NativeError);
    EXPECT_THROW(NativeClasses::CallStatic("com.example.Missing", "twice", {1}), NativeError);
    EXPECT_THROW(NativeClasses::GetStatic("com.example.Utils", "CALLBACK_OBJECT_NAME"), NativeError);
}

}  // namespace
}  // namespace Ambrel::Native
