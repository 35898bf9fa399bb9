#pragma once

// A world for the guild war tab and the plunder widgets: a screen that notes its
// boxes, an account that notes the war calls instead of sending them, a guild chat
// and a chat channel that note the plunder request and the battle counter request,
// and the player in guild 42.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"

class JQ_GuildPlunderDailyRankData;

struct JQ_GuildWarTestCall {
    std::string strName;
    std::vector<std::int64_t> vValues;
    Shared<Callback> vCallback;
};

class JQ_GuildWarTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_GuildWarTestAccount, JQ_AccountCtrl)
public:
    engine::Routine DoAPI_GUILD_LOAD_MEMBER(int iGuildNo, std::int64_t lAccountNo, int iGuildHonor,
                                            Shared<Callback> vResult, Shared<Callback> vSkills) override;
    engine::Routine DoAPI_GUILD_LOAD_TERRITORYINFO(Shared<Callback> vResult, std::uint8_t btType) override;
    engine::Routine DoAPI_GUILD_LOAD_TERRITORYRANK(std::uint8_t btTerritoryID, int iPage,
                                                   Shared<Callback> vResult) override;
    engine::Routine DoAPI_PLUNDER_DAILY_RANK(std::int64_t lSerialNO, std::uint8_t btType,
                                             Shared<Callback> vResult) override;
    engine::Routine DoAPI_GUILD_PLUNDER_START(int iStageID, bool bZiro, bool bAttack,
                                              Shared<Callback> onFinish) override;
    engine::Routine DoAPI_PLUNDERPOINT_EXCHANGE(Shared<Callback> vResponse) override;

    std::vector<JQ_GuildWarTestCall> Calls(const std::string& strName) const;
    std::vector<JQ_GuildWarTestCall> m_vCalls;
};

// A logged-in session that keeps what it would send.
class JQ_GuildWarTestSession : public JQ_Session {
public:
    void SendCS_PLUNDER_REQ(int iMapID, int iTerriGuildID) override
    {
        m_vPlunderReqs.push_back({iMapID, iTerriGuildID});
    }
    void SendCS_GUILDBATTLEINFO_REQ() override { ++m_iBattleInfoReqs; }
    std::vector<std::pair<int, int>> m_vPlunderReqs;
    int m_iBattleInfoReqs = 0;
};

class JQ_GuildWarTestNetworkCtrl : public JQ_NetworkCtrl {
    ENGINE_CLASS(JQ_GuildWarTestNetworkCtrl, JQ_NetworkCtrl)
public:
    Shared<JQ_Session> GetHost(GROUP_TYPE eType) override;
    Shared<JQ_GuildWarTestSession> m_vGuildChat = Shared<JQ_GuildWarTestSession>::Make();
    Shared<JQ_GuildWarTestSession> m_vChatChannel = Shared<JQ_GuildWarTestSession>::Make();
};

class JQ_GuildWarTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_GuildWarTestScreen, JQ_UIBase)
public:
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override;
    std::vector<std::string> m_vMessages;
};

namespace solvane::testing {

class GuildWarTest : public UiTest {
protected:
    static constexpr std::int64_t kMe = 500;
    static constexpr int kGuildNo = 42;
    static constexpr int kPlunderStage = 130101;

    void SetUp() override;
    void TearDown() override;
    virtual Templates MoreTemplates() const { return {}; }

    // The player's guild in that team (below 100: Bronze), with that position.
    void SetGuild(const std::string& strName, int iTeam, int iPosition = 0);
    // A daily rank row as the reply reads it.
    static Shared<JQ_GuildPlunderDailyRankData> Row(int iGuildNo, const std::string& strName, int iTeam,
                                                    int iLeagueRank = 1, int iDemote = 0);
    // The day's plunder stage in the stage table.
    static void AddPlunderStage();
    static std::string TextOf(const Ref<engine::Object>& vRoot, const std::string& strPath);
    static bool Shown(const Ref<engine::Object>& vRoot, const std::string& strPath);

    Ref<JQ_GuildWarTestAccount> m_vAccount;
    Ref<JQ_GuildWarTestNetworkCtrl> m_vNet;
    Ref<JQ_GuildWarTestScreen> m_vScreen;
};

} // namespace solvane::testing
