// The skill screen's tab contents as the game ships them: the active, linked and
// passive tabs copied from the packaged templates, over a character whose skill
// calls are recorded and answered (or not) by the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/Settings.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/skills/JQ_PassiveSection.h"
#include "game/skills/JQ_SkillComponent_Active.h"
#include "game/skills/JQ_SkillComponent_Linked.h"
#include "game/skills/JQ_SkillComponent_Passive.h"
#include "game/skills/JQ_SkillContent.h"
#include "game/skills/JQ_SkillGroupCtrl.h"
#include "game/skills/JQ_SkillPassiveGroupCtrl.h"
#include "game/skills/JQ_SkillTabItemPassiveCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/ChartRows.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

// One skill call as the tab started it.
struct SkillCall {
    // The kind is the literal pushed by the overriding method: learn, equip or statup. It decides
    // how the two values below are to be read.
    std::string strKind;
    int iSkillID;
    // Meaning depends on the kind: the cost flag for learn, 1 or 0 for equip and unequip, the stat
    // index for statup.
    int iValue;
    // Filled by statup alone, where 0 is gold and 1 is odin. Learn and equip leave it 0, so an
    // expected value for them must end in 0 too.
    int iCost;
    // Member-wise equality lets a test compare a whole recorded call with one braced value, so a
    // wrong skill, stat or cost fails the same check.
    bool operator==(const SkillCall&) const = default;
};

} // namespace

// Records the skill calls; each ends once bHold is off, with no completion of its own:
// the test plays the completion, or lets the call end unanswered.
class JQ_SkillTabTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_SkillTabTestAccount, JQ_AccountCtrl)
public:
    using JQ_AccountCtrl::GetCharacterDB;
    // Hands the tabs the test's own character. It is null until SetUp has filled the character and
    // stored it here.
    Shared<JQ_CharacterDB> GetCharacterDB() override { return m_vChar; }

    engine::Routine DoAPI_SKILL_LEARN(Shared<JQ_CharSkillBase> vSkillBase, std::uint8_t btUseCost) override
    {
        // Recorded ahead of the first co_await, because tests read the list straight after
        // pressing a button, without running a frame.
        m_vCalls.push_back({"learn", IdOf(vSkillBase), btUseCost, 0});
        co_await Hold();
    }
    engine::Routine DoAPI_SKILL_EQUIP(Shared<JQ_CharSkillBase> vSkillBase, bool isEquip) override
    {
        m_vCalls.push_back({"equip", IdOf(vSkillBase), isEquip ? 1 : 0, 0});
        co_await Hold();
    }
    engine::Routine DoAPI_SKILL_STATUP(Shared<JQ_CharSkillBase> vSkillBase, std::uint8_t btStatIndex,
                                       std::uint8_t btCostType, bool bTutorial) override
    {
        m_vCalls.push_back({"statup", IdOf(vSkillBase), btStatIndex, btCostType});
        co_await Hold();
    }

    // Stands in for the time a request is under way. The busy flag goes up first and comes down
    // last, and the loop looks at m_bHold again on each frame. With m_bHold off the loop is
    // skipped, so the flag is raised and cleared without waiting for a frame.
    engine::Routine Hold()
    {
        a_bAPIProcess(true);
        while (m_bHold) {
            co_await engine::NextFrame();
        }
        // Reached without calling any completion handler on the tab. Code that waits for the call
        // therefore sees it end exactly as it would after an unanswered request.
        a_bAPIProcess(false);
    }

    static int IdOf(const Shared<JQ_CharSkillBase>& vSkill)
    {
        // A missing skill, or one without chart data, gives 0. No skill in these charts has that
        // ID, so it cannot match an expected one by accident.
        return vSkill && vSkill->a_vCharSkillData() ? vSkill->a_vCharSkillData()->a_iID() : 0;
    }

    Shared<JQ_CharacterDB> m_vChar;
    // Grows through the whole test and is not cleared between steps, so the sizes checked later
    // include the earlier calls.
    std::vector<SkillCall> m_vCalls;
    // Has to be set before the button is pressed. A call started while it is off ends before a
    // frame could show the waiting state.
    bool m_bHold = false;
};

