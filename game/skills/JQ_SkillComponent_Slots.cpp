/*
 * Handles one skills tab: it tracks the chosen group, redraws the explanation and buttons for the
 * chosen skill, and turns taps into account calls for learning, equipping and raising stats. A tap
 * goes to the row control first, then AfterSelect stores the group and redraws from it. The calls
 * run as routines, and the OnAPI_ handlers bring the screen up to date when the answer arrives.
 * The stat-up collider is shared by both payment paths: it may go off before a call or a
 * confirmation box, and each way out must turn it on again or the buttons stay dead.
 */
#include "game/skills/JQ_SkillComponent_Slots.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/skills/JQ_SkillContent.h"
#include "game/skills/JQ_SkillGroupCtrl.h"
#include "game/skills/JQ_SkillSlotItemCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_SkillComponent_Slots, FIELD(m_IsLearning), FIELD(m_vDetailInfoBody), FIELD(m_vDetailInfo),
                FIELD(m_vEquipCompoent), FIELD(m_vEquipState), FIELD(m_vSlotItemCtrl),
                FIELD(m_vLearningComponents), FIELD(m_vPerformanceUSE), FIELD(m_vPerformanceNotUSE),
                FIELD(m_vButtonLocalize), FIELD(m_vEquipCheck), FIELD(m_vExplainLabel),
                FIELD(m_vBeforeButton), FIELD(m_vStatCollider), FIELD(m_vLearnObject), METHOD(OnSeletItem),
                METHOD(OnSelectItemSlot1), METHOD(OnSelectItemSlot2), METHOD(OnSelectSTAT1),
                METHOD(OnSelectSTAT2), METHOD(OnSelectSTAT3), METHOD(OnEQUIP), METHOD(OnZiroLearning),
                METHOD(OnStrengthenSTATUseGold), METHOD(OnStrengthenSTATUseZiro), METHOD(SendSkillUp))

namespace {

Ref<JQ_AccountCtrl> Account()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

bool IsSyncAPI()
{
    auto vAccount = Account();
    return vAccount && vAccount->IsSyncAPI();
}

// Dereferences vSkill unchecked, so callers test it first; a position past the stored levels reads
// as 0.
int StatLevel(const Shared<JQ_CharSkillBase>& vSkill, int iIndex)
{
    return At(vSkill->a_iSkillLevel(), iIndex);
}

} // namespace

void JQ_SkillComponent_Slots::InitSkillData(Ref<JQ_TopMenuCtrl> vTopmenu)
{
    JQ_SkillComponentBase::InitSkillData(std::move(vTopmenu));
    if (m_vSlotItemCtrl) {
        m_vCurrSKILLGROUP = m_vSlotItemCtrl->Reset(m_vMainChar, m_vStrengthenSTAT,
                                                   SelfAs<JQ_SkillComponentBase>(), GetTraits().eFirstGroup);
    }
}

void JQ_SkillComponent_Slots::ResetComponent()
{
    SetActive(m_vPerformanceUSE, true);
    SetActive(m_vPerformanceNotUSE, false);
    // OnSeletItem ignores a tap on the group that is already current, so the selection is
    // forgotten first; otherwise resetting the tab to its initial group would redraw nothing.
    m_vCurrSKILLGROUP = nullptr;
    if (!m_vSlotItemCtrl) {
        return;
    }
    auto vGroup = At(m_vSlotItemCtrl->a_vGetGroups(), m_vSlotItemCtrl->a_iInitialSlotIndex());
    if (vGroup) {
        OnSeletItem(vGroup);
        return;
    }
    UpdateSKILL();
    UpdateDETAILINFO();
}

void JQ_SkillComponent_Slots::UpdateTotalLearning(JQ_CanLearningMarkCtrl vCanLearning)
{
    JQ_SkillComponentBase::UpdateTotalLearning(vCanLearning);
    // Runs after the base call so that a tab which hides its mark has the last word, whatever
    // vCanLearning carried.
    if (GetTraits().bHideTabMark) {
        m_vTotalLearning.a_Enable(false);
    }
}

void JQ_SkillComponent_Slots::OnSeletItem(Ref<JQ_SkillGroupCtrl> vItem)
{
    if (!vItem || vItem == m_vCurrSKILLGROUP || !m_vSlotItemCtrl) {
        return;
    }
    m_vSlotItemCtrl->OnSelectItemSlot(vItem, -1);
    AfterSelect(vItem, GetTraits().bGroupSelectsStat);
}

