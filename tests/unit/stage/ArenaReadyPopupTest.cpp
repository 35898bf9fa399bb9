// The arena's ready popup in a networked arena: it waits for an opponent with a record,
// then counts 3, 2, 1, 0 and its timer unlocks the controls and removes it; the stick's
// keyboard input is off while it lives.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/pvp/JQ_ArenaReadyCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/unit/stage/PlaySceneFixture.h"

// An opponent whose record can come in after it entered the room.
class JQ_ReadyTestChar : public JQ_PlayTestChar {
    ENGINE_CLASS(JQ_ReadyTestChar, JQ_PlayTestChar)
public:
    // Writes the inherited field directly, so the record changes on a character that is already in
    // the play scene.
    void GiveRecord(Shared<JQ_CharacterDB> vDB) { m_vUnitBaseDB = std::move(vDB); }
};

ENGINE_DESCRIBE(JQ_ReadyTestChar)

namespace {

using solvane::testing::PlayStageRow;

constexpr int kArena = 110101;
constexpr const char* kPopup = "Prefabs/UI/Common/popup_arena_ready";

// The popup's template is built so that its timer does not start by itself. Once started it runs
// 0.5 s and then calls two delegates: the first unlocks the controls, the second removes the
// popup.
class ArenaReadyPopupTest : public solvane::testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        solvane::testing::WriteBuiltInTemplates(
            {{kPopup, R"({"name": "ready", "components": [{"class": "JQ_GameObjCtrl"},
                {"class": "JQ_ArenaReadyCtrl", "fields": {"m_vTargetNameLabel": "#Name",
                 "m_vNumber": ["#N0", "#N1", "#N2", "#N3"], "m_vTimerCtrl": "#", "m_fMaxTime": 3}},
                {"class": "JQ_TimerCtrl", "fields": {"m_bAutoStart": false, "m_vTimer": {"m_fTime": 0.5,
                 "m_vDelegates": [{"target": "#:JQ_ArenaReadyCtrl", "method": "EnableJoystickCollider"},
                                  {"target": "#:JQ_GameObjCtrl", "method": "DestroyUI"}]}}}],
                "children": [{"name": "Name", "components": [{"class": "Label"}]},
                             {"name": "N0"}, {"name": "N1"}, {"name": "N2"}, {"name": "N3"}]})"}});
        PlaySceneTest::SetUp();
        // btUseNET set to 1 is what makes the stage a networked one; the first test asserts this
        // before it spawns the popup.
        LoadStages({PlayStageRow(kArena, JQ_StageType::arena, {{"btUseNET", "1"}})});
        ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_ui_waitting,Waiting\n").Ok());
    }

    void TearDown() override
    {
        // The text table is static, so without this the Waiting text would stay loaded for
        // whichever test runs next.
        engine::Localization::Clear();
        PlaySceneTest::TearDown();
    }

    // Joins the digits of the active pictures: none gives an empty string, N3 alone gives 3, and
    // N2 with N3 would give 23. Comparing with one digit therefore also proves that the other
    // pictures are hidden. The popup must still be alive.
    std::string Shown() const
    {
        std::string strShown;
        for (int i = 0; i <= 3; ++i) {
            if (m_vPopup->Find("N" + std::to_string(i))->IsActiveSelf()) {
                strShown += std::to_string(i);
            }
        }
        return strShown;
    }

    // Turns false once the popup is destroyed, which is how the first test sees it go.
    Ref<engine::Object> m_vPopup;
};

TEST_F(ArenaReadyPopupTest, ItWaitsForAnOpponentWithARecordThenCountsDownAndGoes)
{
    auto vPlay = Open(kArena);
    MainChar();
    ASSERT_TRUE(vPlay->a_bUseNET());
    m_vPopup = solvane::testing::SpawnTemplate(kPopup);
    ASSERT_TRUE(m_vPopup);
    auto vReady = m_vPopup->GetComponent<JQ_ArenaReadyCtrl>();
    EXPECT_FALSE(JQ_JoystickCtrl::a_bEnableKeyINPUT());
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(m_vPopup->Find("Name")->GetComponent<engine::Label>()->Text(), "Waiting");

    // The opponent is in the room before its record: the popup keeps asking.
    auto vRival = engine::Object::Create("Rival")->AddComponent<JQ_ReadyTestChar>();
    vRival->a_lUnitID(5);
    vRival->a_strNickName("Rival");
    vPlay->AddChar(5, vRival);
    // Two seconds at 60 frames a second, far longer than the 0.3 s within which a rival with a
    // record is found.
    Frames(120);
    EXPECT_FALSE(vReady->a_vTarget());
    vRival->GiveRecord(Shared<JQ_CharacterDB>::Make());
    // The 0.3 s are 18 frames; the limit of 20 leaves two to spare and keeps a failed search from
    // looping forever.
    for (int i = 0; i < 20 && !vReady->a_vTarget(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(vReady->a_vTarget() == vRival) << "found within the next 0.3 s";
    EXPECT_EQ(m_vPopup->Find("Name")->GetComponent<engine::Label>()->Text(), "Rival");

    // 3, 2 and 1 as each second passes, 0 one frame after the last.
    std::vector<std::pair<std::string, int>> vSteps{{Shown(), 0}};
    for (int iFrame = 1; iFrame <= 200 && vSteps.back().first != "0"; ++iFrame) {
        Frames(1);
        if (vSteps.back().first != Shown()) {
            vSteps.emplace_back(Shown(), iFrame);
        }
    }
    ASSERT_EQ(vSteps.size(), 5u);
    EXPECT_EQ(vSteps[0].first, "") << "no picture before the first second";
    EXPECT_EQ(vSteps[1].first, "3");
    EXPECT_EQ(vSteps[2].first, "2");
    EXPECT_EQ(vSteps[3].first, "1");
    EXPECT_EQ(vSteps[4].first, "0");
    // With 60 frames to a second the pictures fall near frames 59, 119 and 179, and 0 near 180,
    // inside the loop's 200. The one-frame tolerance takes up rounding in the summed frame times.
    EXPECT_NEAR(vSteps[1].second, 59, 1);
    EXPECT_NEAR(vSteps[2].second - vSteps[1].second, 60, 1);
    EXPECT_NEAR(vSteps[3].second - vSteps[2].second, 60, 1);
    EXPECT_EQ(vSteps[4].second - vSteps[3].second, 1);
    EXPECT_FALSE(JQ_JoystickCtrl::a_bEnableKeyINPUT()) << "the timer still runs";
    // The timer's 0.5 s are 30 frames, so 36 leave six to spare.
    Frames(36);
    EXPECT_FALSE(m_vPopup) << "the timer's end removes it";
    EXPECT_TRUE(JQ_JoystickCtrl::a_bEnableKeyINPUT());
}

TEST_F(ArenaReadyPopupTest, RemovedBeforeTheCountTheStickGetsItsKeysBack)
{
    Open(kArena);
    MainChar();
    m_vPopup = solvane::testing::SpawnTemplate(kPopup);
    ASSERT_TRUE(m_vPopup);
    // No rival ever enters, so after a second the popup is still waiting and its timer has not
    // been started. The keys can then come back only through the popup's removal, not through the
    // timer's delegate.
    Frames(60);
    EXPECT_FALSE(JQ_JoystickCtrl::a_bEnableKeyINPUT());
    engine::Object::Destroy(m_vPopup);
    Frames(1);
    EXPECT_TRUE(JQ_JoystickCtrl::a_bEnableKeyINPUT());
}

} // namespace
