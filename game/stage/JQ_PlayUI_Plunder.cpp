/*
 * Runs a plunder battle for the local player: props at its start and end, what death means for
 * each team, battle points for intruders, and the leave once the plunder is over. Intruder flags
 * live in one map: an account is entered, its hit and kill are marked, and the points are paid on
 * removal or summed for the result. The damage rate and the ally guild core clock are coroutines
 * whose handles are kept in members, so that starting one again replaces it. Points, waits and
 * raised rates come from the guild territory chart.
 */
#include "game/stage/JQ_PlayUI.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/DateTime.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/hub/JQ_ChannelWaitingCtrl.h"
#include "game/hud/JQ_FieldPlayerListTypes.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlunderIntruderFlag.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

using Basic = JQ_GuildTerritoryBasicType;

// Row ids in the SpawnGroup chart. There is no end group for blue, as DoPlunderCutscene places end
// props for red alone.
constexpr int kStartPropsBlue = 13;
constexpr int kStartPropsRed = 12;
constexpr int kEndPropsRed = 10;
constexpr const char* kFuryCallUI = "Prefabs/Cutscene/Cutscene_guildwar_fury_call";

float TerritoryValue(Basic eKey)
{
    // A missing row reads as 0, so points taken from it add nothing and a wait taken from it is
    // over at once.
    const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
    const auto vFound = dicBasic.find(eKey);
    return vFound == dicBasic.end() ? 0.0f : vFound->second;
}

// Truncated toward zero, as the values are whole numbers kept as floats.
std::int64_t TerritoryPoints(Basic eKey)
{
    return static_cast<std::int64_t>(std::trunc(TerritoryValue(eKey)));
}

int TerritorySeconds(Basic eKey)
{
    return static_cast<int>(std::trunc(TerritoryValue(eKey)));
}

} // namespace

void JQ_PlayUI::DoPlunderCutscene(bool bStart, bool bEnd)
{
    if (!m_vStageDB || !StageRow() || a_eStageType() != JQ_StageType::plunder || !m_vMainChar) {
        return;
    }
    const bool bRed = m_vMainChar->a_vTeam() == static_cast<std::uint8_t>(JQ_TeamType::Red);
    // Set on each call that passes the guard, for the start as well as the end. It matches
    // PlunderDeath, where red is not revived.
    m_iRevivalLimitCount = bRed ? 0 : 255;
    auto vGameMGR = JQ_GameMGR::a_inst();
    const glm::vec3 vPOS = m_vMainChar->GetObject()->Position();
    auto PlaceGroup = [&](int iGroupID) {
        auto vGroup =
            vGameMGR ? vGameMGR->GetData<JQ_SpawnGroupData>(JQ_ChartType::SpawnGroup, iGroupID) : nullptr;
        if (!vGroup) {
            return;
        }
        // Each picked spawn gets the same position, that of the main character at the time of the
        // call.
        for (const auto& vSpawn : vGroup->Pick()) {
            ExecCutscene(vSpawn, vPOS);
        }
    };
    if (bStart) {
        PlaceGroup(bRed ? kStartPropsRed : kStartPropsBlue);
    }
    if (bEnd && bRed) {
        PlaceGroup(kEndPropsRed);
    }
}

// A red death ends the plunder as a loss, while a player of another team is revived where they
// fell.
void JQ_PlayUI::PlunderDeath()
{
    if (a_eStageType() != JQ_StageType::plunder || !m_vMainChar) {
        return;
    }
    if (m_vMainChar->a_vTeam() == static_cast<std::uint8_t>(JQ_TeamType::Red)) {
        auto vChartMGR = JQ_GlobalChartMGR::a_inst();
        auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
        auto vCharDB = MainCharDB();
        if (!vAccount || !vCharDB) {
            return;
        }
        // The request runs as a coroutine of the account controller, not of this screen. The
        // callback is found by its name in a string, so renaming OnOpenGuildTerritory means
        // changing the string here and in OnPlunderSettleTime too.
        vAccount->StartRoutine(vAccount->DoAPI_GUILD_PLUNDER_RESULT(
            false, 0, vCharDB->a_lPlunderPoint(), vCharDB->a_lBattlePoint(),
            CreateEventDelegate(Self(), "OnOpenGuildTerritory")));
        return;
    }
    auto vOBJ = m_vMainChar->GetObject();
    m_vMainChar->OnRevival(false, vOBJ->LocalPosition(), vOBJ->LocalEulerAngles(), m_vMainChar);
}

// Takes no arguments so that a delegate can call it; the stage type is read when the delegate
// fires, not when it is made.
void JQ_PlayUI::OnOpenGuildTerritory()
{
    OpenGuildTerritory(a_eStageType());
}

