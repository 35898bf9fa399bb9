/*
 * Walks the equip parts of a shared candidate cache and offers each candidate beside the worn
 * gear. The cache has to be set before ResetShiftCtrl starts the walk. ShowPart draws a part, and
 * DoNextStep finishes it: at once for a skip, or through the callback of the server request that
 * OnShiftITEM starts. Finishing a part empties its cache slot, and equipped candidates are copied
 * into the manager's change list. That list is cleared when a prompt is created and announced to
 * the room when it is destroyed.
 */
#include "game/inventory/JQ_ShiftItemCtrl.h"

#include <algorithm>
#include <utility>

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CC_EQUIPITEMINFO.h"
#include "game/ui/JQ_DirectValueData.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_ShiftItemCtrl, FIELD(m_vEquipItem), FIELD(m_vGainItem), FIELD(m_vMainStatTitle),
                FIELD(m_vOption), METHOD(DoNextStep), METHOD(OnShiftITEM))

namespace {

constexpr std::size_t kMainStatRow = 0;
constexpr std::size_t kOptionRow = 1;

// The stand-in for the candidate in the change list: the same options and growth,
// its own stats.
Shared<JQ_GearItem> ChangeCopy(const JQ_GearItem& vCandidate)
{
    auto vCopy = Shared<JQ_GearItem>::Make();
    vCopy->a_dicItemOptions(vCandidate.a_dicItemOptions());
    vCopy->a_eGrade(vCandidate.a_eGrade());
    vCopy->a_iUpgrade(vCandidate.a_iUpgrade());
    vCopy->a_iReinforce(vCandidate.a_iReinforce());
    vCopy->a_iTranscendence(vCandidate.a_iTranscendence());
    vCopy->a_lGUID(vCandidate.a_lGUID());
    vCopy->Initialize(vCandidate.a_vItemData());
    // The stats are worked out last, once the growth, options and chart data they may draw on are
    // in place.
    vCopy->UpdateSTATs();
    return vCopy;
}

// Gives None for a missing item, an item without chart data or an empty stat list, so callers must
// handle None.
JQ_StatType FirstUseStat(const Shared<JQ_GearItem>& vItem)
{
    const auto& vData = vItem ? vItem->a_vItemData() : nullptr;
    return vData && !vData->a_vUseSTATs().empty() ? vData->a_vUseSTATs().front() : JQ_StatType::None;
}

} // namespace

void JQ_ShiftItemCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    // A new prompt starts a new announcement.
    if (auto vMGR = JQ_ShiftItemMGR::a_inst()) {
        vMGR->a_vChangeDATA().clear();
    }
}

void JQ_ShiftItemCtrl::OnDestroy()
{
    // Tied to destruction rather than to the last step, so gear equipped before an early close is
    // announced as well.
    OnCheckChangeITEM();
    JQ_SimpleComp::OnDestroy();
}

Shared<JQ_GearItem> JQ_ShiftItemCtrl::Candidate() const
{
    const auto iPart = static_cast<std::size_t>(m_eCurrentPart);
    // The part doubles as the array index; an unset cache or a part beyond the array simply means
    // there is no candidate.
    if (!m_vShiftITEMs || iPart >= m_vShiftITEMs->size()) {
        return nullptr;
    }
    return (*m_vShiftITEMs)[iPart];
}

Shared<JQ_GearItem> JQ_ShiftItemCtrl::WornGear() const
{
    auto vCHAR = JQ_GlobalChartMGR::CurrentCharacter();
    return vCHAR && m_eCurrentPart != JQ_EquipPart::none ? vCHAR->GetGearItem(m_eCurrentPart) : nullptr;
}

void JQ_ShiftItemCtrl::ResetShiftCtrl(JQ_EquipPart ePart, Shared<Callback> vFinish)
{
    m_eCurrentPart = ePart;
    m_vFinish = std::move(vFinish);
    if (!Candidate()) {
        // With no candidate at the starting part, a skip moves on to the next filled part, or
        // finishes and closes the prompt if there is none.
        DoNextStep(false);
        return;
    }
    ShowPart(ePart);
}

void JQ_ShiftItemCtrl::ShowPart(JQ_EquipPart ePart)
{
    // Set before the three views are drawn, because they find the candidate and the worn gear
    // through this field.
    m_eCurrentPart = ePart;
    ResetMainStatValue();
    ResetEquipITEM();
    ResetShiftITEM();
}

