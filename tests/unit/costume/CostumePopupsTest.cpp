// The costume growth, result, sale and purchase-result popups: the level picker and its
// stone cost, one effect per level before the hand-over, the advancement preview and
// price, what the result popups compare, the sale summary and the purchase covers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/PlayTween.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/costume/JQ_CostumeAdvancementCtrl.h"
#include "game/costume/JQ_CostumeAdvancementResultCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumePurchaseResultCtrl.h"
#include "game/costume/JQ_CostumeReinforceCtrl.h"
#include "game/costume/JQ_CostumeRemodelingResultCtrl.h"
#include "game/costume/JQ_CostumeSellCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/support/PackagedTemplateTest.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// One message box as the popup asked for it. vDelegates holds one callback list per button, in the
// order of vKeys, so a test can invoke a list itself in place of a button press. The box type is
// not kept.
struct NotedBox {
    std::string strText;
    std::vector<std::string> vKeys;
    std::vector<CallbackList> vDelegates;
    bool bTimer = false;
};

// The screen, with its message boxes noted rather than opened.
class JQ_CostumePopupsTestUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_CostumePopupsTestUI, JQ_UIBase)
public:
    // Nothing is opened and the caller gets null back, so no answer arrives by itself. A popup
    // that asks a question waits until the test runs one of the noted callbacks.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vBoxes.push_back({strMSG, std::move(vKEYs), std::move(vDelegates), bTimer});
        return nullptr;
    }
    // Oldest first. The tests compare its size before and after a call to see whether a box was
    // asked for, and read the newest entry from the back.
    std::vector<NotedBox> m_vBoxes;
};

// The two growth calls as their reply handlers leave things: a success raises the
// costume and runs the callback; a refusal turns input back on and runs nothing.
class JQ_CostumePopupsTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_CostumePopupsTestAccount, JQ_AccountCtrl)
public:
    // The popup hands over the number of levels to add, not the level to reach. Going from 5 to 8
    // arrives here as 3.
    engine::Routine DoAPI_COSTUME_GROW(int iUpgrade, std::int64_t lSerialNo,
                                       Shared<Callback> vResponse) override
    {
        m_vGrows.push_back(iUpgrade);
        // Read before either branch runs, because the refusal branch turns input on again. The
        // value therefore shows whether the popup had blocked input before it sent the request.
        m_bInputAtCall = InputOn();
        // A serial number that differs from the noted costume's takes the refusal path too, so a
        // popup that sends the wrong serial number fails the tests that expect a success.
        if (!m_bRefuse && m_vCostume && m_vCostume->a_lGUID() == lSerialNo) {
            // The level and the stats change before the callback runs, so whatever the callback
            // starts already sees the raised costume. A popup that wants to show the old values
            // has to copy them before the call.
            m_vCostume->a_iUpgrade(m_vCostume->a_iUpgrade() + iUpgrade);
            m_vCostume->UpdateSTATs();
            ExecDelegate(vResponse);
        } else {
            EnableScreenInput();
        }
        // Nothing above awaits, so once the routine starts it runs to its reply in one go. The
        // co_return is what makes this body a coroutine, as the return type requires.
        co_return;
    }
    engine::Routine DoAPI_COSTUME_ADVANCE(std::int64_t lBaseSerialNo, Shared<Callback> onFinish) override
    {
        ++m_iAdvances;
        m_bInputAtCall = InputOn();
        // The same gate as for growing: the refusal flag, a costume to work on and a matching
        // serial number.
        if (!m_bRefuse && m_vCostume && m_vCostume->a_lGUID() == lBaseSerialNo) {
            // Grades are consecutive numbers, so the next grade is the value plus one. mythology
            // (6) becomes imperishability (7), and the level falls back to 1 whatever it was
            // before.
            m_vCostume->a_eGrade(static_cast<JQ_ItemGradeType>(static_cast<int>(m_vCostume->a_eGrade()) + 1));
            m_vCostume->a_iUpgrade(1);
            m_vCostume->UpdateSTATs();
            ExecDelegate(onFinish);
        } else {
            EnableScreenInput();
        }
        co_return;
    }

    // Goes through the current screen, as the account has no link to the fixture. With no current
    // screen or no camera it answers false, the same as input turned off.
    static bool InputOn()
    {
        auto vUI = JQ_UIBase::a_vCurrentUI();
        return vUI && vUI->a_vUICamera() && vUI->a_vUICamera()->IsEnabled();
    }

    // The one costume the two calls may change. The fixture's Costume() replaces it each time, so
    // with several costumes the last one made is the one that can grow.
    Shared<JQ_CostumeItem> m_vCostume;
    bool m_bRefuse = false;
    // Starts true so that a test expecting false passes only if a call really ran and found input
    // off.
    bool m_bInputAtCall = true;
    // The level count of each grow request in order, refused ones included, since it is noted
    // before the refusal check.
    std::vector<int> m_vGrows;
    int m_iAdvances = 0;
};

// Notes what the popups hand back.
class JQ_CostumePopupsTestHost : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumePopupsTestHost, JQ_SimpleComp)
public:
    // bClose tells the host whether the popup should go away, and vBefore is the costume as it was
    // before the growth. vBefore is null when the popup was left through its close button.
    void CloseReinforce(UIObject vUI, UIObject vParentUI, bool bClose, Shared<JQ_CostumeItem> vBefore)
    {
        m_vCloses.push_back(bClose);
        m_vBefores.push_back(vBefore);
    }
    // Here the noted flag means that an advancement took place, not that the popup should close.
    // Both kinds of flag go into the same list.
    void CloseAdvancement(bool bAdvanced, UIObject vUI, UIObject vParentUI)
    {
        m_vCloses.push_back(bAdvanced);
    }
    void Close() { m_vCloses.push_back(true); }
    void CancelSell(UIObject vUI) { m_vCancelled.push_back(vUI); }

    // One list for three handlers: CloseReinforce and CloseAdvancement add the flag they were
    // given, Close adds true. A test that mixes popups has to count the entries across all of
    // them.
    std::vector<bool> m_vCloses;
    // Filled by CloseReinforce alone, so its indices match m_vCloses only in tests where no other
    // handler has run.
    std::vector<Shared<JQ_CostumeItem>> m_vBefores;
    std::vector<UIObject> m_vCancelled;
};

} // namespace

// The host describes its four handlers by name, and these are the ones the tests pass to
// ENGINE_CALLBACK.
ENGINE_DESCRIBE(JQ_CostumePopupsTestUI)
ENGINE_DESCRIBE(JQ_CostumePopupsTestAccount)
ENGINE_DESCRIBE(JQ_CostumePopupsTestHost, METHOD(CloseReinforce), METHOD(CloseAdvancement), METHOD(Close),
                METHOD(CancelSell))

namespace {

using solvane::testing::ChartRow;

constexpr int kCostumeID = 900;
// The serial number Costume() gives to owned costumes and the account compares. Copies from
// CostumeAt() do not get it, which keeps them apart from the owned one.
constexpr std::int64_t kGUID = 4711;
// Written into the chart row of grade 6 and used again for the expected costs, so both sides
// change together.
constexpr int kStonesPerLevel = 4;

// "#Name1:Class", "#Name2:Class"... for count objects named from 1.
std::string Refs(const std::string& strName, const std::string& strClass, int iCount)
{
    // Refs("Level", "Label", 2) gives ["#Level1:Label", "#Level2:Label"]. An empty class leaves
    // out the colon and refers to the plain object, and a count of 0 gives an empty array.
    std::string strRefs;
    for (int i = 1; i <= iCount; ++i) {
        // The explicit std::string is needed: without it the separator and the quote would be two
        // character pointers, which cannot be added.
        strRefs += (i > 1 ? ", " : "") + std::string("\"#") + strName + std::to_string(i) +
                   (strClass.empty() ? "" : ":" + strClass) + "\"";
    }
    return "[" + strRefs + "]";
}

// Objects Name1.. NameN carrying the components.
std::string Children(const std::string& strName, const std::string& strComponents, int iCount)
{
    // Each object is preceded by a comma, so the result can only follow a child that is already in
    // the array. Children("Lv", kLabel, 3) appends Lv1, Lv2 and Lv3, matching the names that
    // Refs() counts out.
    std::string strChildren;
    for (int i = 1; i <= iCount; ++i) {
        strChildren +=
            R"(, {"name": ")" + strName + std::to_string(i) + R"(", "components": [)" + strComponents + "]}";
    }
    return strChildren;
}

// These fragments stand above the templates on purpose. Constants built at run time in one source
// file are initialised from top to bottom, so a template defined higher up would join strings that
// are still unbuilt.
const std::string kLabel = R"({"class": "Label"})";
// Both components sit on one object, so a test can read the key from the Localize and the shown
// text from the Label under the same name.
const std::string kLocalized = R"({"class": "Label"}, {"class": "Localize"})";
const std::string kSprite = R"({"class": "Sprite"})";

// The camera is the input switch of these tests: the popups turn it off before a request, and both
// InputOn() helpers read it.
const std::string kScreen =
    R"({"name": "Screen", "components": [{"class": "JQ_CostumePopupsTestUI", "fields": {
    "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#UICamera:InputCamera"}}],
    "children": [{"name": "Root"}, {"name": "Popups"}, {"name": "UICamera", "components": [{"class": "InputCamera"}]}]})";

