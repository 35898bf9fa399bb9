// The costume card and the costume detail popup: what they draw for a gear set, which
// ids their switch taps send, sell mode, the price line, and the popup's wear, lock,
// sale and growth buttons, refused calls included.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumeDetailInfoCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumePart.h"
#include "game/costume/JQ_CostumePriceData.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/support/ChartRows.h"
#include "tests/support/UiTest.h"

namespace {

// One recorded request. lSelect is the serial number to put on or switch on and lRelease the one
// to take off, with 0 for none. iType depends on the call: the gear set for equip, the select type
// for select, the requested state for lock.
struct CostumeCall {
    std::string strName;
    std::int64_t lSelect = 0;
    std::int64_t lRelease = 0;
    int iType = 0;
};

// Answers the costume calls at once. The equip and select calls run their handler at
// the road's end, refused or not; lock and sell only after success, as the server's
// reply would have it.
class JQ_CostumeCardTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_CostumeCardTestAccount, JQ_AccountCtrl)
public:
    // Records the request without touching the character, so a change seen in a test after wearing
    // comes from the code that handles the result.
    engine::Routine DoAPI_COSTUME_EQUIP(JQ_GearSetType eGearSetType, std::int64_t lEquipSerialNo,
                                        std::int64_t lReleaseSerialNo, std::uint8_t btSlotIndex,
                                        Shared<Callback> onFinish) override
    {
        m_vCalls.push_back({"equip", lEquipSerialNo, lReleaseSerialNo, static_cast<int>(eGearSetType)});
        // The result flags are set before the handler runs, because a refused equip reaches the
        // same handler and only the flags tell the two outcomes apart.
        EndRoad();
        ExecDelegate(onFinish);
        co_return;
    }
    // The select type lands in iType: the element switch sends 1 and the stat switch 0. The set
    // index is not recorded.
    engine::Routine DoAPI_COSTUME_SELECT(std::uint8_t btIndex, std::int64_t lSelectSerialNo,
                                         std::int64_t lReleaseSerialNo, std::uint8_t btSelectType,
                                         Shared<Callback> onFinish) override
    {
        m_vCalls.push_back({"select", lSelectSerialNo, lReleaseSerialNo, btSelectType});
        EndRoad();
        ExecDelegate(onFinish);
        co_return;
    }
    engine::Routine DoAPI_COSTUME_LOCK(std::int64_t lGUID, std::uint8_t btLocked,
                                       Shared<Callback> vOnFinish) override
    {
        m_vCalls.push_back({"lock", lGUID, 0, btLocked});
        EndRoad();
        // A refused lock ends without running the handler, so the costume and whatever shows it
        // stay as they were.
        if (!m_bRefuse) {
            if (auto vCostume = GetCostume(lGUID)) {
                // Written before the handler runs, so the handler already finds the new lock
                // state.
                vCostume->a_bLock(btLocked == 1);
            }
            ExecDelegate(vOnFinish);
        }
        co_return;
    }
    engine::Routine DoAPI_COSTUME_SELL(std::vector<std::int64_t> lBaseSerialNo,
                                       Shared<Callback> onFinish) override
    {
        // Keeps just the first serial number, or 0 for an empty list; the full list goes to the
        // handler below.
        m_vCalls.push_back({"sell", lBaseSerialNo.empty() ? 0 : lBaseSerialNo[0], 0, 0});
        EndRoad();
        // The null check is needed because the sold ids are stored in the handler itself before it
        // is run.
        if (!m_bRefuse && onFinish) {
            auto vSold = Shared<engine::Value::List>::Make();
            for (const auto lGUID : lBaseSerialNo) {
                vSold->push_back(lGUID);
            }
            // Slot 0 carries the sold ids to the handler as a list; the sale test finds them again
            // in the screen's m_vSold.
            onFinish->SetSlot(0, vSold);
            ExecDelegate(onFinish);
        }
        co_return;
    }

    // Requests in the order they were sent. TakeCalls empties the list between steps.
    std::vector<CostumeCall> m_vCalls;
    // Set by a test to have the calls that follow refused; it stays in force until it is cleared.
    bool m_bRefuse = false;

private:
    // Both outcomes set the sync flag; the fail flag alone carries the refusal. It is written on
    // success too, which clears a refusal left by an earlier call.
    void EndRoad()
    {
        a_bDBSync(true);
        a_bAPIResultFail(m_bRefuse);
    }
};

