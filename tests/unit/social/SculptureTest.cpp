// The champion statue: which header loads a champion, the refresh timer, replacing the
// figure, the buff purchase; and its popup's countdown and buttons.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/hud/JQ_BuffState.h"
#include "game/hud/JQ_BuffType.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/social/JQ_ChampionSculptureCtrl.h"
#include "game/social/JQ_SculptureExplanCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/support/UiTest.h"

// Buff calls are noted; the purchase fails when told to.
class JQ_SculptureTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_SculptureTestAccount, JQ_AccountCtrl)
public:
    engine::Routine DoAPI_SCULPTURE_BUFF(int iShopID) override
    {
        m_vPurchases.push_back(iShopID);
        // Set on every call, to false as well, so a failure noted by one purchase does not carry
        // over into the next.
        a_bAPIResultFail(m_bPurchaseFails);
        co_return;
    }
    engine::Routine DoAPI_SAVE_BUFF(JQ_BuffState eAction, JQ_BuffType eBuff, int iValue,
                                    Shared<Callback> onFinish) override
    {
        // Keeps the buff and its value; the action is dropped and onFinish is not invoked.
        m_vSaves.push_back({eBuff, iValue});
        co_return;
    }

    bool m_bPurchaseFails = false;
    std::vector<int> m_vPurchases;
    std::vector<std::pair<JQ_BuffType, int>> m_vSaves;
};

ENGINE_DESCRIBE(JQ_SculptureTestAccount)

namespace solvane::testing {
namespace {

// The arrays go by position: views are the basic one and then the hall, buttons are apply and then
// not-yet, labels are increment and then refresh. NotYet and Hall start hidden, so the first view
// is right before any update.
constexpr const char* kPopup = R"({"name": "popup_sculpture_explan", "components": [
  {"class": "JQ_SculptureExplanCtrl", "fields": {"m_vViews": ["#Basic", "#Hall"],
   "m_vButtons": ["#Basic/Apply", "#Basic/NotYet"], "m_vLabels": ["#Basic/Increment:Label", "#Basic/Refresh:Label"],
   "m_vPriceLabel": "#Basic/Apply/Price:Label"}}],
  "children": [{"name": "Basic", "children": [
      {"name": "Apply", "children": [{"name": "Price", "components": [{"class": "Label"}]}]},
      {"name": "NotYet", "active": false},
      {"name": "Increment", "components": [{"class": "Label"}]},
      {"name": "Refresh", "components": [{"class": "Label"}]}]},
    {"name": "Hall", "active": false}]})";

// "#:CapsuleCollider" binds the field to the collider on the statue's own object. Its size matters
// for the rays in the touch test.
constexpr const char* kStatue = R"({"name": "Champion", "components": [
  {"class": "JQ_ChampionSculptureCtrl", "fields": {"m_vSculptureCapsuleCollider": "#:CapsuleCollider"}},
  {"class": "CapsuleCollider", "fields": {"m_radius": 1.0, "m_height": 3.0}}]})";

constexpr const char* kScreen =
    R"({"name": "Screen", "components": [{"class": "JQ_UIBase", "fields": {
    "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera"}}],
  "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"}]})";

// In the remaining time, minutes and seconds are padded to two digits and hours are not: 1 hour, 5
// minutes and 9 seconds reads 1:05:09.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_arena_sculpture_buff_apply_now,now\n"
                               "text_key_ui_arena_sculpture_buff_increment,+{0}%\n"
                               "text_key_ui_arena_sculpture_buff_price_ziro,{0} odin\n"
                               "text_key_ui_arena_sculpture_buff_remain_time_format,{0}:{1:D2}:{2:D2}\n";

