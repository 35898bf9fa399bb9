// Another player's gear: the equipment panel's frames, arrows and chemistry lines, the
// item detail panel's stats, options, skill and comparison with the viewer's own item,
// and the icon block's option letters in the item collection.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_ItemSkill.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_AtlasType.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/inventory/JQ_UserItemEquipStateCtrl.h"
#include "game/inventory/JQ_UserItemIconCtrl.h"
#include "game/inventory/JQ_UserItemInfoCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// Keeps the message boxes it is asked for instead of showing them.
class JQ_UserItemTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_UserItemTestScreen, JQ_UIBase)
public:
    // Records the text and returns no box object. The buttons and callbacks are dropped, so
    // nothing that a caller attached to its box will run in these tests.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vBoxes.push_back(strMSG);
        return nullptr;
    }
    // The texts in the order in which they were asked for, read through Boxes().
    std::vector<std::string> m_vBoxes;
};

// Gear whose stats are set directly, so the panels are tested without the formulas.
class JQ_UserTestGear : public JQ_GearItem {
public:
    // Sets the protected main stat that the slot arrows compare. The detail panel's rows take
    // their numbers from GetPureSTAT instead, so Gear sets both.
    void SetMain(int iValue) { m_iPureMainSTAT = iValue; }
    // Answers from the map alone, and a stat that was never set counts as 0. No grade or upgrade
    // plays a part.
    int GetPureSTAT(JQ_StatType eType) override
    {
        auto it = m_vPure.find(eType);
        return it != m_vPure.end() ? it->second : 0;
    }
    std::map<JQ_StatType, int> m_vPure;
};

// An option whose value is written straight into the stat array, at the place given by the enum.
// Its rating is set separately, so a test can pair a high rank with a low value.
class JQ_UserTestOption : public JQ_ItemOptionBase {
public:
    void SetValue(JQ_StatType eType, int iValue) { m_vSTAT[static_cast<std::size_t>(eType)] = iValue; }
};

} // namespace

// Only the screen needs a description, because a template creates it by its class name. The gear
// and the option above are made directly with Make.
ENGINE_DESCRIBE(JQ_UserItemTestScreen)

