// The creation frame: the name's length in UTF-16 units against the field's limit in
// code points, the stage condition, the symbol and recruit choices that go out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "game/data/charts/JQ_GuildSymbolFrameData.h"
#include "game/data/charts/JQ_GuildSymbolMarkData.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildCreateInnerFrame.h"
#include "game/guild/JQ_GuildSymbolColorData.h"
#include "game/guild/JQ_GuildSymbolPartType.h"
#include "tests/support/ChartRows.h"
#include "tests/unit/guild/GuildListFixture.h"

namespace solvane::testing {
namespace {

// "#Name" in a field refers to a child of this object, and the tests find the same children by
// name. The order inside the arrays matters, because the frame gets its labels, tabs and symbol
// sprites by position: Length is label 0 and Region is label 1.
constexpr const char* kFrame =
    R"({"name": "frame_guild_create", "components": [{"class": "JQ_GuildCreateInnerFrame",
  "fields": {"m_vInputGuildName": "#Input:TextInput", "m_vSymbol": ["#Mark:Sprite", "#Frame:Sprite"],
    "m_vCreateInnerLabels": ["#Length:Label", "#Region:Label", "#Type:Label", "#Level:Label", "#Condition:Label",
                             "#Price:Label"],
    "m_vCustomTabs": ["#TabMark", "#TabMarkColor", "#TabFrame", "#TabFrameColor"],
    "m_vPanel": null, "m_vScrollView": null, "m_vGrid": "#Grid:Grid", "m_vCreateButton": ["#Create", "#Short"]}}],
  "children": [
    {"name": "Input", "components": [{"class": "TextInput", "fields": {"m_label": "#Input/Text"}}],
     "children": [{"name": "Text", "components": [{"class": "Label"}]}]},
    {"name": "Mark", "components": [{"class": "Sprite"}]}, {"name": "Frame", "components": [{"class": "Sprite"}]},
    {"name": "Length", "components": [{"class": "Label"}]}, {"name": "Region", "components": [{"class": "Label"}]},
    {"name": "Type", "components": [{"class": "Label"}]}, {"name": "Level", "components": [{"class": "Label"}]},
    {"name": "Condition", "components": [{"class": "Label"}]}, {"name": "Price", "components": [{"class": "Label"}]},
    {"name": "TabMark"}, {"name": "TabMarkColor"}, {"name": "TabFrame"}, {"name": "TabFrameColor"},
    {"name": "Grid", "components": [{"class": "Grid"}]}, {"name": "Create"}, {"name": "Short"}]})";

class GuildCreateFrameTest : public GuildListScreenTest {
protected:
    Templates ScreenTemplates() const override { return {{"Prefabs/Test/frame_guild_create", kFrame}}; }

    // Leaves ResetInnerFrame to each test, because the stage rows that some tests add must be in
    // place before the frame reads them. The symbol tables are the same for all tests and are
    // loaded here, before the frame is spawned.
    void SetUp() override
    {
        GuildListScreenTest::SetUp();
        LoadSymbols();
        m_vView = engine::Object::Create("View")->AddComponent<JQ_GuildBaseViewJoinNo>();
        m_vFrame = Spawn("Prefabs/Test/frame_guild_create")->GetComponent<JQ_GuildCreateInnerFrame>();
        ASSERT_TRUE(m_vFrame);
    }

