/*
 * Reads rows of the formula sheet and turns them into stat values, game constants and random
 * rolls. Load fills one row from JSON; the static functions then find a row through GetFormulaData
 * and read its numbered parameters. The constant getters go through Param, which tests the row,
 * its parameter count and the index, so that damaged data ends in a default. CalcValue works on
 * the row it is called on, while PickRANGE, CheckBOUND and CheckRATE each accept just their own
 * rows and hand back the input or false for others. The rolls draw from the shared generator,
 * except for the one behind IsShowNextStageMsg.
 */
#include "game/data/model/JQ_FormulaData.h"

#include <algorithm>
#include <functional>

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_Difficulty.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_AfterEffectDebuffParamType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_SendGoldParamType.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Util.h"

namespace {

using CountTest = std::function<bool(int)>;

// The comparison is strict, so MoreThan(1) asks for at least two parameters and MoreThan(0) for a
// row that is not empty.
bool Above(int iCount, int iLeast)
{
    return iCount > iLeast;
}

// Parameter iIndex of the row, when the row exists, its parameter count passes the
// getter's test and the parameter itself exists.
std::optional<float> Param(JQ_StatType eRow, int iIndex, const CountTest& vTest)
{
    auto vRow = JQ_FormulaData::GetFormulaData(eRow);
    if (!vRow) {
        return std::nullopt;
    }
    // The reference points into the row, which vRow keeps alive until the value has been copied
    // out.
    const auto& vParam = vRow->a_vParam();
    const int iCount = static_cast<int>(vParam.size());
    // The count test and the index test are separate. A getter may ask for a longer row than its
    // index needs, and an index taken from an enum or a caller may be negative or past the end,
    // which ends here as no value.
    if (!vTest(iCount) || iIndex < 0 || iIndex >= iCount) {
        return std::nullopt;
    }
    return vParam[static_cast<std::size_t>(iIndex)];
}

float ParamOr(JQ_StatType eRow, int iIndex, const CountTest& vTest, float fDefault)
{
    return Param(eRow, iIndex, vTest).value_or(fDefault);
}

// A parameter found in the row loses its fraction, so 2.5 gives 2; the default is returned as it
// is.
int IntParamOr(JQ_StatType eRow, int iIndex, const CountTest& vTest, int iDefault)
{
    auto fValue = Param(eRow, iIndex, vTest);
    return fValue ? engine::TruncToInt(*fValue) : iDefault;
}

// The limit is captured by value because the test outlives this call.
CountTest MoreThan(int iLeast)
{
    return [iLeast](int iCount) { return Above(iCount, iLeast); };
}

CountTest Exactly(int iWanted)
{
    return [iWanted](int iCount) { return iCount == iWanted; };
}

CountTest AnyCount()
{
    return [](int) { return true; };
}

// Relies on the order of the enumerators: both ends count, and a type inserted between them would
// be accepted too.
bool InRange(JQ_StatType eType, JQ_StatType eFirst, JQ_StatType eLast)
{
    return eType >= eFirst && eType <= eLast;
}

// The shared generator in [iMin, iMax); a reversed range gives iMin without a draw.
int SharedDraw(int iMin, int iMax)
{
    return iMax < iMin ? iMin : JQ_Util::Random(iMin, iMax);
}

// One generator lives for the whole run, so successive calls continue a single sequence instead of
// starting again.
engine::Random& EngineRandom()
{
    static engine::Random vRandom;
    return vRandom;
}

} // namespace

