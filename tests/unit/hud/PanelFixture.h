#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/hud/JQ_BuffState.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/lib/CPacket.h"
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"
#include "tests/unit/net/NetTestPeer.h"
#include "tests/unit/stage/PlaySceneFixture.h"

// The play scene of the panel tests: the stage row is set by the test, as the scene's
// start would set it.
class JQ_PanelPlayProbe : public JQ_PlaySceneProbe {
    ENGINE_CLASS(JQ_PanelPlayProbe, JQ_PlaySceneProbe)
public:
    void SetStage(Shared<JQ_StageDB> vStageDB) { m_vStageDB = std::move(vStageDB); }
};

// A battlefield column whose rows the test places.
class JQ_PanelTestColumn : public JQ_BFPlayerListComponentCtrl {
    ENGINE_CLASS(JQ_PanelTestColumn, JQ_BFPlayerListComponentCtrl)
public:
    void AddRow(Ref<JQ_FieldPlayerListItemCtrl> vRow) { m_vITEMs.push_back(std::move(vRow)); }
};

// The account of these tests: the calls the HUD starts are noted, not sent.
class JQ_HudTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_HudTestAccount, JQ_AccountCtrl)
public:
    engine::Routine DoAPI_SAVE_BUFF(JQ_BuffState eAction, JQ_BuffType eBuff, int iValue,
                                    Shared<Callback> onFinish) override;
    engine::Routine DoAPI_BOT_RIVIVAL(std::int64_t lZiro) override;

    std::vector<int> m_vBuffSaves;
    std::vector<std::int64_t> m_vBotRevivals;
};

namespace solvane::testing {

// The in-stage panel on a play scene of a chosen stage. The test template names the
// panel's parts after its fields: "Timer", "TP0" to "TP2" (star markers), "TE0" and
// "TE1" (tighten effects), "Clock" (last-seconds timer), "Gain0"/"Gain1" with
// "Amount" labels, "Bot0"/"Bot1" with "HP", "Name" and "Icon", "G0" to "G54" (boss
// gauges), "B0" to "B4" (shortcut buttons), "Dmg0".."Dmg2", "Pct0".."Pct2", "PS0",
// "PS1", "PL0".."PL7" (plunder sprites and labels), "Fix0", "Fix1", "KickFail",
// "BFList/Left" (a column with rows placed by the test), "Pause", "ArenaExit", "Back0",
// "Back1", "Auto0" to "Auto2" (auto-play buttons by mode), "Consec0", "Channel" with
// its "Label".
class PanelTest : public PlaySceneTest {
protected:
    static constexpr int kMission = 10101;
    static constexpr int kSubjugate = 20101;
    static constexpr int kBattlefield = 30101;
    static constexpr int kRaid = 60101;
    static constexpr int kArena = 90101;
    static constexpr int kPlunder = 80101;
    static constexpr int kRealTimeRaid = 12001;

    void SetUp() override;
    void TearDown() override;

    // Opens the stage's play scene with the main character and the panel set up.
    Ref<JQ_GamePanelCtrl> OpenPanel(int iStageID);

    Ref<engine::Object> Part(const std::string& strPath) const;
    bool Shown(const std::string& strPath) const;
    std::string Text(const std::string& strPath) const;
    // The frame's time, then the play scene's call of the panel's per-frame update.
    void PanelFrame(float fSeconds);

    // Connects the game-room session to a loopback peer; the saves go to it.
    void ConnectGameRoom();
    // The bodies of the frames with that id the peer received, in order, once there
    // are at least iCount of them (or the wait ran out).
    template <class T> std::vector<T> Sent(std::size_t iCount)
    {
        const auto wID = static_cast<short>(T::kID);
        FramesUntil([&] { return m_peer.Frames(wID).size() >= iCount; }, 5.0);
        std::vector<T> vBodies;
        for (auto& vFrame : m_peer.Frames(wID)) {
            vFrame.vPacket.Rewind(W6NetLib::CPacket::m_wHeaderSize);
            if (vFrame.vPacket.GetPreDataCount() > 0) {
                vFrame.vPacket.ReadPreData();
            }
            T vBody;
            vFrame.vPacket.Read(vBody);
            vBodies.push_back(vBody);
        }
        return vBodies;
    }

    NetTestPeer m_peer;
    Ref<JQ_PanelPlayProbe> m_vPanelPlay;
    Ref<JQ_PlayTestChar> m_vMain;
    Ref<JQ_GamePanelCtrl> m_vPanel;
    Ref<JQ_HudTestAccount> m_vTestAccount;
};

} // namespace solvane::testing