// Two mineral rows only: the fire halcon and the ice halcon.
const std::string kReinforce =
    R"({"name": "Reinforce", "components": [{"class": "JQ_CostumeReinforceCtrl", "fields": {
    "m_vCostumeName": "#Name:Localize", "m_vEquipSlots": )" +
    Refs("Slot", "Sprite", 3) + R"(, "m_vUpgrade": "#Upgrade:Label",
    "m_vLockState": "#Lock", "m_vReinforceLevel": )" +
    Refs("Level", "Label", 2) + R"(, "m_vStatNames": )" + Refs("StatName", "Localize", 3) +
    R"(, "m_vStatCurrentValues": )" + Refs("Now", "Label", 3) + R"(, "m_vStatTargetValues": )" +
    Refs("Then", "Label", 3) +
    R"(, "m_vTargetLevel": "#Target:Label", "m_vReinforceCostValue": "#Cost:Label",
    "m_vNameSet": )" +
    Refs("MineralName", "Label", 2) + R"(, "m_vValueSet": )" + Refs("MineralValue", "Label", 2) +
    R"(, "m_vEffectParent": "#Effects"}}],
    "children": [{"name": "Name", "components": [{"class": "Label"}, {"class": "Localize"}]},
      {"name": "Upgrade", "components": [{"class": "Label"}]}, {"name": "Lock"}, {"name": "Effects"},
      {"name": "Target", "components": [{"class": "Label"}]}, {"name": "Cost", "components": [{"class": "Label"}]})" +
    Children("Slot", kSprite, 3) + Children("Level", kLabel, 2) + Children("StatName", kLocalized, 3) +
    Children("Now", kLabel, 3) + Children("Then", kLabel, 3) + Children("MineralName", kLabel, 2) +
    Children("MineralValue", kLabel, 2) + "]}";

// A flash that ends 0.3 seconds after it starts.
const std::string kEffect = R"({"name": "costume_reinforce_effect", "components": [
    {"class": "PlayTween", "fields": {"m_target": "#"}},
    {"class": "TweenScale", "enabled": false, "fields": {"m_duration": 0.3, "m_from": [1, 1, 1], "m_to": [2, 2, 2]}}]})";

// The flash is wired as data: when its 0.3 second tween ends, the PlayTween calls OnFinishEffect
// on the control at the template's root. The tween starts disabled, so nothing is handed over
// until the popup plays the flash.
const std::string kAdvancement =
    R"({"name": "Advancement", "components": [{"class": "JQ_CostumeAdvancementCtrl", "fields": {
    "m_vCurrGrade": "#CurrGrade:Label", "m_vAfterGrade": "#AfterGrade:Label", "m_vCurrCostumeStatValues": )" +
    Refs("CurrValue", "Label", 3) + R"(, "m_vAfterCostumeStatValues": )" + Refs("AfterValue", "Label", 3) +
    R"(, "m_vCostMaterialIcon": "#Stone:Sprite", "m_vCostMaterialValue": "#StoneCount:Label",
    "m_vCostValue": "#Gold:Label", "m_vPlayTween": "#Flash:PlayTween"}}],
    "children": [{"name": "CurrGrade", "components": [{"class": "Label"}]},
      {"name": "AfterGrade", "components": [{"class": "Label"}]}, {"name": "Stone", "components": [{"class": "Sprite"}]},
      {"name": "StoneCount", "components": [{"class": "Label"}]}, {"name": "Gold", "components": [{"class": "Label"}]},
      {"name": "Flash", "components": [{"class": "PlayTween", "fields": {"m_target": "#Flash",
        "m_onFinished": [{"target": "#:JQ_CostumeAdvancementCtrl", "method": "OnFinishEffect"}]}},
        {"class": "TweenScale", "enabled": false, "fields": {"m_duration": 0.3, "m_from": [1, 1, 1], "m_to": [2, 2, 2]}}]})" +
    Children("CurrValue", kLabel, 3) + Children("AfterValue", kLabel, 3) + "]}";

// Field lines that both result popups have in common, without the surrounding braces. Three rows
// of before, after and gain match the three stats a test costume uses.
const std::string kResultRows =
    R"("m_vCostumeName": "#Name:Label", "m_vCostumeGrade": )" + Refs("Grade", "Label", 2) +
    R"(, "m_vTemplateStatValues": )" + Refs("Before", "Label", 3) + R"(, "m_vStatValues": )" +
    Refs("After", "Label", 3) + R"(, "m_vStatIntervals": )" + Refs("Gain", "Label", 3);
// Begins with an object and not with a comma, so it must come first in a child array or after a
// comma written by hand, as in the remodeling template.
const std::string kResultChildren = R"({"name": "Name", "components": [{"class": "Label"}]})" +
                                    Children("Grade", kLabel, 2) + Children("Before", kLabel, 3) +
                                    Children("After", kLabel, 3) + Children("Gain", kLabel, 3);

// Both views start inactive, so a view seen as active later was turned on by the popup and not by
// the template.
const std::string kRemodeling =
    R"({"name": "Remodeling", "components": [{"class": "JQ_CostumeRemodelingResultCtrl", "fields": {)" +
    kResultRows + R"(, "m_vViewByModelingType": ["#GradeView", "#LevelView"], "m_vCostumeLevel": )" +
    Refs("Lv", "Label", 3) + R"(, "m_vBeforeTITLE": "#BeforeTitle:Localize"}}],
    "children": [{"name": "GradeView", "active": false}, {"name": "LevelView", "active": false},
      {"name": "BeforeTitle", "components": [{"class": "Label"}, {"class": "Localize"}]}, )" +
    kResultChildren + Children("Lv", kLabel, 3) + "]}";

const std::string kAdvancementResult =
    R"({"name": "AdvancementResult", "components": [{"class": "JQ_CostumeAdvancementResultCtrl", "fields": {)" +
    kResultRows + R"(}}], "children": [)" + kResultChildren + "]}";

// The template has no buttons. The tests call DoSell and DoCancelSell on the control directly, and
// the shipped template is where real buttons are pressed.
const std::string kSell = R"({"name": "Sell", "components": [{"class": "JQ_CostumeSellCtrl", "fields": {
    "m_vSelectCountLabel": "#Count:Label", "m_vTotalPriceLabel": "#Total:Label"}}],
    "children": [{"name": "Count", "components": [{"class": "Label"}]}, {"name": "Total", "components": [{"class": "Label"}]}]})";