// Most tests drive a bare statue made in SetUp and call its parsing, timer and purchase methods
// directly. Screen and collider are needed for touches alone, so the touch test spawns those
// itself.
class SculptureTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The popup is registered twice: under the test path, where OpenPopup spawns it, and under
        // the game's path, from which it is opened when the statue is touched.
        UseTemplates({{"Prefabs/Test/popup", kPopup},
                      {"Prefabs/UI/Common/popup_sculpture_explan", kPopup},
                      {"Prefabs/Test/statue", kStatue},
                      {"Prefabs/Test/screen", kScreen}});
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_SculptureTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        m_vStatue = engine::Object::Create("Champion")->AddComponent<JQ_ChampionSculptureCtrl>();
    }
    void TearDown() override
    {
        engine::Localization::Clear();
        UiTest::TearDown();
    }

    // The statue's buff row (archive tab, stored one above its number): 30 minutes,
    // 20 % damage for 30 odin; enabled again that many minutes from the server clock when given.
    void AddBuffRow(double dEnableInMinutes)
    {
        // The row and its instance carry the same ID, and that ties the enable time to the row.
        // The row is loaded first, so that it exists when the instance refers to it.
        auto vRows = engine::Json::Array();
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strIDKEY, "400001");
        JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strTabIndexKEY, "201");
        JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strResetTimeKEY, "30");
        // The fraction is deliberate: the popup must show "+20%", so the value is cut to a whole
        // number.
        JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strBuffValueKEY, "20.7");
        JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strPriceTypeKEY, "1");
        JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strPriceValueKEY, "30");
        vRows.Add(std::move(vRow));
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(vRows));
        // Relative to the account's server clock. With 0.0 the time has been reached by the time
        // anyone looks, so the buff can be bought at once; 90.0 leaves an hour and a half to wait.
        const auto dtEnable =
            m_vAccount->GetServerDateNow() + engine::TimeSpan::FromMinutes(dEnableInMinutes);
        auto vInst = engine::Json::Object();
        JQ_JSONCtrl::SetData(vInst, JQ_ShopData::m_strIDKEY, "400001");
        JQ_JSONCtrl::SetData(vInst, JQ_ShopBase::m_strEnableBuyTimeKEY,
                             engine::FormatDateTime(dtEnable, "yyyy-MM-dd HH:mm:ss"));
        auto vInsts = engine::Json::Array();
        vInsts.Add(std::move(vInst));
        JQ_ShopMGR::a_inst()->LoadShopInst(vInsts);
    }
    // Builds a champion header as the server sends it. strCharNo "0" means there is no champion,
    // and strSecond is the time in seconds until the next refresh.
    static engine::Json Header(const std::string& strCharNo, const std::string& strSecond)
    {
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, "Char No", strCharNo);
        JQ_JSONCtrl::SetData(vRow, "NickName", "Cy");
        JQ_JSONCtrl::SetData(vRow, "GameDB", "3");
        JQ_JSONCtrl::SetData(vRow, "Rank Second", strSecond);
        return vRow;
    }
    // Makes a character under the statue, as a loaded champion would be, so that the statue's
    // child count tells whether the former figure has been removed.
    Ref<JQ_CharacterCtrl> NewFigure(const std::string& strName)
    {
        auto vOBJ = engine::Object::Create(strName);
        vOBJ->SetParent(m_vStatue->GetObject(), false);
        return vOBJ->AddComponent<JQ_CharacterCtrl>();
    }
    Ref<JQ_SculptureExplanCtrl> OpenPopup()
    {
        auto vPopup = Spawn("Prefabs/Test/popup")->GetComponent<JQ_SculptureExplanCtrl>();
        // Hands the popup the statue's purchase as its apply action. The popup does not buy
        // anything itself: DoApplyBuff runs this callback.
        vPopup->ResetSculptureExplan(ENGINE_CALLBACK(m_vStatue, JQ_ChampionSculptureCtrl, TryCallAPI));
        return vPopup;
    }
    static std::string TextOf(const Ref<JQ_SculptureExplanCtrl>& vPopup, const std::string& strPath)
    {
        return vPopup->GetObject()->Find(strPath)->GetComponent<engine::Label>()->Text();
    }
    static bool Shown(const Ref<JQ_SculptureExplanCtrl>& vPopup, const std::string& strPath)
    {
        return vPopup->GetObject()->Find(strPath)->IsActiveSelf();
    }

    Ref<JQ_SculptureTestAccount> m_vAccount;
    Ref<JQ_ChampionSculptureCtrl> m_vStatue;
};

