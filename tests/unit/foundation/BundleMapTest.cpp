// The bundle map and preloading into the scene cache.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Progress.h"
#include "game/foundation/JQ_ResMGR.h"
#include "tests/unit/foundation/ResMGRTestSetup.h"

namespace {

using solvane::testing::ResMGRTest;

// Writes small bundles and a bundle map to disk, lets the manager read the map, and checks which
// bundle a path leads to and how preloading fills the cache. Each template carries its bundle's
// name, so a loaded object shows which file it came from. The order is fixed: bundles and map are
// written first, then ReadBundleMap runs, then paths are looked up, loaded or preloaded through
// the one manager taken in SetUp. Preloading also moves the shared JQ_Progress tracker, which the
// second test samples while the routine runs.
class BundleMapTest : public ResMGRTest {
protected:
    void SetUp() override
    {
        ResMGRTest::SetUp();
        WriteBuiltIn();
        m_vResMGR = ResMGR();
    }

    // A bundle under "/Assets/" whose templates are named after the bundle.
    void WriteBundle(const std::string& strName, const std::vector<std::string>& vPaths)
    {
        engine::BundleWriter vWriter;
        for (const auto& strPath : vPaths) {
            vWriter.AddTemplate(strPath, Parse(R"({"name": "from_)" + strName + R"("})"));
        }
        ASSERT_TRUE(vWriter.Write(JQ_ResMGR::a_strAssetsPath() + strName));
    }

    std::string BundleOf(const std::string& strPath) const
    {
        return m_vResMGR->GetBundlePath(strPath).value_or("<none>");
    }

