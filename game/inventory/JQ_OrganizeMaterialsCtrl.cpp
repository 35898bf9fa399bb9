/*
 * Runs the bulk-merge popup for one item tab, from building its rows to sending the growth calls.
 * ResetCTRL works out the guild bonuses and then starts the routine that adds a row per grade.
 * Rows report taps through OnClickEvent, which adds up their costs into m_lTotalCost.
 * TryOrganizeMaterials compares that total with the account's gold and starts DoOrganizeMaterials,
 * which reads the plans out of the ticked rows and awaits one call per target. Closing the popup
 * ends in OnDestroy, which runs the caller's delegate.
 */
#include "game/inventory/JQ_OrganizeMaterialsCtrl.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Table.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemTabType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildSkill.h"
#include "game/guild/JQ_GuildSkillData.h"
#include "game/guild/JQ_GuildSkillKind.h"
#include "game/inventory/JQ_OrganizeObjectItemCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_OrganizeMaterialsCtrl, FIELD(m_vObjectTable), FIELD(m_vTabIMGs), FIELD(m_vBuffInfoLabel),
                FIELD(m_vTotalCostByGrade), METHOD(TryOrganizeMaterials), METHOD(OnClickEvent),
                METHOD(DoClosePopup))

namespace {

constexpr std::int64_t kShortTotalFrom = 1000000;
constexpr std::int64_t kShortTotalUnit = 1000;
// Grades past the last named one have no rows.
constexpr int kGradeLast = static_cast<int>(JQ_ItemGradeType::imperishability);

Ref<JQ_AccountCtrl> Account()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

// The guild skill's bonus for the tab: its level times the row's truncated step; 0
// when the guild has no skill list, no skill at that place or the tables no row.
int GuildSkillBonus(const JQ_Guild& vGuild, JQ_ItemTabType eTabType)
{
    const auto& vSKILLs = vGuild.a_vSKILLs();
    const auto iTab = static_cast<std::size_t>(eTabType);
    if (!vSKILLs || iTab >= vSKILLs->size() || !(*vSKILLs)[iTab]) {
        return 0;
    }
    // Skill kinds are numbered one above the list place: the skill at place 0 is looked up as kind
    // 1.
    const auto eKind = static_cast<JQ_GuildSkillKind>(iTab + 1);
    auto iRow = JQ_GuildChartDataMgr::m_dicGuildSkillDATA.find(eKind);
    if (iRow == JQ_GuildChartDataMgr::m_dicGuildSkillDATA.end() || !iRow->second) {
        return 0;
    }
    // The step is cut to a whole number before it is multiplied: a step of 2.9 at level 3 gives 2
    // * 3 = 6, not 8.
    const int iPerLevel = engine::TruncToInt(iRow->second->a_fPerLevel());
    return static_cast<int>((*vSKILLs)[iTab]->a_btLevel()) * iPerLevel;
}

} // namespace

void JQ_OrganizeMaterialsCtrl::ResetCTRL(JQ_ItemTabType eTabType, Ref<JQ_TopMenuCtrl> vTopMenu,
                                         Shared<Callback> vCloseDelegate)
{
    m_vTopMenu = std::move(vTopMenu);
    m_vCloseDelegate = std::move(vCloseDelegate);
    for (std::size_t i = 0; i < m_vTabIMGs.size(); ++i) {
        SetActive(m_vTabIMGs[i], i == static_cast<std::size_t>(eTabType));
    }
    // Must come before ResetObjectView is started, because the rows are handed the two bonus
    // values as they are created.
    ResetBuffInfo(eTabType);
    m_lTotalCost = 0;
    ResetFormatKEY(m_vTotalCostByGrade, "text_key_ui_format_wealth", {0});
    StartRoutine(ResetObjectView(eTabType));
}

