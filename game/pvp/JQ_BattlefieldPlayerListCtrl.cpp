/*
 * Keeps the two teams of a battlefield as lists and shows them in a left and a right column. The
 * list object owns the team lists and hands each column a copy through SetTeam, which has to come
 * before the column's ResetList or UpdateList because the column counts and draws from that copy.
 * Once opened, the left column holds the main character's team and the right one the other team.
 * The left column can also switch to a list of friends to invite, and its invite state decides
 * which kind of row it may hold. Revival times are counted down on the characters first and then
 * read back by the rows.
 */
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/hud/JQ_FieldPlayerListItemCtrl.h"
#include "game/hud/JQ_NotifyType.h"
#include "game/social/JQ_FriendInfo.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_RelationType.h"

ENGINE_DESCRIBE(JQ_BattlefieldPlayerListCtrl, FIELD(m_vMyKillCount), FIELD(m_vMyDeathCount),
                FIELD(m_vLComponentList), FIELD(m_vRComponentList), FIELD(m_vMyKillLabelTween),
                FIELD(m_vMyDeathLabelTween), FIELD(m_vBackboardCollider), FIELD(m_vCloseBtn),
                FIELD(m_vDamagePerLabel), FIELD(m_vDamagePerLabelColor), METHOD(ResetBattlefieldPlayerList),
                METHOD(ClosePlayerList), METHOD(CalcRevivalTimer))
ENGINE_DESCRIBE(JQ_BFPlayerListTicker, FIELD(m_vList))
ENGINE_DESCRIBE(JQ_BFPlayerListComponentCtrl, FIELD(m_eLocation), FIELD(m_vSlide), FIELD(m_vBoard),
                FIELD(m_vSymbol), FIELD(m_vTitle), FIELD(m_vPlayerCount), FIELD(m_vListGrid),
                FIELD(m_vListView), METHOD(OnTarget), METHOD(OnInvite))

namespace {

constexpr int kOutlineKills = 5;

Ref<JQ_PlayUI> PlayScene()
{
    return JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
}

// The row of the current stage; none outside a stage the player has a record of.
Shared<JQ_StageData> CurrentStageRow()
{
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vStageDB = vCharDB && vResMGR ? vCharDB->GetStageDB(vResMGR->a_iCurrentStageID()) : nullptr;
    return vStageDB ? vStageDB->a_vStageData() : nullptr;
}

// The outline goes by color value, not by index, so if both colors are equal the first one is
// outlined too. An index outside the colors leaves the label as it was.
void PaintLabel(const Ref<engine::Label>& vLabel, const std::vector<glm::vec4>& vColors, std::size_t iIndex)
{
    if (!vLabel || iIndex >= vColors.size()) {
        return;
    }
    vLabel->SetColor(vColors[iIndex]);
    const bool bOutline = vColors.size() >= 2 && vColors[iIndex] == vColors[1];
    vLabel->SetEffect(bOutline ? engine::LabelEffect::Outline : engine::LabelEffect::None);
}

void PlayTween(const Ref<engine::Tween>& vTween, bool bForward)
{
    if (vTween) {
        vTween->SetEnabled(true);
        vTween->Play(bForward);
    }
}

// Empty references are swept out along with the unit, so the list size stays usable as a player
// count.
void RemoveUnit(std::vector<Ref<JQ_CharacterCtrl>>& vList, std::int64_t lUnitID)
{
    std::erase_if(vList, [&](const Ref<JQ_CharacterCtrl>& v) { return !v || v->a_lUnitID() == lUnitID; });
}

} // namespace

// ---- The list ----

std::vector<Ref<JQ_CharacterCtrl>>* JQ_BattlefieldPlayerListCtrl::TeamList(JQ_TeamType eTeam)
{
    // Gives the list itself, not a copy, so UPDATEITEM can change it in place. A team other than
    // Blue or Red has no list, and callers must test for null.
    switch (eTeam) {
    case JQ_TeamType::Blue:
        return &m_vTEAMBLUE;
    case JQ_TeamType::Red:
        return &m_vTEAMRED;
    default:
        return nullptr;
    }
}

