/*
 * Opens, fills and closes the hub's view of one player. CallUserinfoFunc starts from a unit in the
 * scene and ShowUserInfo from loose lists of gear, skills and costumes; both build a separate
 * character record, spawn a display unit from it and hand the two to the information panel.
 * m_bUserInfoFlag marks the view as open: BeginUserInfoMenu sets it, UserInfoEnd clears it, and
 * both openers do nothing while it is set. The Close methods call UserInfoEnd first and then bring
 * back the screen the view came from. The last methods handle the friend screen and friend
 * requests.
 */
#include "engine/scene/Routine.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Tween.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_EquipType.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/hub/JQ_NpcPrepareMenu.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_UserRaycastCtrl.h"
#include "game/hud/JQ_BuffItemCtrl.h"
#include "game/hud/JQ_BuffMGR.h"
#include "game/hud/JQ_BuffMgrCtrl.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_GoldDebuffCtrl.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/missions/JQ_EventMGR.h"
#include "game/pvp/JQ_RaidPrepareCtrl.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/social/JQ_FriendScreenCtrl.h"
#include "game/social/JQ_TotalRankingCtrl.h"
#include "game/social/JQ_UserInformationCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_DetailInfoUserActionType.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

constexpr const char* kFriendScreenUI = "Prefabs/UI/Common/popup_friendscreen";
// The spawn animation of a display character.
constexpr int kDisplaySpawnAnimID = 110;
// Gear is read for the JQ_EquipPart values 0 to 9, one list entry for each, so the index in the
// list equals the part.
constexpr int kEquipPartCount = 10;

// Without an event manager no debuff runs, and a time of exactly 0 counts as not running.
bool GoldDebuffRuns()
{
    auto vEventMGR = JQ_EventMGR::a_inst();
    return vEventMGR && vEventMGR->a_fGoldDebuffTime() > 0.0f;
}

// A break at any link of this chain gives null, which UserinfoLayer passes straight on to
// SetActive.
Ref<engine::Object> GoldDebuffDisplay()
{
    auto vBuffMGR = JQ_BuffMGR::a_inst();
    auto vStrip = vBuffMGR ? vBuffMGR->a_vMGRCTRL() : nullptr;
    auto vBuff = vStrip ? vStrip->GetUsingBuff(JQ_BuffType::SubjugateGoldDown) : nullptr;
    auto vDisplay = vBuff ? vBuff->a_vGoldDebuffDisplayCTRL() : nullptr;
    return vDisplay ? vDisplay->GetObject() : nullptr;
}

// A fresh record of the class; none without its row.
Shared<JQ_CharacterDB> MakeDisplayRecord(JQ_ClassType eClass)
{
    auto vClassRow = JQ_ClassData::GetClassData(eClass);
    return vClassRow ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassRow) : nullptr;
}

// A copy of a learned skill from its own chart row; none without a row.
Shared<JQ_CharSkillBase> CopySkill(const Shared<JQ_CharSkillBase>& vSource)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vRow =
        vChartMGR ? vChartMGR->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, vSource->a_iID()) : nullptr;
    auto vCopy = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(vRow);
    if (!vCopy) {
        return nullptr;
    }
    vCopy->a_IsLearning(vSource->a_IsLearning());
    vCopy->a_IsEquip(vSource->a_IsEquip());
    // Levels are copied only if the source has any; otherwise the copy keeps what CreateSkill gave
    // it. UpdateSTATs has to follow the copy, or it would run on the levels from before.
    if (!vSource->a_iSkillLevel().empty()) {
        vCopy->a_iSkillLevel(vSource->a_iSkillLevel());
        vCopy->UpdateSTATs();
    }
    return vCopy;
}

// Empties each selection group but keeps the groups themselves. Call it before costumes are
// equipped, because it wipes whatever was selected so far.
void ClearSelectedCostumes(const Shared<JQ_CharacterDB>& vDB)
{
    for (auto& dicSelect : vDB->a_dicSelectCOSTUMEs()) {
        dicSelect.clear();
    }
}

} // namespace

