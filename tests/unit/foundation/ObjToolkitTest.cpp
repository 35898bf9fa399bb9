/*
 * Checks the helpers a game object gets through JQ_GameObjCtrl: number and label texts, launched
 * effects, particle scales and reset parameters, and also when a put-off review is asked for
 * again. The fixture loads a small localization table and puts a host object with the control
 * under a stage object. Effect tests build templates with MakeEffect, launch them through the
 * host's control and then use Named to see whether a copy landed under the stage or the host.
 * Frames have to run before a launched effect can end itself.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/foundation/JQ_FeedbackMGR.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/ui/JQ_DockingCtrl.h"
#include "tests/support/WorldTest.h"

namespace {

// The wealth pattern is quoted because it contains a comma, which would otherwise end the field.
constexpr const char* kTable = "KEY,English\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "test_greeting,Hello\n"
                               "test_pair,{0} and {1}\n";

class ObjToolkitTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTable).Ok());
        // The host needs a parent of its own, because an effect that does not dock is moved there.
        m_vHost = engine::Object::Create("host", engine::Object::Create("stage"));
        m_vBase = m_vHost->AddComponent<JQ_GameObjCtrl>();
    }
    void TearDown() override
    {
        // The table is loaded through a static call and belongs to no fixture, so it is cleared
        // here to keep it from the next test.
        engine::Localization::Clear();
        WorldTest::TearDown();
    }

    // An effect template that destroys itself when its timer ends, unless told otherwise.
    std::shared_ptr<engine::Object> MakeEffect(bool bTimer, bool bAutoStart, bool bDestroys)
    {
        auto vTemplate = engine::Object::CreateTemplate("fx");
        auto vObjCtrl = vTemplate->AddComponent<JQ_GameObjCtrl>();
        if (bTimer) {
            auto vTimer = vTemplate->AddComponent<JQ_TimerCtrl>();
            vTimer->a_bAutoStart(bAutoStart);
            // The timer reaches its target by method name, and the control is added first so that
            // the callback has an object to call. With "Disable" the timer still ends, but the
            // effect would stay in the scene, which is the case InvokeFX has to refuse.
            vTimer->a_vTimer().a_vDelegates({Callback::Make(vObjCtrl, bDestroys ? "Destroy" : "Disable")});
        }
        // The fixture keeps a share of each template, so one passed straight into a call lives on
        // until the test ends.
        m_vTemplates.push_back(vTemplate);
        return vTemplate;
    }

    // Looks at direct children only, which is what tells an effect under the stage from one under
    // the host. Children already marked as destroyed are skipped, as they can still be listed.
    std::vector<Ref<engine::Object>> Named(const Ref<engine::Object>& vParent,
                                           const std::string& strName) const
    {
        std::vector<Ref<engine::Object>> vFound;
        for (const auto& vChild : vParent->Children()) {
            if (vChild && vChild->Name() == strName && !vChild->IsDestroyed()) {
                vFound.push_back(vChild);
            }
        }
        return vFound;
    }

    Ref<engine::Object> m_vHost;
    Ref<JQ_GameObjCtrl> m_vBase;
    std::vector<std::shared_ptr<engine::Object>> m_vTemplates;
};

TEST_F(ObjToolkitTest, WealthGroupsThousandsThroughTheTablesPattern)
{
    // The last row is the largest signed 64-bit number. Passing through a double would round it up
    // to end in 808, so it shows that the digits stay exact.
    const std::vector<std::pair<std::string, std::string>> vCases = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1,000"},
        {"999999", "999,999"},
        {"1234567", "1,234,567"},
        {"-1234", "-1,234"},
        {"9223372036854775807", "9,223,372,036,854,775,807"},
    };
    for (const auto& [strInput, strShown] : vCases) {
        EXPECT_EQ(JQ_OBJBase::InsertComma(strInput), strShown) << strInput;
    }
    auto vLabel = engine::Object::Create("gold")->AddComponent<engine::Label>();
    m_vBase->ResetWealth(vLabel, 1'000'000);
    EXPECT_EQ(vLabel->Text(), "1,000,000");
    // A missing label has to be accepted; the check is that the call returns.
    m_vBase->ResetWealth(nullptr, 5);
}

TEST_F(ObjToolkitTest, FormatKeyFillsTheLocalizedPatternAndIgnoresAnEmptyKey)
{
    auto vLabel = engine::Object::Create("label")->AddComponent<engine::Label>();
    m_vBase->ResetFormatKEY(vLabel, "test_pair", {1, "two"});
    EXPECT_EQ(vLabel->Text(), "1 and two");
    // The argument differs from the earlier ones, so the unchanged text shows that the call had no
    // effect.
    m_vBase->ResetFormatKEY(vLabel, "", {3});
    EXPECT_EQ(vLabel->Text(), "1 and two");
}

TEST_F(ObjToolkitTest, LocalizeKeyShowsAtOnceWhenActiveAndOnActivationOtherwise)
{
    auto vShown = engine::Object::Create("shown");
    auto vShownLabel = vShown->AddComponent<engine::Label>();
    auto vShownKey = vShown->AddComponent<engine::Localize>();
    m_vBase->ResetLocalizeKEY(vShownKey, "test_greeting");
    EXPECT_EQ(vShownLabel->Text(), "Hello");

    auto vHidden = engine::Object::Create("hidden");
    auto vHiddenLabel = vHidden->AddComponent<engine::Label>();
    auto vHiddenKey = vHidden->AddComponent<engine::Localize>();
    vHidden->SetActive(false);
    m_vBase->ResetLocalizeKEY(vHiddenKey, "test_greeting");
    // The key is stored at once even on an inactive object; the text follows only when the object
    // is activated.
    EXPECT_EQ(vHiddenKey->Key(), "test_greeting");
    EXPECT_EQ(vHiddenLabel->Text(), "");
    vHidden->SetActive(true);
    EXPECT_EQ(vHiddenLabel->Text(), "Hello");

    m_vBase->ResetLocalizeKEY(vShownKey, "");
    EXPECT_EQ(vShownKey->Key(), "test_greeting") << "an empty key changes nothing";
}

TEST_F(ObjToolkitTest, OnlyAnEffectThatEndsItselfIsLaunched)
{
    struct Case {
        const char* strName;
        bool bTimer;
        bool bAutoStart;
        bool bDestroys;
    };
    // Each row breaks one condition. Without a timer the other two flags have no effect in
    // MakeEffect.
    const Case vRefused[] = {
        {"no timer", false, true, true},
        {"timer not started on its own", true, false, true},
        {"timer that does not destroy", true, true, false},
    };
    auto vStage = m_vHost->Parent();
    for (const auto& vCase : vRefused) {
        m_vBase->InvokeFX(MakeEffect(vCase.bTimer, vCase.bAutoStart, vCase.bDestroys));
        EXPECT_TRUE(Named(vStage, "fx").empty()) << vCase.strName;
        EXPECT_TRUE(Named(m_vHost, "fx").empty()) << vCase.strName;
    }
    m_vBase->InvokeFX(nullptr);
    m_vBase->ExecFXs({MakeEffect(true, true, true), MakeEffect(true, true, true)});
    // The count of two also confirms that the null template before it launched nothing.
    EXPECT_EQ(Named(vStage, "fx").size(), 2u);
}

TEST_F(ObjToolkitTest, AnEffectStaysBehindUnlessItDocks)
{
    m_vHost->SetLocalPosition({3.0f, 0.0f, 4.0f});
    auto vFree = MakeEffect(true, true, true);
    vFree->SetLocalPosition({0.0f, 1.0f, 0.0f});
    m_vBase->InvokeFX(vFree);
    auto vLeft = Named(m_vHost->Parent(), "fx");
    ASSERT_EQ(vLeft.size(), 1u) << "moved under the host's parent";
    // The host at (3, 0, 4) plus the template's offset (0, 1, 0) gives (3, 1, 4), so the world
    // position is kept when the parent changes.
    EXPECT_EQ(vLeft[0]->Position(), glm::vec3(3.0f, 1.0f, 4.0f)) << "where it was launched";
    m_vHost->SetLocalPosition({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(vLeft[0]->Position(), glm::vec3(3.0f, 1.0f, 4.0f)) << "it does not follow the host";

    auto vDocked = MakeEffect(true, true, true);
    // This component is the only difference from the free effect above, apart from the offset.
    vDocked->AddComponent<JQ_DockingCtrl>();
    vDocked->SetLocalPosition({0.0f, 2.0f, 0.0f});
    m_vBase->InvokeFX(vDocked);
    auto vAttached = Named(m_vHost, "fx");
    ASSERT_EQ(vAttached.size(), 1u) << "a docked effect is a child of the docking point";
    EXPECT_EQ(vAttached[0]->LocalPosition(), glm::vec3(0.0f, 2.0f, 0.0f)) << "with the template's placement";

    // MakeEffect sets no duration, so 70 frames have to outlast the timer's default one.
    Frames(70);
    EXPECT_TRUE(Named(m_vHost->Parent(), "fx").empty()) << "launched effects end themselves";
    EXPECT_TRUE(Named(m_vHost, "fx").empty());
}

TEST_F(ObjToolkitTest, ParticleScalesMultiplyEvenOnInactiveChildren)
{
    auto vChild = engine::Object::Create("spark", m_vHost);
    auto vParticles = vChild->AddComponent<engine::ParticleSystem>();
    vParticles->SetStartSizeMultiplier(1.5f);
    vChild->SetActive(false);
    m_vBase->ResetParticleSCALEs(2.0f);
    // 1.5 times 2 is 3, so the scale multiplies what was there. The speed was not set before, so
    // its 2.0 rests on a starting multiplier of 1.
    EXPECT_FLOAT_EQ(vParticles->StartSizeMultiplier(), 3.0f);
    EXPECT_FLOAT_EQ(vParticles->StartSpeedMultiplier(), 2.0f);
}

TEST_F(ObjToolkitTest, AResetActionNeverTakesItsFirstParameterAsAnID)
{
    using IDs = std::optional<std::vector<int>>;
    // With no ID after the first parameter the result is nullopt, not an empty list. The row {0,
    // 0} shows that a zero counts as an ID and that a value equal to the first parameter is kept.
    const std::vector<std::pair<std::vector<int>, IDs>> vCases = {
        {{}, std::nullopt},
        {{1}, std::nullopt},
        {{5, 7, 9}, std::vector<int>{7, 9}},
        {{0, 0}, std::vector<int>{0}},
    };
    for (const auto& [vParam, vIDs] : vCases) {
        EXPECT_EQ(JQ_OBJBase::GetResetIDs(vParam), vIDs) << vParam.size() << " parameters";
    }
}

TEST_F(ObjToolkitTest, AFreedEffectGoesToTheTopOfTheSceneWithoutA3DScreen)
{
    m_vHost->Parent()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    auto vFX = engine::Object::Create("fx", m_vHost);
    vFX->SetLocalPosition({1.0f, 0.0f, 0.0f});
    vFX->AddComponent<JQ_GameObjCtrl>()->FreeFX();
    EXPECT_FALSE(vFX->Parent());
    // The stage's (1, 2, 3) plus the effect's own (1, 0, 0) gives (2, 2, 3): the effect loses its
    // parent but stays where it was in the world.
    EXPECT_EQ(vFX->Position(), glm::vec3(2.0f, 2.0f, 3.0f));
}

TEST_F(ObjToolkitTest, ThePutOffReviewIsAskedAgainAfterTwoWholeHoursInTotal)
{
    const auto dtAnswered = engine::DateTime::FromParts(2026, 3, 1, 10, 0).value();
    // Only whole hours count: 1.99 hours is 1 hour, 59 minutes and 24 seconds, which is still one
    // whole hour and too early.
    const std::vector<std::pair<double, bool>> vCases = {
        {0.0, false},
        {1.5, false},
        {1.99, false},
        {2.0, true},
        {23.0, true},
        // A day and more later: the hour of the day alone (0 or 1) would hold it back.
        {24.0, true},
        {25.0, true},
        {26.0, true},
        {49.0, true},
    };
    for (const auto& [dHours, bAsk] : vCases) {
        EXPECT_EQ(JQ_FeedbackMGR::IsTimeToAskAgain(dtAnswered.AddHours(dHours), dtAnswered), bAsk) << dHours;
    }
}

} // namespace
