/*
 * Reads one hall of honor row from JSON, either a listed champion's or the player's own. Both
 * readers first let the category choose the pair of keys for place and seconds, so the same
 * members serve both categories. The list reader builds a new character record from class and
 * experience, while the own reader takes the account's current one. The level, experience and icon
 * getters answer from whichever record is held and fall back to fixed values without one.
 */
#include "game/social/JQ_HallOfHonorData.h"

#include "engine/core/NumberText.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_HallOfHonorData)

void JQ_HallOfHonorData::FromJSON(const engine::Json& vDATA, JQ_HallOfHonorCategoryType eTYPE)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    const char* strRankKEY = nullptr;
    const char* strSecondKEY = nullptr;
    switch (eTYPE) {
    case JQ_HallOfHonorCategoryType::accumulate:
        strRankKEY = m_strSumRankingKEY;
        strSecondKEY = m_strSumSecondKEY;
        break;
    case JQ_HallOfHonorCategoryType::duration:
        strRankKEY = m_strConRankingKEY;
        strSecondKEY = m_strConSecondKEY;
        break;
    default:
        // Leaves before any member is written, so the null keys above never reach the JSON reader.
        return;
    }
    m_iRanking = JQ_JSONCtrl::GetINT(vDATA, strRankKEY, 0);
    m_lAccNo = JQ_JSONCtrl::GetLONG(vDATA, m_strAccountNoKEY, 0);
    m_lCharNo = JQ_JSONCtrl::GetLONG(vDATA, m_strCharNoKEY, 0);
    m_strNickName = JQ_JSONCtrl::Get(vDATA, m_strNickNameKEY).value_or(std::string());
    m_eClassType = JQ_ClassType{JQ_JSONCtrl::GetBYTE(vDATA, m_strClassKEY, 0)};
    // The database is a byte: "07" reads as 7, anything else as 0.
    m_strGameDB = engine::ToText(static_cast<int>(JQ_JSONCtrl::GetBYTE(vDATA, m_strGameDBKEY, 0)));
    const std::int64_t lExp = JQ_JSONCtrl::GetLONG(vDATA, m_strExpKEY, 0);
    m_iSecond = JQ_JSONCtrl::GetINT(vDATA, strSecondKEY, 0);
    auto vClassRow = JQ_ClassData::GetClassData(m_eClassType);
    // A class without a chart row gets no record, and a_iLevel then answers 1.
    m_vCharDB = vClassRow ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassRow) : nullptr;
    if (m_vCharDB) {
        // The experience goes in before the update, so the stats are worked out with this
        // champion's value already set.
        m_vCharDB->a_lEXP(lExp);
        m_vCharDB->UpdateSTATs();
    }
}

void JQ_HallOfHonorData::JsonToMyData(const engine::Json& vDATA, JQ_HallOfHonorCategoryType eTYPE)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    // Name and character are taken before the empty check, so a player without a row in the hall
    // still appears with both.
    if (auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr) {
        m_strNickName = vAccount->a_strNickName();
        m_vCharDB = vAccount->GetCharacterDB();
    }
    if (vDATA.IsEmpty()) {
        return;
    }
    const char* strRankKEY = "";
    const char* strSecondKEY = "";
    if (eTYPE == JQ_HallOfHonorCategoryType::accumulate) {
        strRankKEY = m_strMySumRankingKEY;
        strSecondKEY = m_strMySumSecKEY;
    } else if (eTYPE == JQ_HallOfHonorCategoryType::duration) {
        strRankKEY = m_strMyConRankingKEY;
        strSecondKEY = m_strMyConSecKEY;
    }
    m_iRanking = JQ_JSONCtrl::GetINT(vDATA, strRankKEY, 0);
    m_iSecond = JQ_JSONCtrl::GetINT(vDATA, strSecondKEY, 0);
}

int JQ_HallOfHonorData::a_iLevel() const
{
    return m_vCharDB ? m_vCharDB->a_iLevel() : 1;
}

std::int64_t JQ_HallOfHonorData::a_lExp() const
{
    return m_vCharDB ? m_vCharDB->a_lEXP() : 1;
}

std::string JQ_HallOfHonorData::a_strIconName() const
{
    return m_vCharDB ? m_vCharDB->a_strUIIcon() : std::string();
}