namespace {

using solvane::testing::ChartRow;
using EP = JQ_EquipPart;

// These are the two entries of m_vUpArrowColor in the panel templates below: first green for up,
// then red for down. A colour changed there has to be changed here as well.
constexpr glm::vec4 kUp{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kDown{1.0f, 0.0f, 0.0f, 1.0f};
// The arguments are w, x, y and z, so this is 180 on the z axis and not a unit quaternion.
// Normalized it becomes (0, 0, 0, 1), a half turn about z, and that is the form the arrow test
// compares with.
const glm::quat kHalfTurn(0.0f, 0.0f, 0.0f, 180.0f);

// Adds the quotes but escapes nothing, so it suits plain references only.
std::string Quote(const std::string& strText)
{
    return "\"" + strText + "\"";
}

// ["#<prefix>0<suffix>", ...] for iCount entries.
std::string RefList(const std::string& strPrefix, const std::string& strSuffix, int iCount, int iFirst = 0)
{
    // The third argument is a count and not a last index: prefix "Thin", suffix ":Sprite", count
    // 18 and first 1 run from "#Thin1:Sprite" to "#Thin18:Sprite".
    std::string strList = "[";
    for (int i = 0; i < iCount; ++i) {
        strList +=
            std::string(i ? ", " : "") + Quote("#" + strPrefix + std::to_string(i + iFirst) + strSuffix);
    }
    return strList + "]";
}

// Both lists are passed as ready JSON, with the entries already separated by commas. An empty
// string gives an empty list, which serves for objects that are only shown and hidden.
std::string Child(const std::string& strName, const std::string& strComponents,
                  const std::string& strChildren = "")
{
    return R"({"name": ")" + strName + R"(", "components": [)" + strComponents + R"(], "children": [)" +
           strChildren + "]}";
}

const std::string kLabel = R"({"class": "Label"})";
// The label starts with a key of its own, so a test can tell a line that was given a new key from
// one that was left alone.
const std::string kLocalized =
    R"({"class": "Label"}, {"class": "Localize", "fields": {"m_key": "text_key_ui_ok"}})";
const std::string kSprite = R"({"class": "Sprite"})";

// The icon block: four rank letters and the four rank colours C, B, A, S.
std::string IconBlock(const std::string& strPath)
{
    // strPath is the path of the surrounding panel from the template's root: empty for the outer
    // panel and "Mine/" for the inner one. Every reference in the block needs it, or the inner
    // block would point at the outer one's letters.
    std::string strChildren;
    for (int i = 0; i < 4; ++i) {
        strChildren += Child("R" + std::to_string(i), kLabel) + ", ";
        // The red part tells the four colours apart: 0.1 for C, 0.2 for B, 0.3 for A and 0.4 for
        // S.
        strChildren +=
            Child("C" + std::to_string(i), R"({"class": "JQ_ColorCtrl", "fields": {"m_vColor": [)" +
                                               std::to_string(0.1 * (i + 1)) + ", 0, 0, 1]}}") +
            ", ";
    }
    strChildren += Child("Parent", "");
    return Child("Icon",
                 R"({"class": "JQ_UserItemIconCtrl", "fields": {"m_vItemIconBG": null, "m_vItemRating": null,
                     "m_vItemUpgrade": null, "m_vItemUpgradeBG": null, "m_vReinforce": null,
                     "m_vItemIconParent": "#)" +
                     strPath + R"(Icon/Parent", "m_vElementIcon": null, "m_vReinforceLine": null,
                     "m_vOptionLabel": )" +
                     RefList(strPath + "Icon/R", ":Label", 4) + R"(, "m_vOptionColor": )" +
                     RefList(strPath + "Icon/C", ":JQ_ColorCtrl", 4) + "}}",
                 strChildren);
}

// A detail panel; the outer one has the viewer's own panel as its child "Mine".
std::string InfoPanel(const std::string& strName, const std::string& strPath, bool bWithOwn)
{
    // Calls itself once for the viewer's own panel, with bWithOwn false, so the nesting ends after
    // one level. Both panels have the same rows, which lets a test read "O0/V" and "Mine/O0/V"
    // side by side.
    std::string strChildren = IconBlock(strPath);
    // A stat row has a name N, a value V, a lock L and an arrow A. The option rows after it have
    // no lock, since an option that does not exist is hidden.
    for (int i = 0; i < 3; ++i) {
        const std::string s = std::to_string(i);
        strChildren += ", " + Child("S" + s, "",
                                    Child("N", kLocalized) + ", " + Child("V", kLabel) + ", " +
                                        Child("L", "") + ", " + Child("A", kSprite));
    }
    for (int i = 0; i < 4; ++i) {
        const std::string s = std::to_string(i);
        strChildren +=
            ", " +
            Child("O" + s, "", Child("N", kLabel) + ", " + Child("V", kLabel) + ", " + Child("A", kSprite));
    }
    strChildren += ", " + Child("Skill", "", Child("N", kLocalized) + ", " + Child("I", kSprite));
    strChildren +=
        ", " + Child("Name", kLabel) + ", " + Child("Reinf", kLabel) + ", " + Child("Owner", kLabel);
    strChildren += ", " + Child("D0", kLocalized) + ", " + Child("D1", kLocalized) + ", " + Child("Hint", "");
    if (bWithOwn) {
        // The viewer's panel waits hidden until a comparison shows it.
        auto strMine = InfoPanel("Mine", "Mine/", false);
        // Dropping the opening brace of the finished object and writing a new one makes room for
        // "active" as its first member.
        strChildren += R"(, {"active": false, )" + strMine.substr(1);
    }
    const std::string p = strPath;
    // The outer panel alone gets a hint object and a partner panel to compare with; on the inner
    // one both fields are null, so it has no further panel to fill.
    return Child(
        strName,
        R"({"class": "JQ_UserItemInfoCtrl", "fields": {"m_vGameObjCtrl": null,
        "m_vItemIconCtrl": "#)" +
            p + R"(Icon:JQ_UserItemIconCtrl", "m_vItemName": "#)" + p + R"(Name:Label",
        "m_vStatNames": )" +
            RefList(p + "S", "/N:Localize", 3) + R"(, "m_vStatValues": )" + RefList(p + "S", "/V:Label", 3) +
            R"(, "m_vStatLocks": )" + RefList(p + "S", "/L", 3) +
            R"(, "m_vOptionRatingColors": [[0.1, 0, 0, 1], [0.2, 0, 0, 1], [0.3, 0, 0, 1], [0.4, 0, 0, 1]],
        "m_vOptionNames": )" +
            RefList(p + "O", "/N:Label", 4) + R"(, "m_vOptionValues": )" + RefList(p + "O", "/V:Label", 4) +
            R"(, "m_vAtlasSampleOptionDescLabel": )" + RefList(p + "D", ":Localize", 2) +
            R"(, "m_vSkillSet": "#)" + p + R"(Skill", "m_vSkillName": "#)" + p +
            R"(Skill/N:Localize", "m_vSkillIcon": "#)" + p + R"(Skill/I:Sprite", "m_vReinforceLabel": "#)" +
            p + R"(Reinf:Label",
        "m_vStatArrow": )" +
            RefList(p + "S", "/A:Sprite", 3) + R"(, "m_vOptionArrow": )" + RefList(p + "O", "/A:Sprite", 4) +
            R"(, "m_vUpArrowColor": [[0, 1, 0, 1], [1, 0, 0, 1]],
        "m_vUserItemInfo": )" +
            (bWithOwn ? Quote("#Hint") : "null") + R"(, "m_vMyUserInfoCtrl": )" +
            (bWithOwn ? Quote("#Mine:JQ_UserItemInfoCtrl") : "null") + R"(, "m_vMyNameLabel": "#)" + p +
            R"(Owner:Label"}})",
        strChildren);
}

