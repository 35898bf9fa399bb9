// The costume re-roll popup over the scripted loopback server: prices and boxes, the
// before and after columns, what a roll-back sends, and a refused re-roll.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateReader.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumeModifyCtrl.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_StatType.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using namespace solvane::testing;

// The three prices differ from one another, so a box that shows the wrong one fails the text
// comparison.
constexpr std::int64_t kGUID = 801;
constexpr int kPartCost = 40;
constexpr int kStatCost = 30;
constexpr int kRollbackCost = 10;

// Rows of three: Old/New names and values, the new part icons and the question marks.
std::string Rows(const std::string& strName, const std::string& strClass)
{
    // Each entry opens with a comma, so the result can only follow a child that is already in the
    // list. An empty strClass gives an empty component list: Rows("PartMark", "") yields plain
    // objects PartMark0 to PartMark2.
    std::string strRows;
    for (int i = 0; i < 3; ++i) {
        strRows +=
            R"(, {"name": ")" + strName + std::to_string(i) + R"(", "components": [)" + strClass + "]}";
    }
    return strRows;
}

std::string Refs(const std::string& strName, const std::string& strClass)
{
    // Builds a JSON list of component references: Refs("NewIcon", "Sprite") gives
    // ["#NewIcon0:Sprite", "#NewIcon1:Sprite", "#NewIcon2:Sprite"]. The comma goes before every
    // entry but the first.
    std::string strRefs;
    for (int i = 0; i < 3; ++i) {
        strRefs += (i ? ", " : "") + std::string("\"#") + strName + std::to_string(i) + ":" + strClass + "\"";
    }
    return "[" + strRefs + "]";
}

std::string Objects(const std::string& strName)
{
    // As Refs, but without the class part, for fields that hold whole objects instead of one of
    // their components.
    std::string strRefs;
    for (int i = 0; i < 3; ++i) {
        strRefs += (i ? ", " : "") + std::string("\"#") + strName + std::to_string(i) + "\"";
    }
    return "[" + strRefs + "]";
}

// Label and Localize sit on the same object, so a test can read both the shown text and the key of
// one name, as the last test does for OldStat1.
const std::string kLocalized = R"({"class": "Label"}, {"class": "Localize"})";
const std::string kLabel = R"({"class": "Label"})";
const std::string kSprite = R"({"class": "Sprite"})";

std::string PopupTemplate()
{
    // The fields refer to children by name, so a name changed in a field list has to change in the
    // children below too, and the other way round. The four button objects are written out first
    // without a leading comma; the Rows pieces, which bring their own, follow them. The order
    // inside m_vButtons is the order in which the popup receives its buttons.
    return R"({"name": "Modify", "components": [{"class": "JQ_CostumeModifyCtrl", "fields": {
        "m_vNewPartIcons": )" +
           Refs("NewIcon", "Sprite") + R"(, "m_vNewPartNames": )" + Refs("NewPart", "Localize") +
           R"(, "m_vOldPartIcons": )" + Refs("OldIcon", "Sprite") + R"(, "m_vOldPartNames": )" +
           Refs("OldPart", "Localize") + R"(, "m_vNewStatNames": )" + Refs("NewStat", "Localize") +
           R"(, "m_vNewStatValues": )" + Refs("NewValue", "Label") + R"(, "m_vOldStatNames": )" +
           Refs("OldStat", "Localize") + R"(, "m_vOldStatValues": )" + Refs("OldValue", "Label") +
           R"(, "m_vPartQuestionMarks": )" + Objects("PartMark") + R"(, "m_vStatQuestionMarks": )" +
           Objects("StatMark") + R"(,
        "m_vButtons": ["#Rollback:Sprite", "#Modify:Sprite", "#OK:Sprite", "#NoRollback:Sprite"],
        "m_vCost": ["#Cost0:Label", "#Cost1:Label", "#Cost2:Label"]}}],
        "children": [{"name": "Rollback", "components": [{"class": "Sprite"}]},
          {"name": "Modify", "components": [{"class": "Sprite"}]},
          {"name": "OK", "components": [{"class": "Sprite"}]},
          {"name": "NoRollback", "components": [{"class": "Sprite"}]})" +
           Rows("NewIcon", kSprite) + Rows("NewPart", kLocalized) + Rows("OldIcon", kSprite) +
           Rows("OldPart", kLocalized) + Rows("NewStat", kLocalized) + Rows("NewValue", kLabel) +
           Rows("OldStat", kLocalized) + Rows("OldValue", kLabel) + Rows("PartMark", "") +
           Rows("StatMark", "") + Rows("Cost", kLabel) + "]}";
}