// Indexed by the stat's number, so the order of the entries must follow JQ_StatType. The entries
// are text keys, not text to show.
const std::array<std::string, 40> JQ_FormulaData::m_strStatName = {
    "text_key_status_AP",         "text_key_status_DP",          "text_key_status_HP",
    "text_key_status_AR",         "text_key_status_DR",          "text_key_status_AS",
    "text_key_status_CriticalAR", "text_key_status_CriticalDR",  "text_key_status_MS",
    "text_key_status_CriticalAP", "text_key_status_CriticalDP",  "text_key_status_ElementAP",
    "text_key_status_ExtraAP",    "text_key_status_PierceAP",    "text_key_status_BloodAP",
    "text_key_status_ElementDP",  "text_key_status_ExtraDP",     "text_key_status_PierceDP",
    "text_key_status_BloodDP",    "text_key_status_Recover",     "text_key_status_ExtraHP",
    "text_key_status_ExtraMS",    "text_key_status_ExtraAS",     "text_key_status_SS",
    "text_key_status_SkillAP",    "text_key_status_SkillDP",     "text_key_status_ReflectAP",
    "text_key_status_ReflectDP",  "text_key_status_KnockDownAP", "text_key_status_DisorderAP",
    "text_key_status_StunAP",     "text_key_status_KnockDownDP", "text_key_status_DisorderDP",
    "text_key_status_StunDP",     "text_key_status_pvpAP",       "text_key_status_pvpDP",
    "text_key_status_pveAP",      "text_key_status_pveDP",       "text_key_status_maxLvup",
    "text_key_status_cooldown",
};

// Missing keys become 0, apart from the icon, which keeps its earlier value. Array entries are
// read from numbered keys such as fEquipRate0 to fEquipRate9.
void JQ_FormulaData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    for (std::size_t i = 0; i < m_vEquipRate.size(); ++i) {
        m_vEquipRate[i] = JQ_JSONCtrl::GetFLOAT(vNode, "fEquipRate" + std::to_string(i), 0.0f);
    }
    for (std::size_t i = 0; i < m_vOptionRate.size(); ++i) {
        m_vOptionRate[i] = JQ_JSONCtrl::GetFLOAT(vNode, "fOptionRate" + std::to_string(i), 0.0f);
    }
    // A row cannot hold more parameters than it has keys; a larger count is damage.
    const int iCount =
        std::min(JQ_JSONCtrl::GetINT(vNode, "iParamCount", 0), static_cast<int>(vNode.Count()));
    // Cleared first, so that loading a row again replaces its parameters instead of adding to
    // them. A negative count leaves the list empty.
    m_vParam.clear();
    for (int i = 0; i < iCount; ++i) {
        m_vParam.push_back(JQ_JSONCtrl::GetFLOAT(vNode, "fParam" + std::to_string(i), 0.0f));
    }
    m_fCharRate = JQ_JSONCtrl::GetFLOAT(vNode, "fCharRate", 0.0f);
    m_fChemiRate = JQ_JSONCtrl::GetFLOAT(vNode, "fChemiRate", 0.0f);
    const auto btBasic = JQ_JSONCtrl::GetBYTE(vNode, "btBasicStat", 0);
    // The sheet counts stats from 1 and keeps 0 for no stat: 1 becomes type 0, 3 becomes type 2
    // and 0 becomes None. Without the test, 0 would turn into -1.
    m_eBasicSTAT = btBasic >= 1 ? static_cast<JQ_StatType>(btBasic - 1) : JQ_StatType::None;
    if (auto strIcon = JQ_JSONCtrl::GetData(vNode, "strIcon")) {
        m_strIcon = *strIcon;
    }
}

// With a basic value of 100, a rate of 0.5, an LC of 20, p1 of 2 and p0 of 10, the scale is 50 and
// the level part 20 x 2 + 10 = 50, which gives 2500. A basic value or rate of 0 still gives 1 for
// a computed stat, because the lower limit is applied last.
int JQ_FormulaData::CalcValue(float fBasic, float fRate, int iCoreLevel)
{
    // Row IDs are one above the stat's number, the reverse of the step in GetFormulaData. The
    // tests below use the stat's number: 0 to 37 are computed, except 5, 8 and 21 to 33.
    const int iStat = a_iID() - 1;
    const bool bUncomputed = iStat == 5 || iStat == 8 || (iStat >= 21 && iStat <= 33);
    if (bUncomputed || iStat < 0 || iStat > 37) {
        return 0;
    }
    // Stat rows always carry p0 and p1; a damaged or missing one counts as no rule.
    if (m_vParam.size() < 2) {
        return 0;
    }
    const float fLC = JQ_CoreLevelData::GetLC(iCoreLevel);
    const float fScale = fBasic * fRate;
    const float fLevel = fLC * m_vParam[1] + m_vParam[0];
    const int iValue = engine::TruncToInt(fScale * fLevel);
    return std::max(1, iValue);
}

