#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildMethodType.h"
#include "game/guild/JQ_GuildSymbolPartType.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"

class JQ_ChartData;
class JQ_ChartDB;
class JQ_GuildBonusReinforceData;
class JQ_GuildGradeData;
class JQ_GuildPlunderRewardData;
class JQ_GuildPositionData;
class JQ_GuildSkillData;
class JQ_GuildTerritoryMapData;
class JQ_GuildTerritoryRewardData;
class JQ_GuildTierData;

enum class JQ_GuildInnerFrameKind : std::uint8_t;
enum class JQ_GuildMemberPositionType : std::uint8_t;
enum class JQ_GuildRecruitCondition : std::uint8_t;
enum class JQ_GuildSkillKind : std::uint8_t;

using engine::Ref;
using engine::Shared;

// The guild's static data, copied out of the chart tables after every chart load and
// read by every guild screen. All members are class-wide; the lists share the rows of
// the chart tables and keep them in table order.
class JQ_GuildChartDataMgr {
public:
    using RowMap = engine::OrderedMap<int, Shared<JQ_ChartData>>;
    using RowList = std::vector<Shared<JQ_ChartData>>;

    // Empties every list and dictionary; the frame to open survives.
    static void ClearGuildData();

    // Each replaces its dictionary with row id -> value, later rows winning.
    static void ArrangeBasicData(const RowMap& dicRows);
    static void ArrageGetMethodData(const RowMap& dicRows);
    static void ArrageTerritoryBaiscData(const RowMap& dicRows);
    // Append to the part's or condition's list (made when missing) without emptying it.
    static void ArrangeSymbolData(JQ_GuildSymbolPartType ePart, const RowMap& dicRows);
    static void ArrangeRecruitConditionData(JQ_GuildRecruitCondition eCondition, const RowMap& dicRows);
    // Each replaces its list with the rows of its class, in table order.
    static void ArrangeGradeData(const RowMap& dicRows);
    static void ArrangeTerritoryMapData(const RowMap& dicRows);
    static void ArrageRewardData(const RowMap& dicRows);
    // Position rows under their own position; skill rows under their id as a skill kind.
    static void ArrangePositionData(const RowMap& dicRows);
    static void ArrageSkillData(const RowMap& dicRows);
    // These take the table itself; a missing table changes nothing.
    static void ArrageTierData(const Shared<JQ_ChartDB>& vTable);
    static void ArrageBounsReinforceData(const Shared<JQ_ChartDB>& vTable);
    static void ArrangePlunderRewardData(const Shared<JQ_ChartDB>& vTable);

    // The grade (a row id) of the last grade row whose honor is at most iHonor; 0 for none.
    static int GetGrade(int iHonor);
    // The localized tier name with its level; the first tier's name alone below 1
    // honor; empty without tier rows.
    static std::string GetTier(int iHonor);
    // The reinforce bonus of the bracket that holds the weekly rank; 0 outside every one.
    static float GetBounsReinforceValue(int iRanking);

    // The row at that position of a recruit list as T; none when the position lies
    // outside the list (a guild record from the server may hold any value) or the row
    // is of another class.
    template <class T>
    static Shared<T> GetRecruiteConditionData(JQ_GuildRecruitCondition eCondition, int iIndex)
    {
        const auto it = m_dicRecruitConditionDATA.find(eCondition);
        if (it == m_dicRecruitConditionDATA.end() || iIndex < 0 ||
            static_cast<std::size_t>(iIndex) >= it->second.size()) {
            return nullptr;
        }
        return it->second[static_cast<std::size_t>(iIndex)].template As<T>();
    }

    static inline std::vector<Shared<JQ_GuildGradeData>> m_vGuildGradeDATA;
    static inline std::vector<Shared<JQ_GuildTerritoryMapData>> m_vGuildTerritoryMapDATA;
    static inline std::vector<Shared<JQ_GuildTerritoryRewardData>> m_vGuildRewardDATA;
    static inline std::vector<Shared<JQ_GuildTierData>> m_vGuildTierDATA;
    static inline std::vector<Shared<JQ_GuildBonusReinforceData>> m_vGuildBounsReinforceDATA;
    static inline std::vector<Shared<JQ_GuildPlunderRewardData>> m_vGuildPlunderRewardData;
    static inline engine::OrderedMap<JQ_GuildBasicType, int> m_dicBasicDATA;
    static inline engine::OrderedMap<JQ_GuildMethodType, int> m_dicExpMethodDATA;
    static inline engine::OrderedMap<JQ_GuildTerritoryBasicType, float> m_dicTerritoryBasicDATA;
    // Addressed by position: the bytes of a guild symbol index these lists.
    static inline engine::OrderedMap<JQ_GuildSymbolPartType, RowList> m_dicSymbolDATA;
    // Addressed by position: a guild's recruit region, type and level index these lists.
    static inline engine::OrderedMap<JQ_GuildRecruitCondition, RowList> m_dicRecruitConditionDATA;
    static inline engine::OrderedMap<JQ_GuildMemberPositionType, Shared<JQ_GuildPositionData>>
        m_dicGuildPositionDATA;
    static inline engine::OrderedMap<JQ_GuildSkillKind, Shared<JQ_GuildSkillData>> m_dicGuildSkillDATA;
    // The inner frame the guild scene opens with; Search at start.
    static inline JQ_GuildInnerFrameKind m_eShowInnerFrame{};
};
