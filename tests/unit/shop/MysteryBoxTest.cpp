// The mystery box popup (currency choice and price checks, the layout of a draw, the show's
// chain, its labels) and the jackpot popup.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/shop/JQ_JackPotCtrl.h"
#include "game/shop/JQ_MysteryBoxCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_CameraCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// Drives the mystery box and jackpot popups from JSON templates, patched charts and hand-made
// reply rows, without a server. The fixture loads texts, templates, charts, a character and the
// shop prices, then spawns a screen and a box. A draw goes through InitBOX, which picks the
// currency, CheckPrice, ResetRESULTs, which lays out the rows, and StartBOX with the steps of the
// show. The test screens record message boxes instead of opening them, so refusals can be read
// from a list.
struct Box {
    JQ_MBType eType = JQ_MBType::Count;
    std::string strMSG;
    std::vector<std::string> vKEYs;
};

} // namespace

// A screen whose message boxes are only noted.
class JQ_TestBoxScreenUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_TestBoxScreenUI, JQ_UIBase)
public:
    // Returns an empty handle and drops the callbacks and the timer flag, so no popup object is
    // made and no button action can run from here.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vBoxes.push_back({eType, strMSG, std::move(vKEYs)});
        return nullptr;
    }
    // In order of arrival; a test that goes through several cases on one screen has to clear it
    // between them.
    std::vector<Box> m_vBoxes;
};

// A screen with a 3D camera whose message boxes are only noted.
class JQ_TestBoxScreenExUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_TestBoxScreenExUI, JQ_UIBaseEx)
public:
    // Repeats the recording for the other base class, since the two screens do not share this
    // override.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vBoxes.push_back({eType, strMSG, std::move(vKEYs)});
        return nullptr;
    }
    std::vector<Box> m_vBoxes;
};

// Counts the runs of the box's callback lists.
class JQ_TestBoxCounter : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestBoxCounter, JQ_SimpleComp)
public:
    // Called by name from the m_vOnFinishFAKE entry in the box template, which needs the METHOD
    // entry below.
    void OnFinishFake() { ++m_iFinishFake; }
    int m_iFinishFake = 0;
};

ENGINE_DESCRIBE(JQ_TestBoxScreenUI)
ENGINE_DESCRIBE(JQ_TestBoxScreenExUI)
ENGINE_DESCRIBE(JQ_TestBoxCounter, METHOD(OnFinishFake))

namespace solvane::testing {
namespace {

// Used both as the item chart's row and as the ID in the draw results; the two must agree for a
// result to become a piece of gear.
constexpr int kGearID = 100;
// A CSV table with a header row. The first format is quoted because it contains a comma itself.
// The two shortage texts are kept short and distinct, as the price cases compare them word for
// word.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_format_damge_unit,{0}K\n"
                               "text_key_ui_format_magnification_val,x{0}\n"
                               "text_key_ui_ziro_shortage,no odin\n"
                               "text_key_error_mysterybox_key_shortage,no keys\n";

// A "#" value points at an object of the same template by name, so the names under "children" have
// to match those in "fields".
constexpr const char* kScreen = R"({"name": "Screen", "components": [{"class": "JQ_TestBoxScreenUI",
    "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
  "children": [{"name": "Root"}, {"name": "Popups"}]})";

// The camera field also names a class after the colon, so it refers to the component on that child
// rather than to the child object.
constexpr const char* kScreenEx = R"({"name": "ScreenEx", "components": [{"class": "JQ_TestBoxScreenExUI",
    "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vCamera3D": "#Camera3D:JQ_CameraCtrl"}}],
  "children": [{"name": "Root"}, {"name": "Popups"}, {"name": "Camera3D", "components": [{"class": "JQ_CameraCtrl"}]}]})";

