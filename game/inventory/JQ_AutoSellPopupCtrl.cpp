/*
 * Lets the player pick a grade and a condition for auto-selling and stores both as one integer
 * code. ResetCTRL unpacks the saved code into two members, starts filling the lists and draws the
 * titles. A row click changes one member, closes the lists and redraws through ResetINFOs, which
 * also keeps the two choices consistent. Nothing is saved until DoOK packs the members again, so
 * DoClose drops the changes.
 */
#include "game/inventory/JQ_AutoSellPopupCtrl.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Table.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_AutoSellData.h"
#include "game/inventory/JQ_AutoSellItemCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_AutoSellPopupCtrl, FIELD(m_vLock), FIELD(m_vListTITLEs), FIELD(m_vLISTs),
                FIELD(m_vBelowGradeTable), FIELD(m_vConditionTable), METHOD(DoListOpen), METHOD(DoListClose),
                METHOD(DoOK), METHOD(DoClose), METHOD(OnSellGradeSelectResponse),
                METHOD(OnSellConditionSelectByOptionResponse))

namespace {

constexpr const char* kRowUI = "Prefabs/UI/Common/ui_item_autosell";
constexpr std::size_t kGradeTitle = 0;
constexpr std::size_t kConditionTitle = 1;
// Fallback code when there is no resource manager: the grade byte is 255 and the condition byte 0.
constexpr std::uint8_t kNoGrade = 255;

} // namespace

// The cast to unsigned before the mask makes negative codes work too: -1 gives grade byte 255.
JQ_ItemGradeType JQ_AutoSellPopupCtrl::GradeOfCode(int iCode)
{
    return static_cast<JQ_ItemGradeType>(static_cast<std::uint32_t>(iCode) & 0xFFu);
}

// The condition byte is ignored when the grade is none, so a leftover condition can't come back
// without a grade. Otherwise code 515 (0x0203) gives condition byte 2.
JQ_SellCondition JQ_AutoSellPopupCtrl::ConditionOfCode(int iCode)
{
    if (GradeOfCode(iCode) == JQ_ItemGradeType::none) {
        return JQ_SellCondition::none;
    }
    return static_cast<JQ_SellCondition>((static_cast<std::uint32_t>(iCode) >> 8) & 0xFFu);
}

// Grade byte 3 with condition byte 2 gives 0x0203, or 515. A condition byte of 128 or more makes
// the result negative, which the two readers undo by masking.
int JQ_AutoSellPopupCtrl::MakeCode(JQ_ItemGradeType eGrade, JQ_SellCondition eCondition)
{
    // The two bytes read as a signed 16-bit little-endian value, as the settings keep it.
    const auto uCode = static_cast<std::uint16_t>(static_cast<std::uint8_t>(eGrade) |
                                                  (static_cast<std::uint8_t>(eCondition) << 8));
    return static_cast<std::int16_t>(uCode);
}

// Both choices must be set before ResetINFOs, which draws from them. The titles don't depend on
// the rows, so they are right while the lists are still filling.
void JQ_AutoSellPopupCtrl::ResetCTRL(JQ_CallLocaleType eCallLocaleType, Shared<Callback> vResponse)
{
    m_eCallLocaleType = eCallLocaleType;
    m_vResponse = std::move(vResponse);
    auto vResMGR = JQ_ResMGR::a_inst();
    const int iCode = vResMGR ? vResMGR->a_iSuppressionAutoSellCode() : kNoGrade;
    m_eBelowGrade = GradeOfCode(iCode);
    m_eCondition = ConditionOfCode(iCode);
    StartRoutine(ResetITEMs());
    ResetINFOs();
}

// Runs the lists one after the other: the condition rows are started only once the grade list has
// finished its end-of-frame wait.
engine::Routine JQ_AutoSellPopupCtrl::ResetITEMs()
{
    co_await ResetGradeList();
    co_await ResetOptionList();
}

// The caller must pass a valid table, as it is used unchecked. Returns null when there is no
// current screen, the prefab can't be added or it lacks the row component.
Ref<JQ_AutoSellItemCtrl> JQ_AutoSellPopupCtrl::AddRow(const Ref<engine::Table>& vTable)
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vCurrent) {
        return nullptr;
    }
    auto vUI = vCurrent->AddDynamicUI(kRowUI, vTable->GetObject(), {});
    if (!vUI) {
        return nullptr;
    }
    auto vRow = vUI->GetComponent<JQ_AutoSellItemCtrl>();
    if (!vRow) {
        // Without the component the new object can't serve as a row, so it is removed instead of
        // staying in the table as a blank entry.
        vCurrent->DestroyUI(vUI);
    }
    return vRow;
}

