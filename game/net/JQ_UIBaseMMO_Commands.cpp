/*
 * Applies messages from other players to local units, characters and the play scene, and sends the
 * player's own location and battlefield state. The handlers drop a null message, look up the
 * target and pass the work on, ignoring a target that is not there. Two Make functions turn the
 * parallel lists of a message into gear items and a damage table. SendCC_BATTLE_INFO gathers kill
 * counts and monster damage in the same layout that OnCC_BATTLEFIELD_INFO later unpacks on the
 * receiving side.
 */
#include "game/net/JQ_UIBaseMMO.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CC_ACTION.h"
#include "game/net/packets/CC_ARENAGIVEUP.h"
#include "game/net/packets/CC_BATTLEFIELDINFO.h"
#include "game/net/packets/CC_EQUIPITEMINFO.h"
#include "game/net/packets/CC_FIXLOCATION.h"
#include "game/net/packets/CC_JOYCMD.h"
#include "game/net/packets/CC_RUN_TO.h"
#include "game/net/packets/CC_TRIGGER.h"
#include "game/pvp/JQ_BattleFieldTeamGaugeCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TriggerCtrl.h"
#include "game/stage/JQ_TriggerType.h"
#include "game/units/JQ_AnimatableUnit.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// The battlefield's stage kind.
constexpr std::uint8_t kBattlefield = 2;
// The squad of the monster whose damage per player the battlefield tracks.
constexpr std::uint8_t kTrackedSquad = 1;

// Gives 0 when the chart manager or the account is missing.
std::int64_t OwnSerialNO()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    return vAccount ? vAccount->a_lSerialNO() : 0;
}

// The panel of the current play scene, when both exist.
Ref<JQ_GamePanelCtrl> PlayPanel(Ref<JQ_PlayUI>& vPlay)
{
    // The scene is also handed back through vPlay. A non-null panel implies a non-null scene, so
    // callers test the panel alone and may then use vPlay.
    vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    return vPlay ? vPlay->a_vGamePanel() : nullptr;
}

// The trigger controller of a host; a deletion never makes one.
Ref<JQ_TriggerCtrl> HostTriggerCtrl(const Ref<JQ_OBJBase>& vHOST, bool bDeleted)
{
    if (auto vCtrl = vHOST->a_vTriggerCtrl()) {
        return vCtrl;
    }
    // A deletion for a host without a controller yields null, and the callers then stop, as there
    // is nothing to delete.
    return bDeleted ? nullptr : vHOST->InitTriggerCtrl();
}

} // namespace

// Reads one item across the parallel lists: index i of each list belongs to the same item. The
// result can be shorter than the message, since an item that cannot be created is skipped, so its
// indexes must not be matched against the message's.
std::vector<Shared<JQ_GearItem>> JQ_UIBaseMMO::MakeEquipITEMs(const CC_EQUIPITEMINFO& vMSG)
{
    // A cut body leaves its later lists short; an entry is only whole up to the
    // shortest of them.
    const std::size_t iCount =
        std::min({vMSG.m_iItemID.size(), vMSG.m_iTranscendence.size(), vMSG.m_iReinforce.size(),
                  vMSG.m_iUpgrade.size(), vMSG.m_btGrade.size(), vMSG.m_lGUID.size(), vMSG.m_iOption.size(),
                  vMSG.m_fOptionRate.size()});
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    std::vector<Shared<JQ_GearItem>> vITEMs;
    if (!vChartMGR) {
        return vITEMs;
    }
    for (std::size_t i = 0; i < iCount; ++i) {
        auto vItemData = vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, vMSG.m_iItemID[i]);
        auto vItem = vItemData ? JQ_ItemBase::CreateItem<JQ_GearItem>(vItemData) : nullptr;
        if (!vItem) {
            continue;
        }
        vItem->a_iTranscendence(vMSG.m_iTranscendence[i]);
        vItem->a_iReinforce(vMSG.m_iReinforce[i]);
        vItem->a_iUpgrade(vMSG.m_iUpgrade[i]);
        vItem->a_eGrade(static_cast<JQ_ItemGradeType>(vMSG.m_btGrade[i]));
        vItem->a_lGUID(vMSG.m_lGUID[i]);
        const auto& vOptionIDs = vMSG.m_iOption[i];
        const auto& vRates = vMSG.m_fOptionRate[i];
        // The same rule holds inside an item: three option IDs with two rates give two options.
        const std::size_t iOptions = std::min(vOptionIDs.size(), vRates.size());
        auto& dicOptions = vItem->a_dicItemOptions();
        for (std::size_t j = 0; j < iOptions; ++j) {
            auto vOptionData = vChartMGR->GetOption(vOptionIDs[j]);
            // An item holds one option per stat type. The first one listed wins, and a later
            // option for the same stat is dropped.
            if (!vOptionData || dicOptions.contains(vOptionData->a_eStatType())) {
                continue;
            }
            dicOptions[vOptionData->a_eStatType()] =
                JQ_ItemOptionBase::CopyOption<JQ_ItemOptionBase>(vOptionData, vItemData, vRates[j]);
        }
        // Skill and stats come last, once the grade, the upgrade values and the options are all in
        // place.
        vItem->CreateItemSkill();
        vItem->UpdateSTATs();
        vITEMs.push_back(vItem);
    }
    return vITEMs;
}

