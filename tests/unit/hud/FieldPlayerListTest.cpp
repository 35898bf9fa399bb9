// Lines of the field player lists and the list base that takes the panel's notices.
#include <gtest/gtest.h>

#include "engine/scene/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/hud/JQ_FieldPlayerListItemCtrl.h"
#include "game/hud/JQ_NotifyType.h"
#include "game/hud/JQ_PlayerListCtrl.h"
#include "tests/unit/hud/PanelFixture.h"

// A list that counts the notices about other players.
class JQ_CountingPlayerList : public JQ_PlayerListCtrl {
    ENGINE_CLASS(JQ_CountingPlayerList, JQ_PlayerListCtrl)
public:
    // Records the character whatever the notice type is and keeps repeats, so the list's size
    // equals the number of calls.
    void UPDATEITEM(JQ_NotifyType eNotify, Ref<JQ_CharacterCtrl> vCharCtrl) override
    {
        m_vNoticed.push_back(vCharCtrl);
    }
    std::vector<Ref<JQ_CharacterCtrl>> m_vNoticed;
};

ENGINE_DESCRIBE(JQ_CountingPlayerList)

namespace solvane::testing {

class FieldPlayerListTest : public PanelTest {
protected:
    // Makes a fresh line and points m_vLine at it, so LinePart, ColorOf and the tests always look
    // at the newest line. An ASSERT can't be used in a function that returns a value, hence the
    // EXPECT on the template.
    Ref<JQ_FieldPlayerListItemCtrl> NewLine()
    {
        auto vTemplate = engine::Resources::LoadTemplate("Prefabs/UI/Common/ui_item_field_playerlist");
        EXPECT_TRUE(vTemplate);
        m_vLine = engine::Object::Instantiate(vTemplate)->GetComponent<JQ_FieldPlayerListItemCtrl>();
        return m_vLine;
    }
    Ref<engine::Object> LinePart(const std::string& strName) const
    {
        return m_vLine->GetObject()->Find(strName);
    }
    glm::vec4 ColorOf(const std::string& strName) const
    {
        // Asks for the Widget base, so one helper can read the colour of whatever kind of widget
        // the part carries.
        return LinePart(strName)->GetComponent<engine::Widget>()->Color();
    }

    Ref<JQ_FieldPlayerListItemCtrl> m_vLine;
};

TEST_F(FieldPlayerListTest, AnEmptyLineAndATeamOutsideTheColourTablesShowTheNoneColours)
{
    ASSERT_TRUE(OpenPanel(kBattlefield));
    // The last argument is the character; null makes an empty line, with the Empty part on, Bound
    // off and a grey board.
    NewLine()->ResetITEM(JQ_Listlocation::left, JQ_FieldType::battlefield, nullptr, nullptr);
    EXPECT_TRUE(LinePart("Empty")->IsActiveSelf());
    EXPECT_FALSE(LinePart("Bound")->IsActiveSelf());
    EXPECT_EQ(ColorOf("Board"), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));

    // The room may send any team byte.
    const std::vector<std::pair<std::uint8_t, glm::vec4>> vCases = {{1, {0.8f, 0, 0, 1}}, {9, {0, 1, 0, 1}}};
    // Team 1 has its own entry and shows red. Team 9 is past the end of the table and must fall
    // back to the none colour, green, rather than read beyond it. The units get different numbers,
    // 401 and 409.
    for (const auto& [btTeam, vHPColour] : vCases) {
        auto vUnit = Char(400 + btTeam, btTeam);
        NewLine()->ResetITEM(JQ_Listlocation::right, JQ_FieldType::battlefield, nullptr, vUnit);
        EXPECT_EQ(ColorOf("HP"), vHPColour) << int(btTeam);
        EXPECT_TRUE(LinePart("Bound")->IsActiveSelf());
    }
    // m_vLine is now the line of the last case, so this checks that team 9 is also stored as None.
    EXPECT_EQ(m_vLine->a_eTeamType(), JQ_TeamType::None);
}

TEST_F(FieldPlayerListTest, AClassNoRowAcceptsShowsNoIconAndIsNotSearchedAgain)
{
    ASSERT_TRUE(OpenPanel(kSubjugate));
    NewLine()->ResetITEM(JQ_Listlocation::left, JQ_FieldType::subjugate, nullptr, Char(501));
    // The count value stands for "no class found"; with it, none of the three class icons may be
    // lit.
    EXPECT_EQ(m_vLine->GetCless(), JQ_ClassType::count);
    for (const char* strIcon : {"C1", "C2", "C3"}) {
        EXPECT_FALSE(LinePart(strIcon)->IsActiveSelf()) << strIcon;
    }
    EXPECT_FALSE(LinePart("Kill")->IsActiveSelf()) << "a subjugation line shows no kills";
}