// Four drop anchors and the final slot; no tweens, so the reward lands at once.
constexpr const char* kBox = R"({"name": "popup_mystery_box", "components": [{"class": "JQ_TestBoxCounter"},
  {"class": "JQ_MysteryBoxCtrl", "fields": {
    "m_vItemPOSs": ["#P0", "#P1", "#P2", "#P3", "#P4"],
    "m_vPriceIcon": ["#KeyIcon", "#ZiroIcon"],
    "m_vItemOBJ": "@Prefabs/UI/Common/ui_item", "m_vHitItemOBJ": "@Prefabs/UI/Common/ui_item",
    "m_vFinalOBJ": "@Prefabs/UI/Common/ui_item", "m_vHitFinalOBJ": "@Prefabs/UI/Common/ui_item",
    "m_vHitFinalFX": "#FX",
    "m_vLabels": ["#Key:Label", "#Ziro:Label", "#Price:Label"],
    "m_vOnFinishFAKE": [{"target": "#:JQ_TestBoxCounter", "method": "OnFinishFake"}]}}],
  "children": [{"name": "P0"}, {"name": "P1"}, {"name": "P2"}, {"name": "P3"}, {"name": "P4"},
    {"name": "KeyIcon"}, {"name": "ZiroIcon"}, {"name": "FX", "active": false},
    {"name": "Key", "components": [{"class": "Label"}]}, {"name": "Ziro", "components": [{"class": "Label"}]},
    {"name": "Price", "components": [{"class": "Label"}]}]})";

// The box with its four drop places only.
std::string BoxWithoutFinalSlot()
{
    std::string strBox = kBox;
    // The eight characters replaced are the comma, the space, the quoted name and the closing
    // bracket, which is put back. The child P4 stays in the tree; just the list of places loses
    // it. The search depends on the exact spacing in kBox, and replace throws if the text is not
    // found.
    strBox.replace(strBox.find(", \"#P4\"]"), 8, "]");
    return strBox;
}

// The box without its hit-style slot templates.
std::string BoxWithoutHitSlots()
{
    std::string strBox = kBox;
    // Each piece starts with its comma, so cutting it out leaves valid JSON. As above, the text
    // must match kBox to the character, or erase throws.
    for (const std::string strField : {", \"m_vHitItemOBJ\": \"@Prefabs/UI/Common/ui_item\"",
                                       ", \"m_vHitFinalOBJ\": \"@Prefabs/UI/Common/ui_item\""}) {
        strBox.erase(strBox.find(strField), strField.size());
    }
    return strBox;
}

// The order of the two icons matters: the first is for halcon resources, the second for all
// others.
constexpr const char* kJackPot = R"({"name": "popup_jackpot_ui", "components": [{"class": "JQ_JackPotCtrl",
    "fields": {"m_vIcon": ["#Halcon:Sprite", "#Other:Sprite"], "m_vCountLabel": "#Count:Label"}}],
  "children": [{"name": "Halcon", "components": [{"class": "Sprite"}]},
    {"name": "Other", "components": [{"class": "Sprite"}]}, {"name": "Count", "components": [{"class": "Label"}]}]})";

// Every value is written as a string, numbers included. A test chooses just the ID and the price;
// the remaining columns are fixed.
engine::Json ShopRow(int iID, int iPrice)
{
    auto vRow = engine::Json::Object();
    for (const auto& [strKEY, strValue] :
         std::vector<std::pair<std::string, std::string>>{{"ID", std::to_string(iID)},
                                                          {"TabIndex", "1"},
                                                          {"PriceValue", std::to_string(iPrice)},
                                                          {"GoodsType", "0"},
                                                          {"Count", "1"},
                                                          {"Enable", "1"}}) {
        JQ_JSONCtrl::Set(vRow, strKEY, strValue);
    }
    return vRow;
}

// One result row of the draw reply.
engine::Json Result(bool bFake, bool bHit, int iType, int iID, int iCount)
{
    // Grade 4 and GUID 9001 are the same in each row made here, and the gear checks look for
    // exactly these values. A test that needs a second item overwrites the GUID.
    auto vRow = engine::Json::Object();
    for (const auto& [strKEY, strValue] :
         std::vector<std::pair<std::string, std::string>>{{"Fake", bFake ? "1" : "0"},
                                                          {"HIT", bHit ? "1" : "0"},
                                                          {"Type", std::to_string(iType)},
                                                          {"ID", std::to_string(iID)},
                                                          {"Count", std::to_string(iCount)},
                                                          {"Grade", "4"},
                                                          {"GUID", "9001"}}) {
        JQ_JSONCtrl::SetData(vRow, strKEY, strValue);
    }
    return vRow;
}