bool JQ_BattlefieldPlayerListCtrl::Notify(JQ_NotifyType eNotify, std::int64_t lUnitID)
{
    if (JQ_PlayerListCtrl::Notify(eNotify, lUnitID)) {
        ResetKD();
    }
    return false;
}

void JQ_BattlefieldPlayerListCtrl::UPDATEITEM(JQ_NotifyType eNotify, Ref<JQ_CharacterCtrl> vCharCtrl)
{
    if (!vCharCtrl) {
        return;
    }
    const auto eTeam = static_cast<JQ_TeamType>(vCharCtrl->a_vTeam());
    // The team is checked as a number before its list is looked up; a character of another team
    // gets no list and reaches no column.
    auto* pList = vCharCtrl->a_vTeam() < 2 ? TeamList(eTeam) : nullptr;
    switch (eNotify) {
    case JQ_NotifyType::Join:
        if (!m_vMainChar || !pList) {
            return;
        }
        // The relation is seen from the main character, which is why a join without one is dropped
        // above.
        vCharCtrl->a_eRelationType(vCharCtrl->a_vTeam() != m_vMainChar->a_vTeam()
                                       ? JQ_RelationType::enemy
                                       : JQ_RelationType::alliance);
        // Removing the unit before adding it keeps one entry per unit id in this list when the
        // same unit joins again, and the newest reference wins.
        RemoveUnit(*pList, vCharCtrl->a_lUnitID());
        pList->push_back(vCharCtrl);
        break;
    case JQ_NotifyType::Quit:
        if (pList) {
            RemoveUnit(*pList, vCharCtrl->a_lUnitID());
        }
        break;
    case JQ_NotifyType::Update:
        if (pList) {
            auto it = std::find_if(pList->begin(), pList->end(), [&](const Ref<JQ_CharacterCtrl>& v) {
                return v && v->a_lUnitID() == vCharCtrl->a_lUnitID();
            });
            if (it != pList->end()) {
                *it = vCharCtrl;
            }
        }
        break;
    default:
        return;
    }
    // The lists are already changed at this point, so the column receives the new team before it
    // counts players and touches its rows. Only a column set to this character's team takes part.
    for (const auto& vColumn : {m_vLComponentList, m_vRComponentList}) {
        if (vColumn && pList && vColumn->a_eTeamType() == eTeam) {
            vColumn->SetTeam(*pList, eTeam);
            vColumn->UpdateList(eNotify, vCharCtrl);
        }
    }
}

void JQ_BattlefieldPlayerListCtrl::ResetBattlefieldPlayerList()
{
    ResetKD();
    auto vPlay = PlayScene();
    auto vMain = vPlay ? vPlay->a_vMainChar() : nullptr;
    // The own team goes left whatever its color: for a Red player the left column gets Red and the
    // right one Blue. Without a main character on one of the two teams the columns keep the team
    // they had and are still rebuilt below.
    if (vMain && vMain->a_vTeam() < 2) {
        const bool bBlue = vMain->a_vTeam() == static_cast<std::uint8_t>(JQ_TeamType::Blue);
        if (m_vLComponentList) {
            m_vLComponentList->SetTeam(bBlue ? m_vTEAMBLUE : m_vTEAMRED,
                                       bBlue ? JQ_TeamType::Blue : JQ_TeamType::Red);
        }
        if (m_vRComponentList) {
            m_vRComponentList->SetTeam(bBlue ? m_vTEAMRED : m_vTEAMBLUE,
                                       bBlue ? JQ_TeamType::Red : JQ_TeamType::Blue);
        }
    }
    for (const auto& vColumn : {m_vLComponentList, m_vRComponentList}) {
        if (vColumn) {
            vColumn->ResetList();
        }
    }
    if (m_vBackboardCollider) {
        m_vBackboardCollider->SetEnabled(true);
    }
    SetActive(m_vCloseBtn, true);
    PlayTween(m_vMyKillLabelTween, true);
    PlayTween(m_vMyDeathLabelTween, true);
}