// A screen that keeps its boxes and counts the costume hooks.
class JQ_CostumeCardTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_CostumeCardTestScreen, JQ_UIBase)
public:
    // The delegates are kept with the box so that a test can act as the player and run a button's
    // callbacks itself.
    struct Box {
        JQ_MBType eType;
        std::string strMSG;
        std::vector<CallbackList> vDelegates;
    };
    // Nothing is drawn and no object is returned, so code under test gets a null box. The button
    // captions and the timer flag are dropped.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vBoxes.push_back({eType, strMSG, std::move(vDelegates)});
        return nullptr;
    }
    // The hooks do no more than log their names, so a test can check which ones ran and in which
    // order.
    void CostumeEquip() override { m_vHooks.push_back("CostumeEquip"); }
    void CostumeProtected() override { m_vHooks.push_back("CostumeProtected"); }
    void SellCostumeResponse(std::vector<std::int64_t> vSellCostumeIDs) override
    {
        m_vHooks.push_back("SellCostumeResponse");
        m_vSold = std::move(vSellCostumeIDs);
    }
    // A general marker for callbacks: the popup gets it as its close callback, and card tests bind
    // it to other notices. The entry "closed" therefore means that the bound callback ran, not
    // that something closed.
    void OnClosed() { m_vHooks.push_back("closed"); }

    std::vector<Box> m_vBoxes;
    std::vector<std::string> m_vHooks;
    // The ids from the latest sale response, replaced by each new one.
    std::vector<std::int64_t> m_vSold;
};

} // namespace

// OnClosed is registered in the next line because the tests bind callbacks to it by its name.
ENGINE_DESCRIBE(JQ_CostumeCardTestAccount)
ENGINE_DESCRIBE(JQ_CostumeCardTestScreen, METHOD(OnClosed))

namespace {

using solvane::testing::SpawnTemplate;
using Fields = std::vector<std::pair<std::string, std::string>>;

// The chart id shared by the costume row pushed in SetUp and the lookup in Costume.
constexpr int kCostumeRow = 1;
// Shown with digit grouping, so the tests look for "2,500".
constexpr int kPrice = 2500;

// Labels with a key, by name.
std::string Keyed(const std::string& strName, const std::string& strExtra = {})
{
    // strExtra is pasted behind the components list, so it has to bring its own leading comma.
    // Names go in unescaped and must not contain quotes.
    return R"({"name": ")" + strName + R"(", "components": [{"class": "Label"}, {"class": "Localize"}])" +
           strExtra + "}";
}

// Builds a child with a single component. Marks such as Select, Sell and LockMark start inactive,
// so when a test sees one shown, the code under test has switched it on.
std::string Plain(const std::string& strName, const std::string& strClass, bool bActive = true)
{
    return R"({"name": ")" + strName + R"(", "active": )" + (bActive ? "true" : "false") +
           R"(, "components": [{"class": ")" + strClass + R"("}]})";
}

// A field value "#Name:Class" points to that component on the named child, and "#Name" alone to
// the child itself, so each name used in the fields needs an entry in the children list. PartOn
// and StatOn serve two fields: their visibility shows the switch state while their colliders take
// the taps. The first font color is for a switch that is off, the second for one that is on.
const std::string kCard =
    R"({"name": "Card", "components": [{"class": "JQ_CostumeCtrl", "fields": {
    "m_vItemName": "#Name:Localize", "m_vPrice": "#Price:Label", "m_vPriceIcon": "#PriceIcon:Sprite",
    "m_vSelecter": "#Select",
    "m_vEquipSlots": ["#W1:Sprite", "#W2:Sprite", "#W3:Sprite"],
    "m_vPartNames": ["#P1:Localize", "#P2:Localize", "#P3:Localize"],
    "m_vStatNames": ["#S1:Localize", "#S2:Localize", "#S3:Localize"],
    "m_vStatValues": ["#V1:Label", "#V2:Label", "#V3:Label"],
    "m_vUseChemiEquipSlots": ["#E1:Sprite", "#E2:Sprite", "#E3:Sprite"],
    "m_vFuncUsingBG": ["#PartOn", "#PartOff", "#StatOn", "#StatOff"],
    "m_vCostumeUseColliders": ["#PartOn:TouchCollider", "#StatOn:TouchCollider"],
    "m_vSellCostumeMark": "#Sell", "m_vCostumeSellPrice": "#SellPrice:Label",
    "m_vFontColors": [[0.5, 0.5, 0.5, 1], [1, 1, 0, 1]]}}], "children": [)" +
    Keyed("Name") + "," + Plain("Price", "Label") + "," + Plain("PriceIcon", "Sprite") + "," +
    Plain("Select", "Sprite", false) + "," + Plain("W1", "Sprite") + "," + Plain("W2", "Sprite") + "," +
    Plain("W3", "Sprite") + "," + Keyed("P1") + "," + Keyed("P2") + "," + Keyed("P3") + "," + Keyed("S1") +
    "," + Keyed("S2") + "," + Keyed("S3") + "," + Plain("V1", "Label") + "," + Plain("V2", "Label") + "," +
    Plain("V3", "Label") + "," + Plain("E1", "Sprite") + "," + Plain("E2", "Sprite") + "," +
    Plain("E3", "Sprite") + "," + Plain("PartOn", "TouchCollider") + "," + Plain("PartOff", "Sprite") + "," +
    Plain("StatOn", "TouchCollider") + "," + Plain("StatOff", "Sprite") + "," +
    Plain("Sell", "Sprite", false) + "," + Plain("SellPrice", "Label") + "]}";