// Type 0 is stored as row 1, hence the added one. Callers must test the result, since it is also
// null while there is no chart manager.
Shared<JQ_FormulaData> JQ_FormulaData::GetFormulaData(JQ_StatType eFormula)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return nullptr;
    }
    return vChartMGR->GetData<JQ_FormulaData>(JQ_ChartType::Formula, static_cast<int>(eFormula) + 1);
}

// Returns the text key, which still has to be looked up. A type beyond the table gives an empty
// string.
std::string JQ_FormulaData::GetStatTypename(JQ_StatType eType)
{
    const auto iIndex = static_cast<std::size_t>(eType);
    return iIndex < m_strStatName.size() ? m_strStatName[iIndex] : std::string();
}

// Types from Count upwards are refused before the lookup, so the rows that hold game constants do
// not give an icon.
std::string JQ_FormulaData::GetStatIcon(JQ_StatType eTYPE)
{
    if (static_cast<int>(eTYPE) >= static_cast<int>(JQ_StatType::Count)) {
        return {};
    }
    auto vRow = GetFormulaData(eTYPE);
    return vRow ? vRow->a_strIcon() : std::string();
}

// Stage types count from 1 here: type 1 reads parameter 0. Type 0 becomes index -1, which Param
// refuses, so the result is 0.
float JQ_FormulaData::GetEnableGainRewardBossHP(JQ_StageType eType)
{
    return ParamOr(JQ_StatType::EnableGainRewardBossHP, static_cast<int>(eType) - 1, MoreThan(0), 0.0f);
}

// The row must hold exactly one parameter; with two, the threshold is 0.2 again. A draw equal to
// the threshold still shows the message.
bool JQ_FormulaData::IsShowNextStageMsg()
{
    const float fThreshold = ParamOr(JQ_StatType::TryNextStage, 0, Exactly(1), 0.2f);
    return EngineRandom().NextFloat() <= fThreshold;
}

// Parameter 0 is the lower grade and parameter 1 the upper. Both calls need the two parameters, so
// a row with just one gives 255 for either end.
JQ_ItemGradeType JQ_FormulaData::GetOrganizeMaterialsGrade(bool isMin)
{
    const int iGrade = IntParamOr(JQ_StatType::OrganizeMaterialsGrade, isMin ? 0 : 1, MoreThan(1), 255);
    return static_cast<JQ_ItemGradeType>(static_cast<std::uint8_t>(iGrade));
}

float JQ_FormulaData::GetAncientResourceGold()
{
    return ParamOr(JQ_StatType::AncientResourceGold, 0, MoreThan(0), 1000.0f);
}

float JQ_FormulaData::GetAncientSkillGroupCoolTime()
{
    return ParamOr(JQ_StatType::AncientGroupTime, 1, MoreThan(2), 20.0f);
}

float JQ_FormulaData::GetAncientSkillAheadCoolTime()
{
    return ParamOr(JQ_StatType::AncientGroupTime, 0, MoreThan(1), 100.0f);
}