// The Base child is there because Children() starts with a comma and needs an object before it.
// Objects numbered 1 belong to the first panel and those numbered 2 to the second, while parts and
// stats have three rows each.
const std::string kPurchase =
    R"({"name": "Purchase", "components": [{"class": "JQ_CostumePurchaseResultCtrl", "fields": {
    "m_vColliders": )" +
    Refs("Cover", "TouchCollider", 2) + R"(, "m_vUnConfirms": )" + Refs("Covered", "", 2) +
    R"(, "m_vConfirms": )" + Refs("Uncovered", "", 2) + R"(, "m_vButtons": )" + Refs("Button", "", 2) +
    R"(, "m_vPartIcons": )" + Refs("PartIcon", "Sprite", 3) + R"(, "m_vPartNames": )" +
    Refs("PartName", "Localize", 3) + R"(, "m_vStatNames": )" + Refs("StatName", "Localize", 3) +
    R"(, "m_vStatValues": )" + Refs("StatValue", "Label", 3) + R"(, "m_vPlayTween": )" +
    Refs("Reveal", "PlayTween", 2) + R"(}}], "children": [{"name": "Base"})" +
    Children("Cover", R"({"class": "TouchCollider"})", 2) + Children("Covered", "", 2) +
    Children("Uncovered", R"()", 2) + Children("Button", "", 2) + Children("PartIcon", kSprite, 3) +
    Children("PartName", kLocalized, 3) + Children("StatName", kLocalized, 3) +
    Children("StatValue", kLabel, 3) + Children("Reveal", R"({"class": "PlayTween"})", 2) + "]}";

// Formula rows for AP, DP and AS and the costume rate; core level c gives LC c; grades 1
// (row 2) and 6 and 7 (rows 7 and 8) with their stone, halcon and gold prices; price
// rows for levels 1 and 2 of grade 1.
class CostumePopupsTest : public solvane::testing::ChartTest {
protected:
    // The order matters. The account must exist before the chart manager that looks it up, the
    // charts must be loaded before a costume is made from them, and the templates must be written
    // before the screen is spawned.
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        WorldTest::SetUp();
        // The wealth format is in quotes because it contains a comma, which would otherwise end
        // the field. The rarity keys count from 1 while the grades count from 0, so grade 6 shows
        // the text of rarity7.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                               "text_key_ui_format_val,{0}\n"
                                               "text_key_ui_format_level,Lv.{0}\n"
                                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                                               "text_key_ui_format_magnification_val,x{0}\n"
                                               "text_key_rarity7,Mythic\n"
                                               "text_key_rarity8,Eternal\n"
                                               "text_key_item_halcon_fire,Fire Halcon\n"
                                               "text_key_costume_test,Test Robe\n")
                        .Ok());
        // Each path here is what SpawnTemplate() is given later, with Popup() adding the
        // Prefabs/Test/ part. The growth effect sits under its own UI path, as the popup and not
        // the test asks for it.
        solvane::testing::WriteBuiltInTemplates({{"Prefabs/Test/screen", kScreen},
                                                 {"Prefabs/Test/reinforce", kReinforce},
                                                 {"Prefabs/Test/advancement", kAdvancement},
                                                 {"Prefabs/Test/remodeling", kRemodeling},
                                                 {"Prefabs/Test/advancement_result", kAdvancementResult},
                                                 {"Prefabs/Test/sell", kSell},
                                                 {"Prefabs/Test/purchase", kPurchase},
                                                 {"Prefabs/UI/Common/costume_reinforce_effect", kEffect},
                                                 {"Prefabs/Base/UI/Common/popup_wait", R"({"name": "w"})"}});
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_CostumePopupsTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        // Checks that the manager took up the recording account. If it held another one, the
        // popups' requests would not reach m_vGrows and m_iAdvances.
        ASSERT_TRUE(m_vChartMGR->a_vAccountCtrl() == m_vAccount);

        // Core level c is worth c, so stats keep changing with level and grade. With a flat table
        // a popup showing the wrong level would still match the expected numbers.
        std::vector<ChartRow> vLevels;
        for (int i = 1; i <= 30; ++i) {
            vLevels.push_back({{"iID", std::to_string(i)}, {"fLC", std::to_string(i)}});
        }
        // CostumeRate is given the basic stat -1, which Formula() writes as 0, while AP, DP and AS
        // point at basic stats 0, 1 and 5, written as 1, 2 and 6.
        WritePatched("jq_class_chart",
                     {{"JQ_FORMULA_CHART",
                       {Formula(JQ_StatType::AP, {"1", "0.5"}, 0), Formula(JQ_StatType::DP, {"2", "1"}, 1),
                        Formula(JQ_StatType::AS, {"1", "1"}, 5),
                        Formula(JQ_StatType::CostumeRate, {"1", "40", "3", "3"}, -1)}},
                      {"JQ_CORE_LEVEL_CHART", vLevels}});
        // The numbers are picked to be told apart in the texts: a rate of 0.3337 leaves a fraction
        // on a price of 1000, and the 12 stones differ from the 4 per level. Level 3 has no price
        // row, which the sale test relies on.
        WritePatched("jq_item_chart",
                     {{"JQ_COSTUME_CHART",
                       {{{"iID", std::to_string(kCostumeID)},
                         {"iCoreLevel", "1"},
                         {"strNameKey", "text_key_costume_test"},
                         {"strIconSprite", "icon_costume_test"},
                         {"fSellRate", "0.3337"}}}},
                      {"JQ_COSTUME_PRICE_CHART",
                       {{{"iID", "101"}, {"btGrade", "1"}, {"iUpLevel", "1"}, {"iPrice", "100"}},
                        {{"iID", "201"}, {"btGrade", "1"}, {"iUpLevel", "2"}, {"iPrice", "250"}}}},
                      {"JQ_ITEM_GRADE_CHART",
                       {{{"iID", "2"}, {"iCoreLevel", "1"}, {"fCoreINC", "1"}, {"iCostumeStone", "2"}},
                        {{"iID", "7"},
                         {"iCoreLevel", "6"},
                         {"fCoreINC", "0.5"},
                         {"iCostumeStone", std::to_string(kStonesPerLevel)},
                         {"iGradeupItem", "12"},
                         {"iGradeupCost", "1000"}},
                        {{"iID", "8"}, {"iCoreLevel", "8"}, {"fCoreINC", "0.5"}}}}});
        ASSERT_TRUE(LoadAll());

        auto vScreen = solvane::testing::SpawnTemplate("Prefabs/Test/screen");
        m_vScreen = vScreen->GetComponent<JQ_CostumePopupsTestUI>();
        m_vHost = engine::Object::Create("Host")->AddComponent<JQ_CostumePopupsTestHost>();
        m_vChar = engine::Object::Create("Char")->AddComponent<JQ_CharacterCtrl>();
        // Gives the screen two frames to become the current one. The check below matters because
        // message boxes and the input state are read from the current screen.
        Frames(2);
        ASSERT_TRUE(JQ_UIBase::a_vCurrentUI() == m_vScreen);
    }

    // Row ids are one above the enum value, and so is btBasicStat, which lets -1 stand for no
    // basic stat by becoming 0. The parameters turn into the columns fParam0, fParam1 and so on,
    // with their number in iParamCount.
    static ChartRow Formula(JQ_StatType eType, const std::vector<std::string>& vParams, int iBasicStat)
    {
        ChartRow vRow = {{"iID", std::to_string(static_cast<int>(eType) + 1)},
                         {"iParamCount", std::to_string(vParams.size())},
                         {"btBasicStat", std::to_string(iBasicStat + 1)}};
        for (std::size_t i = 0; i < vParams.size(); ++i) {
            vRow.emplace_back("fParam" + std::to_string(i), vParams[i]);
        }
        return vRow;
    }

    // An owned costume of the row with the stats AP, DP and AS.
    Shared<JQ_CostumeItem> Costume(JQ_ItemGradeType eGrade, int iLevel)
    {
        // Grade, level and the three stat choices are all set before UpdateSTATs(), since the
        // values are worked out from them. A test that changes one of them afterwards has to call
        // it again to get new values.
        auto vCostume = JQ_CostumeItem::CreateCostume(
            m_vChartMGR->GetData<JQ_CostumeItemData>(JQ_ChartType::CostumeItem, kCostumeID));
        vCostume->a_lGUID(kGUID);
        vCostume->a_eGrade(eGrade);
        vCostume->a_iUpgrade(iLevel);
        vCostume->SetUseSTAT(0, JQ_StatType::AP);
        vCostume->SetUseSTAT(1, JQ_StatType::DP);
        vCostume->SetUseSTAT(2, JQ_StatType::AS);
        vCostume->UpdateSTATs();
        // Makes this the costume the account will grow or advance. A later call takes the place
        // over, even if an earlier costume is still open in a popup.
        m_vAccount->m_vCostume = vCostume;
        return vCostume;
    }

    // Gives null if the template does not spawn. The popup still needs its ResetCTRL() before its
    // labels mean anything.
    template <class T> Ref<T> Popup(const std::string& strTemplate)
    {
        auto vObject = solvane::testing::SpawnTemplate("Prefabs/Test/" + strTemplate);
        return vObject ? vObject->GetComponent<T>() : nullptr;
    }

    // strPath has to name an object in the popup that carries a Label. Key() and SpriteName() ask
    // the same for a Localize and a Sprite.
    std::string Text(const Ref<engine::Component>& vPopup, const std::string& strPath) const
    {
        return vPopup->GetObject()->Find(strPath)->GetComponent<engine::Label>()->Text();
    }
    std::string Key(const Ref<engine::Component>& vPopup, const std::string& strPath) const
    {
        return vPopup->GetObject()->Find(strPath)->GetComponent<engine::Localize>()->Key();
    }
    std::string SpriteName(const Ref<engine::Component>& vPopup, const std::string& strPath) const
    {
        return vPopup->GetObject()->Find(strPath)->GetComponent<engine::Sprite>()->SpriteName();
    }
    // Looks at the object's own switch and not at its parents, so it tells what the popup did to
    // this very object.
    bool Shown(const Ref<engine::Component>& vPopup, const std::string& strPath) const
    {
        return vPopup->GetObject()->Find(strPath)->IsActiveSelf();
    }
    // Reads the fixture's own screen, while the account's helper of the same name goes through the
    // current screen. SetUp() has checked that they are the same one.
    bool InputOn() const { return m_vScreen->a_vUICamera()->IsEnabled(); }

    // The expected text of an amount, grouped in thousands like the wealth format in SetUp():
    // 12345 becomes 12,345.
    static std::string Wealth(int iValue) { return JQ_OBJBase::InsertComma(std::to_string(iValue)); }

    // A copy of the costume at another grade and level, made the plain way.
    Shared<JQ_CostumeItem> CostumeAt(const Shared<JQ_CostumeItem>& vCostume, JQ_ItemGradeType eGrade,
                                     int iLevel)
    {
        // The copy gets neither the serial number nor a place in the account, so comparing with it
        // cannot disturb the costume under test. It uses the same three stats, which keeps its
        // rows comparable with the original's.
        auto vCopy = JQ_CostumeItem::CreateCostume(vCostume->a_vCostumeItemData());
        vCopy->a_eGrade(eGrade);
        vCopy->a_iUpgrade(iLevel);
        for (int i = 0; i < 3; ++i) {
            vCopy->SetUseSTAT(i, vCostume->a_vUseSTATs()[i]);
        }
        vCopy->UpdateSTATs();
        return vCopy;
    }

    // Opens the reinforce popup for the costume with the host's close callback.
    Ref<JQ_CostumeReinforceCtrl> OpenReinforce(const Shared<JQ_CostumeItem>& vCostume)
    {
        // Two of the four handler arguments are bound here, the popup's object and an empty
        // parent. The popup supplies the close flag and the before-copy when it calls back.
        auto vPopup = Popup<JQ_CostumeReinforceCtrl>("reinforce");
        vPopup->ResetCTRL(
            m_vChar, vCostume,
            ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost, CloseReinforce, vPopup->GetObject(), Value()));
        return vPopup;
    }

    // Confirms the question of the reinforce button.
    void ConfirmReinforce(const Ref<JQ_CostumeReinforceCtrl>& vPopup)
    {
        // Counted beforehand so that the helper can be used several times in one test, with boxes
        // from earlier questions still in the list.
        const auto iBoxes = m_vScreen->m_vBoxes.size();
        // This only puts the question. The request goes out when the first callback list, the one
        // for OK, is invoked at the end.
        vPopup->AskReinforce();
        // A failed ASSERT leaves this helper but not the test that called it. That is why the
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(m_vScreen->m_vBoxes.size(), iBoxes + 1);
        const auto& vBox = m_vScreen->m_vBoxes.back();
        EXPECT_EQ(vBox.vKeys, (std::vector<std::string>{"text_key_ui_ok", "text_key_ui_cancel"}));
        ASSERT_EQ(vBox.vDelegates.size(), 2u);
        // Cancel carries no callback at all, so refusing the question changes nothing in the
        // popup.
        EXPECT_TRUE(vBox.vDelegates[1].empty());
        ASSERT_EQ(vBox.vDelegates[0].size(), 1u);
        vBox.vDelegates[0][0]->Invoke();
    }

    // Finished effects stay under their parent, so this is the number played since the popup
    // opened, not the number still running.
    int EffectCount(const Ref<JQ_CostumeReinforceCtrl>& vPopup) const
    {
        return static_cast<int>(vPopup->GetObject()->Find("Effects")->Children().size());
    }

    Ref<JQ_CostumePopupsTestAccount> m_vAccount;
    Ref<JQ_CostumePopupsTestUI> m_vScreen;
    Ref<JQ_CostumePopupsTestHost> m_vHost;
    Ref<JQ_CharacterCtrl> m_vChar;
};