TEST_F(SculptureTest, OnlyAHeaderNamingAnotherChampionLoadsIt)
{
    // Number 0 equals what the statue holds at the start, so nothing has changed, and even the 600
    // seconds in the header are not taken.
    m_vStatue->ParseHeader(Header("0", "600"));
    EXPECT_FALSE(m_vStatue->canParseRemain()) << "no champion while none was shown";
    EXPECT_EQ(m_vStatue->a_fRefreshTime(), 0.0f);

    m_vStatue->ParseHeader(Header("77", "600"));
    EXPECT_TRUE(m_vStatue->canParseRemain());
    EXPECT_EQ(m_vStatue->a_lCharNo(), 77);
    EXPECT_EQ(m_vStatue->a_strName(), "Cy");
    EXPECT_EQ(m_vStatue->a_btGameDB(), 3);
    EXPECT_EQ(m_vStatue->a_fRefreshTime(), 600.0f);

    // Same number as before, so the whole header is passed over: the time stays at 600 and does
    // not become 3600.
    m_vStatue->ParseHeader(Header("77", "3600"));
    EXPECT_FALSE(m_vStatue->canParseRemain()) << "the same champion stands already";
    EXPECT_EQ(m_vStatue->a_fRefreshTime(), 600.0f) << "its time is not renewed";
}

TEST_F(SculptureTest, DetailsWithoutGearRowsKeepTheFormerGear)
{
    auto vReply = engine::Json::Object();
    auto vHead = engine::Json::Object();
    JQ_JSONCtrl::SetData(vHead, "EXP", "5000");
    JQ_JSONCtrl::SetData(vHead, "CLASS ID", "2");
    JQ_JSONCtrl::SetData(vHead, "Guild Name", "Owls");
    auto vTable0 = engine::Json::Array();
    vTable0.Add(std::move(vHead));
    vReply.Set("table0", std::move(vTable0));
    // Two rows without any item data. Each still takes up a slot, so the gear list has length 2
    // and later rows would keep their places.
    auto vGear = engine::Json::Array();
    vGear.Add(engine::Json::Object());
    vGear.Add(engine::Json::Object());
    vReply.Set("table1", vGear);
    EXPECT_TRUE(m_vStatue->ParseRemain(vReply));
    EXPECT_EQ(m_vStatue->a_vGEARs().size(), 2u) << "one slot per row, empty where no item is named";

    auto vNewHead = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNewHead, "EXP", "9000");
    JQ_JSONCtrl::SetData(vNewHead, "CLASS ID", "2");
    JQ_JSONCtrl::SetData(vNewHead, "Guild Name", "Owls");
    auto vNewTable0 = engine::Json::Array();
    vNewTable0.Add(std::move(vNewHead));
    vReply.Set("table0", std::move(vNewTable0));
    // The second reply has a head but no gear rows. The result is false, yet the head is read, so
    // experience goes to 9000 while the two former gear slots stay.
    vReply.Set("table1", engine::Json::Array());
    EXPECT_FALSE(m_vStatue->ParseRemain(vReply));
    EXPECT_EQ(m_vStatue->a_lEXP(), 9000);
    EXPECT_EQ(m_vStatue->a_eClassType(), JQ_ClassType{2});
    EXPECT_EQ(m_vStatue->a_strGuildName(), "Owls");
    // The head names no guild symbol; -1 stands for none.
    EXPECT_EQ(m_vStatue->a_iGuildSymbol(), -1);
    EXPECT_EQ(m_vStatue->a_vGEARs().size(), 2u);
    // Without any table there is nothing to read, and the call must say so and not fail on the
    // missing keys.
    EXPECT_FALSE(m_vStatue->ParseRemain(engine::Json::Object()));
}