void JQ_BattlefieldPlayerListCtrl::ClosePlayerList()
{
    // Closing only plays the slide backward. The rows stay in the columns, and the next
    // ResetBattlefieldPlayerList builds them anew.
    for (const auto& vColumn : {m_vLComponentList, m_vRComponentList}) {
        if (vColumn) {
            vColumn->ResetPlayTween(true);
        }
    }
    if (m_vBackboardCollider) {
        m_vBackboardCollider->SetEnabled(false);
    }
    SetActive(m_vCloseBtn, false);
    PlayTween(m_vMyKillLabelTween, false);
    PlayTween(m_vMyDeathLabelTween, false);
}

void JQ_BattlefieldPlayerListCtrl::ResetKD()
{
    auto vPlay = PlayScene();
    auto vMain = vPlay ? vPlay->a_vMainChar() : nullptr;
    if (!vMain) {
        return;
    }
    ResetFormatKEY(m_vMyKillCount, "text_key_ui_format_kill", {vMain->a_iKILL()});
    ResetFormatKEY(m_vMyDeathCount, "text_key_ui_format_death", {vMain->a_iDEATH()});
    if (m_vMyKillCount && m_vDamagePerLabelColor.size() >= 2) {
        // Four kills take color 0 without an outline, five take color 1 with one.
        const bool bMany = vMain->a_iKILL() >= kOutlineKills;
        // The fade owns the alpha: a closed list keeps its labels out of sight.
        glm::vec4 vColor = m_vDamagePerLabelColor[bMany ? 1 : 0];
        vColor.w = m_vMyKillCount->Color().w;
        m_vMyKillCount->SetColor(vColor);
        m_vMyKillCount->SetEffect(bMany ? engine::LabelEffect::Outline : engine::LabelEffect::None);
    }
    // This has to follow the death text above because it writes over the same label. The share is
    // rounded up, so 0.253 gives 25.3 and shows as 26.
    if (vPlay->a_eStageType() == JQ_StageType::plunder && vMain->a_vTeam() == 1) {
        ResetFormatKEY(m_vMyDeathCount, "text_key_format_contribution",
                       {static_cast<int>(std::ceil(vMain->a_fPlunderContribution() * 100.0f))});
    }
}

void JQ_BattlefieldPlayerListCtrl::CalcRevivalTimer()
{
    auto vTime = JQ_TimeMGR::a_inst();
    const float fDelta = vTime ? vTime->a_fDelta() : 0.0f;
    for (auto* pList : {&m_vTEAMBLUE, &m_vTEAMRED}) {
        for (const auto& vChar : *pList) {
            if (vChar && vChar->a_fRemainRevivalTime() > 0.0f) {
                vChar->a_fRemainRevivalTime(std::max(vChar->a_fRemainRevivalTime() - fDelta, 0.0f));
            }
        }
    }
    for (const auto& vColumn : {m_vLComponentList, m_vRComponentList}) {
        if (vColumn) {
            vColumn->CalcRevivalTimer();
        }
    }
}

std::size_t JQ_BattlefieldPlayerListCtrl::ShareColorIndex(float fPercent, float fThreshold)
{
    // Reaching the threshold exactly counts as enough: with a threshold of 30, 29.9 gives index 0
    // and 30 gives index 1.
    return fPercent < fThreshold ? 0 : 1;
}

// Type target means another player, whose share goes to that player's row in the left column; any
// other type updates the player's own label. Shares above 100 are cut to 100 before the color is
// chosen.
void JQ_BattlefieldPlayerListCtrl::ResetCalcDamageLabel(float fPercent, JQ_BattleFieldPlayerType eType,
                                                        std::int64_t lUserID)
{
    if (m_vDamagePerLabelColor.size() < 2) {
        return;
    }
    const float fThreshold = JQ_FormulaData::GetEnableGainRewardBossHP(JQ_StageType::battlefield);
    fPercent = std::min(fPercent, 100.0f);
    const auto iColor = ShareColorIndex(fPercent, fThreshold);
    const glm::vec4 vColor = m_vDamagePerLabelColor[iColor];
    if (eType == JQ_BattleFieldPlayerType::target) {
        if (m_vLComponentList) {
            m_vLComponentList->ResetDamagePerLabel(lUserID, fPercent, vColor);
        }
        return;
    }
    if (!m_vDamagePerLabel) {
        return;
    }
    m_vDamagePerLabel->GetObject()->SetActive(true);
    // The cast drops the fraction, while the color was chosen from the full value. A share of 29.9
    // shows as 29.
    ResetFormatKEY(m_vDamagePerLabel, "text_key_format_contribution", {static_cast<int>(fPercent)});
    PaintLabel(m_vDamagePerLabel, m_vDamagePerLabelColor, iColor);
}