// Indexes 0 and 1 read parameters 2 and 3 of a row shared with the two getters below that read
// AncientCategoryPassive, which take parameters 0 and 1. Reordering that row changes all of them.
float JQ_FormulaData::GetAncientActiveLevelMAX(int iIndex)
{
    if (iIndex == 0) {
        return ParamOr(JQ_StatType::AncientCategoryPassive, 2, MoreThan(2), 0.0f);
    }
    if (iIndex == 1) {
        return ParamOr(JQ_StatType::AncientCategoryPassive, 3, MoreThan(3), 0.0f);
    }
    return 0.0f;
}

float JQ_FormulaData::GetAncientActiveUpgradeCOUNT()
{
    return ParamOr(JQ_StatType::AncientCategoryPassive, 0, MoreThan(0), 2.0f);
}

float JQ_FormulaData::GetAncientCategoryPassiveLevelMAX()
{
    return ParamOr(JQ_StatType::AncientCategoryPassive, 1, MoreThan(1), 5.0f);
}

float JQ_FormulaData::GetAncientFinalPassiveCoolTimeCOUNT()
{
    return ParamOr(JQ_StatType::AncientFinalPassive, 0, MoreThan(0), 1.0f);
}

// The caller's index is the parameter number; a negative one or one past the end gives 10.
float JQ_FormulaData::GetChemiStatByAncientForce(int iIndex)
{
    return ParamOr(JQ_StatType::ChemiStatByAncientForce, iIndex, MoreThan(0), 10.0f);
}

float JQ_FormulaData::GetPotionBasicCoolTime()
{
    return ParamOr(JQ_StatType::PotionBasicCoolTime, 0, MoreThan(0), 2.0f);
}

float JQ_FormulaData::GetRecoveryAmountPerPotion()
{
    return ParamOr(JQ_StatType::PotionBasicCoolTime, 1, MoreThan(1), 8000.0f);
}

// The CostumeRate row also feeds the three getters that follow: parameter 0 is this rate, and 1, 2
// and 3 are the core, count and chemi limits.
float JQ_FormulaData::GetCostumeRate()
{
    return ParamOr(JQ_StatType::CostumeRate, 0, MoreThan(0), 0.0f);
}

int JQ_FormulaData::GetCostumeMaxCORE()
{
    return IntParamOr(JQ_StatType::CostumeRate, 1, MoreThan(1), 0);
}

int JQ_FormulaData::GetCostumeMaxCOUNT()
{
    return IntParamOr(JQ_StatType::CostumeRate, 2, MoreThan(2), 0);
}

int JQ_FormulaData::GetCostumeMaxCHEMI()
{
    return IntParamOr(JQ_StatType::CostumeRate, 3, MoreThan(3), 0);
}

int JQ_FormulaData::GetServerMessageCost()
{
    return IntParamOr(JQ_StatType::ServerMessageCost, 0, MoreThan(0), 50);
}

// Has no built-in pair to fall back on, so the caller must handle the empty result.
std::optional<std::pair<int, int>> JQ_FormulaData::GetReinforceHiddenEffectRate()
{
    auto fLow = Param(JQ_StatType::ReinforceHiddenEffect, 0, MoreThan(1));
    auto fHigh = Param(JQ_StatType::ReinforceHiddenEffect, 1, MoreThan(1));
    if (!fLow || !fHigh) {
        return std::nullopt;
    }
    return std::pair{engine::TruncToInt(*fLow), engine::TruncToInt(*fHigh)};
}

float JQ_FormulaData::GetReinforceHiddenEffectTime(int iSelect)
{
    return ParamOr(JQ_StatType::ReinforceHiddenEffectTime, iSelect, MoreThan(1), 2.0f);
}

float JQ_FormulaData::GetRealTimeRaidWaitTime()
{
    return ParamOr(JQ_StatType::RealTimeRaidRelation, 0, MoreThan(0), 6.0f);
}

float JQ_FormulaData::GetRealTimeRaidStartCount()
{
    return ParamOr(JQ_StatType::RealTimeRaidRelation, 1, MoreThan(1), 5.0f);
}

