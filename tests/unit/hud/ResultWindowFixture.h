#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "tests/unit/stage/PlaySceneFixture.h"

// The result window with its ways out noted instead of taken: the per-frame work and
// the views call these, and the tests count the calls.
class JQ_ResultProbe : public JQ_ResultCtrl {
    ENGINE_CLASS(JQ_ResultProbe, JQ_ResultCtrl)
public:
    void DeathToFail() override { ++m_iDeathToFail; }
    void MMORevival() override { ++m_iRevivals; }
    void TerritoryOrPlunderExit() override { ++m_iGuildExits; }
    void NotMissionStageExit() override { ++m_iExits; }
    void MissionStageExit() override { ++m_iExits; }

    int m_iDeathToFail = 0;
    int m_iRevivals = 0;
    int m_iGuildExits = 0;
    int m_iExits = 0;
};

// The account of these tests: the arena calls are noted, not sent.
class JQ_ResultTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_ResultTestAccount, JQ_AccountCtrl)
public:
    engine::Routine DoAPI_1VS1ARENA_REULT(std::int64_t lAccNo, std::int64_t lCharNo, int iArenaSerialNo,
                                          std::uint8_t btWIN, Shared<Callback> onFinish) override;
    engine::Routine DoAPI_1VS1ARENA_WIN_MAINTAIN(std::int64_t lAccNo, int iArenaSerialNo,
                                                 std::int64_t lZiro) override;
    engine::Routine DoAPI_STAGE_RESULT(bool bSubjugateType, bool bSuccess, int iStageID, int iRepeatCount,
                                       int iSecond, std::int64_t lGold, std::int64_t lEXP, bool bTutorial,
                                       Shared<Callback> onFinish) override;

    engine::Routine DoAPI_PVE_STAGE_RESULT(int iStageID, bool bSuccess, Shared<Callback> onFinish) override;
    engine::Routine DoAPI_GUILD_PLUNDER_RESULT(bool bSuccess, std::int64_t lTerritoryPoint,
                                               std::int64_t lPlunderPoint, std::int64_t lBattlePoint,
                                               Shared<Callback> onFinish) override;

    std::vector<int> m_vArenaResults;
    int m_iWinMaintains = 0;
    int m_iStageResults = 0;
    // What the last stage, PvE and plunder reports sent.
    bool m_bLastSuccess = false;
    int m_iLastSecond = 0;
    int m_iPveResults = 0;
    std::vector<std::int64_t> m_vPlunderBattlePoints;
    // The stage and PvE reports are answered, and their continuations run.
    bool m_bAnswerReports = false;
};

namespace solvane::testing {

// A play scene (frame hooks held back) over stages of every kind, and a result window
// whose template names each group after its array and index: success groups "S0" to
// "S10", death "D0" to "D6", fail "F0" to "F11", pause "P0" to "P2", arena "A0" to
// "A35", hidden-in-arena "H0" to "H4", labels "L0" to "L27" (each group carries a label).
class ResultWindowTest : public PlaySceneTest {
protected:
    // Stage ids of the stage table, one a kind.
    static constexpr int kMission = 10101;
    static constexpr int kMissionNext = 10102;
    static constexpr int kDaily = 40101;
    static constexpr int kKaya = 50101;
    static constexpr int kRaid = 60101;
    static constexpr int kTerritory = 70101;
    static constexpr int kTerritoryRoom = 70102;
    static constexpr int kPlunder = 80101;
    static constexpr int kArena = 90101;
    static constexpr int kSubjugate = 20101;
    static constexpr int kBattlefield = 30101;
    static constexpr int kRealTimeRaid = 12001;
    static constexpr int kIntro = 10100;

    void SetUp() override;
    void TearDown() override;

    // Opens the play scene of the stage and a result window under its popup root.
    Ref<JQ_ResultProbe> OpenWindow(int iStageID);

    // A group or label of the window by its template name ("S4", "L16", "Grid").
    Ref<engine::Object> Part(const std::string& strName) const;
    bool Shown(const std::string& strName) const;
    std::string Text(const std::string& strName) const;

    Ref<JQ_ResultTestAccount> m_vTestAccount;
    Ref<JQ_PlayTestChar> m_vMain;
    Ref<JQ_ResultProbe> m_vWindow;
};

} // namespace solvane::testing
