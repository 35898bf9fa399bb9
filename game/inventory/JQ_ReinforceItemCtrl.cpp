/*
 * Runs the reinforce tab: it draws the item with its costs, checks and sends a reinforce, and
 * shows the outcome. ResetINFO redraws everything and also picks the row of the next level, which
 * the start button depends on. A click passes the checks for its kind, then perhaps a question
 * box, and ends in OnItemReinforceStartBtnClick, which notes the old level, switches the UI camera
 * off and starts the request. The roll later calls ResetINFO with the change, and EnableEffectSub
 * hands over the new level. Separately, OnFrame counts idle time towards a random hidden effect.
 */
#include "game/inventory/JQ_ReinforceItemCtrl.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_GuildSymbolMarkData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_ColorCtrl.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_ReinforceData.h"
#include "game/inventory/JQ_ReinforceDirectCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/ui/JQ_DirectShowType.h"
#include "game/ui/JQ_DirectValueData.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ReinforceItemCtrl, FIELD(m_vItemCtrl), FIELD(m_vGradeLabel), FIELD(m_vAfterGradeLabel),
                FIELD(m_vEffect), FIELD(m_vHiddenMark), FIELD(m_vHiddenMovers), FIELD(m_vStatNameLabel),
                FIELD(m_vStatValueLabel), FIELD(m_vStatAfterValueLabel), FIELD(m_vOptionNameLabel),
                FIELD(m_vOptionValueLabel), FIELD(m_vOptionAfterValueLabel), FIELD(m_vStatLock),
                FIELD(m_vOptionLock), FIELD(m_vLabel), FIELD(m_vOptionColor), FIELD(m_vHideObject),
                FIELD(m_vChatDock), METHOD(OnClickReinforceStart), METHOD(OnItemReinforceStartBtnClick),
                METHOD(MoveShop), METHOD(OnClickRatePopup), METHOD(CheckEffectSub), METHOD(EnableEffectSub))

namespace {

using LT = JQ_ReinforceItemCtrl::JQ_ReinforceLabelType;

constexpr float kDimmedAlpha = 0.5f;
// From this amount on a holding is written in thousands.
constexpr std::int64_t kHoldingUnit = 1000000;
// Rolls run from 0 to 99, so they can be compared directly with a rate in percent.
constexpr int kHiddenRollRange = 100;
constexpr const char* kRatePopupUI = "Prefabs/UI/Common/popup_reinforce_rate";
constexpr const char* kDirectValueKEY = "text_key_ui_inven_smith_menu_reinforce";

Ref<JQ_AccountCtrl> Account()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

// Kinds arrive as plain integers from button indices and callbacks, so the range is tested before
// they are cast to the enum.
bool IsKind(int iType)
{
    return iType >= static_cast<int>(JQ_ReinforceCostType::normal) &&
           iType <= static_cast<int>(JQ_ReinforceCostType::back);
}

// An amount with its sign, "+" only in front of a gain.
std::string SignedAmount(std::int64_t lValue)
{
    // A loss brings its own minus from the number text: 1500 becomes "+1,500", -20 stays "-20" and
    // 0 has no sign.
    const std::string strAmount = JQ_OBJBase::InsertComma(engine::ToText(lValue));
    return lValue > 0 ? "+" + strAmount : strAmount;
}

void SetLabel(const Ref<engine::Label>& vLabel, const std::string& strText)
{
    if (vLabel) {
        vLabel->SetText(strText);
    }
}

} // namespace

Ref<engine::Label> JQ_ReinforceItemCtrl::GetLabel(JQ_ReinforceLabelType eType)
{
    return At(m_vLabel, eType);
}

glm::vec4 JQ_ReinforceItemCtrl::GetItemOptionRateColor(int iTier)
{
    auto vColor = At(m_vOptionColor, iTier);
    // A tier without a colour entry is drawn in opaque white.
    return vColor ? vColor->a_vColor() : glm::vec4(1.0f);
}

// ---- Drawing ----

