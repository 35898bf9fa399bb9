/*
 * Draws one player-list line from the unit bound to it and turns its buttons into room messages
 * and target changes. ResetITEM binds the unit and paints the parts that follow from its team and
 * class; OnFrame then runs ResetInfo, which rereads level, name, counters and HP from the unit.
 * DeathCheck finds the stage type and battle data and keeps them for later calls. With no unit
 * bound, ResetInfo returns at once, so the texts that ResetFriendName writes for a friend line
 * stay. SetTarget links the line with the current screen and with the game panel's fixed location.
 */
#include "game/hud/JQ_FieldPlayerListItemCtrl.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_BattleFieldData.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_FRIENDINVITE_REQ.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_FieldPlayerListItemCtrl, FIELD(m_vBoard), FIELD(m_vStateIcon), FIELD(m_vCharacterICONs),
                FIELD(m_vItemLables), FIELD(m_vHPGauge), FIELD(m_vItemBasic), FIELD(m_vBoardColors),
                FIELD(m_vHPGaugeColors), FIELD(m_vFontColors), FIELD(m_vFriendType), FIELD(m_vKickButton),
                FIELD(m_vDamagePerLabel), METHOD(OnItemClick), METHOD(InviteFriend), METHOD(KickPlayer))

namespace {

// Returns null when the resource manager or the network controller is missing, so callers need
// just one test before they send.
Shared<JQ_Session> GameRoom()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    return vNetwork ? vNetwork->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr;
}

void SetColorAt(const Ref<engine::Widget>& vWidget, const std::vector<glm::vec4>& vColors, int iIndex)
{
    // An index outside the table leaves the widget's present colour, so a short colour table in
    // the template changes nothing.
    if (vWidget && iIndex >= 0 && static_cast<std::size_t>(iIndex) < vColors.size()) {
        vWidget->SetColor(vColors[static_cast<std::size_t>(iIndex)]);
    }
}

// The team byte comes from the room and may hold any value.
JQ_TeamType TeamOf(std::uint8_t btTeam)
{
    // The range test precedes the cast: 0 and 1 stay Blue and Red, while 2 or a stray 7 gives
    // None.
    return btTeam <= static_cast<std::uint8_t>(JQ_TeamType::None) ? static_cast<JQ_TeamType>(btTeam)
                                                                  : JQ_TeamType::None;
}

} // namespace

int JQ_FieldPlayerListItemCtrl::TeamIndex(JQ_TeamType eTeam)
{
    // The enum values double as table indices: Blue is 0, Red is 1 and None is 2.
    return eTeam <= JQ_TeamType::None ? static_cast<int>(eTeam) : static_cast<int>(JQ_TeamType::None);
}

void JQ_FieldPlayerListItemCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    // The unit is polled each frame, so a new kill or an HP change shows without the unit having
    // to notify the line.
    ResetInfo();
}

// ---- Binding ----

void JQ_FieldPlayerListItemCtrl::ResetITEM(JQ_Listlocation eLocation, JQ_FieldType eFieldType,
                                           Shared<Callback> vEventDelegate, Ref<JQ_CharacterCtrl> vCtrl)
{
    m_vEventDelegate = std::move(vEventDelegate);
    m_vItemCtrl = vCtrl;
    m_eTeamType = vCtrl ? TeamOf(vCtrl->a_vTeam()) : JQ_TeamType::None;
    if (!vCtrl) {
        // The team is already None at this point, so an empty line takes the None colour of the
        // board instead of its last player's.
        ResetBoardColor();
        ResetJoinState();
        return;
    }
    // Has to come before ResetCharacterICON, which reads m_eClass and does not search for the
    // class itself.
    GetCless();
    m_eLocation = eLocation;
    m_eFieldType = eFieldType;
    ResetJoinState();
    ResetBoardColor();
    ResetHPGaugeColor();
    ResetCharacterICON();
    // Also fills in m_eStageType, which the battlefield test at the end of this method reads.
    DeathCheck();
    ResetInfo();
    SetTarget(vCtrl->a_bTarget());
    if (m_eLocation == JQ_Listlocation::left && m_eStageType == JQ_StageType::battlefield &&
        m_vDamagePerLabel) {
        // Left-hand lines on a battlefield start at 0 percent. The label's own colour is handed
        // back to it, so only its text, visibility and outline can change.
        ResetDamagePerLabel(0, m_vDamagePerLabel->Color());
    }
}

void JQ_FieldPlayerListItemCtrl::UpdateItemInfo(JQ_ItemState eSTATE)
{
    ResetJoinState();
    DeathCheck();
    ResetInfo();
}

// ---- Drawing ----