// Keeps the boxes it is asked for, and copies list rows from the packaged bundle.
class JQ_SkillTabTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_SkillTabTestScreen, JQ_UIBase)
public:
    struct Box {
        std::string strMSG;
        std::vector<CallbackList> vDelegates;
    };
    // Draws no box and returns null. Only the message and the button callbacks are kept, so a
    // question stays pending until Answer picks one of them.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vBoxes.push_back({strMSG, std::move(vDelegates)});
        return nullptr;
    }
    using JQ_UIBase::AddDynamicUI;
    UIObject AddDynamicUI(const std::string& strUI, UIObject vParent, std::string strIndex) override
    {
        // Keeps the part after the last slash, as the bundle is asked for the bare template name:
        // "a/b/row" becomes "row". Without a slash, rfind gives npos, adding 1 wraps to 0 and the
        // whole string is used.
        auto vTemplate = m_vBundle ? m_vBundle->LoadTemplate(strUI.substr(strUI.rfind('/') + 1)) : nullptr;
        auto vUI = vTemplate ? engine::Object::Instantiate(vTemplate) : nullptr;
        // The base overload places a copy only if one was made. A missing bundle or template gives
        // null to the caller.
        if (vUI) {
            JQ_UIBase::AddDynamicUI(vUI, std::move(vParent), std::move(strIndex));
        }
        return vUI;
    }
    // Runs button iButton of the last box.
    void Answer(std::size_t iButton)
    {
        // A failed ASSERT leaves only this function and the calling test runs on, so tests check
        // the number of boxes themselves before or after answering.
        ASSERT_FALSE(m_vBoxes.empty());
        auto vBox = m_vBoxes.back();
        // The box is copied and removed before its callback runs. A callback that opens another
        // box then adds to a list nobody is reading from, and the new box is the last one.
        m_vBoxes.pop_back();
        ASSERT_LT(iButton, vBox.vDelegates.size());
        ExecDelegates(vBox.vDelegates[iButton]);
    }

    Shared<engine::Bundle> m_vBundle;
    std::vector<Box> m_vBoxes;
};

ENGINE_DESCRIBE(JQ_SkillTabTestAccount)
ENGINE_DESCRIBE(JQ_SkillTabTestScreen)

namespace {

// Skills: TakeDown 4001 (learned, stat AP at levels needing 1, 3, 9) and 4002 (not
// learned, learn level 5); AirBorne 4011 alone (learned, two stats), which fills neither
// of its group's two contents; linked take-down 4101 and 4102 (learned). Passives: attack 4201 (learned) and
// 4202 (two stats); defence 4211 (not learned, learn level 12, above the character's 10); the assistant
// category has none.
constexpr int kTakeDown = 4001;
constexpr int kTakeDown2 = 4002;
constexpr int kAirBorne = 4011;
constexpr int kLinked = 4101;
constexpr int kLinked2 = 4102;
constexpr int kAttack = 4201;
constexpr int kAttackWide = 4202;
constexpr int kDefense = 4211;

// Builds one skill row. The stats fill btUseStat0 upwards and iStatCount follows from their
// number, so the two cannot disagree. The gold price to learn is 200 times the learn level, for
// example 5 × 200 = 1000, while the odin price is 5 for each skill.
ChartRow SkillRow(int iID, int iGroup, std::vector<int> vStats, int iLearnLevel = 1)
{
    ChartRow vRow = {{"iID", std::to_string(iID)},
                     {"btType", "1"},
                     {"btGroupType", std::to_string(iGroup)},
                     {"iStatCount", std::to_string(vStats.size())},
                     {"iCanLearnLevel", std::to_string(iLearnLevel)},
                     {"iUseGoldLearn", std::to_string(iLearnLevel * 200)},
                     {"iUseZiroLearn", "5"},
                     {"fReuseTime", "12.5"},
                     {"strExplain", "text_key_ui_ok"},
                     {"strIconSprite", "icon_sword"}};
    // For the stats {1, 2} this adds btUseStat0 = 1 and btUseStat1 = 2. The stat index that a
    // raise sends is the position, not the stored value.
    for (std::size_t i = 0; i < vStats.size(); ++i) {
        vRow.emplace_back("btUseStat" + std::to_string(i), std::to_string(vStats[i]));
    }
    return vRow;
}

// Level L of a skill needs character level 2L - 1 and costs L × 100 gold or L odin.
std::vector<ChartRow> LevelRows(int iSkill, int& iNextID)
{
    std::vector<ChartRow> vRows;
    // Gives needed levels 1, 3 and 5, all within reach of the level 10 character. Three rows per
    // skill are also why the labels read "1/3" and "2/3".
    for (int iLevel = 1; iLevel <= 3; ++iLevel) {
        // The ID counter belongs to the caller and runs on from skill to skill, which keeps row
        // IDs unique in the shared chart: 1 to 3 for the first skill, 4 to 6 for the next.
        vRows.push_back({{"iID", std::to_string(iNextID++)},
                         {"iSkillID", std::to_string(iSkill)},
                         {"iLevel", std::to_string(iLevel)},
                         {"iNeedLevel", std::to_string(2 * iLevel - 1)},
                         {"iGoldCost", std::to_string(iLevel * 100)},
                         {"iZiroCost", std::to_string(iLevel)}});
    }
    return vRows;
}

std::string Text(const Ref<engine::Label>& vLabel)
{
    // The marker keeps a missing label apart from an empty one. The passive test expects an empty
    // level text, which a missing label must not satisfy.
    return vLabel ? vLabel->Text() : std::string("<none>");
}

std::string KeyOf(const Ref<engine::Localize>& vLabel)
{
    return vLabel ? vLabel->Key() : std::string("<none>");
}

class SkillTabsTest : public solvane::testing::ChartTest {
protected:
    void SetUp() override
    {
        // The packaged bundles, found before the world starts.
        m_vPackage = engine::Resources::PackageFolder();
        WorldTest::SetUp();
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        auto vGlobal = engine::Object::Create("Global");
        // The account is added before the chart manager, and the check below makes sure the
        // manager works with this recording account.
        m_vAccount = vGlobal->AddComponent<JQ_SkillTabTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);
        ASSERT_EQ(m_vChartMGR->a_vAccountCtrl(), m_vAccount);

