/*
 * Runs the passive skills tab: one category is on show, and its selected skill is what the learn
 * and stat-up buttons act on. Gold starts the account call at once, while odin first asks in a
 * message box whose answer arrives in SendSkillUp(). The OnAPI handlers then refresh the category
 * and the learnable counts. InitSkillData() has to run before ResetComponent(), which hands the
 * character, the stat-up buttons and the effect panel to the categories.
 */
#include "game/skills/JQ_SkillComponent_Passive.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/skills/JQ_SkillPassiveGroupCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// Passive_BEGIN and count are left out because they share the values 0 and 3 with
// Passive_AttackSection and Passive_END, so each value is listed under one name.
ENGINE_ENUM_NAMES(JQ_PassiveSection, Passive_AttackSection, Passive_DefenseSection, Passive_AssistantSection,
                  Passive_END, none)
ENGINE_ENUM_NAMES(JQ_SkillStateType, before, after, count)

ENGINE_DESCRIBE(JQ_SkillComponent_Passive, FIELD(m_vPassiveCategory), FIELD(m_vPerformanceSet),
                FIELD(m_vButtonLocalize), METHOD(OnSelectSection), METHOD(LearningPassiveUseGold),
                METHOD(LearningPassiveUseZiro), METHOD(OnStrengthenSTATUseGold),
                METHOD(OnStrengthenSTATUseZiro), METHOD(SendSkillUp))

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

} // namespace

void JQ_SkillComponent_Passive::InitSkillData(Ref<JQ_TopMenuCtrl> vTopmenu)
{
    JQ_SkillComponentBase::InitSkillData(std::move(vTopmenu));
}

void JQ_SkillComponent_Passive::ResetComponent()
{
    // Without this, CategorySelect() would refuse the first category if it was already on show,
    // and its content would not be updated after the reset.
    m_vCurrentPassiveSection = nullptr;
    for (const auto& vCategory : m_vPassiveCategory) {
        if (vCategory) {
            vCategory->Reset(m_vMainChar, m_vStrengthenSTAT, m_vPerformanceSet);
            vCategory->CalcCanLearningCount();
        }
    }
    CategorySelect(JQ_PassiveSection::Passive_BEGIN);
}

bool JQ_SkillComponent_Passive::CategorySelect(JQ_PassiveSection eCategory)
{
    // Values 0 to 2 pass; Passive_END, count and none (3, 3 and 255) are refused before the list
    // is read.
    if (static_cast<int>(eCategory) >= static_cast<int>(JQ_PassiveSection::count)) {
        return false;
    }
    auto vCategory = At(m_vPassiveCategory, eCategory);
    if (!vCategory || vCategory == m_vCurrentPassiveSection) {
        return false;
    }
    // All categories are switched off before the chosen one is switched on, so one at most is open
    // and marked, whichever was on show before.
    for (const auto& vEach : m_vPassiveCategory) {
        if (vEach) {
            vEach->a_Enable(false);
            vEach->a_SelectMark(false);
        }
    }
    vCategory->a_Enable(true);
    vCategory->a_SelectMark(true);
    vCategory->UpdatePassiveSKill();
    m_vCurrentPassiveSection = vCategory;
    SetButtonKey(vCategory->a_vSkillBase());
    return true;
}

void JQ_SkillComponent_Passive::SetButtonKey(const Shared<JQ_CharSkillBase>& vSkill)
{
    // Without a selected skill (a category without skills) the text stays.
    const auto vData = vSkill ? vSkill->a_vCharSkillData() : nullptr;
    if (!vData) {
        return;
    }
    std::string strKey = vSkill->a_IsLearning() ? "text_key_ui_skill_up" : "text_key_ui_skill_learn";
    // The top level wins over both other texts. With a maximum of 10, a learned skill at level 4
    // shows the raise text and one at level 10 the maximum text. Entry 0 is read because a passive
    // has a single stat.
    if (At(vSkill->a_iSkillLevel(), 0) == vData->getMaximumSkillLevel()) {
        strKey = "text_key_ui_max_level";
    }
    ResetLocalizeKEY(m_vButtonLocalize, strKey);
}

void JQ_SkillComponent_Passive::OnSelectSection(Ref<JQ_SkillPassiveGroupCtrl> vItem)
{
    // A press on the category already on show changes nothing.
    if (!vItem || vItem == m_vCurrentPassiveSection || m_vPassiveCategory.empty()) {
        return;
    }
    CategorySelect(vItem->a_ePassiveType());
    SetButtonKey(vItem->a_vSkillBase());
}

void JQ_SkillComponent_Passive::UpdateTotalLearning(JQ_CanLearningMarkCtrl vCanLearning)
{
    // The mark is stored first, then every category counts again, since one learned or raised
    // skill can change what the others allow.
    JQ_SkillComponentBase::UpdateTotalLearning(vCanLearning);
    for (const auto& vCategory : m_vPassiveCategory) {
        if (vCategory) {
            vCategory->CalcCanLearningCount();
        }
    }
}

Shared<JQ_CharSkillBase> JQ_SkillComponent_Passive::SelectedSkill() const
{
    // Null while no category is on show or the category has no selected skill; callers test for it
    // before they start a call.
    return m_vCurrentPassiveSection ? m_vCurrentPassiveSection->a_vSkillBase() : nullptr;
}

void JQ_SkillComponent_Passive::LearningPassiveUseGold()
{
    auto vSkill = SelectedSkill();
    auto vAccount = Account();
    if (vSkill && vAccount) {
        // Cost type 0 is gold and 1 is odin. The display is not touched here; that is left to
        // OnAPI_SKILL_LEARN_COMPLETE().
        StartRoutine(vAccount->DoAPI_SKILL_LEARN(std::move(vSkill), 0));
    }
}

