// The territory battle: paying the entry with the companions who fight beside the
// player, and reporting the points won.

#include <cstdint>
#include <utility>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/shop/JQ_ShopGoodsType.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// This code and the next are picked out of the reply before the ResultAndRows check, so they end
// in a payment message instead of being judged by that check.
constexpr int kNeedOdinRESULT = -101;
constexpr int kNeedKeyRESULT = -102;

// The first row's "Result" of "table0"; fallback without one.
int FirstResult(const engine::Json& vRESULT, int iFallback)
{
    // Both callers pass 0 as the fallback. It equals neither payment code, so a reply without rows
    // in "table0" goes on to the second check.
    const auto& vTable = vRESULT["table0"];
    return JQ_JSONCtrl::HasRows(vTable) ? JQ_APIReply::ReadINT(vTable[0], "Result", -1) : iFallback;
}

} // namespace

// Any code other than kNeedOdinRESULT shows the key text, so callers filter the code before they
// come here.
void JQ_AccountCtrl::OnGuildWarPaymentMessage(int iResult)
{
    HoldRefusal(iResult == kNeedOdinRESULT ? "text_key_ui_warning_need_ziro" : "text_key_ui_warning_need_key",
                true);
}

// Sends the entry for one stage with up to five companions. The ids go out as given: nothing here
// looks for zeros or duplicates.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_TERRITORY_JOIN(int iStageID, bool bZiro, std::int64_t lMemberID1,
                                                           std::int64_t lMemberID2, std::int64_t lMemberID3,
                                                           std::int64_t lMemberID4, std::int64_t lMemberID5,
                                                           engine::Shared<engine::Callback> onFinish)
{
    auto vCHAR = GetCharacterDB();
    if (vCHAR) {
        // Both collections are emptied before the request because the reply handler only appends
        // to them; otherwise a second entry would still show the rewards of the first.
        vCHAR->a_vStageAddRewards().clear();
        vCHAR->a_vStageITEMs().clear();
    }
    const std::int64_t lCharNo = vCHAR ? vCHAR->a_lSerialNO() : 0;
    co_await APIUpdate(STEP::API_GUILD_TERRITORY_JOIN, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), lCharNo, iStageID,
                        bZiro ? 1 : 0, lMemberID1, lMemberID2, lMemberID3, lMemberID4, lMemberID5});
    if (onFinish && m_bDBSync && !m_bAPIResultFail) {
        ExecDelegate(onFinish);
    }
}

// Just the low 32 bits of lTerritoryPoint are sent: 5 stays 5, while 4294967301 (2^32 + 5) also
// goes out as 5 and 3000000000 as -1294967296.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_TERRITORY_RESULT(int iStageID, std::int64_t lTerritoryPoint,
                                                             engine::Shared<engine::Callback> onFinish)
{
    auto vCHAR = GetCharacterDB();
    const std::int64_t lCharNo = vCHAR ? vCHAR->a_lSerialNO() : 0;
    // The server takes the points as a 32-bit number.
    const int iPoint =
        static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(lTerritoryPoint)));
    // The potion count is sent but not cleared here. The reply handler resets it at its very end,
    // so a refused report leaves the count in place for the next one.
    co_await APIUpdate(STEP::API_GUILD_TERRITORY_RESULT, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), lCharNo, iStageID,
                        m_btSelectedTerritoryID, iPoint, m_iUsePotionCount});
    if (onFinish && m_bDBSync && !m_bAPIResultFail) {
        ExecDelegate(onFinish);
    }
}

// Checks the reply in two stages, transport first and contents second, with the payment codes
// handled in between.
void JQ_AccountCtrl::OnAPI_GUILD_TERRITORY_JOIN(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                std::string strERROR)
{
    // This has to come first, as the next step dereferences vRESULT.
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    const int iResult = FirstResult(*vRESULT, 0);
    // The return skips the resources, the rewards and the Completed step below.
    if (iResult == kNeedKeyRESULT || iResult == kNeedOdinRESULT) {
        OnGuildWarPaymentMessage(iResult);
        return;
    }
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::ResultAndRows)) {
        return;
    }
    // Resources are applied outside the character check, so they are updated even when no
    // character is loaded.
    OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], bERROR, strERROR, false);
    auto vCHAR = GetCharacterDB();
    if (vCHAR) {
        // Counts are listed per goods type, not summed: rows (1, 10), (1, 5) and (2, 3) give type
        // 1 the list 10, 5 and type 2 the list 3.
        for (const auto& vRow : (*vRESULT)["table2"].Items()) {
            const JQ_ShopGoodsType eGoods{JQ_JSONCtrl::GetBYTE(vRow, "GoodsType", 0)};
            vCHAR->a_vStageAddRewards()[eGoods].push_back(JQ_JSONCtrl::GetINT(vRow, "Count", 0));
        }
        auto vCharts = JQ_GlobalChartMGR::a_inst();
        for (const auto& vRow : (*vRESULT)["table3"].Items()) {
            auto vData = vCharts ? vCharts->GetData<JQ_ItemData>(JQ_ChartType::Item,
                                                                 JQ_JSONCtrl::GetINT(vRow, m_strItemIDKEY, 0))
                                 : nullptr;
            // A row naming no item the game can make hands out nothing.
            auto vITEM = vData ? JQ_ItemBase::CreateItem<JQ_ItemBase>(vData) : nullptr;
            if (!vITEM) {
                continue;
            }
            vITEM->FromJSON(vRow);
            // All items go under key 0 in row order. The move empties vITEM, so FromJSON has to
            // run before it.
            vCHAR->a_vStageITEMs()[0].push_back(std::move(vITEM));
        }
    }
    m_eSTEP = STEP::Completed;
}

// Only the key code has its own message here; kNeedOdinRESULT passes on to the second check like
// any other result.
void JQ_AccountCtrl::OnAPI_GUILD_TERRITORY_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                  std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    if (FirstResult(*vRESULT, 0) == kNeedKeyRESULT) {
        OnGuildWarPaymentMessage(kNeedKeyRESULT);
        return;
    }
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::ResultAndRows)) {
        return;
    }
    OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], bERROR, strERROR, false);
    // "table2" is optional: without rows the item step is skipped. If adding the items fails, the
    // handler stops before mission progress, the potion reset and the Completed step, though the
    // resources of "table1" are already applied.
    if (JQ_JSONCtrl::HasRows((*vRESULT)["table2"]) &&
        !OnAPI_ITEM_ADD((*vRESULT)["table2"], bERROR, strERROR)) {
        return;
    }
    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        vMissionMGR->ProgressMission();
    }
    m_iUsePotionCount = 0;
    m_eSTEP = STEP::Completed;
}
