// What the trigger controller sends on the game room: counts and starts of the scene's
// and monsters' triggers and actions as object actions named by row, host kind and
// host id; a character's as broadcasts, and never for another player's character.

#include <gtest/gtest.h>

#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Util.h"
#include "game/net/packets/CC_CHAR_ACTION.h"
#include "game/net/packets/CC_CHAR_TRIGGER.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/net/packets/CS_OBJACTION.h"
#include "game/net/packets/CS_OBJACTIONLIST.h"
#include "game/stage/JQ_ActionBase.h"
#include "game/stage/JQ_ActionData.h"
#include "game/stage/JQ_TriggerBase.h"
#include "game/stage/JQ_TriggerCtrl.h"
#include "game/stage/JQ_TriggerData.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/unit/net/GameRoomFixture.h"

namespace {

using solvane::testing::GameRoomTest;

constexpr short kObjActionList = static_cast<short>(CS_OBJACTIONLIST::kID);
constexpr short kBroadcast = static_cast<short>(CS_BROADCASTING::kID);
// Trigger and Action both load this one row number, so a trigger and an action on the same host
// get the same object id and only the type byte tells them apart.
constexpr int kRowID = 12;

struct SentObject {
    std::uint8_t btType = 0;
    std::int64_t lObjID = 0;
};

class TriggerRelayTest : public GameRoomTest {
protected:
    // Builds a trigger of row 12 from a JSON node whose values are strings. The trap count is 1,
    // so one set of keys with the suffix 0 follows. The action list is set on the data after Load
    // and before CreateTrigger.
    static Shared<JQ_TriggerBase> Trigger()
    {
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "iID", std::to_string(kRowID));
        JQ_JSONCtrl::SetData(vNode, "iTrapCount", "1");
        JQ_JSONCtrl::SetData(vNode, "iTrap0", "0");
        JQ_JSONCtrl::SetData(vNode, "iCount0", "3");
        auto vData = Shared<JQ_TriggerData>::Make();
        vData->Load(vNode);
        vData->a_vActions({Shared<JQ_ActionData>::Make()});
        return JQ_TriggerBase::CreateTrigger(vData);
    }

    // The row comes from kRowID, as in Trigger, and the controller that will send the action has
    // to exist first because CreateAction takes it.
    static Shared<JQ_ActionBase> Action(const Ref<JQ_TriggerCtrl>& vCtrl)
    {
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "iID", std::to_string(kRowID));
        JQ_JSONCtrl::SetData(vNode, "btType", "6");
        auto vData = Shared<JQ_ActionData>::Make();
        vData->Load(vNode);
        return JQ_ActionBase::CreateAction(vData, vCtrl);
    }

    // Flattens the received list packets into one entry per object action, in order of arrival. A
    // list may carry several items, so the tests count objects and not packets.
    std::vector<SentObject> SentObjects()
    {
        std::vector<SentObject> vSent;
        for (auto& vPacket : BodiesOf(kObjActionList)) {
            CS_OBJACTIONLIST vList;
            vPacket.Read(vList);
            // The item is taken by value because rewinding and reading move its position.
            for (auto vItem : vList.lstObjAction) {
                // The type, object id and sequence number are pre-data, which starts right behind
                // the header. The sequence number has to be read along with the others but is not
                // kept.
                vItem.Rewind(W6NetLib::CPacket::m_wHeaderSize);
                SentObject vObject;
                std::int32_t nSeq = 0;
                CS_OBJACTION::GetObj(vItem, vObject.btType, vObject.lObjID, nSeq);
                vSent.push_back(vObject);
            }
        }
        return vSent;
    }

    // The relayed bodies of that kind the client broadcast.
    template <class T> std::vector<Shared<T>> Broadcasts(CC_PROTOCOL eSub)
    {
        std::vector<Shared<T>> vBodies;
        for (auto& vPacket : BodiesOf(kBroadcast)) {
            // Triggers and actions of a character travel in the same carrier packet, and the sub
            // id tells which body is inside.
            if (vPacket.GetSubData() != static_cast<short>(eSub)) {
                continue;
            }
            if (auto vBody = ReadRelay(std::move(vPacket))->sub.template As<T>()) {
                vBodies.push_back(vBody);
            }
        }
        return vBodies;
    }

    // Unit id and host id are separate arguments, and the host kind is set here, before a test
    // calls InitTriggerCtrl; the controller is then expected to report Char as its host kind.
    Ref<JQ_CharacterCtrl> Character(std::int64_t lUnitID, std::int64_t lHostID)
    {
        auto vChar = engine::Object::Create("Char")->AddComponent<JQ_CharacterCtrl>();
        vChar->a_lUnitID(lUnitID);
        vChar->ResetHostID(lHostID);
        vChar->a_eNetHostTYPE(JQ_NetOBJType::Char);
        return vChar;
    }
};