void JQ_SkillComponent_Passive::LearningPassiveUseZiro()
{
    auto vSkill = SelectedSkill();
    auto vData = vSkill ? vSkill->a_vCharSkillData() : nullptr;
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vData || !vScreen) {
        return;
    }
    auto vSelf = SelfAs<JQ_SkillComponent_Passive>();
    // The callbacks stand in the order of the buttons: ok sends true, cancel sends false. The
    // skill is not passed along, so SendSkillUp() acts on the one selected when the answer comes.
    vScreen->MessageBox(
        JQ_MBType::TwoButton,
        engine::Format(engine::Localization::Get("text_key_ui_format_skill_cost_ziro"),
                       {vData->a_iUseZiroLearn()}),
        {"text_key_ui_ok", "text_key_ui_cancel"},
        {{ENGINE_CALLBACK(vSelf, JQ_SkillComponent_Passive, SendSkillUp, JQ_SkillStateType::before, true)},
         {ENGINE_CALLBACK(vSelf, JQ_SkillComponent_Passive, SendSkillUp, JQ_SkillStateType::before, false)}},
        true);
}

void JQ_SkillComponent_Passive::OnAPI_SKILL_LEARN_COMPLETE()
{
    JQ_SkillComponentBase::OnAPI_SKILL_LEARN_COMPLETE();
    if (m_vCurrentPassiveSection) {
        m_vCurrentPassiveSection->LearningPassive();
        // Passing the stored mark back in repeats the count for every category. The parameter is a
        // copy, so writing the member from it does no harm.
        UpdateTotalLearning(m_vTotalLearning);
    }
}

void JQ_SkillComponent_Passive::OnStrengthenSTATUseGold()
{
    // A hidden tab ignores the press, as it does for odin below.
    auto vSkill = a_IsEnable() ? SelectedSkill() : nullptr;
    if (!vSkill) {
        return;
    }
    if (IsSyncAPI()) {
        m_vStrengthenSTAT.a_Collider(false);
    }
    StartRoutine(StatUpRoutine(std::move(vSkill), 0));
}

void JQ_SkillComponent_Passive::OnStrengthenSTATUseZiro()
{
    auto vSkill = a_IsEnable() ? SelectedSkill() : nullptr;
    auto vData = vSkill ? vSkill->a_vCharSkillData() : nullptr;
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vData || !vScreen) {
        return;
    }
    // The buttons are disarmed only after the checks above. An early return shows no box, so no
    // answer would come to arm them again.
    if (IsSyncAPI()) {
        m_vStrengthenSTAT.a_Collider(false);
    }
    // The price is looked up by the current level, so a skill at level 3 asks for getCostZiro(3).
    // It is only shown in the box; the call itself is given a cost type and no amount.
    const int iPrice = vData->getCostZiro(At(vSkill->a_iSkillLevel(), 0));
    auto vSelf = SelfAs<JQ_SkillComponent_Passive>();
    vScreen->MessageBox(
        JQ_MBType::TwoButton,
        engine::Format(engine::Localization::Get("text_key_ui_format_skill_cost_ziro"), {iPrice}),
        {"text_key_ui_ok", "text_key_ui_cancel"},
        {{ENGINE_CALLBACK(vSelf, JQ_SkillComponent_Passive, SendSkillUp, JQ_SkillStateType::after, true)},
         {ENGINE_CALLBACK(vSelf, JQ_SkillComponent_Passive, SendSkillUp, JQ_SkillStateType::after, false)}},
        true);
}

void JQ_SkillComponent_Passive::SendSkillUp(JQ_SkillStateType eType, bool bActive)
{
    // Armed again as the odin call starts, not when it ends.
    m_vStrengthenSTAT.a_Collider(true);
    // A cancelled box leaves the skill null and ends here, after the buttons are armed. With ok,
    // after raises the skill and before learns it, both with cost type 1; another state starts
    // nothing.
    auto vSkill = bActive ? SelectedSkill() : nullptr;
    auto vAccount = Account();
    if (!vSkill || !vAccount) {
        return;
    }
    if (eType == JQ_SkillStateType::after) {
        StartRoutine(StatUpRoutine(std::move(vSkill), 1));
    } else if (eType == JQ_SkillStateType::before) {
        StartRoutine(vAccount->DoAPI_SKILL_LEARN(std::move(vSkill), 1));
    }
}

// The skill is taken by value so that the coroutine holds its own share across the wait; a
// reference could outlive the caller's variable.
engine::Routine JQ_SkillComponent_Passive::StatUpRoutine(Shared<JQ_CharSkillBase> vSkill,
                                                         std::uint8_t btCostType)
{
    // Without an account the call is skipped, but the buttons are still armed below.
    if (auto vAccount = Account()) {
        // A passive has one stat: its index is always 0.
        co_await vAccount->DoAPI_SKILL_STATUP(std::move(vSkill), 0, btCostType, false);
    }
    m_vStrengthenSTAT.a_Collider(true);
}

void JQ_SkillComponent_Passive::OnAPI_SKILL_STATUP_COMPOLETE()
{
    JQ_SkillComponentBase::OnAPI_SKILL_STATUP_COMPOLETE();
    m_vStrengthenSTAT.a_Collider(true);
    // The counts are repeated only when the category reports true from StrengthenSTAT(). The
    // buttons are armed before this test, so they come back in either case.
    if (m_vCurrentPassiveSection && m_vCurrentPassiveSection->StrengthenSTAT()) {
        UpdateTotalLearning(m_vTotalLearning);
    }
}

void JQ_SkillComponent_Passive::OnAPI_SKILL_UPDATE_FAILED()
{
    // Nothing else is undone, because this tab changes its display only in the completion
    // handlers.
    m_vStrengthenSTAT.a_Collider(true);
}
