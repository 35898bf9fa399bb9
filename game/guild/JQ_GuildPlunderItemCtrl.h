#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_GuildPlunderDailyRankData;

// One opponent of the plunder popup: a Bronze team or a Master guild, with its live
// attack and defence counters and the time of its guild core.
class JQ_GuildPlunderItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildPlunderItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_Label : std::uint8_t {
        guild_ranking = 0,
        guild_level = 1,
        guild_name = 2,
        in_game_member = 3,
        plunder_point = 4,
        guild_core_time = 5,
        guild_core_time_disable = 6,
        bronze_team = 7,
        btn_guild_info_label = 8,
        count = 9,
    };
    enum class JQ_Sprite : std::uint8_t {
        guild_mark = 0,
        guild_frame = 1,
        background = 2,
        guild_core_icon = 3,
        count = 4,
    };
    enum class JQ_GameObj : std::uint8_t {
        btn_information = 0,
        btn_start_enable = 1,
        btn_start_disable = 2,
        demote_count_1 = 3,
        demote_count_2 = 4,
        demote_count_3 = 5,
        attack_cost = 6,
        count = 7,
    };
    enum class JQ_Color : std::uint8_t { nothing = 0, active = 1, count = 2 };

    static constexpr const char* m_strTeamInfoPopup = "Prefabs/UI/Guild/popup_guild_team_info";

    // A Bronze team row; nothing without a list or with number 0.
    void ResetItem(std::vector<Shared<JQ_GuildPlunderDailyRankData>> vList, int iTeamNumber);
    // A Master guild row; nothing without data.
    void ResetItem(Shared<JQ_GuildPlunderDailyRankData> vData);
    // Live counters; restarts the core timer from iGuildCoreSecond.
    void ResetAddINFO(int iAtt, int iDef, bool bAttack, int iGuildCoreSecond);

    // Bound in the row's layout.
    void OnButtonStart();
    void OnButtonInformation();

    const std::vector<Shared<JQ_GuildPlunderDailyRankData>>& a_vGuildPlunderDailyRankDATAs() const
    {
        return m_vGuildPlunderDailyRankDATAs;
    }
    void a_vGuildPlunderDailyRankDATAs(std::vector<Shared<JQ_GuildPlunderDailyRankData>> vList)
    {
        m_vGuildPlunderDailyRankDATAs = std::move(vList);
    }
    const Shared<JQ_GuildPlunderDailyRankData>& a_vGuildPlunderDailyRankData() const
    {
        return m_vGuildPlunderDailyRankData;
    }
    void a_vGuildPlunderDailyRankData(Shared<JQ_GuildPlunderDailyRankData> vData)
    {
        m_vGuildPlunderDailyRankData = std::move(vData);
    }
    int a_iGuildNo() const { return m_iGuildNo; }

    Ref<engine::Label> GetLabel(JQ_Label eKey) const;
    Ref<engine::Sprite> GetSprite(JQ_Sprite eKey) const;
    Ref<engine::Object> GetGameObj(JQ_GameObj eKey) const;
    // The all-zero colour for a missing slot.
    glm::vec4 GetColor(JQ_Color eKey) const;

private:
    void ResetAttackCost();
    void ResetStartButtons();
    engine::Routine CoreTimer(int iSecond);

    std::vector<Shared<JQ_GuildPlunderDailyRankData>> m_vGuildPlunderDailyRankDATAs;
    Shared<JQ_GuildPlunderDailyRankData> m_vGuildPlunderDailyRankData;
    glm::vec3 m_vBronzeInGameMemberUIPos{-55.0f, -15.0f, 0.0f};
    glm::vec3 m_vBronzeGuildCoreUIPos{0.0f, 40.0f, 0.0f};
    int m_iGuildNo = 0;
    std::vector<Ref<engine::Label>> m_vLabel;
    std::vector<Ref<engine::Sprite>> m_vSprite;
    std::vector<Ref<engine::Object>> m_vGameObj;
    std::vector<glm::vec4> m_vColor;
};