// Set-up runs in order of need: charts before the character, and prices and screen before the box.
// A fatal failure in it keeps the test body from running.
class MysteryBoxTest : public ChartTest {
protected:
    void SetUp() override
    {
        UseFreshPackageFolder();
        WorldTest::SetUp();
        // The text table is not part of the world, which is why TearDown clears it separately.
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        // Written before anything is spawned. The box is stored under a test path, which tests
        // spawn directly, and also under the popup path among the common UI templates.
        WriteBuiltInTemplates({{"Prefabs/Test/screen", kScreen},
                               {"Prefabs/Test/box", kBox},
                               {"Prefabs/Test/screenex", kScreenEx},
                               {"Prefabs/Test/box4", BoxWithoutFinalSlot()},
                               {"Prefabs/Test/boxnohit", BoxWithoutHitSlots()},
                               {"Prefabs/UI/Common/popup_mystery_box", kBox},
                               {"Prefabs/Test/jackpot", kJackPot},
                               {"Prefabs/UI/Common/ui_item", R"({"name": "ui_item",
                                   "components": [{"class": "JQ_ItemCtrl"}]})"},
                               {"Prefabs/UI/Common/popup_shiftitem", R"({"name": "popup_shiftitem"})"}});
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_AccountCtrl>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);
        // The smallest charts the tests need: one class, one level and one item, which belongs to
        // that class.
        WritePatched("jq_class_chart", {{"JQ_CLASS_CHART", {{{"iID", "1"}}}},
                                        {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}}}}});
        WritePatched("jq_item_chart", {{"JQ_ITEM_CHART",
                                        {{{"iID", std::to_string(kGearID)},
                                          {"btType", "0"},
                                          {"btEquipPartID", "0"},
                                          {"btTabType", "0"},
                                          {"iClass", "1"}}}}});
        ASSERT_TRUE(LoadAll());

        ASSERT_TRUE(LoadOneCharacter(m_vAccount));
        m_vCHAR = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vCHAR);
        // Leaves room for the gear that draws add; one test lowers the limit to 0 to make the bag
        // full.
        m_vCHAR->a_iInvenCountMAX(60);

        auto vRows = engine::Json::Array();
        // A draw costs 2 keys or 300 ziro. The balances in the price cases are chosen around these
        // two numbers.
        vRows.Add(ShopRow(JQ_MysteryBoxCtrl::m_iKeyShopID, 2));
        vRows.Add(ShopRow(JQ_MysteryBoxCtrl::m_iZiroShopID, 300));
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(vRows));

        m_vScreen = SpawnTemplate("Prefabs/Test/screen")->GetComponent<JQ_TestBoxScreenUI>();
        ASSERT_TRUE(m_vScreen);
        // Stops routines the screen may have begun when it was spawned, so they do not run on in
        // the frames a test advances.
        m_vScreen->StopAllRoutines();
        m_vBox = SpawnTemplate("Prefabs/Test/box")->GetComponent<JQ_MysteryBoxCtrl>();
        ASSERT_TRUE(m_vBox);
    }
    void TearDown() override
    {
        engine::Localization::Clear();
        WorldTest::TearDown();
    }

    // Sets both balances together, so a case never inherits an amount from the one before.
    void Hold(std::int64_t lKeys, std::int64_t lZiro)
    {
        m_vAccount->SetResources(JQ_ResourceType::mysterybox_key, lKeys);
        m_vAccount->SetResources(JQ_ResourceType::ziro, lZiro);
    }
    // The path must lead to an object that carries a Label.
    static std::string Text(const Ref<engine::Object>& vRoot, const std::string& strPath)
    {
        return vRoot->Find(strPath)->GetComponent<engine::Label>()->Text();
    }
    // An empty handle counts as not shown, which covers slots that were never made. The object's
    // own flag is read, whatever the state of its parents.
    static bool Shown(const Ref<JQ_ItemCtrl>& vSlot) { return vSlot && vSlot->GetObject()->IsActiveSelf(); }
    // Which of the normal slots 0 to 4 are shown.
    std::vector<int> ShownSlots(const std::vector<Ref<JQ_ItemCtrl>>& vSlots) const
    {
        // Indices come out in ascending order, so an expected list has to be sorted too. The same
        // function serves the hit-style slots.
        std::vector<int> vShown;
        for (int i = 0; i < static_cast<int>(vSlots.size()); ++i) {
            if (Shown(vSlots[i])) {
                vShown.push_back(i);
            }
        }
        return vShown;
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Shared<JQ_CharacterDB> m_vCHAR;
    Ref<JQ_TestBoxScreenUI> m_vScreen;
    Ref<JQ_MysteryBoxCtrl> m_vBox;
};