TEST_F(SculptureTest, ANewChampionsFigureReplacesTheFormerAndRestartsTheTimer)
{
    m_vStatue->ParseHeader(Header("77", "600"));
    auto vFirst = NewFigure("First");
    // Dressing the statue with the figure clears the refresh flag. The figure is given one hit
    // point, so it counts as alive.
    m_vStatue->ResetChampionSculture(vFirst, nullptr, 1.0f, 2.0f);
    EXPECT_FALSE(m_vStatue->a_bRefreshFlag());
    EXPECT_EQ(vFirst->a_iHP(), 1);

    // 600 less 599 leaves one second, and the flag is raised when the time has run out, not
    // before.
    m_vStatue->UpdateRefreshTime(599.0f);
    EXPECT_FALSE(m_vStatue->a_bRefreshFlag()) << "a second is left";
    m_vStatue->ParseHeader(Header("78", "3600"));
    auto vSecond = NewFigure("Second");
    m_vStatue->ResetChampionSculture(vSecond, nullptr, 1.0f, 2.0f);
    // The old figure is destroyed at the end of a frame. Until then the statue still has two
    // children, so the checks below need this frame.
    Frames(1);
    EXPECT_FALSE(vFirst) << "the former champion's figure is gone";
    ASSERT_TRUE(vSecond);
    EXPECT_EQ(m_vStatue->a_vChampionCtrl(), vSecond);
    EXPECT_EQ(m_vStatue->GetObject()->ChildCount(), 1);
}

TEST_F(SculptureTest, TheBuffIsSavedOnlyAfterAPurchaseTheServerTook)
{
    // No shop row is loaded yet. The purchase is still sent under its fixed number, but without a
    // row there is no duration to save a buff with.
    m_vStatue->TryCallAPI();
    Frames(1);
    EXPECT_EQ(m_vAccount->m_vPurchases, (std::vector<int>{400001}));
    EXPECT_TRUE(m_vAccount->m_vSaves.empty()) << "without the shop row only the purchase is made";

    AddBuffRow(0.0);
    m_vAccount->a_lZiro(100);
    // The row and 100 odin are in place, so the server's refusal is the one reason left for saving
    // nothing and taking nothing.
    m_vAccount->m_bPurchaseFails = true;
    m_vStatue->TryCallAPI();
    Frames(1);
    EXPECT_EQ(m_vAccount->m_vPurchases.size(), 2u);
    EXPECT_TRUE(m_vAccount->m_vSaves.empty()) << "a refused purchase grants nothing";
    EXPECT_EQ(m_vAccount->a_lZiro(), 100) << "and takes nothing";

    m_vAccount->m_bPurchaseFails = false;
    m_vStatue->TryCallAPI();
    Frames(1);
    ASSERT_EQ(m_vAccount->m_vSaves.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vSaves[0].first, JQ_BuffType::DamageUp);
    // The row's 30 minutes are saved in seconds, which makes 1800.
    EXPECT_EQ(m_vAccount->m_vSaves[0].second, 30 * 60);
    // 100 less the row's price of 30.
    EXPECT_EQ(m_vAccount->a_lZiro(), 70) << "the reply names no odin: the row's price is shown paid";
}

