/*
 * Stands in for the server account and the hub screen in play-mode tests, and builds the world
 * those tests run in. The account's overrides write down their arguments and then run the callback
 * if they have one, unless a flag holds it back, so a test can follow a request without a server.
 * SetUp creates the account and the chart manager; LoadStages must follow it, because it fills
 * m_vCharDB and m_vScreen, which SetResult and Make use. SetServerNow and LoadShop build JSON and
 * pass it to the game's own load functions.
 */
#include "tests/unit/hub/PlayModeFixture.h"

#include "engine/scene/Resources.h"
#include "engine/widgets/Label.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/shop/JQ_ShopMGR.h"

ENGINE_DESCRIBE(JQ_ModeTestAccount)
ENGINE_DESCRIBE(JQ_ModeTestScreen)

engine::Routine JQ_ModeTestAccount::DoAPI_PVE_STAGE_START(int iStageID, JQ_ShopGoodsType eType, int iRate,
                                                          bool bTutorial, Shared<Callback> onFinish)
{
    // Noted before the callback runs, so a callback that reads the list already finds its own
    // start in it.
    m_vPveStarts.push_back({iStageID, eType, iRate, bTutorial});
    ExecDelegate(onFinish);
    co_return;
}

engine::Routine JQ_ModeTestAccount::DoAPI_STAGE_START(int iStageID, bool bGoldBoost, bool bEXPBoost,
                                                      bool bItemBoost, int iSuppBoost, int iHPCost,
                                                      int iAPCost, int iDPCost, bool,
                                                      Shared<Callback> onFinish)
{
    // The three lists grow by one entry per call, so the same index in each belongs to the same
    // start. The tutorial flag is not kept.
    m_vStageStarts.push_back(iStageID);
    m_vSuppBoosts.push_back(iSuppBoost);
    m_vStartCosts.push_back({bGoldBoost, bEXPBoost, bItemBoost, iHPCost, iAPCost, iDPCost});
    ExecDelegate(onFinish);
    co_return;
}

engine::Routine JQ_ModeTestAccount::DoAPI_GUILD_LOAD_TERRITORYINFO(Shared<Callback> vResultDelegate,
                                                                   std::uint8_t btType)
{
    // Counted before the flag is looked at, so a request left without an answer still shows up in
    // the count.
    ++m_iTerritoryCalls;
    if (m_bTerritoryEnabled) {
        ExecDelegate(vResultDelegate);
    }
    co_return;
}

engine::Routine JQ_ModeTestAccount::DoAPI_STAGE_RESULT(bool, bool, int iStageID, int iRepeatCount, int,
                                                       std::int64_t lGold, std::int64_t lEXP, bool,
                                                       Shared<Callback> onFinish)
{
    // The callback runs whether or not the report counts as accepted; the code under test has to
    // ask a_bStageReportAccepted for that.
    m_vStageResults.push_back({iStageID, iRepeatCount, lGold, lEXP});
    ExecDelegate(onFinish);
    co_return;
}

engine::Routine JQ_ModeTestAccount::DoAPI_ITEM_SELL(int iMatCount, std::vector<std::int64_t> vMatSerialNo)
{
    m_vSales.emplace_back(iMatCount, std::move(vMatSerialNo));
    co_return;
}

engine::Routine JQ_ModeTestAccount::DoAPI_CHARACTER_SELECT(std::uint8_t btSlotID, Shared<Callback> onFinish)
{
    m_vCharacterCalls.push_back(btSlotID);
    if (m_bAnswerCharacterCalls) {
        ExecDelegate(onFinish);
    }
    co_return;
}

engine::Routine JQ_ModeTestAccount::DoAPI_CREATE_CHAR(std::uint8_t btSlotID, JQ_InfluenceType, JQ_ElementType,
                                                      Shared<Callback> onFinish)
{
    // Creating shares this list with selecting: the entries give the order of the slots, but not
    // which of the two calls was made.
    m_vCharacterCalls.push_back(btSlotID);
    if (m_bAnswerCharacterCalls) {
        ExecDelegate(onFinish);
    }
    co_return;
}