// Layer, tweens, particles and the top bar's user actions.

void JQ_SquareUI::UserinfoLayer(bool bActive)
{
    // Entry 0 is shown while the view is closed and the others while it is open: with three
    // entries, true gives off, on, on and false gives on, off, off.
    for (std::size_t i = 0; i < m_vUserInfoLayer.size(); ++i) {
        SetActive(m_vUserInfoLayer[i], i == 0 ? !bActive : bActive);
    }
    // The gold debuff display follows entry 0, so it is hidden while the view is open.
    SetActive(GoldDebuffDisplay(), !bActive);
}

// The openers pass true and the closing paths pass false, whatever the parameter's name suggests.
// The same value drives the listed tweens and the ones on the contents group, and it stays behind
// in m_bRightEnableFlag.
void JQ_SquareUI::UserInfoTweener(bool bInActive)
{
    m_bRightEnableFlag = bInActive;
    for (const auto& vTween : m_vUserInfoTweener) {
        if (vTween) {
            vTween->Play(bInActive);
        }
    }
    if (auto vGroup = GetSquareUIObject(JQ_SquareUIGroupType::contents_group_set)) {
        for (const auto& vTween : vGroup->GetComponents<engine::Tween>()) {
            vTween->Play(m_bRightEnableFlag);
        }
    }
}

// At most one effect is on, the one whose index equals the enum value; a value beyond the list
// turns them all off.
void JQ_SquareUI::OnSwitchParticle(JQ_TownParticleType eType)
{
    for (std::size_t i = 0; i < m_vParticleEffect.size(); ++i) {
        SetActive(m_vParticleEffect[i], static_cast<int>(i) == static_cast<int>(eType));
    }
}

// Stores the name for a later FindFriend. User actions are turned off only when the name equals
// the account's own nickname; with no account to compare against they stay on.
void JQ_SquareUI::UserActionCheck(const std::string& strName)
{
    m_strTargetInfoName = strName;
    auto vAccount = hud::Account();
    if (m_vTopMenu) {
        m_vTopMenu->SetUserAction(!vAccount || strName != vAccount->a_strNickName());
    }
}

// Opening the view.

void JQ_SquareUI::CallUserinfoFunc(Ref<JQ_CharacterCtrl> vSelectCharCtrl)
{
    // UserInfoBEGIN is bound by its name as a string, so renaming the method means changing it
    // here too. The unit travels in the delegate until the routine runs it.
    StartRoutine(
        InitCharInfo(CreateEventDelegate(SelfAs<JQ_SquareUI>(), "UserInfoBEGIN", {vSelectCharCtrl})));
}

// Puts the opening off to the end of the frame, so that the rest of the frame that asked for it
// runs first.
engine::Routine JQ_SquareUI::InitCharInfo(Shared<Callback> vCallback)
{
    co_await engine::EndOfFrame();
    ExecDelegate(vCallback);
}

// Runs before BeginUserInfoMenu and HideInfoIcons, so there is no open flag to clear and no icon
// to bring back; it undoes just the first steps of the openers. vDisableUI is the screen
// ShowUserInfo hid, and null when UserInfoBEGIN aborts.
void JQ_SquareUI::AbortUserInfo(UIObject vDisableUI)
{
    // Nothing to show: the hub comes back as it was, so that nothing is left locked.
    UserinfoLayer(false);
    UserInfoTweener(false);
    SetActive(m_vJoyStickCtrl ? m_vJoyStickCtrl->GetObject() : nullptr, true);
    EnableTouchInput(true);
    SetActive(vDisableUI, true);
}

// The view counts as open even without a top menu, since the flag also guards the openers. Style
// and unit are stored before ResetMenuStyle so that the refresh finds both.
void JQ_SquareUI::BeginUserInfoMenu(JQ_MenuStyle eStyle, Ref<JQ_CharacterCtrl> vUnit)
{
    m_bUserInfoFlag = true;
    if (!m_vTopMenu) {
        return;
    }
    m_vTopMenu->a_eMenuType(eStyle);
    m_vTopMenu->a_vUserCtrl(vUnit);
    m_vTopMenu->ResetMenuStyle();
}

