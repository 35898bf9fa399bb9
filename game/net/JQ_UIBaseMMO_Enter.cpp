// How players appear in each other's shared scenes and leave them again.

#include <algorithm>

#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/charts/JQ_StageBotData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_EquipType.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildLeague.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/JQ_Netstick.h"
#include "game/net/JQ_Session.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/net/packets/CC_ANCIENT.h"
#include "game/net/packets/CC_CHAR_ACTION.h"
#include "game/net/packets/CC_CHAR_TRIGGER.h"
#include "game/net/packets/CC_COSTUME.h"
#include "game/net/packets/CC_ENTER.h"
#include "game/net/packets/CC_FIXLOCATION.h"
#include "game/net/packets/CC_ITEM.h"
#include "game/net/packets/CC_SKILL.h"
#include "game/net/packets/CS_LEAVE_ACK.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/stage/JQ_CutsceneCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TriggerCtrl.h"
#include "game/units/JQ_CameraCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_TriggerUnitType.h"

namespace {

constexpr std::uint8_t kNoticeEnter = 1;
constexpr std::uint8_t kNoticeLeave = 2;
constexpr int kNoGuildSymbol = -1;
constexpr int kAnimDead = 410;
// FillEntryRecord walks the gear parts 0 to 9; a further part would not reach other players unless
// this count grows with it.
constexpr int kEquipPartCount = 10;

// Returns null without a chart manager, so callers handle a missing manager and a missing row with
// the same check.
template <class T> Shared<T> GlobalRow(JQ_ChartType eType, int iID)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->GetData<T>(eType, iID) : nullptr;
}

// The player's guild as others see it: none while a leave is pending.
struct GuildShown {
    std::string strName;
    int iSymbolID = kNoGuildSymbol;
    JQ_GuildLeague eLeague = JQ_GuildLeague::None;
};

// With bHideLeaving set, a pending leave hides the guild's name and symbol. SendCC_ENTER asks for
// that view, while the player's own gauge uses false and keeps showing the guild.
GuildShown OwnGuild(bool bHideLeaving)
{
    GuildShown vShown;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    if (!vGuild) {
        return vShown;
    }
    // The league is taken before the check for a pending leave, so it remains set even when the
    // name and symbol are withheld.
    vShown.eLeague = vGuild->a_eLeague();
    const auto& vPersonal = vAccount->a_vGuildPersonalInfo();
    if (bHideLeaving && vPersonal && vPersonal->a_iDeletedSecond() != 0) {
        return vShown;
    }
    vShown.strName = vGuild->a_strGuildName();
    vShown.iSymbolID = vGuild->a_iSymbolID();
    return vShown;
}

bool IsSquare()
{
    return static_cast<bool>(JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>());
}

Ref<JQ_PlayUI> PlayScene()
{
    return JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
}

// The overhead gauge goes away for good: it deletes itself on that message.
void RemoveGauge(const Ref<JQ_CharacterCtrl>& vCHAR)
{
    if (auto vGauge = vCHAR->a_vDynamicGaugeCtrl()) {
        vGauge->GetObject()->SendMessage("ExeuteDeleteDelegate");
    }
    vCHAR->a_vDynamicGaugeCtrl(nullptr);
}

// Rebuilds one gear item from a peer's entry, the counterpart of what FillEntryRecord writes.
// Returns null if the item cannot be created, and BuildPeerChar then skips it.
Shared<JQ_GearItem> ItemFromEntry(const CC_ITEM& vEntry)
{
    auto vItemData = GlobalRow<JQ_ItemData>(JQ_ChartType::Item, vEntry.m_iItemID);
    auto vItem = JQ_ItemBase::CreateItem<JQ_GearItem>(vItemData);
    if (!vItem) {
        return nullptr;
    }
    vItem->a_iTranscendence(vEntry.m_iTranscendence);
    vItem->a_iReinforce(vEntry.m_iReinforce);
    vItem->a_iUpgrade(vEntry.m_iUpgrade);
    vItem->a_eGrade(static_cast<JQ_ItemGradeType>(vEntry.m_btGrade));
    // A cut body leaves the rating list short: options past it have no rating.
    const auto iCount = std::min(vEntry.m_iOption.size(), vEntry.m_fOptionRate.size());
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    for (std::size_t i = 0; i < iCount; ++i) {
        auto vOptionData = vChartMGR ? vChartMGR->GetOption(vEntry.m_iOption[i]) : nullptr;
        // An unknown option is left out on its own; the options after it keep their ratings, as
        // both are read by the same index.
        if (!vOptionData) {
            continue;
        }
        auto vOption =
            JQ_ItemOptionBase::CopyOption<JQ_ItemOptionBase>(vOptionData, vItemData, vEntry.m_fOptionRate[i]);
        auto& dicOptions = vItem->a_dicItemOptions();
        // The first option for a stat stays; a later one for the same stat is discarded.
        if (!dicOptions.contains(vOptionData->a_eStatType())) {
            dicOptions[vOptionData->a_eStatType()] = vOption;
        }
    }
    vItem->CreateItemSkill();
    vItem->UpdateSTATs();
    return vItem;
}