// The equipment panel: ten slots with frames, cells and arrows, and eighteen lines of
// each thickness.
std::string EquipPanel()
{
    std::string strChildren;
    // The slot's number is its equip part, from 0 for the weapon to 9, and the four lists in the
    // fields follow the same order.
    for (int i = 0; i < 10; ++i) {
        const std::string s = std::to_string(i);
        strChildren +=
            std::string(i ? ", " : "") + Child("Slot" + s, "",
                                               Child("Grade", kSprite) + ", " + Child("Element", kSprite) +
                                                   ", " + Child("Cell", "") + ", " + Child("Arrow", kSprite));
    }
    // The lines are numbered from 1 like the ids of the chemistry chart: row 1 of the chart drives
    // Thin1 and Thick1.
    for (int i = 1; i <= 18; ++i) {
        const std::string s = std::to_string(i);
        strChildren += ", " + Child("Thin" + s, kSprite) + ", " + Child("Thick" + s, kSprite);
    }
    auto Slots = [](const std::string& strSuffix) {
        std::string strList = "[";
        for (int i = 0; i < 10; ++i) {
            strList += std::string(i ? ", " : "") + Quote("#Slot" + std::to_string(i) + strSuffix);
        }
        return strList + "]";
    };
    return Child("Equip",
                 R"({"class": "JQ_UserItemEquipStateCtrl", "fields": {"m_vGameObjCtrl": null,
        "m_vCharInfoCtrl": null, "m_vEquipSLOTs": )" +
                     Slots("") + R"(, "m_vEquipSLOTState": )" + Slots("/Grade:Sprite") +
                     R"(, "m_vEquipSLOTElement": )" + Slots("/Element:Sprite") + R"(, "m_vEquipItem": )" +
                     Slots("/Cell") + R"(, "m_vUpArrowSprite": )" + Slots("/Arrow:Sprite") +
                     R"(, "m_vThinSet": )" + RefList("Thin", ":Sprite", 18, 1) + R"(, "m_vThickSet": )" +
                     RefList("Thick", ":Sprite", 18, 1) +
                     R"(, "m_vUpArrowColor": [[0, 1, 0, 1], [1, 0, 0, 1]],
        "m_vCostumeCTRL": [null, null, null]}})",
                 strChildren);
}

// Checks the object's own flag and ignores its parents. A path that finds nothing also gives
// false, so a check for a hidden object only means something if its path exists.
bool Shown(const Ref<engine::Object>& vRoot, const std::string& strPath)
{
    auto vObject = vRoot->Find(strPath);
    return vObject && vObject->IsActiveSelf();
}

std::string Text(const Ref<engine::Object>& vRoot, const std::string& strPath)
{
    auto vObject = vRoot->Find(strPath);
    auto vLabel = vObject ? vObject->GetComponent<engine::Label>() : nullptr;
    return vLabel ? vLabel->Text() : std::string("<none>");
}