// Notes which of the two icons were visible, so that UserInfoEnd brings back just those: a compass
// that was already hidden sets no flag and stays hidden. The chest gets no such note and is shown
// on closing in any case.
void JQ_SquareUI::HideInfoIcons()
{
    OnSwitchParticle(JQ_TownParticleType::info);
    if (GoldDebuffRuns() && m_vTopMenu) {
        m_vTopMenu->a_bPenaltyCheck(false);
    }
    if (auto vCompass = GetSquareUIObject(JQ_SquareUIGroupType::compass_icon); hud::IsShown(vCompass)) {
        m_bContentsIconCheck = true;
        vCompass->SetActive(false);
    }
    if (auto vChallenge = GetSquareUIObject(JQ_SquareUIGroupType::challenge_show); hud::IsShown(vChallenge)) {
        m_bChallengeIconCheck = true;
        vChallenge->SetActive(false);
    }
    SetActive(GetSquareUIObject(JQ_SquareUIGroupType::item_chest), false);
}

Ref<JQ_CharacterCtrl> JQ_SquareUI::SpawnDisplayUnit(const Shared<JQ_CharacterDB>& vCopy)
{
    // The member is swapped for this one spawn and put back before the result is tested, so a
    // failed spawn does not leave the display animation set for the next one.
    const int iSpawnAnimID = m_iSpawnAnimID;
    m_iSpawnAnimID = kDisplaySpawnAnimID;
    auto vUnit = CreateUnit(vCopy, nullptr, JQ_UnitType::Char, glm::vec3(0.0f), glm::vec3(0.0f),
                            glm::vec3(0.0f), true, 0)
                     .As<JQ_CharacterCtrl>();
    m_iSpawnAnimID = iSpawnAnimID;
    if (vUnit) {
        vUnit->a_bUseNavMesh(false);
    }
    return vUnit;
}