// A modify row of the costume with its three "New" values.
TextFields ModifyRow(int iType, const std::vector<int>& vNew)
{
    // Every type but 0 gets the stat key. That includes type 2, which the refusal test uses as a
    // type the call does not accept.
    const std::string strKEY = iType == 0 ? "New PartID" : "New StatID";
    TextFields vRow = {
        {"Slot Index", "0"}, {"GUID", std::to_string(kGUID)}, {"ModifyType", std::to_string(iType)}};
    for (std::size_t n = 0; n < vNew.size(); ++n) {
        vRow.emplace_back(strKEY + std::to_string(n), std::to_string(vNew[n]));
    }
    return vRow;
}

// The reply of a re-roll that leaves the odin at lZiro.
std::string ModifyReply(int iType, const std::vector<int>& vNew, std::int64_t lZiro)
{
    // The amount in table2 is the balance after the re-roll and not its price. The tests therefore
    // choose what is left, whatever the popup asked for.
    return Reply({{"table0", ResultRow(0)},
                  {"table1", StoredRows({ModifyRow(iType, vNew)})},
                  {"table2", StoredRows({{{"Type", "2"}, {"Count", std::to_string(lZiro)}}})}});
}

// One costume of grade normal with stats 4, 5, 6 and parts 0, 1, 2 on the current
// character, the grade row's prices, and the popup spawned from its template.
class CostumeModifyPopupTest : public AccountRoadTest {
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        // The charts are written before ReloadCharts reads them. The single grade row has id 1,
        // and the costume of grade 0 set up below takes its prices from it.
        WriteChart("jq_item_chart", {{"JQ_ITEM_CHART", {WeaponRow()}},
                                     {"JQ_ITEM_GRADE_CHART",
                                      {{{"iID", "1"},
                                        {"iCostumePartChangeCost", std::to_string(kPartCost)},
                                        {"iCostumeStatChangeCost", std::to_string(kStatCost)},
                                        {"iRollbackCost", std::to_string(kRollbackCost)}}}}});
        ASSERT_NO_FATAL_FAILURE(ReloadCharts());
        // The account comes from the chart manager instead of being created here. Open hands the
        // popup no account, so the tests set balances and watch steps on this one.
        m_vAccount = m_vChartMGR->a_vAccountCtrl();
        ASSERT_TRUE(m_vAccount);
        m_vAccount->a_lSerialNO(77);
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, 11));
        m_vAccount->GetCharDB(0)->a_iInvenCountMAX(50);
        m_vCostume = Shared<JQ_CostumeItem>::Make();
        m_vCostume->Initialize(Shared<JQ_CostumeItemData>::Make());
        m_vCostume->a_lGUID(kGUID);
        m_vCostume->a_eGrade(JQ_ItemGradeType{0});
        // Writes the stored values directly, without the shift by one that a server reply goes
        // through: stats 4, 5, 6 and parts 0, 1, 2.
        for (int i = 0; i < 3; ++i) {
            m_vCostume->SetUseSTAT(i, static_cast<JQ_StatType>(4 + i));
            m_vCostume->SetApplyPart(i, static_cast<JQ_EquipPart>(i));
        }
        // The account and the fixture share this one costume, so a test can read what a reply
        // changed through m_vCostume.
        m_vAccount->GetCharDB(0)->AddCOSTUME(m_vCostume, false);
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});

        auto vData = engine::Json::Parse(PopupTemplate());
        ASSERT_TRUE(vData.Ok()) << vData.error;
        engine::TemplateReader vReader(nullptr);
        auto vTemplate = vReader.ReadTemplate(vData.tree, "Modify");
        ASSERT_TRUE(vTemplate.Ok()) << vTemplate.Error();
        // The tests work on an instance of the template, and m_vPopup is the controller found on
        // it.
        m_vPopup = engine::Object::Instantiate(Ref<engine::Object>(vTemplate.Value()))
                       ->GetComponent<JQ_CostumeModifyCtrl>();
        m_vChar = engine::Object::Create("Char")->AddComponent<JQ_CharacterCtrl>();
    }

    // May be called again in the same test: it then starts the popup anew from what the costume
    // holds at that moment.
    void Open(JQ_CostumeModifyType eType) { m_vPopup->ResetCTRL(m_vChar, m_vCostume, eType, nullptr); }

    bool Shown(const std::string& strPath) const
    {
        return m_vPopup->GetObject()->Find(strPath)->IsActiveSelf();
    }
    std::string Key(const std::string& strPath) const
    {
        return m_vPopup->GetObject()->Find(strPath)->GetComponent<engine::Localize>()->Key();
    }
    std::string SpriteName(const std::string& strPath) const
    {
        return m_vPopup->GetObject()->Find(strPath)->GetComponent<engine::Sprite>()->SpriteName();
    }

    // Confirms the re-roll's question and runs until the road has ended.
    void ReRoll(std::string strReply)
    {
        // The answer has to be in place before the button is pressed. Exactly one box may be open
        // after ModifyByType, so boxes of an earlier step must be destroyed before calling this.
        m_vServer->Answer("jq_costume_modify", {std::move(strReply)});
        m_vPopup->ModifyByType();
        ASSERT_EQ(OpenBoxes().size(), 1u);
        PressTwo(OpenBoxes()[0], 1);
        // The account can still stand at Completed from the previous road. Waiting for one more
        // modify request first makes sure that the Completed awaited below belongs to this
        // re-roll.
        ASSERT_TRUE(RunUntil([&] { return Targets("jq_costume_modify").size() > m_iSent; }));
        ++m_iSent;
        ASSERT_TRUE(RunUntil([&] { return m_vAccount->a_eSTEP() == JQ_AccountCtrl::STEP::Completed; }));
        Frames(2);
    }

    std::vector<int> TemplateStats() const
    {
        // The template costume holds the values of the "before" column, those a roll-back would
        // return to; the costume itself already carries the new ones.
        std::vector<int> vStats;
        for (const auto eType : m_vPopup->a_vTemplateCostume()->a_vUseSTATs()) {
            vStats.push_back(static_cast<int>(eType));
        }
        return vStats;
    }
    std::vector<int> TemplateParts() const
    {
        std::vector<int> vParts;
        for (const auto ePart : m_vPopup->a_vTemplateCostume()->a_eApplyParts()) {
            vParts.push_back(static_cast<int>(ePart));
        }
        return vParts;
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Shared<JQ_CostumeItem> m_vCostume;
    Ref<JQ_CostumeModifyCtrl> m_vPopup;
    Ref<JQ_CharacterCtrl> m_vChar;
    // Modify requests already accounted for by ReRoll. GoogleTest builds a fresh fixture for each
    // test, so it starts at 0 every time.
    std::size_t m_iSent = 0;
};

