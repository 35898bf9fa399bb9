// The play scene in a game room: logins of the sessions, team placement by the stage's
// bot rows, the object list that starts the stage, and relayed triggers and actions.

#include <gtest/gtest.h>

#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_NetOBJType.h"
#include "game/foundation/JQ_Util.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CC_PROTOCOL.h"
#include "game/net/packets/CS_OBJACTION.h"
#include "game/net/packets/CS_OBJACT_LIST_ACK.h"
#include "game/units/JQ_RelationType.h"
#include "tests/unit/stage/PlaySceneFixture.h"

namespace {

using solvane::testing::ChartRow;
using solvane::testing::PlayStageRow;

constexpr int kPlunder = 80100;
constexpr int kMelee = 110100;
constexpr int kDuel = 90100;
constexpr int kBattlefield = 20100;

// Builds one bot start row. The id is the stage id times ten plus the whole part of fX, so stage
// 80100 gets 801010 at x 10 and 801020 at x 20. Two rows of one stage need x values that differ in
// their whole part, or they would share an id.
ChartRow BotRow(int iStageID, float fX)
{
    return {{"iID", std::to_string(iStageID * 10 + static_cast<int>(fX))},
            {"iStageID", std::to_string(iStageID)},
            {"fStartX", std::to_string(fX)},
            {"fRotY", "180"}};
}

// The bot rows' x values run from 10 to 60 without a repeat, so a character's x alone tells which
// row placed it, or that no row did.
class PlaySceneRoomTest : public solvane::testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        PlaySceneTest::SetUp();
        // Plunder and melee get two bot rows, listed in team order, while duel and battlefield get
        // one. The fallback test needs battlefield to have no second row.
        LoadStages({PlayStageRow(kPlunder, JQ_StageType::plunder, {{"btUseNET", "1"}}),
                    PlayStageRow(kMelee, JQ_StageType::melee, {{"btUseNET", "1"}}),
                    PlayStageRow(kDuel, JQ_StageType::duel, {{"btUseNET", "1"}}),
                    PlayStageRow(kBattlefield, JQ_StageType::battlefield, {{"btUseNET", "1"}})},
                   {BotRow(kPlunder, 10), BotRow(kPlunder, 20), BotRow(kMelee, 30), BotRow(kMelee, 40),
                    BotRow(kDuel, 50), BotRow(kBattlefield, 60)});
    }

    // A relayed object action of a unit host, with its object id in the network id.
    static std::int64_t NetObjID(int iObjID) { return JQ_Util::ToNetObjID(JQ_NetOBJType::MainUI, 0, iObjID); }

    // Holds its own handle on the body, so one message can be delivered twice, as the replay test
    // does with its deleted trigger.
    static Shared<CS_OBJACTION> Carrier(Shared<W6NetLib::CBody> vBody)
    {
        return Shared<CS_OBJACTION>::Make(std::move(vBody));
    }
};

TEST_F(PlaySceneRoomTest, PlunderTeamZeroDefendsOnTheMonstersSide)
{
    for (const std::uint8_t btTeam : {0, 1}) {
        auto vPlay = Open(kPlunder);
        auto vMain = MainChar();
        vPlay->ResetTeamProperty(btTeam);
        // Team 0 must come out as enemy at x 10, the first plunder row, and team 1 as alliance at
        // x 20, the second.
        EXPECT_EQ(vMain->a_eRelationType(), btTeam == 0 ? JQ_RelationType::enemy : JQ_RelationType::alliance);
        EXPECT_FLOAT_EQ(vMain->GetObject()->Position().x, btTeam == 0 ? 10.0f : 20.0f)
            << "placed at its team's row";
        // The scene goes away and a frame runs before the next pass, so team 1 is placed in a
        // fresh scene and not in the one team 0 has used.
        engine::Object::Destroy(vPlay->GetObject());
        Frames(1);
    }
}

// Melee has four or more teams but two rows here, so the row is picked by the lowest bit of the
// team number: 3 AND 1 is 1, the second row, at x 40. Team 3 taken as a plain index would find no
// row.
TEST_F(PlaySceneRoomTest, MeleeTeamsShareTwoStartPlaces)
{
    auto vPlay = Open(kMelee);
    auto vMain = MainChar();
    vPlay->ResetTeamProperty(3);
    EXPECT_FLOAT_EQ(vMain->GetObject()->Position().x, 40.0f) << "team 3 takes row 3 AND 1";
    EXPECT_EQ(vMain->a_eRelationType(), JQ_RelationType::alliance);
}

// Team 1 would need a second bot row and battlefield has only the one at x 60. The expected x of 4
// shows that the scene neither borrows team 0's row nor leaves the character at the origin.
TEST_F(PlaySceneRoomTest, ATeamWithoutItsOwnBotRowStartsAtTheStagesStartPlace)
{
    auto vPlay = Open(kBattlefield);
    auto vMain = MainChar();
    vPlay->ResetTeamProperty(1);
    EXPECT_FLOAT_EQ(vMain->GetObject()->Position().x, 4.0f);
    EXPECT_FLOAT_EQ(vMain->GetObject()->Position().z, -6.0f);
}

