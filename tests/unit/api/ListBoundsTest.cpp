// Lists a server can swell: each list call's reply is held to what its screen shows
// as it is read, and a reply refused for its size says so instead of blaming the
// network.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_Components.h"
#include "game/social/JQ_MailMGR.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

// Keeps the tree each reply brought.
class JQ_TestListListener : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestListListener, JQ_SimpleComp)
public:
    void OnReply(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR) { m_vTree = vRESULT; }
    Shared<engine::Json> m_vTree;
};

} // namespace

ENGINE_DESCRIBE(JQ_TestListListener, METHOD(OnReply))

namespace {

using namespace solvane::testing;

// A table of rows that differ only by their number.
std::vector<std::string> Rows(int iCount)
{
    std::vector<std::string> vRows;
    vRows.reserve(static_cast<std::size_t>(iCount));
    for (int i = 0; i < iCount; ++i) {
        vRows.push_back(Row({{"iRank", std::to_string(i + 1)}, {"strNickName", "P" + std::to_string(i)}}));
    }
    return vRows;
}

class ListBoundsTest : public AccountRoadTest {
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        m_vHost = engine::Object::Create("Host");
        m_vListener = m_vHost->AddComponent<JQ_TestListListener>();
    }

    // The rows of each table of the reply the call's handler would be given.
    std::vector<std::size_t> Heard(JQ_API eAPI, const std::string& strWord, const std::string& strReply)
    {
        m_vServer->Answer(strWord, {strReply});
        m_vListener->m_vTree = nullptr;
        m_vListener->StartRoutine(JQ_APICtrl::ExecAPI(
            eAPI, ENGINE_CALLBACK(m_vListener, JQ_TestListListener, OnReply, nullptr, false, std::string()),
            std::vector<engine::Value>(16, engine::Value(0))));
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(m_vListener->m_vTree); }));
        std::vector<std::size_t> vCounts;
        for (const char* strTable : {"table0", "table1", "table2"}) {
            vCounts.push_back(m_vListener->m_vTree ? (*m_vListener->m_vTree)[strTable].Count() : 0);
        }
        return vCounts;
    }

    Ref<engine::Object> m_vHost;
    Ref<JQ_TestListListener> m_vListener;
};

TEST_F(ListBoundsTest, ThousandsOfRowsReachEachListAsManyAsItsScreenShows)
{
    // A server's reply of 5,000 rows in each of its list's tables.
    struct Case {
        JQ_API eAPI;
        const char* strWord;
        std::size_t iShown;
    };
    for (const auto& vCase : {Case{JQ_API::jq_ranking_character, "jq_ranking_character", 20},
                              Case{JQ_API::jq_ranking_equipment, "jq_ranking_equipment", 20},
                              Case{JQ_API::jq_guild_load_rank, "jq_guild_load_rank", 20},
                              Case{JQ_API::jq_load_chat_message, "jq_load_chat_message", 20},
                              Case{JQ_API::jq_load_mail, "jq_load_mail", 300},
                              Case{JQ_API::jq_load_friend_invite, "jq_load_friend_invite", 30},
                              Case{JQ_API::jq_load_sendgold_targets, "jq_load_sendgold_targets", 30},
                              Case{JQ_API::jq_guild_recommend, "jq_guild_recommend", 50},
                              Case{JQ_API::jq_guild_search, "jq_guild_search", 50},
                              Case{JQ_API::jq_1vs1arena_info, "jq_1vs1arena_info", 100},
                              Case{JQ_API::jq_load_chat_group, "jq_load_chat_group", 100},
                              Case{JQ_API::jq_load_shop, "jq_load_shop", 1000}}) {
        SCOPED_TRACE(vCase.strWord);
        const auto vCounts = Heard(vCase.eAPI, vCase.strWord, Tables({Rows(5000), Rows(5000), Rows(3)}));
        EXPECT_EQ(vCounts, (std::vector<std::size_t>{vCase.iShown, vCase.iShown, 3}));
    }
    // A list that fits arrives whole, and the account's own records are no screen list.
    EXPECT_EQ(
        Heard(JQ_API::jq_ranking_character, "jq_ranking_character", Tables({Rows(1), Rows(20), Rows(1)})),
        (std::vector<std::size_t>{1, 20, 1}));
    EXPECT_EQ(Heard(JQ_API::jq_load_item, "jq_load_item", Tables({Rows(5000), Rows(1), Rows(1)})),
              (std::vector<std::size_t>{5000, 1, 1}));
}

TEST_F(ListBoundsTest, AReplyPastItsByteLimitIsToldAsRefusedAndALostOneAsTheNetwork)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    ASSERT_TRUE(vAccount);
    LogIn(vAccount, 42);
    struct Case {
        const char* strName;
        std::string strAnswer;
        const char* strKEY;
    };
    for (const auto& vCase :
         {Case{"past the limit", std::string(5 * 1024 * 1024, ' '), "text_key_error_reply_refused"},
          Case{"dropped", ScriptedServer::kDrop, "text_key_error_connect"}}) {
        SCOPED_TRACE(vCase.strName);
        m_vServer->Answer("jq_load_mail", {vCase.strAnswer});
        RunOn(vAccount, vAccount->DoAPI_LOAD_MAIL(nullptr));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(), engine::Localization::Get(vCase.strKEY));
        // Ignore: the mailbox knows its mails are not this load's.
        PressTwo(OpenBoxes()[0], 2);
        ASSERT_TRUE(RunUntil([&] { return OpenBoxes().empty(); }));
        ASSERT_TRUE(JQ_MailMGR::a_inst());
        EXPECT_TRUE(JQ_MailMGR::a_inst()->a_bLoadFailed());
    }
}

} // namespace