UIObject JQ_ModeTestScreen::MessageBox(JQ_MBType eType, const std::string& strMSG,
                                       std::vector<std::string> vKEYs, std::vector<CallbackList> vDelegates,
                                       bool bTimer)
{
    // Named before the push, so the number is the box's own index: the first is Box0 and sits at
    // m_vBoxes[0].
    auto vObject = engine::Object::Create("Box" + std::to_string(m_vBoxes.size()));
    m_vBoxes.push_back({eType, strMSG, std::move(vKEYs), std::move(vDelegates), vObject});
    return vObject;
}

namespace solvane::testing {

void PlayModeTest::SetUp()
{
    UseFreshPackageFolder();
    WriteBuiltInTemplates(Templates());
    // The account must be in place before the chart manager looks for one.
    WorldTest::SetUp();
    ASSERT_TRUE(JQ_ResMGR::a_inst());
    auto vGlobal = engine::Object::Create("Global");
    m_vAccount = vGlobal->AddComponent<JQ_ModeTestAccount>();
    vGlobal->AddComponent<JQ_GlobalChartMGR>();
    m_vChartMGR = JQ_GlobalChartMGR::a_inst();
    ASSERT_TRUE(m_vChartMGR);
    // The chart manager finds the account by itself; this stops the setup if it picked up none or
    // another one.
    ASSERT_EQ(m_vChartMGR->a_vAccountCtrl(), m_vAccount.As<JQ_AccountCtrl>());
}

void PlayModeTest::LoadStages(const std::vector<ChartRow>& vStages, const std::vector<ChartRow>& vFormulas)
{
    WritePatched(
        "jq_class_chart",
        {{"JQ_CLASS_CHART", {{{"iID", "1"}}, {{"iID", "2"}}, {{"iID", "3"}}}},
         {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}, {"iCoreLevel", "1"}}}},
         {"JQ_CORE_LEVEL_CHART",
          {{{"iID", "1"}, {"iRatingCode", "1"}, {"iRatingLevel", "1"}, {"strRatingKEY", "rating_c"}},
           {{"iID", "5"}, {"iRatingCode", "2"}, {"iRatingLevel", "3"}, {"strRatingKEY", "rating_b"}}}},
         {"JQ_FORMULA_CHART", vFormulas}});
    WritePatched("jq_stage_chart", {{"JQ_CHAPTER_CHART", {{{"iID", "1"}}}}, {"JQ_STAGE_CHART", vStages}});
    // A failed ASSERT leaves only this helper, not the calling test, and then m_vCharDB and
    // m_vScreen are not set.
    ASSERT_TRUE(LoadAll());
    ASSERT_TRUE(LoadOneCharacter(m_vAccount));
    m_vCharDB = m_vAccount->GetCharacterDB();
    ASSERT_TRUE(m_vCharDB);
    m_vScreen = engine::Object::Create("Screen")->AddComponent<JQ_ModeTestScreen>();
}

void PlayModeTest::SetServerNow(engine::DateTime dtNow)
{
    auto vRow = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRow, "Game DB", "1");
    JQ_JSONCtrl::SetData(vRow, "Serial No", "7");
    JQ_JSONCtrl::SetData(vRow, "Now", dtNow.ToString());
    JQ_JSONCtrl::SetData(vRow, "PassDays", "30");
    auto vRows = engine::Json::Array();
    vRows.Add(std::move(vRow));
    auto vReply = engine::Json::Object();
    JQ_JSONCtrl::SetData(vReply, "result", "0");
    // The reply is one row inside an array under table0. It goes straight to the login handler, so
    // no request is sent.
    vReply.Set("table0", std::move(vRows));
    m_vAccount->OnAPI_LOGIN(Shared<engine::Json>::Make(std::move(vReply)), false, "");
}