// Duel does have a bot row, at x 50, so an x still at 0 proves that the stage kind decides and not
// a lack of rows.
TEST_F(PlaySceneRoomTest, KindsWithoutTeamRulesAreNotPlaced)
{
    auto vPlay = Open(kDuel);
    auto vMain = MainChar();
    vPlay->ResetTeamProperty(0);
    EXPECT_FLOAT_EQ(vMain->GetObject()->Position().x, 0.0f);
}

TEST_F(PlaySceneRoomTest, OnlyTheGameRoomLoginAsksForTheObjectList)
{
    auto vPlay = Open(kDuel);
    MainChar();
    // The ready flag is raised by hand first, so that the chat login has something it could
    // wrongly clear.
    vPlay->SetOBJReady(true);
    EXPECT_TRUE(vPlay->OnSessionLogin(JQ_Session::CreateSession(GROUP_TYPE::CHAT_CHANNEL)));
    EXPECT_TRUE(vPlay->a_bOBJReady()) << "a chat login changes nothing";

    // The game is already running when the room login arrives, which makes this the re-login case.
    // The login still reports success but drops the ready flag until a new list comes.
    vPlay->StartGame(false);
    EXPECT_TRUE(vPlay->OnSessionLogin(JQ_Session::CreateSession(GROUP_TYPE::GAME_ROOM)));
    EXPECT_FALSE(vPlay->a_bOBJReady()) << "a re-login waits for the list again";
}

// The list is empty and no network has been set up, so its arrival alone has to raise the ready
// flag, while the start stays held back.
TEST_F(PlaySceneRoomTest, AnObjectListWhileTheNetworkIsNotReadyOnlyMarksTheObjectsReady)
{
    auto vPlay = Open(kDuel);
    vPlay->OnCS_OBJACT_LIST_ACK(JQ_Session::CreateSession(GROUP_TYPE::GAME_ROOM),
                                Shared<CS_OBJACT_LIST_ACK>::Make());
    EXPECT_TRUE(vPlay->a_bOBJReady());
    EXPECT_FALSE(vPlay->a_bGameStarted());
}

// The same kinds of message are sent on both sides of the ready flag. Before it they count as a
// replay of the room's past: a deleted trigger is dropped and an action is recorded without being
// run. After it they are live, so the deleted trigger gets through and the action runs.
TEST_F(PlaySceneRoomTest, ReplaysBeforeTheObjectListRestoreStateAndSkipDeletions)
{
    auto vPlay = Open(kDuel);
    auto vDeleted = Shared<CC_TRIGGER>::Make();
    vDeleted->m_bDeleted = true;
    vPlay->OnOBJACTION_MSG(Carrier(vDeleted), CC_PROTOCOL::CC_TRIGGER, JQ_NetOBJType::MainUI, NetObjID(7));
    vPlay->OnOBJACTION_MSG(Carrier(Shared<CC_ACTION>::Make()), CC_PROTOCOL::CC_ACTION, JQ_NetOBJType::MainUI,
                           NetObjID(8));
    EXPECT_TRUE(vPlay->m_vTriggers.empty());
    ASSERT_EQ(vPlay->m_vActions.size(), 1u);
    // Object id 8 was packed into the network id by NetObjID and has to come back out unchanged.
    EXPECT_EQ(vPlay->m_vActions[0].iObjID, 8);
    EXPECT_FALSE(vPlay->m_vActions[0].bDoAction) << "a replayed action is not run";
    EXPECT_EQ(vPlay->m_vActions[0].vHost, Ref<JQ_OBJBase>(vPlay));

    vPlay->SetOBJReady(true);
    vPlay->OnOBJACTION_MSG(Carrier(vDeleted), CC_PROTOCOL::CC_TRIGGER, JQ_NetOBJType::MainUI, NetObjID(7));
    vPlay->OnOBJACTION_MSG(Carrier(Shared<CC_ACTION>::Make()), CC_PROTOCOL::CC_ACTION, JQ_NetOBJType::MainUI,
                           NetObjID(9));
    ASSERT_EQ(vPlay->m_vTriggers.size(), 1u);
    EXPECT_EQ(vPlay->m_vTriggers[0].iObjID, 7);
    ASSERT_EQ(vPlay->m_vActions.size(), 2u);
    // Index 1 is the live action with id 9; the replayed one stays at index 0.
    EXPECT_TRUE(vPlay->m_vActions[1].bDoAction);
}

TEST_F(PlaySceneRoomTest, ABodyOfTheWrongClassForItsIdIsIgnored)
{
    auto vPlay = Open(kDuel);
    // With the objects ready, the replay rules cannot be what drops the message. Only the mismatch
    // is left: an action body sent under the trigger id must reach neither handler.
    vPlay->SetOBJReady(true);
    vPlay->OnOBJACTION_MSG(Carrier(Shared<CC_ACTION>::Make()), CC_PROTOCOL::CC_TRIGGER, JQ_NetOBJType::MainUI,
                           NetObjID(3));
    EXPECT_TRUE(vPlay->m_vTriggers.empty());
    EXPECT_TRUE(vPlay->m_vActions.empty());
}

} // namespace