// Sets the own label and the rows of the left column back to zero together. If the label, the left
// column or the colors are absent, neither is touched.
void JQ_BattlefieldPlayerListCtrl::ResetCalcDamageLabel()
{
    if (!m_vDamagePerLabel || !m_vLComponentList || m_vDamagePerLabelColor.empty()) {
        return;
    }
    ResetFormatKEY(m_vDamagePerLabel, "text_key_format_contribution", {0});
    PaintLabel(m_vDamagePerLabel, m_vDamagePerLabelColor, 0);
    m_vLComponentList->ResetDamagePerLabel(m_vDamagePerLabelColor[0]);
}

// This is the bare size of the list. It lacks the extra one that CalcPlayerCount adds for the
// player on the left side.
int JQ_BattlefieldPlayerListCtrl::GetMyTeamCount() const
{
    if (!m_vMainChar) {
        return 0;
    }
    switch (static_cast<JQ_TeamType>(m_vMainChar->a_vTeam())) {
    case JQ_TeamType::Blue:
        return static_cast<int>(m_vTEAMBLUE.size());
    case JQ_TeamType::Red:
        return static_cast<int>(m_vTEAMRED.size());
    default:
        return 0;
    }
}

void JQ_BFPlayerListTicker::OnFrame()
{
    JQ_Component::OnFrame();
    if (m_vList) {
        m_vList->CalcRevivalTimer();
    }
}

// ---- One column ----

void JQ_BFPlayerListComponentCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    m_vTargetName.clear();
    // Blue first, then Red.
    m_vBoardColor = {{0.0039f, 0.2392f, 0.302f, 1.0f}, {0.3529f, 0.0f, 0.0f, 1.0f}};
    // ResetList reads these tables with the team value as index and checks just one table of each
    // pair: the title keys stand for the name colors too, and the sprite names for the symbol
    // colors. Each pair must therefore keep the same length.
    m_vSymbolColor = {{0.0f, 1.0f, 0.8745f, 1.0f}, {0.9059f, 0.0f, 0.1686f, 1.0f}};
    m_vTeamNameColor = m_vSymbolColor;
    m_vSymbolSpriteName = {"battle_team_mark_02", "battle_team_mark_01"};
    m_vTitleNameKey = {"text_key_team_blue", "text_key_team_red"};
}

void JQ_BFPlayerListComponentCtrl::SetTeam(std::vector<Ref<JQ_CharacterCtrl>> vTeamList, JQ_TeamType eTeam)
{
    m_vTeamList = std::move(vTeamList);
    m_eTeamType = eTeam;
}

// Without a current stage row this answers false, so the column then behaves as in a normal
// battlefield.
bool JQ_BFPlayerListComponentCtrl::IsPlunder() const
{
    auto vStage = CurrentStageRow();
    return vStage && vStage->a_eType() == JQ_StageType::plunder;
}

std::pair<int, int> JQ_BFPlayerListComponentCtrl::CalcPlayerCount(int iTeamListSize, bool bLeft,
                                                                  bool bPlunder)
{
    const int iMax = bPlunder ? kPlunderMax : kTeamMax;
    // The player counts on the own team's side, and the count never passes the room.
    const int iCount = std::clamp(iTeamListSize + (bLeft ? 1 : 0), 0, iMax);
    return {iCount, iMax};
}

