// The gear of a shop purchase reply: each reply names its own, so an itemless one
// leaves none to show.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/shop/JQ_ShopMGR.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using solvane::testing::LogIn;
using solvane::testing::Reply;
using solvane::testing::ReplyBody;
using solvane::testing::ResultRow;
using solvane::testing::SeatCharacter;
using solvane::testing::StoredRows;

// Sets up one logged-in account with a seated character and a single shop row, 302, which both
// purchases of the test buy. The 50 inventory places leave room for the item of the first.
class ShopPurchaseGearTest : public solvane::testing::AccountRoadTest {
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        m_vStarter = engine::Object::Create("Starter")->AddComponent<JQ_TestCallStarter>();
        ASSERT_NO_FATAL_FAILURE(LogIn(m_vAccount, 77));
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, 11));
        m_vAccount->GetCharDB(0)->a_iInvenCountMAX(50);
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(
            StoredRows({{{"ID", "302"}, {"TabIndex", "1"}, {"GoodsType", "6"}, {"Count", "1"}}})));
        // Both purchases begin with this call and share the one answer.
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestCallStarter> m_vStarter;
};

TEST_F(ShopPurchaseGearTest, AReplyWithoutItemsClearsTheLastDrawsGear)
{
    const auto vItems = StoredRows({{{"Slot Index", "0"}, {"Item ID", "100"}, {"GUID", "1001"}}});
    // The two answers are used in turn: the first purchase gets one item, the second a success
    // without table3.
    m_vServer->Answer("jq_shop_purchase", {Reply({{"table0", ResultRow(0)}, {"table3", vItems}}),
                                           Reply({{"table0", ResultRow(0)}})});
    RunCall(m_vStarter, m_vAccount->DoAPI_SHOP_PURCHASE(302, nullptr), m_vAccount);
    ASSERT_EQ(m_vStarter->m_iOutcome, 1) << BoxText();
    // This check gives the last one its meaning: the list must hold 1001 before the second
    // purchase can be seen to empty it.
    EXPECT_EQ(JQ_ShopMGR::a_inst()->a_vPurchaseGearGUID(), (std::vector<std::int64_t>{1001}));

    RunCall(m_vStarter, m_vAccount->DoAPI_SHOP_PURCHASE(302, nullptr), m_vAccount);
    ASSERT_EQ(m_vStarter->m_iOutcome, 1) << BoxText();
    // Without the clearing, 1001 of the first draw would still be here and would be shown as the
    // gear of a purchase that brought none.
    EXPECT_TRUE(JQ_ShopMGR::a_inst()->a_vPurchaseGearGUID().empty());
}

} // namespace