void JQ_ReinforceItemCtrl::ResetINFO(bool bEffect, int iChange)
{
    // iChange is the level change just made, or 0 for a plain redraw; a non-zero value turns on
    // the difference labels. bEffect controls only the tween at the end.
    if (!m_vItem || !m_vItem->a_vItemData()) {
        return;
    }
    ResetItemINFO(iChange);
    ResetResources(iChange != 0, iChange);
    // Besides drawing the costs, this moves m_vDATA on to the next level. Without it the next
    // click would be checked against the row of the previous target.
    ResetCost();
    if (bEffect) {
        EnableEffect();
    }
}

void JQ_ReinforceItemCtrl::ResetItemINFO(int iChange)
{
    const int iLevel = m_vItem->a_iReinforce();
    std::string strName = JQ_UIBase::GetGradeColorCode(m_vItem->a_eGrade()) +
                          engine::Localization::Get(m_vItem->a_vItemData()->a_strNameKey()) + "[-]";
    if (iLevel >= 1) {
        strName += " " + JQ_UIBase::ResetReinforceColor(iLevel, true);
    }
    SetLabel(GetLabel(LT::name), strName);
    if (m_vItemCtrl) {
        m_vItemCtrl->ResetITEM(m_vItem, JQ_InventoryIconType::big);
    }
    SetLabel(m_vGradeLabel, JQ_UIBase::ResetReinforceColor(iLevel, false));
    SetActive(m_vAfterGradeLabel, iChange != 0);
    if (iChange != 0) {
        // The difference is taken from the level noted when the request started, not from iChange,
        // which only decides whether the label shows. From 5 to 7 gives "+2"; from 7 to 4 gives
        // "-3", the minus coming from the number itself.
        const int iDiff = iLevel - m_iReinforceGrade;
        SetLabel(m_vAfterGradeLabel, (iDiff >= 0 ? "+" : "") + engine::ToText(iDiff));
    }
}

void JQ_ReinforceItemCtrl::ResetResources(bool bEffect, int iChange)
{
    auto vCompare = JQ_ItemBase::CreateItem<JQ_GearItem>(m_vItem->a_vItemData());
    if (!vCompare) {
        return;
    }
    vCompare->a_dicItemOptions(m_vItem->a_dicItemOptions());
    vCompare->a_eGrade(m_vItem->a_eGrade());
    vCompare->a_iTranscendence(m_vItem->a_iTranscendence());
    vCompare->a_iUpgrade(m_vItem->a_iUpgrade());
    // An item now at level 7 after a change of +2 is compared at level 5; after a change of -2 it
    // is compared at level 9.
    vCompare->a_iReinforce(m_vItem->a_iReinforce() - iChange);
    ResetLeftINFO(vCompare, bEffect);
}

void JQ_ReinforceItemCtrl::ResetLeftINFO(Shared<JQ_GearItem> vGearItem, bool bEffect)
{
    if (!m_vItem || !m_vItem->a_vItemData() || !vGearItem || !vGearItem->a_vItemData()) {
        return;
    }
    // The option pass recomputes both items, the owned one last, before the stat pass reads its
    // values.
    ResetOptionINFO(vGearItem, bEffect);
    ResetStatINFO(vGearItem, bEffect);
}