void JQ_BFPlayerListComponentCtrl::UpdateList(JQ_NotifyType eNotify, Ref<JQ_CharacterCtrl> vCharCtrl)
{
    switch (eNotify) {
    case JQ_NotifyType::Update:
        for (const auto& vRow : m_vITEMs) {
            if (vRow && vRow->a_vITEM() && vCharCtrl &&
                vRow->a_vITEM()->a_lUnitID() == vCharCtrl->a_lUnitID()) {
                // The count cannot change when a member is only updated, so a match returns
                // without drawing it again.
                vRow->UpdateItemInfo(vCharCtrl->a_fRemainRevivalTime() > 0.0f ? JQ_ItemState::Death
                                                                              : JQ_ItemState::Alive);
                return;
            }
        }
        break;
    case JQ_NotifyType::Quit:
        // A null character would make EreaseITEM empty the whole column. UPDATEITEM turns null
        // away before it gets here.
        EreaseITEM(vCharCtrl);
        if (vCharCtrl) {
            std::erase(m_vTargetName, vCharCtrl->a_strNickName());
        }
        if (m_vListGrid) {
            m_vListGrid->RepositionLater();
        }
        break;
    case JQ_NotifyType::Join:
        EntryITEM(vCharCtrl);
        // Builds the invite row again after the new member's row, so that it is created last.
        EntryInviteITEM();
        if (m_vListGrid) {
            m_vListGrid->RepositionLater();
        }
        break;
    default:
        return;
    }
    ResetPlayerCount();
}

void JQ_BFPlayerListComponentCtrl::ResetList()
{
    const auto iTeam = static_cast<std::size_t>(m_eTeamType);
    if (m_vBoard && iTeam < m_vBoardColor.size()) {
        m_vBoard->SetColor(m_vBoardColor[iTeam]);
    }
    if (m_vTitle && iTeam < m_vTitleNameKey.size()) {
        m_vTitle->SetText(engine::Localization::Get(m_vTitleNameKey[iTeam]));
        m_vTitle->SetColor(m_vTeamNameColor[iTeam]);
    }
    ResetPlayerCount();
    if (m_vSymbol && iTeam < m_vSymbolSpriteName.size()) {
        m_vSymbol->SetSpriteName(m_vSymbolSpriteName[iTeam]);
        m_vSymbol->SetColor(m_vSymbolColor[iTeam]);
    }
    // False plays the slide forward, which opens the column.
    ResetPlayTween(false);
    ResetPlayerList();
}

void JQ_BFPlayerListComponentCtrl::ResetPlayerCount()
{
    if (!CurrentStageRow()) {
        return;
    }
    const auto [iCount, iMax] = CalcPlayerCount(static_cast<int>(m_vTeamList.size()),
                                                m_eLocation == JQ_Listlocation::left, IsPlunder());
    ResetFormatKEY(m_vPlayerCount, "text_key_ui_format_participants", {iCount, iMax});
}

void JQ_BFPlayerListComponentCtrl::ResetPlayerList()
{
    // Null clears the whole grid, including rows that m_vITEMs does not hold, so nothing of the
    // former list mixes with the new one.
    EreaseITEM(nullptr);
    for (const auto& vChar : m_vTeamList) {
        EntryITEM(vChar);
    }
    EntryInviteITEM();
    ResetScrollView();
    if (m_vListGrid) {
        m_vListGrid->RepositionLater();
    }
}

// Hands back a row or nothing: an object that lacks the row component is destroyed again instead
// of staying in the grid. The row is not added to m_vITEMs here; callers do that for members and
// friends, but not for the invite row and the way back.
Ref<JQ_FieldPlayerListItemCtrl> JQ_BFPlayerListComponentCtrl::AddRow()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !m_vListGrid) {
        return nullptr;
    }
    auto vRowObj = vUI->AddDynamicUI(kRowUI, m_vListGrid->GetObject(), {});
    if (!vRowObj) {
        return nullptr;
    }
    auto vRow = vRowObj->GetComponent<JQ_FieldPlayerListItemCtrl>();
    if (!vRow) {
        vUI->DestroyUI(vRowObj);
        return nullptr;
    }
    return vRow;
}

