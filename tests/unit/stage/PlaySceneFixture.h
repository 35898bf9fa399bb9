#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/packets/CC_ACTION.h"
#include "game/net/packets/CC_TRIGGER.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/unit/data/ChartFixture.h"

// A character whose rewards, weapon switch and hits are noted: the play scene's side
// of them is under test, not the unit's.
class JQ_PlayTestChar : public JQ_CharacterCtrl {
    ENGINE_CLASS(JQ_PlayTestChar, JQ_CharacterCtrl)
public:
    void RewardGold(std::int64_t lGold) override { m_vGold.push_back(lGold); }
    void RewardEXP(std::int64_t lEXP) override { m_vEXP.push_back(lEXP); }
    void InActive_WeaponCollider() override { ++m_iWeaponsOff; }
    // A hit takes its damage off the HP.
    void OnCS_DEFEND_ACK(Shared<CS_DEFEND_ACK> vMSG, Ref<JQ_CharacterCtrl> vAttack, Ref<JQ_PlayUI> vUI,
                         Shared<JQ_StageData> vStage) override;
    void Revival(int iRevival, Ref<JQ_CharacterCtrl> vCharCtrl) override
    {
        m_vRevivals.push_back(iRevival);
        a_iHP(100);
    }

    std::vector<std::int64_t> m_vGold;
    std::vector<std::int64_t> m_vEXP;
    std::vector<int> m_vRevivals;
    int m_iWeaponsOff = 0;
};

// A monster-like unit that takes hits the same way.
class JQ_PlayTestUnit : public JQ_UnitBase {
    ENGINE_CLASS(JQ_PlayTestUnit, JQ_UnitBase)
public:
    void OnCS_DEFEND_ACK(Shared<CS_DEFEND_ACK> vMSG, Ref<JQ_CharacterCtrl> vAttack, Ref<JQ_PlayUI> vUI,
                         Shared<JQ_StageData> vStage) override;
};

// A relayed trigger or action as the scene handed it on.
struct PlayRelayCall {
    Ref<JQ_OBJBase> vHost;
    int iObjID = 0;
    bool bDoAction = false;
};

// The play scene with its frame hooks held back (a test steps the parts it needs),
// the relayed triggers and actions noted, and the scene state open to the test.
class JQ_PlaySceneProbe : public JQ_PlayUI {
    ENGINE_CLASS(JQ_PlaySceneProbe, JQ_PlayUI)
public:
    void OnCC_TRIGGER(Ref<JQ_OBJBase> vHOST, Shared<CC_TRIGGER> vMSG, int iTriggerID) override
    {
        m_vTriggers.push_back({vHOST, iTriggerID, false});
    }
    void OnCC_ACTION(Ref<JQ_OBJBase> vHOST, Shared<CC_ACTION> vMSG, int iActionID, bool bDoAction) override
    {
        m_vActions.push_back({vHOST, iActionID, bDoAction});
    }
    using JQ_PlayUI::OnCC_ACTION;
    using JQ_PlayUI::OnCC_TRIGGER;
    void MoveMAIN(Ref<JQ_AnimatableUnit> vGOAL) override { m_vMoveGoals.push_back(vGOAL); }
    void MoveBotMAIN(Ref<JQ_CharacterCtrl> vBot, Ref<JQ_AnimatableUnit> vGOAL) override
    {
        m_vBotMoves.push_back(vBot);
    }
    void ShowArenaReady(bool bShow)
    {
        m_vArenaReadyPopupUI = bShow ? engine::Object::Create("Ready") : nullptr;
    }

    void SetMainChar(Ref<JQ_CharacterCtrl> vCHAR) { m_vMainChar = std::move(vCHAR); }
    void AddChar(std::int64_t lUnitID, Ref<JQ_CharacterCtrl> vCHAR)
    {
        m_dicCHARs[lUnitID] = std::move(vCHAR);
    }
    void SetBots(std::vector<Ref<JQ_CharacterCtrl>> vBots) { m_vCharacterBOTs = std::move(vBots); }
    void SetOBJReady(bool bReady) { m_bOBJReady = bReady; }
    void SetPanel(Ref<JQ_GamePanelCtrl> vPanel) { m_vGamePanel = std::move(vPanel); }
    void SetDeathCutscene(Ref<JQ_CutsceneCtrl> vCtrl) { m_vCutScene = std::move(vCtrl); }
    void SetMissionTimer(float fSeconds) { m_fMissionTimer = fSeconds; }
    float MissionTimer() const { return m_fMissionTimer; }
    void CloseNetwork() { m_bCannotUseNetOnExitMission = true; }
    void AddStartCallback(Shared<Callback> vCallback) { m_vOnStartGame.push_back(std::move(vCallback)); }
    void NoteStart() { ++m_iStarts; }
    void MakeMaterialLog() { InitReinforceMaterialData(JQ_StageType::subjugate); }