TEST_F(CostumeModifyPopupTest, TwoStatReRollsThenARollbackSendsTheValuesBetweenThem)
{
    Open(JQ_CostumeModifyType::Stat);
    EXPECT_TRUE(Shown("Modify"));
    EXPECT_TRUE(Shown("NoRollback"));
    EXPECT_FALSE(Shown("Rollback"));
    EXPECT_FALSE(Shown("NewStat0"));

    // One odin short: the shortage box and no request; exactly the price asks.
    m_vAccount->SetResources(JQ_ResourceType::ziro, kStatCost - 1);
    m_vPopup->ModifyByType();
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(), engine::Localization::Get("text_key_ui_ziro_shortage"));
    engine::Object::Destroy(OpenBoxes()[0]);
    Frames(1);
    // 30 + 30 + 10 = 70 covers two re-rolls and one roll-back. The replies below step it down to
    // 40 and then to 10, which is just the roll-back's price.
    m_vAccount->SetResources(JQ_ResourceType::ziro, kStatCost + kStatCost + kRollbackCost);
    m_vPopup->ModifyByType();
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(),
              engine::Format(engine::Localization::Get("text_key_ui_costume_stat_modify_cost"), {kStatCost}));
    engine::Object::Destroy(OpenBoxes()[0]);
    Frames(1);
    EXPECT_TRUE(Targets("jq_costume_modify").empty());

    ASSERT_NO_FATAL_FAILURE(ReRoll(ModifyReply(1, {3, 1, 8}, kStatCost + kRollbackCost)));
    ASSERT_TRUE(m_vPopup->a_iNews());
    // The reply's {3, 1, 8} less one each. The old column still shows the 4, 5, 6 from SetUp.
    const std::vector<int> vShown = {2, 0, 7};
    for (int i = 0; i < 3; ++i) {
        const std::string strRow = std::to_string(i);
        EXPECT_TRUE(Shown("NewStat" + strRow));
        EXPECT_EQ(Key("NewStat" + strRow),
                  JQ_FormulaData::GetStatTypename(static_cast<JQ_StatType>(vShown[i])));
        EXPECT_EQ(Key("OldStat" + strRow), JQ_FormulaData::GetStatTypename(static_cast<JQ_StatType>(4 + i)));
        EXPECT_FALSE(Shown("StatMark" + strRow));
    }
    EXPECT_EQ(TemplateStats(), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(Shown("Rollback"));
    EXPECT_FALSE(Shown("NoRollback"));

    // The second re-roll moves the first result into the template: it held {4, 5, 6} and now holds
    // {2, 0, 7}, while 10, 11, 12 are the new values. A roll-back thus goes back one re-roll and
    // not to the start.
    ASSERT_NO_FATAL_FAILURE(ReRoll(ModifyReply(1, {10, 11, 12}, kRollbackCost)));
    EXPECT_EQ(TemplateStats(), vShown);

    m_vServer->Answer("jq_costume_modify_rollback",
                      {Reply({{"table1", StoredRows({{{"Slot Index", "0"},
                                                      {"GUID", std::to_string(kGUID)},
                                                      {"ModifyType", "1"},
                                                      {"StatID0", "3"},
                                                      {"StatID1", "1"},
                                                      {"StatID2", "8"}}})}})});
    m_vPopup->OnRollBack();
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(), engine::Format(engine::Localization::Get("text_key_ui_costume_modify_rollback_cost"),
                                        {kRollbackCost}));
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return !Targets("jq_costume_modify_rollback").empty(); }));
    // Sending reverses the shift by one: the template's 2, 0, 7 go out as 3, 1, 8, the ids the
    // server gave in the first re-roll.
    const auto strSent = Targets("jq_costume_modify_rollback")[0];
    EXPECT_EQ(QueryValue(strSent, "ID1"), "3");
    EXPECT_EQ(QueryValue(strSent, "ID2"), "1");
    EXPECT_EQ(QueryValue(strSent, "ID3"), "8");
    EXPECT_EQ(QueryValue(strSent, "btModifyType"), "1");
}

