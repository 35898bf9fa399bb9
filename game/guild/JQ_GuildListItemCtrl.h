#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/foundation/JQ_Components.h"
#include "game/guild/JQ_GuildListItemType.h"

namespace engine {
class Label;
class TouchCollider;
} // namespace engine

class JQ_GuildBaseView;
class JQ_GuildListDATA;
class JQ_GuildPlunderDailyRankData;
class JQ_GuildRankingDATA;
class JQ_GuildTerritoryRankingDATA;

// One row of every guild list of the guild scene. The kind decides which parts show,
// what the labels say, whether the row can be picked and what its buttons do. The
// creator sets exactly one of the data fields, then calls ResetITEM once.
class JQ_GuildListItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildListItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_GameObj : std::uint8_t {
        top3_above = 0,
        top3_below = 1,
        grade = 2,
        symbol_frame = 3,
        symbol_mark = 4,
        name = 5,
        counter = 6,
        marit = 7,
        btn_request_cancel = 8,
        btn_request = 9,
        btn_impossible = 10,
        btn_joinnow = 11,
        btn_information = 12,
        btn_invite = 13,
        territory_point = 14,
        select_box = 15,
        select_mark = 16,
        plunder_point = 17,
        bronze_team = 18,
        member_label = 19,
        league_icon_master = 20,
        league_icon_bronze = 21,
        demote_count_1 = 22,
        demote_count_2 = 23,
        demote_count_3 = 24,
        count = 25,
    };
    enum class JQ_Label : std::uint8_t {
        top3_below = 0,
        grade = 1,
        name = 2,
        counter = 3,
        marit = 4,
        territory_point = 5,
        plunder_point = 6,
        bronze_team = 7,
        member_label = 8,
        btn_guild_info = 9,
        count = 10,
    };

    static constexpr const char* m_strListItem = "Prefabs/UI/Guild/ui_guild_list_item";

    // The entry at that position, or none when the array is missing or too short.
    virtual Ref<engine::Label> GetLabel(JQ_Label eLabel) const;
    virtual Ref<engine::Object> GetActiveOBJ(JQ_GameObj eObj) const;

    // Lays the row out for a kind; a kind outside the list destroys the row.
    void ResetITEM(JQ_GuildListItemType eITEMTYPE, int iGuildNo, Ref<JQ_GuildBaseView> vParentView,
                   Shared<Callback> vSelectDelegate);
    // Shows or hides the selection mark.
    void OnNotify(bool bSelect);
    // The row's touch: hands the row to the select callback.
    void OnSelectITEM();
    // The live attacker and defender counts of a plunder team row.
    void ResetBronzeInGameMember(int iAtt, int iDef);

    // Bound to the row's buttons.
    void OnJoinNow();
    void OnSignupRequest();
    void OnInviteApply();
    void OnInviteRefuse();
    void OnRequestCancel();
    void OnGuildInformation();
    // Replies of the join call: the server's status, 1 when the player is now a member.
    void OnJoinNowResponse(int iStatus);
    void OnSignupRequestResponse(int iStatus);
    void OnInviteApplyResponse(int iStatus);
    void OnInviteRefuseResponse(int iStatus);
    void OnRequestCancelRepsonse(int iStatus);
    void OnGuildDetailInfoResponse(Shared<JQ_GuildListDATA> vDATA);

    // Whether one of the three character slots has cleared the join stage; false (with
    // a notice box naming the stage) when none has, false without a box when the
    // stage is not in the stage table.
    static bool CheckJoinRequirement();

    const Shared<JQ_GuildListDATA>& a_vGuildData() const { return m_vGuildData; }
    void a_vGuildData(Shared<JQ_GuildListDATA> vDATA) { m_vGuildData = std::move(vDATA); }
    const Shared<JQ_GuildRankingDATA>& a_vGuildRankingData() const { return m_vGuildRankingData; }
    void a_vGuildRankingData(Shared<JQ_GuildRankingDATA> vDATA) { m_vGuildRankingData = std::move(vDATA); }
    const Shared<JQ_GuildTerritoryRankingDATA>& a_vGuildTerriRankingData() const
    {
        return m_vGuildTerriRankingData;
    }
    void a_vGuildTerriRankingData(Shared<JQ_GuildTerritoryRankingDATA> vDATA)
    {
        m_vGuildTerriRankingData = std::move(vDATA);
    }
    const Shared<JQ_GuildPlunderDailyRankData>& a_vGuildPlunderDailyRankData() const
    {
        return m_vGuildPlunderDailyRankData;
    }
    void a_vGuildPlunderDailyRankData(Shared<JQ_GuildPlunderDailyRankData> vDATA)
    {
        m_vGuildPlunderDailyRankData = std::move(vDATA);
    }
    const std::vector<Shared<JQ_GuildPlunderDailyRankData>>& a_vGuildPlunderDailyRankDATAs() const
    {
        return m_vGuildPlunderDailyRankDATAs;
    }
    void a_vGuildPlunderDailyRankDATAs(std::vector<Shared<JQ_GuildPlunderDailyRankData>> vDATAs)
    {
        m_vGuildPlunderDailyRankDATAs = std::move(vDATAs);
    }
    int a_iGuildNo() const { return m_iGuildNo; }
    JQ_GuildListItemType a_eItemType() const { return m_eItemType; }