void JQ_ReinforceItemCtrl::ResetStatINFO(const Shared<JQ_GearItem>& vGearItem, bool bEffect)
{
    // All slots are switched off first, so those beyond the stats of the present item do not keep
    // text from an earlier one.
    ResetEnableLabel(m_vStatNameLabel, false);
    ResetEnableLabel(m_vStatValueLabel, false);
    ResetEnableLabel(m_vStatAfterValueLabel, false);
    ResetEnableObject(m_vStatLock, false);
    const auto& vUseSTATs = m_vItem->a_vItemData()->a_vUseSTATs();
    const auto& vCompareSTATs = vGearItem->a_vItemData()->a_vUseSTATs();
    for (std::size_t i = 0; i < vUseSTATs.size(); ++i) {
        const JQ_StatType eStat = vUseSTATs[i];
        const int iValue = m_vItem->GetPureSTAT(eStat);
        // Stats are paired by position in the two lists; a position the comparison lacks counts as
        // 0.
        const int iCompare = i < vCompareSTATs.size() ? vGearItem->GetPureSTAT(vCompareSTATs[i]) : 0;
        // A value below 1 on either side is enough to lock the slot: the name is dimmed, the value
        // hidden and the lock shown, even if the other side has a value.
        const bool bDimmed = iValue < 1 || iCompare < 1;
        if (auto vName = At(m_vStatNameLabel, i)) {
            SetActive(vName, true);
            vName->SetAlpha(bDimmed ? kDimmedAlpha : 1.0f);
            vName->SetText(engine::Localization::Get(JQ_FormulaData::GetStatTypename(eStat)));
        }
        auto vValue = At(m_vStatValueLabel, i);
        SetActive(vValue, !bDimmed);
        ResetWealth(vValue, iValue);
        SetActive(At(m_vStatLock, i), bDimmed);
        // Without a change to show, the difference labels stay hidden from the reset above.
        if (!bEffect) {
            continue;
        }
        auto vAfter = At(m_vStatAfterValueLabel, i);
        // The subtraction is done in 64 bits, so two int values far apart cannot overflow it.
        SetLabel(vAfter, SignedAmount(static_cast<std::int64_t>(iValue) - iCompare));
        SetActive(vAfter, iValue != iCompare);
    }
}

void JQ_ReinforceItemCtrl::ResetOptionINFO(const Shared<JQ_GearItem>& vGearItem, bool bEffect)
{
    ResetEnableLabel(m_vOptionNameLabel, false);
    ResetEnableLabel(m_vOptionValueLabel, false);
    ResetEnableLabel(m_vOptionAfterValueLabel, false);
    ResetEnableObject(m_vOptionLock, false);
    // Keeps the owned item's values by slot, for the difference pass after the shared options have
    // been recomputed. Its size also serves as the index of the current slot.
    std::vector<int> vValues;
    for (const auto& [eStat, vOption] : m_vItem->a_dicItemOptions()) {
        const std::size_t i = vValues.size();
        if (!vOption) {
            // A missing option still takes a slot with value 0, which keeps the later options
            // lined up with their labels and with the second loop.
            vValues.push_back(0);
            continue;
        }
        // The option is recomputed before it is read, so the value belongs to the owned item and
        // not to a comparison made earlier.
        vOption->UpdateSTATs();
        const int iValue = vOption->GetSTAT(eStat);
        vValues.push_back(iValue);
        const float fRating = vOption->a_fOptionRating();
        const glm::vec4 vColor = GetItemOptionRateColor(JQ_FormulaData::GetOptionRATEtoINDEX(fRating));
        if (auto vName = At(m_vOptionNameLabel, i)) {
            SetActive(vName, true);
            vName->SetText(engine::Localization::Get(JQ_FormulaData::GetStatTypename(eStat)) + "(" +
                           JQ_FormulaData::GetOptionRATEtoSTR(fRating) + ")");
            vName->SetColor(vColor);
            vName->SetAlpha(iValue < 1 ? kDimmedAlpha : 1.0f);
        }
        if (auto vValue = At(m_vOptionValueLabel, i)) {
            // The value label appears only above 0; at 0 or below the lock takes its place and the
            // name is dimmed.
            SetActive(vValue, iValue > 0);
            vValue->SetText(engine::Format(engine::Localization::Get("text_key_ui_format_wealth"), iValue));
            vValue->SetColor(vColor);
        }
        SetActive(At(m_vOptionLock, i), iValue < 1);
    }

    // The comparison shares the item's options: recomputing it moves them to its level,
    // so the owned item is recomputed again once the differences are read.
    vGearItem->UpdateSTATs();
    if (bEffect) {
        // Walks the options in the same order as the first loop and counts missing ones too, so j
        // meets the value stored for the same slot.
        std::size_t j = 0;
        for (const auto& [eStat, vOption] : vGearItem->a_dicItemOptions()) {
            const int iCompare = vOption ? vOption->GetSTAT(eStat) : 0;
            const std::int64_t lDiff = static_cast<std::int64_t>(At(vValues, j)) - iCompare;
            auto vAfter = At(m_vOptionAfterValueLabel, j);
            SetLabel(vAfter, SignedAmount(lDiff));
            SetActive(vAfter, lDiff != 0);
            ++j;
        }
    }
    m_vItem->UpdateSTATs();
}