// LevelUp and Advance are written out by hand because they need two components: the sprite takes
// the color and the collider the enabled state. The first button color marks a usable button and
// the second an unusable one, which the growth test compares.
const std::string kPopup =
    R"({"name": "Popup", "components": [{"class": "JQ_CostumeDetailInfoCtrl", "fields": {
    "m_vLockState": "#LockMark", "m_vEquipButtonNames": "#Equip:Localize", "m_vLockButtonNames": "#Lock:Localize",
    "m_vPartIcons": ["#I1:Sprite", "#I2:Sprite", "#I3:Sprite"],
    "m_vPartNames": ["#P1:Localize", "#P2:Localize", "#P3:Localize"],
    "m_vStatNames": ["#S1:Localize", "#S2:Localize", "#S3:Localize"],
    "m_vStatValues": ["#V1:Label", "#V2:Label", "#V3:Label"],
    "m_vMenuButtons": ["#LevelUp:Sprite", "#Advance:Sprite"],
    "m_vButtonColor": [[1, 1, 1, 1], [0.25, 0.25, 0.25, 1]]}}], "children": [)" +
    Plain("LockMark", "Sprite", false) + "," + Keyed("Equip") + "," + Keyed("Lock") + "," +
    Plain("I1", "Sprite") + "," + Plain("I2", "Sprite") + "," + Plain("I3", "Sprite") + "," + Keyed("P1") +
    "," + Keyed("P2") + "," + Keyed("P3") + "," + Keyed("S1") + "," + Keyed("S2") + "," + Keyed("S3") + "," +
    Plain("V1", "Label") + "," + Plain("V2", "Label") + "," + Plain("V3", "Label") + "," +
    R"({"name": "LevelUp", "components": [{"class": "Sprite"}, {"class": "TouchCollider"}]},)" +
    R"({"name": "Advance", "components": [{"class": "Sprite"}, {"class": "TouchCollider"}]}]})";