TEST_F(CostumePopupsTest, ReinforceTargetStaysBetweenTheNextLevelAndTwentyAndCostsStonesPerLevel)
{
    // iTarget is the expected result. The picker opens one level above the costume and is held
    // between that level and 20, so presses beyond either end are lost.
    struct Case {
        int iLevel;
        int iUps;
        int iDowns;
        int iTarget;
    };
    // Ups first, then downs.
    const std::vector<Case> vCases = {{19, 0, 0, 20}, {19, 3, 0, 20}, {19, 0, 2, 20},
                                      {5, 3, 0, 9},   {5, 3, 5, 6},   {1, 30, 0, 20}};
    // For {5, 3, 5, 6} the picker opens at 6, climbs to 9 and stops at 6 again after three of the
    // five downs. For {1, 30, 0, 20} it opens at 2, reaches 20 after 18 ups and ignores the other
    // 12.
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(std::to_string(vCase.iLevel) + " +" + std::to_string(vCase.iUps) + " -" +
                     std::to_string(vCase.iDowns));
        auto vCostume = Costume(JQ_ItemGradeType::mythology, vCase.iLevel);
        auto vPopup = OpenReinforce(vCostume);
        for (int i = 0; i < vCase.iUps; ++i) {
            vPopup->OnTargetLevelUp();
        }
        for (int i = 0; i < vCase.iDowns; ++i) {
            vPopup->OnTargetLevelDown();
        }
        EXPECT_EQ(vPopup->a_iTargetLevel(), vCase.iTarget);
        // The price counts from the present level, not from the lowest target. Level 5 to 9 is 4
        // levels at 4 stones, so 16, and level 19 to 20 costs 4.
        const int iCost = kStonesPerLevel * (vCase.iTarget - vCase.iLevel);
        EXPECT_EQ(vPopup->a_iReinforceCost(), iCost);
        EXPECT_EQ(Text(vPopup, "Cost"), Wealth(iCost));
        EXPECT_EQ(Text(vPopup, "Target"), "Lv." + std::to_string(vCase.iTarget));
        EXPECT_EQ(Text(vPopup, "Level1"), "Lv." + std::to_string(vCase.iLevel));
        EXPECT_EQ(Text(vPopup, "Level2"), "Lv." + std::to_string(vCase.iTarget));
        // Stats now and at the target, as a costume at that level has them.
        auto vTarget = CostumeAt(vCostume, JQ_ItemGradeType::mythology, vCase.iTarget);
        for (int i = 0; i < 3; ++i) {
            const auto eStat = vCostume->a_vUseSTATs()[i];
            const std::string strRow = std::to_string(i + 1);
            EXPECT_EQ(Key(vPopup, "StatName" + strRow), JQ_FormulaData::GetStatTypename(eStat));
            EXPECT_EQ(Text(vPopup, "Now" + strRow), Wealth(vCostume->GetSTAT(eStat)));
            EXPECT_EQ(Text(vPopup, "Then" + strRow), Wealth(vTarget->GetSTAT(eStat)));
        }
        // Removes the popup before the next case opens its own, so that one reinforce popup exists
        // at a time.
        engine::Object::Destroy(vPopup->GetObject());
    }
    // The copies' stats do move with the level, so the rows above compare something.
    auto vCostume = Costume(JQ_ItemGradeType::mythology, 5);
    EXPECT_LT(vCostume->GetSTAT(JQ_StatType::DP),
              CostumeAt(vCostume, JQ_ItemGradeType::mythology, 9)->GetSTAT(JQ_StatType::DP));
}