void PlayModeTest::LoadShop(const std::vector<ShopRow>& vRows, const std::vector<std::vector<int>>& vCosts)
{
    auto vShop = engine::Json::Array();
    int iID = 1;
    for (const auto& vRow : vRows) {
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "ID", std::to_string(iID));
        // ShopRow counts tabs from 0 and the shop data from 1: iTab 0 is written as "1".
        JQ_JSONCtrl::SetData(vNode, "TabIndex", std::to_string(vRow.iTab + 1));
        JQ_JSONCtrl::SetData(vNode, "GoodsType", std::to_string(vRow.iGoods));
        JQ_JSONCtrl::SetData(vNode, "Difficult", std::to_string(vRow.iDifficult));
        JQ_JSONCtrl::SetData(vNode, "Rank", std::to_string(vRow.iRank));
        JQ_JSONCtrl::SetData(vNode, "PriceType", "1");
        JQ_JSONCtrl::SetData(vNode, "PriceValue", std::to_string(vRow.iPrice));
        JQ_JSONCtrl::SetData(vNode, "Count", std::to_string(vRow.iCountMin));
        // Stepped here, after ID has used it, so each row's ID and draw group are the same number:
        // 1 and 1, then 2 and 2. The draws below count from 1 again to match.
        JQ_JSONCtrl::SetData(vNode, "GambleGroupID", std::to_string(iID++));
        JQ_JSONCtrl::SetData(vNode, "Name", "stone");
        JQ_JSONCtrl::SetData(vNode, "Icon", vRow.strIcon);
        vShop.Add(std::move(vNode));
    }
    auto vShopMGR = JQ_ShopMGR::a_inst();
    ASSERT_TRUE(vShopMGR);
    ASSERT_TRUE(vShopMGR->LoadShopData(vShop));
    // The count range of each row comes with the draws, by tab and draw group.
    auto vDraws = engine::Json::Array();
    iID = 1;
    for (const auto& vRow : vRows) {
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "TabIndex", std::to_string(vRow.iTab + 1));
        JQ_JSONCtrl::SetData(vNode, "GambleGroupID", std::to_string(iID++));
        JQ_JSONCtrl::SetData(vNode, "CountMIN", std::to_string(vRow.iCountMin));
        JQ_JSONCtrl::SetData(vNode, "CountMAX", std::to_string(vRow.iCountMax));
        vDraws.Add(std::move(vNode));
    }
    vShopMGR->LoadShopGambleData(vDraws);
    auto vCostRows = engine::Json::Array();
    for (const auto& vCost : vCosts) {
        auto vNode = engine::Json::Object();
        // Each cost is difficulty, rate, price: {1, 2, 500} gives Price "500". at() throws on a
        // shorter row instead of reading past its end.
        JQ_JSONCtrl::SetData(vNode, "Difficulty", std::to_string(vCost.at(0)));
        JQ_JSONCtrl::SetData(vNode, "Rate", std::to_string(vCost.at(1)));
        JQ_JSONCtrl::SetData(vNode, "Price", std::to_string(vCost.at(2)));
        vCostRows.Add(std::move(vNode));
    }
    vShopMGR->LoadShopDayliInsertCost(vCostRows);
}

void PlayModeTest::SetResult(int iStageID, JQ_StageResult eResult)
{
    auto vRecord = m_vCharDB->GetStageDB(iStageID);
    ASSERT_TRUE(vRecord) << iStageID;
    std::array<int, 3> vSucceeded{};
    // The result doubles as the index: value 2 gives {0, 0, 1}. Count or above leaves {0, 0, 0},
    // which is how a failure is recorded.
    if (eResult < JQ_StageResult::Count) {
        vSucceeded[static_cast<std::size_t>(eResult)] = 1;
    }
    vRecord->a_iSucceeded(vSucceeded);
    vRecord->a_eResult(eResult);
}

Ref<engine::Object> PlayModeTest::Make(const std::string& strPath)
{
    auto vObject = m_vScreen->AddDynamicUI(strPath);
    // An EXPECT, since ASSERT cannot be used in a function that returns a value. After a failure
    // the caller still gets the empty reference.
    EXPECT_TRUE(vObject) << strPath;
    return vObject;
}

std::string PlayModeTest::Text(const Ref<engine::Object>& vRoot, const std::string& strPath)
{
    // A null root, a missing object and a missing label all end in "?", so a wrong path fails a
    // comparison rather than crashing.
    auto vObject = vRoot ? vRoot->Find(strPath) : nullptr;
    auto vLabel = vObject ? vObject->GetComponent<engine::Label>() : nullptr;
    return vLabel ? vLabel->Text() : "?";
}

bool PlayModeTest::Shown(const Ref<engine::Object>& vRoot, const std::string& strPath)
{
    auto vObject = vRoot ? vRoot->Find(strPath) : nullptr;
    // False for a missing object as well as a hidden one, so EXPECT_FALSE alone does not prove
    // that the path exists.
    return vObject && vObject->IsActiveSelf();
}

engine::DateTime PlayModeTest::Date(int iYear, int iMonth, int iDay)
{
    return engine::DateTime::FromParts(iYear, iMonth, iDay, 12).value();
}

} // namespace solvane::testing