// One class-1 character in slot 0 with a unit, the game's texts, a costume row worn on
// the body, its price row at level 1, and a grade row with re-roll costs.
class CostumeCardTest : public solvane::testing::WorldTest {
protected:
    // Later steps rely on earlier ones: templates are written before any is spawned, the chart
    // manager exists before costumes are looked up, and the character is loaded and selected
    // before the unit is bound to it. An ASSERT that fails here ends the setup, and the test body
    // is then not run.
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        WorldTest::SetUp();
        solvane::testing::WriteBuiltInTemplates(
            {{"Prefabs/Test/screen",
              R"({"name": "Screen", "components": [{"class": "JQ_CostumeCardTestScreen",
               "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
               "children": [{"name": "Root"}, {"name": "Popups"}]})"},
             {"Prefabs/Test/card", kCard},
             {"Prefabs/Test/popup", kPopup}});
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        auto vGlobal = engine::Object::Create("Global");
        // The recording account takes the place of the real one, so requests from cards and popups
        // end up in m_vCalls.
        m_vAccount = vGlobal->AddComponent<JQ_CostumeCardTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        LoadTexts();

        Push(JQ_ChartType::Class, Row<JQ_ClassData>({{"iID", "1"}}));
        // Part id 0 is the body, which is where the wear test looks for the costume.
        Push(JQ_ChartType::CostumeItem, Row<JQ_CostumeItemData>({{"iID", std::to_string(kCostumeRow)},
                                                                 {"strNameKey", "text_key_ui_costumeshop"},
                                                                 {"strIconSprite", "slot"},
                                                                 {"btEquipPartID", "0"}}));
        // This row supplies the amount shown on sellable cards and in the sale question.
        Push(JQ_ChartType::CostumePrice,
             Row<JQ_CostumePriceData>({{"iID", "100"}, {"iPrice", std::to_string(kPrice)}}));
        Push(JQ_ChartType::ItemGrade,
             Row<JQ_ItemGradeData>(
                 {{"iID", "1"}, {"iCostumePartChangeCost", "30"}, {"iCostumeStatChangeCost", "40"}}));
        // The character goes in through the same loader as a list of server rows: one row, in slot
        // 0, with class 1 to match the class row above. Selecting the slot is what makes
        // GetCharacterDB return it.
        auto vRows = engine::Json::Array();
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, "Slot Index", "0");
        JQ_JSONCtrl::SetData(vRow, "Class ID", "1");
        JQ_JSONCtrl::SetData(vRow, "Serial No", "11");
        vRows.Add(std::move(vRow));
        ASSERT_TRUE(m_vAccount->LoadCHARs(vRows));
        ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
        m_vChar = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vChar);

        m_vScreen = SpawnTemplate("Prefabs/Test/screen")->GetComponent<JQ_CostumeCardTestScreen>();
        Frames(1);
        m_vUnit = engine::Object::Create("Unit")->AddComponent<JQ_CharacterCtrl>();
        // The unit shares the record in m_vChar, so costumes that a test adds or wears there are
        // what the cards and popups read.
        m_vUnit->ResetDB(m_vChar, nullptr, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), 0, 0);
    }

    static void LoadTexts() { solvane::testing::LoadGameTexts(); }

    template <class T> static Shared<T> Row(const Fields& vFields)
    {
        return solvane::testing::ReadChartRow<T>(vFields);
    }

    static void Push(JQ_ChartType eType, const Shared<JQ_ChartData>& vRow)
    {
        solvane::testing::PushChartRow(eType, vRow);
    }

    // An owned costume of the character from a server row; extra keys as the row has them.
    Shared<JQ_CostumeItem> Costume(const Fields& vExtra = {})
    {
        auto vCostume = JQ_CostumeItem::CreateCostume(
            JQ_GlobalChartMGR::a_inst()->GetData<JQ_CostumeItemData>(JQ_ChartType::CostumeItem, kCostumeRow));
        auto vNode = engine::Json::Object();
        // Counting up before use gives 501, 502 and so on. The ids are unique within a test and
        // never 0, which the calls use for "none".
        JQ_JSONCtrl::SetData(vNode, JQ_CostumeItem::m_strGUIDKEY, std::to_string(++m_lNextGUID));
        JQ_JSONCtrl::SetData(vNode, JQ_CostumeItem::m_strUpgradeKEY, "1");
        for (const auto& [strKey, strValue] : vExtra) {
            JQ_JSONCtrl::SetData(vNode, strKey, strValue);
        }
        vCostume->Parse(vNode);
        // Runs after Parse so that it works on the values from the row, extra keys included.
        vCostume->UpdateSTATs();
        // Adds the costume to the character's possessions without wearing it; tests that need it
        // worn call EquipCOSTUME themselves.
        m_vChar->AddCOSTUME(vCostume, false);
        return vCostume;
    }

    // A null costume makes an empty slot card, and a shop entry makes a goods card. Each call
    // spawns a new card, so two cards can stand side by side in one test.
    Ref<JQ_CostumeCtrl> Card(const Shared<JQ_CostumeItem>& vCostume,
                             const Shared<JQ_ShopBase>& vShop = nullptr)
    {
        auto vCard = SpawnTemplate("Prefabs/Test/card")->GetComponent<JQ_CostumeCtrl>();
        vCard->ResetITEM(m_vUnit, vCostume, vShop);
        return vCard;
    }

    Ref<JQ_CostumeDetailInfoCtrl> Popup(const Shared<JQ_CostumeItem>& vCostume)
    {
        auto vPopup = SpawnTemplate("Prefabs/Test/popup")->GetComponent<JQ_CostumeDetailInfoCtrl>();
        // The close callback leaves "closed" in m_vHooks, which is how the sale test sees the
        // popup finish.
        vPopup->ResetCTRL(m_vUnit, vCostume, engine::Callback::Make(m_vScreen, "OnClosed"));
        return vPopup;
    }

    // The helpers below use the result without a null check, so the name must exist in the
    // template.
    static Ref<engine::Object> Part(const Ref<engine::Component>& vOwner, const std::string& strName)
    {
        return vOwner->GetObject()->Find(strName);
    }
    static std::string Text(const Ref<engine::Component>& vOwner, const std::string& strName)
    {
        return Part(vOwner, strName)->GetComponent<engine::Label>()->Text();
    }
    // Reads the text key and not the translated words, so these checks do not depend on the
    // wording of the game's texts.
    static std::string Key(const Ref<engine::Component>& vOwner, const std::string& strName)
    {
        return Part(vOwner, strName)->GetComponent<engine::Localize>()->Key();
    }
    static std::string SpriteOf(const Ref<engine::Component>& vOwner, const std::string& strName)
    {
        return Part(vOwner, strName)->GetComponent<engine::Sprite>()->SpriteName();
    }
    static bool Shown(const Ref<engine::Component>& vOwner, const std::string& strName)
    {
        // Looks at the child's own flag, whatever the state of its parents.
        return Part(vOwner, strName)->IsActiveSelf();
    }

    // Hands over the recorded calls and leaves an empty list, so the next check counts only what
    // was sent afterwards.
    std::vector<CostumeCall> TakeCalls() { return std::exchange(m_vAccount->m_vCalls, {}); }

    Ref<JQ_CostumeCardTestAccount> m_vAccount;
    Ref<JQ_CostumeCardTestScreen> m_vScreen;
    Ref<JQ_CharacterCtrl> m_vUnit;
    Shared<JQ_CharacterDB> m_vChar;
    // The last id given out; Costume raises it before each use.
    std::int64_t m_lNextGUID = 500;
};

// For message boxes, which receive finished text instead of a key.
std::string Localized(const std::string& strKey)
{
    return engine::Localization::Get(strKey);
}

// ---- Card ----