void ApplySkill(const Shared<JQ_CharacterDB>& vDB, const CC_SKILL& vEntry)
{
    auto vData = GlobalRow<JQ_CharSkillData>(JQ_ChartType::CharSkill, vEntry.m_iSkillID);
    auto vSkill = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(vData);
    if (!vSkill) {
        return;
    }
    // An empty list means that the skill keeps the levels it was created with.
    if (!vEntry.m_vLevels.empty()) {
        // Levels are indexed by stat: only the places the skill has take a value.
        auto vLevels = vSkill->a_iSkillLevel();
        // For a skill with five places, three sent levels replace the first three and leave the
        // other two alone; of seven sent levels, the last two are ignored.
        const auto iCount = std::min(vLevels.size(), vEntry.m_vLevels.size());
        std::copy_n(vEntry.m_vLevels.begin(), iCount, vLevels.begin());
        vSkill->a_iSkillLevel(std::move(vLevels));
    }
    vSkill->a_IsEquip(vEntry.m_bEquip);
    vSkill->a_IsLearning(true);
    vSkill->UpdateSTATs();
    // The levels and flags are set and the stats updated before the skill enters the character's
    // data, and it is added there before it can be equipped.
    vDB->AddSKILL(vSkill, true);
    if (vEntry.m_bEquip) {
        vDB->EquipSkill(vSkill);
    }
}

// The start place of a peer in a team stage: its team's bot row, zero without one.
void TeamPlace(const Shared<JQ_CharacterDB>& vDB, std::uint8_t btTEAM, glm::vec3& vPOS, glm::vec3& vROT)
{
    const auto eStage = JQ_UIBase::a_eStageTYPE();
    // In battlefield, arena and plunder the team number is the row itself. Melee folds it onto two
    // rows by its lowest bit, so team 4 uses row 0 and team 5 uses row 1. Other stages leave the
    // caller's position and rotation untouched.
    std::size_t iRow = btTEAM;
    switch (eStage) {
    case JQ_StageType::battlefield:
    case JQ_StageType::arena:
    case JQ_StageType::plunder:
        break;
    case JQ_StageType::melee:
        iRow = btTEAM & 1;
        break;
    default:
        return;
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vStageDB = vResMGR ? vDB->GetStageDB(vResMGR->a_iCurrentStageID()) : nullptr;
    auto vStageData = vStageDB ? vStageDB->a_vStageData() : nullptr;
    // The team number comes from a message and can exceed the rows, so it is checked before
    // indexing. With two rows, team 2 in an arena leaves the place unchanged.
    if (!vStageData || iRow >= vStageData->a_vStageBotData().size()) {
        return;
    }
    if (const auto& vRow = vStageData->a_vStageBotData()[iRow]) {
        vPOS = vRow->a_vPosition();
        vROT = vRow->a_vRotation();
    }
}

} // namespace