void JQ_ReinforceItemCtrl::ResetEnableLabel(const std::vector<Ref<engine::Label>>& vLabels, bool bActive)
{
    for (const auto& vLabel : vLabels) {
        SetActive(vLabel, bActive);
    }
}

void JQ_ReinforceItemCtrl::ResetEnableObject(const std::vector<Ref<engine::Object>>& vObjects, bool bActive)
{
    for (const auto& vObject : vObjects) {
        SetActive(vObject, bActive);
    }
}

void JQ_ReinforceItemCtrl::ResetCost()
{
    auto vAccount = Account();
    if (!vAccount) {
        return;
    }
    // Writes one holding. 999999 is shown in full, while 2345678 is passed to the unit format as
    // 2345, the remainder dropped.
    auto Holding = [&](LT eLabel, JQ_ResourceType eType) {
        const std::int64_t lAmount = vAccount->GetResources(eType);
        auto vLabel = GetLabel(eLabel);
        if (lAmount < kHoldingUnit) {
            ResetWealth(vLabel, lAmount);
        } else {
            ResetFormatKEY(vLabel, "text_key_format_damge_unit", {lAmount / 1000});
        }
    };
    Holding(LT::have_ticketB, JQ_ResourceType::ticket_B);
    Holding(LT::have_ticketC, JQ_ResourceType::ticket_C);
    Holding(LT::have_ticketP, JQ_ResourceType::ticket_P);
    Holding(LT::have_gold, JQ_ResourceType::gold);

    // The costs are those of the level to be reached: an item at level 5 uses row 6. Past the last
    // row this is null, all costs read 0, and the start button reports the maximum.
    m_vDATA = m_vItem ? JQ_ReinforceData::GetData(m_vItem->a_iReinforce() + 1) : nullptr;
    const auto& vRow = m_vDATA;
    ResetWealth(GetLabel(LT::need_gold), vRow ? vRow->a_iGoldCost() : 0);
    ResetWealth(GetLabel(LT::need_ticketB), vRow ? vRow->a_btTicket_B() : 0);
    ResetWealth(GetLabel(LT::need_ticketC), vRow ? vRow->a_btTicket_C() : 0);
    ResetWealth(GetLabel(LT::need_ticketP), vRow ? vRow->a_btTicket_P() : 0);
    // The back kind is paid in P tickets too.
    ResetWealth(GetLabel(LT::need_ticketBack), vRow ? vRow->a_btTicket_P() : 0);
}

void JQ_ReinforceItemCtrl::EnableEffect()
{
    if (!m_vEffect) {
        return;
    }
    m_vEffect->GetObject()->SetActive(true);
    // Rewinding before playing lets the effect run from its start again after an earlier run.
    m_vEffect->ResetToBeginning();
    m_vEffect->PlayForward();
}

// ---- Starting ----