TEST_F(CostumePopupsTest, ReinforceShowsTheHeaderAndOnlyTheMineralRowsItHas)
{
    // Set before the popup opens, as the mineral rows are checked right after ResetCTRL() with no
    // further update.
    m_vAccount->SetResources(JQ_ResourceType::fire_halcon, 12345);
    auto vCostume = Costume(JQ_ItemGradeType::mythology, 7);
    vCostume->SetGearSet(JQ_GearSetType::set_0, true);
    vCostume->SetGearSet(JQ_GearSetType::set_2, true);
    vCostume->a_bLock(true);
    auto vPopup = OpenReinforce(vCostume);
    EXPECT_EQ(Key(vPopup, "Name"), "text_key_costume_test");
    EXPECT_EQ(Text(vPopup, "Upgrade"), "7");
    // Worn in sets 0 and 2: the first two marks show those sets' sprites.
    EXPECT_TRUE(Shown(vPopup, "Slot1"));
    // The marks are filled from the left by the worn sets and are not tied to a set number: set 2
    // appears on the second mark, and the third is hidden.
    EXPECT_EQ(SpriteName(vPopup, "Slot1"), "icon_key_4");
    EXPECT_TRUE(Shown(vPopup, "Slot2"));
    EXPECT_EQ(SpriteName(vPopup, "Slot2"), "icon_key");
    EXPECT_FALSE(Shown(vPopup, "Slot3"));
    EXPECT_TRUE(Shown(vPopup, "Lock"));
    EXPECT_EQ(Text(vPopup, "MineralName1"), "Fire Halcon");
    EXPECT_EQ(Text(vPopup, "MineralValue1"), Wealth(12345));
    // The account was given none of the second mineral, and the row shows a zero instead of
    // staying blank.
    EXPECT_EQ(Text(vPopup, "MineralValue2"), "0");
}

TEST_F(CostumePopupsTest, ReinforcePlaysOneEffectPerLevelThenHandsOverTheCostumeAsItWas)
{
    auto vCostume = Costume(JQ_ItemGradeType::mythology, 5);
    auto vPopup = OpenReinforce(vCostume);
    // Opens at 6 and goes up twice to 8, so the request below asks for 8 - 5 = 3 levels.
    vPopup->OnTargetLevelUp();
    vPopup->OnTargetLevelUp();
    ASSERT_NO_FATAL_FAILURE(ConfirmReinforce(vPopup));
    EXPECT_EQ(m_vAccount->m_vGrows, (std::vector<int>{3}));
    EXPECT_FALSE(m_vAccount->m_bInputAtCall);
    // The costume is already at 8 while the first effect is still playing. The old level the host
    // gets later can therefore only come from a copy taken earlier.
    EXPECT_EQ(vCostume->a_iUpgrade(), 8);

    // Three effects 0.2 seconds apart; the host hears nothing until the last one ends.
    EXPECT_EQ(EffectCount(vPopup), 1);
    // Waiting for the second effect gives a known starting point for the timing steps that follow,
    // whatever the first frames took.
    FramesUntil([&] { return EffectCount(vPopup) == 2; }, 5.0);
    // A tenth of a second after the second effect is half the gap, so no third one yet. The next
    // 0.12 seconds bring the total to 0.22, just past the gap of 0.2.
    Frames(6, 0.1f / 6);
    EXPECT_EQ(EffectCount(vPopup), 2);
    Frames(6, 0.12f / 6);
    EXPECT_EQ(EffectCount(vPopup), 3);
    EXPECT_TRUE(m_vHost->m_vCloses.empty());
    // The third effect lasts 0.3 seconds, so half a second sees it end. The count stays at 3,
    // which shows that no extra effect is started.
    Frames(60, 0.5f / 60);
    EXPECT_EQ(EffectCount(vPopup), 3);
    // The flag is false because level 8 still leaves room to grow, so the host is not asked to
    // close the popup.
    ASSERT_EQ(m_vHost->m_vCloses, (std::vector<bool>{false}));
    ASSERT_TRUE(m_vHost->m_vBefores[0]);
    EXPECT_EQ(m_vHost->m_vBefores[0]->a_iUpgrade(), 5);
    EXPECT_EQ(m_vHost->m_vBefores[0]->a_eGrade(), JQ_ItemGradeType::mythology);
    // The before-copy has no serial number, so it cannot be taken for the owned costume in a
    // request.
    EXPECT_EQ(m_vHost->m_vBefores[0]->a_lGUID(), 0);
    EXPECT_EQ(m_vHost->m_vBefores[0]->GetSTAT(JQ_StatType::DP),
              CostumeAt(vCostume, JQ_ItemGradeType::mythology, 5)->GetSTAT(JQ_StatType::DP));
    // The input stays off for the host's result popup; the popup is ready for more.
    EXPECT_FALSE(InputOn());
    EXPECT_EQ(vPopup->a_iCurrentLevel(), 8);
    // After the hand-over the picker starts afresh, one level above the new level 8, and the cost
    // drops to that of a single level.
    EXPECT_EQ(vPopup->a_iTargetLevel(), 9);
    EXPECT_EQ(Text(vPopup, "Cost"), Wealth(kStonesPerLevel));

    // To 20: the host is told to close.
    for (int i = 0; i < 20; ++i) {
        vPopup->OnTargetLevelUp();
    }
    ASSERT_NO_FATAL_FAILURE(ConfirmReinforce(vPopup));
    EXPECT_EQ(m_vAccount->m_vGrows, (std::vector<int>{3, 12}));
    // Twelve effects take about 11 × 0.2 + 0.3 = 2.5 seconds, well inside the limit given here.
    FramesUntil([&] { return m_vHost->m_vCloses.size() == 2; }, 10.0);
    // The 3 effects of the first round are still there, and 12 new ones make 15.
    EXPECT_EQ(EffectCount(vPopup), 15);
    EXPECT_EQ(m_vHost->m_vCloses, (std::vector<bool>{false, true}));
    EXPECT_EQ(m_vHost->m_vBefores[1]->a_iUpgrade(), 8);
    // Each request keeps its own before-copy.
    EXPECT_NE(m_vHost->m_vBefores[0].Get(), m_vHost->m_vBefores[1].Get());
}

TEST_F(CostumePopupsTest, ARefusedReinforceLeavesThePopupAsItWasAndTheCloseButtonSendsNoCopy)
{
    auto vCostume = Costume(JQ_ItemGradeType::mythology, 5);
    auto vPopup = OpenReinforce(vCostume);
    // The target becomes 7, two levels above the costume, so the request is for 2 and the price
    // stays at 2 × 4 = 8 stones.
    vPopup->OnTargetLevelUp();
    m_vAccount->m_bRefuse = true;
    ASSERT_NO_FATAL_FAILURE(ConfirmReinforce(vPopup));
    // A full second, several times the gap between effects, so an effect or a hand-over started by
    // mistake would show up in the checks below.
    Frames(60, 1.0f / 60);
    EXPECT_EQ(m_vAccount->m_vGrows, (std::vector<int>{2}));
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(EffectCount(vPopup), 0);
    EXPECT_TRUE(m_vHost->m_vCloses.empty());
    EXPECT_EQ(vPopup->a_iTargetLevel(), 7);
    EXPECT_EQ(Text(vPopup, "Cost"), Wealth(2 * kStonesPerLevel));

    // Leaving by the close button calls the same handler as a finished growth. The null copy is
    // how the host can tell that there is no result to show.
    vPopup->OnExit();
    ASSERT_EQ(m_vHost->m_vCloses, (std::vector<bool>{true}));
    EXPECT_FALSE(m_vHost->m_vBefores[0]);
}

