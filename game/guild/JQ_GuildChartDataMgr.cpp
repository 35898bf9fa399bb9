/*
 * Copies rows of the loaded chart tables into class-wide lists and dictionaries and answers
 * lookups on them. The Arrange and Arrage methods sort the rows by class and key them by id, by
 * position in the table or by a field of the row. GetGrade, GetTier and GetBounsReinforceValue
 * then scan the lists in stored order, so their answers depend on the tables being sorted by
 * ascending honor or rank. ClearGuildData has to run before a reload, because the symbol and
 * recruit lists are appended to.
 */
#include "game/guild/JQ_GuildChartDataMgr.h"

#include "engine/core/Format.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_GuildTerritoryBasicData.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/data/charts/JQ_GuildTerritoryRewardData.h"
#include "game/data/charts/JQ_GuildTierData.h"
#include "game/guild/JQ_GuildBasicData.h"
#include "game/guild/JQ_GuildBonusReinforceData.h"
#include "game/guild/JQ_GuildExpMethodData.h"
#include "game/guild/JQ_GuildGradeData.h"
#include "game/guild/JQ_GuildPlunderRewardData.h"
#include "game/guild/JQ_GuildPositionData.h"
#include "game/guild/JQ_GuildSkillData.h"

namespace {

// The rows of the map that are a T, in table order.
template <class T> void FillList(std::vector<Shared<T>>& vList, const JQ_GuildChartDataMgr::RowMap& dicRows)
{
    vList.clear();
    for (const auto& [iID, vRow] : dicRows) {
        // As gives nothing for a row of another class, so the finished list holds no null entries
        // and readers may use its rows without a test.
        if (auto vTyped = vRow.template As<T>()) {
            vList.push_back(std::move(vTyped));
        }
    }
}

} // namespace

void JQ_GuildChartDataMgr::ClearGuildData()
{
    m_vGuildGradeDATA.clear();
    m_vGuildTerritoryMapDATA.clear();
    m_vGuildRewardDATA.clear();
    m_vGuildTierDATA.clear();
    m_vGuildBounsReinforceDATA.clear();
    m_vGuildPlunderRewardData.clear();
    m_dicBasicDATA.clear();
    m_dicExpMethodDATA.clear();
    m_dicTerritoryBasicDATA.clear();
    m_dicSymbolDATA.clear();
    m_dicRecruitConditionDATA.clear();
    m_dicGuildPositionDATA.clear();
    m_dicGuildSkillDATA.clear();
}

void JQ_GuildChartDataMgr::ArrangeBasicData(const RowMap& dicRows)
{
    m_dicBasicDATA.clear();
    for (const auto& [iID, vRow] : dicRows) {
        if (auto vBasic = vRow.As<JQ_GuildBasicData>()) {
            // The row id itself is the enum value, so the ids in the table and the enum must stay
            // in step.
            m_dicBasicDATA.insert_or_assign(static_cast<JQ_GuildBasicType>(iID), vBasic->a_iDATA());
        }
    }
}

void JQ_GuildChartDataMgr::ArrageGetMethodData(const RowMap& dicRows)
{
    m_dicExpMethodDATA.clear();
    for (const auto& [iID, vRow] : dicRows) {
        if (auto vMethod = vRow.As<JQ_GuildExpMethodData>()) {
            m_dicExpMethodDATA.insert_or_assign(static_cast<JQ_GuildMethodType>(iID), vMethod->a_iGuildExp());
        }
    }
}

void JQ_GuildChartDataMgr::ArrageTerritoryBaiscData(const RowMap& dicRows)
{
    m_dicTerritoryBasicDATA.clear();
    for (const auto& [iID, vRow] : dicRows) {
        if (auto vBasic = vRow.As<JQ_GuildTerritoryBasicData>()) {
            m_dicTerritoryBasicDATA.insert_or_assign(static_cast<JQ_GuildTerritoryBasicType>(iID),
                                                     vBasic->a_fDATA());
        }
    }
}

// Readers address this list by position, so every row is kept, whatever its class, and none may be
// skipped. Loading five rows twice without ClearGuildData between would give ten, with positions 5
// to 9 repeating 0 to 4.
void JQ_GuildChartDataMgr::ArrangeSymbolData(JQ_GuildSymbolPartType ePart, const RowMap& dicRows)
{
    auto& vList = m_dicSymbolDATA[ePart];
    for (const auto& [iID, vRow] : dicRows) {
        vList.push_back(vRow);
    }
}

void JQ_GuildChartDataMgr::ArrangeRecruitConditionData(JQ_GuildRecruitCondition eCondition,
                                                       const RowMap& dicRows)
{
    // Rows stay in their base class here; GetRecruiteConditionData casts them when they are read.
    auto& vList = m_dicRecruitConditionDATA[eCondition];
    for (const auto& [iID, vRow] : dicRows) {
        vList.push_back(vRow);
    }
}

