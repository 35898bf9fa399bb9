#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
} // namespace engine

class CS_GUILDBATTLEINFO_ACK;
class JQ_GuildPlunderDailyRankData;
class JQ_GuildPlunderItemCtrl;
class JQ_StageCtrl;

// The plunder popup: today's plunder opponents with their live counters, opened from
// any screen (also inside a running stage, whose result is reported first).
class JQ_GuildPlunderPopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildPlunderPopupCtrl, JQ_SimpleComp)
public:
    enum class JQ_Label : std::uint8_t {
        league_ranking = 0,
        all_ranking = 1,
        plunder_point = 2,
        attack_success = 3,
        defense_fail = 4,
        bronze_team = 5,
        count = 6,
    };
    enum class JQ_GameObj : std::uint8_t {
        league_bronze = 0,
        league_master = 1,
        bronze_notice = 2,
        count = 3
    };
    enum class JQ_Sprite : std::uint8_t { count = 0 };

    static constexpr const char* m_strPlunderItem = "Prefabs/UI/Guild/ui_guild_plunder_item";
    static constexpr const char* m_strWaitUI = "Prefabs/Base/UI/Common/popup_wait";
    static constexpr const char* m_strChannelWaitingUI = "Prefabs/UI/Common/popup_channel_waiting";
    static constexpr float m_fRefreshWaitSeconds = 0.5f;

    // Shows the popup and reloads today's standing.
    void Activate();
    void OnPlunderDailyRank(std::vector<Shared<JQ_GuildPlunderDailyRankData>> vDATAs, int iMapID);
    // Live attack and defence counters from the chat channel.
    void OnGuildBattleInfo(Shared<CS_GUILDBATTLEINFO_ACK> vMSG);

    // Bound in the layout.
    void OnButtonRefresh();
    void OnButtonState();
    void SendGuildBattleInfo();

    void ItemStartButton(Ref<JQ_GuildPlunderItemCtrl> vCtrl, bool bAttack);
    void OnClickStartButton();
    void OnClickDefenseButton();
    // Also run by name when the waiting popup completes.
    void ClickStartButton();
    void ClickDefenseButton();
    void DoGuildPlunderStart(bool bAttack);
    void OnPlunderStart(bool bAttack);
    void OnAPIStageResult(bool bAttack);

    // Hands the row to the popup as the pressed one, without starting anything.
    void a_vCurrSelectGuild(Ref<JQ_GuildPlunderItemCtrl> vCtrl) { m_vCurrSelectGuild = std::move(vCtrl); }
    const Ref<JQ_GuildPlunderItemCtrl>& a_vCurrSelectGuild() const { return m_vCurrSelectGuild; }
    int a_iTodayStage() const { return m_iTodayStage; }
    const Ref<engine::Grid>& a_vItemGrid() const { return m_vItemGrid; }

    Ref<engine::Label> GetLabel(JQ_Label eKey) const;
    Ref<engine::Object> GetGameObj(JQ_GameObj eKey) const;
    Ref<engine::Sprite> GetSprite(JQ_Sprite eKey) const;

private:
    void CreateListBronze(const std::vector<Shared<JQ_GuildPlunderDailyRankData>>& vArray);
    void CreateListMaster(const std::vector<Shared<JQ_GuildPlunderDailyRankData>>& vArray);
    Ref<JQ_GuildPlunderItemCtrl> AddItem(const std::string& strName);
    void WatingPopup(const std::string& strMethodName);
    void RequestPlunder(std::int64_t lNumber, std::string strOpponent, bool bAttack);

    int m_iTodayStage = 0;
    Ref<JQ_GuildPlunderItemCtrl> m_vCurrSelectGuild;
    Ref<engine::Panel> m_vItemPanel;
    Ref<engine::ScrollView> m_vItemScrollView;
    Ref<engine::Grid> m_vItemGrid;
    std::vector<Ref<engine::Label>> m_vLabel;
    std::vector<Ref<engine::Object>> m_vGameObj;
    std::vector<Ref<engine::Sprite>> m_vSprite;
    Ref<JQ_StageCtrl> m_vStageCtrl;
    // The opponent as it was at the press; a refresh may rebuild the rows meanwhile.
    std::int64_t m_lPressedNumber = 0;
    std::string m_strPressedOpponent;
};