        std::vector<ChartRow> vLevels;
        // Twenty levels of 100 experience each, so a total is easily turned into a level.
        for (int i = 1; i <= 20; ++i) {
            vLevels.push_back({{"iID", std::to_string(i)}, {"lEXP", "100"}, {"iCoreLevel", "1"}});
        }
        // Shared by all the LevelRows calls below. Eight skills with three levels each use the IDs
        // 1 to 24.
        int iLevelID = 1;
        std::vector<ChartRow> vSkillLevels;
        for (int iSkill :
             {kTakeDown, kTakeDown2, kAirBorne, kLinked, kLinked2, kAttack, kAttackWide, kDefense}) {
            for (auto& vRow : LevelRows(iSkill, iLevelID)) {
                vSkillLevels.push_back(std::move(vRow));
            }
        }
        // Both charts have to be written before LoadAll, which reads them. Skills are created from
        // the loaded rows further down, so this order cannot be turned round.
        WritePatched("jq_class_chart", {{"JQ_LEVEL_CHART", vLevels}});
        WritePatched(
            "jq_skill_chart",
            {{"JQ_CHARSKILL_CHART",
              {SkillRow(kTakeDown, 1, {1}), SkillRow(kTakeDown2, 1, {1}, 5), SkillRow(kAirBorne, 2, {1, 2}),
               SkillRow(kLinked, 4, {1}), SkillRow(kLinked2, 4, {1}), SkillRow(kAttack, 11, {1}),
               SkillRow(kAttackWide, 11, {1, 2}), SkillRow(kDefense, 12, {2}, 12)}},
             {"JQ_CHARSKILL_LEVEL_CHART", vSkillLevels}});
        ASSERT_TRUE(LoadAll());
        LoadTexts();

        auto vChar = JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(nullptr);
        // Nine full levels of 100 bring the character from level 1 to level 10. That lies between
        // the learn levels 5 and 12, so one unlearned skill is within reach and the other is not.
        vChar->a_lEXP(9 * 100);
        vChar->UpdateSTATs();
        ASSERT_EQ(vChar->a_iLevel(), 10);
        for (auto [iID, bLearned] : std::vector<std::pair<int, bool>>{{kTakeDown, true},
                                                                      {kTakeDown2, false},
                                                                      {kAirBorne, true},
                                                                      {kLinked, true},
                                                                      {kLinked2, true},
                                                                      {kAttack, true},
                                                                      {kAttackWide, true},
                                                                      {kDefense, false}}) {
            // The skill is built on its loaded chart row. The streamed ID names the skill if its
            // row was not found.
            auto vSkill = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(
                m_vChartMGR->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, iID));
            ASSERT_TRUE(vSkill) << iID;
            vSkill->a_IsLearning(bLearned);
            ASSERT_TRUE(vChar->AddSKILL(vSkill, false));
        }
        // Given to the account only once all eight skills are in, and before any tab is opened.
        m_vAccount->m_vChar = vChar;
        m_vChar = vChar;