// Creates the player's own character from the account's current character data, registers it and
// adapts its gauge to the scene. The camera target is set afterwards in either case, to null if no
// character was made.
void JQ_UIBaseMMO::InitMainChar(glm::vec3 vPOS, glm::vec3 vROT)
{
    m_vCharacterBOTs.clear();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    m_vMainChar =
        CreateUnit(vDB, nullptr, JQ_UnitType::Char, vPOS, vPOS, vROT, true, 0).As<JQ_CharacterCtrl>();
    if (m_vMainChar) {
        const auto vGuild = OwnGuild(false);
        // The account's serial number serves as the unit ID. OnCC_ENTER and OnCS_LEAVE_ACK compare
        // against it to ignore messages about the player. It has to be set before ResetHostID,
        // which is given the same value.
        m_vMainChar->a_lUnitID(vAccount->a_lSerialNO());
        m_vMainChar->a_eTriggerUnitTYPE(JQ_TriggerUnitType::Main);
        m_vMainChar->a_eNetHostTYPE(JQ_NetOBJType::Char);
        m_vMainChar->ResetNetstick(m_vNetstick);
        m_vMainChar->ResetHostID(m_vMainChar->a_lUnitID());
        m_vMainChar->a_strNickName(vAccount->a_strNickName());
        m_vMainChar->a_strGuildName(vGuild.strName);
        m_vMainChar->a_iGuildSymbolID(vGuild.iSymbolID);
        RegCHAR(m_vMainChar);

        if (auto vGauge = m_vMainChar->a_vDynamicGaugeCtrl()) {
            vGauge->a_strNickname(vAccount->a_strNickName());
            // The gauge follows the scene: the square shows the guild with its league, a play
            // scene adjusts it by stage, and elsewhere the gauge is removed.
            if (IsSquare()) {
                vGauge->ResetGuildInfo(vGuild.strName, vGuild.iSymbolID, vGuild.eLeague, true);
            } else if (!PlayScene()) {
                RemoveGauge(m_vMainChar);
            } else {
                // This is the common setting for play scenes; the switch below then changes only
                // what a stage needs different.
                vGauge->ResetGuildInfo(vGuild.strName, vGuild.iSymbolID, true);
                switch (a_eStageTYPE()) {
                case JQ_StageType::battlefield:
                case JQ_StageType::arena:
                case JQ_StageType::plunder:
                case JQ_StageType::duel:
                case JQ_StageType::realtimeduel:
                    vGauge->ResetTeamColor(m_vMainChar->a_vTeam());
                    break;
                case JQ_StageType::subjugate:
                case JQ_StageType::territory:
                    vGauge->a_UseSymbol(false);
                    break;
                case JQ_StageType::melee:
                    vGauge->a_UseSymbol(false);
                    vGauge->a_vActiveSymbol(false);
                    break;
                case JQ_StageType::mission:
                case JQ_StageType::daily:
                case JQ_StageType::kaya:
                case JQ_StageType::raid:
                case JQ_StageType::realtimeraid:
                    // In these stages the player's own character has no overhead gauge at all, so
                    // the reference is cleared together with the gauge.
                    vGauge->ResetGuildInfo(vGuild.strName, vGuild.iSymbolID, false);
                    RemoveGauge(m_vMainChar);
                    break;
                default:
                    break;
                }
            }
        }
        if (auto vCutscene = m_vMainChar->a_vCutsceneCtrl()) {
            vCutscene->ResetUseAnimEvent(true);
        }
    }
    if (m_vCamera3D) {
        m_vCamera3D->SetCamTarget(m_vMainChar);
    }
}

