/*
 * Shows what a player's plunder points can be exchanged for and sends the exchange request.
 * ResetInfo fills the panel from the territory table and the current account, and picks which of
 * the two button objects is shown. OnPointToKey starts the request, and its reply runs ResetInfo
 * again, so the numbers on screen come from the account and not from a local calculation of the
 * result.
 */
#include "game/guild/JQ_GuildExchangeCtrl.h"

#include <cmath>

#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/guild/JQ_GuildWarState.h"

ENGINE_DESCRIBE(JQ_GuildExchangeCtrl, FIELD(m_vExchangeButtons), FIELD(m_vExpain), FIELD(m_vExchangePoint),
                FIELD(m_vExchangeKey), FIELD(m_vPlunderPoint), FIELD(m_vPointToKeyValue),
                FIELD(m_vMysteryKEY), METHOD(ResetInfo), METHOD(OnPointToKey), METHOD(OnResponseExchange))

namespace {

// Looks up a territory setting; a table without that entry gives fDefault, so the panel still
// works with its built-in rate.
float TerritoryBasic(JQ_GuildTerritoryBasicType eType, float fDefault)
{
    const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
    const auto it = dicBasic.find(eType);
    return it == dicBasic.end() ? fDefault : it->second;
}

// A missing label counts as not empty, so the callers skip it.
bool IsEmpty(const Ref<engine::Label>& vLabel)
{
    return vLabel && vLabel->Text().empty();
}

} // namespace

// With 50 points and a rate of 20.9 the rate becomes 20 and the result is 2. A rate of 0.5 becomes
// 0, and the test on lRate then avoids a division by zero.
std::int64_t JQ_GuildExchangeCtrl::CountExchanges(std::int64_t lPoint, float fRate)
{
    const auto lRate = static_cast<std::int64_t>(std::trunc(fRate));
    return lRate > 0 ? lPoint / lRate : 0;
}

void JQ_GuildExchangeCtrl::ResetInfo()
{
    const float fRate =
        TerritoryBasic(JQ_GuildTerritoryBasicType::MysteryKeyExchangePointValue, m_fDefaultExchangePoint);
    const float fKeys =
        TerritoryBasic(JQ_GuildTerritoryBasicType::PlunderPointExchangeResultValue, m_fDefaultExchangeKey);
    // The explanation and the two rate labels are written only while blank; later calls leave them
    // alone and refresh just the figures below.
    if (IsEmpty(m_vExpain)) {
        ResetFormatKEY(m_vExpain, "text_key_ui_terripoint_exchange_explain", {fRate, fKeys});
    }
    if (IsEmpty(m_vExchangePoint)) {
        ResetFormatKEY(m_vExchangePoint, "text_key_ui_format_wealth", {fRate});
    }
    if (IsEmpty(m_vExchangeKey)) {
        ResetFormatKEY(m_vExchangeKey, "text_key_ui_format_wealth", {fKeys});
    }
    // Without an account or its guild information the points count as 0, which also leads to the
    // disabled button.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vPersonal = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    const std::int64_t lPoint = vPersonal ? vPersonal->a_iPlunderPoint() : 0;
    const std::int64_t lCount = CountExchanges(lPoint, fRate);
    // Two conditions must hold: the points cover at least one exchange, and the war state is
    // Territory. The two button objects get opposite values, so one replaces the other.
    const bool bUsable = lCount > 0 && JQ_AccountCtrl::a_eWarState() == JQ_GuildWarState::Territory;
    if (auto vButton = At(m_vExchangeButtons, 0)) {
        vButton->SetActive(bUsable);
    }
    if (auto vDisabled = At(m_vExchangeButtons, 1)) {
        vDisabled->SetActive(!bUsable);
    }
    ResetFormatKEY(m_vPlunderPoint, "text_key_ui_format_wealth", {lPoint});
    ResetFormatKEY(m_vPointToKeyValue, "text_key_ui_format_wealth", {lCount});
    ResetFormatKEY(m_vMysteryKEY, "text_key_ui_format_wealth",
                   {vAccount ? vAccount->GetResources(JQ_ResourceType::mysterybox_key) : 0});
}

void JQ_GuildExchangeCtrl::OnPointToKey()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_PLUNDERPOINT_EXCHANGE(
        ENGINE_CALLBACK(SelfAs<JQ_GuildExchangeCtrl>(), JQ_GuildExchangeCtrl, OnResponseExchange)));
}

// The reply carries no amounts; the new points and keys are read from the account.
void JQ_GuildExchangeCtrl::OnResponseExchange()
{
    ResetInfo();
}