        auto vScreen = engine::Object::Create("Screen");
        m_vScreen = vScreen->AddComponent<JQ_SkillTabTestScreen>();
        auto vUI = engine::Bundle::Open(m_vPackage / "Assets" / "ui");
        ASSERT_TRUE(vUI) << vUI.Error();
        // Needed before the first tab opens, since AddDynamicUI takes the list rows from this
        // bundle and returns null without it.
        m_vScreen->m_vBundle = vUI.Value();
        auto vSkillBundle = engine::Bundle::Open(m_vPackage / "Assets" / "skill");
        ASSERT_TRUE(vSkillBundle) << vSkillBundle.Error();
        m_vSkillBundle = vSkillBundle.Value();
        // One frame passes before the screen is expected to be the current UI.
        Frames(1);
        ASSERT_EQ(JQ_UIBase::a_vCurrentUI(), m_vScreen);
        LoadGrayMaterial();
    }

    // The grey look comes from the atlas bundle through the resource manager, as in the
    // game: its bundle map from the package, the bundle from the data folder.
    void LoadGrayMaterial()
    {
        const auto vAssets = engine::Settings::DataFolder() / "Assets";
        std::filesystem::create_directories(vAssets);
        // Overwriting lets the copy succeed when an earlier test has left the file in the data
        // folder. Without that option an existing file would make it throw.
        std::filesystem::copy_file(m_vPackage / "Assets" / "atlas", vAssets / "atlas",
                                   std::filesystem::copy_options::overwrite_existing);
        auto vResMGR = JQ_ResMGR::a_inst();
        auto vMap = vResMGR->StartRoutine(vResMGR->InitializeAssetBundle());
        // Initialising runs as a routine over several frames, so frames are run until it is done.
        // Only then can the grey material be asked for.
        ASSERT_TRUE(FramesUntil([&] { return vMap.IsDone(); }));
        ASSERT_TRUE(JQ_SkillTabItemPassiveCtrl::GrayMaterial());
    }

    void TearDown() override
    {
        // An ASSERT in SetUp may stop it before the screen or a bundle exists, and TearDown still
        // runs. Hence the checks on both the screen and each bundle.
        for (const auto& vBundle : {m_vSkillBundle, m_vScreen ? m_vScreen->m_vBundle : nullptr}) {
            if (vBundle) {
                vBundle->Close(false);
            }
        }
        WorldTest::TearDown();
    }

    static void LoadTexts() { solvane::testing::LoadGameTexts(); }

    // A live copy of a tab's template, set up and shown as its tab does it.
    template <class T> Ref<T> Tab(const std::string& strName)
    {
        auto vTemplate = m_vSkillBundle->LoadTemplate(strName);
        EXPECT_TRUE(vTemplate) << strName;
        auto vRoot = vTemplate ? engine::Object::Instantiate(vTemplate, m_vScreen->GetObject()) : nullptr;
        auto vTab = vRoot ? vRoot->GetComponent<T>() : nullptr;
        EXPECT_TRUE(vTab) << strName;
        if (vTab) {
            // The order matters to the tests: skill data first, then the tab is switched on, and
            // the reset comes last. After it the first skill is selected and drawn, with no frame
            // run in between.
            vTab->InitSkillData(nullptr);
            vTab->Enable(true);
            vTab->ResetComponent();
        }
        return vTab;
    }

    // Gives the character's own skill object, not a copy made for the test. Changing it plays the
    // server's reply, and the tab shows the change once its completion handler is called.
    Shared<JQ_CharSkillBase> SkillOf(int iID) { return m_vChar->FindSKILL(iID).As<JQ_CharSkillBase>(); }

    static Ref<engine::Object> Find(const Ref<engine::Component>& vTab, const std::string& strPath)
    {
        auto vObject = vTab->GetObject()->Find(strPath);
        // A wrong path is reported by name and null comes back. Helpers test for that, while tests
        // that chain a call onto the result rely on the path being in the template.
        EXPECT_TRUE(vObject) << strPath;
        return vObject;
    }

    static bool Shown(const Ref<engine::Component>& vTab, const std::string& strPath)
    {
        auto vObject = Find(vTab, strPath);
        // A missing object counts as not shown, but Find has already recorded a failure. A
        // misspelt path thus cannot let an EXPECT_FALSE pass unnoticed.
        return vObject && vObject->IsActiveSelf();
    }

    // Whether the stat-up panel's two buttons take touches.
    static bool ButtonsArmed(const Ref<engine::Component>& vTab, const std::string& strPanel)
    {
        // The panel differs by tab: "Detail/Raise" on the active and linked tabs, "Detail/Learned"
        // on the passive one. Below it the button paths are the same.
        auto vGold = Find(vTab, strPanel + "/StatUp/Gold/Active");
        auto vOdin = Find(vTab, strPanel + "/StatUp/Odin/Active");
        const bool bGold = vGold && vGold->GetComponent<engine::TouchCollider>()->IsEnabled();
        const bool bOdin = vOdin && vOdin->GetComponent<engine::TouchCollider>()->IsEnabled();
        // The two buttons are expected to switch together. If only one is armed, this fails even
        // where the caller expects false.
        EXPECT_EQ(bGold, bOdin);
        return bGold && bOdin;
    }

    static std::string LabelText(const Ref<engine::Component>& vTab, const std::string& strPath)
    {
        auto vObject = Find(vTab, strPath);
        return vObject ? Text(vObject->GetComponent<engine::Label>()) : "<none>";
    }

    std::filesystem::path m_vPackage;
    Shared<engine::Bundle> m_vSkillBundle;
    Ref<JQ_SkillTabTestAccount> m_vAccount;
    Ref<JQ_SkillTabTestScreen> m_vScreen;
    Shared<JQ_CharacterDB> m_vChar;
};