TEST_F(TriggerRelayTest, SceneCountsAndStartsGoOutAsObjectActionsOfTheirRow)
{
    LogInGameRoom();
    auto vCtrl = m_vScreen->InitTriggerCtrl();
    ASSERT_EQ(vCtrl->a_eHostTYPE(), JQ_NetOBJType::MainUI);
    auto vTrigger = Trigger();
    vCtrl->SendCC_TRIGGER(vTrigger);
    auto vAction = Action(vCtrl);
    vCtrl->SendCC_ACTION(vAction, m_vScreen);
    // Removing an action is sent as well, as another object action of type Action, which makes the
    // third object expected below.
    vCtrl->RemoveCC_ACTION(vAction);
    Frames(1);
    // The wait accepts three or more, so that the exact count below can still catch a surplus
    // object.
    ASSERT_TRUE(WaitUntil([&] { return SentObjects().size() >= 3; }));
    const auto vSent = SentObjects();
    // Row 12 on the main screen with host id 0 gives 12 * 100000000 + 1000000 = 1201000000. The
    // row fills the high digits, so larger rows need the 64-bit type.
    const std::int64_t lObjID = JQ_Util::ToNetObjID(JQ_NetOBJType::MainUI, 0, kRowID);
    EXPECT_EQ(lObjID, 12LL * 100000000 + 1000000);
    ASSERT_EQ(vSent.size(), 3u);
    EXPECT_EQ(vSent[0].btType, static_cast<std::uint8_t>(JQ_NetOBJType::Trigger));
    EXPECT_EQ(vSent[1].btType, static_cast<std::uint8_t>(JQ_NetOBJType::Action));
    EXPECT_EQ(vSent[2].btType, static_cast<std::uint8_t>(JQ_NetOBJType::Action));
    for (const auto& vObject : vSent) {
        EXPECT_EQ(vObject.lObjID, lObjID);
    }
}

TEST_F(TriggerRelayTest, OwnCharacterBroadcastsAndAnotherPlayersCharacterSendsNothing)
{
    LogInGameRoom();
    auto vOwn = Character(kSerialNO, kSerialNO);
    auto vOther = Character(99, 99);
    auto vOwnCtrl = vOwn->InitTriggerCtrl();
    auto vOtherCtrl = vOther->InitTriggerCtrl();
    ASSERT_EQ(vOwnCtrl->a_eHostTYPE(), JQ_NetOBJType::Char);
    auto vTrigger = Trigger();
    // One invocation raises the trigger's single count from 0 to 1, the value the broadcast must
    // carry further down.
    vTrigger->Invoke(nullptr, nullptr, 0);
    // The other player's character goes first. If it sent something, that would be on its way
    // before the own action the wait below looks for.
    vOtherCtrl->SendCC_TRIGGER(vTrigger);
    vOtherCtrl->SendCC_ACTION(Action(vOtherCtrl), vOther);
    vOwnCtrl->SendCC_TRIGGER(vTrigger);
    vOwnCtrl->SendCC_ACTION(Action(vOwnCtrl), vOwn);
    ASSERT_TRUE(WaitUntil([&] { return !Broadcasts<CC_CHAR_ACTION>(CC_PROTOCOL::CC_CHAR_ACTION).empty(); }));
    // A few more frames give a stray broadcast time to show before the counts are checked.
    Frames(5);

    const auto vTriggers = Broadcasts<CC_CHAR_TRIGGER>(CC_PROTOCOL::CC_CHAR_TRIGGER);
    ASSERT_EQ(vTriggers.size(), 1u);
    EXPECT_EQ(vTriggers[0]->m_iTriggerID, kRowID);
    EXPECT_EQ(vTriggers[0]->m_lUnitID, kSerialNO);
    EXPECT_EQ(vTriggers[0]->m_vTrigger->m_vCounts, (std::vector<int>{1}));
    const auto vActions = Broadcasts<CC_CHAR_ACTION>(CC_PROTOCOL::CC_CHAR_ACTION);
    ASSERT_EQ(vActions.size(), 1u);
    EXPECT_EQ(vActions[0]->m_lUnitID, kSerialNO);
    // The action names its host by kind and id inside the body, since a broadcast has no packed
    // object id to carry them.
    EXPECT_EQ(vActions[0]->m_vAction->m_btNetHostTYPE, static_cast<std::uint8_t>(JQ_NetOBJType::Char));
    EXPECT_EQ(vActions[0]->m_vAction->m_lNetHostID, kSerialNO);
    EXPECT_TRUE(SentObjects().empty()) << "characters never use object actions";
}

} // namespace