TEST_F(MysteryBoxTest, OdinPaysOnlyWithNoKeyAndAShortPriceClosesTheBoxWithItsBox)
{
    // The two balances go in; the rest is what must come out: the currency chosen, whether the
    // price check passes, and the message if it does not.
    struct Case {
        std::int64_t lKeys;
        std::int64_t lZiro;
        JQ_MysteryBoxPriceType ePrice;
        bool bPasses;
        std::string strBox;
    };
    // Against prices of 2 keys and 300 ziro, 1 key and 299 ziro both fall short by one.
    const std::vector<Case> vCases = {
        {0, 5000, JQ_MysteryBoxPriceType::Ziro, true, ""},
        {3, 0, JQ_MysteryBoxPriceType::Key, true, ""},
        // One key short of the key price is not retried with odin.
        {1, 5000, JQ_MysteryBoxPriceType::Key, false, "no keys"},
        {0, 299, JQ_MysteryBoxPriceType::Ziro, false, "no odin"},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.lKeys);
        // A new box for each case, because a failed check destroys the one it was called on.
        auto vBox = SpawnTemplate("Prefabs/Test/box")->GetComponent<JQ_MysteryBoxCtrl>();
        m_vScreen->m_vBoxes.clear();
        Hold(vCase.lKeys, vCase.lZiro);
        // The choice depends on holding any key at all, not on holding enough: with 1 key and 5000
        // ziro it is still Key, and the check then fails.
        EXPECT_EQ(vBox->InitBOX(), vCase.ePrice);
        EXPECT_EQ(vBox->a_eSTEP(), JQ_MysteryBoxCtrl::STEP::Init);
        EXPECT_EQ(vBox->CheckPrice(vCase.ePrice), vCase.bPasses);
        // ASSERT rather than EXPECT, since the lines below read the first entry.
        ASSERT_EQ(m_vScreen->m_vBoxes.size(), vCase.bPasses ? 0u : 1u);
        if (!vCase.bPasses) {
            EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, vCase.strBox);
            // Running short of ziro gives a box with two buttons, running short of keys a box with
            // one.
            EXPECT_EQ(m_vScreen->m_vBoxes[0].eType, vCase.ePrice == JQ_MysteryBoxPriceType::Ziro
                                                        ? JQ_MBType::TwoButton
                                                        : JQ_MBType::OneButton);
            EXPECT_FALSE(vBox->a_bMissionUpdate());
            // The box is destroyed at the end of the frame, so its handle reads empty only after
            // one has passed.
            Frames(1);
            EXPECT_FALSE(vBox) << "a failed check closes the box";
        }
    }
}

TEST_F(MysteryBoxTest, AFullBagGetsTheFullInventoryBoxAndClosesTheBox)
{
    // With a limit of 0 even an empty bag is full. The 3 keys cover the price of 2, so the refusal
    // cannot come from the price.
    m_vCHAR->a_iInvenCountMAX(0);
    Hold(3, 0);
    EXPECT_FALSE(m_vBox->CheckPrice(m_vBox->InitBOX()));
    Frames(1);
    EXPECT_FALSE(m_vBox);
}

