#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "engine/scene/Record.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/social/JQ_HallOfHonorCategoryType.h"

class JQ_CharacterDB;

// One row of a hall of honor list: a champion's place and time in one category, with
// a character record for the level and class icon.
class JQ_HallOfHonorData : public engine::Record {
    ENGINE_CLASS(JQ_HallOfHonorData, engine::Record)
public:
    static constexpr const char* m_strMySumRankingKEY = "My RankS";
    static constexpr const char* m_strMySumSecKEY = "SumSec";
    static constexpr const char* m_strMyConRankingKEY = "My RankC";
    static constexpr const char* m_strMyConSecKEY = "ConSec";
    static constexpr const char* m_strNickNameKEY = "NickName";
    static constexpr const char* m_strExpKEY = "EXP";
    static constexpr const char* m_strClassKEY = "Class";
    static constexpr const char* m_strAccountNoKEY = "AccNo";
    static constexpr const char* m_strCharNoKEY = "CharNo";
    static constexpr const char* m_strGameDBKEY = "GameDB";
    static constexpr const char* m_strSumRankingKEY = "RankS";
    static constexpr const char* m_strSumSecondKEY = "SumSecond";
    static constexpr const char* m_strConRankingKEY = "RankC";
    static constexpr const char* m_strConSecondKEY = "ConSecond";

    // A listed champion's row; a missing row, or a category without a list, reads nothing.
    void FromJSON(const engine::Json& vDATA, JQ_HallOfHonorCategoryType eTYPE);
    // The player's own row: own nickname and current character, then the own place
    // and time of the category when the row is there.
    void JsonToMyData(const engine::Json& vDATA, JQ_HallOfHonorCategoryType eTYPE);

    const std::string& a_strNickName() const { return m_strNickName; }
    // 1 without a character record.
    int a_iLevel() const;
    std::int64_t a_lExp() const;
    // None without a character record.
    std::string a_strIconName() const;
    int a_iRanking() const { return m_iRanking; }
    int a_iSecond() const { return m_iSecond; }
    const std::string& a_strGameDB() const { return m_strGameDB; }
    std::int64_t a_lAccNo() const { return m_lAccNo; }
    std::int64_t a_lCharNo() const { return m_lCharNo; }
    JQ_ClassType a_eClassType() const { return m_eClassType; }
    const engine::Shared<JQ_CharacterDB>& a_vCharDB() const { return m_vCharDB; }

private:
    int m_iRanking = 0;
    std::int64_t m_lAccNo = 0;
    std::int64_t m_lCharNo = 0;
    std::string m_strNickName;
    JQ_ClassType m_eClassType = JQ_ClassType::none;
    std::string m_strGameDB;
    int m_iSecond = 0;
    engine::Shared<JQ_CharacterDB> m_vCharDB;
};