void JQ_PlayUI::EntryIntruder(std::int64_t lAccNo)
{
    // A second entry of the same account keeps its flags, so a hit already marked is not lost.
    if (m_dicPlunderIntruderFlag.find(lAccNo) == m_dicPlunderIntruderFlag.end()) {
        m_dicPlunderIntruderFlag[lAccNo] = Shared<JQ_PlunderIntruderFlag>::Make();
    }
}

void JQ_PlayUI::UpdateIntruder(std::int64_t lAccNo, bool IntruderHIT, bool IntruderKILL)
{
    // Accounts that were not entered are ignored. Flags are raised here and not lowered, so a
    // later call with false changes nothing.
    const auto vFound = m_dicPlunderIntruderFlag.find(lAccNo);
    if (vFound == m_dicPlunderIntruderFlag.end() || !vFound->second) {
        return;
    }
    auto& vFlag = *vFound->second;
    if (IntruderHIT) {
        vFlag.m_isIntruderHit = true;
    }
    // A kill counts only after a recorded hit; the killing blow may be that hit.
    if (IntruderKILL && vFlag.m_isIntruderHit) {
        vFlag.m_isIntruderKill = true;
    }
}

void JQ_PlayUI::RemoveIntruder(std::int64_t lAccNo)
{
    const auto vFound = m_dicPlunderIntruderFlag.find(lAccNo);
    // Without a main character to credit, the entry stays in the map, where GetBattlePoint can
    // still count it.
    if (vFound == m_dicPlunderIntruderFlag.end() || !m_vMainChar || !m_vMainChar->a_vUnitBaseDB()) {
        return;
    }
    if (auto vFlag = vFound->second) {
        if (vFlag->m_isIntruderHit) {
            m_vMainChar->AddBattlePoint(TerritoryPoints(Basic::IntruderHitBattlePoint));
        }
        // The kill is paid on top of the hit: with chart values of 10 and 50, a killed intruder
        // brings 60.
        if (vFlag->m_isIntruderKill) {
            m_vMainChar->AddBattlePoint(TerritoryPoints(Basic::IntruderKillBattlePoint));
        }
    }
    // Erased after paying, so the same visit can be neither paid twice nor counted again by
    // GetBattlePoint.
    m_dicPlunderIntruderFlag.erase(lAccNo);
}

// Sums the intruders still listed; those taken out by RemoveIntruder were credited there. A
// finishing call empties the map, so asking again returns 0 until new intruders enter.
std::int64_t JQ_PlayUI::GetBattlePoint(bool isFinish)
{
    std::int64_t lSum = 0;
    for (const auto& [lAccNo, vFlag] : m_dicPlunderIntruderFlag) {
        if (!vFlag) {
            continue;
        }
        if (vFlag->m_isIntruderHit) {
            lSum += TerritoryPoints(Basic::IntruderHitBattlePoint);
        }
        if (vFlag->m_isIntruderKill) {
            lSum += TerritoryPoints(Basic::IntruderKillBattlePoint);
        }
    }
    if (isFinish) {
        m_dicPlunderIntruderFlag.clear();
    }
    return lSum;
}

void JQ_PlayUI::PlunderBuffTimer(int iGenSecond)
{
    if (m_vDamageRateCoroutine) {
        StopRoutine(m_vDamageRateCoroutine);
    }
    // The stopped coroutine may already have raised the rate, so the new one starts from the plain
    // factor.
    m_fDR = 1.0f;
    m_vDamageRateCoroutine = StartRoutine(ExecPlunderBuffTimer(iGenSecond));
}

