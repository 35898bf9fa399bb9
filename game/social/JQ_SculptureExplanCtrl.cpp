/*
 * Drives the champion statue's popup, which sells a damage buff and counts down until it can be
 * bought again. The wait lives in m_fRefreshTime: ResetBuffData sets it from the shop,
 * ResetRefreshTime lowers it each frame, and the buttons and the purchase check read it. Zero or
 * less means the buff can be applied now. The purchase itself belongs to the callback given to
 * ResetSculptureExplan; afterwards ResetBuffTime has to be called to pick up the new wait.
 */
#include "game/social/JQ_SculptureExplanCtrl.h"

#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/scene/EnumNames.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/social/JQ_ChampionSculptureCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_ENUM_NAMES(JQ_SculptureView, basic, hallOfHonor, count)

ENGINE_DESCRIBE(JQ_SculptureExplanCtrl, FIELD(m_eFirstView), FIELD(m_vViews), FIELD(m_vButtons),
                FIELD(m_vLabels), FIELD(m_vPriceLabel), METHOD(DoApplyBuff), METHOD(DoApplyBuffFail),
                METHOD(OnCloseCTRL))

namespace {

constexpr const char* kApplyNowKEY = "text_key_ui_arena_sculpture_buff_apply_now";

} // namespace

void JQ_SculptureExplanCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    auto vTimeMGR = JQ_TimeMGR::a_inst();
    // Without a time manager the step is 0, so the countdown stands still but the buttons are
    // still checked.
    UpdateFrame(vTimeMGR ? vTimeMGR->a_fDelta() : 0.0f);
}

// The countdown goes first, so the buttons swap in the same frame in which the wait runs out.
void JQ_SculptureExplanCtrl::UpdateFrame(float fDelta)
{
    ResetRefreshTime(fDelta);
    ResetButtonState();
}

void JQ_SculptureExplanCtrl::ResetSculptureExplan(Shared<Callback> vApplyBuffDelegate)
{
    m_vApplyBuffDelegate = std::move(vApplyBuffDelegate);
    ResetBuffData();
    ResetDamageIncrement();
    ResetPrice();
    // The position in m_vViews is the view's enum value, so one view at most is shown. The buttons
    // are not set here; the next frame's update does it.
    for (std::size_t i = 0; i < m_vViews.size(); ++i) {
        SetActive(m_vViews[i], i == static_cast<std::size_t>(m_eFirstView));
    }
}

// Finds the buff among the goods of the archive_mail tab and turns its next purchase time into
// seconds. When the shop, the tab or the goods cannot be found, the wait and its label stay as
// they were.
void JQ_SculptureExplanCtrl::ResetBuffData()
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR) {
        return;
    }
    const auto& dicShop = vShopMGR->a_dicShop();
    const auto found = dicShop.find(JQ_ShopTabType::archive_mail);
    if (found == dicShop.end() || found->second.empty()) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The server's clock is preferred, because the device's clock may be off and would lengthen or
    // shorten the wait.
    const engine::DateTime dtNow = vAccount ? vAccount->GetServerDateNow() : engine::DateTime::Now();
    for (const auto& vGoods : found->second) {
        const auto& vData = vGoods ? vGoods->a_vShopData() : nullptr;
        if (!vData || vData->a_iID() != JQ_ChampionSculptureCtrl::m_iSculptureBuffShopID) {
            continue;
        }
        // With a purchase time 90 seconds ahead, the wait becomes 90. The label is not written
        // here; ResetRefreshTime does that on its next run.
        if (vGoods->a_dtEnableBuyTime() > dtNow) {
            m_fRefreshTime = static_cast<float>((vGoods->a_dtEnableBuyTime() - dtNow).TotalSeconds());
            return;
        }
        // The text must be set here, since ResetRefreshTime returns at once when the wait is
        // already zero.
        m_fRefreshTime = 0.0f;
        ResetFormatKEY(GetLabel(JQ_SculptureLabel::refresh), kApplyNowKEY, {});
    }
}

void JQ_SculptureExplanCtrl::ResetDamageIncrement()
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    auto vData = vShopMGR ? vShopMGR->GetShopData(JQ_ChampionSculptureCtrl::m_iSculptureBuffShopID) : nullptr;
    // The buff value is cut to a whole number, so 12.7 is shown as 12. Without shop data the label
    // keeps its text.
    if (vData) {
        ResetFormatKEY(GetLabel(JQ_SculptureLabel::increment), "text_key_ui_arena_sculpture_buff_increment",
                       {engine::TruncToInt(vData->a_fBuffValue())});
    }
}

