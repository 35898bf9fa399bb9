/*
 * Shows how long the gold penalty lasts and what lifting it costs, and sends the request that
 * lifts it. The remaining time is set from outside through a_fDebuffRemainTime, and each frame
 * only redraws it. ResetInfo has to find the price before the delete button does anything, since
 * m_iCost starts at -1. A finished request comes back through DoPopupClose, which has the current
 * UI destroy the popup.
 */
#include "game/hud/JQ_GoldDebuffCtrl.h"

#include "engine/core/NumberText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "game/data/model/JQ_AfterEffectDebuffParamType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hud/JQ_BuffState.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_MBType.h"

ENGINE_DESCRIBE(JQ_GoldDebuffCtrl, FIELD(m_vPanel), FIELD(m_vTimeLabel), FIELD(m_vAskScreen),
                FIELD(m_vAskTimeLabel), FIELD(m_vCostLabel), FIELD(m_vExplainLabel), FIELD(m_vAsk),
                METHOD(OnClickDeletePenaltyButton), METHOD(DoPopupClose), METHOD(ResetInfo))

void JQ_GoldDebuffCtrl::OnStart()
{
    JQ_Component::OnStart();
    if (!m_vPanel) {
        return;
    }
    // Above the play scene's game UIs, or among the square's popups.
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // Under any other UI the panel keeps the depth it already has.
    if (vUI.As<JQ_PlayUI>()) {
        m_vPanel->SetDepth(102);
    } else if (vUI.As<JQ_SquareUI>()) {
        m_vPanel->SetDepth(39);
    }
}

void JQ_GoldDebuffCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    UpdateTimer();
}

void JQ_GoldDebuffCtrl::UpdateTimer()
{
    // Fractions are cut off, so 125.9 seconds shows as 2 and 5.
    const int iSeconds = engine::TruncToInt(m_fDebuffRemainTime);
    const std::vector<engine::FormatArg> vTime{(iSeconds / 60) % 60, iSeconds % 60};
    ResetFormatKEY(m_vTimeLabel, "text_key_ui_format_limit_time", vTime);
    if (hud::IsShown(m_vAskScreen)) {
        ResetFormatKEY(m_vAskTimeLabel, "text_key_ui_format_limit_time", vTime);
    }
}

void JQ_GoldDebuffCtrl::ResetInfo()
{
    SetActive(m_vAsk, true);
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (vShopMGR) {
        const auto& dicShop = vShopMGR->a_dicShop();
        // The price comes from the first penalty entry under this shop tab. If the tab or the
        // entry is absent, m_iCost keeps its earlier value.
        const auto found = dicShop.find(JQ_ShopTabType::archive_mail);
        if (found != dicShop.end()) {
            for (const auto& vGoods : found->second) {
                auto vData = vGoods ? vGoods->a_vShopData() : nullptr;
                if (vData && vData->a_eGoodsType() == JQ_ShopGoodsType::penalty) {
                    m_iCost = vData->a_iPriceValue();
                    break;
                }
            }
        }
    }
    const float fRate =
        JQ_FormulaData::GetAfterEffectDebuffValue(JQ_AfterEffectDebuffParamType::AED_ReductionRate);
    // The sign is flipped for the text: a rate of -30 would read as 30.
    ResetFormatKEY(m_vExplainLabel, "text_key_ui_format_debuff_gold", {-fRate});
    ResetFormatKEY(m_vCostLabel, "text_key_ui_format_val", {m_iCost});
}

void JQ_GoldDebuffCtrl::OnClickDeletePenaltyButton()
{
    // No price has been read yet.
    if (m_iCost < 0) {
        return;
    }
    auto vAccount = hud::Account();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vAccount) {
        return;
    }
    // A balance equal to the price is enough. The price is widened so that both sides compare as
    // 64-bit values.
    if (vAccount->a_lZiro() < static_cast<std::int64_t>(m_iCost)) {
        if (vUI) {
            vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_error_ziro_shortage"),
                            {"text_key_ui_ok"}, {{}}, true);
        }
        // A short balance ends here, with or without a UI for the message, and no request is
        // started.
        return;
    }
    // The popup stays open while the request runs and closes only through the callback.
    StartRoutine(vAccount->DoAPI_SAVE_BUFF(
        JQ_BuffState::Release, JQ_BuffType::SubjugateGoldDown, m_iCost,
        ENGINE_CALLBACK(SelfAs<JQ_GoldDebuffCtrl>(), JQ_GoldDebuffCtrl, DoPopupClose)));
}

void JQ_GoldDebuffCtrl::DoPopupClose()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->DestroyUI(GetObject());
    }
}