// Takes the sprite's colour if there is one and the label's otherwise, so one helper serves arrows
// and texts. The value -1 for neither lies outside the range of colours and matches no
// expectation.
glm::vec4 ColorOf(const Ref<engine::Object>& vRoot, const std::string& strPath)
{
    auto vObject = vRoot->Find(strPath);
    auto vSprite = vObject ? vObject->GetComponent<engine::Sprite>() : nullptr;
    if (vSprite) {
        return vSprite->Color();
    }
    auto vLabel = vObject ? vObject->GetComponent<engine::Label>() : nullptr;
    return vLabel ? vLabel->Color() : glm::vec4(-1.0f);
}

// Any rotation other than none counts as down. The exact half turn is checked once, in the test of
// the slot arrows. The path must exist.
bool PointsDown(const Ref<engine::Object>& vRoot, const std::string& strPath)
{
    return vRoot->Find(strPath)->LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// The viewer is the character loaded into the account, the other player is the bare record in
// m_vOther. A test dresses both first and then opens a panel, which is filled at that moment.
class UserItemTest : public solvane::testing::ChartTest {
protected:
    void SetUp() override
    {
        // The templates go in before anything opens the built-in bundle.
        solvane::testing::UseFreshPackageFolder();
        WorldTest::SetUp();
        solvane::testing::WriteBuiltInTemplates(
            {{"Prefabs/Test/screen", R"({"name": "Screen", "components": [{"class": "JQ_UserItemTestScreen",
               "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
               "children": [{"name": "Root"}, {"name": "Popups"}]})"},
             {"Prefabs/Test/user_item_info", InfoPanel("Other", "", true)},
             {"Prefabs/Test/user_equip", EquipPanel()}});
        // The item rating format is what turns the option name and its rank into "Attack [S]".
        // Only AP has a translated name here, so the other names are not checked as text.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                                               "text_key_ui_format_itemrating,{0} [{1}]\n"
                                               "text_key_status_AP,Attack\n")
                        .Ok());
        m_vAccount = engine::Object::Create("Global")->AddComponent<JQ_AccountCtrl>();
        m_vAccount->GetObject()->AddComponent<JQ_GlobalChartMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();

        // A formula's id is the stat's enum value plus one. The three parameters are the rating
        // limits between the ranks: below 0.7 is C, and then B, A and S follow, so 0.5 is a C, 0.9
        // an A and 0.97 an S.
        ChartRow vLimits = {{"iID", std::to_string(static_cast<int>(JQ_StatType::OptionRateLimit) + 1)},
                            {"iParamCount", "3"},
                            {"fParam0", "0.7"},
                            {"fParam1", "0.85"},
                            {"fParam2", "0.95"}};
        WritePatched("jq_class_chart", {{"JQ_CLASS_CHART", {{{"iID", "1"}}}},
                                        {"JQ_FORMULA_CHART", {vLimits}},
                                        {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}}}}});
        std::vector<ChartRow> vItems;
        // One item for each part, numbered 1000 plus the part, all of element 0 and set 1. Item
        // 1002 is therefore the helmet, and part 7 would be item 1007.
        for (int iPart = 0; iPart < 10; ++iPart) {
            vItems.push_back(Row(1000 + iPart, iPart, 0, 1));
        }
        // Armour of another element, and of the weapon's element in another set.
        vItems.push_back(Row(1101, 1, 1, 1));
        vItems.push_back(Row(1102, 1, 0, 2));
        // Grade 1 opens two stats and grade 2 three, which the lock test relies on. The single
        // chemistry row pairs part 0 with part 1, weapon and armour.
        WritePatched("jq_item_chart",
                     {{"JQ_ITEM_CHART", vItems},
                      {"JQ_ITEM_GRADE_CHART",
                       {{{"iID", "1"}, {"iStatCount", "2"}}, {{"iID", "2"}, {"iStatCount", "3"}}}},
                      {"JQ_ITEM_CHEMI_CHART", {{{"iID", "1"}, {"iPartOne", "0"}, {"iPartTwo", "1"}}}}});
        ASSERT_TRUE(LoadAll());

        ASSERT_TRUE(solvane::testing::LoadOneCharacter(m_vAccount));
        // The name that the viewer's own panel must show as the owner.
        m_vAccount->a_strNickName("Viewer");

        // The frame lets the screen start before any test asks for a message box, which then
        // reaches this recording screen.
        m_vScreen = solvane::testing::SpawnTemplate("Prefabs/Test/screen");
        Frames(1);
        // A new, empty record for each test, so the other player wears nothing until WearOther is
        // called.
        m_vOther = Shared<JQ_CharacterDB>::Make();
    }

    // Every item uses the stats 1, 2 and 3, which are AP, DP and HP counted from 1. How many of
    // them are open depends on the grade only.
    static ChartRow Row(int iID, int iPart, int iElement, int iSetGroup)
    {
        return {{"iID", std::to_string(iID)},
                {"btEquipPartID", std::to_string(iPart)},
                {"btElementType", std::to_string(iElement)},
                {"iSetGroup", std::to_string(iSetGroup)},
                {"strNameKey", "item_" + std::to_string(iID)},
                {"btUseStat0", "1"},
                {"btUseStat1", "2"},
                {"btUseStat2", "3"},
                {"iClass", "1"}};
    }

    // Makes an item that belongs to nobody yet. Passing it to WearOwn or WearOther puts it on a
    // character, while ShowItem also takes it as it is. The default grade opens two stats.
    Shared<JQ_UserTestGear> Gear(int iID, int iMain, JQ_ItemGradeType eGrade = JQ_ItemGradeType::normal)
    {
        auto vGear = Shared<JQ_UserTestGear>::Make();
        vGear->Initialize(m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, iID));
        vGear->a_lGUID(++m_lNextGUID);
        vGear->a_eGrade(eGrade);
        vGear->SetMain(iMain);
        // The main value is stored as AP too, so the first row of the detail panel shows the same
        // number that the slot arrows compare. DP and HP stay 0 unless a test sets them.
        vGear->m_vPure[JQ_StatType::AP] = iMain;
        return vGear;
    }

    // The rating decides the rank letter and its colour, the value decides the number and the
    // arrow. The map holds one option per stat, so a second one for the same stat replaces the
    // first.
    static void AddOption(const Shared<JQ_GearItem>& vGear, JQ_StatType eStat, float fRating, int iValue)
    {
        auto vOption = Shared<JQ_UserTestOption>::Make();
        vOption->a_fOptionRating(fRating);
        vOption->SetValue(eStat, iValue);
        vGear->a_dicItemOptions().insert_or_assign(eStat, vOption);
    }

    // The item is added to the viewer's inventory first and equipped second, since a character
    // equips what it owns.
    void WearOwn(const Shared<JQ_GearItem>& vGear)
    {
        auto vOwn = m_vAccount->GetCharacterDB();
        vOwn->AddITEM(vGear, true);
        vOwn->EquipGEAR(vGear);
    }

    void WearOther(const Shared<JQ_GearItem>& vGear)
    {
        m_vOther->AddITEM(vGear, true);
        m_vOther->EquipGEAR(vGear);
    }

    // Everything must be worn before this call, as the panel is filled once, from the unit's
    // record, in ResetEquipStateCtrl. The panel's object comes back through the parameter and the
    // component as the result.
    Ref<JQ_UserItemEquipStateCtrl> ShowEquipment(Ref<engine::Object>& vPanel)
    {
        vPanel = solvane::testing::SpawnTemplate("Prefabs/Test/user_equip");
        auto vUnit = engine::Object::Create("OtherUnit")->AddComponent<JQ_CharacterCtrl>();
        vUnit->ResetDB(m_vOther, nullptr, {}, {}, {}, 0, 0);
        auto vCtrl = vPanel->GetComponent<JQ_UserItemEquipStateCtrl>();
        vCtrl->ResetEquipStateCtrl(vUnit);
        return vCtrl;
    }

    // Opens the detail panel for an item of a player called Rival. The comparison with the
    // viewer's gear is made in the same call, so WearOwn has to come before it.
    Ref<engine::Object> ShowItem(const Shared<JQ_GearItem>& vGear)
    {
        auto vPanel = solvane::testing::SpawnTemplate("Prefabs/Test/user_item_info");
        vPanel->GetComponent<JQ_UserItemInfoCtrl>()->ResetItemInfo(vGear, "Rival", nullptr);
        return vPanel;
    }

    // Returns the list itself and not a copy, so a later call sees boxes that have been added
    // since.
    std::vector<std::string>& Boxes() { return m_vScreen->GetComponent<JQ_UserItemTestScreen>()->m_vBoxes; }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<engine::Object> m_vScreen;
    Shared<JQ_CharacterDB> m_vOther;
    std::int64_t m_lNextGUID = 100;
};