TEST_F(CostumePopupsTest, AdvancementPreviewsTheNextGradeAtLevelOneWithItsPrice)
{
    auto vCostume = Costume(JQ_ItemGradeType::mythology, 20);
    auto vPopup = Popup<JQ_CostumeAdvancementCtrl>("advancement");
    // No callback is needed for the preview, since nothing in this test closes or advances the
    // popup.
    vPopup->ResetCTRL(vCostume, nullptr);
    auto vTarget = vPopup->a_vTargetITEM();
    ASSERT_TRUE(vTarget);
    EXPECT_EQ(vTarget->a_eGrade(), JQ_ItemGradeType::imperishability);
    // The preview starts over at level 1 although the costume is at 20, just as the account leaves
    // a costume after an advancement.
    EXPECT_EQ(vTarget->a_iUpgrade(), 1);
    EXPECT_EQ(Text(vPopup, "CurrGrade"),
              "[" + JQ_ResMGR::GetRatingColorHex(JQ_ItemGradeType::mythology) + "]Mythic[-]");
    EXPECT_EQ(Text(vPopup, "AfterGrade"),
              "[" + JQ_ResMGR::GetRatingColorHex(JQ_ItemGradeType::imperishability) + "]Eternal[-]");
    auto vAfter = CostumeAt(vCostume, JQ_ItemGradeType::imperishability, 1);
    for (int i = 0; i < 3; ++i) {
        const auto eStat = vCostume->a_vUseSTATs()[i];
        EXPECT_EQ(Text(vPopup, "CurrValue" + std::to_string(i + 1)), Wealth(vCostume->GetSTAT(eStat)));
        EXPECT_EQ(Text(vPopup, "AfterValue" + std::to_string(i + 1)), Wealth(vAfter->GetSTAT(eStat)));
    }
    // 1000 × 0.3337 is 333.7: truncated, not rounded.
    EXPECT_EQ(Text(vPopup, "Gold"), Wealth(333));
    // The stone count is iGradeupItem from the row of the present grade, not of the next one,
    // whose row gives no such number.
    EXPECT_EQ(Text(vPopup, "StoneCount"), "x12");
    // The costume's chart row sets no element, and the blank name agrees with what
    // GetElementIMGName() gives for None below.
    EXPECT_EQ(SpriteName(vPopup, "Stone"), "");

    struct Price {
        int iCost;
        float fRate;
        int iGold;
    };
    // As a float 0.35 lies a little under 0.35. Multiplied by 1000 in float it rounds to exactly
    // 350, but in double it would be 349.99999 and be cut to 349. The pair 999 and 0.5 gives 499.5
    // and shows that halves are cut as well.
    for (const auto& vCase :
         std::vector<Price>{{1000, 0.35f, 350}, {1000, 0.3337f, 333}, {999, 0.5f, 499}, {0, 2.0f, 0}}) {
        EXPECT_EQ(JQ_CostumeAdvancementCtrl::CalcGoldPrice(vCase.iCost, vCase.fRate), vCase.iGold)
            << vCase.fRate;
    }
    // Names are compared letter by letter, so the expected strings follow exactly what the
    // function returns.
    EXPECT_EQ(JQ_CostumeAdvancementCtrl::GetElementIMGName(JQ_ElementType::Ice), "It@Element_Stone_Gray");
    EXPECT_EQ(JQ_CostumeAdvancementCtrl::GetElementIMGName(JQ_ElementType::Dark), "It@Element_Stone_Puple");
    EXPECT_EQ(JQ_CostumeAdvancementCtrl::GetElementIMGName(JQ_ElementType::None), "");
}

TEST_F(CostumePopupsTest, AdvancementAsksAtOnceAndHandsOverWhenItsEffectEnds)
{
    auto vCostume = Costume(JQ_ItemGradeType::mythology, 20);
    auto vPopup = Popup<JQ_CostumeAdvancementCtrl>("advancement");
    // The flag is bound as false, yet the host later hears true from the effect's end and false
    // from the close button. The popup fills in the first argument itself when the advancement
    // succeeded.
    vPopup->ResetCTRL(vCostume, ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost, CloseAdvancement, false,
                                                vPopup->GetObject(), Value()));
    // A refusal: input back on, the host hears nothing.
    m_vAccount->m_bRefuse = true;
    // No question is put first, unlike the reinforce button: the request is counted as soon as
    // this returns.
    vPopup->OnAdvancement();
    EXPECT_EQ(m_vAccount->m_iAdvances, 1);
    EXPECT_FALSE(m_vAccount->m_bInputAtCall);
    Frames(30, 1.0f / 30);
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(m_vHost->m_vCloses.empty());

    m_vAccount->m_bRefuse = false;
    // The same popup is used again after the refusal, which shows that a refusal leaves nothing
    // behind that blocks a second try.
    vPopup->OnAdvancement();
    EXPECT_EQ(vCostume->a_eGrade(), JQ_ItemGradeType::imperishability);
    // The costume has its new grade at once, but the host must wait for the flash. Telling it here
    // would bring up the result before the effect has played.
    EXPECT_TRUE(m_vHost->m_vCloses.empty());
    FramesUntil([&] { return !m_vHost->m_vCloses.empty(); }, 5.0);
    EXPECT_EQ(m_vHost->m_vCloses, (std::vector<bool>{true}));
    // Input is left off on success, for the result popup to turn on again when it is set up.
    EXPECT_FALSE(InputOn());

    // The close button uses the same callback with false, so the host can tell leaving from
    // advancing.
    vPopup->OnExit();
    EXPECT_EQ(m_vHost->m_vCloses, (std::vector<bool>{true, false}));
}

TEST_F(CostumePopupsTest, TheResultComparesLevelsAfterAReinforceAndGradesAfterAnAdvancement)
{
    // Puts the screen in the state a finished growth leaves behind. The result popup has to turn
    // input on again in ResetCTRL(), or its own close button could not be pressed.
    m_vScreen->a_vUICamera()->SetEnabled(false);
    auto vCostume = Costume(JQ_ItemGradeType::mythology, 19);
    auto vPopup = Popup<JQ_CostumeRemodelingResultCtrl>("remodeling");
    // The grade and level passed in are those from before the growth, and the present ones come
    // from the costume. Here 17 against 19 gives a gain of 2, shown with the level format as Lv.2.
    vPopup->ResetCTRL(vCostume, ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost, Close),
                      JQ_ItemGradeType::mythology, 17, JQ_CostumeRemodelingType::Reinforce);
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(Shown(vPopup, "LevelView"));
    EXPECT_FALSE(Shown(vPopup, "GradeView"));
    EXPECT_EQ(Text(vPopup, "Lv1"), "Lv.17");
    EXPECT_EQ(Text(vPopup, "Lv2"), "Lv.19");
    EXPECT_EQ(Text(vPopup, "Lv3"), "Lv.2");
    EXPECT_EQ(Key(vPopup, "BeforeTitle"), "text_key_ui_costume_reinforce_before");
    auto vBefore = CostumeAt(vCostume, JQ_ItemGradeType::mythology, 17);
    for (int i = 0; i < 3; ++i) {
        const auto eStat = vCostume->a_vUseSTATs()[i];
        const std::string strRow = std::to_string(i + 1);
        EXPECT_EQ(Text(vPopup, "Before" + strRow), Wealth(vBefore->GetSTAT(eStat)));
        EXPECT_EQ(Text(vPopup, "After" + strRow), Wealth(vCostume->GetSTAT(eStat)));
        // The gain is worked out from the two stat values, so each row must add up: before plus
        // gain equals after.
        EXPECT_EQ(Text(vPopup, "Gain" + strRow), Wealth(vCostume->GetSTAT(eStat) - vBefore->GetSTAT(eStat)));
    }
    EXPECT_EQ(Text(vPopup, "Name"),
              "[" + JQ_ResMGR::GetRatingColorHex(JQ_ItemGradeType::mythology) + "]Test Robe[-]");
    vPopup->OnClose();
    EXPECT_EQ(m_vHost->m_vCloses.size(), 1u);

    // An advancement compares both grades at the level the costume has now.
    auto vAdvanced = Costume(JQ_ItemGradeType::imperishability, 1);
    auto vGrades = Popup<JQ_CostumeRemodelingResultCtrl>("remodeling");
    // No callback this time, so the OnClose() at the end of the test must cope with having nobody
    // to tell.
    vGrades->ResetCTRL(vAdvanced, nullptr, JQ_ItemGradeType::mythology, 1,
                       JQ_CostumeRemodelingType::Advancement);
    EXPECT_TRUE(Shown(vGrades, "GradeView"));
    EXPECT_FALSE(Shown(vGrades, "LevelView"));
    EXPECT_EQ(Key(vGrades, "BeforeTitle"), "text_key_ui_advancement_before");
    EXPECT_EQ(Text(vGrades, "Grade1"),
              "[" + JQ_ResMGR::GetRatingColorHex(JQ_ItemGradeType::mythology) + "]Mythic[-]");
    EXPECT_EQ(Text(vGrades, "Grade2"),
              "[" + JQ_ResMGR::GetRatingColorHex(JQ_ItemGradeType::imperishability) + "]Eternal[-]");
    auto vLower = CostumeAt(vAdvanced, JQ_ItemGradeType::mythology, 1);
    const int iDP = vAdvanced->GetSTAT(JQ_StatType::DP);
    EXPECT_EQ(Text(vGrades, "Before2"), Wealth(vLower->GetSTAT(JQ_StatType::DP)));
    EXPECT_EQ(Text(vGrades, "Gain2"), Wealth(std::abs(iDP - vLower->GetSTAT(JQ_StatType::DP))));
    // Makes sure the two grades really differ in DP, as a gain of 0 would let the row checks above
    // pass without proving anything.
    EXPECT_NE(iDP, vLower->GetSTAT(JQ_StatType::DP));
    // The count is still 1 from the first popup, as this one had no callback to run.
    vGrades->OnClose();
    EXPECT_EQ(m_vHost->m_vCloses.size(), 1u);
}