void JQ_ReinforceItemCtrl::OnClickReinforceStart(Ref<JQ_IndexCtrl> vCtrl)
{
    if (!vCtrl || !m_vItem) {
        return;
    }
    // No next row means the item is at the top of the table. This is tested before the kind, so it
    // stops the back kind as well.
    if (!m_vDATA) {
        OneButtonBox(engine::Localization::Get("text_key_ui_max_reinforce_state"));
        return;
    }
    // The index set on the pressed button is the kind itself: 0 normal, 1 premium, 2 back.
    const int iKind = vCtrl->a_iIndex();
    if (!IsKind(iKind)) {
        return;
    }
    const auto eKind = static_cast<JQ_ReinforceCostType>(iKind);
    switch (eKind) {
    case JQ_ReinforceCostType::normal:
        // The checks stop at the first failure and each reports its own, so the player gets one
        // message at a time: grade first, then cost, then the premium rule.
        if (!GetGradeState() || !GetEnableCost(eKind) || !GetPremiumState()) {
            return;
        }
        break;
    case JQ_ReinforceCostType::premium:
        if (!GetEnableCost(eKind)) {
            return;
        }
        break;
    case JQ_ReinforceCostType::back:
        // Going back needs a level to lose, but neither the grade nor the premium rule is applied
        // to it.
        if (!GetCleaningState() || !GetEnableCost(eKind)) {
            return;
        }
        break;
    }

    auto vResMGR = JQ_ResMGR::a_inst();
    // Each kind has its own stored choice. Without the resource manager this stays 0 and the
    // question is asked.
    std::uint8_t btDoNotAsk = 0;
    if (vResMGR) {
        switch (eKind) {
        case JQ_ReinforceCostType::normal:
            btDoNotAsk = vResMGR->a_btReinforce_Normal();
            break;
        case JQ_ReinforceCostType::premium:
            btDoNotAsk = vResMGR->a_btReinforce_Premium();
            break;
        case JQ_ReinforceCostType::back:
            btDoNotAsk = vResMGR->a_btReinforce_Back();
            break;
        }
    }
    // With the question switched off the request starts at once, by the same method the OK button
    // calls.
    if (btDoNotAsk != 0) {
        OnItemReinforceStartBtnClick(iKind);
        return;
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    const char* strKEY =
        eKind == JQ_ReinforceCostType::back ? "text_key_ui_ask_reinforce1" : "text_key_ui_ask_reinforce0";
    // The kind is bound into the callback because it runs later, when OK is pressed, and this
    // method's locals are gone by then. Cancel gets an empty callback.
    auto vOK = ENGINE_CALLBACK(SelfAs<JQ_ReinforceItemCtrl>(), JQ_ReinforceItemCtrl,
                               OnItemReinforceStartBtnClick, iKind);
    auto vBox = vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get(strKEY),
                                {"text_key_ui_ok", "text_key_ui_cancel"}, {{vOK}, {}}, true);
    if (auto vBoxCtrl = vBox ? vBox->GetComponent<JQ_MessageBoxCtrl>() : nullptr) {
        vBoxCtrl->EnableDoNotSeeAgain(iKind);
    }
}

bool JQ_ReinforceItemCtrl::GetCleaningState()
{
    // Level 0 has nothing to take back and is refused with a message.
    if (m_vItem && m_vItem->a_iReinforce() > 0) {
        return true;
    }
    OneButtonBox(engine::Localization::Get("text_key_ui_disable_reinforce_cleaning"));
    return false;
}

bool JQ_ReinforceItemCtrl::GetGradeState()
{
    if (!m_vItem || !m_vDATA) {
        return false;
    }
    // Grade and transcendence count together: grade 4 with transcendence 2 makes 6, which meets a
    // minimum of 6 but not of 7.
    const int iGrade = static_cast<int>(m_vItem->a_eGrade()) + m_vItem->a_iTranscendence();
    if (iGrade >= m_vDATA->a_btMinGrade()) {
        return true;
    }
    // The row brings its own message, so the text can differ by level.
    OneButtonBox(engine::Localization::Get(m_vDATA->a_strErrorMSG()));
    return false;
}

bool JQ_ReinforceItemCtrl::GetPremiumState()
{
    if (!m_vDATA) {
        return false;
    }
    // A row marked 1 is closed to the normal kind, the only one that asks this method.
    if (m_vDATA->a_btPremium() != 1) {
        return true;
    }
    OneButtonBox(engine::Localization::Get("text_key_ui_enable_premium"));
    return false;
}