TEST_F(UserItemTest, SlotArrowsCompareTheMainStatWithTheViewersGearOfThatPart)
{
    // weapon: the viewer wears nothing there; armor: equal; helmet: weaker; shoulder:
    // stronger; cape: the other player wears nothing.
    WearOther(Gear(1000, 120));
    WearOther(Gear(1001, 100));
    WearOther(Gear(1002, 80));
    WearOther(Gear(1003, 150));
    WearOwn(Gear(1001, 100));
    WearOwn(Gear(1002, 100));
    WearOwn(Gear(1003, 90));
    // The viewer's cape has no counterpart on the other side. The arrows judge the other player's
    // gear, so an empty slot there gets none, even with gear of 90 on the viewer's side.
    WearOwn(Gear(1004, 90));
    Ref<engine::Object> vPanel;
    ShowEquipment(vPanel);

    EXPECT_TRUE(Shown(vPanel, "Slot0/Arrow"));
    // With nothing to compare against, the other player's 120 counts as better.
    EXPECT_EQ(ColorOf(vPanel, "Slot0/Arrow"), kUp);
    EXPECT_FALSE(PointsDown(vPanel, "Slot0/Arrow"));
    EXPECT_FALSE(Shown(vPanel, "Slot1/Arrow"));
    EXPECT_TRUE(Shown(vPanel, "Slot2/Arrow"));
    EXPECT_EQ(ColorOf(vPanel, "Slot2/Arrow"), kDown);
    EXPECT_EQ(vPanel->Find("Slot2/Arrow")->LocalRotation(), glm::normalize(kHalfTurn));
    EXPECT_TRUE(Shown(vPanel, "Slot3/Arrow"));
    EXPECT_EQ(ColorOf(vPanel, "Slot3/Arrow"), kUp);

    // A slot without gear draws no frames, hides its cell and its arrow.
    for (const char* strPath : {"Slot4/Grade", "Slot4/Element", "Slot4/Cell", "Slot4/Arrow"}) {
        EXPECT_FALSE(Shown(vPanel, strPath)) << strPath;
    }
    EXPECT_TRUE(Shown(vPanel, "Slot0/Grade"));
    EXPECT_TRUE(Shown(vPanel, "Slot0/Cell"));
}

