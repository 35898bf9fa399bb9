#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Operation.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Progress.h"
#include "game/foundation/JQ_ProgressValue.h"
#include "game/foundation/JQ_WWW.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/foundation/FoundationTestSetup.h"

namespace {

// Waits for a request on its own object, as the loaders do.
class JQ_WaitProbe : public JQ_Component {
    ENGINE_CLASS(JQ_WaitProbe, JQ_Component)
public:
    // The request is taken by value, so the suspended routine keeps its own hold on it. The flag
    // is set only once WaitForWWW has returned, whether the request succeeded or not.
    engine::Routine Wait(Shared<JQ_WWW> vWWW)
    {
        co_await vWWW->WaitForWWW();
        m_bEnded = true;
    }
    bool m_bEnded = false;
};

// Stands in for a running engine operation whose state and progress the test sets by hand.
class FakeOperation : public engine::Operation {
public:
    bool IsDone() const override { return m_bDone; }
    float Progress() const override { return m_fProgress; }
    bool m_bDone = false;
    float m_fProgress = 0.0f;
};

class WWWTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        solvane::testing::LoadTestDeployment();
        m_folder = solvane::testing::FreshDataFolder("www");
        m_iListener = engine::Log::AddListener(
            [this](engine::LogLevel eLevel, std::string_view strSource, std::string_view strMessage) {
                // Warnings from other sources are left out, so the tests can compare the list
                // exactly.
                if (eLevel == engine::LogLevel::Warning && strSource == "JQ_WWW") {
                    m_vWarnings.emplace_back(strMessage);
                }
            });
    }
    void TearDown() override
    {
        // The listener captures this fixture, so it has to go before the fixture does.
        engine::Log::RemoveListener(m_iListener);
        WorldTest::TearDown();
    }

    std::string UrlOf(const std::string& name) const { return "file://" + (m_folder / name).string(); }

    // Runs frames until the request has ended; false when it never does.
    bool WaitUntilEnded(const Shared<JQ_WWW>& vWWW)
    {
        auto vProbe = engine::Object::Create("probe")->AddComponent<JQ_WaitProbe>();
        vProbe->StartRoutine(vProbe->Wait(vWWW));
        // Frames alone run through at once, so the sleep gives the read real time to finish. The
        // limit of 400 rounds of at least 5 ms stops a stuck request after two seconds or a little
        // more.
        for (int i = 0; i < 400 && !vProbe->m_bEnded; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return vProbe->m_bEnded;
    }

    std::filesystem::path m_folder;
    std::vector<std::string> m_vWarnings;
    int m_iListener = 0;
};

TEST_F(WWWTest, ALocalFileIsReadAsTextBytesAndJson)
{
    ASSERT_TRUE(engine::WriteFileAtomic(m_folder / "reply.json", std::string(R"({"result":"MA=="})")));
    auto vWWW = Shared<JQ_WWW>::Make(UrlOf("reply.json"));
    ASSERT_TRUE(WaitUntilEnded(vWWW));
    EXPECT_FALSE(vWWW->a_bERROR());
    EXPECT_EQ(vWWW->a_strData(), R"({"result":"MA=="})");
    EXPECT_EQ(vWWW->a_iSize(), 17);
    EXPECT_FLOAT_EQ(vWWW->a_fProgress(), 1.0f);
    auto vJSON = vWWW->GetJSON();
    ASSERT_TRUE(vJSON);
    // The 0 differs from the -1 passed in, so it was read from the field.
    EXPECT_EQ(JQ_JSONCtrl::GetINT(*vJSON, "result", -1), 0);
    EXPECT_TRUE(m_vWarnings.empty());

    vWWW->Dispose();
    // Disposing a second time has no further effect.
    vWWW->Dispose();
    EXPECT_TRUE(vWWW->a_bERROR());
    EXPECT_EQ(vWWW->a_strURL(), "");
    EXPECT_EQ(vWWW->a_strData(), "");
    EXPECT_TRUE(vWWW->a_vBytes().empty());
    EXPECT_EQ(vWWW->a_iSize(), 0);
    EXPECT_FALSE(vWWW->GetJSON());
    ASSERT_TRUE(WaitUntilEnded(vWWW)) << "a disposed request ends the wait at once";
    EXPECT_EQ(m_vWarnings, (std::vector<std::string>{""})) << "with a warning without text";
}