    // Fills the four symbol tables with rows of IDs 1 to 4. The frame works with positions from 0,
    // so position 3 is the row with ID 4 and the sprite guild_mark_04. Marks and frames have their
    // own rows, while both colour parts share one set.
    static void LoadSymbols()
    {
        using Part = JQ_GuildSymbolPartType;
        JQ_GuildChartDataMgr::RowMap dicMarks, dicFrames, dicColors;
        for (int i = 1; i <= 4; ++i) {
            const std::string strID = std::to_string(i);
            dicMarks.insert_or_assign(i, ReadChartRow<JQ_GuildSymbolMarkData>(
                                             {{"iID", strID}, {"strSpriteName", "guild_mark_0" + strID}}));
            dicFrames.insert_or_assign(i, ReadChartRow<JQ_GuildSymbolFrameData>(
                                              {{"iID", strID}, {"strSpriteName", "guild_frame_0" + strID}}));
            // Red is 60 times the ID, giving 60, 120, 180 and 240, so each colour can be told
            // apart and still fits a byte. Position 1 is ID 2, with red 120.
            dicColors.insert_or_assign(i,
                                       ReadChartRow<JQ_GuildSymbolColorData>({{"iID", strID},
                                                                              {"btR", std::to_string(60 * i)},
                                                                              {"btG", "0"},
                                                                              {"btB", "0"},
                                                                              {"btA", "255"}}));
        }
        JQ_GuildChartDataMgr::ArrangeSymbolData(Part::Mark, dicMarks);
        JQ_GuildChartDataMgr::ArrangeSymbolData(Part::Mark_color, dicColors);
        JQ_GuildChartDataMgr::ArrangeSymbolData(Part::Frame, dicFrames);
        JQ_GuildChartDataMgr::ArrangeSymbolData(Part::Frame_color, dicColors);
    }

    Ref<engine::TextInput> Input() const
    {
        return m_vFrame->GetObject()->Find("Input")->GetComponent<engine::TextInput>();
    }
    Ref<engine::Object> Tab(const std::string& strName) const { return m_vFrame->GetObject()->Find(strName); }

    Ref<JQ_GuildBaseViewJoinNo> m_vView;
    Ref<JQ_GuildCreateInnerFrame> m_vFrame;
};

TEST_F(GuildCreateFrameTest, TheNameIsMeasuredInUtf16UnitsThoughTheFieldCountsCodePoints)
{
    m_vFrame->ResetInnerFrame(m_vView);
    auto vInput = Input();
    // The cases below are built around a limit of 12; with another limit they would miss the
    // boundary.
    ASSERT_EQ(vInput->CharacterLimit(), 12);
    const std::string strAstral = "\xF0\x9F\x90\x89"; // one code point, two UTF-16 units
    struct Case {
        std::string strName;
        bool bSent;
    };
    // Twelve letters are 12 units and just fit. Six Hangul syllables take 18 bytes but 6 units, so
    // a check that counted bytes would wrongly refuse them. Eleven letters and the astral
    // character are 12 code points, which the field accepts, but 11 + 2 = 13 units, which the
    // frame refuses.
    const std::vector<Case> vCases{
        {"", false},
        {"Oak Hall", true},
        {std::string(12, 'a'), true},
        {"\xEA\xB8\xB8\xEB\x93\x9C\xEA\xB8\xB8\xEB\x93\x9C\xEA\xB8\xB8\xEB\x93\x9C",
         true}, // six Hangul syllables
        {std::string(11, 'a') + strAstral, false},
    };
    for (const auto& [strName, bSent] : vCases) {
        // Both logs are emptied for each name, so a call or message left by the case before can't
        // count for this one.
        m_vAccount->m_vCalls.clear();
        m_vScreen->m_vMessages.clear();
        vInput->SetValue(strName);
        // The field keeps all twelve code points of the last name, which is 13 units long.
        EXPECT_EQ(vInput->Value(), strName);
        m_vFrame->OnTryGuildCreate(vInput);
        const auto vCalls = m_vAccount->Calls("create");
        EXPECT_EQ(vCalls.size(), bSent ? 1u : 0u) << strName;
        // A failed EXPECT above doesn't end the loop, so the list is checked again before its
        // first entry is read.
        if (bSent && !vCalls.empty()) {
            EXPECT_EQ(vCalls[0].strText, strName);
            EXPECT_EQ(vCalls[0].vValues[0], 100000) << "the price of the basic table";
            EXPECT_EQ(vCalls[0].vValues[1], 1) << "always a normal guild";
        } else {
            // An empty name and one that is too long get the same single message.
            EXPECT_EQ(m_vScreen->m_vMessages, std::vector<std::string>{"name length"}) << strName;
        }
    }
    // The field still holds the last name of the table, hence 13 units against the limit of 12.
    m_vFrame->UpdateGuildNameLength(vInput);
    EXPECT_EQ(Text(m_vFrame->GetObject(), "Length"), "13/12");
}