void JQ_OrganizeMaterialsCtrl::ResetBuffInfo(JQ_ItemTabType eTabType)
{
    // Both start from 0, so an account without a guild shows no bonus instead of values from an
    // earlier call. The territory bonus also needs the personal info; the skill bonus needs just
    // the guild.
    m_iGuildSkillBuffValue = 0;
    m_iGuildTerritoryRankBuffValue = 0;
    auto vAccount = Account();
    if (vAccount && vAccount->a_vGuild()) {
        if (const auto& vInfo = vAccount->a_vGuildPersonalInfo()) {
            m_iGuildTerritoryRankBuffValue = engine::TruncToInt(vInfo->a_fBounsReinforceValue());
        }
        m_iGuildSkillBuffValue = GuildSkillBonus(*vAccount->a_vGuild(), eTabType);
    }
    ResetFormatKEY(m_vBuffInfoLabel, "text_key_ui_guild_skill_applying_format",
                   {m_iGuildSkillBuffValue, m_iGuildTerritoryRankBuffValue});
}

engine::Routine JQ_OrganizeMaterialsCtrl::ResetObjectView(JQ_ItemTabType eTabType)
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vCurrent || !m_vObjectTable) {
        co_return;
    }
    const int iFirst = static_cast<int>(JQ_FormulaData::GetOrganizeMaterialsGrade(true));
    const int iLast = static_cast<int>(JQ_FormulaData::GetOrganizeMaterialsGrade(false));
    // Both ends are inclusive, and kGradeLast caps the range even if the formula data names a
    // higher last grade.
    for (int iGrade = iFirst; iGrade <= iLast && iGrade <= kGradeLast; ++iGrade) {
        auto vUI = vCurrent->AddDynamicUI(m_strObjectITEM, m_vObjectTable->GetObject(), {});
        if (!vUI) {
            continue;
        }
        auto vRow = vUI->GetComponent<JQ_OrganizeObjectItemCtrl>();
        if (!vRow) {
            // An object without the row component could not be planned or counted, so it is taken
            // out again and the next grade is tried.
            vCurrent->DestroyUI(vUI);
            continue;
        }
        // The row keeps this delegate and runs it after planning, which is how a tap gets back to
        // OnClickEvent.
        vRow->ResetCTRL(eTabType, static_cast<JQ_ItemGradeType>(iGrade), m_iGuildSkillBuffValue,
                        m_iGuildTerritoryRankBuffValue, CreateEventDelegate(Self(), "OnClickEvent"));
    }
    // Laid out once, after all rows are in the table.
    m_vObjectTable->Reposition();
    co_await engine::EndOfFrame();
}

void JQ_OrganizeMaterialsCtrl::OnClickEvent()
{
    // The total is rebuilt from zero instead of adjusted by the tapped row. Unticked rows can be
    // summed too, since a row resets its cost to 0 on each tap and plans again only if it ends up
    // ticked.
    m_lTotalCost = 0;
    if (m_vObjectTable) {
        for (const auto& vChild : m_vObjectTable->GetObject()->Children()) {
            auto vRow = vChild ? vChild->GetComponent<JQ_OrganizeObjectItemCtrl>() : nullptr;
            if (vRow) {
                m_lTotalCost += vRow->a_lCost();
            }
        }
    }
    // Totals below 1,000,000 show in full, larger ones in whole thousands: 999,999 stays as it is
    // and 1,234,567 becomes 1234. Just the label is shortened; m_lTotalCost keeps the exact sum
    // for the gold check.
    if (m_lTotalCost < kShortTotalFrom) {
        ResetFormatKEY(m_vTotalCostByGrade, "text_key_ui_format_wealth", {m_lTotalCost});
    } else {
        ResetFormatKEY(m_vTotalCostByGrade, "text_key_format_damge_unit", {m_lTotalCost / kShortTotalUnit});
    }
}

void JQ_OrganizeMaterialsCtrl::TryOrganizeMaterials()
{
    auto vAccount = Account();
    if (!vAccount) {
        return;
    }
    // Uses the total from the last OnClickEvent. Gold equal to the cost is enough, and a total of
    // 0 passes as well, so a start with nothing ticked reaches the "empty" box in
    // DoOrganizeMaterials.
    if (vAccount->a_lGold() >= m_lTotalCost) {
        StartRoutine(DoOrganizeMaterials());
        return;
    }
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrent->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_gold_shortage"),
                             {"text_key_ui_ok", "text_key_ui_cancel"}, {}, true);
    }
}