    engine::Ref<JQ_ResMGR> m_vResMGR;
};

TEST_F(BundleMapTest, TheFirstBundleThatListsANameKeepsIt)
{
    // Both bundles hold Prefabs/x, so the name of the loaded template can tell b1 from b2.
    WriteBundle("b1", {"Prefabs/x"});
    WriteBundle("b2", {"Prefabs/x", "Prefabs/y"});
    WriteBundleMap(JQ_ResMGR::a_strAssetBundleConfigPath(),
                   {{"b1", {"s1"}, {"prefabs/x"}}, {"b2", {"s1", "s2"}, {"prefabs/x", "prefabs/y"}}});
    // The first-run copy in the package serves only while the data folder has none.
    WriteBundleMap((m_package / "AssetBundleConfig.vorp").string(), {{"b2", {}, {"prefabs/x"}}});
    ReadBundleMap();

    const std::string strAssets = JQ_ResMGR::a_strAssetsPath();
    EXPECT_EQ(BundleOf("Prefabs/X"), strAssets + "b1") << "the lookup lower-cases the path";
    EXPECT_EQ(BundleOf("prefabs/y"), strAssets + "b2");
    EXPECT_EQ(BundleOf("Prefabs/none"), "<none>");
    // The lookup above only reads the map; this load proves that the object itself is also taken
    // from b1.
    auto vTemplate = m_vResMGR->Load("Prefabs/x");
    ASSERT_TRUE(vTemplate);
    EXPECT_EQ(vTemplate->Name(), "from_b1");

    // With no map in the data folder the package copy is read. It lists only prefabs/x under b2,
    // so x changes bundle and y disappears.
    ASSERT_TRUE(engine::RemoveAll(JQ_ResMGR::a_strAssetBundleConfigPath()));
    ReadBundleMap();
    EXPECT_EQ(BundleOf("prefabs/x"), strAssets + "b2");
    EXPECT_EQ(BundleOf("prefabs/y"), "<none>") << "both maps are emptied first";

    // The damaged file still exists, so the package copy, which would give b2 for x, is not used
    // in its place.
    ASSERT_TRUE(engine::WriteFileAtomic(JQ_ResMGR::a_strAssetBundleConfigPath(), std::string("damaged")));
    ReadBundleMap();
    EXPECT_EQ(BundleOf("prefabs/x"), "<none>") << "a map that does not read leaves both maps empty";
}

TEST_F(BundleMapTest, PreloadingSharesTheRangeBetweenBundlesAndAssets)
{
    WriteBundle("b1", {"Prefabs/x", "Prefabs/z"});
    WriteBundle("b2", {"Prefabs/w"});
    WriteBundleMap(JQ_ResMGR::a_strAssetBundleConfigPath(),
                   {{"b1", {}, {"prefabs/x", "prefabs/z"}}, {"b2", {}, {"prefabs/w"}}});
    ReadBundleMap();

    struct Case {
        const char* strName;
        std::vector<std::string> vPaths;
        float fMIN;
        float fRANGE;
        // A window in which some value must be seen while the bundles open.
        float fSeenLow;
        float fSeenHigh;
    };
    const std::vector<Case> vCases = {
        // Bundle step 0.4 x 0.5 / 1: windows (0.1, 0.2), then (0.3, 0.1) and (0.4, 0.1).
        {"one bundle", {"Prefabs/x", "Prefabs/z"}, 0.1f, 0.4f, 0.1f, 0.3f},
        // Two bundles of 0.25 each, then two assets of 0.25 each; b2 opens in (0.25, 0.5).
        {"two bundles", {"Prefabs/x", "Prefabs/w"}, 0.0f, 1.0f, 0.25f, 0.5f},
        // Empty, repeated and unmapped paths: no bundle share, one asset step.
        {"no bundle", {"", "Prefabs/none", "Prefabs/none"}, 0.2f, 0.6f, 0.2f, 0.8f},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        // Prefabs/x is in the first two cases, and a path that is already cached gives PreLoadOBJs
        // nothing to do.
        m_vResMGR->CachingDataClear(false);
        std::vector<float> vSeen;
        auto vRoutine =
            m_vResMGR->StartRoutine(m_vResMGR->PreLoadOBJs(vCase.vPaths, vCase.fMIN, vCase.fRANGE));
        ASSERT_TRUE(RunUntil([&] {
            // The bar is sampled before the routine is asked whether it is done, so the last
            // sample belongs to the finished state.
            vSeen.push_back(JQ_Progress::a_inst()->a_fValue());
            return vRoutine.IsDone();
        }));
        const float fMAX = vCase.fMIN + vCase.fRANGE;
        EXPECT_NEAR(JQ_Progress::a_inst()->a_fValue(), fMAX, 1e-5f)
            << "the last window ends at the range's end";
        bool bSeenInWindow = false;
        for (std::size_t i = 0; i < vSeen.size(); ++i) {
            EXPECT_GE(vSeen[i], vCase.fMIN - 1e-5f);
            EXPECT_LE(vSeen[i], fMAX + 1e-5f);
            if (i > 0) {
                EXPECT_GE(vSeen[i], vSeen[i - 1] - 1e-5f) << "the bar never goes back";
            }
            // One sample inside the window is enough, since how many samples fall into each step
            // depends on how the routine runs.
            bSeenInWindow |= vSeen[i] >= vCase.fSeenLow - 1e-5f && vSeen[i] <= vCase.fSeenHigh + 1e-5f;
        }
        EXPECT_TRUE(bSeenInWindow);
    }

    // Everything already cached: nothing to do, and the tracker stays as it was.
    ASSERT_TRUE(m_vResMGR->Load("Prefabs/x"));
    // This makes the tracker read 0.8, which is neither end of the 0 to 1 range passed below, so a
    // preload that moved the bar to either end would be noticed.
    JQ_Progress::a_inst()->Init(0.7f, 0.1f, 0.0f, 1.0f);
    auto vRoutine = m_vResMGR->StartRoutine(m_vResMGR->PreLoadOBJs({"Prefabs/x", "Prefabs/x"}, 0.0f, 1.0f));
    EXPECT_TRUE(vRoutine.IsDone());
    EXPECT_NEAR(JQ_Progress::a_inst()->a_fValue(), 0.8f, 1e-5f);
}

TEST_F(BundleMapTest, PreloadedTemplatesStayWhenTheirBundleFileGoes)
{
    WriteBundle("b1", {"Prefabs/x"});
    WriteBundleMap(JQ_ResMGR::a_strAssetBundleConfigPath(), {{"b1", {}, {"prefabs/x"}}});
    ReadBundleMap();
    ASSERT_TRUE(RunUntilDone(m_vResMGR->StartRoutine(m_vResMGR->PreLoadOBJs({"Prefabs/x"}, 0.0f, 1.0f))));
    // With the file gone before the first Load, the template can only come from what the preload
    // kept.
    ASSERT_TRUE(engine::RemoveAll(JQ_ResMGR::a_strAssetsPath() + "b1"));
    auto vTemplate = m_vResMGR->Load("Prefabs/x");
    ASSERT_TRUE(vTemplate) << "the scene cache holds it";
    EXPECT_EQ(vTemplate->Name(), "from_b1");

    m_vResMGR->CachingDataClear(true);
    EXPECT_FALSE(m_vResMGR->Load("Prefabs/x")) << "a scene change empties the cache and closes the bundle";
}

} // namespace
