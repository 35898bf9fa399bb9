/*
 * Connects the game room session to an in-process loopback peer and turns the frames that peer
 * recorded back into readable packets. SetUp installs the scrambling tables, the account and the
 * peer's address; nothing connects until a test calls LogInGameRoom, which runs frames until the
 * session can be used. BodiesOf and ReadRelay then serve the checks on what went out.
 */
#include "tests/unit/net/GameRoomFixture.h"

#include <array>
#include <chrono>
#include <thread>

#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/lib/Crypt.h"
#include "game/net/packets/CS_BROADCASTING.h"

ENGINE_DESCRIBE(JQ_MMOTestScreen)

namespace solvane::testing {

void SetTestScramblingKeys()
{
    std::array<std::int64_t, 8> nKeys{};
    for (std::size_t i = 0; i < nKeys.size(); ++i) {
        // The product is formed unsigned, so from i = 4 on (nine times the constant) it passes the
        // signed range and the cast gives a negative key.
        nKeys[i] = static_cast<std::int64_t>(0x0fedcba987654321ULL * (i + 5));
    }
    std::array<std::uint8_t, 16> btKeys{};
    for (std::size_t i = 0; i < btKeys.size(); ++i) {
        // The narrowing wraps for the last entry: 17 * 15 + 3 = 258 is stored as 2.
        btKeys[i] = static_cast<std::uint8_t>(17 * i + 3);
    }
    W6NetLib::Crypt::SetKeys(nKeys, btKeys);
}

void GameRoomTest::SetUp()
{
    WorldTest::SetUp();
    SetTestScramblingKeys();

    m_vNet = JQ_ResMGR::a_inst()->a_vNetworkCtrl();
    auto vAccount = JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl();
    vAccount->a_lSerialNO(kSerialNO);
    vAccount->a_strNickName("Tester");
    // The peer opened its listener in its constructor, so its port is already known here.
    m_vNet->SetConnectionInfo(GROUP_TYPE::GAME_ROOM, "127.0.0.1", m_peer.Port());
    m_vScreen = engine::Object::Create("Scene")->AddComponent<JQ_MMOTestScreen>();
}

bool GameRoomTest::WaitUntil(const std::function<bool()>& condition, double fSeconds)
{
    return FramesUntil(condition, fSeconds);
}

void GameRoomTest::LogInGameRoom()
{
    m_vNet->ReConnect(GROUP_TYPE::GAME_ROOM);
    ASSERT_TRUE(WaitUntil([this] { return m_vNet->CanUSE(GROUP_TYPE::GAME_ROOM); }));
}

Shared<JQ_Session> GameRoomTest::GameRoom()
{
    return m_vNet->GetHost(GROUP_TYPE::GAME_ROOM);
}

std::vector<W6NetLib::CPacket> GameRoomTest::BodiesOf(short wID)
{
    std::vector<W6NetLib::CPacket> vPackets;
    for (auto& vFrame : m_peer.Frames(wID)) {
        vFrame.vPacket.Rewind(W6NetLib::CPacket::m_wHeaderSize);
        vPackets.push_back(std::move(vFrame.vPacket));
    }
    return vPackets;
}

Shared<CS_BROADCASTING> GameRoomTest::ReadRelay(W6NetLib::CPacket vPacket)
{
    auto vRelay = Shared<CS_BROADCASTING>::Make(vPacket.GetSubData());
    vPacket.Rewind(W6NetLib::CPacket::m_wHeaderSize);
    // Pre-data, such as a target id, lies between the header and the body, so it has to be
    // consumed before the body can be read.
    if (vPacket.GetPreDataCount() > 0) {
        vPacket.ReadPreData();
    }
    vPacket.Read(*vRelay);
    return vRelay;
}

} // namespace solvane::testing
