/*
 * Declares the controller of the guild war tab, which keeps one category on show and one selected
 * area within it. Buttons change the category, page or sort type, requests follow from that state,
 * and the reply handlers rebuild the matching grid. Labels, sprites and objects are reached
 * through enum keys into parallel scene lists, so those enums and lists must keep the same order.
 * ResetInnerFrame has to run before the other entry points are useful, since it takes the parent
 * view, and EndInnerFrame closes the target prompt when the tab is left.
 */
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

class CS_GUILDBATTLEINFO_ACK;
class JQ_GuildListItemCtrl;
class JQ_GuildMember;
class JQ_GuildPlunderDailyRankData;
class JQ_GuildTerritoryAreaItemCtrl;
class JQ_GuildTerritoryMapData;
class JQ_GuildTerritoryRankingDATA;
class JQ_StageCtrl;

// The guild war tab: the territories with the guild's standing and ranking on the
// selected one, and today's plunder league with its opponents and the plunder start.
class JQ_GuildBattleInnerFrame : public JQ_GuildViewInnerFrameBase {
    ENGINE_CLASS(JQ_GuildBattleInnerFrame, JQ_GuildViewInnerFrameBase)
public:
    // The values index m_strAreaCategoryKEYs, so a new category needs a key there and a change to
    // the wrap in ResetCategory, which treats PlunderResult as the last one.
    enum class JQ_Category : std::int32_t { Occupy = 0, PlunderResult = 1, Count = 2 };
    // Ranking is split into pages; Recommend is requested with page -1.
    enum class JQ_TerritoryRalatedGuildListSortType : std::uint8_t { Ranking = 0, Recommend = 1, Count = 2 };
    // The numbers are positions in m_vGameObj. Inserting an entry in the middle shifts those after
    // it and would make ResetObject switch the wrong objects, so the scene list has to change
    // along with it.
    enum class JQ_GameObj : std::uint8_t {
        CategoryTerritory = 0,
        CategoryPlunder = 1,
        BronzNotice = 2,
        TitleBronze = 3,
        TitleMaster = 4,
        NextPrevButton = 5,
        DefenseButton = 6,
        StartButton = 7,
        ReadyButton = 8,
        ViewTerritory = 9,
        ViewPlunder = 10,
        Count = 11,
    };
    // Positions in m_vLabel, under the same ordering rule as JQ_GameObj.
    enum class JQ_Label : std::uint8_t {
        LeagueRanking = 0,
        AllRanking = 1,
        PlunderPoint = 2,
        AttackSuccess = 3,
        DefenseFail = 4,
        Team = 5,
        WarStateTitle = 6,
        Category = 7,
        TerritoryRank = 8,
        DifferencePoint = 9,
        TerritoryPoint = 10,
        GuildWarRewardTime = 11,
        Count = 12,
    };
    // Holds no keys besides Count, so there is no valid sprite to ask GetSprite for.
    enum class JQ_Sprite : std::uint8_t { Count = 0 };

    static constexpr const char* m_strAreaItem = "Prefabs/UI/Guild/ui_guild_territory_area_item";
    // The number of rows that counts as a full ranking page. OnRankingNextPage compares the rows
    // on show with it, so it has to agree with the page size of the replies, or paging stops early
    // or runs on.
    static constexpr int m_iRankingPageSize = 20;

    void ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView) override;
    void EndInnerFrame() override;

    // Live attack and defence counters from the chat channel.
    void OnGuildBattleInfo(Shared<CS_GUILDBATTLEINFO_ACK> vMSG);

    // ---- buttons of the tab ----
    void DoPrevAreaCategory();
    void DoNextAreaCategory();
    void OnPlunderSortTypeSwitching(Ref<engine::Localize> vButtonTITLE);
    void OnRankingPrevPage();
    void OnRankingNextPage();
    void OnButtonReady();
    void OnButtonState();
    void OnButtonStart();
    void OnButtonDefense();

    // ---- replies and callbacks handed on by name ----
    void OnMemberResponse(std::vector<Shared<JQ_GuildMember>> vGuildMemberDATA);
    // Rebuilds the area list and then requests the ranking of the selected area, so one territory
    // reply leads to a second request.
    void OnTerritoryInfoResponse(std::vector<Shared<JQ_GuildTerritoryMapData>> vDATAs);
    void OnTerritoryAreaItemSelect(Ref<JQ_GuildTerritoryAreaItemCtrl> vItemCTRL);
    // iPage becomes the current page, while iSecond is not used.
    void OnTerritoryRankingListResponse(std::vector<Shared<JQ_GuildTerritoryRankingDATA>> vDATAs, int iPage,
                                        int iSecond);
    // Handed to the target prompt as its callback, and refreshes the target marks on the existing
    // area rows.
    void ResetTerriTarget();
    void OnPlunderInfoResponse(std::vector<Shared<JQ_GuildPlunderDailyRankData>> vDATAs, int iMapID);
    void OnTerritoryListSelectNotify(Ref<JQ_GuildListItemCtrl> vSELECT);
    void DoGuildPlunderStart(bool bAttack);
    void OnPlunderStart(bool bAttack);

    void ResetScrollView(Ref<engine::Panel> vPanel, Ref<engine::ScrollView> vScroll, Ref<engine::Grid> vGrid);

    Ref<engine::Label> GetLabel(JQ_Label eKey) const;
    Ref<engine::Object> GetGameObj(JQ_GameObj eKey) const;
    Ref<engine::Sprite> GetSprite(JQ_Sprite eKey) const;

    const Ref<JQ_GuildListItemCtrl>& a_vCurrSelectGuild() const { return m_vCurrSelectGuild; }
    // May be null: before the first territory reply, after a reply without areas, or when the
    // selected row could not be created.
    const Ref<JQ_GuildTerritoryAreaItemCtrl>& a_vCurrSelectedArea() const { return m_vCurrSelectedArea; }
    JQ_Category a_eCategoryIndex() const { return m_eCategoryIndex; }
    int a_iTodayStage() const { return m_iTodayStage; }
    int a_iRankingPage() const { return m_iRankingPage; }
    JQ_TerritoryRalatedGuildListSortType a_eSortType() const { return m_eTerritoryRalatedGuildListSortType; }