// The purchase takes the buff row's price (the statue charges it so), so the button
// names that price; a currency without a word of its own shows none.
void JQ_SculptureExplanCtrl::ResetPrice()
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    auto vData = vShopMGR ? vShopMGR->GetShopData(JQ_ChampionSculptureCtrl::m_iSculptureBuffShopID) : nullptr;
    const char* strKEY = nullptr;
    if (vData && vData->a_ePriceType() == JQ_ShopPriceType::ziro) {
        strKEY = "text_key_ui_arena_sculpture_buff_price_ziro";
    } else if (vData && vData->a_ePriceType() == JQ_ShopPriceType::gold) {
        strKEY = "text_key_ui_arena_sculpture_buff_price_gold";
    }
    if (!m_vPriceLabel) {
        return;
    }
    // The line is hidden as well as shown here, so a price from an earlier opening does not stay
    // when no key applies. A key is chosen only when vData exists, which is why the price can be
    // read below without another check.
    SetActive(m_vPriceLabel->GetObject(), strKEY != nullptr);
    if (strKEY) {
        ResetFormatKEY(m_vPriceLabel, strKEY, {vData->a_iPriceValue()});
    }
}

void JQ_SculptureExplanCtrl::ResetRefreshTime(float fDelta)
{
    if (m_fRefreshTime <= 0.0f) {
        return;
    }
    m_fRefreshTime -= fDelta;
    const auto vLabel = GetLabel(JQ_SculptureLabel::refresh);
    // Reached once per wait, in the step that crosses zero. The rest may be slightly negative, so
    // readiness is tested with <= 0 and not with equality.
    if (m_fRefreshTime <= 0.0f) {
        ResetFormatKEY(vLabel, kApplyNowKEY, {});
        return;
    }
    // Days are left out: a wait of a day or more shows its hours part only.
    const int iSeconds = engine::TruncToInt(m_fRefreshTime);
    // For 93784 seconds the parts are 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds; the
    // full day is dropped.
    ResetFormatKEY(vLabel, "text_key_ui_arena_sculpture_buff_remain_time_format",
                   {(iSeconds / 3600) % 24, (iSeconds / 60) % 60, iSeconds % 60});
}

void JQ_SculptureExplanCtrl::ResetButtonState()
{
    const auto vCan = GetButton(JQ_ButtonState::can);
    const auto vCant = GetButton(JQ_ButtonState::cant);
    // Objects are switched only when the wanted button is not active yet, which spares the calls
    // in all other frames. Both buttons change together, so one of them is shown after a swap.
    if (m_fRefreshTime <= 0.0f) {
        if (vCan && !vCan->IsActiveSelf()) {
            SetActive(vCan, true);
            SetActive(vCant, false);
        }
    } else if (vCant && !vCant->IsActiveSelf()) {
        SetActive(vCan, false);
        SetActive(vCant, true);
    }
}

// The order matters: the new wait is read, a step of 0 writes its text without using up time, and
// the buttons then follow the new value.
void JQ_SculptureExplanCtrl::ResetBuffTime()
{
    ResetBuffData();
    ResetRefreshTime(0.0f);
    ResetButtonState();
}

void JQ_SculptureExplanCtrl::DoApplyBuff()
{
    // A tap that reaches the button in the frame the wait began buys nothing twice.
    if (m_fRefreshTime > 0.0f) {
        DoApplyBuffFail();
        return;
    }
    ExecDelegate(m_vApplyBuffDelegate);
}

// Explains that the buff cannot be applied yet. It changes no state, so the countdown goes on
// behind the box.
void JQ_SculptureExplanCtrl::DoApplyBuffFail()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton,
                        engine::Localization::Get("text_key_ui_arena_sculpture_buff_warning"),
                        {"text_key_ui_ok"}, {{}}, true);
    }
}

void JQ_SculptureExplanCtrl::OnCloseCTRL()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OnCloseSculptureExplanCTRL();
    }
}

// Gives null when the layout lists fewer labels than the enum names, instead of reading past the
// end. GetButton does the same for the buttons.
Ref<engine::Label> JQ_SculptureExplanCtrl::GetLabel(JQ_SculptureLabel eLabel) const
{
    const auto i = static_cast<std::size_t>(eLabel);
    return i < m_vLabels.size() ? m_vLabels[i] : nullptr;
}

Ref<engine::Object> JQ_SculptureExplanCtrl::GetButton(JQ_ButtonState eState) const
{
    const auto i = static_cast<std::size_t>(eState);
    return i < m_vButtons.size() ? m_vButtons[i] : nullptr;
}