TEST_F(GuildCreateFrameTest, AnUnclearedCreationStageStopsTheCallWithItsName)
{
    // Must come before the reset, which decides whether the condition label is shown. The name
    // entered below is valid, so the stage is the one thing left to stop the call.
    AddRequiredStages(false);
    m_vFrame->ResetInnerFrame(m_vView);
    EXPECT_TRUE(Shown(m_vFrame->GetObject(), "Condition"));
    Input()->SetValue("Oak Hall");
    m_vFrame->OnTryGuildCreate(Input());
    EXPECT_TRUE(m_vAccount->Calls("create").empty());
    EXPECT_EQ(m_vScreen->m_vMessages, std::vector<std::string>{"clear Old Bridge first"});
}

TEST_F(GuildCreateFrameTest, TheChoicesGoOutAsPositionsAndTheSymbolLittleEndian)
{
    AddRequiredStages(true);
    m_vFrame->ResetInnerFrame(m_vView);
    auto vGrid = m_vFrame->GetObject()->Find("Grid");
    // The reset opens on the marks, and the grid names its entries by position, starting at 0.
    EXPECT_EQ(ChildNames(vGrid), (std::vector<std::string>{"0", "1", "2", "3"})) << "the mark choices";
    // The stored choice reports itself as soon as its part is listed.
    auto vMark = m_vFrame->GetObject()->Find("Mark")->GetComponent<engine::Sprite>();
    // Nothing has been selected yet: the mark at position 0, ID 1, is already drawn.
    EXPECT_EQ(vMark->SpriteName(), "guild_mark_01");

    // Each select handler gets a position along with the values of that row, so the two must
    // agree: mark 3 is guild_mark_04, colour 1 has red 120 and frame 2 is guild_frame_03. The tab
    // is changed before a choice of another part, as a player would do it. The frame colour is
    // left untouched at position 0.
    m_vFrame->OnSymbolMarkSelect(3, "guild_mark_04");
    m_vFrame->OnChangeCustomTab(Tab("TabMarkColor"));
    m_vFrame->OnSymbolMarkColorSelect(1, 120, 0, 0, 255);
    m_vFrame->OnChangeCustomTab(Tab("TabFrame"));
    m_vFrame->OnSymbolFrameSelect(2, "guild_frame_03");
    EXPECT_EQ(vMark->SpriteName(), "guild_mark_04");
    // The handler takes colour bytes, while the sprite holds fractions from 0 to 1.
    EXPECT_FLOAT_EQ(vMark->Color().x, 120.0f / 255.0f);

    // Back from the first region is the last; on from the last is the first.
    m_vFrame->OnRecruitRegionPrev();
    EXPECT_EQ(Text(m_vFrame->GetObject(), "Region"), "South");
    m_vFrame->OnRecruitRegionNext();
    EXPECT_EQ(Text(m_vFrame->GetObject(), "Region"), "Anywhere");
    // Region moves from Anywhere, position 0, to North, position 1. Type and level each take one
    // step from position 0 as well.
    m_vFrame->OnRecruitRegionNext();
    m_vFrame->OnRecruitTypeNext();
    m_vFrame->OnRecruitLevelNext();
    EXPECT_EQ(Text(m_vFrame->GetObject(), "Type"), "By request");
    EXPECT_EQ(Text(m_vFrame->GetObject(), "Level"), "10");

    Input()->SetValue("Oak Hall");
    m_vFrame->OnTryGuildCreate(Input());
    const auto vCalls = m_vAccount->Calls("create");
    // If no call went out, the first message noted tells why the frame refused.
    ASSERT_EQ(vCalls.size(), 1u) << (m_vScreen->m_vMessages.empty() ? "" : m_vScreen->m_vMessages[0]);
    // One byte for each part, the lowest first: 3 + (1 << 8) + (2 << 16) + (0 << 24). These are
    // positions, not row IDs.
    EXPECT_EQ(vCalls[0].vValues[2], 0x00020103) << "mark 3, mark colour 1, frame 2, frame colour 0";
    EXPECT_EQ(vCalls[0].vValues[3], 1) << "North";
    EXPECT_EQ(vCalls[0].vValues[4], 1) << "by request";
    // The level goes out as position 1 in its list of choices, not as the 10 that the label shows.
    EXPECT_EQ(vCalls[0].vValues[5], 1) << "level 10";
}

} // namespace
} // namespace solvane::testing