// Pairs each user ID with the damage at the same index. Three IDs and two damages give two
// entries, and an ID listed twice keeps its last damage.
engine::OrderedMap<std::int64_t, int> JQ_UIBaseMMO::MakeDamageTable(const CC_BATTLEFIELDINFO& vMSG)
{
    engine::OrderedMap<std::int64_t, int> dicDamage;
    const std::size_t iCount = std::min(vMSG.m_lstUserID.size(), vMSG.m_iDamage.size());
    for (std::size_t i = 0; i < iCount; ++i) {
        dicDamage[vMSG.m_lstUserID[i]] = vMSG.m_iDamage[i];
    }
    return dicDamage;
}

void JQ_UIBaseMMO::OnCC_JOYCMD(Shared<CC_JOYCMD> vMSG)
{
    if (!vMSG) {
        return;
    }
    auto vUNIT = FindUNIT<JQ_AnimatableUnit>(static_cast<JQ_UnitType>(vMSG->m_btUnitTYPE), vMSG->m_lUnitID);
    if (vUNIT) {
        vUNIT->OnCC_JOYCMD(SelfAs<JQ_UIBaseMMO>(), vMSG);
    }
}

void JQ_UIBaseMMO::OnCC_RUN_TO(Shared<CC_RUN_TO> vMSG)
{
    if (!vMSG) {
        return;
    }
    auto vRunner = FindUNIT<JQ_UnitBase>(static_cast<JQ_UnitType>(vMSG->m_btUnitType), vMSG->m_lUnitID);
    if (!vRunner) {
        return;
    }
    // The goal may be null when it is not known here; the runner is still placed and RunTO is
    // called with the null goal.
    auto vGOAL = FindUNIT<JQ_AnimatableUnit>(static_cast<JQ_UnitType>(vMSG->m_btGoalType), vMSG->m_lGoalID);
    // The run flag is cleared and the sender's position applied before the new run starts, so that
    // the run does not begin from an outdated place.
    vRunner->a_bRunTO(false);
    vRunner->RevPOS(vMSG->m_fPosX, vMSG->m_fPosY, vMSG->m_fPosZ);
    // Only an animatable unit can run; the base's run does nothing.
    if (auto vAnimatable = vRunner.As<JQ_AnimatableUnit>()) {
        vAnimatable->RunTO(vGOAL);
    }
}

void JQ_UIBaseMMO::OnCC_FIXLOCATION(Shared<CC_FIXLOCATION> vMSG)
{
    if (!vMSG) {
        return;
    }
    if (auto vCHAR = FindCHAR(vMSG->m_lUnitID)) {
        vCHAR->OnCC_FIXLOCATION(vMSG);
    }
}