void JQ_ShiftItemCtrl::DoNextStep(bool bEquip)
{
    if (auto vCandidate = Candidate()) {
        if (bEquip) {
            if (auto vMGR = JQ_ShiftItemMGR::a_inst()) {
                // The copy has to be made before the slot is emptied below, since the candidate
                // can't be reached through the cache afterwards.
                vMGR->a_vChangeDATA().push_back(ChangeCopy(*vCandidate));
            }
        }
        (*m_vShiftITEMs)[static_cast<std::size_t>(m_eCurrentPart)] = nullptr;
    }
    const auto iLast = JQ_ShiftItemMGR::m_iPartCount - 1;
    const auto iCurrent = static_cast<std::size_t>(m_eCurrentPart);
    // The start is clamped to the last index. If the last index were 7, part 6 would start at 7,
    // and part 7 would also start at min(8, 7) = 7 and look at its own slot again. That slot has
    // just been emptied, so the walk ends instead of showing the same part twice.
    for (std::size_t iPart = std::min(iCurrent + 1, iLast); m_vShiftITEMs && iPart <= iLast; ++iPart) {
        if ((*m_vShiftITEMs)[iPart]) {
            ShowPart(static_cast<JQ_EquipPart>(iPart));
            return;
        }
    }
    // Reached when no later slot is filled or there is no cache. The callback runs before the
    // close, because closing can take this component and its m_vFinish away.
    ExecDelegate(m_vFinish);
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrent->CloseUI(GetObject());
    }
}

void JQ_ShiftItemCtrl::OnShiftITEM()
{
    auto vCandidate = Candidate();
    auto vCHAR = JQ_GlobalChartMGR::CurrentCharacter();
    if (!vCandidate || !vCHAR || !vCandidate->a_vItemData()) {
        return;
    }
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    // A candidate the character's class can't wear only brings up a message; its slot stays filled
    // and the prompt stays on this part.
    if (!vCHAR->CheckClassCode(vCandidate->a_vItemData()->a_iClassCode())) {
        if (vCurrent) {
            vCurrent->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_item_notequip"),
                                 {"text_key_ui_ok"}, {}, true);
        }
        return;
    }
    const JQ_StatType eStat = FirstUseStat(vCandidate);
    if (vCurrent && vCurrent->a_vDirectValueData()) {
        const auto& vValue = vCurrent->a_vDirectValueData();
        // The figure before the change has to be taken ahead of the request, and the stats are
        // refreshed first so that it is current. A candidate without a stat records 0.
        vCHAR->UpdateSTATs();
        vValue->a_lBeforeValue(eStat == JQ_StatType::None ? 0 : vCHAR->GetShownSTAT(eStat));
        vValue->a_strKey(JQ_FormulaData::GetStatTypename(eStat));
    }
    auto vWorn = WornGear();
    // An empty part sends 0 as the item to take off.
    const std::int64_t lRelease = vWorn ? vWorn->a_lGUID() : 0;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // The slot is emptied and the candidate recorded only when this callback runs, so until then
    // the prompt keeps showing the same part.
    auto vDone = ENGINE_CALLBACK(SelfAs<JQ_ShiftItemCtrl>(), JQ_ShiftItemCtrl, DoNextStep, true);
    StartRoutine(vAccount->DoAPI_SHIFTITEM_EQUIP(vCandidate->a_lGUID(), lRelease, std::move(vDone)));
}

void JQ_ShiftItemCtrl::ResetMainStatValue()
{
    auto vWorn = WornGear();
    auto vCandidate = Candidate();
    if (!vWorn && !vCandidate) {
        return;
    }
    // The worn item decides which stat is compared, and the candidate does so only when the part
    // is empty. The rise further down is measured on this stat even if the candidate's own first
    // stat is another one.
    m_eMainStatType = FirstUseStat(vWorn ? vWorn : vCandidate);
    ResetLocalizeKEY(m_vMainStatTitle, JQ_FormulaData::GetStatTypename(m_eMainStatType));

    // The best option names its stat and the figure it adds, as the bag's item card
    // reads it.
    float fBestRating = 0.0f;
    JQ_StatType eBestStat = JQ_StatType::None;
    int iBestValue = 0;
    if (vCandidate) {
        for (const auto& [eStat, vOption] : vCandidate->a_dicItemOptions()) {
            // While eBestStat is None nothing has been picked, so the first option is taken even
            // at a rating of 0. After that only a strictly higher rating wins: with 0.5, 0.9 and
            // 0.9 the second option is kept.
            if (vOption && (eBestStat == JQ_StatType::None || vOption->a_fOptionRating() > fBestRating)) {
                fBestRating = vOption->a_fOptionRating();
                eBestStat = eStat;
                iBestValue = vOption->GetSTAT(eStat);
            }
        }
    }
    auto vOptionRow = kOptionRow < m_vOption.size() ? m_vOption[kOptionRow].TryLock() : nullptr;
    auto vOptionLabel = vOptionRow ? vOptionRow->GetComponentInChildren<engine::Label>(true) : nullptr;
    if (!vOptionLabel) {
        return;
    }
    // Without any option there is no stat to name, so the shorter text shows the starting rating
    // of 0.
    if (eBestStat == JQ_StatType::None) {
        ResetFormatKEY(vOptionLabel, "text_key_ui_format_var_option",
                       {JQ_FormulaData::GetOptionRATEtoSTR(fBestRating)});
    } else {
        ResetFormatKEY(vOptionLabel, "text_key_ui_shiftitem_best_option",
                       {JQ_FormulaData::GetOptionRATEtoSTR(fBestRating),
                        engine::Localization::Get(JQ_FormulaData::GetStatTypename(eBestStat)), iBestValue});
    }

    // The rise the character's own figure takes, counted as the equip will count it.
    const int iRise = vCandidate ? JQ_ShiftItemMGR::ShownSTATChange(JQ_GlobalChartMGR::CurrentCharacter(),
                                                                    vCandidate, m_eMainStatType)
                                 : 0;
    if (auto vMainRow = kMainStatRow < m_vOption.size() ? m_vOption[kMainStatRow].TryLock() : nullptr) {
        // The row shows only for a gain of at least 1; an equal or lower figure hides it, though
        // its text is still written.
        vMainRow->SetActive(iRise >= 1);
        auto vUp = vMainRow->Find("Up");
        ResetFormatKEY(vUp ? vUp->GetComponent<engine::Label>() : nullptr, "text_key_ui_shiftitem_up",
                       {iRise});
    }
}