void JQ_GuildChartDataMgr::ArrangeGradeData(const RowMap& dicRows)
{
    FillList(m_vGuildGradeDATA, dicRows);
}

void JQ_GuildChartDataMgr::ArrangeTerritoryMapData(const RowMap& dicRows)
{
    FillList(m_vGuildTerritoryMapDATA, dicRows);
}

void JQ_GuildChartDataMgr::ArrageRewardData(const RowMap& dicRows)
{
    FillList(m_vGuildRewardDATA, dicRows);
}

void JQ_GuildChartDataMgr::ArrangePositionData(const RowMap& dicRows)
{
    m_dicGuildPositionDATA.clear();
    for (const auto& [iID, vRow] : dicRows) {
        if (auto vPosition = vRow.As<JQ_GuildPositionData>()) {
            // Keyed by the position named in the row and not by the row id, so two rows with the
            // same position leave the later one.
            m_dicGuildPositionDATA.insert_or_assign(vPosition->a_ePosition(), vPosition);
        }
    }
}

void JQ_GuildChartDataMgr::ArrageSkillData(const RowMap& dicRows)
{
    m_dicGuildSkillDATA.clear();
    for (const auto& [iID, vRow] : dicRows) {
        // A kind is a byte; a wider id would land on another kind.
        if (iID < 0 || iID > 0xFF) {
            continue;
        }
        if (auto vSkill = vRow.As<JQ_GuildSkillData>()) {
            m_dicGuildSkillDATA.insert_or_assign(static_cast<JQ_GuildSkillKind>(iID), vSkill);
        }
    }
}

void JQ_GuildChartDataMgr::ArrageTierData(const Shared<JQ_ChartDB>& vTable)
{
    if (vTable) {
        FillList(m_vGuildTierDATA, vTable->GetDIC());
    }
}

void JQ_GuildChartDataMgr::ArrageBounsReinforceData(const Shared<JQ_ChartDB>& vTable)
{
    if (vTable) {
        FillList(m_vGuildBounsReinforceDATA, vTable->GetDIC());
    }
}

void JQ_GuildChartDataMgr::ArrangePlunderRewardData(const Shared<JQ_ChartDB>& vTable)
{
    if (vTable) {
        FillList(m_vGuildPlunderRewardData, vTable->GetDIC());
    }
}

// Scans from the back, so the highest threshold reached wins. With thresholds 0, 100 and 300, an
// honor of 150 passes over 300 and returns the id of the row at 100.
int JQ_GuildChartDataMgr::GetGrade(int iHonor)
{
    for (auto it = m_vGuildGradeDATA.rbegin(); it != m_vGuildGradeDATA.rend(); ++it) {
        if ((*it)->a_iHonor() <= iHonor) {
            return (*it)->a_iID();
        }
    }
    return 0;
}

// Here a row's honor is the upper end of its tier, unlike in GetGrade, where it is the lower end.
std::string JQ_GuildChartDataMgr::GetTier(int iHonor)
{
    if (m_vGuildTierDATA.empty()) {
        return std::string();
    }
    if (iHonor < 1) {
        return engine::Localization::Get(m_vGuildTierDATA.front()->a_strTierKEY());
    }
    // The last tier is the starting choice and so catches any honor above every limit. With limits
    // 100, 200 and 300, an honor of 150 gives the second row and 500 the third.
    auto vTier = m_vGuildTierDATA.back();
    for (const auto& vRow : m_vGuildTierDATA) {
        if (vRow->a_iHonor() >= iHonor) {
            vTier = vRow;
            break;
        }
    }
    return engine::Format(engine::Localization::Get("text_key_ui_guild_tier_format"),
                          engine::Localization::Get(vTier->a_strTierKEY()), vTier->a_iLevel());
}

// A bracket runs from just above the previous row's limit up to its own. With limits 1, 3 and 10,
// rank 1 falls in the first bracket, rank 2 in the second, and rank 11 gets 0.
float JQ_GuildChartDataMgr::GetBounsReinforceValue(int iRanking)
{
    if (iRanking <= 0) {
        return 0.0f;
    }
    // Starting at 0 lets the first bracket begin at rank 1.
    int iPreviousLimit = 0;
    for (const auto& vRow : m_vGuildBounsReinforceDATA) {
        if (iPreviousLimit < iRanking && vRow->a_iLimitLine() >= iRanking) {
            return vRow->a_fBonusValue();
        }
        iPreviousLimit = vRow->a_iLimitLine();
    }
    return 0.0f;
}