TEST_F(UserItemTest, ChemistryLinesNeedOneElementAndTheThinOneAlsoOneSet)
{
    struct Case {
        int iArmor;
        bool bThin;
        bool bThick;
    };
    // Item 1001 shares both element and set with the weapon, 1102 only the element and 1101 only
    // the set. So sharing just the set draws neither line, while sharing just the element draws
    // the thick one.
    const Case vCases[] = {{1001, true, true}, {1102, false, true}, {1101, false, false}};
    for (const auto& vCase : vCases) {
        // Each case starts from an empty record, so the armour of the case before cannot affect
        // the lines.
        m_vOther = Shared<JQ_CharacterDB>::Make();
        WearOther(Gear(1000, 100));
        WearOther(Gear(vCase.iArmor, 100));
        Ref<engine::Object> vPanel;
        ShowEquipment(vPanel);
        EXPECT_EQ(Shown(vPanel, "Thin1"), vCase.bThin) << vCase.iArmor;
        EXPECT_EQ(Shown(vPanel, "Thick1"), vCase.bThick) << vCase.iArmor;
        // Lines without a chart row stay as they were laid out.
        EXPECT_TRUE(Shown(vPanel, "Thin2"));
        engine::Object::Destroy(vPanel);
    }
}

TEST_F(UserItemTest, ASlotObjectNamesItsPart)
{
    Ref<engine::Object> vPanel;
    auto vCtrl = ShowEquipment(vPanel);
    // The part is the slot's position in the list, and amulet is number 7. An object that is no
    // slot, or none at all, gives count, the value after the last part.
    EXPECT_EQ(vCtrl->GetPartsIndex(vPanel->Find("Slot7")), EP::amulet);
    EXPECT_EQ(vCtrl->GetPartsIndex(vPanel->Find("Thin1")), EP::count);
    EXPECT_EQ(vCtrl->GetPartsIndex(nullptr), EP::count);
}