// Copies the source into a record of its own, spawns the unit and starts the panel. Both arguments
// and m_vUserInformationCtrl must be non-null, which UserInfoBEGIN checks beforehand. Null is
// returned only from points before Begin, so the caller can abort without having to end the panel.
Ref<JQ_CharacterCtrl> JQ_SquareUI::BuildDisplayChar(Ref<JQ_CharacterCtrl> vSelectCharCtrl,
                                                    Shared<JQ_CharacterDB> vSourceDB)
{
    auto eClass = JQ_ClassType::none;
    const int iClassCode =
        vSourceDB && vSourceDB->a_vClassData() ? vSourceDB->a_vClassData()->a_iClassCode() : 0;
    // Finds the enum value for the class code by asking the row of each class. Counting starts at
    // 1 to pass over value 0, the first match wins, and eClass stays none if no row matches.
    for (int i = 1; i < static_cast<int>(JQ_ClassType::count); ++i) {
        auto vRow = JQ_ClassData::GetClassData(static_cast<JQ_ClassType>(i));
        if (vRow && vRow->CheckClassCode(iClassCode)) {
            eClass = static_cast<JQ_ClassType>(i);
            break;
        }
    }
    auto vCopy = MakeDisplayRecord(eClass);
    if (!vCopy) {
        return nullptr;
    }
    for (const auto& [iID, vSkill] : vSourceDB->a_dicSKILLs()) {
        // A skill that is null or cannot be copied is left out, and the others still go in.
        if (auto vSkillCopy = vSkill ? CopySkill(vSkill) : nullptr) {
            vCopy->AddSKILL(vSkillCopy, false);
        }
    }
    // Has to come before the loop, which makes the new selections; afterwards it would wipe them.
    ClearSelectedCostumes(vCopy);
    for (const auto& vCostume : vSourceDB->a_vCOSTUMEITEMs()) {
        if (!vCostume) {
            continue;
        }
        // The costume objects are shared with the source record, not cloned. Whether they are worn
        // is asked of the source, since the copy is only being dressed here.
        vCopy->AddCOSTUME(vCostume, false);
        if (vCostume->IsEquip(vSourceDB) == JQ_EquipType::currentslot) {
            vCopy->EquipCOSTUME(vCostume);
        }
        if (vCostume->GetElementEquipState(vSourceDB->a_eGearSetID())) {
            vCopy->EquipElementCOSTUME(vCostume);
        }
    }
    auto dicSource = vSourceDB->a_dicAncientForce();
    auto dicCopy = vCopy->a_dicAncientForce();
    // The forces are shared as well. They are keyed by their own set group id, so of two with the
    // same id the later one remains.
    if (dicSource && dicCopy) {
        for (const auto& [iGroupID, vForce] : *dicSource) {
            if (vForce) {
                (*dicCopy)[vForce->a_iSetGroupID()] = vForce;
            }
        }
    }
    // Skills, costumes and forces are in the record before the spawn, so the unit is created from
    // a record that already has them.
    auto vUnit = SpawnDisplayUnit(vCopy);
    if (!vUnit) {
        return nullptr;
    }
    vCopy->a_lEXP(vSourceDB->a_lEXP());
    vUnit->a_strNickName(vSelectCharCtrl->a_strNickName());
    vUnit->a_strGuildName(vSelectCharCtrl->a_strGuildName());
    vUnit->a_iGuildSymbolID(vSelectCharCtrl->a_iGuildSymbolID());
    std::vector<Shared<JQ_GearItem>> vGEARs;
    vGEARs.reserve(kEquipPartCount);
    // Entries are pushed without a null check, so that index i remains part i even when a slot has
    // no gear.
    for (int i = 0; i < kEquipPartCount; ++i) {
        vGEARs.push_back(vSourceDB->GetGearItem(static_cast<JQ_EquipPart>(i)));
    }
    m_vUserInformationCtrl->Begin(vGEARs, eClass, vCopy, vUnit, vSelectCharCtrl->a_lUnitID(),
                                  CreateEventDelegate(SelfAs<JQ_SquareUI>(), "UserInfoEnd"));

    return vUnit;
}

void JQ_SquareUI::UserInfoBEGIN(Ref<JQ_CharacterCtrl> vSelectCharCtrl)
{
    auto vInfo = m_vUserInformationCtrl;
    // The call arrives later than the request, so the view may have been opened in between.
    // Testing the flag before anything is switched makes a second request change nothing.
    if (!vInfo || m_bUserInfoFlag) {
        return;
    }
    UserinfoLayer(true);
    UserInfoTweener(true);
    SetActive(m_vJoyStickCtrl ? m_vJoyStickCtrl->GetObject() : nullptr, false);
    EnableTouchInput(false);

    auto vSourceDB = vSelectCharCtrl ? vSelectCharCtrl->a_vCharacterDB() : nullptr;
    Ref<JQ_CharacterCtrl> vUnit;
    // Without a record the menu opens with no unit bound to it; a record that cannot be turned
    // into a unit aborts the opening.
    if (vSourceDB) {
        vUnit = BuildDisplayChar(vSelectCharCtrl, vSourceDB);
        if (!vUnit) {
            AbortUserInfo(nullptr);
            return;
        }
    }
    BeginUserInfoMenu(JQ_MenuStyle::UserInfo, vUnit);
    if (m_vTopMenu) {
        m_vTopMenu->UserInfoActionButtonEnable(true, JQ_DetailInfoUserActionType::DuelPvp);
        m_vTopMenu->SetCharacterDetialInfoClose({CreateEventDelegate(SelfAs<JQ_SquareUI>(), "UserInfoEnd")});
        // BeginUserInfoMenu has already refreshed the style, but that was before the button and
        // the close handler were set, so it is done once more.
        m_vTopMenu->ResetMenuStyle();
    }
    HideInfoIcons();
    UserActionCheck(vSelectCharCtrl ? vSelectCharCtrl->a_strNickName() : std::string());
}