// A negative iGenSecond is a countdown to the crystal's return; a positive one is battle time
// already gone, which shortens the waits before the two raised rates.
engine::Routine JQ_PlayUI::ExecPlunderBuffTimer(int iGenSecond)
{
    auto vLabel = m_vGamePanel ? m_vGamePanel->a_vPlunderBuff() : nullptr;
    if (vLabel) {
        vLabel->GetObject()->SetActive(true);
    }
    // The crystal comes back first: the label counts the whole seconds down to 0.
    float fCounter = static_cast<float>(iGenSecond);
    while (iGenSecond < 0) {
        // Truncation toward zero moves the number as soon as a whole second is left: from -5 the
        // first label shows 4, and 0 appears once the counter passes -1.
        const int iWhole = static_cast<int>(std::trunc(fCounter));
        if (iWhole > iGenSecond) {
            iGenSecond = iWhole;
            ResetFormatKEY(vLabel, "text_key_plunder_crystal_respawn", {std::abs(iGenSecond)});
        }
        fCounter += engine::Time::UnscaledDelta();
        co_await engine::NextFrame{};
    }
    if (vLabel) {
        vLabel->SetText("");
    }
    int iWait = TerritorySeconds(Basic::DamageRateWaiting300);
    // After a countdown iGenSecond is 0 and the full wait applies. With a chart wait of 300 and
    // 120 seconds gone, 180 are left.
    if (iGenSecond >= 1) {
        iWait -= iGenSecond;
    }
    float fWait = static_cast<float>(iWait);
    while (iWait >= 1) {
        fWait -= engine::Time::UnscaledDelta();
        iWait = static_cast<int>(std::trunc(fWait));
        co_await engine::NextFrame{};
    }
    // The call-out needs the room's object list to have arrived; the rate below changes either
    // way.
    if (m_bOBJReady) {
        AddDynamicUI(kFuryCallUI, m_vPopupUIs, {});
    }
    m_fDR = TerritoryValue(Basic::DamageRate150);
    ResetFormatKEY(vLabel, "text_key_ui_format_val", {engine::Localization::Get("text_key_ui_guildwar_01")});

    // The whole seconds the first wait overshot (none, or more when the battle had already
    // passed it) are taken off the second.
    iWait += TerritorySeconds(Basic::DamageRateWaiting600) - TerritorySeconds(Basic::DamageRateWaiting300);
    fWait = static_cast<float>(iWait);
    // With chart waits of 300 and 600 and 700 seconds gone, the first wait starts at -400 and this
    // one at -100, so both loops are skipped and the last rate applies in the same frame.
    while (iWait >= 1) {
        fWait -= engine::Time::UnscaledDelta();
        iWait = static_cast<int>(std::trunc(fWait));
        co_await engine::NextFrame{};
    }
    if (m_bOBJReady) {
        AddDynamicUI(JQ_Constant::m_strBattleField200Call, m_vPopupUIs, {});
    }
    m_fDR = TerritoryValue(Basic::DamageRate200);
    ResetFormatKEY(vLabel, "text_key_ui_format_val", {engine::Localization::Get("text_key_ui_guildwar_02")});
    co_await engine::NextFrame{};
}

void JQ_PlayUI::OnPlunderSettleTime()
{
    // Goes on only when the war state has left Plunder while the real-time flag is still up.
    if (a_eStageType() != JQ_StageType::plunder ||
        JQ_AccountCtrl::a_eWarState() == JQ_GuildWarState::Plunder || !m_bRealTimePlunderFlag) {
        return;
    }
    m_bCannotUseNetOnExitMission = true;
    if (auto vResMGR = JQ_ResMGR::a_inst(); vResMGR && vResMGR->a_vNetworkCtrl()) {
        auto vNetwork = vResMGR->a_vNetworkCtrl();
        vNetwork->StartRoutine(vNetwork->Close(GROUP_TYPE::GAME_ROOM));
    }
    RemoveUNITs(JQ_RelationType::enemy, nullptr, nullptr, 0, 0, true);

    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vPopup =
        vUI ? vUI->AddDynamicUI(JQ_Constant::m_strChannelWaitingPopupUI, vUI->a_vPopupUIs(), {}) : nullptr;
    if (!vPopup) {
        return;
    }
    auto vWaiting = vPopup->GetComponent<JQ_ChannelWaitingCtrl>();
    if (!vWaiting) {
        // A popup without its controller would have no working button, so it is taken down again.
        vUI->DestroyUI(vPopup);
        return;
    }
    vUI->a_vChannelWaitingCTRL(vWaiting);
    vWaiting->ResetData(engine::Localization::Get("text_key_format_plunder_end_waitting"),
                        {CreateEventDelegate(Self(), "OnOpenGuildTerritory")},
                        JQ_ChannelWaitingCtrl::JQ_Button::OK);
    // Lowered only once the popup is set up: a later call then does nothing, whereas after a
    // failed popup it tries again.
    m_bRealTimePlunderFlag = false;
}

void JQ_PlayUI::AllyGuildCoreTimer(int iSecond)
{
    // Two loops running at once would write different times to the same panel.
    if (m_vCoroutineMyGuildCore) {
        StopRoutine(m_vCoroutineMyGuildCore);
    }
    m_vCoroutineMyGuildCore = StartRoutine(ExecAllyGuildCoreTimer(iSecond));
}

engine::Routine JQ_PlayUI::ExecAllyGuildCoreTimer(int iSecond)
{
    // Wall-clock time: the core's timer runs on while the game is paused.
    const engine::DateTime dtStart = engine::DateTime::Now();
    // One less than the start value, so the first pass already shows it: with 10, the 10 is
    // greater than 9.
    int iLastSecond = iSecond - 1;
    // Has no end of its own and runs until the coroutine is stopped.
    while (true) {
        const int iElapsed = static_cast<int>(std::trunc((engine::DateTime::Now() - dtStart).TotalSeconds()));
        const int iCurrent = iSecond + iElapsed;
        // The panel is touched only when the whole second grows. If the system clock is set back,
        // the last number stays until the count passes it.
        if (iCurrent > iLastSecond) {
            iLastSecond = iCurrent;
            if (m_vGamePanel) {
                m_vGamePanel->ResetCoreTimer(iCurrent);
            }
        }
        co_await engine::NextFrame{};
    }
}