TEST_F(FieldPlayerListTest, TheRevivalCountdownShowsWholeSecondsUpAndGreysTheLine)
{
    ASSERT_TRUE(OpenPanel(kBattlefield));
    auto vUnit = Char(601);
    NewLine()->ResetITEM(JQ_Listlocation::left, JQ_FieldType::battlefield, nullptr, vUnit);
    vUnit->a_fRemainRevivalTime(2.3f);
    // Called by hand right after the time is set, so no frame can run in between and change the
    // 2.3 seconds. Rounded up they show as "3"; rounding down would show "2".
    m_vLine->CalcRevivalTimer();
    EXPECT_TRUE(LinePart("Dead")->IsActiveSelf());
    EXPECT_EQ(LinePart("Revival")->GetComponent<engine::Label>()->Text(), "3");
    EXPECT_EQ(ColorOf("Kill"), glm::vec4(0.25f, 0.25f, 0.25f, 1.0f));
    vUnit->a_fRemainRevivalTime(0.0f);
    // Zero time left ends the countdown. Name returns to white and Kill to yellow, so each part
    // must get back its own colour and not one shared by the whole line.
    m_vLine->CalcRevivalTimer();
    EXPECT_FALSE(LinePart("Dead")->IsActiveSelf());
    EXPECT_FALSE(LinePart("Revival")->IsActiveSelf());
    EXPECT_EQ(ColorOf("Name"), glm::vec4(1.0f));
    EXPECT_EQ(ColorOf("Kill"), glm::vec4(1.0f, 1.0f, 0.0f, 1.0f));
}

TEST_F(FieldPlayerListTest, TappingALineTargetsItAndEndsFixedLocationTappingAgainEndsThePursuit)
{
    ASSERT_TRUE(OpenPanel(kSubjugate));
    // The fixed location has to be on before the tap, or the later check that targeting ends it
    // would prove nothing.
    m_vPanel->InitFixLocationButton(JQ_StageType::subjugate);
    m_vPanel->OnSwitchFixLocation(Part("Fix1"), Part("Fix0"));
    ASSERT_TRUE(m_vPanel->a_IsFixedLocation());
    auto vUnit = Char(701);
    NewLine()->ResetITEM(JQ_Listlocation::left, JQ_FieldType::subjugate, nullptr, vUnit);

    m_vLine->SetTarget(true);
    EXPECT_TRUE(LinePart("Target")->IsActiveSelf());
    EXPECT_TRUE(vUnit->a_bTarget());
    // The play scene keeps the line itself as its target, not the line's character.
    EXPECT_EQ(m_vPlay->a_vTargetCharCtrl(), m_vLine);
    EXPECT_FALSE(m_vPanel->a_IsFixedLocation());

    // The argument is true again: a second call on the line that is already the target releases
    // it. The line's marker, the character's flag and the scene's target all have to clear
    // together.
    m_vLine->SetTarget(true);
    EXPECT_FALSE(LinePart("Target")->IsActiveSelf());
    EXPECT_FALSE(vUnit->a_bTarget());
    EXPECT_FALSE(m_vPlay->a_vTargetCharCtrl());
}

TEST_F(FieldPlayerListTest, TheShareIsOutlinedFromTheRewardThreshold)
{
    ASSERT_TRUE(OpenPanel(kBattlefield));
    NewLine()->ResetITEM(JQ_Listlocation::left, JQ_FieldType::battlefield, nullptr, Char(801));
    auto vShare = LinePart("Share")->GetComponent<engine::Label>();
    // The threshold belongs to the outlined side: 30 gets the outline, 29 loses it again on the
    // same label.
    m_vLine->ResetDamagePerLabel(30, glm::vec4(1.0f));
    EXPECT_TRUE(LinePart("Share")->IsActiveSelf());
    EXPECT_EQ(vShare->Text(), "30%");
    EXPECT_EQ(vShare->Effect(), engine::LabelEffect::Outline);
    m_vLine->ResetDamagePerLabel(29, glm::vec4(1.0f));
    EXPECT_EQ(vShare->Effect(), engine::LabelEffect::None);
}

TEST_F(FieldPlayerListTest, ANoticeAboutTheMainCharacterIsOnlyRecorded)
{
    ASSERT_TRUE(OpenPanel(kSubjugate));
    auto vList = engine::Object::Create("List")->AddComponent<JQ_CountingPlayerList>();
    // The unit must exist before the notices, since Notify is given a number and finds the
    // character by it.
    auto vOther = Char(901);
    // For the main character Notify returns true and stores it in a_vMainChar without calling
    // UPDATEITEM.
    EXPECT_TRUE(vList->Notify(JQ_NotifyType::Join, kMe));
    EXPECT_EQ(vList->a_vMainChar(), m_vMain);
    EXPECT_TRUE(vList->m_vNoticed.empty());
    // False here doesn't mean that nothing happened: the notice about 901 still reaches
    // UPDATEITEM. The one about 999 returns false too but adds no entry, which the size of 1 below
    // confirms.
    EXPECT_FALSE(vList->Notify(JQ_NotifyType::Update, 901));
    EXPECT_FALSE(vList->Notify(JQ_NotifyType::Join, 999)) << "no such unit";
    ASSERT_EQ(vList->m_vNoticed.size(), 1u);
    EXPECT_EQ(vList->m_vNoticed[0], vOther);
}

} // namespace solvane::testing
