#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/charts/JQ_ChartData.h"
#include "game/data/model/JQ_StatType.h"

enum class JQ_StageType : std::uint8_t;
enum class JQ_ItemGradeType : std::uint8_t;
enum class JQ_StageResult : std::uint8_t;
enum class JQ_Difficulty : std::uint8_t;
enum class JQ_SendGoldParamType : std::uint8_t;
enum class JQ_AfterEffectDebuffParamType : std::uint8_t;

// A row of the formula sheet: the rule of one computed stat, or one game constant.
// The constant getters fall back to a built-in value when the row or the parameter
// they need is missing.
class JQ_FormulaData : public JQ_ChartData {
public:
    static constexpr int m_iBasicRATE = 100;
    static const std::array<std::string, 40> m_strStatName;

    void Load(const engine::Json& vNode) override;
    // basic x rate x (LC x p1 + p0), truncated and at least 1; 0 for the stats that the
    // rule does not compute and for a row without both parameters.
    virtual int CalcValue(float fBasic, float fRate, int iCoreLevel);

    // The row of that stat or constant; none when the sheet lacks it.
    static Shared<JQ_FormulaData> GetFormulaData(JQ_StatType eFormula);
    static std::string GetStatTypename(JQ_StatType eType);
    static std::string GetStatIcon(JQ_StatType eTYPE);

    static float GetEnableGainRewardBossHP(JQ_StageType eType);
    // Draws from the engine's own generator, never from the shared one.
    static bool IsShowNextStageMsg();
    static JQ_ItemGradeType GetOrganizeMaterialsGrade(bool isMin);
    static float GetAncientResourceGold();
    static float GetAncientSkillGroupCoolTime();
    static float GetAncientSkillAheadCoolTime();
    static float GetAncientActiveLevelMAX(int iIndex);
    static float GetAncientActiveUpgradeCOUNT();
    static float GetAncientCategoryPassiveLevelMAX();
    static float GetAncientFinalPassiveCoolTimeCOUNT();
    static float GetChemiStatByAncientForce(int iIndex);
    static float GetPotionBasicCoolTime();
    static float GetRecoveryAmountPerPotion();
    static float GetCostumeRate();
    static int GetCostumeMaxCORE();
    static int GetCostumeMaxCOUNT();
    static int GetCostumeMaxCHEMI();
    static int GetServerMessageCost();
    // None without a row of at least two parameters.
    static std::optional<std::pair<int, int>> GetReinforceHiddenEffectRate();
    static float GetReinforceHiddenEffectTime(int iSelect);
    static float GetRealTimeRaidWaitTime();
    static float GetRealTimeRaidStartCount();
    static float GetRealTimeRaidUseLimitLevel();
    static float GetRealTimeRaidReturnTownTime();
    static float GetBattleFieldMessageKillCount(int iSelect);
    static int GetSendGoldMinimumLevel();
    static float GetImmotalTime();
    static float GetConsecutivelyExplorationWaittingTime();
    static float GetSendGoldValue(JQ_SendGoldParamType eType);
    static float GetAfterEffectDebuffValue(JQ_AfterEffectDebuffParamType eType);
    static float GetBattlefieldDiffcultyBtRate(JQ_Difficulty eDifficulty);
    static float GetSubjugateDiffcultyByRate(JQ_Difficulty eDifficulty);
    static int GetArenaPlay_ZiroPrice();
    static int GetArenaMatchWaitTime();
    static float GetKeyschargingTime();
    static float GetRewardRATE(JQ_StageResult eResult);
    static float GetRewardSpeed();
    static float GetRTDuelWaitingTime();

    // Option ratings: bands "C", "B", "A", "S" (0 to 3) at the thresholds of the rating
    // limit row; a fresh rating for a new option, in steps of 0.0001.
    static std::string GetOptionRATEtoSTR(float fCurRate);
    static int GetOptionRATEtoINDEX(float fCurRate);
    static float GetOptionPerformanceRate();

    // Random scaling of damage by the rows DI to ReflectDI; other values come back as
    // they are, without a draw.
    static float PickRANGE(JQ_StatType eFormula, float fValue);
    static std::int64_t PickRANGE(JQ_StatType eFormula, std::int64_t lValue);
    // Clamping by the rows DB to ReflectDB.
    static float CheckBOUND(JQ_StatType eFormula, float fValue);
    static std::int64_t CheckBOUND(JQ_StatType eFormula, std::int64_t lValue);
    // A hit or critical roll by the row HR or CriticalHR.
    static bool CheckRATE(JQ_StatType eFormula, int iAL, float fBAL, int iDL, float fBDL);

    const std::vector<float>& a_vParam() const { return m_vParam; }
    JQ_StatType a_eBasicSTAT() const { return m_eBasicSTAT; }
    const std::array<float, 10>& a_vEquipRate() const { return m_vEquipRate; }
    const std::array<float, 10>& a_vOptionRate() const { return m_vOptionRate; }
    float a_fCharRate() const { return m_fCharRate; }
    float a_fChemiRate() const { return m_fChemiRate; }
    const std::string& a_strIcon() const { return m_strIcon; }

private:
    std::array<float, 10> m_vEquipRate{};
    std::array<float, 10> m_vOptionRate{};
    std::vector<float> m_vParam;
    float m_fCharRate = 0.0f;
    float m_fChemiRate = 0.0f;
    JQ_StatType m_eBasicSTAT = JQ_StatType::None;
    std::string m_strIcon;
};