// Introduces the player's character: first the full entry record, then its location, then its
// stick state. Does nothing without a main character, a game room session or an account. A
// positive target answers that one player, and OnCC_ENTER makes such a call for each entry that
// wants a reply.
void JQ_UIBaseMMO::SendCC_ENTER(std::int64_t lTargetID)
{
    auto vHost = CheckSession(GROUP_TYPE::GAME_ROOM);
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vMainChar || !vHost || !vAccount) {
        return;
    }
    auto vTriggerCtrl = m_vMainChar->a_vTriggerCtrl();
    // A trigger controller builds the message itself; without one it starts from the unit data
    // alone. The fields set below are filled in the same way for both.
    auto vMSG = vTriggerCtrl ? vTriggerCtrl->ToCC_ENTER(m_vMainChar)
                             : Shared<CC_ENTER>::Make(m_vMainChar->GetCC_UNIT_DATA());
    if (!vMSG) {
        return;
    }
    const auto vGuild = OwnGuild(true);
    vMSG->m_strGuildName = vGuild.strName;
    vMSG->m_iGuildSymbolID = vGuild.iSymbolID;
    vMSG->m_iGuildLeague = static_cast<int>(vGuild.eLeague);
    vMSG->m_strNickName = vAccount->a_strNickName();
    vMSG->m_iKillCount = m_vMainChar->a_iKILL();
    vMSG->m_iDeathCount = m_vMainChar->a_iDEATH();
    vMSG->m_lDamage = m_vMainChar->a_lDAMAGE();

    // The session decides the team. The character is brought in line here, before its team is
    // copied into the message further down, so that peers and the local gauge show the same side.
    if (m_vMainChar->a_vTeam() != vHost->a_btTEAM()) {
        m_vMainChar->a_vTeam(vHost->a_btTEAM());
        if (auto vGauge = m_vMainChar->a_vDynamicGaugeCtrl()) {
            vGauge->ResetTeamColor(vHost->a_btTEAM());
        }
    }
    auto vDB = m_vMainChar->a_vCharacterDB();
    // Without class data the ID is 0. A receiver whose charts have no row for the ID it gets
    // builds no character.
    vMSG->m_iClassID = vDB && vDB->a_vClassData() ? vDB->a_vClassData()->a_iID() : 0;
    vMSG->m_lUnitID = m_vMainChar->a_lUnitID();
    vMSG->m_btTEAM = m_vMainChar->a_vTeam();
    // A target of 0 or below asks the receivers to introduce themselves; an answer does not. If
    // player 42 announces itself, the others answer with target 42 and m_bReply false, so 42 does
    // not answer back and the exchange ends after one round.
    vMSG->m_bReply = lTargetID <= 0;
    vMSG->m_bAuto = m_vMainChar->a_isAutoPlay();
    if (PlayScene() && a_eStageTYPE() == JQ_StageType::realtimeraid) {
        vMSG->m_iCurrRealTimeRaidStep = static_cast<int>(m_eCurrRealTimeRaidStep);
    }
    if (vDB) {
        FillEntryRecord(*vMSG, vDB);
    }

    // The record has to go out ahead of the location and the stick state: their handlers look the
    // unit up by ID and drop messages for one that has not been built yet.
    vHost->SendCS_BROADCASTING(lTargetID, vMSG);
    if (auto vFix = m_vMainChar->GetCC_FIXLOCATION()) {
        vHost->SendCS_BROADCASTING(lTargetID, vFix);
    }
    m_vNetstick->SendCC_JOYCMD(m_vMainChar);
}