float JQ_FormulaData::GetRealTimeRaidUseLimitLevel()
{
    return ParamOr(JQ_StatType::RealTimeRaidRelation, 2, MoreThan(2), 50.0f);
}

float JQ_FormulaData::GetRealTimeRaidReturnTownTime()
{
    return ParamOr(JQ_StatType::RealTimeRaidRelation, 3, MoreThan(3), 10.0f);
}

float JQ_FormulaData::GetBattleFieldMessageKillCount(int iSelect)
{
    return ParamOr(JQ_StatType::BattleFieldMessageKillCount, iSelect, MoreThan(1), 0.0f);
}

int JQ_FormulaData::GetSendGoldMinimumLevel()
{
    return IntParamOr(JQ_StatType::TrySendMinimumLevel, 0, Exactly(1), 80);
}

float JQ_FormulaData::GetImmotalTime()
{
    return ParamOr(JQ_StatType::ImmotalTime, 0, Exactly(1), 0.0f);
}

float JQ_FormulaData::GetConsecutivelyExplorationWaittingTime()
{
    return ParamOr(JQ_StatType::ConsecutivelyExplorationWaittingTime, 0, Exactly(1), 0.0f);
}

// The enumerator's number is the parameter index, so the enum and the three columns of the row
// must keep the same order. A row with another count gives 0 for every type.
float JQ_FormulaData::GetSendGoldValue(JQ_SendGoldParamType eType)
{
    return ParamOr(JQ_StatType::SendGoldInfo, static_cast<int>(eType), Exactly(3), 0.0f);
}

float JQ_FormulaData::GetAfterEffectDebuffValue(JQ_AfterEffectDebuffParamType eType)
{
    return ParamOr(JQ_StatType::AftereffectInfo, static_cast<int>(eType), Exactly(2), 0.0f);
}

// Falls back to 1 instead of 0 when the row does not have exactly three parameters or the
// difficulty is not one of its indexes.
float JQ_FormulaData::GetBattlefieldDiffcultyBtRate(JQ_Difficulty eDifficulty)
{
    return ParamOr(JQ_StatType::BattlefieldDifficultyByRate, static_cast<int>(eDifficulty), Exactly(3), 1.0f);
}

float JQ_FormulaData::GetSubjugateDiffcultyByRate(JQ_Difficulty eDifficulty)
{
    return ParamOr(JQ_StatType::SubjugateDifficultyByRate, static_cast<int>(eDifficulty), Exactly(3), 1.0f);
}

int JQ_FormulaData::GetArenaPlay_ZiroPrice()
{
    return IntParamOr(JQ_StatType::ArenaData, 0, AnyCount(), 150);
}

int JQ_FormulaData::GetArenaMatchWaitTime()
{
    return IntParamOr(JQ_StatType::ArenaData, 1, AnyCount(), 5);
}

float JQ_FormulaData::GetKeyschargingTime()
{
    return ParamOr(JQ_StatType::KeyChargingTime, 0, AnyCount(), 3600.0f);
}

// Results above 2 give 0 even when the row holds more parameters.
float JQ_FormulaData::GetRewardRATE(JQ_StageResult eResult)
{
    const int iResult = static_cast<int>(eResult);
    if (iResult > 2) {
        return 0.0f;
    }
    return ParamOr(JQ_StatType::RewardRate, iResult, AnyCount(), 0.0f);
}

float JQ_FormulaData::GetRewardSpeed()
{
    return ParamOr(JQ_StatType::StageRewardSpeed, 0, AnyCount(), 0.0f);
}

float JQ_FormulaData::GetRTDuelWaitingTime()
{
    return ParamOr(JQ_StatType::RTDuelInviteREQTime, 0, AnyCount(), 0.0f);
}