void JQ_UIBaseMMO::OnCC_ARENAGIVEUP(Shared<CC_ARENAGIVEUP> vMSG)
{
    if (!vMSG) {
        return;
    }
    auto vPlay = a_vCurrentUI().As<JQ_PlayUI>();
    if (!vPlay) {
        return;
    }
    // The player wins unless the one giving up is the player's own character. If unit 7 gives up,
    // the flag is false on unit 7's client and true on the others in the play scene.
    const bool bMine = m_vMainChar && vMSG->m_lUnitID == m_vMainChar->a_lUnitID();
    vPlay->a_bPvpWinFlag(!bMine);
    // The win flag has to be set before this trigger runs, because the end of the match may read
    // it.
    if (auto vGameMGR = JQ_GameMGR::a_inst()) {
        vGameMGR->DoTRIGGER(JQ_TriggerType::endpvp, SelfAs<JQ_UIBaseMMO>());
    }
}

void JQ_UIBaseMMO::OnCC_ACTION(Ref<JQ_OBJBase> vHOST, Shared<CC_ACTION> vMSG, int iActionID, bool bDoAction)
{
    if (!vHOST || !vMSG) {
        return;
    }
    auto vCtrl = HostTriggerCtrl(vHOST, vMSG->m_bDeleted);
    if (!vCtrl) {
        return;
    }
    // The net host named in the message is separate from vHOST, which owns the trigger controller.
    // It is passed on as found, even when the lookup gives null.
    auto vActionHost = FindNetObjHOST(static_cast<JQ_NetOBJType>(vMSG->m_btNetHostTYPE), vMSG->m_lNetHostID);
    vCtrl->OnCC_ACTION(vMSG, vActionHost, iActionID, bDoAction);
}

void JQ_UIBaseMMO::OnCC_TRIGGER(Ref<JQ_OBJBase> vHOST, Shared<CC_TRIGGER> vMSG, int iTriggerID)
{
    if (!vHOST || !vMSG) {
        return;
    }
    if (auto vCtrl = HostTriggerCtrl(vHOST, vMSG->m_bDeleted)) {
        vCtrl->OnCC_TRIGGER(vMSG, iTriggerID);
    }
}

void JQ_UIBaseMMO::SendCC_FIXLOCATION(std::int64_t lTargetID)
{
    if (!a_bUseNET() || !m_vMainChar) {
        return;
    }
    if (auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM)) {
        vSession->SendCS_BROADCASTING(lTargetID, m_vMainChar->GetCC_FIXLOCATION());
    }
}

void JQ_UIBaseMMO::OnCC_EQUIPINFO(Shared<CC_EQUIPITEMINFO> vMSG)
{
    if (!vMSG) {
        return;
    }
    // Gear changes of others are applied in the square only; in other scenes the message is
    // ignored.
    if (!a_vCurrentUI().As<JQ_SquareUI>()) {
        return;
    }
    if (vMSG->m_lUnitID == OwnSerialNO()) {
        // The room relays the player's own change back: it has been announced.
        if (auto vShiftMGR = JQ_ShiftItemMGR::a_inst()) {
            vShiftMGR->a_vChangeDATA().clear();
        }
        return;
    }
    auto vCHAR = FindCHAR(vMSG->m_lUnitID);
    auto vDB = vCHAR ? vCHAR->a_vCharacterDB() : nullptr;
    if (!vDB) {
        return;
    }
    for (const auto& vITEM : MakeEquipITEMs(*vMSG)) {
        // Each item is added to the inventory before it is equipped. Stats are updated once after
        // the loop, and the character's gear is reset last, when the data is complete.
        vDB->AddITEM(vITEM, false);
        vDB->EquipGEAR(vITEM);
    }
    vDB->UpdateSTATs();
    vCHAR->ResetGEARs();
}

