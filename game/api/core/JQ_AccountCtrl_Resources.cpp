// The resource rows of replies: the account's new amounts after a call, and the
// player's gains of gold and halcon for the missions.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/missions/JQ_MissionMGR.h"

namespace {

struct ResourceRow {
    JQ_ResourceType eType;
    std::optional<std::int64_t> lCount;
    engine::DateTime dtCharge;
};

constexpr std::array<JQ_ElementType, 5> vHalcons = {JQ_ElementType::Fire, JQ_ElementType::Ice,
                                                    JQ_ElementType::Thunder, JQ_ElementType::Poison,
                                                    JQ_ElementType::Dark};

// The low 32 bits of a 64-bit difference, as the missions count it.
std::int32_t Gain32(std::int64_t lBefore, std::int64_t lAfter)
{
    const auto uDiff = static_cast<std::uint64_t>(lAfter) - static_cast<std::uint64_t>(lBefore);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(uDiff));
}

// Every row read before any is applied, so a damaged value (which throws) changes
// nothing.
std::vector<ResourceRow> ReadResourceRows(const engine::Json& vRESULT)
{
    std::vector<ResourceRow> vRows;
    for (const auto& vRow : vRESULT.Items()) {
        ResourceRow vRead{JQ_AccountCtrl::ReadResourceType(vRow), std::nullopt,
                          JQ_JSONCtrl::GetDateTime(vRow, JQ_AccountCtrl::m_strResourceTimeKEY, false)};
        // A count that is missing or not a number leaves the amount to the mode.
        if (const auto strCount = JQ_JSONCtrl::GetData(vRow, JQ_AccountCtrl::m_strResourceCountKEY)) {
            vRead.lCount = engine::TryParseLong(*strCount);
        }
        vRows.push_back(vRead);
    }
    return vRows;
}

} // namespace

JQ_ResourceType JQ_AccountCtrl::ReadResourceType(const engine::Json& vRow)
{
    const std::int64_t lType = JQ_JSONCtrl::GetLONG(vRow, m_strResourceTypeKEY, 0);
    return JQ_ResourceType{static_cast<std::int32_t>(static_cast<std::uint32_t>(lType))};
}

void JQ_AccountCtrl::OnAPI_RESOURCE_UPDATE(const engine::Json& vRESULT, bool bERROR,
                                           const std::string& strERROR, bool bAddResource)
{
    if (!vRESULT.IsArray() || vRESULT.Items().empty()) {
        return;
    }
    const auto vRows = ReadResourceRows(vRESULT);

    const std::int64_t lGoldBefore = GetResources(JQ_ResourceType::gold);
    std::array<int, vHalcons.size()> vHalconBefore{};
    for (std::size_t i = 0; i < vHalcons.size(); ++i) {
        vHalconBefore[i] = GetElementalHalcon(vHalcons[i]);
    }

    for (const auto& vRow : vRows) {
        const auto vFound = m_vResources.find(vRow.eType);
        if (vFound == m_vResources.end()) {
            m_vResources.insert_or_assign(vRow.eType, vRow.lCount.value_or(0));
        } else if (bAddResource) {
            vFound->second = static_cast<std::int64_t>(static_cast<std::uint64_t>(vFound->second) +
                                                       static_cast<std::uint64_t>(vRow.lCount.value_or(0)));
        } else if (vRow.lCount) {
            vFound->second = *vRow.lCount;
        }
        m_vKeyChargeTime.insert_or_assign(vRow.eType, vRow.dtCharge);
    }

    auto vMissionMGR = JQ_MissionMGR::a_inst();
    if (!vMissionMGR) {
        return;
    }
    const std::int64_t lGoldAfter = GetResources(JQ_ResourceType::gold);
    if (lGoldAfter > lGoldBefore) {
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::earn_gold, Gain32(lGoldBefore, lGoldAfter));
    }
    // Losses of one element do not count against the gains of another.
    std::int32_t iHalconGain = 0;
    for (std::size_t i = 0; i < vHalcons.size(); ++i) {
        const std::int32_t iGain = engine::WrapSub(GetElementalHalcon(vHalcons[i]), vHalconBefore[i]);
        if (iGain >= 1) {
            iHalconGain = engine::WrapAdd(iHalconGain, iGain);
        }
    }
    if (iHalconGain >= 1) {
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::earn_halcon, iHalconGain);
    }
    vMissionMGR->ProgressMission();
}
