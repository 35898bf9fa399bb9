#pragma once

#include <optional>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/model/JQ_SkillBase.h"

class JQ_CharSkillData;

// A skill a character owns: its row, whether it is learned and equipped, and a skill
// level for each stat the row gives. It computes those stats, reads and writes its
// server record, and drives the overforce, a damage rate that builds up while the
// skill is left ready after its cool-down.
class JQ_CharSkillBase : public JQ_SkillBase {
public:
    static constexpr const char* m_strStatLevelKEY = "StatLevel";
    static constexpr const char* m_strLearningKEY = "Learning";
    // The ancient final passive, which shortens active ancient skills.
    static constexpr int m_iAncientFinalPassiveID = 1000005;

    // A skill of the kind the row's type asks for (item, active, else plain), when it
    // is a T; none for no row and for series rows. Made for JQ_CharSkillBase,
    // JQ_ActiveSkill and JQ_ItemSkill.
    template <class T> static Shared<T> CreateSkill(const Shared<JQ_CharSkillData>& vData);

    float GetStatRate(const Shared<JQ_FormulaData>& vFormula) override;
    float GetBASIC(JQ_StatType eType) override;
    using JQ_FormulaDB::CalcSTAT;
    int CalcSTAT(JQ_StatType eType) override;

    Shared<JQ_SkillBase> CreateNEXT(const Shared<JQ_SkillBase>& vHostSKILL) override;
    void UpdateTime() override;
    void Update() override;
    JQ_SkillGroup GetSkillGROUP() override;
    bool IsReTARGET() override;
    bool NeedLastHIT() override;
    float GetOverforceChargingTime() override;
    bool CanBreak() override;
    float GetOverforceRate() override;
    bool a_bAncient() override;
    Shared<JQ_SkillBaseData> a_vSkillBaseData() override;
    float a_fOverforceCoolTime() override;

    using JQ_FormulaDB::GetCoreLevel;
    // Core level of one of the row's stats at its skill level; 0 for a stat not used.
    virtual int GetCoreLevel(JQ_StatType eTYPE);
    // 0 past the end of the levels.
    virtual int GetSkillLevel(std::uint8_t btIndex);
    virtual void Initialize(const Shared<JQ_CharSkillData>& vCharSkillData);
    virtual void FromJSON(const engine::Json& vDATA);
    // None without a row.
    virtual engine::Json ToJSON();
    virtual engine::Json ToAPI();
    virtual Shared<JQ_CharSkillData> a_vCharSkillData();

    // Starts the overforce charging again from the full charging time.
    void ResetOverforceCoolTime();

    const std::vector<int>& a_iSkillLevel() const { return m_iSkillLevel; }
    void a_iSkillLevel(std::vector<int> iSkillLevel) { m_iSkillLevel = std::move(iSkillLevel); }
    bool a_IsLearning() const { return m_isLearning; }
    void a_IsLearning(bool isLearning) { m_isLearning = isLearning; }
    // Never true for an active ancient skill, which has a slot of its own.
    bool a_IsEquip();
    void a_IsEquip(bool isEquip) { m_isEquip = isEquip; }

protected:
    // The skill level of the learned ancient final passive of the account's current
    // character, when this is an active ancient skill; none otherwise.
    std::optional<int> AncientFinalPassiveLevel();
    // fValue shortened by the ancient final passive, as it applies to this skill.
    float ApplyAncientCut(float fValue);

    std::vector<int> m_iSkillLevel;
    bool m_isLearning = false;
    bool m_isEquip = false;
    Shared<JQ_CharSkillData> m_vCharSkillData;
};