void JQ_ShiftItemCtrl::ResetEquipITEM()
{
    if (!JQ_GlobalChartMGR::CurrentCharacter() || m_eCurrentPart == JQ_EquipPart::none || !m_vEquipItem) {
        return;
    }
    if (auto vWorn = WornGear()) {
        m_vEquipItem->ResetITEM(vWorn, JQ_InventoryIconType::big);
    } else {
        // Clears the slot so that the item of the part shown before does not linger.
        m_vEquipItem->EmptyItemUI();
    }
}

void JQ_ShiftItemCtrl::ResetShiftITEM()
{
    if (!JQ_GlobalChartMGR::CurrentCharacter() || m_eCurrentPart == JQ_EquipPart::none || !m_vGainItem) {
        return;
    }
    if (auto vCandidate = Candidate()) {
        m_vGainItem->ResetITEM(vCandidate, JQ_InventoryIconType::big);
    } else {
        m_vGainItem->EmptyItemUI();
    }
}

void JQ_ShiftItemCtrl::ResetMainStat(Shared<JQ_ItemBase> vEquip, Shared<JQ_ItemBase> vGain) {}

void JQ_ShiftItemCtrl::OnCheckChangeITEM()
{
    auto vMGR = JQ_ShiftItemMGR::a_inst();
    if (!vMGR || vMGR->a_vChangeDATA().empty()) {
        return;
    }
    // The cast gives nothing on any screen but the hub's, and then there is neither a character to
    // redraw nor a room to tell.
    auto vSquare = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    auto vMainChar = vSquare ? vSquare->a_vMainChar() : nullptr;
    if (!vMainChar) {
        return;
    }
    // The player's own character is redrawn before the session is checked, so a missing room or
    // account holds back only the message.
    vMainChar->ResetGEARs();
    auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM);
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vSession || !vAccount) {
        return;
    }
    auto vBody = Shared<CC_EQUIPITEMINFO>::Make();
    vBody->m_lUnitID = vAccount->a_lSerialNO();
    for (const auto& vItem : vMGR->a_vChangeDATA()) {
        if (!vItem || !vItem->a_vItemData()) {
            continue;
        }
        // These lists run in parallel: index i must mean the same item in each. A skipped item
        // therefore has to be skipped before the first push, and a new field needs exactly one
        // push per item.
        vBody->m_iItemID.push_back(vItem->a_vItemData()->a_iID());
        vBody->m_iTranscendence.push_back(vItem->a_iTranscendence());
        vBody->m_iReinforce.push_back(vItem->a_iReinforce());
        vBody->m_iUpgrade.push_back(vItem->a_iUpgrade());
        vBody->m_btGrade.push_back(static_cast<std::uint8_t>(vItem->a_eGrade()));
        vBody->m_lGUID.push_back(vItem->a_lGUID());
        std::vector<int> vOptionIDs;
        std::vector<float> vOptionRates;
        for (const auto& [eStat, vOption] : vItem->a_dicItemOptions()) {
            if (!vOption || !vOption->a_vItemOptionData()) {
                continue;
            }
            vOptionIDs.push_back(vOption->a_vItemOptionData()->a_iID());
            vOptionRates.push_back(vOption->a_fOptionRating());
        }
        // One inner list is added per item even when it is empty, which keeps the outer index in
        // line with m_iItemID. An item with three options, one of them without chart data, adds
        // two ids and two rates.
        vBody->m_iOption.push_back(std::move(vOptionIDs));
        vBody->m_fOptionRate.push_back(std::move(vOptionRates));
    }
    vSession->SendCS_BROADCASTING(0, vBody);
}