void JQ_BFPlayerListComponentCtrl::EntryITEM(Ref<JQ_CharacterCtrl> vCharCtrl)
{
    const bool bLeft = m_eLocation == JQ_Listlocation::left;
    // While the left column shows friends, a joining member gets no row. The member is still in
    // m_vTeamList and appears when ResetPlayerList builds the team again.
    if (!vCharCtrl || (bLeft && m_eInviteState == JQ_InviteState::friendlist)) {
        return;
    }
    auto vRow = AddRow();
    if (!vRow) {
        return;
    }
    // The names outlive the rows: clearing the column keeps them, and UpdateFriendList uses them
    // to leave out friends who are already in the team.
    if (std::find(m_vTargetName.begin(), m_vTargetName.end(), vCharCtrl->a_strNickName()) ==
        m_vTargetName.end()) {
        m_vTargetName.push_back(vCharCtrl->a_strNickName());
    }
    // Only rows on the right answer a click, by marking an enemy through OnTarget. The method is
    // given by name as a string, so renaming it means changing the string as well.
    if (!bLeft) {
        vRow->ResetITEM(m_eLocation, JQ_FieldType::battlefield,
                        CreateEventDelegate(Self(), "OnTarget", {Value(vCharCtrl)}), vCharCtrl);
    } else {
        vRow->ResetITEM(m_eLocation, JQ_FieldType::battlefield, nullptr, vCharCtrl);
        // A rebuilt row starts without its damage share, so the last stored one is put back from
        // m_vBFDamageDATA.
        if (m_vBFDamageDATA.contains(vCharCtrl->a_lUnitID())) {
            const auto& vDamage = m_vBFDamageDATA.at(vCharCtrl->a_lUnitID());
            vRow->ResetDamagePerLabel(vDamage.a_iPercent(), vDamage.a_vColor());
        }
    }
    m_vITEMs.push_back(vRow);
}

void JQ_BFPlayerListComponentCtrl::EntryInviteITEM()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // The former invite row goes first, so calling this again does not pile up invite rows.
    if (m_vInviteOBJ && vUI) {
        vUI->DestroyUI(m_vInviteOBJ);
    }
    m_vInviteOBJ = nullptr;
    // Only while the own team has a free seat.
    if (m_eLocation != JQ_Listlocation::left || IsPlunder() || m_vTeamList.size() > kTeamMax - 1) {
        return;
    }
    if (auto vRow = AddRow()) {
        vRow->ResetITEM(m_eLocation, JQ_FieldType::battlefield, CreateEventDelegate(Self(), "OnInvite"),
                        nullptr);
        m_vInviteOBJ = vRow->GetObject();
    }
}

void JQ_BFPlayerListComponentCtrl::EreaseITEM(Ref<JQ_CharacterCtrl> vCharCtrl)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vCharCtrl) {
        if (m_vListGrid && vUI) {
            auto vGrid = m_vListGrid->GetObject();
            // Goes from the last child to the first, so that a child leaving the grid does not
            // shift those still to be visited.
            for (int i = vGrid->ChildCount() - 1; i >= 0; --i) {
                vUI->DestroyUI(vGrid->Child(i));
            }
        }
        // The invite row was a child of the grid too. Its reference is dropped here, or
        // EntryInviteITEM would try to destroy it a second time.
        ResetFriendItem();
        m_vITEMs.clear();
        return;
    }
    // The rows are friends at this moment, not members, so there is no member row to take out.
    if (m_eLocation == JQ_Listlocation::left && m_eInviteState == JQ_InviteState::friendlist) {
        return;
    }
    auto it = std::find_if(m_vITEMs.begin(), m_vITEMs.end(), [&](const Ref<JQ_FieldPlayerListItemCtrl>& v) {
        return v && v->a_vITEM() && v->a_vITEM()->a_lUnitID() == vCharCtrl->a_lUnitID();
    });
    if (it == m_vITEMs.end()) {
        return;
    }
    // Holds the row before erase makes the iterator invalid; it is still needed to compare with
    // the target and to destroy its object.
    auto vRow = *it;
    m_vITEMs.erase(it);
    auto vPlay = PlayScene();
    // The play scene must let go of a targeted row before its object is destroyed.
    if (vPlay && vPlay->a_vTargetCharCtrl() == vRow) {
        vPlay->a_vTargetCharCtrl(nullptr);
    }
    if (vUI) {
        vUI->DestroyUI(vRow->GetObject());
    }
}

