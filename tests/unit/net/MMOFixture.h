/*
 * Sets up a client whose three sessions all point at one loopback peer, together with a screen
 * that records logins and peer data. Traffic can be driven both ways: Relay plays the server and
 * wraps a body in a carrier frame for the client, while SentRelays unpacks the carriers the client
 * sent. SetUp only prepares addresses and the current screen, so a test calls LogInGameRoom before
 * it relays anything, because the peer can send only on a connection that has logged in.
 */
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <variant>
#include <vector>

#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/net/lib/Crypt.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/net/NetTestPeer.h"

// A networked scene that opens no wait boxes and lets a test place characters.
class JQ_SharedSceneTestScreen : public JQ_UIBaseMMO {
    ENGINE_CLASS(JQ_SharedSceneTestScreen, JQ_UIBaseMMO)
public:
    bool a_bUseNET() override { return true; }
    void BeginNetworkWaitUI() override {}
    void CloseNetworkWaitUI() override {}
    bool OnSessionLogin(Shared<JQ_Session> vHOST) override
    {
        // A null session is recorded as COUNT, so the call still shows up in the list. The record
        // is made before the base class acts on the login.
        m_vLogins.push_back(vHOST ? vHOST->a_eType() : GROUP_TYPE::COUNT);
        return JQ_UIBaseMMO::OnSessionLogin(vHOST);
    }
    void RevCoreLevel(Shared<JQ_CharacterDB> vDB) override { m_vPeerDBs.push_back(vDB); }

    void SetMainChar(Ref<JQ_CharacterCtrl> vCHAR) { m_vMainChar = std::move(vCHAR); }
    // Registers a character under a chosen id, as a snapshot would.
    void AddChar(std::int64_t lUnitID, Ref<JQ_CharacterCtrl> vCHAR)
    {
        // An id that is already registered gets its character replaced.
        m_dicCHARs[lUnitID] = std::move(vCHAR);
    }

    std::vector<GROUP_TYPE> m_vLogins;
    std::vector<Shared<JQ_CharacterDB>> m_vPeerDBs;
};

namespace solvane::testing {

// The world with the network controller pointed at a loopback peer, an account and a
// networked current screen.
class MMOTest : public WorldTest {
protected:
    static constexpr std::int64_t kMe = 77;

    void SetUp() override
    {
        WorldTest::SetUp();
        std::array<std::int64_t, 8> nKeys{};
        for (std::size_t i = 0; i < nKeys.size(); ++i) {
            nKeys[i] = static_cast<std::int64_t>(0x0123456789abcdefULL * (i + 5));
        }
        std::array<std::uint8_t, 16> btKeys{};
        for (std::size_t i = 0; i < btKeys.size(); ++i) {
            // The last byte wraps: 17 * 15 + 3 = 258 is stored as 2.
            btKeys[i] = static_cast<std::uint8_t>(17 * i + 3);
        }
        W6NetLib::Crypt::SetKeys(nKeys, btKeys);
        m_vNet = JQ_ResMGR::a_inst()->a_vNetworkCtrl();
        auto vAccount = JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl();
        vAccount->a_lSerialNO(kMe);
        vAccount->a_strNickName("Tester");
        for (const auto eType : {GROUP_TYPE::GAME_ROOM, GROUP_TYPE::CHAT_CHANNEL, GROUP_TYPE::CHAT_GUILD}) {
            // The three sessions share one port; the peer tells them apart by the type that each
            // login names.
            m_vNet->SetConnectionInfo(eType, "127.0.0.1", m_peer.Port());
        }
        m_vScreen = engine::Object::Create("Screen")->AddComponent<JQ_SharedSceneTestScreen>();
        Frames(1);
    }

    Shared<JQ_Session> Host(GROUP_TYPE eType) { return m_vNet->GetHost(eType); }

    bool WaitUntil(const std::function<bool()>& condition, double fSeconds = 5.0)
    {
        return FramesUntil(condition, fSeconds);
    }

    // Meant for checks that something does not happen, where there is no condition to wait for.
    // The default of 150 becomes 0.15 seconds.
    void Settle(int iMilliseconds = 150) { FramesFor(iMilliseconds / 1000.0); }

    // The screen's own start: the game room logs in.
    void LogInGameRoom()
    {
        m_vScreen->InitGameSession();
        // A failed ASSERT_TRUE returns from this helper only, so the calling test goes on with its
        // next line.
        ASSERT_TRUE(WaitUntil([this] { return m_vNet->CanUSE(GROUP_TYPE::GAME_ROOM); }));
    }

    Ref<JQ_CharacterCtrl> NewChar(const char* strName)
    {
        return engine::Object::Create(strName)->AddComponent<JQ_CharacterCtrl>();
    }

    // A relayed body from the server, as the room passes it on.
    bool Relay(Shared<W6NetLib::CBody> vBody, CC_PROTOCOL eSub)
    {
        CS_BROADCASTING vCarrier;
        vCarrier.sub = std::move(vBody);
        W6NetLib::CPacket vFrame(static_cast<short>(CS_BROADCASTING::kID));
        // The sub id travels in the frame beside the body and is not checked against it, so the
        // caller must pass the id that belongs to vBody.
        vFrame.SetSubData(static_cast<short>(eSub));
        vFrame.Write(vCarrier);
        return m_peer.SendFrame(GROUP_TYPE::GAME_ROOM, std::move(vFrame));
    }

    // The relayed frames the client sent with that sub id: target (0 for the room) and frame.
    std::vector<std::pair<std::int64_t, NetTestPeer::Received>> SentRelays(CC_PROTOCOL eSub)
    {
        std::vector<std::pair<std::int64_t, NetTestPeer::Received>> vResult;
        for (auto& vFrame : m_peer.Frames(static_cast<short>(CS_BROADCASTING::kID))) {
            // Other relayed bodies share the carrier's id, so the sub id has to sort them out.
            if (vFrame.vPacket.GetSubData() != static_cast<short>(eSub)) {
                continue;
            }
            vFrame.vPacket.Rewind(W6NetLib::CPacket::m_wHeaderSize);
            const auto vPre = vFrame.vPacket.ReadPreData();
            std::int64_t lTarget = 0;
            // A relay to the whole room carries no pre-data and keeps target 0; one sent to 42 has
            // that number as its first item.
            if (!vPre.empty() && std::holds_alternative<std::int64_t>(vPre[0])) {
                lTarget = std::get<std::int64_t>(vPre[0]);
            }
            // The frame is handed over with its pre-data already read, so a caller can read the
            // body straight from it.
            vResult.emplace_back(lTarget, std::move(vFrame));
        }
        return vResult;
    }

    // Declared ahead of the two references, so it is constructed before them and destroyed after
    // them.
    NetTestPeer m_peer;
    Ref<JQ_NetworkCtrl> m_vNet;
    Ref<JQ_SharedSceneTestScreen> m_vScreen;
};

} // namespace solvane::testing
