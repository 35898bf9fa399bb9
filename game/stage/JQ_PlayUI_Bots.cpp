/*
 * Creates the bots of a stage from their descriptions and steers them, along with the player's own
 * character under auto play. InitBOTs sizes m_vCharacterBOTs and calls MakeBot for each
 * description, which builds a record, creates the unit and applies the setup of the stage type. A
 * bot that could not be made leaves a null slot, so code walking that list tests each entry.
 * SetTarget and SetUseNetTarget are endless per-frame routines that choose targets, the first
 * against a local bot, the second against characters known from the network or the target panel.
 */
#include <random>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/charts/JQ_UnitBaseData.h"
#include "game/data/model/JQ_AutoPlayType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "game/hud/JQ_FieldPlayerListItemCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_BOT.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_RelationType.h"
#include "game/units/JQ_TriggerUnitType.h"

namespace {

// Squared distance under which two fighters look for targets around themselves.
constexpr float kTargetNearSq = 13.0f;
// Seconds between target picks in SetTarget; the network routine below uses its own, longer
// period.
constexpr float kLocalTargetPeriod = 0.3f;
constexpr float kNetTargetPeriod = 1.0f;
// Start of the ID range MoveTo draws from; the draw finds a unit only where IDs run on from here
// without a gap.
constexpr int kFirstSceneUnitID = 20001;

bool HasBotStage(JQ_StageType eType)
{
    // raid, arena, territory and duel
    return ((0x2e0U >> static_cast<unsigned>(eType)) & 1U) != 0;
}

bool AutoPlayOn()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    return vResMGR && vResMGR->a_eAutoPlayType() != JQ_AutoPlayType::none;
}

float DistanceSq(const Ref<JQ_UnitBase>& vA, const Ref<JQ_UnitBase>& vB)
{
    // Both references must be set, as they are used unchecked. The root is left out, so results
    // compare with squared limits: a limit of 13 is a distance of about 3.6.
    const glm::vec3 vDelta = vA->GetObject()->Position() - vB->GetObject()->Position();
    return vDelta.x * vDelta.x + vDelta.y * vDelta.y + vDelta.z * vDelta.z;
}

// The bot's record made from its description; none without its class row.
Shared<JQ_CharacterDB> MakeBotRecord(const JQ_BOT& vBot)
{
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    auto vClassRow = vCharts ? vCharts->GetData<JQ_ClassData>(JQ_ChartType::Class,
                                                              static_cast<int>(vBot.a_eBotClassType()))
                             : nullptr;
    if (!vClassRow) {
        return nullptr;
    }
    auto vDB = JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassRow);
    vDB->a_eGearSetID(vBot.a_eGearSet());
    // The clearing has to come before the loops below, or it would wipe the items, skills and
    // costumes they add.
    vDB->ClearInventory();
    vDB->ClearCharSkill();
    vDB->ClearCostume();
    vDB->a_eAutoType(JQ_AutoPlayType::useactive);
    vDB->a_lEXP(vBot.a_lBotExp());
    for (const auto& vItem : vBot.a_vBotITEMs()) {
        if (vItem) {
            vDB->AddITEM(vItem, false);
            vDB->EquipGEAR(vItem);
        }
    }
    for (const auto& vSkill : vBot.a_vBOTSKILLs()) {
        if (!vSkill) {
            continue;
        }
        vDB->AddSKILL(vSkill, true);
        // An ancient active skill is learned but takes no pad of its own.
        auto vRow = vSkill->a_vCharSkillData();
        if (!vRow || vRow->a_eGroup() != JQ_SkillGroup::Active_Ancient) {
            vDB->EquipSkill(vSkill);
        }
    }
    const auto eGearSet = vBot.a_eGearSet();
    const auto iGearSet = static_cast<std::size_t>(eGearSet);
    for (const auto& vCostume : vBot.a_vBOTCOSTUMEs()) {
        if (!vCostume) {
            continue;
        }
        vDB->AddCOSTUME(vCostume, false);
        const auto& vFlags = vCostume->a_bGearSet();
        // The costume is worn only if its flag for the bot's gear set is on. The size check covers
        // a short list: gear set 2 with two flags has no entry and is not equipped. The element
        // part is decided separately below, so it can be equipped without the costume itself.
        if (iGearSet < vFlags.size() && vFlags[iGearSet]) {
            vDB->EquipCOSTUME(vCostume);
        }
        if (vCostume->GetElementEquipState(eGearSet)) {
            vDB->EquipElementCOSTUME(vCostume);
        }
    }
    auto dicAncient = vDB->a_dicAncientForce();
    if (dicAncient) {
        // Entries are keyed by set group, so a later one with the same group replaces the earlier.
        // A new object is made from the three values, which keeps the record's state apart from
        // the description's.
        for (const auto& vAncient : vBot.a_vANCIENTs()) {
            if (vAncient) {
                (*dicAncient)[vAncient->a_iSetGroupID()] = Shared<JQ_AncientForce>::Make(
                    vAncient->a_iSetGroupID(), vAncient->a_bApplying(), vAncient->a_bLiberate());
            }
        }
    }
    // Runs last, once the skills and ancient forces are in the record.
    vDB->AncientActiveCheck(vDB);
    return vDB;
}

} // namespace