bool JQ_ReinforceItemCtrl::GetEnableCost(JQ_ReinforceCostType eType)
{
    auto vAccount = Account();
    if (!vAccount || !m_vDATA) {
        return false;
    }
    const std::int64_t lTicketB = vAccount->GetResources(JQ_ResourceType::ticket_B);
    const std::int64_t lTicketC = vAccount->GetResources(JQ_ResourceType::ticket_C);
    const std::int64_t lTicketP = vAccount->GetResources(JQ_ResourceType::ticket_P);
    const std::int64_t lGold = vAccount->GetResources(JQ_ResourceType::gold);
    // A normal reinforce needs B tickets, C tickets and gold together, and the first one short is
    // reported. Missing tickets only bring a message, while missing gold also offers the shop.
    if (eType == JQ_ReinforceCostType::normal) {
        if (lTicketB < m_vDATA->a_btTicket_B()) {
            OneButtonBox(engine::Localization::Get("text_key_ui_not_enough_ticketB"));
            return false;
        }
        if (lTicketC < m_vDATA->a_btTicket_C()) {
            OneButtonBox(engine::Localization::Get("text_key_ui_not_enough_ticketC"));
            return false;
        }
        if (lGold < m_vDATA->a_iGoldCost()) {
            ShopBox("text_key_ui_not_enough_gold", JQ_ShopTabType::package);
            return false;
        }
        return true;
    }
    // Premium and back both arrive here and are paid from the same P ticket cost, with no gold.
    if (lTicketP < m_vDATA->a_btTicket_P()) {
        ShopBox("text_key_ui_not_enough_ticketP", JQ_ShopTabType::upgrade_stone);
        return false;
    }
    return true;
}

void JQ_ReinforceItemCtrl::OneButtonBox(const std::string& strMSG)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, strMSG, {"text_key_ui_ok"}, {{}}, true);
    }
}

void JQ_ReinforceItemCtrl::ShopBox(const std::string& strKEY, JQ_ShopTabType eTab)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // The tab is bound into the OK callback, so the shop opens where the missing resource is sold;
    // cancel just closes the question.
    auto vOK = ENGINE_CALLBACK(SelfAs<JQ_ReinforceItemCtrl>(), JQ_ReinforceItemCtrl, MoveShop, eTab);
    vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get(strKEY),
                    {"text_key_ui_ok", "text_key_ui_cancel"}, {{vOK}, {}}, true);
}

void JQ_ReinforceItemCtrl::OnItemReinforceStartBtnClick(int iType)
{
    auto vAccount = Account();
    // Tested again because this also runs from the question box, some time after the click's own
    // checks.
    if (!IsKind(iType) || !m_vItem || !vAccount) {
        return;
    }
    m_eCostType = static_cast<JQ_ReinforceCostType>(iType);
    // The old level has to be kept before the request, since ResetItemINFO later subtracts it from
    // the level the item has by then.
    m_iReinforceGrade = m_vItem->a_iReinforce();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (vUI) {
        if (const auto& vValue = vUI->a_vDirectValueData()) {
            // The first half of the before and after pair; EnableEffectSub adds the new level once
            // the outcome is known.
            vValue->a_lBeforeValue(m_iReinforceGrade);
            vValue->a_strKey(kDirectValueKEY);
        }
        // The UI camera stays off from here until EnableEffectSub, or whatever follows its value
        // display, turns it on again. Meanwhile OnFrame does not show the hidden effect either.
        vUI->OnDisableUICamera();
    }
    OnDefaultHiddenEffect();
    // Normal sends tickets B and C with back 0; premium sends P, 0 and 0; back sends P, 0 and 1.
    // The last flag is what separates the two kinds paid in P tickets.
    int iTicket1 = static_cast<int>(JQ_ResourceType::ticket_B);
    int iTicket2 = static_cast<int>(JQ_ResourceType::ticket_C);
    std::uint8_t btBack = 0;
    if (m_eCostType != JQ_ReinforceCostType::normal) {
        iTicket1 = static_cast<int>(JQ_ResourceType::ticket_P);
        iTicket2 = 0;
        btBack = m_eCostType == JQ_ReinforceCostType::back ? 1 : 0;
    }
    // The call runs as a routine, so this method returns before the answer arrives and nothing
    // here may rely on the new level.
    StartRoutine(vAccount->DoAPI_REINFORCE(m_vItem->a_lGUID(), iTicket1, iTicket2, btBack));
}