private:
    // ---- territory category (JQ_GuildBattleInnerFrame.cpp) ----
    void ResetCategory();
    void ResetApiBridge();
    void ResetWarStateTitle();
    void DoOwnerOption();
    void ResetObject(bool bTerritory, bool bBronzeLeague);
    void DoAreaEntryList(const std::vector<Shared<JQ_GuildTerritoryMapData>>& vDATAs);
    void ResetPanelHeight(std::size_t iSelectedPosition);
    void ResetTerritoryInfo();
    void NotifyAreaSelection();
    void OnTerritoyRankingList();
    void DoTerritoryEntryList(const std::vector<Shared<JQ_GuildTerritoryRankingDATA>>& vDATAs);
    void ClearList(const Ref<engine::Grid>& vGrid);

    // ---- plunder category (JQ_GuildBattleInnerFrame_Plunder.cpp) ----
    void CreateListBronze(const std::vector<Shared<JQ_GuildPlunderDailyRankData>>& vArray);
    void CreateListMaster(const std::vector<Shared<JQ_GuildPlunderDailyRankData>>& vArray);
    void NotifyPlunderSelection();
    void RequestPlunder(std::int64_t lNumber, std::string strOpponent, bool bAttack);
    // The plunder list holds a row of another guild or team than the player's own.
    bool HasPlunderRival() const;

    int m_iTodayStage = 0;
    // Counts from 0. It is changed before a request goes out and overwritten by the page number in
    // the reply.
    int m_iRankingPage = 0;
    Ref<JQ_GuildListItemCtrl> m_vCurrSelectGuild;
    // Refers to a row inside m_vCategoryGrid, so it has to be dropped or replaced whenever that
    // grid is refilled, as DoAreaEntryList does.
    Ref<JQ_GuildTerritoryAreaItemCtrl> m_vCurrSelectedArea;
    JQ_Category m_eCategoryIndex = JQ_Category::Occupy;
    JQ_TerritoryRalatedGuildListSortType m_eTerritoryRalatedGuildListSortType =
        JQ_TerritoryRalatedGuildListSortType::Ranking;
    // One title key per JQ_Category value, in enum order: Occupy takes the first and PlunderResult
    // the second. The key suffixes, 001 and 003, do not follow the index, so a key cannot be
    // derived from the category number.
    std::array<std::string, 2> m_strAreaCategoryKEYs{"text_key_guild_area_category_001",
                                                     "text_key_guild_area_category_003"};
    Ref<engine::Panel> m_vCategoryPanel;
    Ref<engine::ScrollView> m_vCategoryScrollView;
    Ref<engine::Grid> m_vCategoryGrid;
    Ref<engine::Panel> m_vTerritoryPanel;
    Ref<engine::ScrollView> m_vTerritoryScrollView;
    Ref<engine::Grid> m_vTerritoryGrid;
    // The line the territory ranking shows when its reply listed no guild.
    Ref<engine::Object> m_vTerritoryEmptyNote;
    Ref<engine::Panel> m_vPlunderPanel;
    Ref<engine::ScrollView> m_vPlunderScrollView;
    Ref<engine::Grid> m_vPlunderGrid;
    std::vector<Ref<engine::Sprite>> m_vSprite;
    std::vector<Ref<engine::Label>> m_vLabel;
    std::vector<Ref<engine::Object>> m_vGameObj;
    Ref<JQ_StageCtrl> m_vStageCtrl;
    // The opponent as it was when a start button was pressed: the list may be rebuilt
    // by a war state change before the plunder request and the start call come back.
    std::int64_t m_lPressedNumber = 0;
    // Belongs with m_lPressedNumber: the two describe the same opponent and have to be set
    // together.
    std::string m_strPressedOpponent;
};