JQ_ClassType JQ_FieldPlayerListItemCtrl::GetCless()
{
    // The value none means not searched yet. A found class, or count for a search without a match,
    // is returned here on later calls.
    if (m_eClass != JQ_ClassType::none) {
        return m_eClass;
    }
    auto vRecord = m_vItemCtrl ? m_vItemCtrl->a_vCharacterDB() : nullptr;
    auto vClass = vRecord ? vRecord->a_vClassData() : nullptr;
    if (vClass) {
        // The unit holds a class code, not a JQ_ClassType. The first chart row that accepts the
        // code decides the type.
        for (auto eClass : {JQ_ClassType::burster, JQ_ClassType::saber, JQ_ClassType::blade}) {
            auto vRow = JQ_ClassData::GetClassData(eClass);
            if (vRow && vRow->CheckClassCode(vClass->a_iClassCode())) {
                m_eClass = eClass;
                return m_eClass;
            }
        }
    }
    // Searched once: a class no row accepts shows no icon.
    m_eClass = JQ_ClassType::count;
    return m_eClass;
}

void JQ_FieldPlayerListItemCtrl::ResetCharacterICON()
{
    // Icon i belongs to class value i + 1: with m_eClass at 2, icon 1 is on and icons 0 and 2 are
    // off.
    for (int i = 0; i < static_cast<int>(m_vCharacterICONs.size()) && i < 3; ++i) {
        SetActive(m_vCharacterICONs[static_cast<std::size_t>(i)], static_cast<int>(m_eClass) == i + 1);
    }
}

void JQ_FieldPlayerListItemCtrl::ResetBoardColor()
{
    SetColorAt(m_vBoard, m_vBoardColors, TeamIndex(m_eTeamType));
}

void JQ_FieldPlayerListItemCtrl::ResetHPGaugeColor()
{
    SetColorAt(m_vHPGauge, m_vHPGaugeColors, TeamIndex(m_eTeamType));
}

void JQ_FieldPlayerListItemCtrl::ResetJoinState()
{
    // Entry 0 is the body of a bound line and entry 1 that of an empty one, so this call switches
    // between the two.
    const bool bBound = static_cast<bool>(m_vItemCtrl);
    SetActive(hud::At(m_vItemBasic, 0), bBound);
    SetActive(hud::At(m_vItemBasic, 1), !bBound);
}

void JQ_FieldPlayerListItemCtrl::ResetInfo()
{
    if (!m_vItemCtrl) {
        return;
    }
    const auto& vUnit = m_vItemCtrl;
    auto vRecord = vUnit->a_vUnitBaseDB();
    ResetFormatKEY(GetItemLabel(JQ_UserLabel::level), "text_key_ui_format_level",
                   {vRecord ? vRecord->a_iLevel() : 0});
    ResetFormatKEY(GetItemLabel(JQ_UserLabel::name), "text_key_ui_format_val", {vUnit->a_strNickName()});
    // Kills and deaths are hidden for other field types; the two test labels are then left
    // untouched.
    if (m_eFieldType == JQ_FieldType::battlefield) {
        ResetFormatKEY(GetItemLabel(JQ_UserLabel::kill), "text_key_ui_format_kill", {vUnit->a_iKILL()});
        ResetFormatKEY(GetItemLabel(JQ_UserLabel::death), "text_key_ui_format_death", {vUnit->a_iDEATH()});
        ResetFormatKEY(GetItemLabel(JQ_UserLabel::test1), "text_key_ui_format_val", {vUnit->a_iKICKDEATH()});
        ResetFormatKEY(GetItemLabel(JQ_UserLabel::test2), "text_key_ui_format_val",
                       {vUnit->a_fNOTATTACKTIME()});
    } else {
        SetActive(GetItemLabel(JQ_UserLabel::kill), false);
        SetActive(GetItemLabel(JQ_UserLabel::death), false);
    }
    if (m_vHPGauge) {
        m_vHPGauge->SetFillAmount(vUnit->a_intTOfloat());
    }
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    // On plunder stages a unit of team 1 shows its contribution in the death label. This must stay
    // after the branch above, which may write the death count there. The share is rounded up:
    // 0.123 becomes 12.3 and shows as 13.
    if (vPlay && vPlay->a_eStageType() == JQ_StageType::plunder && vUnit->a_vTeam() == 1) {
        ResetFormatKEY(GetItemLabel(JQ_UserLabel::death), "text_key_format_contribution",
                       {static_cast<double>(std::ceil(vUnit->a_fPlunderContribution() * 100.0f))});
    }
}