void JQ_SkillComponent_Slots::OnSelectItemSlot1(Ref<JQ_SkillGroupCtrl> vItem)
{
    SelectSkillSlot(std::move(vItem), 0);
}

void JQ_SkillComponent_Slots::OnSelectItemSlot2(Ref<JQ_SkillGroupCtrl> vItem)
{
    SelectSkillSlot(std::move(vItem), 1);
}

void JQ_SkillComponent_Slots::SelectSkillSlot(Ref<JQ_SkillGroupCtrl> vItem, int iIndex)
{
    if (!vItem || !m_vSlotItemCtrl) {
        return;
    }
    // Both the group and the index must match for a tap to be ignored: with slot 0 of a group
    // current, a tap on slot 1 of the same group still goes through.
    if (vItem == m_vCurrSKILLGROUP && m_vSlotItemCtrl->a_SLOTINDEX() == iIndex) {
        return;
    }
    m_vSlotItemCtrl->OnSelectItemSlot(vItem, iIndex);
    AfterSelect(vItem, false);
}

void JQ_SkillComponent_Slots::AfterSelect(Ref<JQ_SkillGroupCtrl> vItem, bool bSelectStat)
{
    // Stored before the redraws, because UpdateSKILL, UpdateDETAILINFO and SelectedContent look
    // the skill up through this member.
    m_vCurrSKILLGROUP = std::move(vItem);
    UpdateSKILL();
    UpdateDETAILINFO();
    auto* vContent = SelectedContent();
    if (!vContent) {
        return;
    }
    if (m_vEquipState) {
        m_vEquipState->SetEnabled(vContent->a_EQUIPSTATE());
    }
    if (bSelectStat) {
        vContent->SelectSTAT(0);
    }
}

void JQ_SkillComponent_Slots::OnSelectSTAT1()
{
    SelectStat(0);
}

void JQ_SkillComponent_Slots::OnSelectSTAT2()
{
    SelectStat(1);
}

void JQ_SkillComponent_Slots::OnSelectSTAT3()
{
    SelectStat(2);
}

void JQ_SkillComponent_Slots::SelectStat(int iIndex)
{
    if (auto* vContent = SelectedContent()) {
        vContent->SelectSTAT(iIndex);
    }
}

// Asks the group anew on each call, since the selection lives in the contents' marks and not here.
// The pointer leads into the group's own list, so use it at once and test it for null.
JQ_SkillContent* JQ_SkillComponent_Slots::SelectedContent()
{
    return m_vCurrSKILLGROUP ? m_vCurrSKILLGROUP->GetContent() : nullptr;
}

Shared<JQ_CharSkillBase> JQ_SkillComponent_Slots::CurrentSkill()
{
    if (!m_vCurrSKILLGROUP || !m_vSlotItemCtrl) {
        return nullptr;
    }
    // The row's index may still be that of another group, one with more skills.
    return At(m_vCurrSKILLGROUP->a_vCharSkillBases(), m_vSlotItemCtrl->a_SLOTINDEX());
}

void JQ_SkillComponent_Slots::UpdateSKILL()
{
    auto vSkill = CurrentSkill();
    auto vData = vSkill ? vSkill->a_vCharSkillData() : nullptr;
    if (!vData) {
        return;
    }
    const bool bLearned = vSkill->a_IsLearning();
    SetActive(m_vEquipCheck, bLearned);
    SetActive(m_vExplainLabel, !bLearned);
    SetActive(m_vBeforeButton, !bLearned);
    for (const auto& vCollider : m_vStatCollider) {
        if (vCollider) {
            vCollider->SetEnabled(bLearned);
        }
    }
    for (const auto& vObject : m_vLearnObject) {
        SetActive(vObject, bLearned);
    }
    SetGrayLook(bLearned);
    std::string strKey = bLearned ? "text_key_ui_skill_up" : "text_key_ui_skill_learn";
    // Checked last so that a stat at position 0 which has reached the maximum replaces either
    // text: at level 10 of 10 the button shows the maximum text and not the skill-up one.
    if (StatLevel(vSkill, 0) == vData->getMaximumSkillLevel()) {
        strKey = "text_key_ui_max_level";
    }
    ResetLocalizeKEY(m_vButtonLocalize, strKey);
    SetActive(m_vEquipCompoent, bLearned);
    for (const auto& vObject : m_vLearningComponents) {
        SetActive(vObject, true);
    }
}