// ---- After the call ----

void JQ_ReinforceItemCtrl::CheckEffectSub()
{
    // Passes on only for an item at level 0; at level 1 or above it does nothing.
    if (m_vItem && m_vItem->a_iReinforce() < 1) {
        EnableEffectSub();
    }
}

void JQ_ReinforceItemCtrl::EnableEffectSub()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    if (const auto& vValue = vUI->a_vDirectValueData(); vValue && m_vItem) {
        // The new level is stored before the value display is added, so both halves of the pair
        // are ready when it appears.
        vValue->a_lAfterValue(m_vItem->a_iReinforce());
    }
    vUI->AddDirectValueCtrl(JQ_DirectShowType::Reinforce_Direct);
    if (auto vDirect = vUI->a_vReinforceDirectCtrl()) {
        vDirect->PlayResultSound();
    }
    // The camera is switched on here only if no value display came up; otherwise it stays as it is
    // while the display is shown.
    if (!vUI->a_vDirectValueCtrl()) {
        vUI->OnEnableUICamera();
    }
}

void JQ_ReinforceItemCtrl::ResetHideObject(bool bActive)
{
    // The roll and OnEnable switch these objects off, and OnDisable switches them on again.
    ResetEnableObject(m_vHideObject, bActive);
}

// ---- Shop and rate popup ----

void JQ_ReinforceItemCtrl::MoveShop(JQ_ShopTabType eType)
{
    if (auto vShopMGR = JQ_ShopMGR::a_inst()) {
        // The wanted tab is left with the shop manager before the scene load, as the load call
        // itself does not carry it.
        vShopMGR->a_eShopCallTabType(eType);
    }
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadScene(JQ_Constant::m_strSceneShop, {}, {}, glm::vec3(0.0f), glm::vec3(0.0f));
    }
}

void JQ_ReinforceItemCtrl::OnClickRatePopup()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->AddDynamicUI(kRatePopupUI, vUI->a_vPopupUIs());
    }
}

// ---- Shown, hidden and the hidden effect ----

// The current screen when the tab belongs to it: a tab going away with its own scene
// leaves the next screen's chat alone.
Ref<JQ_UIBase> JQ_ReinforceItemCtrl::OwnScreen() const
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    return vUI && GetObject()->IsChildOf(vUI->GetObject()) ? vUI : nullptr;
}

void JQ_ReinforceItemCtrl::OnEnable()
{
    // Chat is opened only if the tab's own screen has none yet, and is then placed and scaled to
    // match the dock.
    if (auto vUI = OwnScreen(); vUI && !vUI->a_vChattingCTRL()) {
        vUI->OpenChattingCTRL();
        if (auto vChat = vUI->a_vChattingCTRL()) {
            vChat->ResetExitButton();
            if (m_vChatDock) {
                vChat->GetObject()->SetPosition(m_vChatDock->Position());
                vChat->GetObject()->SetLocalScale(m_vChatDock->LocalScale());
            }
        }
    }
    // The idle count begins at time 0 of the formula data and must pass time 1. With 5 and 20, for
    // example, the first wait lasts 15 and later ones 20, because OnFrame restarts from zero.
    m_fHiddenTime = JQ_FormulaData::GetReinforceHiddenEffectTime(0);
    ResetHideObject(false);
}

void JQ_ReinforceItemCtrl::OnDisable()
{
    if (auto vUI = OwnScreen(); vUI && vUI->a_vChattingCTRL()) {
        vUI->CloseChattingCTRL();
    }
    m_fHiddenTime = JQ_FormulaData::GetReinforceHiddenEffectTime(0);
    ResetHideObject(true);
}