// Needs no unit in the scene, as the player's data comes in lists. vDisableUI is hidden while the
// view is open. AbortUserInfo shows it again if the build fails; of the close handlers chosen
// below, only those for HallOfHonor and PersonalRank receive it.
void JQ_SquareUI::ShowUserInfo(std::vector<Shared<JQ_GearItem>> vGEARs,
                               std::vector<Shared<JQ_CharSkillBase>> vSkill,
                               std::vector<Shared<JQ_CostumeItem>> m_vCOSTUMEs,
                               std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                               std::string strTargetName, std::string strGuildName, int iGuildSymbol,
                               JQ_GearSetType eGearSet, JQ_ClassType eType, JQ_MenuStyle eMenuStyle,
                               bool bTopMenuAction, UIObject vDisableUI)
{
    auto vInfo = m_vUserInformationCtrl;
    if (!vInfo || m_bUserInfoFlag) {
        return;
    }
    UserinfoLayer(true);
    UserInfoTweener(true);
    SetActive(m_vJoyStickCtrl ? m_vJoyStickCtrl->GetObject() : nullptr, false);
    EnableTouchInput(false);
    SetActive(vDisableUI, false);

    auto vCopy = MakeDisplayRecord(eType);
    if (!vCopy) {
        AbortUserInfo(vDisableUI);
        return;
    }
    vCopy->a_eGearSetID(eGearSet);
    for (const auto& vOne : vSkill) {
        if (!vOne) {
            continue;
        }
        // Unlike BuildDisplayChar, this puts the caller's own skill objects into the record, so
        // the flag changes on them too. Active_Ancient skills are added but not passed to
        // EquipSkill.
        vOne->a_IsEquip(true);
        vCopy->AddSKILL(vOne, false);
        if (vOne->GetSkillGROUP() != JQ_SkillGroup::Active_Ancient) {
            vCopy->EquipSkill(vOne);
        }
    }
    // An empty list leaves the selections the record was created with; otherwise they are cleared
    // and only the costumes given here count.
    if (!m_vCOSTUMEs.empty()) {
        ClearSelectedCostumes(vCopy);
        const auto iSet = static_cast<std::size_t>(eGearSet);
        for (const auto& vCostume : m_vCOSTUMEs) {
            if (!vCostume) {
                continue;
            }
            vCopy->AddCOSTUME(vCostume, false);
            // The gear set is an index into the costume's own flags. With set 2 and only two flags
            // the test fails, so the costume is added but not equipped.
            if (iSet < vCostume->a_bGearSet().size() && vCostume->a_bGearSet()[iSet]) {
                vCopy->EquipCOSTUME(vCostume);
            }
            if (vCostume->GetElementEquipState(eGearSet)) {
                vCopy->EquipElementCOSTUME(vCostume);
            }
        }
    }
    if (auto dicCopy = vCopy->a_dicAncientForce()) {
        for (const auto& vForce : vANCIENTs) {
            if (vForce) {
                (*dicCopy)[vForce->a_iSetGroupID()] = vForce;
            }
        }
    }
    auto vUnit = SpawnDisplayUnit(vCopy);
    if (!vUnit) {
        AbortUserInfo(vDisableUI);
        return;
    }
    vCopy->a_lEXP(lExp);
    vUnit->a_strNickName(strTargetName);
    vUnit->a_strGuildName(strGuildName);
    vUnit->a_iGuildSymbolID(iGuildSymbol);
    // There is no scene unit behind this view, so 0 goes in where BuildDisplayChar passes the
    // unit's id.
    vInfo->Begin(vGEARs, eType, vCopy, vUnit, 0, CreateEventDelegate(SelfAs<JQ_SquareUI>(), "UserInfoEnd"));

    BeginUserInfoMenu(eMenuStyle, vUnit);
    if (m_vTopMenu) {
        auto vSelf = SelfAs<JQ_SquareUI>();
        Shared<Callback> vClose;
        // Each handler ends the view and then returns to the screen that belongs to the style. For
        // a style not listed no handler is set here, and the top menu keeps the one it has.
        switch (eMenuStyle) {
        case JQ_MenuStyle::FriendInfoClose:
            vClose = CreateEventDelegate(vSelf, "CloseFriendInfo");
            break;
        case JQ_MenuStyle::RaidDungeonClose:
            vClose = CreateEventDelegate(vSelf, "CloseRaidFriendInfo");
            break;
        case JQ_MenuStyle::ArenaUserDetialInfo:
            vClose = CreateEventDelegate(vSelf, "CloseArenaUserDetailInfo");
            break;
        case JQ_MenuStyle::RankingInfoClose:
            vClose = CreateEventDelegate(vSelf, "CloseRankingInfo");
            break;
        case JQ_MenuStyle::HallOfHonor:
            vClose = CreateEventDelegate(vSelf, "CloseHallOfHonorUserInfo", {vDisableUI});
            break;
        case JQ_MenuStyle::PersonalRank:
            vClose = CreateEventDelegate(vSelf, "ClosePersonalRankUserInfo", {vDisableUI});
            break;
        default:
            break;
        }
        if (vClose) {
            m_vTopMenu->SetCharacterDetialInfoClose({vClose});
        }
        if (!bTopMenuAction) {
            m_vTopMenu->UserInfoActionButtonEnable(false, JQ_DetailInfoUserActionType::AddFriend);
        }
        m_vTopMenu->ResetMenuStyle();
    }
    HideInfoIcons();
    UserActionCheck(strTargetName);
}