TEST_F(SkillTabsTest, ActiveTabOpensOnItsFirstGroupAndLearnsTheSecondSkill)
{
    auto vTab = Tab<JQ_SkillComponent_Active>("ui_skill_content_active");
    ASSERT_TRUE(vTab);
    // The take-down group opens on its learned skill: raise panel, cool-down, grey off.
    auto* vContent = vTab->SelectedContent();
    ASSERT_NE(vContent, nullptr);
    EXPECT_EQ(JQ_SkillTabTestAccount::IdOf(vContent->a_vCharSkillBase()), kTakeDown);
    EXPECT_TRUE(Shown(vTab, "Detail/Raise/StatUp"));
    EXPECT_FALSE(Shown(vTab, "Detail/Learn/Buttons"));
    // The figure comes from fReuseTime, which SkillRow sets to 12.5 for each skill.
    EXPECT_EQ(LabelText(vTab, "Detail/CoolDown"), "Cool-down 12.5 s");
    auto vTitle = Find(vTab, "Detail/ButtonTitle")->GetComponent<engine::Localize>();
    EXPECT_EQ(KeyOf(vTitle), "text_key_ui_skill_up");
    auto vStatIcon = Find(vTab, "Detail/Stats/Stat1/Icon")->GetComponent<engine::Sprite>();
    auto vStatRow = Find(vTab, "Detail/Stats/Stat1")->GetComponent<engine::Sprite>();
    // No override means the sprite is drawn with its normal material; the grey look is an override
    // set on top.
    EXPECT_FALSE(vStatIcon->MaterialOverride());
    EXPECT_FALSE(vStatRow->MaterialOverride());

    // Its second skill is not learned: the learn panel with the gold price, grey look.
    auto vGroup = vTab->a_vCurrSKILLGROUP();
    vTab->OnSelectItemSlot2(vGroup);
    // Fetched again after the slot change, because the earlier pointer belongs to the first
    // skill's content.
    vContent = vTab->SelectedContent();
    ASSERT_NE(vContent, nullptr);
    EXPECT_EQ(JQ_SkillTabTestAccount::IdOf(vContent->a_vCharSkillBase()), kTakeDown2);
    EXPECT_TRUE(Shown(vTab, "Detail/Learn/Buttons"));
    EXPECT_FALSE(Shown(vTab, "Detail/Raise/StatUp"));
    EXPECT_FALSE(Shown(vTab, "Detail/Raise/Equip"));
    EXPECT_EQ(KeyOf(vTitle), "text_key_ui_skill_learn");
    // Learn level 5 × 200 gold = 1000, shown with a thousands separator.
    EXPECT_EQ(LabelText(vTab, "Detail/Learn/Buttons/Gold/Price"), "1,000");
    EXPECT_EQ(vStatIcon->MaterialOverride(), JQ_SkillTabItemPassiveCtrl::GrayMaterial());
    EXPECT_EQ(vStatRow->MaterialOverride(), JQ_SkillTabItemPassiveCtrl::GrayMaterial());

    vTab->OnGoldLearning();
    ASSERT_EQ(m_vAccount->m_vCalls.size(), 1u);
    // The first 0 is the cost flag for gold. No box comes up on the way, unlike with odin.
    EXPECT_EQ(m_vAccount->m_vCalls[0], (SkillCall{"learn", kTakeDown2, 0, 0}));
    // The reply has marked it learned; the completion redraws the tab.
    SkillOf(kTakeDown2)->a_IsLearning(true);
    vTab->OnAPI_SKILL_LEARN_COMPLETE();
    EXPECT_TRUE(Shown(vTab, "Detail/Raise/StatUp"));
    EXPECT_TRUE(Shown(vTab, "Detail/Raise/Equip"));
    EXPECT_EQ(KeyOf(vTitle), "text_key_ui_skill_up");
    EXPECT_FALSE(vStatIcon->MaterialOverride());
    EXPECT_FALSE(vStatRow->MaterialOverride());
}