TEST_F(CostumeCardTest, ACardDrawsTheSwitchesOfItsSetAndBlanksIdsOutsideTheTables)
{
    // Element on in set 1 only; part 2 missing (255), stat 3 far outside the forty stats.
    auto vCostume = Costume({{"Gear SET2", "1"},
                             {"Equip Element2", "1"},
                             {"PartID1", "4"},
                             {"PartID3", "9"},
                             {"StatID1", "1"},
                             {"StatID2", "40"},
                             {"StatID3", "200"}});
    // Worn in set_2 while the element switch is on in set_1, so the worn marks and the element
    // marks cannot be mistaken for each other.
    m_vChar->EquipCOSTUME(vCostume, JQ_GearSetType::set_2);
    auto vCard = Card(vCostume);
    // The same card is redrawn for both sets, so anything left over from the first drawing would
    // show in the second.
    for (const auto eSet : {JQ_GearSetType::set_0, JQ_GearSetType::set_1}) {
        SCOPED_TRACE(static_cast<int>(eSet));
        vCard->UpdateITEM(eSet);
        // Row keys count sets from 1 and the enum from 0: "Equip Element2" is the switch of set_1.
        const bool bOn = eSet == JQ_GearSetType::set_1;
        EXPECT_EQ(Shown(vCard, "PartOn"), bOn);
        EXPECT_EQ(Shown(vCard, "PartOff"), !bOn);
        // The element-set marks show every set whose switch is on, whichever set is drawn.
        EXPECT_TRUE(Shown(vCard, "E1"));
        EXPECT_EQ(SpriteOf(vCard, "E1"), "icon_key_3");
        // Marks fill up from the left: with one set switched on, the first mark is used and the
        // second stays hidden, even though the set is not the first.
        EXPECT_FALSE(Shown(vCard, "E2"));
        EXPECT_EQ(Part(vCard, "P1")->GetComponent<engine::Label>()->Color(),
                  bOn ? glm::vec4(1, 1, 0, 1) : glm::vec4(0.5, 0.5, 0.5, 1));
    }
    // The key number is one above the part id: 4 gives 05 and 9 gives 10.
    EXPECT_EQ(Key(vCard, "P1"), "text_key_ui_ranking_item_category_05");
    EXPECT_EQ(Key(vCard, "P2"), "");
    EXPECT_EQ(Text(vCard, "P2"), "");
    EXPECT_EQ(Key(vCard, "P3"), "text_key_ui_ranking_item_category_10");
    EXPECT_EQ(Key(vCard, "S1"), JQ_FormulaData::GetStatTypename(JQ_StatType::AP));
    // Stat ids start at 1, so id 40 is stat type 39, the last of the forty. Id 200 has no type and
    // leaves both name and value blank.
    EXPECT_EQ(Key(vCard, "S2"), JQ_FormulaData::GetStatTypename(static_cast<JQ_StatType>(39)));
    EXPECT_EQ(Key(vCard, "S3"), "");
    EXPECT_EQ(Text(vCard, "V3"), "");
    // Worn only in set 2: its mark, and no selection frame for the set in use.
    EXPECT_TRUE(Shown(vCard, "W1"));
    EXPECT_EQ(SpriteOf(vCard, "W1"), "icon_key");
    // As with the element marks, a single worn set takes up only the first mark.
    EXPECT_FALSE(Shown(vCard, "W2"));
    EXPECT_FALSE(Shown(vCard, "Select"));

    // An empty slot card hides what belongs to a costume.
    auto vEmpty = Card(nullptr);
    EXPECT_FALSE(Shown(vEmpty, "Name"));
    EXPECT_FALSE(Shown(vEmpty, "Select"));
    // So does a slot card whose costume is gone: its worn marks go with it.
    vCard->ResetITEM(m_vUnit, nullptr, nullptr);
    EXPECT_FALSE(Shown(vCard, "Name"));
    EXPECT_FALSE(Shown(vCard, "W1"));
}