// Closing the view.

void JQ_SquareUI::UserInfoEnd()
{
    // Undoes the steps of the openers and is also the end handler given to the panel. It leaves
    // the top menu in Lobby style, so a caller that wants another style must set it afterwards.
    UserinfoLayer(false);
    UserInfoTweener(false);
    // The debuff is checked anew on closing, so one that ran out while the view was open does not
    // get its penalty check turned back on.
    if (GoldDebuffRuns() && m_vTopMenu) {
        m_vTopMenu->a_bPenaltyCheck(true);
    }
    // The flag is dropped once the icon is back, so that the note from this view does not carry
    // over to the next.
    if (auto vCompass = GetSquareUIObject(JQ_SquareUIGroupType::compass_icon);
        vCompass && m_bContentsIconCheck) {
        vCompass->SetActive(true);
        m_bContentsIconCheck = false;
    }
    if (auto vChallenge = GetSquareUIObject(JQ_SquareUIGroupType::challenge_show);
        vChallenge && m_bChallengeIconCheck) {
        vChallenge->SetActive(true);
        m_bChallengeIconCheck = false;
    }
    SetActive(m_vJoyStickCtrl ? m_vJoyStickCtrl->GetObject() : nullptr, true);
    EnableTouchInput(true);
    SetActive(GetSquareUIObject(JQ_SquareUIGroupType::item_chest), true);
    if (m_vTopMenu) {
        m_vTopMenu->UserInfoActionButtonEnable(false, JQ_DetailInfoUserActionType::DuelPvp);
        m_vTopMenu->a_eMenuType(JQ_MenuStyle::Lobby);
        m_vTopMenu->ResetMenuStyle();
    }
    if (m_vUserInformationCtrl) {
        m_vUserInformationCtrl->End();
    }
    // Cleared last, so a request to open the view that comes from inside End is still refused.
    m_bUserInfoFlag = false;
}

namespace {

// ResetMenuStyle takes no argument, so the new type has to be stored before it is called.
void RestyleTopMenu(const Ref<JQ_TopMenuCtrl>& vTopMenu, JQ_MenuStyle eStyle)
{
    if (vTopMenu) {
        vTopMenu->a_eMenuType(eStyle);
        vTopMenu->ResetMenuStyle();
    }
}

} // namespace

