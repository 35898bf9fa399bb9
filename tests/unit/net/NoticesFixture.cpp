/*
 * Builds the state the notice tests start from: sample texts, the network controller, an account
 * and a current screen that records its hooks. SetUp puts these in place on top of the base world.
 * The accessors then read the live singletons, so a test sees a handler's effect as soon as the
 * call returns.
 */
#include "tests/unit/net/NoticesFixture.h"

#include <array>

#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/lib/Crypt.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChattingMGR.h"

// Counterpart of ENGINE_CLASS in the class body; it stands outside the namespaces because the
// screen class does.
ENGINE_DESCRIBE(JQ_NoticesTestScreen)

namespace solvane::testing {

namespace {

// Formats of the sample lines; the same text in both languages.
constexpr const char* kTexts = "KEY,한국어,English\n"
                               "fmt_level,{0} is a {1},{0} is a {1}\n"
                               "fmt_item_level,{0} {1} {2} +{3},{0} {1} {2} +{3}\n"
                               "fmt_mmo,{0} kills by {1},{0} kills by {1}\n"
                               "fmt_bad_brace,{0} reached {1,{0} reached {1\n"
                               "fmt_too_many,{0} got {5},{0} got {5}\n"
                               "fmt_plain,a plain line,a plain line\n"
                               "text_key_warlock,Warlock,Warlock\n"
                               "item_sword,Sword,Sword\n"
                               "text_key_rarity7,Mythic,Mythic\n"
                               "text_key_ui_chat_showoff_item_mysterybox_mythology,"
                               "{0} opened {1} {2},{0} opened {1} {2}\n"
                               "ban_reason,Muted for spam,Muted for spam\n"
                               "fmt_friend,{0} friend event,{0} friend event\n"
                               "fmt_guild_join,{0} joined,{0} joined\n"
                               "fmt_guild_leave,{0} left,{0} left\n"
                               "fmt_guild_skillup,{0} raised a skill to {1},{0} raised a skill to {1}\n"
                               "fmt_guild_position,{0} is now {1},{0} is now {1}\n"
                               "pos_elder,Elder,Elder\n"
                               "fmt_guild_kick,{0} was sent away,{0} was sent away\n"
                               "text_key_error_connect,No connection,No connection\n"
                               "fmt_guild_core_alive,Core holds: {0} points,Core holds: {0} points\n"
                               "text_key_ui_guild_looting_msg_0,League up,League up\n"
                               "text_key_ui_guild_team_looting_msg_1,League down,League down\n"
                               "text_key_ui_change_war_state_plunder,Plunder begins,Plunder begins\n"
                               "text_key_ui_plunder_end_msg,Plunder ended,Plunder ended\n"
                               "map_north,North Keep,North Keep\n"
                               "text_key_ui_format_plunder_reward_occupation,Took {0},Took {0}\n"
                               "text_key_ui_format_plunder_reward_fame,Fame {0},Fame {0}\n"
                               "text_key_tier_bronze,Bronze,Bronze\n"
                               "text_key_tier_master,Master,Master\n"
                               "text_key_format_plunder_reward,"
                               "{0} rank {1} points {2} stones {3} keys {4},"
                               "{0} rank {1} points {2} stones {3} keys {4}\n";

} // namespace

// The base world comes first, since the controllers are then taken from the singletons. After a
// failed ASSERT in here GoogleTest does not run the test body, so the tests may use the three
// members without checking them.
void NoticesTest::SetUp()
{
    WorldTest::SetUp();
    // Columns are key, Korean and English, so a plain comma inside a text would shift them.
    // fmt_bad_brace and fmt_too_many cannot be filled, and the chat tests need them that way.
    ASSERT_TRUE(engine::Localization::Merge(kTexts));
    // The controller wants the scrambling tables; no frame is scrambled here.
    W6NetLib::Crypt::SetKeys(
        std::array<std::int64_t, 8>{1, 2, 3, 4, 5, 6, 7, 8},
        std::array<std::uint8_t, 16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    m_vNet = JQ_ResMGR::a_inst()->a_vNetworkCtrl();
    m_vAccount = JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl();
    ASSERT_TRUE(m_vNet && m_vAccount);
    // Number and nickname are what mark a notice as the player's own: tests send kMe as sender or
    // target for that.
    m_vAccount->a_lSerialNO(kMe);
    m_vAccount->a_strNickName("Me");
    // Adding the component is enough to make it the current UI, as the next check confirms. A UI
    // component added later takes its place, which the stage tests rely on.
    m_vScreen = engine::Object::Create("Screen")->AddComponent<JQ_NoticesTestScreen>();
    ASSERT_TRUE(JQ_UIBase::a_vCurrentUI());
}

// Hands out the controller's own session, so a group number set on it in a test is the one the
// handler meets.
Shared<JQ_Session> NoticesTest::Host(GROUP_TYPE eType)
{
    return m_vNet->GetHost(eType);
}

// The manager's own vector, not a copy. Do not hold a reference to an element across a handler
// call, as a new line may move the storage.
std::vector<Shared<JQ_ChatInfo>>& NoticesTest::Log()
{
    return JQ_ChattingMGR::a_inst()->a_vChatLog();
}

// Copies the texts in log order, so one comparison catches missing, extra and misplaced lines
// alike.
std::vector<std::string> NoticesTest::LogTexts()
{
    std::vector<std::string> vTexts;
    for (const auto& vChat : Log()) {
        vTexts.push_back(vChat->a_strMSG());
    }
    return vTexts;
}

} // namespace solvane::testing
