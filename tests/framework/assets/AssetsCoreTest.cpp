/*
 * Brings the assets service up through Core, as a program would, instead of building it by hand as
 * AssetsTest::Start does. One bundle is then loaded by its identifier from the loopback server.
 */
#include "engine/io/Bundle.h"
#include "framework/assets/AssetsFixture.h"
#include "framework/assets/AssetsTypes.h"
#include "framework/core/ConfigTools.h"
#include "framework/core/Core.h"
#include "framework/core/CoreInitializer.h"
#include "framework/core/FrameworkCoreTypes.h"

namespace Ambrel::Assets {
namespace {

class AssetsCoreTest : public AssetsTest {
protected:
    ~AssetsCoreTest() override {
        // Core outlives a single test, so it is shut down even after a failed ASSERT. This runs
        // before the base destructor, while the server still exists.
        if (Core::IsInitialized()) Core::ShutDown(true);
    }
};

TEST_F(AssetsCoreTest, StartsWithCoreAndLoadsBundlesOnItsFrameHost) {
    RegisterFrameworkCoreTypes();
    RegisterAssetsTypes();
    server.Serve("/content/pack.bundle", Pelmora::Bundle("creatives", {{"note", "hello"}}).Serialize());
    Core::Initializer().config = Ambrel::Config::ConfigTools::LoadConfig(R"({"CoreAssets": {
        "serverConfig": {"url": ")" + server.Url("/content/") + R"("},
        "resources": [{"identifier": "pack", "defaultVariant": {"resourceName": "creatives", "serverRelativePath": "pack.bundle"}}]
    }})");
    // Empty until the callback has run, which keeps "not answered yet" apart from a start that
    // failed.
    std::optional<bool> started;
    Core::Initialize([&](bool result) { started = result; });
    ASSERT_TRUE(RunUntil([&] { return started.has_value(); }));
    ASSERT_TRUE(*started);

    const auto assets = Core::Assets();
    ASSERT_TRUE(assets);
    const auto request = assets->LoadBundle("pack");
    ASSERT_TRUE(RunUntil([&] { return request->IsDone; }));
    ASSERT_TRUE(request->IsSuccessful);
    EXPECT_EQ(request->Bundle->Find("note"), "hello");
    EXPECT_TRUE(assets->IsBundleUpToDate("pack"));
}

}  // namespace
}  // namespace Ambrel::Assets