TEST_F(UserItemTest, StatsAboveTheGradesCountAreLockedAndEmpty)
{
    auto vGear = Gear(1000, 12345);
    vGear->m_vPure[JQ_StatType::DP] = 40;
    // HP gets a real value of 900, so the empty text below shows that the lock hides it and not
    // that it was 0.
    vGear->m_vPure[JQ_StatType::HP] = 900;
    auto vPanel = ShowItem(vGear);
    EXPECT_EQ(Text(vPanel, "S0/V"), "12,345");
    EXPECT_EQ(vPanel->Find("S0/N")->GetComponent<engine::Localize>()->Key(), "text_key_status_AP");
    EXPECT_FALSE(Shown(vPanel, "S0/L"));
    EXPECT_EQ(Text(vPanel, "S1/V"), "40");
    // Grade normal unlocks two stats: the third is named faintly, locked and empty.
    EXPECT_TRUE(Shown(vPanel, "S2/N"));
    // The w component is the alpha. The name stays readable as a preview of what a higher grade
    // opens, but at a fifth of its strength.
    EXPECT_FLOAT_EQ(ColorOf(vPanel, "S2/N").w, 0.2f);
    EXPECT_TRUE(Shown(vPanel, "S2/L"));
    EXPECT_EQ(Text(vPanel, "S2/V"), "");
    EXPECT_EQ(Text(vPanel, "Owner"), "Rival");
}