// Counts the thresholds that the rating has reached and stops at the first one above it, so they
// must ascend. With 0.25, 0.5 and 0.75, a rating of 0.5 passes two and gives 2, shown as "A". The
// count ends at 3, which keeps the lookup in GetOptionRATEtoSTR inside its four bands.
int JQ_FormulaData::GetOptionRATEtoINDEX(float fCurRate)
{
    auto vRow = GetFormulaData(JQ_StatType::OptionRateLimit);
    if (!vRow) {
        return 0;
    }
    int iIndex = 0;
    for (const float fThreshold : vRow->a_vParam()) {
        if (iIndex == 3 || fCurRate < fThreshold) {
            break;
        }
        ++iIndex;
    }
    return iIndex;
}

std::string JQ_FormulaData::GetOptionRATEtoSTR(float fCurRate)
{
    static const std::array<std::string, 4> strBands = {"C", "B", "A", "S"};
    return strBands[static_cast<std::size_t>(GetOptionRATEtoINDEX(fCurRate))];
}

// The floor is parameter 0 of OptionPerforRate. Three draws in a hundred take that row's parameter
// 1 as the ceiling; the others take the third threshold of the rating limit row. A missing floor
// returns before anything is drawn, a missing ceiling after one draw.
float JQ_FormulaData::GetOptionPerformanceRate()
{
    auto fLow = Param(JQ_StatType::OptionPerforRate, 0, AnyCount());
    if (!fLow) {
        return 0.0f;
    }
    std::optional<float> fHigh;
    if (JQ_Util::Random(0, 100) < 3) {
        fHigh = Param(JQ_StatType::OptionPerforRate, 1, AnyCount());
    } else {
        fHigh = Param(JQ_StatType::OptionRateLimit, 2, AnyCount());
    }
    if (!fHigh) {
        return 0.0f;
    }
    // The draw is made in whole steps of 0.0001, and the added one lets the ceiling itself come
    // up. A floor of 0.25 and a ceiling of 0.5 draw from 2500 up to 5000, which gives 0.25 to 0.5.
    const int iLow = engine::TruncToInt(*fLow * 10000.0f);
    const int iHigh = engine::TruncToInt(*fHigh * 10000.0f) + 1;
    return static_cast<float>(SharedDraw(iLow, iHigh)) / 10000.0f;
}

// Parameters 0 and 1 bound the draw and parameter 2 divides it. With 90, 110 and 100, the draw is
// 90 to 109 and a value of 200 becomes 180 to 218.
float JQ_FormulaData::PickRANGE(JQ_StatType eFormula, float fValue)
{
    if (!InRange(eFormula, JQ_StatType::DI, JQ_StatType::ReflectDI)) {
        return fValue;
    }
    auto vRow = GetFormulaData(eFormula);
    if (!vRow || vRow->a_vParam().size() < 3) {
        return fValue;
    }
    const auto& vParam = vRow->a_vParam();
    const int iDivisor = engine::TruncToInt(vParam[2]);
    // Tested after truncation, so a divisor such as 0.5 also counts as 0 and leaves the value
    // alone.
    if (iDivisor == 0) {
        return fValue;
    }
    const int iRate = SharedDraw(engine::TruncToInt(vParam[0]), engine::TruncToInt(vParam[1]));
    return static_cast<float>(iRate) * fValue / static_cast<float>(iDivisor);
}

// Same rule in whole numbers, so large values keep digits that a float would lose. Multiplying
// before dividing matters: 1001 at 95 of 100 is 95095 / 100 = 950, whereas dividing 95 by 100
// first would give 0.
std::int64_t JQ_FormulaData::PickRANGE(JQ_StatType eFormula, std::int64_t lValue)
{
    if (!InRange(eFormula, JQ_StatType::DI, JQ_StatType::ReflectDI)) {
        return lValue;
    }
    auto vRow = GetFormulaData(eFormula);
    if (!vRow || vRow->a_vParam().size() < 3) {
        return lValue;
    }
    const auto& vParam = vRow->a_vParam();
    const int iDivisor = engine::TruncToInt(vParam[2]);
    if (iDivisor == 0) {
        return lValue;
    }
    const int iRate = SharedDraw(engine::TruncToInt(vParam[0]), engine::TruncToInt(vParam[1]));
    // Wraps like the 64-bit product it stands for instead of overflowing.
    const auto uProduct =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(iRate)) * static_cast<std::uint64_t>(lValue);
    return static_cast<std::int64_t>(uProduct) / iDivisor;
}