void JQ_FieldPlayerListItemCtrl::DeathCheck()
{
    // The lookup repeats on each call until battle data is found. While the stage row cannot be
    // reached, m_eStageType keeps its last value, which is count at first.
    if (!m_vBattleData) {
        auto vChar = hud::CurrentChar();
        auto vResMGR = JQ_ResMGR::a_inst();
        auto vStageDB = vChar && vResMGR ? vChar->GetStageDB(vResMGR->a_iCurrentStageID()) : nullptr;
        auto vRow = vStageDB ? vStageDB->a_vStageData() : nullptr;
        if (!vRow) {
            return;
        }
        m_eStageType = vRow->a_eType();
        m_vBattleData = vRow->a_vStageBattleFieldData();
    }
    if (m_eStageType != JQ_StageType::battlefield || !m_vBattleData || !m_vItemCtrl) {
        return;
    }
    // The main character supplies the team to compare with. A team-mate counts as idle once its
    // value falls below zero: -0.5 shows the button, 0 does not.
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vMain = vPlay ? vPlay->a_vMainChar() : nullptr;
    if (!vMain) {
        return;
    }
    // An idle team-mate may be voted out; the line never hides the button itself.
    if (m_vItemCtrl->a_vTeam() == vMain->a_vTeam() && m_vItemCtrl->a_fNOTATTACKTIME() < 0.0f) {
        SetActive(m_vKickButton, true);
    }
}

void JQ_FieldPlayerListItemCtrl::CalcRevivalTimer()
{
    if (m_vItemCtrl) {
        // The state follows from the remaining time alone: anything above zero is Death, and zero
        // already counts as Alive.
        UpdateSTATE(m_vItemCtrl->a_fRemainRevivalTime() > 0.0f ? JQ_ItemState::Death : JQ_ItemState::Alive);
    }
}

void JQ_FieldPlayerListItemCtrl::UpdateSTATE(JQ_ItemState eSTATE)
{
    // Empty counts as dead here and shows the mark and the count-down label, but ResetLabelColor
    // changes the text colour for Death only.
    const bool bDead = eSTATE != JQ_ItemState::Alive;
    SetActive(hud::At(m_vStateIcon, 1), bDead);
    auto vRevival = GetItemLabel(JQ_UserLabel::revival);
    SetActive(vRevival, bDead);
    for (auto eLabel : {JQ_UserLabel::level, JQ_UserLabel::name, JQ_UserLabel::kill, JQ_UserLabel::death}) {
        ResetLabelColor(eLabel, eSTATE);
    }
    if (bDead && vRevival && m_vItemCtrl) {
        // Truncating and adding one keeps the count-down from showing 0 while time remains: 4.2
        // shows as 5 and 0.3 as 1.
        ResetFormatKEY(vRevival, "text_key_ui_format_val",
                       {engine::TruncToInt(m_vItemCtrl->a_fRemainRevivalTime()) + 1});
    }
}

void JQ_FieldPlayerListItemCtrl::ResetLabelColor(JQ_UserLabel eLABEL, JQ_ItemState eUSERSTATE)
{
    // The font colour table holds level and name at 0, kills and deaths at 1, and the dead colour
    // for all four at 2.
    int iColor = -1;
    switch (eLABEL) {
    case JQ_UserLabel::level:
    case JQ_UserLabel::name:
        iColor = 0;
        break;
    case JQ_UserLabel::kill:
    case JQ_UserLabel::death:
        if (m_eFieldType != JQ_FieldType::battlefield) {
            // These two labels are hidden outside battlefields, so they need no colour.
            return;
        }
        iColor = 1;
        break;
    default:
        return;
    }
    if (eUSERSTATE == JQ_ItemState::Death) {
        iColor = 2;
    }
    SetColorAt(GetItemLabel(eLABEL), m_vFontColors, iColor);
}

Ref<engine::Label> JQ_FieldPlayerListItemCtrl::GetItemLabel(JQ_UserLabel eLABEL)
{
    // The enum value is the index, so the template's label list has to keep the order of
    // JQ_UserLabel.
    return hud::At(m_vItemLables, static_cast<int>(eLABEL));
}

void JQ_FieldPlayerListItemCtrl::ResetDamagePerLabel(int iPercent, glm::vec4 vColor)
{
    if (!m_vDamagePerLabel) {
        return;
    }
    m_vDamagePerLabel->GetObject()->SetActive(true);
    ResetFormatKEY(m_vDamagePerLabel, "text_key_format_contribution", {iPercent});
    m_vDamagePerLabel->SetColor(vColor);
    const float fThreshold = JQ_FormulaData::GetEnableGainRewardBossHP(JQ_StageType::battlefield);
    // The outline marks a share that has reached the reward threshold, and equality counts: with a
    // threshold of 10, 10 percent is outlined and 9 is not.
    m_vDamagePerLabel->SetEffect(static_cast<float>(iPercent) >= fThreshold ? engine::LabelEffect::Outline
                                                                            : engine::LabelEffect::None);
}

// ---- Target ----