// Writes the gear, skills, costumes and ancient forces from which BuildPeerChar rebuilds the
// character on the other side. A field added here needs its reading counterpart there, in
// ItemFromEntry or in ApplySkill.
void JQ_UIBaseMMO::FillEntryRecord(CC_ENTER& vMSG, const Shared<JQ_CharacterDB>& vDB)
{
    for (int i = 0; i < kEquipPartCount; ++i) {
        auto vGear = vDB->GetGearItem(static_cast<JQ_EquipPart>(i));
        // Empty parts are skipped and the list is packed: gear in parts 0 and 3 gives two entries,
        // with no part number in them. The receiver equips by the item alone.
        if (!vGear || !vGear->a_vItemData()) {
            continue;
        }
        auto vEntry = Shared<CC_ITEM>::Make();
        vEntry->m_iItemID = vGear->a_vItemData()->a_iID();
        vEntry->m_btGrade = static_cast<std::uint8_t>(vGear->a_eGrade());
        vEntry->m_iTranscendence = vGear->a_iTranscendence();
        vEntry->m_iReinforce = vGear->a_iReinforce();
        vEntry->m_iUpgrade = vGear->a_iUpgrade();
        for (const auto& [eStat, vOption] : vGear->a_dicItemOptions()) {
            // The ID and the rating are added together or not at all, which keeps the two lists
            // aligned for ItemFromEntry.
            if (!vOption || !vOption->a_vItemOptionData()) {
                continue;
            }
            vEntry->m_iOption.push_back(vOption->a_vItemOptionData()->a_iID());
            vEntry->m_fOptionRate.push_back(vOption->a_fOptionRating());
        }
        vMSG.m_vITEMs.push_back(vEntry);
    }
    // Only learned skills: a peer takes every entry as learned and would count the
    // passives the player has not learned yet into its stats.
    for (const auto& [iSkillID, vSkill] : vDB->a_dicSKILLs()) {
        if (!vSkill || !vSkill->a_IsLearning()) {
            continue;
        }
        auto vEntry = Shared<CC_SKILL>::Make();
        vEntry->m_iSkillID = iSkillID;
        vEntry->m_bEquip = vDB->IsEquippedSkills(vSkill);
        vEntry->m_vLevels = vSkill->a_iSkillLevel();
        vMSG.m_vSKILLs.push_back(vEntry);
    }
    // Costume choices are kept per gear set, so the states below are read for the set in use now.
    const auto eGearSet = vDB->a_eGearSetID();
    for (const auto& vCostume : vDB->a_vCOSTUMEITEMs()) {
        if (!vCostume || !vCostume->a_vCostumeItemData()) {
            continue;
        }
        auto vEntry = Shared<CC_COSTUME>::Make();
        vEntry->useSTAT = vCostume->GetSelect(eGearSet);
        vEntry->usePART = vCostume->GetElementEquipState(eGearSet);
        vEntry->isEquip = vCostume->IsEquip(vDB) == JQ_EquipType::currentslot;
        // A costume is sent if it lends its stats, shows its parts or is worn. One that only lends
        // stats still matters to peers, while one with none of the three would add nothing.
        if (!vEntry->useSTAT && !vEntry->usePART && !vEntry->isEquip) {
            continue;
        }
        for (const auto eStat : vCostume->a_vUseSTATs()) {
            vEntry->m_iSTATs.push_back(static_cast<int>(eStat));
        }
        for (const auto ePart : vCostume->a_eApplyParts()) {
            vEntry->m_iPARTs.push_back(static_cast<int>(ePart));
        }
        vEntry->m_lGUID = vCostume->a_lGUID();
        vEntry->m_iCosutmeID = vCostume->a_vCostumeItemData()->a_iID();
        vEntry->m_btGrade = static_cast<std::uint8_t>(vCostume->a_eGrade());
        vEntry->m_btElementType = static_cast<std::uint8_t>(vCostume->a_eElementType());
        vEntry->m_iUpgrade = vCostume->a_iUpgrade();
        vMSG.m_vCOSTUMEs.push_back(vEntry);
    }
    if (auto dicAncient = vDB->a_dicAncientForce()) {
        // Existing entries are dropped first so that groups are not listed twice; this happens
        // only when the character has a table to replace them with.
        vMSG.m_vANCIENTs.clear();
        for (const auto& [iGroupID, vAncient] : *dicAncient) {
            if (!vAncient) {
                continue;
            }
            auto vEntry = Shared<CC_ANCIENT>::Make();
            vEntry->m_iGroupID = vAncient->a_iSetGroupID();
            vEntry->m_bApplying = vAncient->a_bApplying();
            vEntry->m_bLiberate = vAncient->a_bLiberate();
            vMSG.m_vANCIENTs.push_back(vEntry);
        }
    }
}