void JQ_PlayUI::InitBOTs()
{
    auto vRow = StageRow();
    if (!vRow) {
        return;
    }
    // Cleared before the stage type is tested, so entering a stage without bots also drops those
    // of the previous one.
    m_vCharacterBOTs.clear();
    const JQ_StageType eType = vRow->a_eType();
    if (!HasBotStage(eType)) {
        return;
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    const auto vBots = vResMGR ? vResMGR->a_vBOTs() : std::vector<Shared<JQ_BOT>>();
    if (vBots.empty()) {
        // MakeBot normally switches these labels for a territory; with no bots it never runs, so
        // the switch is made here.
        if (eType == JQ_StageType::territory && m_vGamePanel) {
            m_vGamePanel->ShowDamageLabel(false);
            m_vGamePanel->ShowDamageSlider(false);
            m_vGamePanel->ShowPlayerPointLabel(true);
        }
        return;
    }
    // One slot per description, filled in advance with null, because MakeBot writes by index and
    // may return without writing.
    m_vCharacterBOTs.assign(vBots.size(), nullptr);
    if (m_vMainChar) {
        m_vMainChar->a_eRelationType(JQ_RelationType::alliance);
    }
    for (std::size_t i = 0; i < vBots.size(); ++i) {
        if (vBots[i]) {
            MakeBot(*vBots[i], static_cast<int>(i));
        }
    }
}

void JQ_PlayUI::MakeBot(const JQ_BOT& vDesc, int iIndex)
{
    auto vDB = MakeBotRecord(vDesc);
    if (!vDB) {
        return;
    }
    RevCoreLevel(vDB);
    // The stats are brought up to date before CreateUnit, so the unit starts from a finished
    // record.
    vDB->UpdateSTATs();
    const JQ_StageType eType = a_eStageType();
    const bool bOneOnOne = eType == JQ_StageType::arena || eType == JQ_StageType::duel;
    auto vBot = CreateUnit(vDB, nullptr, JQ_UnitType::Char, glm::vec3(0.0f), vDesc.a_vPosition(),
                           vDesc.a_vRotation(), bOneOnOne, 0)
                    .As<JQ_CharacterCtrl>();
    if (!vBot) {
        return;
    }
    // Stored before the stage switch below, since MoveTo walks this list and would otherwise miss
    // the bot just made.
    m_vCharacterBOTs[iIndex] = vBot;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    vBot->a_lUnitID(static_cast<std::int64_t>(vBot->a_iID()));
    vBot->a_eTriggerUnitTYPE(JQ_TriggerUnitType::Char);
    vBot->a_eNetHostTYPE(JQ_NetOBJType::Unit);
    vBot->a_eUnitTYPE(JQ_UnitType::Char);
    vBot->a_strNickName(vDesc.a_strBotNickName());
    vBot->a_strGuildName(vDesc.a_strGuildName());
    vBot->a_iGuildSymbolID(vDesc.a_iGuildSymbolID());
    vBot->a_eRelationType(vDesc.a_eRelationType());
    // The bot is hosted under the local account's serial number, or 0 when there is no current
    // account.
    vBot->ResetHostID(vAccount ? vAccount->a_lSerialNO() : 0);
    vBot->a_vTeam(1);
    auto vGauge = vBot->a_vDynamicGaugeCtrl();
    if (vGauge) {
        vGauge->a_strNickname(vDesc.a_strBotNickName());
        vGauge->ResetGuildInfo(vDesc.a_strGuildName(), vDesc.a_iGuildSymbolID(), true);
    }
    switch (eType) {
    case JQ_StageType::raid:
        if (vGauge) {
            vGauge->a_UseSymbol(false);
        }
        if (m_vGamePanel) {
            m_vGamePanel->ResetPartyMemberDATA(vBot, true);
        }
        // Called once per bot made, and each call sends all bots so far to one new goal. With
        // three bots, the third call decides where all of them head.
        MoveTo();
        break;
    case JQ_StageType::arena:
    case JQ_StageType::duel:
        MoveBotMAIN(vBot, m_vMainChar);
        if (m_vGamePanel) {
            m_vGamePanel->ResetBotUI(vBot, iIndex);
        }
        if (auto vAncient = vDB->GetSKILL(JQ_SkillSLOT::ancient_Active)) {
            vAncient->AncinetFirstReuseTime();
        }
        break;
    case JQ_StageType::territory:
        if (vGauge) {
            vGauge->a_UseSymbol(false);
        }
        if (m_vGamePanel) {
            m_vGamePanel->ResetPartyMemberDATA(vBot, true);
            m_vGamePanel->ShowDamageLabel(false);
            m_vGamePanel->ShowDamageSlider(false);
            m_vGamePanel->ShowPlayerPointLabel(true);
        }
        break;
    default:
        break;
    }
}

void JQ_PlayUI::MoveTo()
{
    const int iCount = static_cast<int>(m_dicUNIT.size());
    if (iCount < 1) {
        return;
    }
    // A draw of its own, not the shared one that peers keep in step: the last
    // candidate is never drawn unless it is the only one.
    std::mt19937 vRandom(std::random_device{}());
    // With five units the draw is 0 to 3, giving IDs 20001 to 20004; with one or two units it can
    // only be 0. An ID that finds no unit leaves the bots as they are.
    std::uniform_int_distribution<int> vDraw(0, std::max(0, iCount - 2));
    auto vGoal = FindUnit<JQ_AnimatableUnit>(kFirstSceneUnitID + vDraw(vRandom));
    if (!vGoal) {
        return;
    }
    const glm::vec3 vPOS = vGoal->GetObject()->Position();
    for (const auto& vBot : m_vCharacterBOTs) {
        if (vBot) {
            vBot->PickAutoTarget(vPOS);
        }
    }
}

bool JQ_PlayUI::IsTerritoryWithBots()
{
    return a_eStageType() == JQ_StageType::territory && HasBots();
}

void JQ_PlayUI::UpdateBots()
{
    if (!IsTerritoryWithBots() || !m_vMainChar) {
        return;
    }
    for (const auto& vBot : m_vCharacterBOTs) {
        if (!vBot) {
            continue;
        }
        auto vDB = vBot->a_vUnitBaseDB();
        auto vData = vDB ? vDB->a_vUnitBaseData() : nullptr;
        // Without unit data the range counts as 0, so the bot closes in at any positive distance.
        const float fRange = vData ? vData->a_fRange() : 0.0f;
        const float fDistance = vBot->GetDistance(vBot->GetObject()->Position(), m_vMainChar, true, true);
        if (fDistance > fRange) {
            MoveBotMAIN(vBot, m_vMainChar);
        }
    }
}

void JQ_PlayUI::BotResetPOS(glm::vec3 vPOS)
{
    if (!IsTerritoryWithBots()) {
        return;
    }
    for (const auto& vBot : m_vCharacterBOTs) {
        if (vBot) {
            vBot->ResetPOS(vPOS);
        }
    }
}

void JQ_PlayUI::BotPickAutoTarget(glm::vec3 vPOS)
{
    if (!IsTerritoryWithBots()) {
        return;
    }
    for (const auto& vBot : m_vCharacterBOTs) {
        if (!vBot) {
            continue;
        }
        if (auto vDB = vBot->a_vCharacterDB()) {
            // Auto mode is set again before the pick, so a bot whose mode was changed meanwhile
            // goes back to useactive.
            vDB->a_eAutoType(JQ_AutoPlayType::useactive);
        }
        vBot->PickAutoTarget(vPOS);
    }
}

engine::Routine JQ_PlayUI::SetTarget(JQ_StageType eType)
{
    Ref<JQ_CharacterCtrl> vTarget;
    // Chosen once, before the first wait: the last bot present wins, and the choice is not
    // renewed. The routine therefore has to start after InitBOTs has filled the list.
    for (const auto& vBot : m_vCharacterBOTs) {
        if (vBot) {
            vTarget = vBot;
        }
    }
    float fTimer = 0.0f;
    while (true) {
        if (eType == JQ_StageType::arena || eType == JQ_StageType::duel) {
            // At 0.125 seconds a frame the timer reaches 0.375 after three frames and the pick
            // comes on the fourth. While the ready popup is open the timer stays full, so the pick
            // follows on the first frame after it closes.
            if (fTimer < kLocalTargetPeriod) {
                fTimer += engine::Time::Delta();
            } else if (!m_vArenaReadyPopupUI && vTarget && m_vMainChar) {
                fTimer = 0.0f;
                // When near, each fighter searches around its own position; when apart, around the
                // other's, which draws them together. A distance of 3 gives 9 and counts as near,
                // 4 gives 16 and does not.
                const bool bNear = DistanceSq(m_vMainChar, vTarget) < kTargetNearSq;
                const glm::vec3 vMainPOS = m_vMainChar->GetObject()->Position();
                const glm::vec3 vTargetPOS = vTarget->GetObject()->Position();
                vTarget->PickAutoTarget(bNear ? vTargetPOS : vMainPOS);
                if (AutoPlayOn()) {
                    m_vMainChar->PickAutoTarget(bNear ? vMainPOS : vTargetPOS);
                }
            }
        }
        co_await engine::NextFrame();
    }
}

engine::Routine JQ_PlayUI::SetUseNetTarget(JQ_StageType eType)
{
    Ref<JQ_CharacterCtrl> vTarget;
    float fTimer = 0.0f;
    while (true) {
        switch (eType) {
        case JQ_StageType::battlefield:
        case JQ_StageType::plunder:
            // Read anew each frame, so a change of the selected target takes effect at once and
            // clearing it stops further moves.
            vTarget = m_vTargetCharCtrl ? m_vTargetCharCtrl->a_vITEM() : nullptr;
            break;
        case JQ_StageType::arena:
        case JQ_StageType::realtimeduel:
            // Searched only while no target is held, so the opponent does not switch between
            // frames. Other stage types never set a target, and the routine then just idles.
            if (!vTarget) {
                for (const auto& [lUnitID, vCHAR] : m_dicCHARs) {
                    if (vCHAR && vCHAR != m_vMainChar) {
                        vTarget = vCHAR;
                    }
                }
            }
            break;
        default:
            break;
        }
        if (fTimer < kNetTargetPeriod) {
            fTimer += engine::Time::Delta();
        } else if (!m_vArenaReadyPopupUI && AutoPlayOn() && vTarget && m_vMainChar &&
                   !m_vMainChar->a_vAISkill() && !m_vMainChar->a_bRunTO()) {
            fTimer = 0.0f;
            MoveMAIN(vTarget);
        }
        co_await engine::NextFrame();
    }
}