// Parameters come in pairs of switch and limit: 0 and 1 for the lower bound, 2 and 3 for the
// upper. With 1, 10, 1, 500, a value of 3 becomes 10 and 900 becomes 500. A switch of 0 or less
// turns its bound off. The upper bound is applied last and wins if the two cross.
float JQ_FormulaData::CheckBOUND(JQ_StatType eFormula, float fValue)
{
    if (!InRange(eFormula, JQ_StatType::DB, JQ_StatType::ReflectDB)) {
        return fValue;
    }
    auto vRow = GetFormulaData(eFormula);
    if (!vRow) {
        return fValue;
    }
    const auto& vParam = vRow->a_vParam();
    if (vParam.size() > 1 && vParam[0] > 0.0f && fValue < vParam[1]) {
        fValue = vParam[1];
    }
    if (vParam.size() > 3 && vParam[2] > 0.0f && fValue > vParam[3]) {
        fValue = vParam[3];
    }
    return fValue;
}

// The limits lose their fraction before they are compared, so a lower limit of 0.5 leaves 0 as it
// is, where the float version would raise it to 0.5.
std::int64_t JQ_FormulaData::CheckBOUND(JQ_StatType eFormula, std::int64_t lValue)
{
    if (!InRange(eFormula, JQ_StatType::DB, JQ_StatType::ReflectDB)) {
        return lValue;
    }
    auto vRow = GetFormulaData(eFormula);
    if (!vRow) {
        return lValue;
    }
    const auto& vParam = vRow->a_vParam();
    if (vParam.size() > 1 && vParam[0] > 0.0f) {
        const auto lLow = engine::TruncToLong(vParam[1]);
        lValue = std::max(lValue, lLow);
    }
    if (vParam.size() > 3 && vParam[2] > 0.0f) {
        const auto lHigh = engine::TruncToLong(vParam[3]);
        lValue = std::min(lValue, lHigh);
    }
    return lValue;
}

// An attack level of 0 or less, another row or one with fewer than four parameters fails without a
// draw.
bool JQ_FormulaData::CheckRATE(JQ_StatType eFormula, int iAL, float fBAL, int iDL, float fBDL)
{
    if (iAL <= 0 || (eFormula != JQ_StatType::HR && eFormula != JQ_StatType::CriticalHR)) {
        return false;
    }
    auto vRow = GetFormulaData(eFormula);
    if (!vRow || vRow->a_vParam().size() < 4) {
        return false;
    }
    const auto& p = vRow->a_vParam();
    const float fAttack = static_cast<float>(iAL) - p[3] * fBAL;
    const float fDefence = static_cast<float>(iDL) - p[3] * fBDL;
    // Equal attack and defence give x = 0.5, and p0 sets how fast a lead moves it. With p0 of 0.5,
    // an attack of 150 against 100 gives 0.5 x 0.5 + 0.5 = 0.75.
    float x = p[0] * (fAttack / fDefence - 1.0f) + 0.5f;
    // A defence of zero divides to infinity or NaN; NaN counts as no chance.
    x = std::isnan(x) ? 0.0f : std::clamp(x, 0.0f, 1.0f);
    // p1 is the chance left at x = 0 and p1 + p2 the chance at x = 1. With p1 of 10, p2 of 80 and
    // x of 0.75 it is 70, so draws 0 to 69 succeed; 100 or more always succeeds.
    const int iChance = engine::TruncToInt(p[1] + x * p[2]);
    return JQ_Util::Random(0, 100) < iChance;
}
