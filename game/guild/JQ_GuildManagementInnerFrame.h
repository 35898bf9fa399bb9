#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/guild/JQ_GuildViewInnerFrameBase.h"

namespace engine {
class Grid;
class Label;
class Localize;
class Panel;
class ScrollView;
class Sprite;
} // namespace engine

class JQ_GuildMember;
class JQ_GuildTerriRankMemberData;

// The own guild's page: its information and one list that switches between the
// members and the two territory personal rankings.
class JQ_GuildManagementInnerFrame : public JQ_GuildViewInnerFrameBase {
    ENGINE_CLASS(JQ_GuildManagementInnerFrame, JQ_GuildViewInnerFrameBase)
public:
    enum class JQ_CategoryType : std::uint8_t {
        begin = 0,
        basic = 0,
        lastweekrank = 1,
        rankstate = 2,
        end = 2,
        count = 3,
    };
    enum class JQ_InfoInnerLabel : std::uint8_t {
        guild_name = 0,
        recruit_level = 1,
        recruit_type = 2,
        guild_grade = 3,
        recruit_region = 4,
        guild_members = 5,
        guild_description = 6,
        guild_honor = 7,
        count = 8,
    };

    static constexpr const char* m_strGuildListItem = "Prefabs/UI/Guild/ui_guild_member_item";
    static constexpr const char* m_strGuildPersonalRankItem = "Prefabs/UI/Guild/ui_guild_personal_rank_item";
    // The territory ids the personal ranking reads: last week's, and the running one.
    static constexpr std::uint8_t kLastWeekTerritoryID = 255;
    static constexpr std::uint8_t kRankStateTerritoryID = 0;

    void ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView) override;

    // Bound to the two arrow buttons; the categories wrap around.
    void OnPrevCategory();
    void OnNextCategory();
    // Results of the member and ranking loads (also called by name by the guild notices).
    void OnMemberResponse(std::vector<Shared<JQ_GuildMember>> vMEMBERs);
    void OnLastWeekRankResponse(std::vector<Shared<JQ_GuildTerriRankMemberData>> vROWs);
    void OnRankStateResponse(std::vector<Shared<JQ_GuildTerriRankMemberData>> vROWs);
    // The touch callback of every member row but the player's own.
    void OnMemberItemReaction(Shared<JQ_GuildMember> vMember);
    // Bound to the settings, skills and invite buttons.
    void OnGuildManagement();
    void OnGuildSkillManagement();
    void OnGuildInviteManagement();
    // The information card, from the account's guild record.
    void ResetLabels();

    JQ_CategoryType a_eCurrentCategory() const { return m_eCurrentCategory; }
    // The guild may be dissolved when the own member list holds fewer than two
    // members; false while that list is not loaded.
    static bool CanDissolve(const std::vector<Shared<JQ_GuildMember>>& vMEMBERs);
    static JQ_CategoryType NextCategory(JQ_CategoryType eCategory);
    static JQ_CategoryType PrevCategory(JQ_CategoryType eCategory);

private:
    void ResetCategoryTitle();
    void ResetList();
    void ClearGuildMemberList();
    void EntryGuildMemberList(const std::vector<Shared<JQ_GuildMember>>& vMEMBERs);
    void EntryRankList(const std::vector<Shared<JQ_GuildTerriRankMemberData>>& vROWs);
    void ResetScroll();
    void ResetInfoLabel(JQ_InfoInnerLabel eLabel, const std::string& strKEY,
                        const std::vector<engine::FormatArg>& args);
    engine::Routine ResetGuildMembers();

    JQ_CategoryType m_eCurrentCategory = JQ_CategoryType::basic;
    Ref<engine::Panel> m_vGuildMemberListPanel;
    Ref<engine::ScrollView> m_vGuildMemberListScrollView;
    Ref<engine::Grid> m_vGuildMemberListGrid;
    // 0 the mark, 1 the frame.
    std::vector<Ref<engine::Sprite>> m_vSymbol;
    // Indexed by JQ_InfoInnerLabel.
    std::vector<Ref<engine::Label>> m_vInfomationLabels;
    Ref<engine::Localize> m_vCategoryTitle;
    Ref<engine::Localize> m_vCalculateDays;
    // Title and renewal note per category; a category without a note hides it.
    std::array<std::string, 3> m_strCategoryKey = {"text_key_ui_guild_list_001", "text_key_ui_guild_list_002",
                                                   "text_key_ui_guild_personal_rank_status"};
    std::array<std::string, 3> m_strCalculateDays = {"", "text_key_renewal_days", "text_key_reset_days"};
};