TEST_F(MysteryBoxTest, ADrawRefusedBeforeSendingClosesTheBoxAndShowsThe3DCameraAgain)
{
    auto vScreen = SpawnTemplate("Prefabs/Test/screenex")->GetComponent<JQ_TestBoxScreenExUI>();
    ASSERT_TRUE(vScreen);
    // The screen spawned last has taken over as the current one from the screen made in set-up.
    ASSERT_EQ(JQ_UIBase::a_vCurrentUI(), vScreen.As<JQ_UIBase>());
    vScreen->StopAllRoutines();
    // Held directly, so the camera can still be examined after the box has gone.
    auto vCamera = vScreen->a_vCamera3D()->GetObject();
    // An account that lost its sync refuses the road before anything is sent.
    m_vAccount->a_bDBSync(false);
    // Enough for the price, so the lost sync is what stops the draw.
    Hold(3, 0);
    vScreen->SendMysteryBoxAPI(JQ_MysteryBoxPriceType::Key);
    Frames(2);
    EXPECT_FALSE(vScreen->a_vMysteryBoxCTRL());
    // Either state will do: the popup has already left the list, or it is still there but marked
    // destroyed. The second half is evaluated only when the list has a child.
    EXPECT_TRUE(vScreen->GetObject()->Find("Popups")->Children().empty() ||
                vScreen->GetObject()->Find("Popups")->Children().front()->IsDestroyed());
    EXPECT_TRUE(vCamera->IsActiveSelf()) << "the closed box gives the camera back";
}

TEST_F(MysteryBoxTest, FakesTakeTheFirstThreeShuffledPlacesAndTheRewardTheFourthAndTheFinalSlot)
{
    Hold(3, 0);
    m_vBox->InitBOX();
    // A copy of the places, used below to work out where each row must land.
    const auto vPOSs = m_vBox->a_vRandomPOSs();
    ASSERT_EQ(vPOSs.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Four entries with each of 0 to 3 present once make a permutation. Place 4 is the final
        // slot and takes no part in the shuffle.
        EXPECT_EQ(std::count(vPOSs.begin(), vPOSs.end(), i), 1) << "a shuffle of 0 to 3";
    }
    // A real gear hit among the fakes, and a fourth fake that has no place of its own.
    auto vRows = Shared<engine::Json>::Make(engine::Json::Array());
    // The real row sits in the middle on purpose: places go by the kind of row, not by its
    // position in the reply.
    vRows->Add(Result(true, false, 0, 106, 5));
    vRows->Add(Result(true, false, 0, 1, 100));
    vRows->Add(Result(false, true, 1, kGearID, 1));
    vRows->Add(Result(true, false, 0, 2, 7));
    vRows->Add(Result(true, false, 0, 4, 8));
    m_vBox->ResetRESULTs(vRows);

    EXPECT_EQ(m_vBox->a_eSTEP(), JQ_MysteryBoxCtrl::STEP::Ready);
    EXPECT_TRUE(m_vBox->CanStart());
    // Fakes 1, 2 and 4 of the reply are normal; the fifth row (a fourth fake) is skipped.
    std::vector<int> vExpected = {vPOSs[0], vPOSs[1], vPOSs[2]};
    std::sort(vExpected.begin(), vExpected.end());
    // With a shuffle of 2, 0, 3, 1 the fakes land in 2, 0 and 3, which sorts to 0, 2, 3, and the
    // reward takes 1 and 4.
    EXPECT_EQ(ShownSlots(m_vBox->a_vItemCtrl()), vExpected);
    // No sorting is needed here, as the fourth shuffled place is at most 3 and so comes before 4.
    EXPECT_EQ(ShownSlots(m_vBox->a_vHitItemCtrl()), (std::vector<int>{vPOSs[3], 4}));
    // The effect is inactive in the template, so the hit has switched it on.
    EXPECT_TRUE(m_vBox->GetObject()->Find("FX")->IsActiveSelf());

    auto vHit = m_vBox->a_vHitITEM();
    ASSERT_TRUE(vHit);
    EXPECT_EQ(vHit->a_lGUID(), 9001);
    EXPECT_EQ(vHit->a_eGrade(), static_cast<JQ_ItemGradeType>(4));
    // Laying out the results also puts the gear in the character's bag; the show does not have to
    // run first.
    ASSERT_EQ(m_vCHAR->a_vITEMs().size(), 1u);
    EXPECT_EQ(m_vCHAR->a_vITEMs().front()->a_lGUID(), 9001);
    // The value count means no resource here, because the hit was a piece of gear.
    EXPECT_EQ(m_vBox->a_eHitRES(), JQ_ResourceType::count);
    EXPECT_EQ(m_vBox->a_iHitCount(), 1);
}