TEST_F(CostumePopupsTest, TheFixedAdvancementResultComparesWithTheGradeBelowAtLevelTwenty)
{
    auto vCostume = Costume(JQ_ItemGradeType::imperishability, 1);
    auto vPopup = Popup<JQ_CostumeAdvancementResultCtrl>("advancement_result");
    // Unlike the remodeling result, this popup is not told what came before. It works it out as
    // one grade lower at level 20, so imperishability at level 1 is compared with mythology at
    // level 20.
    vPopup->ResetCTRL(vCostume, ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost, Close));
    ASSERT_TRUE(vPopup->a_vTemplateITEM());
    EXPECT_EQ(vPopup->a_vTemplateITEM()->a_eGrade(), JQ_ItemGradeType::mythology);
    EXPECT_EQ(vPopup->a_vTemplateITEM()->a_iUpgrade(), 20);
    auto vBefore = CostumeAt(vCostume, JQ_ItemGradeType::mythology, 20);
    for (int i = 0; i < 3; ++i) {
        const auto eStat = vCostume->a_vUseSTATs()[i];
        const std::string strRow = std::to_string(i + 1);
        EXPECT_EQ(Text(vPopup, "Before" + strRow), Wealth(vBefore->GetSTAT(eStat)));
        // The absolute value is expected because the comparison runs from level 20 of one grade to
        // level 1 of the next, where a stat could move either way.
        EXPECT_EQ(Text(vPopup, "Gain" + strRow),
                  Wealth(std::abs(vCostume->GetSTAT(eStat) - vBefore->GetSTAT(eStat))));
    }
    EXPECT_EQ(Text(vPopup, "Grade2"),
              "[" + JQ_ResMGR::GetRatingColorHex(JQ_ItemGradeType::imperishability) + "]Eternal[-]");
    vPopup->OnClose();
    EXPECT_EQ(m_vHost->m_vCloses.size(), 1u);
}

TEST_F(CostumePopupsTest, TheSaleSummaryCountsAndAddsThePricesAndKeepsBothButtonsOrNeither)
{
    auto vPopup = Popup<JQ_CostumeSellCtrl>("sell");
    // Prices 100 (level 1), 250 (level 2) and none (level 3).
    vPopup->UpdateInfo({Costume(JQ_ItemGradeType::advanced, 1), Costume(JQ_ItemGradeType::advanced, 2),
                        Costume(JQ_ItemGradeType::advanced, 3)});
    EXPECT_EQ(Text(vPopup, "Count"), "3");
    // 100 + 250 and nothing for level 3, which has no price row. That costume still counts towards
    // the 3 above.
    EXPECT_EQ(Text(vPopup, "Total"), "350");
    // An empty selection must write zeros, or the figures of the last selection would stay on
    // show.
    vPopup->UpdateInfo({});
    EXPECT_EQ(Text(vPopup, "Count"), "0");
    EXPECT_EQ(Text(vPopup, "Total"), "0");

    // One callback missing: neither is kept, and the buttons do nothing.
    vPopup->ResetCTRL(ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost, Close), nullptr);
    // Sell had a callback and cancel had none. Neither button reacts, so the popup takes the two
    // as a pair.
    vPopup->DoSell();
    vPopup->DoCancelSell();
    EXPECT_TRUE(m_vHost->m_vCloses.empty());
    EXPECT_TRUE(m_vHost->m_vCancelled.empty());

    vPopup->ResetCTRL(ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost, Close),
                      ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost, CancelSell));
    vPopup->DoSell();
    EXPECT_EQ(m_vHost->m_vCloses.size(), 1u);
    vPopup->DoCancelSell();
    ASSERT_EQ(m_vHost->m_vCancelled.size(), 1u);
    // The cancel callback was made with no bound arguments, so the object the host receives is the
    // popup handing over itself.
    EXPECT_TRUE(m_vHost->m_vCancelled[0] == vPopup->GetObject());
}

TEST_F(CostumePopupsTest, ThePurchaseResultClosesOnlyOnceBothPanelsAreUncovered)
{
    auto vCostume = Costume(JQ_ItemGradeType::mythology, 1);
    // Two known parts and one id outside the table, and the same for the third stat below, so that
    // one popup shows filled and blank rows side by side.
    vCostume->SetApplyPart(0, JQ_EquipPart::helmet);
    vCostume->SetApplyPart(1, JQ_EquipPart::ring);
    vCostume->SetApplyPart(2, JQ_EquipPart{255});
    vCostume->SetUseSTAT(2, JQ_StatType{45});
    auto vPopup = Popup<JQ_CostumePurchaseResultCtrl>("purchase");
    vPopup->ResetCTRL(vCostume, ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost, Close));
    EXPECT_EQ(SpriteName(vPopup, "PartIcon1"), "item_helmet_nobase");
    EXPECT_EQ(Key(vPopup, "PartName1"), "text_key_ui_ranking_item_category_03");
    EXPECT_EQ(SpriteName(vPopup, "PartIcon2"), "item_ring_nobase");
    // Ids outside the tables show blanks.
    EXPECT_EQ(SpriteName(vPopup, "PartIcon3"), "");
    EXPECT_EQ(Key(vPopup, "PartName3"), "");
    // The text is checked along with the key, since clearing the key alone could leave an older
    // text on the label.
    EXPECT_EQ(Text(vPopup, "PartName3"), "");
    EXPECT_EQ(Key(vPopup, "StatName1"), JQ_FormulaData::GetStatTypename(JQ_StatType::AP));
    EXPECT_EQ(Text(vPopup, "StatValue1"), Wealth(vCostume->GetSTAT(JQ_StatType::AP)));
    EXPECT_EQ(Key(vPopup, "StatName3"), "");
    EXPECT_EQ(Text(vPopup, "StatValue3"), "");

    // Closing early: the timed message, and the popup stays.
    vPopup->OnExit();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_TRUE(m_vScreen->m_vBoxes[0].bTimer);
    EXPECT_TRUE(m_vScreen->m_vBoxes[0].vKeys.empty());
    EXPECT_TRUE(m_vHost->m_vCloses.empty());

    // The index picks the panel: 0 uncovers the first one, turning off its collider and swapping
    // the covered view for the uncovered one.
    vPopup->OnConfirm(0);
    EXPECT_FALSE(vPopup->GetObject()->Find("Cover1")->GetComponent<engine::TouchCollider>()->IsEnabled());
    EXPECT_FALSE(Shown(vPopup, "Covered1"));
    EXPECT_TRUE(Shown(vPopup, "Uncovered1"));
    // With one panel still covered the first button is the one on show. Once both are uncovered
    // the second takes its place, as checked further down.
    EXPECT_TRUE(Shown(vPopup, "Button1"));
    EXPECT_FALSE(Shown(vPopup, "Button2"));
    vPopup->OnExit();
    // One uncovered panel is not enough: a second attempt to leave brings the message again.
    EXPECT_EQ(m_vScreen->m_vBoxes.size(), 2u);

    // All at once uncovers only what is still covered.
    vPopup->OnAllConfirm();
    EXPECT_TRUE(vPopup->IsConfirmed(JQ_CostumePurchaseResultCtrl::JQ_ConfirmType::Stat));
    EXPECT_FALSE(vPopup->GetObject()->Find("Cover2")->GetComponent<engine::TouchCollider>()->IsEnabled());
    EXPECT_FALSE(Shown(vPopup, "Button1"));
    EXPECT_TRUE(Shown(vPopup, "Button2"));
    // The box count stays at 2 and the host hears one close, so this time the exit went through
    // instead of asking for more.
    vPopup->OnExit();
    EXPECT_EQ(m_vScreen->m_vBoxes.size(), 2u);
    EXPECT_EQ(m_vHost->m_vCloses.size(), 1u);
}