void JQ_FieldPlayerListItemCtrl::SetTarget(bool bActive)
{
    auto vMark = hud::At(m_vStateIcon, 0);
    // Works as a toggle when the mark is already on: a second true switches it off and clears the
    // screen's target.
    if (bActive && hud::IsShown(vMark)) {
        // The current target tapped again: the pursuit ends.
        vMark->SetActive(false);
        auto vScreen = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseMMO>();
        if (auto vMain = vScreen ? vScreen->a_vMainChar() : nullptr) {
            vScreen->MoveMAIN(vMain);
            vScreen->a_vTargetCharCtrl(nullptr);
        }
    } else {
        SetActive(vMark, bActive);
    }
    // The mark is read back because bActive may be true although the toggle above has just
    // switched the mark off.
    const bool bMarked = hud::IsShown(vMark);
    if (m_vItemCtrl) {
        m_vItemCtrl->a_bTarget(bMarked);
    }
    // With bActive false the screen still holds its target here; the caller clears it, as
    // JQ_GamePanelCtrl::OnSwitchFixLocation does.
    if (!bMarked) {
        return;
    }
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    // A panel implies a play screen, so this one test covers both pointers. Choosing a target
    // leaves the fixed location, just as entering the fixed location drops the target.
    if (vPanel) {
        vPlay->a_vTargetCharCtrl(SelfAs<JQ_FieldPlayerListItemCtrl>());
        vPanel->CancelFixLocation();
    }
}

// ---- Buttons ----

void JQ_FieldPlayerListItemCtrl::OnItemClick()
{
    // The line does not choose the target itself; it runs the callback given to ResetITEM, and
    // without one a tap does nothing.
    if (m_vEventDelegate && (m_eLocation == JQ_Listlocation::left || m_eLocation == JQ_Listlocation::right)) {
        m_vEventDelegate->Invoke();
    }
}

void JQ_FieldPlayerListItemCtrl::KickPlayer()
{
    auto vHost = GameRoom();
    if (vHost && m_vItemCtrl) {
        vHost->SendCS_KICKVOTESTART_REQ(m_vItemCtrl->a_lUnitID());
    }
}

void JQ_FieldPlayerListItemCtrl::InviteFriend()
{
    auto vHost = GameRoom();
    if (!vHost) {
        return;
    }
    // The invitation goes to m_lFriendID, not to the bound unit, so ResetFriendName or the setter
    // must have stored the ID first. Group and stage IDs name the sender's present room.
    CS_FRIENDINVITE_REQ vMSG;
    vMSG.lTargetID = m_lFriendID;
    vMSG.nGroupID = vHost->a_iGroupID();
    vMSG.nMapID = CurrentStageID();
    vMSG.Send(*vHost);
}

void JQ_FieldPlayerListItemCtrl::ResetKickButton(bool bState)
{
    if (m_vKickButton && !m_vKickButton->IsActiveSelf()) {
        m_vKickButton->SetActive(bState);
    }
}

void JQ_FieldPlayerListItemCtrl::ResetActiveStateIcon(int iIndex, bool bActive)
{
    SetActive(hud::At(m_vStateIcon, iIndex), bActive);
}

// ---- Friend line ----

void JQ_FieldPlayerListItemCtrl::ResetFriendName(std::int64_t lFriendID, const std::string& strName,
                                                 int iLoginDate, std::int64_t lExp, std::uint8_t btClassID)
{
    if (auto vName = GetItemLabel(JQ_UserLabel::name)) {
        vName->SetText(strName);
    }
    m_strName = strName;
    m_iLoginDate = iLoginDate;
    m_lFriendID = lFriendID;
    // A friend line has no unit to ask, so the level is worked out from total experience; 0 shows
    // if no level row is found.
    auto vLevel = JQ_LevelData::ExpToLevelData(lExp);
    ResetFormatKEY(GetItemLabel(JQ_UserLabel::level), "text_key_ui_format_level",
                   {vLevel ? vLevel->a_iLevel() : 0});
    // Class IDs 1 to 3 map to icons 0 to 2, so ID 3 shows icon 2. Other IDs show no icon.
    if (btClassID >= 1 && btClassID <= 3) {
        SetActive(hud::At(m_vCharacterICONs, btClassID - 1), true);
    }
    for (auto eLabel : {JQ_UserLabel::kill, JQ_UserLabel::death, JQ_UserLabel::revival}) {
        SetActive(GetItemLabel(eLabel), false);
    }
    SetActive(hud::At(m_vFriendType, 0), true);
}

void JQ_FieldPlayerListItemCtrl::EnableFriendType()
{
    // Entry 1 is the empty-line body that ResetJoinState shows when no unit is bound. Call this
    // after ResetITEM or UpdateItemInfo, which would bring that body back.
    SetActive(hud::At(m_vItemBasic, 1), false);
    SetActive(hud::At(m_vItemBasic, 2), true);
}