TEST_F(CostumeModifyPopupTest, ARefusedReRollKeepsTheLastResultUndoableAndRedraws)
{
    Open(JQ_CostumeModifyType::Part);
    m_vAccount->SetResources(JQ_ResourceType::ziro, 1000);
    // Part ids are taken over unchanged, so the third row shows part 9. Its name key ends in 10,
    // one more than the id.
    ASSERT_NO_FATAL_FAILURE(ReRoll(ModifyReply(0, {7, 8, 9}, 1000)));
    EXPECT_EQ(SpriteName("NewIcon2"), "item_ring_nobase");
    EXPECT_EQ(Key("NewPart2"), "text_key_ui_ranking_item_category_10");

    // Short of odin at the server, then a row of another modify type.
    const std::vector<std::string> vRefusals = {
        Reply({{"table0", ResultRow(-20)}}),
        Reply({{"table1", StoredRows({ModifyRow(2, {1, 1, 1})})}}),
    };
    for (const auto& strReply : vRefusals) {
        // ReRoll works for refusals too, because the road reaches Completed in both cases. The
        // boxes are cleared afterwards, since the next round expects only its own question to be
        // open.
        ASSERT_NO_FATAL_FAILURE(ReRoll(strReply));
        for (const auto& vBox : OpenBoxes()) {
            engine::Object::Destroy(vBox);
        }
        Frames(1);
        EXPECT_TRUE(m_vScreen->a_vUICamera()->IsEnabled());
        // Neither refusal moves the template: it keeps the {0, 1, 2} from before the successful
        // re-roll, and the new values stay {7, 8, 9}. Had the refused call advanced it, a
        // roll-back would send the current parts instead of the earlier ones.
        EXPECT_EQ(TemplateParts(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ((*m_vPopup->a_iNews())[0], 7);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(Shown("NewIcon" + std::to_string(i)));
        }
        EXPECT_TRUE(Shown("Rollback"));
    }
    EXPECT_EQ(m_vCostume->a_eApplyParts()[0], JQ_EquipPart{7});
}

TEST_F(CostumeModifyPopupTest, IdsOutsideTheTablesShowBlanks)
{
    m_vAccount->SetResources(JQ_ResourceType::ziro, 1000);
    Open(JQ_CostumeModifyType::Part);
    // 255 and 10 both lie past the part table, whose id 9 is still shown in the test above. Part 0
    // is a valid id and shows the weapon icon.
    ASSERT_NO_FATAL_FAILURE(ReRoll(ModifyReply(0, {255, 10, 0}, 1000)));
    EXPECT_FALSE(Shown("NewIcon0"));
    EXPECT_FALSE(Shown("NewPart0"));
    EXPECT_FALSE(Shown("NewIcon1"));
    EXPECT_FALSE(Shown("NewPart1"));
    EXPECT_EQ(SpriteName("NewIcon2"), "item_weapon_nobase");
    EXPECT_TRUE(Shown("NewPart2"));

    // A stat id at or below 0 is the first stat; one past the table is blank.
    Open(JQ_CostumeModifyType::Stat);
    // The three ids sit on the edges of the table: 0 stays 0, 41 becomes 40 and is the first one
    // past the end, 40 becomes 39 and still has a name.
    ASSERT_NO_FATAL_FAILURE(ReRoll(ModifyReply(1, {0, 41, 40}, 1000)));
    EXPECT_TRUE(Shown("NewStat0"));
    EXPECT_EQ(Key("NewStat0"), JQ_FormulaData::GetStatTypename(JQ_StatType{0}));
    EXPECT_FALSE(Shown("NewStat1"));
    EXPECT_FALSE(Shown("NewValue1"));
    EXPECT_EQ(Key("NewStat2"), JQ_FormulaData::GetStatTypename(JQ_StatType{39}));

    // Reopened, the stat past the table is the old column's: no earlier name stays behind.
    Open(JQ_CostumeModifyType::Stat);
    // The costume now holds stats 0, 40 and 39, so the middle row of the old column is the blank
    // one. On the previous opening the same row named stat 5, and both its text and its key have
    // to be cleared.
    auto vOldName = m_vPopup->GetObject()->Find("OldStat1")->GetComponent<engine::Label>();
    EXPECT_EQ(vOldName->Text(), "");
    EXPECT_EQ(Key("OldStat1"), "");
}

} // namespace