TEST_F(MysteryBoxTest, TheRealGearIsTheCharactersEvenWhereTheBoxCannotShowIt)
{
    auto vBox = SpawnTemplate("Prefabs/Test/box4")->GetComponent<JQ_MysteryBoxCtrl>();
    ASSERT_TRUE(vBox);
    // The template lists four places, so the slot for the final one is an empty handle that the
    // layout has to skip.
    EXPECT_FALSE(vBox->a_vItemCtrl()[JQ_MysteryBoxCtrl::m_iFinalSlot]);
    Hold(3, 0);
    vBox->InitBOX();
    auto vRows = Shared<engine::Json>::Make(engine::Json::Array());
    vRows->Add(Result(false, false, 1, kGearID, 1));
    vBox->ResetRESULTs(vRows);
    // Without a hit the reward uses the normal slots. It shows at its shuffled place alone, since
    // there is no final slot.
    EXPECT_EQ(ShownSlots(vBox->a_vItemCtrl()), (std::vector<int>{vBox->a_vRandomPOSs()[3]}));
    ASSERT_EQ(m_vCHAR->a_vITEMs().size(), 1u);
    EXPECT_EQ(m_vCHAR->a_vITEMs().front()->a_lGUID(), 9001);

    // A hit with no hit-style slot to land in: nothing shows, the gear is still added.
    auto vNoHit = SpawnTemplate("Prefabs/Test/boxnohit")->GetComponent<JQ_MysteryBoxCtrl>();
    ASSERT_TRUE(vNoHit);
    EXPECT_FALSE(vNoHit->a_vHitItemCtrl()[0]);
    vNoHit->InitBOX();
    auto vHitRows = Shared<engine::Json>::Make(engine::Json::Array());
    auto vHit = Result(false, true, 1, kGearID, 1);
    // A GUID of its own tells this item apart from the first one, which is already in the bag.
    JQ_JSONCtrl::SetData(vHit, "GUID", "9002");
    vHitRows->Add(std::move(vHit));
    vNoHit->ResetRESULTs(vHitRows);
    EXPECT_TRUE(ShownSlots(vNoHit->a_vItemCtrl()).empty());
    EXPECT_TRUE(ShownSlots(vNoHit->a_vHitItemCtrl()).empty());
    // The bag belongs to the character, not to the box, so the second box adds to what the first
    // one brought.
    ASSERT_EQ(m_vCHAR->a_vITEMs().size(), 2u);
    EXPECT_EQ(m_vCHAR->a_vITEMs().back()->a_lGUID(), 9002);
}

TEST_F(MysteryBoxTest, ARealResourceWithoutAHitShowsNoEffectAndNamesNoHit)
{
    Hold(3, 0);
    m_vBox->InitBOX();
    const auto vPOSs = m_vBox->a_vRandomPOSs();
    auto vRows = Shared<engine::Json>::Make(engine::Json::Array());
    vRows->Add(Result(false, false, 0, 106, 500));
    m_vBox->ResetRESULTs(vRows);
    // A real reward that is no hit goes to the normal slots, at the fourth shuffled place and in
    // the final slot.
    EXPECT_EQ(ShownSlots(m_vBox->a_vItemCtrl()), (std::vector<int>{vPOSs[3], 4}));
    EXPECT_FALSE(m_vBox->GetObject()->Find("FX")->IsActiveSelf());
    // Same value as for a gear hit, but here there is no hit item either, so the draw announces
    // nothing.
    EXPECT_EQ(m_vBox->a_eHitRES(), JQ_ResourceType::count);
    EXPECT_FALSE(m_vBox->a_vHitITEM());
    EXPECT_TRUE(m_vCHAR->a_vITEMs().empty());
}

