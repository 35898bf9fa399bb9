/*
 * Checks how a networked screen starts its game room, hears of the login and keeps its tables of
 * characters, units and bots. The fixture supplies the screen, and the tests fill its tables
 * through AddChar and RegUNIT before they look objects up by id, by kind or by packed network id.
 * A login reaches the screen some time after it was asked for, so the tests that log in wait for
 * the screen's own record of it before they check anything.
 */
#include <gtest/gtest.h>

#include "game/foundation/JQ_Util.h"
#include "game/hud/JQ_NotifyType.h"
#include "game/net/JQ_Netstick.h"
#include "game/units/JQ_UnitBase.h"
#include "tests/unit/net/MMOFixture.h"

ENGINE_DESCRIBE(JQ_SharedSceneTestScreen)

namespace {

using solvane::testing::MMOTest;

using UIBaseMMOTest = MMOTest;

TEST_F(UIBaseMMOTest, ANetworkedScreenStartsItsGameRoomAndItsLoginReachesTheScreen)
{
    EXPECT_TRUE(m_vScreen->a_vNetstick());
    EXPECT_EQ(m_vScreen->a_fArenaMatchWatingTime(), -1.0f);
    LogInGameRoom();
    ASSERT_TRUE(WaitUntil([this] { return !m_vScreen->m_vLogins.empty(); }));
    EXPECT_EQ(m_vScreen->m_vLogins.front(), GROUP_TYPE::GAME_ROOM);
}

TEST_F(UIBaseMMOTest, AGameRoomLoginDropsEveryPeerButKeepsTheMainCharacter)
{
    auto vMain = NewChar("Main");
    m_vScreen->SetMainChar(vMain);
    // The main character is put in the table under its own unit id like the peers, so its survival
    // below is a choice the login makes and not a side effect of being stored elsewhere.
    m_vScreen->AddChar(vMain->a_lUnitID(), vMain);
    m_vScreen->AddChar(901, NewChar("Peer1"));
    m_vScreen->AddChar(902, NewChar("Peer2"));

    LogInGameRoom();
    ASSERT_TRUE(WaitUntil([this] { return !m_vScreen->m_vLogins.empty(); }));
    ASSERT_EQ(m_vScreen->a_vDicCHARs().size(), 1u);
    EXPECT_EQ(m_vScreen->FindCHAR(vMain->a_lUnitID()), vMain);
    EXPECT_FALSE(m_vScreen->FindCHAR(901));
}

TEST_F(UIBaseMMOTest, NetworkObjectHostsAreFoundByTypeAndId)
{
    auto vPeer = NewChar("Peer");
    m_vScreen->AddChar(42, vPeer);
    auto vMonster = engine::Object::Create("Monster")->AddComponent<JQ_UnitBase>();
    ASSERT_EQ(m_vScreen->RegUNIT(vMonster, 10005), 10005);

    // The main screen is its own host under id 0. Both sides are compared as references to the
    // common base type.
    EXPECT_EQ(m_vScreen->FindNetObjHOST(JQ_NetOBJType::MainUI, 0), Ref<JQ_OBJBase>(m_vScreen));
    EXPECT_EQ(m_vScreen->FindNetObjHOST(JQ_NetOBJType::Unit, 10005), Ref<JQ_OBJBase>(vMonster));
    // The packed id also holds row 3, which has no part in finding the host.
    EXPECT_EQ(m_vScreen->FindNetObjHOST(JQ_Util::ToNetObjID(JQ_NetOBJType::Char, 42, 3)),
              Ref<JQ_OBJBase>(vPeer));
    // An action is not a kind that hosts others, so the id finds nothing although character 42
    // exists.
    EXPECT_FALSE(m_vScreen->FindNetObjHOST(JQ_Util::ToNetObjID(JQ_NetOBJType::Action, 42, 3)));
    EXPECT_FALSE(m_vScreen->FindNetObjHOST(JQ_NetOBJType::Char, 43));

    // Units other than characters are addressed by the low half of a 64-bit id.
    const std::int64_t lWide = (std::int64_t{7} << 32) + 10005;
    // The wide id is 7 * 4294967296 + 10005 = 30064781077, and its low 32 bits are 10005, the
    // registered monster.
    EXPECT_EQ(m_vScreen->FindUNIT<JQ_UnitBase>(JQ_UnitType::None, lWide), vMonster);
    EXPECT_EQ(m_vScreen->FindUNIT<JQ_CharacterCtrl>(JQ_UnitType::Char, 42), vPeer);
    // The id is known, but the unit under it is no character, so the typed lookup comes back
    // empty.
    EXPECT_FALSE(m_vScreen->FindUNIT<JQ_CharacterCtrl>(JQ_UnitType::None, 10005));
}

TEST_F(UIBaseMMOTest, RegistryRemovalOnlyTouchesRegisteredIdsAndBotsAreBoundsChecked)
{
    m_vScreen->AddChar(42, NewChar("Peer"));
    m_vScreen->RemoveCHAR(43, false);
    m_vScreen->UnRegCHAR(44);
    EXPECT_EQ(m_vScreen->a_vDicCHARs().size(), 1u);
    m_vScreen->RemoveCHAR(42, false);
    EXPECT_TRUE(m_vScreen->a_vDicCHARs().empty());

    EXPECT_FALSE(m_vScreen->GetBotChar(0));
    auto vBot = NewChar("Bot");
    m_vScreen->a_vCharacterBOTs().push_back(vBot);
    EXPECT_EQ(m_vScreen->GetBotChar(0), vBot);
    EXPECT_FALSE(m_vScreen->GetBotChar(1));
    EXPECT_FALSE(m_vScreen->GetBotChar(-1));
}

} // namespace
