// Mail rewards that hold items are shown as cards before the mails leave the box.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/shop/JQ_RewardType.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/shop/JQ_ShopResultItemType.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/social/JQ_MailMGR.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using namespace solvane::testing;

// One mail row for the load reply. The expiry lies far ahead, so the mail does not run out during
// a test.
std::string Mail(int iGUID)
{
    return Row({{"GUID", std::to_string(iGUID)},
                {"Mail Type", "1"},
                {"Title", "t"},
                {"Expire Time", "2099-01-01 00:00:00"}});
}

// One answer element of the reward call: a mail taken, with what it held.
std::string Taken(int iMailGUID, const std::string& strMore)
{
    return R"({"result": ")" + B64(0) + R"(", "table0": [)" + Row({{"Result", "0"}}) + "]" + strMore +
           R"(, "table3": [)" + Row({{"GUID", std::to_string(iMailGUID)}}) + "]}";
}

// Puts one element for each taken mail into DATA, with a comma before every element but the first.
// An empty list gives an empty DATA.
std::string Reward(const std::vector<std::string>& vElements)
{
    std::string strData;
    for (const auto& strElement : vElements) {
        strData += (strData.empty() ? "" : ", ") + strElement;
    }
    return R"({"result": ")" + B64(0) + R"(", "DATA": [)" + strData + "]}";
}

class MailCardsTest : public AccountRoadTest {
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        m_vAccount->a_lSerialNO(42);
        // A fatal assertion inside a helper returns from the helper alone. This wrapper makes
        // SetUp stop as well, before GetCharDB(0) is used.
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, 11));
        m_vAccount->GetCharDB(0)->a_iInvenCountMAX(50);
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
        m_vServer->Answer("jq_load_mail", {Tables({{Row({{"Result", "0"}})}, {Mail(101), Mail(102)}})});
        // The mails 101 and 102 enter the box through a real mail load, so each test starts with
        // both in the manager.
        ASSERT_TRUE(RunOn(m_vAccount, m_vAccount->DoAPI_LOAD_MAIL(nullptr)).IsDone());
        m_vMailMGR = JQ_MailMGR::a_inst();
        ASSERT_TRUE(m_vMailMGR);
        m_vBox = engine::Object::Create("LetterBox")->AddComponent<JQ_LetterBoxCtrl>();
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_MailMGR> m_vMailMGR;
    Ref<JQ_LetterBoxCtrl> m_vBox;
};

TEST_F(MailCardsTest, ItemsReceivedOpenTheCardsAndTheMailsLeaveOnlyWhenTheyClose)
{
    // Both mails are claimed in one call: 101 holds an item and 102 holds gold.
    m_vMailMGR->a_lSelectedGUIDs() = {101, 102};
    const std::string strItem =
        R"(, "table2": [)" +
        Row({{"GUID", "901"}, {"Slot Index", "0"}, {"Item ID", std::to_string(iWeaponID)}}) + "]";
    const std::string strGold =
        R"(, "table1": [)" + Row({{"GUID", "102"}, {"Type", "1"}, {"Count", "300"}}) + "]";
    m_vServer->Answer("jq_mail_getreward", {Reward({Taken(101, strItem), Taken(102, strGold)})});
    ASSERT_TRUE(RunOn(m_vAccount, m_vAccount->DoAPI_MAIL_GETREWARD(m_vBox, nullptr)).IsDone());

    auto vCards = m_vScreen->a_vShopResultCTRL();
    ASSERT_TRUE(vCards) << "the card popup is the screen's shop result";
    EXPECT_EQ(vCards->GetObject()->Parent(), m_vScreen->a_vPopupUIs());
    EXPECT_EQ(vCards->a_vMailCtrl(), m_vBox);
    // Just the item 901 is kept as a result to show. The 300 gold gets no card, which is why the
    // card count below is 1 for two mails.
    EXPECT_EQ(m_vMailMGR->a_vResultItemGUID(), (std::vector<std::int64_t>{901}));
    EXPECT_TRUE(m_vMailMGR->ContainsMail(101) && m_vMailMGR->ContainsMail(102))
        << "the mails stay while the cards show";

    EXPECT_EQ(vCards->a_eCurrentType(), JQ_ShopResultItemType::One);
    EXPECT_EQ(vCards->a_eCurrentRewardType(), JQ_RewardType::Mail);
    EXPECT_EQ(vCards->a_iCurrentCardCount(), 1);

    // Once the card is open, the back key closes the popup.
    vCards->a_eCurrentCardState(JQ_CardCurrentState::open);
    // The card state was set by hand, since no card is turned in the test. Closing the popup then
    // removes both mails, including 102, which had no card of its own.
    vCards->CheckShowPopup();
    Frames(1);
    EXPECT_FALSE(m_vMailMGR->ContainsMail(101));
    EXPECT_FALSE(m_vMailMGR->ContainsMail(102));
    EXPECT_FALSE(m_vScreen->a_vShopResultCTRL());
}

TEST_F(MailCardsTest, ResourcesAloneLeaveTheBoxAtOnceWithoutCards)
{
    // Only the gold mail is selected. With no item in the reply nothing has to be shown first, so
    // 102 leaves within the call, while the unselected 101 stays.
    m_vMailMGR->a_lSelectedGUIDs() = {102};
    const std::string strGold =
        R"(, "table1": [)" + Row({{"GUID", "102"}, {"Type", "1"}, {"Count", "300"}}) + "]";
    m_vServer->Answer("jq_mail_getreward", {Reward({Taken(102, strGold)})});
    ASSERT_TRUE(RunOn(m_vAccount, m_vAccount->DoAPI_MAIL_GETREWARD(m_vBox, nullptr)).IsDone());
    EXPECT_FALSE(m_vScreen->a_vShopResultCTRL());
    EXPECT_FALSE(m_vMailMGR->ContainsMail(102));
    EXPECT_TRUE(m_vMailMGR->ContainsMail(101));
}

} // namespace