TEST_F(SkillTabsTest, ActiveEquipNeverTakesOffWhileTheLinkedEquipToggles)
{
    // The equipped flag and the slot are both set before the tab is opened, so that its first
    // drawing already shows the skill as equipped.
    SkillOf(kTakeDown)->a_IsEquip(true);
    m_vChar->EquipSkill(SkillOf(kTakeDown), JQ_SkillSLOT::skill_TakeDown);
    auto vActive = Tab<JQ_SkillComponent_Active>("ui_skill_content_active");
    ASSERT_TRUE(vActive);
    auto vState = Find(vActive, "Detail/Raise/Equip/State")->GetComponent<engine::Sprite>();
    EXPECT_TRUE(vState->IsEnabled());
    // The skill is already on, so the button sends nothing. The linked tab below sends an unequip
    // in the same situation.
    vActive->OnEQUIP();
    EXPECT_TRUE(m_vAccount->m_vCalls.empty());

    auto vLinked = Tab<JQ_SkillComponent_Linked>("ui_skill_content_linked");
    ASSERT_TRUE(vLinked);
    auto vLinkedState = Find(vLinked, "Detail/Raise/Equip/State")->GetComponent<engine::Sprite>();
    EXPECT_FALSE(vLinkedState->IsEnabled());
    vLinked->OnEQUIP();
    ASSERT_EQ(m_vAccount->m_vCalls.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vCalls[0], (SkillCall{"equip", kLinked, 1, 0}));
    // Nothing here changed the skill or the slots beforehand. The completion handler itself puts
    // the skill into linked slot 0 and switches the state sprite on.
    vLinked->OnAPI_SKILL_EQUIP_COMPLETE();
    EXPECT_TRUE(vLinkedState->IsEnabled());
    EXPECT_EQ(m_vChar->a_vLinkedskillSLOTs()[0], SkillOf(kLinked));
    // Equipped, the linked button sends the unequip.
    vLinked->OnEQUIP();
    ASSERT_EQ(m_vAccount->m_vCalls.size(), 2u);
    EXPECT_EQ(m_vAccount->m_vCalls[1], (SkillCall{"equip", kLinked, 0, 0}));
}

TEST_F(SkillTabsTest, SkillIndexOfAnotherGroupLeavesTheRefreshAlone)
{
    auto vTab = Tab<JQ_SkillComponent_Active>("ui_skill_content_active");
    ASSERT_TRUE(vTab);
    auto vTakeDown = Find(vTab, "Groups/Group1")->GetComponent<JQ_SkillGroupCtrl>();
    auto vAirBorne = Find(vTab, "Groups/Group2")->GetComponent<JQ_SkillGroupCtrl>();
    // Skill 2 of take-down is not learned: the learn panel shows.
    vTab->OnSelectItemSlot2(vTakeDown);
    ASSERT_TRUE(Shown(vTab, "Detail/Learn/Buttons"));
    // Airborne has one skill: its second slot selects nothing and index 1 stays, which
    // is past airborne's skills; the tab keeps what it showed.
    vTab->OnSelectItemSlot2(vAirBorne);
    EXPECT_EQ(vTab->a_vCurrSKILLGROUP(), vAirBorne);
    // The group has changed although no content is selected, so code that uses SelectedContent
    // must be ready for null even with a current group.
    EXPECT_EQ(vTab->SelectedContent(), nullptr);
    EXPECT_TRUE(Shown(vTab, "Detail/Learn/Buttons"));
    // Take-down's first slot shows its learned skill again.
    vTab->OnSelectItemSlot1(vTakeDown);
    EXPECT_FALSE(Shown(vTab, "Detail/Learn/Buttons"));
    EXPECT_TRUE(Shown(vTab, "Detail/Raise/StatUp"));
}

TEST_F(SkillTabsTest, StatUpButtonsComeBackWhenTheCallEndsUnanswered)
{
    auto vTab = Tab<JQ_SkillComponent_Active>("ui_skill_content_active");
    ASSERT_TRUE(vTab);
    ASSERT_TRUE(ButtonsArmed(vTab, "Detail/Raise"));

    // Gold: off while the call runs; an ignored retry box ends it without a completion.
    m_vAccount->m_bHold = true;
    vTab->OnStrengthenSTATUseGold();
    EXPECT_EQ(m_vAccount->m_vCalls.back(), (SkillCall{"statup", kTakeDown, 0, 0}));
    Frames(2);
    EXPECT_FALSE(ButtonsArmed(vTab, "Detail/Raise"));
    m_vAccount->m_bHold = false;
    // Hold needs a frame to wake and leave its loop, and the tab then has to notice the end of the
    // call. The check comes after two frames for that reason.
    Frames(2);
    EXPECT_TRUE(ButtonsArmed(vTab, "Detail/Raise"));

    // Odin asks first with the price of level 1; cancel sends nothing and re-arms.
    vTab->OnStrengthenSTATUseZiro();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, "Spend 1 odin?");
    EXPECT_FALSE(ButtonsArmed(vTab, "Detail/Raise"));
    // Button 1 is cancel and button 0 is OK, in the order the callbacks were passed to MessageBox.
    m_vScreen->Answer(1);
    EXPECT_TRUE(ButtonsArmed(vTab, "Detail/Raise"));
    // The one call is still the gold raise from above, so cancelling added none.
    EXPECT_EQ(m_vAccount->m_vCalls.size(), 1u);

    // OK raises; the completion re-arms and shows the new level.
    vTab->OnStrengthenSTATUseZiro();
    m_vScreen->Answer(0);
    ASSERT_EQ(m_vAccount->m_vCalls.size(), 2u);
    EXPECT_EQ(m_vAccount->m_vCalls.back(), (SkillCall{"statup", kTakeDown, 0, 1}));
    // Levels are given as a list with one entry per stat, and this skill has a single stat. The
    // chart's three level rows make the label "2/3".
    SkillOf(kTakeDown)->a_iSkillLevel({2});
    vTab->OnAPI_SKILL_STATUP_COMPOLETE();
    EXPECT_TRUE(ButtonsArmed(vTab, "Detail/Raise"));
    EXPECT_EQ(LabelText(vTab, "Detail/Stats/Stat1/Level"), "2/3");
}