void JQ_ReinforceItemCtrl::OnFrame()
{
    m_fHiddenTime += engine::Time::Delta();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (vUI && vUI->a_vDirectValueCtrl()) {
        // While the value display is up the count is held at its starting value, so the hidden
        // effect cannot come due during it.
        m_fHiddenTime = JQ_FormulaData::GetReinforceHiddenEffectTime(0);
    }
    if (m_fHiddenTime <= JQ_FormulaData::GetReinforceHiddenEffectTime(1) || !m_vItem) {
        return;
    }
    // The count restarts before the roll, so each wait earns one try whether or not the effect
    // appears.
    m_fHiddenTime = 0.0f;
    // This is the row of the level the item has, not the next one held in m_vDATA. An item at
    // level 0 has no row and so never shows the effect.
    auto vData = JQ_ReinforceData::GetData(m_vItem->a_iReinforce());
    const auto& vCamera = vUI ? vUI->a_vUICamera() : Ref<engine::InputCamera>();
    if (vData && vCamera && vCamera->IsActiveAndEnabled()) {
        ShowHiddenEffect(vData);
    }
}

void JQ_ReinforceItemCtrl::ShowHiddenEffect(const Shared<JQ_ReinforceData>& vData)
{
    engine::Random vRandom;
    const int iRoll = vRandom.Next(kHiddenRollRange);
    const auto oLimits = JQ_FormulaData::GetReinforceHiddenEffectRate();
    if (!oLimits) {
        return;
    }
    // The level's success rate doubles as the chance of the effect, held between the two limits.
    // With limits of 10 and 50, a rate of 3 becomes 10 and a rate of 80 becomes 50.
    int iChance = vData->a_btRate();
    if (iChance < oLimits->first) {
        iChance = oLimits->first;
    } else if (iChance > oLimits->second) {
        iChance = oLimits->second;
    }
    // A chance of 10 wins on rolls 0 to 9, which is 10 in 100. The empty list is ruled out here
    // because front below needs an entry.
    if (iRoll >= iChance || m_vHiddenMovers.empty()) {
        return;
    }
    // The mark is chosen before the mover is switched on, so the effect does not start with the
    // previous sprite.
    ResetMark();
    auto vMover = m_vHiddenMovers.front();
    if (!vMover) {
        return;
    }
    vMover->GetObject()->SetActive(true);
    vMover->PlayForward();
    if (auto vSound = vMover->GetObject()->GetComponent<engine::AudioSource>()) {
        vSound->Play();
    }
}

void JQ_ReinforceItemCtrl::ResetMark()
{
    if (!m_vHiddenMark) {
        return;
    }
    const auto& dicSymbols = JQ_GuildChartDataMgr::m_dicSymbolDATA;
    const auto it = dicSymbols.find(JQ_GuildSymbolPartType::Mark);
    // Without any marks loaded the sprite keeps what it had, and the effect still plays.
    if (it == dicSymbols.end() || it->second.empty()) {
        return;
    }
    // The draw stops one short of the list's end, so its last mark never shows.
    engine::Random vRandom;
    const int iIndex = vRandom.Next(static_cast<int>(it->second.size()) - 1);
    if (auto vMark = At(it->second, iIndex).As<JQ_GuildSymbolMarkData>()) {
        m_vHiddenMark->SetSpriteName(vMark->a_strMarkSpriteName());
    }
}

void JQ_ReinforceItemCtrl::OnDefaultHiddenEffect()
{
    if (m_vHiddenMovers.empty()) {
        return;
    }
    // The first mover is the one ShowHiddenEffect switches on, so hiding it puts the effect away.
    // All movers are then rewound, ready for the next PlayForward.
    SetActive(m_vHiddenMovers.front(), false);
    for (const auto& vMover : m_vHiddenMovers) {
        if (vMover) {
            vMover->ResetToBeginning();
        }
    }
}
