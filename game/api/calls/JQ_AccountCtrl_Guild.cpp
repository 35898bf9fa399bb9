// The player's guild state: the guild load, the guild-chat group that follows it, and
// the box of refused guild calls.

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildSkill.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// What one guild load reply says, read whole before any of it is kept.
struct GuildLoad {
    engine::Shared<JQ_GuildPersonalInfomation> vInfo;
    engine::Shared<JQ_Guild> vGuild;
};

// Each guild-chat group is a guild: the session follows the player's guild number.
void FollowGuildChat(int iGuildNo)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    if (!vNetwork) {
        return;
    }
    auto vHost = vNetwork->GetHost(GROUP_TYPE::CHAT_GUILD);
    if (!vHost || vHost->a_iGroupID() == iGuildNo) {
        return;
    }
    vHost->a_iGroupID(iGuildNo);
    if (iGuildNo != 0) {
        vNetwork->ReConnect(GROUP_TYPE::CHAT_GUILD);
    } else {
        vNetwork->StartRoutine(vNetwork->Close(GROUP_TYPE::CHAT_GUILD));
    }
}

} // namespace

engine::Shared<JQ_GuildMember> JQ_AccountCtrl::GetGuildMember(std::int64_t lSerialNo) const
{
    const auto vFound =
        std::find_if(m_vGuildMembers.begin(), m_vGuildMembers.end(),
                     [&](const auto& vMember) { return vMember && vMember->a_lMemberID() == lSerialNo; });
    return vFound == m_vGuildMembers.end() ? nullptr : *vFound;
}

engine::Routine JQ_AccountCtrl::DoAPI_GUILD_LOAD(engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(STEP::API_GUILD_LOAD, nullptr, {a_strGameDB(), a_lSerialNO(), vResultDelegate});
}

void JQ_AccountCtrl::OnAPI_GUILD_LOAD(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                      engine::Shared<engine::Callback> vResultDelegate)
{
    // On the login's load road this box's retry sends the guild load again: that road
    // has no begin-update call and resends its own step for it.
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    GuildLoad vLoad;
    const bool bRead = JQ_APIReply::ReadRows("guild load", [&] {
        const auto& vPersonal = (*vRESULT)["table0"];
        if (vPersonal.Count() > 0) {
            vLoad.vInfo = m_vGuildPersonalInfo
                              ? engine::Shared<JQ_GuildPersonalInfomation>::Make(*m_vGuildPersonalInfo)
                              : engine::Shared<JQ_GuildPersonalInfomation>::Make();
            vLoad.vInfo->FromJSON(vPersonal[0]);
        }
        const auto& vInfo = vLoad.vInfo ? vLoad.vInfo : m_vGuildPersonalInfo;
        if (!vInfo || vInfo->a_iGuildNo() < 1) {
            return;
        }
        const auto& vGuildRows = (*vRESULT)["table1"];
        if (vGuildRows.Count() == 0) {
            return;
        }
        vLoad.vGuild = engine::Shared<JQ_Guild>::Make();
        vLoad.vGuild->FromJSON(vGuildRows[0]);
        const auto& vSkillRows = (*vRESULT)["table2"];
        std::vector<engine::Shared<JQ_GuildSkill>> vSKILLs;
        for (std::size_t i = 0; i < vSkillRows.Count(); ++i) {
            auto vSkill = engine::Shared<JQ_GuildSkill>::Make();
            vSkill->FromJSON(vSkillRows[i]);
            vSkill->CalcSkillLevel(vLoad.vGuild->a_iHonor());
            vSKILLs.push_back(std::move(vSkill));
        }
        if (!vSKILLs.empty()) {
            vLoad.vGuild->a_vSKILLs(std::move(vSKILLs));
        }
    });
    if (!bRead) {
        RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE, nullptr);
        return;
    }
    if (vLoad.vInfo && m_vGuildPersonalInfo) {
        // The record is kept for the process: screens that hold it see the new values.
        *m_vGuildPersonalInfo = *vLoad.vInfo;
    } else if (vLoad.vInfo) {
        m_vGuildPersonalInfo = vLoad.vInfo;
    }
    m_vGuild = vLoad.vGuild;
    FollowGuildChat(m_vGuildPersonalInfo ? m_vGuildPersonalInfo->a_iGuildNo() : 0);
    m_eSTEP = STEP::Completed;
    ExecDelegate(vResultDelegate);
}

void JQ_AccountCtrl::OnGuildErrorMessage(const std::string& strMsgKEY)
{
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        EnableScreenInput();
        vScreen->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strMsgKEY), {"text_key_ui_ok"},
                            {{}}, true);
    }
    m_eSTEP = STEP::Completed;
}