// Empty by default. UpdateSKILL calls it on each redraw that finds skill data, with true as well
// as false, so an override has to undo its look for a learned skill.
void JQ_SkillComponent_Slots::SetGrayLook(bool bLearned) {}

void JQ_SkillComponent_Slots::UpdateDETAILINFO()
{
    auto* vContent = SelectedContent();
    auto vSkill = vContent ? vContent->a_vCharSkillBase() : nullptr;
    auto vData = vSkill ? vSkill->a_vCharSkillData() : nullptr;
    if (!vData) {
        return;
    }
    ResetLocalizeKEY(m_vDetailInfoBody, vData->a_strExplainKey());
    if (auto vCoolDown = GetDetailInfoPart(m_iCoolDownPart)) {
        vCoolDown->SetText(
            engine::Format(engine::Localization::Get("text_key_ui_skill_cooldown"), {vData->a_fReuseTime()}));
    }
}

Ref<engine::Label> JQ_SkillComponent_Slots::GetDetailInfoPart(int iPart)
{
    return At(m_vDetailInfo, iPart);
}

void JQ_SkillComponent_Slots::OnEQUIP()
{
    // The mark's enabled flag serves as the equipped state, and a missing mark counts as not
    // equipped. The call asks for the opposite state, so a tab that toggles sends false for an
    // equipped skill.
    const bool bEquipped = m_vEquipState && m_vEquipState->IsEnabled();
    if (bEquipped && !GetTraits().bEquipToggles) {
        // An equipped active skill is replaced by choosing the group's other skill.
        return;
    }
    auto* vContent = SelectedContent();
    auto vAccount = Account();
    if (!vContent || !vContent->a_vCharSkillBase() || !vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_SKILL_EQUIP(vContent->a_vCharSkillBase(), !bEquipped));
}

void JQ_SkillComponent_Slots::OnAPI_SKILL_EQUIP_COMPLETE()
{
    JQ_SkillComponentBase::OnAPI_SKILL_EQUIP_COMPLETE();
    if (!m_vCurrSKILLGROUP) {
        return;
    }
    // The switch flips the marks, the skill records and the character's slot in one go, so it must
    // run once per completed call; a second run would take the skill off again.
    const bool bEquip = GetTraits().bLinkedSlots ? m_vCurrSKILLGROUP->OnLinkeEquipSwitch()
                                                 : m_vCurrSKILLGROUP->OnActiveEquipSwitch();
    if (!m_vEquipState) {
        return;
    }
    // This result stands when no content is selected; otherwise the skill's own flag, just written
    // by the switch, decides below.
    m_vEquipState->SetEnabled(bEquip);
    auto* vContent = SelectedContent();
    if (vContent && vContent->a_vCharSkillBase()) {
        m_vEquipState->SetEnabled(vContent->a_vCharSkillBase()->a_IsEquip());
    }
}

void JQ_SkillComponent_Slots::OnZiroLearning()
{
    StartLearn(1);
}

void JQ_SkillComponent_Slots::StartLearn(std::uint8_t btUseCost)
{
    auto* vContent = SelectedContent();
    auto vAccount = Account();
    if (!vContent || !vContent->a_vCharSkillBase() || !vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_SKILL_LEARN(vContent->a_vCharSkillBase(), btUseCost));
}

void JQ_SkillComponent_Slots::OnAPI_SKILL_LEARN_COMPLETE()
{
    JQ_SkillComponentBase::OnAPI_SKILL_LEARN_COMPLETE();
    auto* vContent = SelectedContent();
    if (!vContent) {
        return;
    }
    UpdateSKILL();
    UpdateDETAILINFO();
    vContent->UpdateSLOT();
    // Selecting the same stat again keeps the player's choice and refills its row, which for a
    // learned skill shows the effects instead of the learn costs.
    vContent->SelectSTAT(vContent->a_IndexOfSTAT());
    UpdateTotalLearning(m_vTotalLearning);
}

