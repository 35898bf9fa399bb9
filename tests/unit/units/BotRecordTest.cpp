// Bot records: defaults, the full form and copies that share their lists.

#include <gtest/gtest.h>

#include "game/data/model/JQ_GearItem.h"
#include "game/units/JQ_BOT.h"

namespace {

TEST(BotRecordTest, AnEmptyRecordHasNoRelationAndNoGuildSymbol)
{
    const JQ_BOT vBot;
    EXPECT_EQ(vBot.a_eRelationType(), JQ_RelationType::none);
    // The unset symbol id is -1, unlike the account number, whose unset value is 0.
    EXPECT_EQ(vBot.a_iGuildSymbolID(), -1);
    EXPECT_EQ(vBot.a_eBotClassType(), JQ_ClassType::none);
    EXPECT_EQ(vBot.a_lAccNo(), 0);
    EXPECT_TRUE(vBot.a_vBotITEMs().empty());
}

TEST(BotRecordTest, TheFullFormKeepsEveryValueButNoAccountNumber)
{
    auto vItem = Shared<JQ_GearItem>::Make();
    // A null entry is kept as an entry: two go in and the size stays 2, so code that walks the
    // list has to expect null in it.
    const JQ_BOT vBot({vItem, nullptr}, {}, {}, {}, 12345, JQ_GearSetType::set_1, JQ_ClassType::saber,
                      "Rival", glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(0.0f, 90.0f, 0.0f),
                      JQ_RelationType::enemy, 12.0f, "Guild", 7);
    EXPECT_EQ(vBot.a_vBotITEMs().size(), 2u);
    EXPECT_TRUE(vBot.a_vBotITEMs()[0] == vItem);
    EXPECT_EQ(vBot.a_lBotExp(), 12345);
    EXPECT_EQ(vBot.a_eGearSet(), JQ_GearSetType::set_1);
    EXPECT_EQ(vBot.a_eBotClassType(), JQ_ClassType::saber);
    EXPECT_EQ(vBot.a_strBotNickName(), "Rival");
    EXPECT_EQ(vBot.a_vPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(vBot.a_vRotation(), glm::vec3(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(vBot.a_eRelationType(), JQ_RelationType::enemy);
    EXPECT_FLOAT_EQ(vBot.a_fRange(), 12.0f);
    EXPECT_EQ(vBot.a_strGuildName(), "Guild");
    EXPECT_EQ(vBot.a_iGuildSymbolID(), 7);
    // The full form takes no account number, so even a record built with every other value reports
    // 0 until the setter is called.
    EXPECT_EQ(vBot.a_lAccNo(), 0);
}

TEST(BotRecordTest, ACopySharesTheRecordsOfItsSourceButNotItsAccount)
{
    auto vItem = Shared<JQ_GearItem>::Make();
    JQ_BOT vSource({vItem}, {}, {}, {}, 50, JQ_GearSetType::set_0, JQ_ClassType::blade, "Friend",
                   glm::vec3(0.0f), glm::vec3(0.0f), JQ_RelationType::alliance, 3.0f, "", -1);
    // Set after construction and to something other than the default, so that the 0 read from the
    // copy shows that copying leaves the account behind.
    vSource.a_lAccNo(99);
    const JQ_BOT vCopy(vSource);
    EXPECT_EQ(vCopy.a_lAccNo(), 0);
    EXPECT_EQ(vCopy.a_strBotNickName(), "Friend");
    EXPECT_EQ(vCopy.a_eRelationType(), JQ_RelationType::alliance);
    // ASSERT stops the test here if the list is empty, since the next check reads element 0.
    ASSERT_EQ(vCopy.a_vBotITEMs().size(), 1u);
    // The same item record: a change through one is seen through the other.
    EXPECT_TRUE(vCopy.a_vBotITEMs()[0] == vSource.a_vBotITEMs()[0]);
}

} // namespace