TEST_F(SculptureTest, ThePopupCountsDownThenOffersTheBuffAgain)
{
    AddBuffRow(90.0);
    auto vPopup = OpenPopup();
    EXPECT_EQ(TextOf(vPopup, "Basic/Increment"), "+20%");
    EXPECT_EQ(TextOf(vPopup, "Basic/Apply/Price"), "30 odin") << "the price the purchase takes";
    EXPECT_TRUE(Shown(vPopup, "Basic"));
    EXPECT_FALSE(Shown(vPopup, "Hall"));
    // 90 minutes are 5400 seconds. The tolerance covers the part of a second lost in the time's
    // text form and the time the test itself takes.
    EXPECT_NEAR(vPopup->a_fRefreshTime(), 5400.0f, 2.0f);

    vPopup->UpdateFrame(0.5f);
    // About 5399 seconds are left, which reads 1:29:59. Only hours and minutes are compared,
    // because the seconds depend on how fast the test runs.
    EXPECT_EQ(TextOf(vPopup, "Basic/Refresh").substr(0, 4), "1:29");
    EXPECT_FALSE(Shown(vPopup, "Basic/Apply"));
    EXPECT_TRUE(Shown(vPopup, "Basic/NotYet"));

    // More than is left, so the countdown ends within this one update. Label and buttons must both
    // have changed by its end, not an update later.
    vPopup->UpdateFrame(5400.0f);
    EXPECT_EQ(TextOf(vPopup, "Basic/Refresh"), "now");
    EXPECT_TRUE(Shown(vPopup, "Basic/Apply")) << "in the same frame";
    EXPECT_FALSE(Shown(vPopup, "Basic/NotYet"));

    // Goes through the callback from OpenPopup to the statue's TryCallAPI, and the purchase is
    // noted by the account.
    vPopup->DoApplyBuff();
    Frames(1);
    EXPECT_EQ(m_vAccount->m_vPurchases, (std::vector<int>{400001}));
}

TEST_F(SculptureTest, APopupWithoutTheBuffsEntryOffersItAtOnce)
{
    // No shop row was added, so the popup finds no enable time; it takes the wait as zero and
    // shows the apply button.
    auto vPopup = OpenPopup();
    vPopup->UpdateFrame(0.1f);
    EXPECT_EQ(vPopup->a_fRefreshTime(), 0.0f);
    EXPECT_TRUE(Shown(vPopup, "Basic/Apply"));
    EXPECT_FALSE(Shown(vPopup, "Basic/NotYet"));
}

TEST_F(SculptureTest, OnlyADressedStatueTakesATouchAndOpensItsPopupOnce)
{
    // A touch opens the popup on the current screen, so one has to exist before the first hit.
    ASSERT_TRUE(Spawn("Prefabs/Test/screen"));
    auto vStatue = Spawn("Prefabs/Test/statue")->GetComponent<JQ_ChampionSculptureCtrl>();
    // The capsule is 3 high with radius 1. Centred at height 1.6 it reaches from 0.1 to 3.1, so a
    // ray along z at height 2 meets it, while one 5 to the side passes by.
    vStatue->GetObject()->SetPosition(glm::vec3(0.0f, 1.6f, 19.0f));
    vStatue->ResetSculpture(nullptr, nullptr, true);
    const engine::Ray vHit{glm::vec3(0.0f, 2.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
    const engine::Ray vMiss{glm::vec3(5.0f, 2.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
    EXPECT_FALSE(vStatue->HitTest(vHit)) << "the collider is off until the figure is dressed";

    // Dressing the statue switches its collider on; from here the same ray that failed above hits.
    vStatue->ResetChampionSculture(NewFigure("Figure"), nullptr, 1.0f, 2.0f);
    EXPECT_FALSE(vStatue->HitTest(vMiss));
    EXPECT_TRUE(vStatue->HitTest(vHit));
    EXPECT_TRUE(vStatue->HitTest(vHit)) << "a second touch refreshes the open popup";
    auto vUI = JQ_UIBase::a_vCurrentUI();
    ASSERT_TRUE(vUI->a_vSculptureExplanCTRL());
    // Two touches, one popup: the second finds the first one open and reuses it.
    EXPECT_EQ(vUI->a_vPopupUIs()->ChildCount(), 1);
    vUI->a_vSculptureExplanCTRL()->DoApplyBuff();
    Frames(1);
    EXPECT_EQ(m_vAccount->m_vPurchases, (std::vector<int>{400001})) << "its apply runs the statue's purchase";
}

} // namespace
} // namespace solvane::testing