void JQ_SkillComponent_Slots::OnStrengthenSTATUseGold()
{
    auto* vContent = a_IsEnable() ? SelectedContent() : nullptr;
    if (!vContent || !vContent->a_vCharSkillBase()) {
        return;
    }
    // The routine started below turns the collider on again once its call has ended.
    if (IsSyncAPI()) {
        m_vStrengthenSTAT.a_Collider(false);
    }
    // Started even behind a running call: the road lets it wait its turn.
    StartRoutine(
        StatUpRoutine(vContent->a_vCharSkillBase(), static_cast<std::uint8_t>(vContent->a_IndexOfSTAT()), 0));
}

void JQ_SkillComponent_Slots::OnStrengthenSTATUseZiro()
{
    auto* vContent = a_IsEnable() ? SelectedContent() : nullptr;
    auto vSkill = vContent ? vContent->a_vCharSkillBase() : nullptr;
    auto vData = vSkill ? vSkill->a_vCharSkillData() : nullptr;
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vData || !vScreen) {
        return;
    }
    const bool bSync = IsSyncAPI();
    // With IsSyncAPI false the gold handler goes on regardless, whereas this one stops unless the
    // tab's traits allow it.
    if (!bSync && !GetTraits().bZiroWhileCallRuns) {
        return;
    }
    if (bSync) {
        m_vStrengthenSTAT.a_Collider(false);
    }
    const int iStatIndex = vContent->a_IndexOfSTAT();
    const int iPrice = vData->getCostZiro(StatLevel(vSkill, iStatIndex));
    auto vSelf = SelfAs<JQ_SkillComponent_Slots>();
    // Both answers lead to SendSkillUp, so that a collider switched off above is turned on again
    // either way. Cancel sends skill id 0, which raises nothing. The box carries an id and a stat
    // position instead of the record, and the skill is looked up again when the answer comes.
    vScreen->MessageBox(
        JQ_MBType::TwoButton,
        engine::Format(engine::Localization::Get("text_key_ui_format_skill_cost_ziro"), {iPrice}),
        {"text_key_ui_ok", "text_key_ui_cancel"},
        {{ENGINE_CALLBACK(vSelf, JQ_SkillComponent_Slots, SendSkillUp, vData->a_iID(), iStatIndex)},
         {ENGINE_CALLBACK(vSelf, JQ_SkillComponent_Slots, SendSkillUp, 0, 0)}},
        true);
}

void JQ_SkillComponent_Slots::SendSkillUp(int iSkillID, int iStatIndex)
{
    auto vSkill =
        iSkillID != 0 && m_vMainChar ? m_vMainChar->FindSKILL(iSkillID).As<JQ_CharSkillBase>() : nullptr;
    // Covers the cancelled box, a skill that is not found on the character, and a negative
    // position, which the cast below would turn into a large number: -1 would become 255.
    if (!vSkill || iStatIndex < 0) {
        m_vStrengthenSTAT.a_Collider(true);
        return;
    }
    StartRoutine(StatUpRoutine(std::move(vSkill), static_cast<std::uint8_t>(iStatIndex), 1));
}

// Parameters are taken by value because the routine may resume after its caller has returned, when
// a reference could dangle.
engine::Routine JQ_SkillComponent_Slots::StatUpRoutine(Shared<JQ_CharSkillBase> vSkill,
                                                       std::uint8_t btStatIndex, std::uint8_t btCostType)
{
    if (auto vAccount = Account()) {
        co_await vAccount->DoAPI_SKILL_STATUP(std::move(vSkill), btStatIndex, btCostType, false);
    }
    m_vStrengthenSTAT.a_Collider(true);
}

void JQ_SkillComponent_Slots::OnAPI_SKILL_STATUP_COMPOLETE()
{
    JQ_SkillComponentBase::OnAPI_SKILL_STATUP_COMPOLETE();
    auto* vContent = SelectedContent();
    if (!vContent) {
        return;
    }
    m_vStrengthenSTAT.a_Collider(true);
    vContent->StrengthenSTAT();
}

void JQ_SkillComponent_Slots::OnAPI_SKILL_UPDATE_FAILED()
{
    // The stat rows were not changed ahead of the answer, so a failed call needs no rollback, just
    // the buttons back.
    m_vStrengthenSTAT.a_Collider(true);
}
