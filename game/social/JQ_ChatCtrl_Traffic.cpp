// Lines that the chat code writes itself rather than receives.

#include <utility>

#include "engine/core/Format.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ShowoffData.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPositionData.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChattingMGR.h"

namespace {

bool IsGuildPosition(int iValue)
{
    // The range is tested before the cast, so a number such as 256 cannot be narrowed into a valid
    // position.
    if (iValue < 0 || iValue > 255) {
        return false;
    }
    // There is no default case: a position added to the enum must be listed here too, or its
    // notices are dropped.
    switch (static_cast<JQ_GuildMemberPositionType>(iValue)) {
    case JQ_GuildMemberPositionType::member:
    case JQ_GuildMemberPositionType::elder:
    case JQ_GuildMemberPositionType::subowner:
    case JQ_GuildMemberPositionType::owner:
        return true;
    }
    return false;
}

std::string PositionName(int iValue)
{
    const auto& dicPositions = JQ_GuildChartDataMgr::m_dicGuildPositionDATA;
    const auto found = dicPositions.find(static_cast<JQ_GuildMemberPositionType>(iValue));
    // A missing or null row gives an empty name; the notice is then still written, without the
    // position.
    if (found == dicPositions.end() || !found->second) {
        return {};
    }
    return engine::Localization::Get(found->second->a_strPositionNameKey());
}

float CoreAlivePoint()
{
    const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
    const auto found = dicBasic.find(JQ_GuildTerritoryBasicType::GuildCoreAlivePoint);
    // Falls back to 0 when the chart has no such entry.
    return found == dicBasic.end() ? 0.0f : found->second;
}

} // namespace

// Turns a guild event into a line in the local chat log. The chart row gives the format, the kind
// decides which arguments fill it, and the line is always filed under the guild group.
void JQ_ChatCtrl::GuildNotice(SHOW_TYPE eType, SHOW_KIND eKind, int iValue, std::string strName)
{
    // Only the core event has a row per value; every other guild event has one row.
    const bool bByValue = eType == SHOW_TYPE::Guild && eKind == SHOW_KIND::Guild_Core;
    // A Guild_Core event with value 2 looks for row 2. A Level event with value 5 looks for row 0,
    // and the 5 goes into the text instead.
    auto vRow = JQ_ShowoffData::Find(eType, eKind, bByValue ? iValue : 0);
    if (!vRow) {
        return;
    }
    const std::string strFormat = engine::Localization::Get(vRow->a_strTextKey());
    std::string strMSG;
    switch (eKind) {
    case SHOW_KIND::Level:
        strMSG = engine::Format(strFormat, iValue);
        break;
    case SHOW_KIND::Guild_Join:
    case SHOW_KIND::Guild_Leave:
    case SHOW_KIND::Guild_KickOut:
    case SHOW_KIND::Guild_Attack:
    case SHOW_KIND::Guild_Core:
        // For Guild_Core the value has already done its work in choosing the row, so the name is
        // the only argument.
        strMSG = engine::Format(strFormat, strName);
        break;
    case SHOW_KIND::Guild_Position:
        // An unknown position drops the whole notice before a chat entry is made.
        if (!IsGuildPosition(iValue)) {
            return;
        }
        strMSG = engine::Format(strFormat, strName, PositionName(iValue));
        break;
    case SHOW_KIND::Guild_SkillReset:
        strMSG = strFormat;
        break;
    case SHOW_KIND::Guild_SkillUp:
        // Name first, then value: the localized format has to expect the arguments in this order.
        strMSG = engine::Format(strFormat, strName, iValue);
        break;
    case SHOW_KIND::Guild_CoreAlive:
        strMSG = engine::Format(strFormat, CoreAlivePoint());
        break;
    default:
        // Kinds without a case leave no line, even if the chart has a row for them.
        return;
    }

    auto vChat = Shared<JQ_ChatInfo>::Make();
    vChat->a_eType(GROUP_TYPE::CHAT_GUILD);
    vChat->a_strMSG(std::move(strMSG));
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    // Without an account the line is still logged, but has no time and no writer.
    if (vAccount) {
        vChat->a_vWriteTime(vAccount->GetServerDateNow());
    }
    // The core-alive line shows as a plain guild line, without writer or kind.
    if (eKind == SHOW_KIND::Guild_CoreAlive) {
        vChat->a_eShowType(SHOW_TYPE::None);
        vChat->a_eShowKind(SHOW_KIND::Count);
    } else {
        vChat->a_eShowType(eType);
        vChat->a_eShowKind(eKind);
        if (vAccount) {
            vChat->a_strWritter(vAccount->a_strNickName());
        }
    }
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        vChatMGR->AddChatLog(vChat);
    }
}
