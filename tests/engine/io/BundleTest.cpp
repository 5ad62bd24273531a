/*
 * Writes bundles to the test's data folder, loads them back through the running engine and checks
 * the contents, the registry of loaded names and the refusal of bad files. Loading is
 * asynchronous, so Load runs frames until the request is done and then hands it over, whether it
 * succeeded or not. A failed load is a finished one with no result and an error text.
 */
#include "engine/io/Bundle.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

class BundleTest : public EngineTest {
protected:
    std::shared_ptr<BundleLoad> Load(const std::string& path) {
        auto load = Runtime::Get<Bundles>().LoadAsync(path);
        // This check does not stop the test, so the caller also gets a load that never finished
        // and must look at Result before using it.
        EXPECT_TRUE(RunUntil([&] { return load->IsDone(); }));
        return load;
    }

    // The entries cover a large content, an empty one and a short one; an empty entry is still an
    // entry.
    const Bundle sample{"creatives", {{"banner.png", std::string(300000, 'p')}, {"empty", ""}, {"note", "hello"}}};
};

TEST_F(BundleTest, LoadsWhatWasWritten) {
    ASSERT_TRUE(sample.Write(dataFolder / "creatives.bundle"));
    const auto load = Load(dataFolder / "creatives.bundle");
    ASSERT_TRUE(load->Result());
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(load->Result()->Name(), "creatives");
    EXPECT_EQ(load->Result()->All(), sample.All());
    EXPECT_EQ(load->Result()->Find("note"), "hello");
    EXPECT_EQ(load->Result()->Find("absent"), std::nullopt);
    EXPECT_EQ(Runtime::Get<Bundles>().Find("creatives"), load->Result());
}

TEST_F(BundleTest, OneBundleOfANameIsLoadedAtATime) {
    ASSERT_TRUE(sample.Write(dataFolder / "a.bundle"));
    ASSERT_TRUE(sample.Write(dataFolder / "b.bundle"));
    const auto first = Load(dataFolder / "a.bundle");
    // The path differs, but the file holds the same bundle name, and the name is what counts. The
    // second load fails until the first bundle is unloaded.
    const auto second = Load(dataFolder / "b.bundle");
    EXPECT_TRUE(first->Result());
    EXPECT_FALSE(second->Result());
    EXPECT_FALSE(second->Error().empty());

    Runtime::Get<Bundles>().Unload("creatives");
    EXPECT_FALSE(Runtime::Get<Bundles>().Find("creatives"));
    EXPECT_TRUE(Load(dataFolder / "b.bundle")->Result());
}

TEST_F(BundleTest, AbandonedLoadLeavesNothingLoaded) {
    ASSERT_TRUE(sample.Write(dataFolder / "a.bundle"));
    auto& bundles = Runtime::Get<Bundles>();
    const auto early = bundles.LoadAsync(dataFolder / "a.bundle");
    // One load is abandoned before any frame has run, the other after it has finished; both must
    // end without a result and without a registered bundle.
    bundles.Abandon(*early);
    const auto late = Load(dataFolder / "a.bundle");
    bundles.Abandon(*late);
    RunFrames(2);
    EXPECT_FALSE(early->Result());
    EXPECT_FALSE(late->Result());
    EXPECT_FALSE(bundles.Find("creatives"));
    // Quitting with a load under way waits for nothing.
    bundles.LoadAsync(dataFolder / "a.bundle");
}

TEST_F(BundleTest, DamagedFilesAreNotBundles) {
    const std::string whole = sample.Serialize();
    std::string duplicate = Bundle("d", {{"x", "1"}}).Serialize();
    // The offset fits only a bundle with a one-letter name, because the name is stored before the
    // count.
    duplicate[13] = 2;  // the count of entries, without a second entry to follow
    std::string huge = whole;
    huge[11] = '\xff';  // the name's length runs past the end
    const std::pair<std::string, std::string> cases[] = {
        {"empty", ""},
        {"wrong magic", "XLMB" + whole.substr(4)},
        {"truncated", whole.substr(0, whole.size() - 1)},
        {"trailing bytes", whole + "x"},
        {"overlong name", huge},
        {"missing entry", duplicate},
    };
    for (const auto& [label, bytes] : cases) {
        SCOPED_TRACE(label);
        EXPECT_FALSE(Bundle::Parse(bytes));
        // Without this stop, a failed write would leave the file of the previous case to be loaded
        // and tested again.
        ASSERT_TRUE(Files::WriteAtomically(dataFolder / "damaged.bundle", bytes));
        const auto load = Load(dataFolder / "damaged.bundle");
        EXPECT_FALSE(load->Result());
        EXPECT_FALSE(load->Error().empty());
    }
    EXPECT_FALSE(Load(dataFolder / "absent.bundle")->Result());
}

}  // namespace
}  // namespace Pelmora