TEST_F(WWWTest, AFailedRequestEndsWithAWarningAndNoJson)
{
    auto vWWW = Shared<JQ_WWW>::Make(UrlOf("missing.json"));
    ASSERT_TRUE(WaitUntilEnded(vWWW));
    EXPECT_TRUE(vWWW->a_bERROR());
    EXPECT_FALSE(vWWW->a_strError().empty());
    EXPECT_FALSE(vWWW->GetJSON());
    EXPECT_FALSE(vWWW->a_vAssetBundle());
    // One warning in all: the wait logs the error, and asking for the JSON and the bundle
    // afterwards adds none.
    ASSERT_EQ(m_vWarnings.size(), 1u);
    EXPECT_EQ(m_vWarnings[0], vWWW->a_strError());
}

TEST_F(WWWTest, ADataFileOpensUnderTheLastElementOfItsAddress)
{
    engine::Json vTree = engine::Json::Object();
    JQ_JSONCtrl::SetData(vTree, "iID", "3");
    ASSERT_TRUE(JQ_JSONCtrl::SaveToDataFile((m_folder / "global.vorp").string(), vTree));
    auto vWWW = Shared<JQ_WWW>::Make(UrlOf("global.vorp"));
    ASSERT_TRUE(WaitUntilEnded(vWWW));
    auto vLoaded = JQ_JSONCtrl::LoadFromDataWWW(vWWW);
    ASSERT_TRUE(vLoaded) << vLoaded.Error();
    EXPECT_EQ(vLoaded.Value(), vTree);
}

TEST_F(WWWTest, TheResponseOpensAsABundleThatOutlivesTheRequest)
{
    engine::BundleWriter vWriter;
    vWriter.AddAsset("Texts/hello", engine::AssetKind::Text, engine::ByteVector{'h', 'i'});
    ASSERT_TRUE(vWriter.Write(m_folder / "base"));
    ASSERT_TRUE(engine::WriteFileAtomic(m_folder / "junk", std::string("not a bundle")));

    auto vWWW = Shared<JQ_WWW>::Make(UrlOf("base"));
    ASSERT_TRUE(WaitUntilEnded(vWWW));
    auto vBundle = vWWW->a_vAssetBundle();
    ASSERT_TRUE(vBundle);
    EXPECT_TRUE(vWWW->a_vAssetBundle() == vBundle) << "opened once";
    // The request gives up its bundle here, while the handle taken before keeps it open for the
    // read below.
    vWWW->Dispose();
    EXPECT_FALSE(vWWW->a_vAssetBundle());
    EXPECT_EQ(vBundle->LoadText("Texts/hello"), "hi");

    auto vJunk = Shared<JQ_WWW>::Make(UrlOf("junk"));
    ASSERT_TRUE(WaitUntilEnded(vJunk));
    EXPECT_FALSE(vJunk->a_vAssetBundle());
    // Reading junk succeeds as a request. The one warning comes from trying to open it as a
    // bundle.
    EXPECT_EQ(m_vWarnings.size(), 1u);
}