    std::vector<PlayRelayCall> m_vTriggers;
    std::vector<PlayRelayCall> m_vActions;
    std::vector<Ref<JQ_AnimatableUnit>> m_vMoveGoals;
    std::vector<Ref<JQ_CharacterCtrl>> m_vBotMoves;
    int m_iStarts = 0;
    bool m_bRunFrame = false;
    bool m_bRunStart = false;

protected:
    void OnStart() override
    {
        if (m_bRunStart) {
            JQ_PlayUI::OnStart();
        }
    }
    void OnFrame() override
    {
        if (m_bRunFrame) {
            JQ_PlayUI::OnFrame();
        }
    }
};

namespace solvane::testing {

// A stage row of the given kind; vExtra adds or overrides columns.
inline ChartRow PlayStageRow(int iID, JQ_StageType eType, ChartRow vExtra = {})
{
    ChartRow vRow = {{"iID", std::to_string(iID)},
                     {"btType", std::to_string(static_cast<int>(eType))},
                     {"iChapter", "1"},
                     {"iCoreLevel", "1"},
                     {"strNameKey", "text_key_stage_name"},
                     {"fStartX", "4"},
                     {"fStartZ", "-6"},
                     {"fRotY", "45"}};
    vRow.insert(vRow.end(), vExtra.begin(), vExtra.end());
    return vRow;
}

// The account's character and the stage tables; a test names the stages it plays,
// then opens the play scene of one of them.
class PlaySceneTest : public ChartTest {
protected:
    void LoadStages(std::vector<ChartRow> vStages, std::vector<ChartRow> vBots = {},
                    std::vector<ChartRow> vFormulas = {})
    {
        WritePatched("jq_class_chart",
                     {{"JQ_CLASS_CHART", {{{"iID", "1"}}}},
                      {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}, {"iCoreLevel", "1"}}}},
                      {"JQ_CORE_LEVEL_CHART", {{{"iID", "1"}, {"lSearchAP", "0"}}, {{"iID", "30"}}}},
                      {"JQ_FORMULA_CHART", std::move(vFormulas)}});
        WritePatched("jq_stage_chart", {{"JQ_CHAPTER_CHART", {{{"iID", "1"}}}},
                                        {"JQ_STAGE_CHART", std::move(vStages)},
                                        {"JQ_STAGE_BOT_CHART", std::move(vBots)}});
        ASSERT_TRUE(LoadAll());
        m_vAccount = m_vChartMGR->a_vAccountCtrl();
        ASSERT_TRUE(m_vAccount);
        m_vAccount->a_lSerialNO(kMe);
        ASSERT_TRUE(LoadOneCharacter(m_vAccount));
        m_vCharDB = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vCharDB);
    }

    // The play scene of a stage, created as the scene loader creates it.
    Ref<JQ_PlaySceneProbe> Open(int iStageID)
    {
        JQ_ResMGR::a_inst()->a_iCurrentStageID(iStageID);
        m_vPlay = engine::Object::Create("Play")->AddComponent<JQ_PlaySceneProbe>();
        return m_vPlay;
    }

    // A character registered under its unit id, alive with 1000 HP.
    Ref<JQ_PlayTestChar> Char(std::int64_t lUnitID, std::uint8_t btTeam = 0)
    {
        auto vCHAR =
            engine::Object::Create("Char" + std::to_string(lUnitID))->AddComponent<JQ_PlayTestChar>();
        vCHAR->a_lUnitID(lUnitID);
        vCHAR->a_vTeam(btTeam);
        vCHAR->a_iHP(1000);
        m_vPlay->AddChar(lUnitID, vCHAR);
        return vCHAR;
    }

    Ref<JQ_PlayTestChar> MainChar(std::uint8_t btTeam = 0)
    {
        auto vCHAR = Char(kMe, btTeam);
        m_vPlay->SetMainChar(vCHAR);
        return vCHAR;
    }

    static constexpr std::int64_t kMe = 77;
    Ref<JQ_AccountCtrl> m_vAccount;
    Shared<JQ_CharacterDB> m_vCharDB;
    Ref<JQ_PlaySceneProbe> m_vPlay;
};

} // namespace solvane::testing