// Handles another player's entry by building that player's character anew, and answers if the
// entry asks for it. The player's own entry is ignored, as is any entry that arrives before the
// main character exists.
void JQ_UIBaseMMO::OnCC_ENTER(Shared<CC_ENTER> vMSG)
{
    if (!vMSG || !m_vMainChar || vMSG->m_lUnitID == m_vMainChar->a_lUnitID()) {
        return;
    }
    auto vClassData = GlobalRow<JQ_ClassData>(JQ_ChartType::Class, vMSG->m_iClassID);
    auto vDB = vClassData ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassData) : nullptr;

    bool bAnnounced = false;
    // This must run before RemoveCHAR below: whether the ID is already registered tells a newcomer
    // from a repeated entry, and after the removal each repeat would be announced again. Answers
    // from players who were already there have m_bReply false and give no notice.
    if (vMSG->m_bReply && !IsSquare() && !m_dicCHARs.contains(vMSG->m_lUnitID)) {
        JQ_ChatCtrl::PlayNotice(kNoticeEnter, vMSG->m_strNickName);
        bAnnounced = true;
    }
    // The old character goes first, so a repeated entry replaces it instead of leaving two under
    // one ID. This also happens when the new class is unknown and nothing is built in its place.
    RemoveCHAR(vMSG->m_lUnitID, true);

    // A class the charts do not know builds no character; the sender is still answered.
    auto vCHAR = vDB ? BuildPeerChar(*vMSG, vDB) : nullptr;

    if (!vMSG->m_bReply) {
        return;
    }
    SendCC_ENTER(vMSG->m_lUnitID);
    // No stage check is needed here, since SendCC_BATTLE_INFO returns by itself outside the
    // battlefield.
    SendCC_BATTLE_INFO(vMSG->m_lUnitID);
    auto vPlay = PlayScene();
    // Only a newly announced player goes on to EnableImmotal. Someone who sends a second entry in
    // the middle of a match gets no new turn of it.
    if (!vCHAR || !bAnnounced || !vPlay) {
        return;
    }
    const auto eStage = a_eStageTYPE();
    if (eStage == JQ_StageType::battlefield || eStage == JQ_StageType::plunder ||
        eStage == JQ_StageType::melee) {
        vCHAR->EnableImmotal();
    }
}