// The templates the game ships: their buttons and effect ends reach the popups.
class CostumePopupTemplatesTest : public solvane::testing::PackagedTemplateTest {
protected:
    // No charts, account or screen are set up by this class itself. These tests look at the wiring
    // of the templates, for which levels are enough.
    void SetUp() override
    {
        PackagedTemplateTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                               "text_key_ui_format_level,Lv.{0}\n"
                                               "text_key_ui_format_wealth,\"{0:#,0}\"\n")
                        .Ok());
        m_vHost = engine::Object::Create("Host")->AddComponent<JQ_CostumePopupsTestHost>();
        // Made from an empty data row instead of a chart row. Level 5 is the number the expected
        // levels below are counted from.
        m_vCostume = Shared<JQ_CostumeItem>::Make();
        m_vCostume->Initialize(Shared<JQ_CostumeItemData>::Make());
        m_vCostume->a_iUpgrade(5);
    }

    // Runs the button's own click, so what it reaches is decided by the template. A missing path
    // fails with its name, and the ASSERT leaves this helper but not the calling test.
    static void Press(const Ref<engine::Object>& vRoot, const std::string& strPath)
    {
        auto vButton = vRoot->Find(strPath);
        ASSERT_TRUE(vButton) << strPath;
        vButton->GetComponent<engine::Button>()->OnClick();
    }

    Ref<JQ_CostumePopupsTestHost> m_vHost;
    Shared<JQ_CostumeItem> m_vCostume;
};

TEST_F(CostumePopupTemplatesTest, TheShippedButtonsAndEffectEndsReachThePopups)
{
    // The level-up effect tells whoever waits for its end.
    auto vEffect = Make("costume_reinforce_effect");
    ASSERT_TRUE(vEffect);
    // The host's Close is added as a listener to see that the end is announced exactly once. It
    // puts the first of the entries that the later checks count on.
    vEffect->GetComponent<engine::PlayTween>()->AddOnFinished(
        ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost, Close));
    vEffect->GetComponent<engine::PlayTween>()->PlayForward();
    Frames(60, 1.0f / 60);
    EXPECT_EQ(m_vHost->m_vCloses.size(), 1u);

    auto vReinforce = Make("popup_costume_reinforce");
    ASSERT_TRUE(vReinforce);
    auto vReinforceCtrl = vReinforce->GetComponent<JQ_CostumeReinforceCtrl>();
    // The popup is opened here without a character, which the picker and the close button do not
    // need.
    vReinforceCtrl->ResetCTRL(
        nullptr, m_vCostume,
        ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost, CloseReinforce, vReinforce, Value()));
    // The costume is at 5, so the picker opens at 6. Up, up and down give 7, 8 and 7.
    Press(vReinforce, "Window/Picker/Up");
    Press(vReinforce, "Window/Picker/Up");
    Press(vReinforce, "Window/Picker/Down");
    EXPECT_EQ(vReinforceCtrl->a_iTargetLevel(), 7);
    EXPECT_EQ(vReinforce->Find("Window/Picker/Value")->GetComponent<engine::Label>()->Text(), "Lv.7");
    Press(vReinforce, "Window/Close");
    // The first entry comes from the effect above, the second from the close button.
    EXPECT_EQ(m_vHost->m_vCloses, (std::vector<bool>{true, true}));

    // The advancement's flash ends in the hand-over; its close button does not advance.
    auto vAdvancement = Make("popup_costume_advancement");
    ASSERT_TRUE(vAdvancement);
    auto vAdvancementCtrl = vAdvancement->GetComponent<JQ_CostumeAdvancementCtrl>();
    vAdvancementCtrl->ResetCTRL(m_vCostume, ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost,
                                                            CloseAdvancement, false, vAdvancement, Value()));
    // Called directly, as if the account had just agreed, so that the flash starts without a
    // request being made.
    vAdvancementCtrl->AdvancementResponse();
    EXPECT_EQ(m_vHost->m_vCloses.size(), 2u);
    // One and a half seconds for the shipped flash to finish. It must end before the close button
    // is pressed, so that the third entry is true and the fourth false.
    Frames(90, 1.0f / 60);
    Press(vAdvancement, "Window/Close");
    EXPECT_EQ(m_vHost->m_vCloses, (std::vector<bool>{true, true, true, false}));

    auto vResult = Make("popup_costume_remodeling_result");
    ASSERT_TRUE(vResult);
    // The level before is given as 3 and the costume is at 5, so the gain label reads Lv.2.
    vResult->GetComponent<JQ_CostumeRemodelingResultCtrl>()->ResetCTRL(
        m_vCostume, ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost, Close), JQ_ItemGradeType::normal, 3,
        JQ_CostumeRemodelingType::Reinforce);
    EXPECT_TRUE(vResult->Find("Window/Levels")->IsActiveSelf());
    EXPECT_FALSE(vResult->Find("Window/Grades")->IsActiveSelf());
    EXPECT_EQ(vResult->Find("Window/Levels/Gain")->GetComponent<engine::Label>()->Text(), "Lv.2");
    Press(vResult, "Window/OK");
    // Four entries from before and one from the OK button.
    EXPECT_EQ(m_vHost->m_vCloses.size(), 5u);

    auto vSell = Make("popup_costume_sell");
    ASSERT_TRUE(vSell);
    auto vSellCtrl = vSell->GetComponent<JQ_CostumeSellCtrl>();
    vSellCtrl->ResetCTRL(ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost, Close),
                         ENGINE_CALLBACK(m_vHost, JQ_CostumePopupsTestHost, CancelSell));
    // The same costume is listed twice and the label says 2, so the summary counts entries and not
    // different costumes.
    vSellCtrl->UpdateInfo({m_vCostume, m_vCostume});
    EXPECT_EQ(vSell->Find("Bar/Count/Value")->GetComponent<engine::Label>()->Text(), "2");
    Press(vSell, "Bar/Sell");
    // Sell ends in the host's Close and adds the sixth entry, while cancel goes to its own list.
    EXPECT_EQ(m_vHost->m_vCloses.size(), 6u);
    Press(vSell, "Bar/Cancel");
    ASSERT_EQ(m_vHost->m_vCancelled.size(), 1u);
    EXPECT_TRUE(m_vHost->m_vCancelled[0] == vSell);
}

} // namespace