TEST_F(CostumeCardTest, SwitchTapsSendTheIdsOfTheSetAndDoNothingInSellMode)
{
    // Both switches are on in set_0, the set the cards show here without an UpdateITEM call.
    auto vElement = Costume({{"Equip Element1", "1"}, {"Selected1", "1"}});
    auto vOther = Costume();
    auto vElementCard = Card(vElement);
    auto vOtherCard = Card(vOther);
    // Only this card gets the callback, so the count checked further down belongs to its element
    // tap alone.
    vOtherCard->a_vElementNotify(engine::Callback::Make(m_vScreen, "OnClosed"));

    // Four taps, in the same order as the rows of vExpected. The account changes no switches, so
    // vElement still has both on when the other card is tapped.
    vElementCard->OnPartElementChangeSelect();
    vOtherCard->OnPartElementChangeSelect();
    vElementCard->OnStatSelect();
    vOtherCard->OnStatSelect();
    const auto vCalls = TakeCalls();
    ASSERT_EQ(vCalls.size(), 4u);
    // Each pair holds the id to switch on and the id to switch off. One costume at a time has the
    // element switch of a set, so turning on another releases the first. Stats have no such limit:
    // vOther's request releases nothing although vElement's stats are on.
    const std::vector<std::pair<std::int64_t, std::int64_t>> vExpected = {
        {0, vElement->a_lGUID()},                 // the element costume switches itself off
        {vOther->a_lGUID(), vElement->a_lGUID()}, // another takes its place
        {0, vElement->a_lGUID()},                 // its stats are on: off
        {vOther->a_lGUID(), 0},                   // stats off: on
    };
    for (std::size_t i = 0; i < vCalls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vCalls[i].lSelect, vExpected[i].first);
        EXPECT_EQ(vCalls[i].lRelease, vExpected[i].second);
        // The first two calls are element taps, type 1, and the last two are stat taps, type 0.
        EXPECT_EQ(vCalls[i].iType, i < 2 ? 1 : 0);
    }
    // The element callback followed the road's end.
    EXPECT_EQ(std::count(m_vScreen->m_vHooks.begin(), m_vScreen->m_vHooks.end(), "closed"), 1);

    // Without an element costume in the set the tap releases nothing.
    vElement->SetElementEquip(JQ_GearSetType::set_0, false);
    vOtherCard->OnPartElementChangeSelect();
    // ASSERT guards the indexing below, which would read past the end if no call had been sent.
    ASSERT_EQ(m_vAccount->m_vCalls.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vCalls[0].lSelect, vOther->a_lGUID());
    EXPECT_EQ(m_vAccount->m_vCalls[0].lRelease, 0);
    // Empties the list, so that the check for no calls in sell mode starts from zero.
    TakeCalls();

    vOtherCard->a_SellMode(true);
    vOtherCard->OnPartElementChangeSelect();
    vOtherCard->OnStatSelect();
    EXPECT_TRUE(m_vAccount->m_vCalls.empty());
}

TEST_F(CostumeCardTest, SellModePicksOnlyFreeCostumesAndLeavingItClearsThePick)
{
    // Wearing is a flag of its own because it is set through the character and not through the
    // costume's row.
    struct Case {
        const char* strName;
        Fields vRow;
        bool bWornElsewhere;
        bool bSellable;
    };
    // Each row after the first adds a single obstacle. Three of them lie in sets other than the
    // one in use, since a costume needed by any set must not be offered for sale.
    const std::vector<Case> vCases = {
        {"free", {}, false, true},
        {"locked", {{"Lock", "1"}}, false, false},
        {"worn in another set", {}, true, false},
        {"stats on in another set", {{"Selected3", "1"}}, false, false},
        {"element on in another set", {{"Equip Element2", "1"}}, false, false},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        auto vCostume = Costume(vCase.vRow);
        if (vCase.bWornElsewhere) {
            m_vChar->EquipCOSTUME(vCostume, JQ_GearSetType::set_1);
        }
        auto vCard = Card(vCostume);
        int iBasic = 0;
        int iSell = 0;
        // Two different screen methods serve as markers here: "closed" counts ordinary taps and
        // "CostumeProtected" counts sell taps.
        vCard->a_vBasicSelectNotify(engine::Callback::Make(m_vScreen, "OnClosed"));
        vCard->a_vSellSelectNotify(engine::Callback::Make(m_vScreen, "CostumeProtected"));
        // Drops what the previous case logged; otherwise the counts would add up across cases.
        m_vScreen->m_vHooks.clear();
        vCard->a_SellMode(true);
        EXPECT_EQ(vCard->canSell(), vCase.bSellable);
        // A sellable card takes taps only as a whole.
        EXPECT_EQ(Part(vCard, "PartOn")->GetComponent<engine::TouchCollider>()->IsEnabled(),
                  !vCase.bSellable);
        // In sell mode one tap has two outcomes: a sellable card is picked and sends the sell
        // notice, while any other card still sends the ordinary notice and stays unpicked.
        vCard->OnMyCostumeSelect();
        for (const auto& strHook : m_vScreen->m_vHooks) {
            iBasic += strHook == "closed" ? 1 : 0;
            iSell += strHook == "CostumeProtected" ? 1 : 0;
        }
        EXPECT_EQ(iBasic, vCase.bSellable ? 0 : 1);
        EXPECT_EQ(iSell, vCase.bSellable ? 1 : 0);
        EXPECT_EQ(vCard->IsSell(), vCase.bSellable);
        if (vCase.bSellable) {
            EXPECT_EQ(Text(vCard, "SellPrice"), "2,500");
        }
        // Leaving sell mode has to undo everything for every case: the pick, the sellable state
        // and the disabled switch colliders.
        vCard->a_SellMode(false);
        EXPECT_FALSE(vCard->IsSell());
        EXPECT_FALSE(vCard->canSell());
        EXPECT_TRUE(Part(vCard, "StatOn")->GetComponent<engine::TouchCollider>()->IsEnabled());
    }
}