TEST_F(WWWTest, ProgressIsTheLeastOfItsSourcesWithinItsRange)
{
    auto vProgress = JQ_Progress::a_inst();
    ASSERT_TRUE(vProgress == JQ_Progress::a_inst());

    vProgress->Init(0.1f, 0.8f, 0.0f, 0.5f);
    // Without sources the tracker counts as full: 0.1 + 0.8 = 0.9.
    EXPECT_FLOAT_EQ(vProgress->GetValue(), 0.9f) << "nothing registered";

    auto vValue = Shared<JQ_ProgressValue>::Make();
    vValue->a_fValue(0.9f);
    vProgress->Add(vValue);
    ASSERT_TRUE(engine::WriteFileAtomic(m_folder / "file", std::string("x")));
    auto vWWW = Shared<JQ_WWW>::Make(UrlOf("file"));
    ASSERT_TRUE(WaitUntilEnded(vWWW));
    vProgress->Add(vWWW);
    // The request's share runs from 0 to 0.5, so a finished one counts as 0.5. That is less than
    // the value's 0.9 and decides the result.
    EXPECT_NEAR(vProgress->GetValue(), 0.1f + 0.8f * 0.5f, 1e-6f) << "a finished request fills its share";
    vValue->a_fValue(0.3f);
    EXPECT_NEAR(vProgress->a_fValue(), 0.1f + 0.8f * 0.3f, 1e-6f);

    auto vOP = std::make_shared<FakeOperation>();
    vOP->m_fProgress = 0.2f;
    vProgress->Add(vOP);
    EXPECT_NEAR(vProgress->GetValue(), 0.1f + 0.8f * 0.2f, 1e-6f);
    vOP->m_bDone = true;
    EXPECT_NEAR(vProgress->GetValue(), 0.1f + 0.8f * 0.3f, 1e-6f) << "a finished operation drops out";
    // The read above found the operation done and removed it for good. Still registered, its 0.2
    // would pull the result to 0.26.
    vOP->m_bDone = false;
    EXPECT_NEAR(vProgress->GetValue(), 0.1f + 0.8f * 0.3f, 1e-6f) << "and stays out";

    vValue->a_fValue(1.0f);
    // The value now counts as 1, so the request's 0.5 would show if it were still registered.
    vWWW->Dispose();
    EXPECT_NEAR(vProgress->GetValue(), 0.9f, 1e-6f) << "a disposed request drops out";

    vOP->m_bDone = true;
    vProgress->Add(vWWW);
    vProgress->Add(Shared<JQ_WWW>());
    vProgress->Add(std::shared_ptr<engine::Operation>(vOP));
    // Set back only after Add, so that an operation taken in by mistake would count with its 0.2
    // and lower the result.
    vOP->m_bDone = false;
    EXPECT_NEAR(vProgress->GetValue(), 0.9f, 1e-6f) << "disposed requests and done operations are not added";

    vValue->a_fValue(0.0f);
    // The value of 0 would give 0.1 if it stayed. Clear drops the sources but keeps the range from
    // Init, so the result is 0.9 again.
    vProgress->Clear();
    EXPECT_NEAR(vProgress->GetValue(), 0.9f, 1e-6f);
}

TEST_F(WWWTest, ProgressRangesAreCutAndClamped)
{
    // The first two numbers are the tracker's minimum and range, the next two the share given to
    // requests.
    struct Case {
        float fMIN, fRANGE, fWWW_MIN, fWWW_RANGE, fValue, fExpected;
    };
    // fValue is a hand-set source; the request share is checked with a finished request.
    const Case vCases[] = {
        {0.5f, 0.8f, 0.0f, 1.0f, 0.5f, 0.5f + 0.5f * 0.5f},
        {-0.2f, 0.5f, 0.0f, 1.0f, 1.0f, 0.5f},
        {0.0f, 1.0f, 0.6f, 0.7f, 1.0f, 1.0f},
        {0.0f, 1.0f, 0.3f, 0.2f, 1.0f, 0.5f},
        {0.0f, 1.0f, -0.5f, 0.8f, 1.0f, 0.8f},
    };
    ASSERT_TRUE(engine::WriteFileAtomic(m_folder / "file", std::string("x")));
    auto vWWW = Shared<JQ_WWW>::Make(UrlOf("file"));
    ASSERT_TRUE(WaitUntilEnded(vWWW));
    for (const auto& vCase : vCases) {
        // The same tracker serves all the cases, so sources must not carry over: the first case's
        // 0.5 would pull the second down to 0.25.
        auto vProgress = JQ_Progress::a_inst();
        vProgress->Init(vCase.fMIN, vCase.fRANGE, vCase.fWWW_MIN, vCase.fWWW_RANGE);
        auto vValue = Shared<JQ_ProgressValue>::Make();
        vValue->a_fValue(vCase.fValue);
        vProgress->Add(vValue);
        vProgress->Add(vWWW);
        EXPECT_NEAR(vProgress->GetValue(), vCase.fExpected, 1e-6f) << vCase.fMIN << " " << vCase.fWWW_MIN;
    }
}

} // namespace

ENGINE_DESCRIBE(JQ_WaitProbe)