TEST_F(UserItemTest, OptionsShowTheirRankAndCompareAgainstTheViewersItem)
{
    auto vOther = Gear(1000, 200);
    AddOption(vOther, JQ_StatType::AP, 0.97f, 1500);
    AddOption(vOther, JQ_StatType::DP, 0.5f, 30);
    auto vOwn = Gear(1000, 150);
    // The viewer's option has the lower rank, 0.9 against 0.97, but the higher value, 2000 against
    // 1500. The arrows must follow the values, so the S option still points down.
    AddOption(vOwn, JQ_StatType::AP, 0.9f, 2000);
    WearOwn(vOwn);
    auto vPanel = ShowItem(vOther);

    EXPECT_EQ(Text(vPanel, "O0/N"), "Attack [S]");
    EXPECT_EQ(Text(vPanel, "O0/V"), "1,500");
    // These are the panel's rating colours: S takes the fourth, with red 0.4, and the C of the
    // second option the first, with red 0.1.
    EXPECT_EQ(ColorOf(vPanel, "O0/V"), glm::vec4(0.4f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(ColorOf(vPanel, "O1/V"), glm::vec4(0.1f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(Shown(vPanel, "O2/N"));
    // The letters in the icon block follow the same order as the option rows.
    EXPECT_EQ(Text(vPanel, "Icon/R0"), "S");

    // The shown item against the viewer's: its attack is higher, its option lower, and
    // the viewer's item lacks the second option, which counts as 0.
    EXPECT_TRUE(Shown(vPanel, "S0/A"));
    EXPECT_EQ(ColorOf(vPanel, "S0/A"), kUp);
    EXPECT_TRUE(Shown(vPanel, "O0/A"));
    EXPECT_EQ(ColorOf(vPanel, "O0/A"), kDown);
    EXPECT_TRUE(PointsDown(vPanel, "O0/A"));
    EXPECT_TRUE(Shown(vPanel, "O1/A"));
    // The second option is compared as 30 against 0 and so points up.
    EXPECT_EQ(ColorOf(vPanel, "O1/A"), kUp);

    // The viewer's own panel shows his item, named after him, with arrows the other way.
    EXPECT_TRUE(Shown(vPanel, "Mine"));
    // The hint gives way to the viewer's panel while a comparison is shown.
    EXPECT_FALSE(Shown(vPanel, "Hint"));
    EXPECT_EQ(Text(vPanel, "Mine/Owner"), "Viewer");
    EXPECT_EQ(Text(vPanel, "Mine/O0/V"), "2,000");
    // Here the viewer's item is the one being judged: its attack of 150 is below 200, but its
    // option of 2000 is above 1500.
    EXPECT_EQ(ColorOf(vPanel, "Mine/S0/A"), kDown);
    EXPECT_EQ(ColorOf(vPanel, "Mine/O0/A"), kUp);
    EXPECT_TRUE(Boxes().empty());

    // Closing undoes the comparison as well. Shown reads an object's own flag, so the viewer's
    // panel must have been hidden itself and not just together with its parent; the hint is back
    // for the next item.
    vPanel->GetComponent<JQ_UserItemInfoCtrl>()->Close();
    EXPECT_FALSE(vPanel->IsActiveSelf());
    EXPECT_FALSE(Shown(vPanel, "Mine"));
    EXPECT_TRUE(Shown(vPanel, "Hint"));
}

TEST_F(UserItemTest, WithoutOwnGearEveryArrowPointsUpAndOnlyTheButtonTellsWhy)
{
    auto vOther = Gear(1002, 200);
    AddOption(vOther, JQ_StatType::AP, 0.5f, 10);
    auto vPanel = ShowItem(vOther);
    // Without an own item the arrows do not depend on the rows: the locked third stat and the
    // fourth option, which this item does not have, get theirs too.
    for (const char* strPath : {"S0/A", "S1/A", "S2/A", "O0/A", "O3/A"}) {
        EXPECT_TRUE(Shown(vPanel, strPath)) << strPath;
        EXPECT_EQ(ColorOf(vPanel, strPath), kUp) << strPath;
    }
    // Opening the panel makes the comparison silently. The message comes only when the player asks
    // for it with the compare button, and then exactly once.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(Shown(vPanel, "Mine"));

    vPanel->GetComponent<JQ_UserItemInfoCtrl>()->OnClickCompareItem(nullptr);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "text_key_ui_fail_equip_item_info");
}

TEST_F(UserItemTest, OnlyAWeaponShowsItsSkill)
{
    // The skill's data is loaded from a small JSON node, so no skill chart is needed. Its name key
    // is what the weapon's panel must show.
    auto vSkillData = Shared<JQ_CharSkillData>::Make();
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, "iID", "7");
    JQ_JSONCtrl::SetData(vNode, "strNameKey", "skill_name_7");
    JQ_JSONCtrl::SetData(vNode, "strIconSprite", "icon_flask");
    vSkillData->Load(vNode);
    // Both the weapon and the helmet carry the same skill, so the part must be the reason that the
    // helmet's panel hides it.
    for (const int iID : {1000, 1002}) {
        auto vGear = Gear(iID, 10);
        auto vSkill = Shared<JQ_ItemSkill>::Make();
        vSkill->Initialize(vSkillData);
        vGear->a_vItemSkill(vSkill);
        auto vPanel = ShowItem(vGear);
        EXPECT_EQ(Shown(vPanel, "Skill"), iID == 1000) << iID;
        if (iID == 1000) {
            EXPECT_EQ(vPanel->Find("Skill/N")->GetComponent<engine::Localize>()->Key(), "skill_name_7");
        }
    }
}

TEST_F(UserItemTest, TheCollectionShowsSampleLettersAndItsExplanationLines)
{
    // The item has no options, so the letters below cannot come from it; they are samples chosen
    // by the kind of collection view.
    auto vPanel = ShowItem(Gear(1000, 10));
    auto vCtrl = vPanel->GetComponent<JQ_UserItemInfoCtrl>();
    const struct {
        JQ_AtlasType eType;
        const char* strLetter;
    } vViews[] = {{JQ_AtlasType::basic, "S"}, {JQ_AtlasType::package, "?"}};
    for (const auto& vView : vViews) {
        // The view's kind is static and is read when the letters are filled in, so it has to be
        // set before ActiveOptionLabel.
        JQ_ItemAtlasUI::a_eAtlasType(vView.eType);
        vCtrl->ActiveOptionLabel(true);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(Shown(vPanel, "Icon/R" + std::to_string(i)));
            EXPECT_EQ(Text(vPanel, "Icon/R" + std::to_string(i)), vView.strLetter);
        }
    }
    // The kind outlives this test's panel, so it is set back to basic, and a test that runs later
    // in the same process does not start with the package view.
    JQ_ItemAtlasUI::a_eAtlasType(JQ_AtlasType::basic);

    // Two explanation lines: only the first takes its key.
    vCtrl->ResetAtlasSampleOptionLabel({}, JQ_AtlasType::package);
    EXPECT_EQ(vPanel->Find("D0")->GetComponent<engine::Localize>()->Key(), "text_key_ui_item_option_shop_01");
    // The second line still has the key from its template, which shows that it was not touched.
    EXPECT_EQ(vPanel->Find("D1")->GetComponent<engine::Localize>()->Key(), "text_key_ui_ok");
}

} // namespace