engine::Routine JQ_AutoSellPopupCtrl::ResetGradeList()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vTable = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::AutoSell) : nullptr;
    if (!vTable || !m_vBelowGradeTable) {
        co_return;
    }
    // A copy: the table may be reloaded while the rows are made.
    const auto dicRows = vTable->GetDIC();
    for (const auto& [iID, vData] : dicRows) {
        auto vAutoSell = vData.As<JQ_AutoSellData>();
        // Rows of another type are skipped, so one bad entry doesn't stop the list.
        if (!vAutoSell) {
            continue;
        }
        // The row itself is the delegate's argument, which lets a single handler serve the whole
        // list. The handler is named by a string that must match its METHOD entry at the top.
        if (auto vRow = AddRow(m_vBelowGradeTable)) {
            vRow->ResetCTRL(vAutoSell->a_eSellGrade(),
                            CreateEventDelegate(Self(), "OnSellGradeSelectResponse", {engine::Value(vRow)}));
        }
    }
    m_vBelowGradeTable->Reposition();
    co_await engine::EndOfFrame();
}

engine::Routine JQ_AutoSellPopupCtrl::ResetOptionList()
{
    if (!m_vConditionTable) {
        co_return;
    }
    for (auto eCondition : {JQ_SellCondition::none, JQ_SellCondition::under3, JQ_SellCondition::under2}) {
        if (auto vRow = AddRow(m_vConditionTable)) {
            vRow->ResetCTRL(eCondition, CreateEventDelegate(Self(), "OnSellConditionSelectByOptionResponse",
                                                            {engine::Value(vRow)}));
        }
    }
    m_vConditionTable->Reposition();
    co_await engine::EndOfFrame();
}

// Toggles the list, so a second press on the same button closes it. A negative index is refused
// before the cast, which would turn it into a huge position.
void JQ_AutoSellPopupCtrl::DoListOpen(Ref<JQ_IndexCtrl> vIndexCTRL)
{
    if (!vIndexCTRL || vIndexCTRL->a_iIndex() < 0) {
        return;
    }
    auto vList = At(m_vLISTs, static_cast<std::size_t>(vIndexCTRL->a_iIndex()));
    if (vList) {
        vList->SetActive(!vList->IsActiveSelf());
    }
}

void JQ_AutoSellPopupCtrl::DoListClose()
{
    for (const auto& vList : m_vLISTs) {
        if (vList && vList->IsActiveSelf()) {
            vList->SetActive(false);
        }
    }
}

void JQ_AutoSellPopupCtrl::OnSellGradeSelectResponse(Ref<JQ_AutoSellItemCtrl> vITEM)
{
    if (!vITEM) {
        return;
    }
    m_eBelowGrade = vITEM->a_eSelectGrade();
    DoListClose();
    ResetINFOs();
}

// With no grade chosen, the ResetINFOs call at the end puts the condition back to none, so this
// pick has no effect.
void JQ_AutoSellPopupCtrl::OnSellConditionSelectByOptionResponse(Ref<JQ_AutoSellItemCtrl> vITEM)
{
    if (!vITEM) {
        return;
    }
    m_eCondition = vITEM->a_eSelectOption();
    DoListClose();
    ResetINFOs();
}

// Besides drawing, this enforces the rule that no grade means no condition. It must run after
// every change to either member; the lock object is active exactly while the grade is none.
void JQ_AutoSellPopupCtrl::ResetINFOs()
{
    const bool bNoGrade = m_eBelowGrade == JQ_ItemGradeType::none;
    if (bNoGrade) {
        const auto strNoUse = engine::Localization::Get("text_key_ui_key_no_use");
        ResetFormatKEY(At(m_vListTITLEs, kGradeTitle), "text_key_ui_format_val", {strNoUse});
        ResetFormatKEY(At(m_vListTITLEs, kConditionTitle), "text_key_ui_format_val", {strNoUse});
        m_eCondition = JQ_SellCondition::none;
    } else {
        ResetFormatKEY(At(m_vListTITLEs, kGradeTitle), "text_key_ui_format_val",
                       {JQ_AutoSellItemCtrl::GradeText(m_eBelowGrade)});
        ResetFormatKEY(At(m_vListTITLEs, kConditionTitle), "text_key_ui_format_val",
                       {JQ_ResMGR::GetSellConditionName(m_eCondition)});
    }
    if (m_vLock) {
        m_vLock->SetActive(bNoGrade);
    }
}

// Saves first, so the response delegate already finds the new code in the resource manager. Only
// Prepare runs the delegate, and it does so before the popup closes; Result just closes.
void JQ_AutoSellPopupCtrl::DoOK()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->SaveSuppresionAutoSellCode(MakeCode(m_eBelowGrade, m_eCondition));
    }
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    switch (m_eCallLocaleType) {
    case JQ_CallLocaleType::Prepare:
        ExecDelegate(m_vResponse);
        if (vCurrent) {
            vCurrent->CloseSuppressionAutoSellSetPopupUI();
        }
        break;
    case JQ_CallLocaleType::Result:
        if (vCurrent) {
            vCurrent->CloseSuppressionAutoSellSetPopupUI();
        }
        break;
    default:
        break;
    }
}

void JQ_AutoSellPopupCtrl::DoClose()
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrent->CloseSuppressionAutoSellSetPopupUI();
    }
}