TEST_F(SkillTabsTest, OdinRaiseWhileACallRunsIsIgnoredOnlyOnTheActiveTab)
{
    auto vActive = Tab<JQ_SkillComponent_Active>("ui_skill_content_active");
    auto vLinked = Tab<JQ_SkillComponent_Linked>("ui_skill_content_linked");
    ASSERT_TRUE(vActive && vLinked);
    // Raised by hand, with no call behind it, so that only the busy flag can explain the
    // difference between the tabs.
    m_vAccount->a_bAPIProcess(true);
    vActive->OnStrengthenSTATUseZiro();
    EXPECT_TRUE(m_vScreen->m_vBoxes.empty());
    vLinked->OnStrengthenSTATUseZiro();
    EXPECT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    // Behind a running call the buttons are not switched off.
    EXPECT_TRUE(ButtonsArmed(vLinked, "Detail/Raise"));
    // Nothing else would clear the flag, as no Hold is running here.
    m_vAccount->a_bAPIProcess(false);
}

TEST_F(SkillTabsTest, PassiveTabListsACategoryAndLearnsOrRaisesItsSelection)
{
    auto vTab = Tab<JQ_SkillComponent_Passive>("ui_skill_content_passive");
    ASSERT_TRUE(vTab);
    auto vAttack = vTab->a_vCurrentPassiveSection();
    ASSERT_TRUE(vAttack);
    EXPECT_EQ(vAttack->a_ePassiveType(), JQ_PassiveSection::Passive_AttackSection);
    EXPECT_TRUE(Shown(vTab, "Lists/Attack"));
    EXPECT_FALSE(Shown(vTab, "Lists/Defense"));
    // Both attack passives are listed; the one with two stats shows no level and never
    // counts as learnable. The first is selected and its effect shown.
    const auto& vItems = vAttack->a_listITEM();
    ASSERT_EQ(vItems.size(), 2u);
    // The list keeps the order of the skills, so item 0 is the passive with one stat and item 1
    // the one with two.
    EXPECT_EQ(vAttack->a_vCurrSelectSTAT(), vItems[0]);
    auto vLevel = [](const Ref<JQ_SkillTabItemPassiveCtrl>& vItem) {
        return Text(vItem->GetObject()->Find("Level")->GetComponent<engine::Label>());
    };
    EXPECT_EQ(vLevel(vItems[0]), "1/3");
    EXPECT_EQ(vLevel(vItems[1]), "");
    // Asked with level 20, well above any level these rows need. The refusal therefore comes from
    // the two stats and not from the character.
    EXPECT_FALSE(JQ_SkillTabItemPassiveCtrl::CalcStatCanLearning(vItems[1]->a_CurrSkillBase(), 20));
    EXPECT_TRUE(Shown(vTab, "Detail/Learned"));
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // and leaves the rest of the text open.
    EXPECT_EQ(LabelText(vTab, "Detail/Learned/Next").rfind("Next level", 0), 0u);

    // Switching category rebuilds the list; defence's skill is below its learn level.
    vTab->OnSelectSection(Find(vTab, "Categories/Defense")->GetComponent<JQ_SkillPassiveGroupCtrl>());
    Frames(1);
    auto vDefense = vTab->a_vCurrentPassiveSection();
    ASSERT_EQ(vDefense->a_listITEM().size(), 1u);
    auto vDefenseIcon = vDefense->a_listITEM()[0]->GetObject()->Find("Icon")->GetComponent<engine::Sprite>();
    // Learning needs level 12 and the character has 10, so the row is grey. The odin price is
    // still offered below.
    EXPECT_EQ(vDefenseIcon->MaterialOverride(), JQ_SkillTabItemPassiveCtrl::GrayMaterial());
    EXPECT_TRUE(Shown(vTab, "Detail/NotLearned"));
    EXPECT_TRUE(Shown(vTab, "Detail/NotLearned/Odin"));
    EXPECT_EQ(LabelText(vTab, "Detail/NotLearned/Odin/Price"), "5");
    auto vTitle = Find(vTab, "Detail/ButtonTitle")->GetComponent<engine::Localize>();
    EXPECT_EQ(KeyOf(vTitle), "text_key_ui_skill_learn");

    // The odin learn asks first; the panel is armed again as the call starts.
    vTab->LearningPassiveUseZiro();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, "Spend 5 odin?");
    m_vScreen->Answer(0);
    ASSERT_EQ(m_vAccount->m_vCalls.size(), 1u);
    // The 1 is the odin flag; a gold learn would carry 0. The call goes out although the character
    // is below the learn level, so the tab leaves that decision to the call.
    EXPECT_EQ(m_vAccount->m_vCalls[0], (SkillCall{"learn", kDefense, 1, 0}));
    SkillOf(kDefense)->a_IsLearning(true);
    vTab->OnAPI_SKILL_LEARN_COMPLETE();
    EXPECT_TRUE(Shown(vTab, "Detail/Learned"));
    EXPECT_EQ(vLevel(vDefense->a_listITEM()[0]), "1/3");
    // This icon was fetched before the learn, so the test relies on the completion redrawing the
    // existing row instead of replacing it.
    EXPECT_FALSE(vDefenseIcon->MaterialOverride());

    // A passive raise always names stat 0.
    vTab->OnStrengthenSTATUseGold();
    // Defence's stat is stored as 2 in its chart row, yet the call carries 0, since the index
    // counts positions.
    EXPECT_EQ(m_vAccount->m_vCalls.back(), (SkillCall{"statup", kDefense, 0, 0}));
}