TEST_F(CostumeCardTest, AGoodsCardWithoutAStorePriceShowsItsOwnPrice)
{
    struct Case {
        int iPriceType;
        const char* strExpected;
        bool bIconShown;
    };
    // Cash carries a backslash prefix and hides the icon; the price keeps its blank.
    const std::vector<Case> vCases = {{2, "\\  1,100", false}, {0, " 1,100", true}};
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.iPriceType);
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, JQ_ShopData::m_strIDKEY, "9001");
        JQ_JSONCtrl::SetData(vNode, JQ_ShopData::m_strPriceTypeKEY, std::to_string(vCase.iPriceType));
        JQ_JSONCtrl::SetData(vNode, JQ_ShopData::m_strPriceValueKEY, "1100");
        JQ_JSONCtrl::SetData(vNode, JQ_ShopData::m_strPriceIconKEY, "icon_resource_odin");
        // The costume supplies the card's looks and the shop entry its price, read from the row
        // built above.
        auto vCard = Card(Costume(), JQ_ShopBase::CreateShopItem(vNode));
        EXPECT_EQ(Text(vCard, "Price"), vCase.strExpected);
        // The stored price text must equal the drawn one, prefix included.
        EXPECT_EQ(vCard->a_strBuyPrice(), vCase.strExpected);
        EXPECT_EQ(Shown(vCard, "PriceIcon"), vCase.bIconShown);
        // The sprite is set in both cases, even when the icon is hidden.
        EXPECT_EQ(SpriteOf(vCard, "PriceIcon"), "icon_resource_odin");
    }
}

// ---- Detail popup ----

TEST_F(CostumeCardTest, WearChangesTheRecordOnlyWhenTheCallSucceeds)
{
    auto vWorn = Costume();
    // Id 255 lies outside the part table and 77 outside the forty stats.
    auto vCostume = Costume({{"PartID1", "255"}, {"StatID1", "77"}});
    // Changes the record directly and sends no call, so the first recorded call is the one from
    // OnEquip.
    m_vChar->EquipCOSTUME(vWorn, JQ_GearSetType::set_0);
    auto vPopup = Popup(vCostume);
    EXPECT_EQ(Key(vPopup, "Equip"), "text_key_ui_inven_equip");
    // A part and a stat that the tables do not know show nothing.
    EXPECT_FALSE(Shown(vPopup, "I1"));
    EXPECT_EQ(Key(vPopup, "P1"), "");
    EXPECT_EQ(Text(vPopup, "V1"), "");

    // Refused: the other costume stays worn and the caption is unchanged.
    m_vAccount->m_bRefuse = true;
    vPopup->OnEquip();
    auto vCalls = TakeCalls();
    ASSERT_EQ(vCalls.size(), 1u);
    EXPECT_EQ(vCalls[0].lSelect, vCostume->a_lGUID());
    // Both costumes are for the body, so the request to wear one also names the one it replaces.
    EXPECT_EQ(vCalls[0].lRelease, vWorn->a_lGUID());
    EXPECT_EQ(m_vChar->GetCostumeItem(JQ_CostumePart::body), vWorn);
    EXPECT_EQ(Key(vPopup, "Equip"), "text_key_ui_inven_equip");
    // The screen hook runs after a refusal as well, so it does not by itself mean that the costume
    // was changed.
    EXPECT_EQ(m_vScreen->m_vHooks, std::vector<std::string>{"CostumeEquip"});

    m_vAccount->m_bRefuse = false;
    vPopup->OnEquip();
    EXPECT_EQ(m_vChar->GetCostumeItem(JQ_CostumePart::body), vCostume);
    EXPECT_EQ(Key(vPopup, "Equip"), "text_key_ui_inven_unequip");
    // Drops the successful request, so that the next count covers taking off alone.
    TakeCalls();

    // Worn: the button takes it off.
    vPopup->OnEquip();
    vCalls = TakeCalls();
    ASSERT_EQ(vCalls.size(), 1u);
    // Taking off puts nothing in place of the costume: the select id is 0 and the release id is
    // its own.
    EXPECT_EQ(vCalls[0].lSelect, 0);
    EXPECT_EQ(vCalls[0].lRelease, vCostume->a_lGUID());
    EXPECT_FALSE(m_vChar->GetCostumeItem(JQ_CostumePart::body));
    EXPECT_EQ(Key(vPopup, "Equip"), "text_key_ui_inven_equip");
}

