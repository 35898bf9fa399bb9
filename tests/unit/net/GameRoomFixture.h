#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/net/JQ_UIBaseMMO.h"
#include "game/net/lib/CPacket.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/net/NetTestPeer.h"

class JQ_NetworkCtrl;
class JQ_Session;
class CS_BROADCASTING;

// A networked scene that keeps the stick commands and runs it is handed, so that a
// test sees what the relayed-body dispatch delivered.
class JQ_MMOTestScreen : public JQ_UIBaseMMO {
    ENGINE_CLASS(JQ_MMOTestScreen, JQ_UIBaseMMO)
public:
    bool a_bUseNET() override { return m_bUseNET; }
    void BeginNetworkWaitUI() override {}
    void CloseNetworkWaitUI() override {}
    void InitNetstick() override {}
    void OnCC_JOYCMD(Shared<CC_JOYCMD> vMSG) override { m_vJoyCMDs.push_back(vMSG); }
    void OnCC_RUN_TO(Shared<CC_RUN_TO> vMSG) override { m_vRunTOs.push_back(vMSG); }

    bool m_bUseNET = true;
    std::vector<Shared<CC_JOYCMD>> m_vJoyCMDs;
    std::vector<Shared<CC_RUN_TO>> m_vRunTOs;
};

namespace solvane::testing {

// Scrambling tables of the tests' own, the same for the client and the loopback peer.
void SetTestScramblingKeys();

// The world with a networked scene as the current screen and its game room logged in
// to a loopback peer.
class GameRoomTest : public WorldTest {
protected:
    static constexpr std::int64_t kSerialNO = 77;

    void SetUp() override;

    // Runs frames, letting the socket threads work, until the condition holds.
    bool WaitUntil(const std::function<bool()>& condition, double fSeconds = 5.0);
    void LogInGameRoom();
    Shared<JQ_Session> GameRoom();
    // The frames the peer received with that id, each read to the start of its body.
    std::vector<W6NetLib::CPacket> BodiesOf(short wID);
    // A received relay read back as the controller reads it.
    static Shared<CS_BROADCASTING> ReadRelay(W6NetLib::CPacket vPacket);

    NetTestPeer m_peer;
    Ref<JQ_NetworkCtrl> m_vNet;
    Ref<JQ_MMOTestScreen> m_vScreen;
};

} // namespace solvane::testing