// Fills the character data from the message first, then creates the unit from it, applies its
// identity and state, registers it, and replays its triggers and actions last. Returns null if no
// unit could be created. The caller has already removed any earlier character with this ID.
Ref<JQ_CharacterCtrl> JQ_UIBaseMMO::BuildPeerChar(const CC_ENTER& vMSG, const Shared<JQ_CharacterDB>& vDB)
{
    RevCoreLevel(vDB);
    // The data starts without items, skills and ancient forces, so that what the unit ends up with
    // comes from the message.
    vDB->ClearInventory();
    vDB->ClearCharSkill();
    vDB->ClearAncient();
    for (const auto& vEntry : vMSG.m_vITEMs) {
        auto vItem = vEntry ? ItemFromEntry(*vEntry) : nullptr;
        if (vItem) {
            vDB->AddITEM(vItem, false);
            vDB->EquipGEAR(vItem);
        }
    }
    for (const auto& vEntry : vMSG.m_vSKILLs) {
        if (vEntry) {
            ApplySkill(vDB, *vEntry);
        }
    }
    for (const auto& vEntry : vMSG.m_vCOSTUMEs) {
        auto vData =
            vEntry ? GlobalRow<JQ_CostumeItemData>(JQ_ChartType::CostumeItem, vEntry->m_iCosutmeID) : nullptr;
        if (auto vCostume = JQ_CostumeItem::CreateCostume<JQ_CostumeItem>(vData)) {
            vCostume->CreateCostume(*vEntry, vDB);
        }
    }
    if (auto dicAncient = vDB->a_dicAncientForce()) {
        for (const auto& vEntry : vMSG.m_vANCIENTs) {
            // The first entry for a group wins; a repeated group ID does not overwrite it.
            if (vEntry && !dicAncient->contains(vEntry->m_iGroupID)) {
                (*dicAncient)[vEntry->m_iGroupID] = Shared<JQ_AncientForce>::Make(
                    vEntry->m_iGroupID, vEntry->m_bApplying, vEntry->m_bLiberate);
            }
        }
    }
    // One update covers the gear, skills, costumes and ancient forces together. It has to come
    // after all of them and before the unit is created from this data.
    vDB->UpdateSTATs();

    glm::vec3 vPOS{0.0f};
    glm::vec3 vROT{0.0f};
    auto vPlay = PlayScene();
    if (vPlay) {
        // Outside a play scene, or in a stage without team places, the position and rotation stay
        // zero.
        TeamPlace(vDB, vMSG.m_btTEAM, vPOS, vROT);
        // In plunder, team 1 is the intruding side. The ID is entered here and taken out again in
        // OnCS_LEAVE_ACK.
        if (a_eStageTYPE() == JQ_StageType::plunder && vMSG.m_btTEAM == 1) {
            vPlay->EntryIntruder(vMSG.m_lUnitID);
        }
    }
    auto vCHAR = CreateUnit(vDB, nullptr, JQ_UnitType::Char, glm::vec3{0.0f}, vPOS, vROT, vMSG.m_bReply, 0)
                     .As<JQ_CharacterCtrl>();
    if (!vCHAR) {
        return nullptr;
    }
    vCHAR->a_eTriggerUnitTYPE(JQ_TriggerUnitType::Char);
    vCHAR->a_eNetHostTYPE(JQ_NetOBJType::Char);
    vCHAR->a_lUnitID(vMSG.m_lUnitID);
    vCHAR->a_bIsAutoUNIT(vMSG.m_bAuto);
    vCHAR->a_vTeam(vMSG.m_btTEAM);
    // Where players cannot side with monsters, a different team makes an enemy: own team 0 against
    // peer 0 is an alliance, against peer 1 it is not. Elsewhere team 0 is the enemy side,
    // whatever the player's own team is.
    const bool bEnemy =
        a_bCannotBeTeamWithMonster() ? vCHAR->a_vTeam() != m_vMainChar->a_vTeam() : vMSG.m_btTEAM == 0;
    vCHAR->a_eRelationType(bEnemy ? JQ_RelationType::enemy : JQ_RelationType::alliance);
    vCHAR->a_strGuildName(vMSG.m_strGuildName);
    vCHAR->a_iGuildSymbolID(vMSG.m_iGuildSymbolID);
    vCHAR->a_strNickName(vMSG.m_strNickName);
    vCHAR->a_iKILL(vMSG.m_iKillCount);
    vCHAR->a_iDEATH(vMSG.m_iDeathCount);
    vCHAR->a_lDAMAGE(vMSG.m_lDamage);
    // The peer's unit data is applied before registration and before the check for death below,
    // which needs the received state and not that of a fresh unit.
    vCHAR->OnCC_UNIT_DATA(vMSG.m_vDATA, true);
    RegCHAR(vCHAR);
    vCHAR->ResetGEARs();
    // A peer may already be dead when its entry arrives, for example one who answers from a
    // running match, so it is put straight into the dead animation.
    if (vCHAR->IsDead()) {
        vCHAR->ResetAnimation(kAnimDead, -1);
    }
    ShowPeerGauge(vMSG, vCHAR);

    if (auto vStick = vCHAR->a_vNetstick()) {
        auto vObject = vCHAR->GetObject();
        // The stick takes its starting direction and place from the object as it stands now, and
        // is switched to network use only after that.
        vStick->InitDIR(vObject->LocalRotation(), vObject->LocalPosition());
        vStick->ResetUseNET(true);
    }
    // Triggers and actions come after registration, and triggers come first. OnCC_TRIGGER creates
    // the trigger controller if the unit has none, except for a deleted trigger.
    for (const auto& vEntry : vMSG.m_vTRIGGERs) {
        if (vEntry) {
            OnCC_TRIGGER(vCHAR, vEntry->m_vTrigger, vEntry->m_iTriggerID);
        }
    }
    for (const auto& vEntry : vMSG.m_vACTIONs) {
        if (vEntry) {
            OnCC_ACTION(vCHAR, vEntry->m_vAction, vEntry->m_iActionID, false);
        }
    }
    // Only a peer who announces itself counts as entering for the first time; one who merely
    // answers was there before.
    if (vMSG.m_bReply) {
        vCHAR->OnFirstEnter();
    }
    return vCHAR;
}

