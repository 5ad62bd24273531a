#include "engine/io/Files.h"
#include "engine/io/StoredSettings.h"
#include "framework/consent/DeviceAdvertisingIdentifierStatusData.h"
#include "framework/core/FrameworkTest.h"
#include "platform/AdvertisingIdentifier.h"
#include "platform/desktop/DesktopAdvertisingIdentifier.h"

namespace Ambrel::Privacy::Data {
namespace {

using enum ConsentStatus;
namespace Identifier = Pelmora::Platform::AdvertisingIdentifier;

constexpr const char* storedKey = "consent_status_AdvertisingIdentifier";

Pelmora::Routine Await(std::shared_ptr<DeviceAdvertisingIdentifierStatusData> source, std::shared_ptr<bool> done) {
    co_await source->WaitForInitialization();
    *done = true;
}

class AdvertisingIdentifierStatusTest : public FrameworkTest {
protected:
    // Makes the source, which asks the device at once, and records what it announces.
    std::shared_ptr<DeviceAdvertisingIdentifierStatusData> MakeSource() {
        auto source = std::make_shared<DeviceAdvertisingIdentifierStatusData>();
        source->ConsentStatusChanged.Subscribe([this](ConsentStatus status) { announced.push_back(status); });
        return source;
    }

    bool WaitFor(const std::shared_ptr<DeviceAdvertisingIdentifierStatusData>& source) {
        auto done = std::make_shared<bool>(false);
        Pelmora::Routines::Start(nullptr, Await(source, done));
        return RunUntil([&] { return *done; }, 5);
    }

    std::vector<ConsentStatus> announced;
};

TEST_F(AdvertisingIdentifierStatusTest, FollowsTheDevicesTrackingSetting) {
    struct Case {
        const char* device;  // the text of device.json; empty for none
        ConsentStatus expected;
    };
    const Case cases[] = {
        {"", Granted},
        {R"({"trackingEnabled": true})", Granted},
        {R"({"trackingEnabled": false})", Denied},
    };
    Pelmora::Desktop::InstallAdvertisingIdentifier();
    for (const Case& c : cases) {
        Pelmora::StoredSettings::Delete(storedKey);
        if (*c.device) {
            ASSERT_TRUE(Pelmora::Files::WriteAtomically(dataFolder / "device.json", c.device));
        }
        announced.clear();
        const auto source = MakeSource();
        EXPECT_EQ(source->GetConsentStatus(), Unknown) << c.device;
        RunFrames(1);
        // The answer has come and is stored, but is announced only after a short wait.
        EXPECT_EQ(Pelmora::StoredSettings::GetInt(storedKey, -1), static_cast<int>(c.expected)) << c.device;
        EXPECT_TRUE(announced.empty()) << c.device;
        ASSERT_TRUE(WaitFor(source)) << c.device;
        EXPECT_EQ(announced, std::vector<ConsentStatus>{c.expected}) << c.device;
        EXPECT_EQ(source->GetConsentStatus(), c.expected) << c.device;

        // It cannot be set by hand, and the next start, told the same, announces nothing.
        source->SetConsentStatus(c.expected == Granted ? Denied : Granted);
        EXPECT_EQ(source->GetConsentStatus(), c.expected) << c.device;
        announced.clear();
        const auto next = MakeSource();
        ASSERT_TRUE(WaitFor(next)) << c.device;
        EXPECT_TRUE(announced.empty()) << c.device;
    }
    EXPECT_TRUE(Logged("You can't set advertising identifier consent status"));
}

TEST_F(AdvertisingIdentifierStatusTest, ASecondAnswerIsIgnoredAndARefusalCountsAsDenied) {
    // A device that answers each request twice, first with tracking on.
    Identifier::SetProvider([](Identifier::Callback callback) {
        Pelmora::Runtime::Current().Post([callback] {
            callback("first", true, {});
            callback("second", false, {});
        });
        return true;
    });
    const auto source = MakeSource();
    ASSERT_TRUE(WaitFor(source));
    RunFrames(3);
    EXPECT_EQ(announced, std::vector<ConsentStatus>{Granted});
    EXPECT_EQ(source->GetConsentStatus(), Granted);

    // A device without an identifier refuses at once: Denied, before anyone could listen.
    Identifier::SetProvider({});
    announced.clear();
    const auto refused = MakeSource();
    EXPECT_EQ(refused->GetConsentStatus(), Denied);
    EXPECT_TRUE(announced.empty());
    auto done = std::make_shared<bool>(false);
    Pelmora::Routines::Start(nullptr, Await(refused, done));
    EXPECT_TRUE(*done) << "the wait ends at once";
}

}  // namespace
}  // namespace Ambrel::Privacy::Data