void JQ_UIBaseMMO::OnCC_BATTLEFIELD_INFO(Shared<CC_BATTLEFIELDINFO> vMSG)
{
    if (!vMSG) {
        return;
    }
    Ref<JQ_PlayUI> vPlay;
    auto vPanel = PlayPanel(vPlay);
    if (!vPanel || !vPanel->a_vBattlefieldPlayerListCtrl()) {
        return;
    }
    if (auto vGauge = vPanel->a_vBattleFieldTeamGaugeCtrl()) {
        // Index 0 is blue and index 1 is red, the order SendCC_BATTLE_INFO reads them in. Init
        // follows once both pairs are set.
        vGauge->a_iTeamKillCount({vMSG->m_iTeamBlueKill, vMSG->m_iTeamRedKill});
        vGauge->a_iKillCount({vMSG->m_iBlueKill, vMSG->m_iRedKill});
        vGauge->Init();
    }
    // The loop runs over a copy of the unit map, so a change to m_dicUNIT during the calls below
    // cannot invalidate the iteration.
    for (const auto& [iInstID, vUNIT] : engine::OrderedMap<int, Ref<JQ_UnitBase>>(m_dicUNIT)) {
        auto vSpawn = vUNIT ? vUNIT->a_vSpawnData() : nullptr;
        if (!vSpawn || vSpawn->a_btSquad() != kTrackedSquad) {
            continue;
        }
        // A new table replaces the unit's old one, so a player absent from the message has no
        // entry left. Each entry is written before the damage display of that player is reset.
        auto dicDamage = Shared<engine::OrderedMap<std::int64_t, int>>::Make();
        vUNIT->a_dicMonSpawnDamage(dicDamage);
        for (const auto& [lUserID, iDamage] : MakeDamageTable(*vMSG)) {
            (*dicDamage)[lUserID] = iDamage;
            vUNIT->ResetDamageUI(lUserID, vPlay);
        }
        // Only the first unit of the tracked squad receives the table; the message carries damage
        // for one monster.
        return;
    }
}

void JQ_UIBaseMMO::SendCC_BATTLE_INFO(std::int64_t lTargetID)
{
    Ref<JQ_PlayUI> vPlay;
    auto vPanel = PlayPanel(vPlay);
    // The panel is tested first, as it guarantees that vPlay can be dereferenced here.
    if (!vPanel || static_cast<std::uint8_t>(vPlay->a_eStageType()) != kBattlefield) {
        return;
    }
    auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM);
    if (!vSession) {
        return;
    }
    auto vMSG = Shared<CC_BATTLEFIELDINFO>::Make();
    if (auto vGauge = vPanel->a_vBattleFieldTeamGaugeCtrl()) {
        vMSG->m_iTeamBlueKill = vGauge->a_iTeamKillCount()[0];
        vMSG->m_iTeamRedKill = vGauge->a_iTeamKillCount()[1];
        vMSG->m_iBlueKill = vGauge->a_iKillCount()[0];
        vMSG->m_iRedKill = vGauge->a_iKillCount()[1];
    }
    for (const auto& [iInstID, vUNIT] : engine::OrderedMap<int, Ref<JQ_UnitBase>>(m_dicUNIT)) {
        auto vSpawn = vUNIT ? vUNIT->a_vSpawnData() : nullptr;
        auto dicDamage =
            vSpawn && vSpawn->a_btSquad() == kTrackedSquad ? vUNIT->a_dicMonSpawnDamage() : nullptr;
        // A tracked unit without a table is passed over and the search goes on. The first one that
        // has a table fills the message and ends the loop.
        if (!dicDamage) {
            continue;
        }
        for (const auto& [lUserID, iDamage] : *dicDamage) {
            // Both lists grow in step, so index i names a player and that player's damage, as
            // MakeDamageTable expects.
            vMSG->m_lstUserID.push_back(lUserID);
            vMSG->m_iDamage.push_back(iDamage);
        }
        break;
    }
    // The message goes out even if no gauge or no damage table was found; the kill counts and the
    // damage lists are filled independently.
    vSession->SendCS_BROADCASTING(lTargetID, vMSG);
}