// Sets up the overhead gauge of a peer, as InitMainChar does for the player, but with the guild
// and team from the message. A unit without a gauge is left alone, which also skips the
// stage-specific steps below.
void JQ_UIBaseMMO::ShowPeerGauge(const CC_ENTER& vMSG, const Ref<JQ_CharacterCtrl>& vCHAR)
{
    auto vGauge = vCHAR->a_vDynamicGaugeCtrl();
    if (!vGauge) {
        return;
    }
    vGauge->a_strNickname(vMSG.m_strNickName);
    if (IsSquare()) {
        vGauge->ResetGuildInfo(vMSG.m_strGuildName, vMSG.m_iGuildSymbolID,
                               static_cast<JQ_GuildLeague>(vMSG.m_iGuildLeague), true);
        return;
    }
    auto vPlay = PlayScene();
    if (!vPlay) {
        return;
    }
    // A default for play scenes that the stage cases refine; mission repeats the call with a
    // different last flag.
    vGauge->ResetGuildInfo(vMSG.m_strGuildName, vMSG.m_iGuildSymbolID, true);
    switch (a_eStageTYPE()) {
    case JQ_StageType::mission:
        vGauge->ResetGuildInfo(vMSG.m_strGuildName, vMSG.m_iGuildSymbolID, false);
        break;
    case JQ_StageType::battlefield:
    case JQ_StageType::plunder:
    case JQ_StageType::realtimeduel:
        vGauge->ResetTeamColor(vMSG.m_btTEAM);
        break;
    case JQ_StageType::arena:
        vGauge->ResetTeamColor(vMSG.m_btTEAM);
        // An arena also shows the opponent on the game panel, so the panel is set up here, with a
        // null rating if the character has no data.
        if (auto vPanel = vPlay->a_vGamePanel()) {
            vPanel->ResetBotUI(vCHAR, 0);
            auto vDB = vCHAR->a_vCharacterDB();
            vPanel->InitArenaSetting(vDB ? vDB->a_vAverageRating() : nullptr);
        }
        break;
    case JQ_StageType::melee:
        // Overrides the relation chosen in BuildPeerChar: in melee every peer is an enemy, even
        // one on the same team.
        vCHAR->a_eRelationType(JQ_RelationType::enemy);
        vGauge->a_vActiveSymbol(false);
        vGauge->a_UseSymbol(false);
        break;
    case JQ_StageType::subjugate:
        vGauge->a_UseSymbol(false);
        break;
    default:
        break;
    }
}

// Removes a player who has left, along with the traces in the current scene. The player's own
// leave is ignored here.
void JQ_UIBaseMMO::OnCS_LEAVE_ACK(Shared<JQ_Session> vHOST, Shared<CS_LEAVE_ACK> vMSG)
{
    if (!vMSG || (m_vMainChar && vMSG->lUserID == m_vMainChar->a_lUnitID())) {
        return;
    }
    const auto lUserID = vMSG->lUserID;
    auto vSquare = a_vCurrentUI().As<JQ_SquareUI>();
    if (!vSquare) {
        // The notice needs the nickname stored on the character, so it must come before
        // RemoveCHAR. In the square, players come and go without a notice, as they do in
        // OnCC_ENTER.
        if (auto vCHAR = FindCHAR(lUserID)) {
            JQ_ChatCtrl::PlayNotice(kNoticeLeave, vCHAR->a_strNickName());
        }
    }
    RemoveCHAR(lUserID, false);
    if (auto vPlay = PlayScene(); vPlay && a_eStageTYPE() == JQ_StageType::plunder) {
        vPlay->RemoveIntruder(lUserID);
    }
    // Only a duel message aimed at the player who left is touched; one for another player stays as
    // it is.
    if (vSquare && vSquare->a_lRTDuelTartgetID() == lUserID && vSquare->GetStateRTDuelMessage()) {
        vSquare->ActiveRTDuelInviteMSG();
    }
}

void JQ_UIBaseMMO::RevCoreLevel(Shared<JQ_CharacterDB> vDB) {}

// Refreshes the guild on the player's character and gauge from the account. Without a gauge it
// returns early, and the name and symbol on the character stay unchanged as well. A pending leave
// does not hide the guild here.
void JQ_UIBaseMMO::ResetGuildInfo()
{
    if (!m_vMainChar) {
        return;
    }
    auto vGauge = m_vMainChar->a_vDynamicGaugeCtrl();
    if (!vGauge) {
        return;
    }
    const auto vGuild = OwnGuild(false);
    m_vMainChar->a_strGuildName(vGuild.strName);
    m_vMainChar->a_iGuildSymbolID(vGuild.iSymbolID);
    vGauge->ResetGuildInfo(vGuild.strName, vGuild.iSymbolID, true);
    // The square also shows the league, so the setting made just above is replaced by the form
    // that carries it.
    if (IsSquare()) {
        vGauge->ResetGuildInfo(vGuild.strName, vGuild.iSymbolID, vGuild.eLeague, true);
    }
}