void JQ_BFPlayerListComponentCtrl::ResetFriendItem()
{
    m_vInviteOBJ = nullptr;
}

void JQ_BFPlayerListComponentCtrl::ResetPlayTween(bool bReverse)
{
    if (m_vSlide) {
        m_vSlide->SetEnabled(true);
        m_vSlide->Play(!bReverse);
    }
}

void JQ_BFPlayerListComponentCtrl::ResetScrollView()
{
    if (!m_vListView) {
        return;
    }
    // The position of the view and the clip offset of its panel go back to zero together, so the
    // visible window again starts where the content does.
    m_vListView->GetObject()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (auto vPanel = m_vListView->GetObject()->GetComponent<engine::Panel>()) {
        vPanel->SetClipOffset({0.0f, 0.0f});
    }
    m_vListView->ResetPosition();
}

void JQ_BFPlayerListComponentCtrl::CalcRevivalTimer()
{
    for (const auto& vRow : m_vITEMs) {
        // Rows without a character have no revival time and are skipped.
        if (vRow && vRow->a_vITEM()) {
            vRow->UpdateSTATE(vRow->a_vITEM()->a_fRemainRevivalTime() > 0.0f ? JQ_ItemState::Death
                                                                             : JQ_ItemState::Alive);
        }
    }
}

void JQ_BFPlayerListComponentCtrl::ResetDamagePerLabel(std::int64_t lUnitID, float fPercent, glm::vec4 vColor)
{
    JQ_BFPlayerDamageData vDamage;
    vDamage.a_iPercent(static_cast<int>(fPercent));
    vDamage.a_vColor(vColor);
    // Stored before the side is checked and even if no row shows the unit, so EntryITEM can apply
    // the share when a row is made later. A newer share replaces the older one.
    m_vBFDamageDATA.insert_or_assign(lUnitID, vDamage);
    if (m_eLocation != JQ_Listlocation::left) {
        return;
    }
    for (const auto& vRow : m_vITEMs) {
        if (vRow && vRow->a_vITEM() && vRow->a_vITEM()->a_lUnitID() == lUnitID) {
            vRow->ResetDamagePerLabel(vDamage.a_iPercent(), vColor);
            return;
        }
    }
}

void JQ_BFPlayerListComponentCtrl::ResetDamagePerLabel(glm::vec4 vColor)
{
    for (const auto& vRow : m_vITEMs) {
        if (vRow) {
            vRow->ResetDamagePerLabel(0, vColor);
        }
    }
    // Without this, the next row built for a unit would bring its old share back.
    m_vBFDamageDATA.clear();
}

// Each row is told yes or no, so marking one enemy takes the mark from the one before. A null
// character clears all marks.
void JQ_BFPlayerListComponentCtrl::OnTarget(Ref<JQ_CharacterCtrl> vCharCtrl)
{
    for (const auto& vRow : m_vITEMs) {
        if (vRow) {
            vRow->SetTarget(vCharCtrl && vRow->a_vITEM() &&
                            vRow->a_vITEM()->a_lUnitID() == vCharCtrl->a_lUnitID());
        }
    }
}

// ---- Inviting friends ----

void JQ_BFPlayerListComponentCtrl::OnInvite()
{
    // Both the invite row and the row that leads back call this, so one method switches in either
    // direction.
    m_eInviteState = m_eInviteState == JQ_InviteState::playerlist ? JQ_InviteState::friendlist
                                                                  : JQ_InviteState::playerlist;
    ResetLeftList();
}

// Does nothing while the team is shown. The state has to change before the rebuild because
// EntryITEM adds no members to the left column in the friend state.
void JQ_BFPlayerListComponentCtrl::ResetInvite()
{
    if (m_eInviteState == JQ_InviteState::friendlist) {
        m_eInviteState = JQ_InviteState::playerlist;
        ResetLeftList();
    }
}