void JQ_SquareUI::CloseFriendInfo()
{
    // UserInfoEnd must go first because it sets the Lobby style; in the other order the Friend
    // style would be lost. The raid and arena handlers depend on the same order.
    UserInfoEnd();
    RestyleTopMenu(m_vTopMenu, JQ_MenuStyle::Friend);
    if (m_vFriendScreen) {
        m_vFriendScreen->GetObject()->SetActive(true);
    }
}

void JQ_SquareUI::CloseRaidFriendInfo()
{
    UserInfoEnd();
    RestyleTopMenu(m_vTopMenu, JQ_MenuStyle::RaidDungeonPrepare);
    SetActive(GetPopupMenu(JQ_NpcPrepareMenu::Raid), true);
}

void JQ_SquareUI::CloseArenaUserDetailInfo()
{
    UserInfoEnd();
    SetActive(GetPopupMenu(JQ_NpcPrepareMenu::Arena), true);
    RestyleTopMenu(m_vTopMenu, JQ_MenuStyle::ArenaPrepare);
}

void JQ_SquareUI::CloseRankingInfo()
{
    UserInfoEnd();
    RestyleTopMenu(m_vTopMenu, JQ_MenuStyle::Lobby);
    if (m_vRankingCTRL) {
        m_vRankingCTRL->GetObject()->SetActive(true);
    }
}

// vEnableGO is the screen that ShowUserInfo hid as vDisableUI, carried here by the delegate.
// UserInfoEnd does not know of it, so it has to be shown again here.
void JQ_SquareUI::CloseHallOfHonorUserInfo(UIObject vEnableGO)
{
    UserInfoEnd();
    RestyleTopMenu(m_vTopMenu, JQ_MenuStyle::Lobby);
    SetActive(vEnableGO, true);
}

void JQ_SquareUI::ClosePersonalRankUserInfo(UIObject vEnableGO)
{
    UserInfoEnd();
    RestyleTopMenu(m_vTopMenu, JQ_MenuStyle::Lobby);
    SetActive(vEnableGO, true);
}

// The friend screen and the friend search.

void JQ_SquareUI::OpenFriendScreenButtonSet()
{
    // A call while the screen exists does nothing, so no second popup is stacked on the first.
    if (m_vFriendScreen) {
        return;
    }
    auto vUI = AddDynamicUI(kFriendScreenUI, m_vPopupUIs);
    m_vFriendScreen = vUI ? vUI->GetComponent<JQ_FriendScreenCtrl>() : nullptr;
    RestyleTopMenu(m_vTopMenu, JQ_MenuStyle::Friend);
}

void JQ_SquareUI::FriendScreenEnd()
{
    if (m_vFriendScreen) {
        DestroyUI(m_vFriendScreen->GetObject());
    }
    // OpenFriendScreenButtonSet takes a set reference as a sign that the screen is open, so it
    // must be cleared for the next opening to work.
    m_vFriendScreen = nullptr;
    RestyleTopMenu(m_vTopMenu, JQ_MenuStyle::Lobby);
    EnableTouchInput(true);
}

void JQ_SquareUI::FindFriend()
{
    auto vAccount = hud::Account();
    if (!vAccount) {
        return;
    }
    // Searches for whatever name UserActionCheck stored last. JQ_GameMGR gets the name before the
    // request starts.
    JQ_GameMGR::a_strFindTargetName(m_strTargetInfoName);
    StartRoutine(vAccount->DoAPI_FRIENDFIND(vAccount->a_strGameDB(), m_strTargetInfoName, nullptr));
}

// Works from the id alone, so unlike FindFriend it does not depend on the last viewed name.
// Without an account nothing is sent.
void JQ_SquareUI::AddFriend(std::int64_t lFriendID)
{
    if (auto vAccount = hud::Account()) {
        StartRoutine(vAccount->DoAPI_FRIENDINVITE_GAME(0, lFriendID, nullptr));
    }
}
