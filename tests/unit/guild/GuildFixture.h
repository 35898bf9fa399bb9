#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "tests/support/UiTest.h"

class JQ_Guild;
class JQ_GuildMember;
enum class JQ_GuildMemberPositionType : std::uint8_t;

// One guild call as a screen made it; the test answers it by running its callback.
struct JQ_GuildTestCall {
    std::string strCall;
    std::vector<std::int64_t> vArgs;
    Shared<Callback> vCallback;
};

// Notes the guild calls instead of sending them.
class JQ_GuildTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_GuildTestAccount, JQ_AccountCtrl)
public:
    engine::Routine DoAPI_GUILD_SAVE_MEMBER(std::uint8_t btAction, int iGuildNo, std::int64_t lAccNo,
                                            std::uint8_t btGrade, int iSkillID,
                                            Shared<Callback> vResult) override
    {
        m_vCalls.push_back(
            {"save_member", {btAction, iGuildNo, lAccNo, btGrade, iSkillID}, std::move(vResult)});
        co_return;
    }
    engine::Routine DoAPI_GUILD_LOAD_MEMBER(int iGuildNo, std::int64_t lAccountNo, int iGuildHonor,
                                            Shared<Callback> vResult, Shared<Callback> vSkills) override
    {
        m_vCalls.push_back({"load_member", {iGuildNo, lAccountNo, iGuildHonor}, std::move(vResult)});
        co_return;
    }
    engine::Routine DoAPI_GUILD_SAVE_INVITE(std::uint8_t btAction, std::int64_t lAccNo, int iGuildNo,
                                            Shared<Callback> vResult) override
    {
        m_vCalls.push_back({"save_invite", {btAction, lAccNo, iGuildNo}, std::move(vResult)});
        co_return;
    }
    engine::Routine DoAPI_GUILD_LOAD_TERRIMEMBERRANK(std::uint8_t btTerritoryID,
                                                     Shared<Callback> vResult) override
    {
        m_vCalls.push_back({"terri_member_rank", {btTerritoryID}, std::move(vResult)});
        co_return;
    }
    std::vector<JQ_GuildTestCall> m_vCalls;
};

// The guild chat: keeps the notices instead of sending them.
class JQ_GuildTestSession : public JQ_Session {
public:
    struct Notice {
        int iAction;
        std::int64_t lTarget;
        int iValue;
        std::string strName;
        bool operator==(const Notice&) const = default;
    };
    void SendCS_GUILD_REQ(std::uint8_t btAction, std::int64_t lTarget, int iValue,
                          std::string strName) override
    {
        m_vNotices.push_back({btAction, lTarget, iValue, std::move(strName)});
    }
    std::vector<Notice> m_vNotices;
};

class JQ_GuildTestNetworkCtrl : public JQ_NetworkCtrl {
    ENGINE_CLASS(JQ_GuildTestNetworkCtrl, JQ_NetworkCtrl)
public:
    Shared<JQ_Session> GetHost(GROUP_TYPE eType) override
    {
        if (eType == GROUP_TYPE::CHAT_GUILD) {
            return m_vGuildChat;
        }
        return JQ_NetworkCtrl::GetHost(eType);
    }
    Shared<JQ_GuildTestSession> m_vGuildChat = Shared<JQ_GuildTestSession>::Make();
};

// The guild screen without its start (no guild load); boxes are noted.
class JQ_GuildTestUI : public JQ_GuildUI {
    ENGINE_CLASS(JQ_GuildTestUI, JQ_GuildUI)
public:
    struct Box {
        std::string strMSG;
        std::vector<std::string> vKEYs;
        std::vector<CallbackList> vDelegates;
    };
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vBoxes.push_back({strMSG, std::move(vKEYs), std::move(vDelegates)});
        return engine::Object::Create("Box", m_vPopupUIs);
    }
    std::vector<Box> m_vBoxes;

protected:
    void OnStart() override {}
};

namespace solvane::testing {

// The guild screen as the current screen, an account with a guild, the position and
// skill tables, and a guild chat that keeps the notices sent.
class GuildTest : public UiTest {
protected:
    static constexpr std::int64_t kMe = 500;
    static constexpr int kGuildNo = 42;

    void SetUp() override;
    // Extra templates of a test, written with the screen's.
    virtual Templates MoreTemplates() const { return {}; }

    // A guild record read as the guild load reads it.
    static Shared<JQ_Guild> MakeGuild(const std::string& strName, int iSkillPoints);
    static Shared<JQ_GuildMember> MakeMember(std::int64_t lID, const std::string& strName,
                                             JQ_GuildMemberPositionType ePosition, int iLoginSeconds = 0);
    // The player's own position in the guild.
    void SetMyPosition(JQ_GuildMemberPositionType ePosition);

    // The calls made so far, and the notices sent.
    std::vector<JQ_GuildTestCall>& Calls() { return m_vAccount->m_vCalls; }
    std::vector<JQ_GuildTestSession::Notice>& Notices() { return m_vNet->m_vGuildChat->m_vNotices; }
    std::vector<JQ_GuildTestUI::Box>& Boxes() { return m_vUI->m_vBoxes; }
    // Runs the first button's callbacks of box k.
    void PressYes(std::size_t k);
    static std::string TextOf(const engine::Ref<engine::Object>& vRoot, const std::string& strPath);
    static bool Shown(const engine::Ref<engine::Object>& vRoot, const std::string& strPath);

    Ref<JQ_GuildTestAccount> m_vAccount;
    Ref<JQ_GuildTestNetworkCtrl> m_vNet;
    Ref<JQ_GuildTestUI> m_vUI;
};

} // namespace solvane::testing