private:
    std::vector<JQ_GameObj> LayoutKind();
    std::vector<JQ_GameObj> LayoutBasic();
    std::vector<JQ_GameObj> LayoutInvite(JQ_GameObj eButton);
    std::vector<JQ_GameObj> LayoutGuildRanking();
    std::vector<JQ_GameObj> LayoutTerriRanking(bool bState);
    std::vector<JQ_GameObj> LayoutPlunderBronze();
    std::vector<JQ_GameObj> LayoutPlunderMaster();
    std::vector<JQ_GameObj> LayoutBronzeTeamInfo();
    std::vector<JQ_GameObj> LayoutPlunderRanking();
    void ResetRank(int iRank, std::vector<JQ_GameObj>& vShow);
    void ResetGrade(int iGrade);
    void ResetName(const std::string& strName);
    void ResetLeagueIcon(int iTeam, bool bMove, std::vector<JQ_GameObj>& vShow);
    void ResetSymbol();
    void SetSelectable(bool bSelectable, std::vector<JQ_GameObj>& vShow);
    void SendJoinRequest(const char* strResponse);
    void SaveInvite(std::uint8_t btAction, const char* strResponse);
    void SendJoinNotice();
    void RefreshSearchFrame();
    void DestroyRow();
    void SearchGuildDetail(const std::string& strGuildName);
    void OpenTeamInfoPopup();

    std::vector<Shared<JQ_GuildPlunderDailyRankData>> m_vGuildPlunderDailyRankDATAs;
    Shared<JQ_GuildPlunderDailyRankData> m_vGuildPlunderDailyRankData;
    Shared<JQ_GuildTerritoryRankingDATA> m_vGuildTerriRankingData;
    Shared<JQ_GuildRankingDATA> m_vGuildRankingData;
    Shared<JQ_GuildListDATA> m_vGuildData;
    int m_iGuildNo = 0;
    Ref<JQ_GuildBaseView> m_vParentView;
    Shared<Callback> m_vSelectDelegate;
    JQ_GuildListItemType m_eItemType = JQ_GuildListItemType::Count;
    glm::vec3 m_vGuildRankingLeagueIconPos{330.0f, -2.0f, 0.0f};
    // Indexed by JQ_GameObj.
    std::vector<Ref<engine::Object>> m_vItemObjects;
    // Indexed by JQ_Label.
    std::vector<Ref<engine::Label>> m_vItemLabels;
    Ref<engine::TouchCollider> m_vSelectCollider;
};