engine::Routine JQ_OrganizeMaterialsCtrl::DoOrganizeMaterials()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (vCurrent) {
        m_vWaitUI = vCurrent->AddDynamicUI(JQ_Constant::m_strWaitUI, GetObject(), {});
    }
    m_isWorking = true;
    bool bSent = false;
    // Held as a local vector, so the loop does not depend on the table's own child list while the
    // calls are awaited.
    const auto vChildren =
        m_vObjectTable ? m_vObjectTable->GetObject()->Children() : std::vector<Ref<engine::Object>>{};
    for (const auto& vChild : vChildren) {
        auto vRow = vChild ? vChild->GetComponent<JQ_OrganizeObjectItemCtrl>() : nullptr;
        if (!vRow || !vRow->IsCheck() || vRow->a_dicTARGETs().empty()) {
            continue;
        }
        // A copy: the rows stay as they are, but the calls take a while.
        const auto dicTARGETs = vRow->a_dicTARGETs();
        for (const auto& [lTarget, vMaterials] : dicTARGETs) {
            if (vMaterials.empty()) {
                continue;
            }
            std::string strMatIDs;
            for (const auto& vMaterial : vMaterials) {
                // Builds a comma-separated list with no comma in front: GUIDs 7, 8 and 9 give
                // "7,8,9".
                strMatIDs += engine::Format(strMatIDs.empty() ? "{0}" : ",{0}", {vMaterial->a_lGUID()});
            }
            // Fetched again for each target, because the await before it let other code run. The
            // break leaves this row's targets only; the next row looks the account up afresh.
            auto vAccount = Account();
            if (!vAccount) {
                break;
            }
            // Decides between the two closing paths below: the "empty" box, or the refresh and the
            // finish box.
            bSent = true;
            co_await vAccount->DoAPI_ITEM_GORW_NEW(false, false, lTarget, static_cast<int>(vMaterials.size()),
                                                   strMatIDs, m_vWaitUI);
        }
    }
    m_isWorking = false;
    if (m_vWaitUI) {
        // The current screen is looked up again here, as it may have changed during the awaits.
        if (auto vScreen = JQ_UIBase::a_vCurrentUI().TryLock()) {
            vScreen->DestroyUI(m_vWaitUI);
        }
        m_vWaitUI = nullptr;
    }
    if (!bSent) {
        // Ticked rows whose plans feed nothing send nothing: the player is told, so Start
        // does not look dead.
        if (auto vScreen = JQ_UIBase::a_vCurrentUI().TryLock()) {
            vScreen->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_organize_empty"),
                                {"text_key_ui_ok"}, {}, false);
        }
        co_return;
    }
    if (m_vTopMenu) {
        m_vTopMenu->ResetTopValue();
    }
    // Slot 0 is filled now, but the delegate itself runs later, in OnDestroy. A run that sent
    // nothing has returned above and leaves the slot as the caller set it.
    if (m_vCloseDelegate) {
        m_vCloseDelegate->SetSlot(0, engine::Value(true));
    }
    if (auto vScreen = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vScreen->MessageBox(
            JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_organize_materials_finish"),
            {"text_key_ui_ok", "text_key_ui_cancel"},
            {{ENGINE_CALLBACK(SelfAs<JQ_OrganizeMaterialsCtrl>(), JQ_OrganizeMaterialsCtrl, DoClosePopup)}},
            false);
    }
}

void JQ_OrganizeMaterialsCtrl::DoClosePopup()
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrent->DestroyUI(GetObject());
    }
}

void JQ_OrganizeMaterialsCtrl::OnDestroy()
{
    // Runs on every destruction, whether or not a run took place; slot 0 is what tells the
    // receiver that calls were sent.
    ExecDelegate(m_vCloseDelegate);
}