TEST_F(CostumeCardTest, SaleRefusesLockedWornAndSwitchedCostumesAndAsksThePriceOtherwise)
{
    struct Case {
        const char* strName;
        Fields vRow;
        bool bWornElsewhere;
        const char* strError;
    };
    // Worn costumes and those with a switch on share one message; the lock has its own. The last
    // row has its switch on in the current set, the two before it in another.
    const std::vector<Case> vCases = {
        {"locked", {{"Lock", "1"}}, false, "text_key_sell_error_lock"},
        {"worn in another set", {}, true, "text_key_sell_error_equip"},
        {"stats on in another set", {{"Selected2", "1"}}, false, "text_key_sell_error_equip"},
        {"element on", {{"Equip Element1", "1"}}, false, "text_key_sell_error_equip"},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        auto vCostume = Costume(vCase.vRow);
        if (vCase.bWornElsewhere) {
            m_vChar->EquipCOSTUME(vCostume, JQ_GearSetType::set_2);
        }
        m_vScreen->m_vBoxes.clear();
        Popup(vCostume)->OnSell();
        // A refusal shows exactly one box with a single button, and the check below confirms that
        // no sell request went out.
        ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
        EXPECT_EQ(m_vScreen->m_vBoxes[0].eType, JQ_MBType::OneButton);
        EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, Localized(vCase.strError));
        EXPECT_TRUE(m_vAccount->m_vCalls.empty());
    }

    auto vCostume = Costume();
    m_vScreen->m_vBoxes.clear();
    m_vScreen->m_vHooks.clear();
    Popup(vCostume)->OnSell();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    // A reference into the vector, which another box could invalidate by growing it, so it is not
    // used after Invoke.
    const auto& vBox = m_vScreen->m_vBoxes[0];
    EXPECT_EQ(vBox.eType, JQ_MBType::TwoButton);
    // Searches for the amount only, since the rest of the message comes from the game's texts.
    EXPECT_NE(vBox.strMSG.find("2,500"), std::string::npos) << vBox.strMSG;
    // These sizes are asserted because the next step indexes into both lists.
    ASSERT_EQ(vBox.vDelegates.size(), 2u);
    ASSERT_EQ(vBox.vDelegates[0].size(), 1u);
    // Stands for a tap on the first button, which confirms the sale and sends the request.
    vBox.vDelegates[0][0]->Invoke();
    ASSERT_EQ(m_vAccount->m_vCalls.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vCalls[0].lSelect, vCostume->a_lGUID());
    // The order matters: the screen is told which ids were sold before the popup reports that it
    // has closed.
    EXPECT_EQ(m_vScreen->m_vHooks, (std::vector<std::string>{"SellCostumeResponse", "closed"}));
    EXPECT_EQ(m_vScreen->m_vSold, std::vector<std::int64_t>{vCostume->a_lGUID()});
}

TEST_F(CostumeCardTest, LockTogglesAndGrowthButtonsFollowLevelAndGrade)
{
    auto vCostume = Costume();
    auto vPopup = Popup(vCostume);
    vPopup->OnLock();
    // The caption names what the next tap will do, so a locked costume shows "unlock".
    EXPECT_EQ(Key(vPopup, "Lock"), "text_key_ui_unlock");
    EXPECT_TRUE(Shown(vPopup, "LockMark"));
    vPopup->OnLock();
    EXPECT_EQ(Key(vPopup, "Lock"), "text_key_ui_lock");
    EXPECT_FALSE(Shown(vPopup, "LockMark"));
    const auto vCalls = TakeCalls();
    ASSERT_EQ(vCalls.size(), 2u);
    // The requests carry the wanted state: 1 to lock, then 0 to unlock.
    EXPECT_EQ(vCalls[0].iType, 1);
    EXPECT_EQ(vCalls[1].iType, 0);
    EXPECT_EQ(m_vScreen->m_vHooks, (std::vector<std::string>{"CostumeProtected", "CostumeProtected"}));

    struct Case {
        int iUpgrade;
        JQ_ItemGradeType eGrade;
        bool bLevelUp;
        bool bAdvance;
    };
    // Level 20 is the turning point: below it the costume can level up, and at 20 it can advance
    // instead. The last grade in the table has nothing to advance to, so both buttons are off.
    const std::vector<Case> vCases = {
        {19, JQ_ItemGradeType::legend, true, false},
        {20, JQ_ItemGradeType::legend, false, true},
        {20, JQ_ItemGradeType::mythology, false, true},
        {20, JQ_ItemGradeType::imperishability, false, false},
    };
    for (const auto& vCase : vCases) {
        // Joins level and grade into one number for the failure message, since two rows can share
        // a level or a grade.
        SCOPED_TRACE(vCase.iUpgrade * 100 + static_cast<int>(vCase.eGrade));
        vCostume->a_iUpgrade(vCase.iUpgrade);
        vCostume->a_eGrade(vCase.eGrade);
        // The level and grade were set straight on the costume, so the popup has to be redrawn to
        // pick them up.
        vPopup->Reset();
        const std::vector<std::pair<std::string, bool>> vButtons = {{"LevelUp", vCase.bLevelUp},
                                                                    {"Advance", vCase.bAdvance}};
        for (const auto& [strButton, bUsable] : vButtons) {
            auto vButton = Part(vPopup, strButton);
            // Touch and color must agree, so that a button that looks dimmed cannot be tapped and
            // a bright one can.
            EXPECT_EQ(vButton->GetComponent<engine::TouchCollider>()->IsEnabled(), bUsable) << strButton;
            EXPECT_EQ(vButton->GetComponent<engine::Sprite>()->Color(),
                      bUsable ? glm::vec4(1.0f) : glm::vec4(0.25f, 0.25f, 0.25f, 1.0f))
                << strButton;
        }
    }
}

} // namespace