TEST_F(SkillTabsTest, PassiveCategoryWithoutSkillsSelectsNothingAndSendsNothing)
{
    auto vTab = Tab<JQ_SkillComponent_Passive>("ui_skill_content_passive");
    ASSERT_TRUE(vTab);
    auto vTitle = Find(vTab, "Detail/ButtonTitle")->GetComponent<engine::Localize>();
    // Kept to show that choosing an empty category leaves the button title as it was.
    const auto strKey = KeyOf(vTitle);
    // No category past the three; the one on show is not taken again.
    EXPECT_FALSE(vTab->CategorySelect(JQ_PassiveSection::Passive_END));
    EXPECT_FALSE(vTab->CategorySelect(JQ_PassiveSection::none));
    EXPECT_FALSE(vTab->CategorySelect(JQ_PassiveSection::Passive_AttackSection));

    // Unlike the refused values above, an empty category is accepted and becomes the current
    // section, only without rows or a selected skill.
    EXPECT_TRUE(vTab->CategorySelect(JQ_PassiveSection::Passive_AssistantSection));
    auto vAssistant = vTab->a_vCurrentPassiveSection();
    EXPECT_TRUE(vAssistant->a_listITEM().empty());
    EXPECT_FALSE(vAssistant->a_vSkillBase());
    EXPECT_EQ(KeyOf(vTitle), strKey);
    // All four buttons are pressed with no skill selected. Each has to stop before sending a call
    // or opening a box, and the last check makes sure none leaves the panel disarmed.
    vTab->LearningPassiveUseGold();
    vTab->LearningPassiveUseZiro();
    vTab->OnStrengthenSTATUseGold();
    vTab->OnStrengthenSTATUseZiro();
    EXPECT_TRUE(m_vAccount->m_vCalls.empty());
    EXPECT_TRUE(m_vScreen->m_vBoxes.empty());
    EXPECT_TRUE(ButtonsArmed(vTab, "Detail/Learned"));
}

TEST_F(SkillTabsTest, PassiveRaiseReArmsWhenItsCallEndsUnanswered)
{
    auto vTab = Tab<JQ_SkillComponent_Passive>("ui_skill_content_passive");
    ASSERT_TRUE(vTab);
    m_vAccount->m_bHold = true;
    vTab->OnStrengthenSTATUseGold();
    // The tab opens on the first attack passive, so the raise names that skill without any
    // selection by the test.
    EXPECT_EQ(m_vAccount->m_vCalls.back(), (SkillCall{"statup", kAttack, 0, 0}));
    Frames(1);
    EXPECT_FALSE(ButtonsArmed(vTab, "Detail/Learned"));
    m_vAccount->m_bHold = false;
    // Frames are needed for Hold to end and for the tab to arm its buttons again; no completion
    // handler is called in this test.
    Frames(2);
    EXPECT_TRUE(ButtonsArmed(vTab, "Detail/Learned"));
}

} // namespace