TEST_F(MysteryBoxTest, TheShowRunsTheFakesThenFinishesAndTheBoxMayCloseAfterTheLanding)
{
    Hold(3, 0);
    m_vBox->InitBOX();
    auto vRows = Shared<engine::Json>::Make(engine::Json::Array());
    vRows->Add(Result(false, false, 0, 106, 500));
    m_vBox->ResetRESULTs(vRows);
    m_vBox->StartBOX();
    // Becomes true with the start of the show; a box whose price check failed leaves it false.
    EXPECT_TRUE(m_vBox->a_bMissionUpdate());
    EXPECT_FALSE(m_vBox->CanClose()) << "the back key waits for the show";
    auto vCounter = m_vBox->GetObject()->GetComponent<JQ_TestBoxCounter>();
    // This box has no fall tweens: every fake is passed over and the fakes finish at once;
    // a later call finishes them again.
    m_vBox->DoNEXT();
    // The index has run past all three fake places in a single call, and the finish callback has
    // fired once.
    EXPECT_EQ(m_vBox->a_iFakeIndex(), 3);
    EXPECT_EQ(vCounter->m_iFinishFake, 1);
    m_vBox->DoNEXT();
    EXPECT_EQ(vCounter->m_iFinishFake, 2);
    // No landing tween either: the show ends with the landing.
    m_vBox->DoFINAL();
    EXPECT_TRUE(m_vBox->CanClose());
    // The label shows the 3 keys set by Hold: nothing in this sequence takes the price off the
    // balance.
    EXPECT_EQ(Text(m_vBox->GetObject(), "Key"), "3");
    // The price of 2 keys from the shop row, put through the "x{0}" format.
    EXPECT_EQ(Text(m_vBox->GetObject(), "Price"), "x2");
    EXPECT_TRUE(m_vBox->GetObject()->Find("KeyIcon")->IsActiveSelf());
    EXPECT_FALSE(m_vBox->GetObject()->Find("ZiroIcon")->IsActiveSelf());
}

TEST_F(MysteryBoxTest, LargeAmountsReadInThousands)
{
    // Below one million the number is written out with separators. From there on it is divided by
    // 1000 and the remainder dropped, so 1234567 reads 1234K, without a separator.
    const std::vector<std::pair<std::int64_t, std::string>> vCases = {
        {999999, "999,999"}, {1000000, "1000K"}, {1234567, "1234K"}};
    auto vLabel = m_vBox->GetLabel(JQ_MysteryBoxLabelType::Ziro);
    ASSERT_TRUE(vLabel);
    for (const auto& [lValue, strText] : vCases) {
        m_vBox->ResetWealth(vLabel, lValue);
        EXPECT_EQ(vLabel->Text(), strText);
    }
    // The value that closes the enum has no label behind it and gives an empty handle.
    EXPECT_FALSE(m_vBox->GetLabel(JQ_MysteryBoxLabelType::Count));
}

TEST_F(MysteryBoxTest, AJackpotShowsTheStoneOrThePlainIconAndItsAmount)
{
    // The flag says which of the two icons is expected; the text is the amount after formatting.
    struct Case {
        JQ_ResourceType eType;
        int iCount;
        bool bHalcon;
        std::string strText;
    };
    // Two halcon types and one other resource. The amounts follow the same rule as the wealth
    // labels: 2500000 becomes 2500K.
    const std::vector<Case> vCases = {
        {JQ_ResourceType::fire_halcon, 3, true, "3"},
        {JQ_ResourceType::dark_halcon, 999999, true, "999,999"},
        {JQ_ResourceType::magicstone, 2500000, false, "2500K"},
    };
    for (const auto& vCase : vCases) {
        auto vPopup = SpawnTemplate("Prefabs/Test/jackpot");
        auto vData = Shared<JQ_ResourceData>::Make();
        auto vRow = engine::Json::Object();
        // The type is stored as the enum's number in text form, the way the data row is loaded.
        JQ_JSONCtrl::SetData(vRow, "iType", std::to_string(static_cast<int>(vCase.eType)));
        JQ_JSONCtrl::SetData(vRow, "strIconKey", "stone_icon");
        vData->Load(vRow);
        vPopup->GetComponent<JQ_JackPotCtrl>()->ResetUI(vData, vCase.iCount);
        const auto vShownIcon = vPopup->Find(vCase.bHalcon ? "Halcon" : "Other");
        EXPECT_TRUE(vShownIcon->IsActiveSelf()) << vCase.iCount;
        // Exactly one icon may be on, so the other is checked as well.
        EXPECT_FALSE(vPopup->Find(vCase.bHalcon ? "Other" : "Halcon")->IsActiveSelf()) << vCase.iCount;
        // The sprite name comes from the resource data, whichever of the two icons is in use.
        EXPECT_EQ(vShownIcon->GetComponent<engine::Sprite>()->SpriteName(), "stone_icon");
        EXPECT_EQ(Text(vPopup, "Count"), vCase.strText);
    }
}

} // namespace
} // namespace solvane::testing
