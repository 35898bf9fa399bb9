#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "game/data/model/JQ_FormulaDB.h"

class JQ_UnitBaseData;
class JQ_LevelData;
class JQ_SkillBase;
class JQ_TriggerData;
class JQ_ItemGroupData;
class JQ_ItemBase;

enum class JQ_TriggerType : std::uint8_t;
enum class JQ_SkillSLOT : std::uint8_t;
enum class JQ_ElementType : std::uint8_t;

using engine::Ref;
using engine::Shared;

// The record behind every unit that fights: characters and monsters. Every question a
// unit in play asks of its record has a neutral answer here; the character and monster
// records replace what applies to them.
class JQ_UnitBaseDB : public JQ_FormulaDB, public std::enable_shared_from_this<JQ_UnitBaseDB> {
public:
    using SkillList = std::vector<Shared<JQ_SkillBase>>;
    using TriggerList = std::vector<Shared<JQ_TriggerData>>;

    // A new record of kind T, set up from the row (which may be none); never none.
    template <class T> static Shared<T> CreateUnitBaseDB(const Shared<JQ_UnitBaseData>& vData)
    {
        auto vDB = Shared<T>::Make();
        vDB->Init(vData);
        return vDB;
    }

    const Shared<JQ_UnitBaseData>& a_vUnitBaseData() const { return m_vUnitBaseData; }
    const Shared<JQ_LevelData>& a_vLevelData() const { return m_vLevelData; }
    const engine::OrderedMap<int, Shared<JQ_SkillBase>>& a_dicSERIES_SKILLs() const
    {
        return m_dicSERIES_SKILLs;
    }

    // The level row's core level, else 1.
    int GetCoreLevel() override;

    virtual void Init(const Shared<JQ_UnitBaseData>& vData);
    // Registers the host skill's follow-up skills by id; a present id is kept unless
    // bOverwrite.
    virtual void AddSeriesSKILLs(const Shared<JQ_SkillBase>& vHostSKILL, bool bOverwrite);
    virtual SkillList GetAutoSKILLs();
    virtual SkillList GetActiveSKILLs();
    virtual TriggerList GetTriggers(JQ_TriggerType eType);
    virtual Shared<JQ_ItemGroupData> GetDropGroup();
    virtual Shared<JQ_SkillBase> GetSKILL(JQ_SkillSLOT eSlot);
    // A series skill of that id, else the common skill of that id; none otherwise.
    virtual Shared<JQ_SkillBase> FindSKILL(int iID);
    // The skill an automatically played unit uses next: a weighted draw among the ready
    // ones, else the one with the shortest reuse time; none without skills.
    virtual Shared<JQ_SkillBase> PickSkill();
    virtual void ResetSKILLs(int iAI);
    // Advances the active skills once, only while play is not paused.
    virtual void UpdateSKILLs();
    virtual int GetElementAP(JQ_ElementType eType);
    virtual int GetElementDP(JQ_ElementType eType);
    virtual int GetDropRate();
    virtual float GetReturnRange();
    virtual float GetRecoverDelay();
    virtual float GetSeekRange();
    virtual float GetSCALE();
    virtual float GetSelectWeight();
    virtual std::int64_t GetDropGold();
    virtual std::int64_t GetDropEXP();
    virtual void ResetSTAGE(int iStageID);

    // Gains during a stage. The base versions only report the amount to the current
    // screen (nothing without one); the bool answers are false.
    virtual void RewardGold(std::int64_t lGold);
    virtual bool RewardEXP(std::int64_t lEXP);
    virtual void AddGold(std::int64_t lGold);
    virtual bool AddEXP(std::int64_t lEXP);
    virtual int CanLevelup(float fEXP);
    virtual void BoostGold(std::int64_t lGold);
    virtual bool BoostEXP(std::int64_t lEXP);
    virtual void EventGold(float fGold);
    virtual bool EventEXP(std::int64_t lEXP);
    virtual bool AddEXP(float fEXP, float fEventExp);
    virtual float EventEXP(float fEXP);
    virtual void AddPoint(std::int64_t lPoint);
    virtual void AddPlunderPoint(std::int64_t lPoint);
    virtual void AddBattlePoint(std::int64_t lPoint);
    // btSuppressionTime is the repeat index of a repeated run, 0 for a single run.
    virtual void AddDropITEM(const Shared<JQ_ItemBase>& vITEM, std::uint8_t btSuppressionTime);
    virtual void AddDropITEM(const Shared<JQ_ItemGroupData>& vDropGroup, std::uint8_t btSuppressionTime);
    virtual bool CanTrigger();
    virtual bool CanAttack();
    virtual bool CanPushed();

    virtual std::int64_t a_lEXP() const;
    virtual void a_lEXP(std::int64_t lEXP);
    virtual std::string a_strUIIcon() const;
    virtual std::string a_strNameKey() const;
    virtual std::string a_strModel() const;
    virtual std::string a_strSculptureModel() const;
    virtual float a_fLowHP() const;
    // Experience earned inside the current level, and the span of that level.
    virtual std::int64_t a_lLevelEXP() const;
    virtual std::int64_t a_lMaxEXP() const;
    virtual int a_iLevel() const;
    virtual int a_iID() const;
    virtual int a_iAI() const;

protected:
    // None for a record that no shared handle holds.
    Shared<JQ_UnitBaseDB> Self() { return Shared<JQ_UnitBaseDB>(weak_from_this().lock()); }

    Shared<JQ_UnitBaseData> m_vUnitBaseData;
    Shared<JQ_LevelData> m_vLevelData;
    engine::OrderedMap<int, Shared<JQ_SkillBase>> m_dicSERIES_SKILLs;
};