void JQ_BFPlayerListComponentCtrl::ResetLeftList()
{
    if (m_eInviteState == JQ_InviteState::friendlist) {
        // Emptied first, so friends from an earlier request are not listed twice and the
        // AddFriendItem call below shows just the way back.
        m_vRecieveFriendList.clear();
        // The way back shows at once; a player without friends online gets no answer.
        AddFriendItem({});
        // The replies feed this column, then the server names who is already here.
        if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
            vAccount->StartRoutine(vAccount->DoAPI_LOAD_FRIEND_GAME(nullptr, nullptr));
        }
        return;
    }
    ResetPlayerList();
}

void JQ_BFPlayerListComponentCtrl::UpdateFriendList(std::int64_t lFriendID, const std::string& strFriendName,
                                                    int iLoginDate)
{
    // Only entries with a login date of 0 are kept. Friends already in the team are recognized by
    // name here, and by account number later in AddFriendItem.
    if (iLoginDate != 0 || m_eLocation != JQ_Listlocation::left ||
        std::find(m_vTargetName.begin(), m_vTargetName.end(), strFriendName) != m_vTargetName.end()) {
        return;
    }
    auto vFriend = Shared<JQ_FriendInfo>::Make();
    vFriend->a_lFriendAccNo(lFriendID);
    vFriend->a_strFriendName(strFriendName);
    vFriend->a_iLastLoginTime(0);
    m_vRecieveFriendList.push_back(vFriend);
}

// Fills in friends that UpdateFriendList has already stored; an id it did not keep is ignored. It
// must run before AddFriendItem, which copies these values into the rows.
void JQ_BFPlayerListComponentCtrl::UpdateFriendListInfo(std::int64_t lFriendID, std::int64_t lExp,
                                                        JQ_ClassType eClassType)
{
    for (const auto& vFriend : m_vRecieveFriendList) {
        if (vFriend && vFriend->a_lFriendAccNo() == lFriendID) {
            vFriend->a_lExp(lExp);
            // The column keeps the class in the record's game-database field.
            vFriend->a_iGameDB(static_cast<int>(eClassType));
        }
    }
}

void JQ_BFPlayerListComponentCtrl::AddFriendItem(std::vector<std::int64_t> lstFriend)
{
    // A late answer after the player went back to the team leaves the members shown.
    if (m_eInviteState != JQ_InviteState::friendlist) {
        return;
    }
    // Each call starts from an empty column, so the first drawing without friends and a later one
    // with them do not add up.
    EreaseITEM(nullptr);
    for (const auto& vFriend : m_vRecieveFriendList) {
        // lstFriend names the friends to leave out, not those to show. An empty list leaves out
        // nobody.
        if (!vFriend ||
            std::find(lstFriend.begin(), lstFriend.end(), vFriend->a_lFriendAccNo()) != lstFriend.end()) {
            continue;
        }
        if (auto vRow = AddRow()) {
            // The class comes back out of the field where UpdateFriendListInfo put it and is
            // narrowed to eight bits, so class values must stay within 0 to 255.
            vRow->ResetFriendName(vFriend->a_lFriendAccNo(), vFriend->a_strFriendName(),
                                  vFriend->a_iLastLoginTime(), vFriend->a_lExp(),
                                  static_cast<std::uint8_t>(vFriend->a_iGameDB()));
            m_vITEMs.push_back(vRow);
        }
    }
    AddResetMenu();
    ResetScrollView();
    if (m_vListGrid) {
        m_vListGrid->RepositionLater();
    }
}

// This row uses the same OnInvite as the invite row; in the friend state that leads back to the
// team. No reference to it is kept, and it goes when EreaseITEM clears the whole grid.
void JQ_BFPlayerListComponentCtrl::AddResetMenu()
{
    if (auto vRow = AddRow()) {
        vRow->ResetITEM(m_eLocation, JQ_FieldType::battlefield, CreateEventDelegate(Self(), "OnInvite"),
                        nullptr);
        vRow->EnableFriendType();
    }
}
