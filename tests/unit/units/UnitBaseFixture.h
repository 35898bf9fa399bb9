/*
 * Provides test doubles for a unit's record, skill, component and screen, and a fixture that
 * places them in a running world. Tests set plain fields to choose the answers the real unit code
 * receives, then read back the lists in which the record and screen note what they were given.
 * SetUp must finish before units are made, since it installs the screen and checks the clock and
 * charts. Unit then creates a component, binds its record through ResetDB and registers it, while
 * AddFormula writes rows into the shared global charts.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_StatType.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/data/model/JQ_UnitDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/net/packets/CS_DEFEND_REQ.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TriggerData.h"
#include "game/units/JQ_UnitBase.h"
#include "tests/support/WorldTest.h"

// A record whose stats, drops, experience and answers the test sets, and which notes
// every gain it is given.
class JQ_ProbeRecord : public JQ_UnitBaseDB {
public:
    // Writes straight into the inherited stat array at the enum's own value; nothing here checks
    // the range, so eType must be a real stat.
    void SetStat(JQ_StatType eType, int iValue) { m_vSTAT[static_cast<std::size_t>(eType)] = iValue; }
    float GetBASIC(JQ_StatType eType) override { return 0.0f; }
    // The element's enum value is the index into a five-slot array, so it has to lie between 0 and
    // 4.
    int GetElementAP(JQ_ElementType eType) override { return m_vElementAP[static_cast<std::size_t>(eType)]; }
    int GetElementDP(JQ_ElementType eType) override { return m_vElementDP[static_cast<std::size_t>(eType)]; }
    float GetRecoverDelay() override { return m_fRecoverDelay; }
    std::int64_t GetDropGold() override { return m_lDropGold; }
    std::int64_t GetDropEXP() override { return m_lDropEXP; }
    int GetDropRate() override { return m_iDropRate; }
    Shared<JQ_ItemGroupData> GetDropGroup() override { return nullptr; }
    bool CanAttack() override { return m_bCanAttack; }
    bool CanPushed() override { return m_bCanPushed; }
    void ResetSKILLs(int iAI) override { m_iAI = iAI; }
    int a_iAI() const override { return m_iAI; }
    std::int64_t a_lEXP() const override { return m_lEXP; }
    void a_lEXP(std::int64_t lEXP) override { m_lEXP = lEXP; }
    int a_iLevel() const override { return m_iLevel; }
    // A fixed answer that ignores fEXP and the level kept by Gain, so a test that needs the two to
    // agree must set both.
    int CanLevelup(float fEXP) override { return m_iCanLevelup; }
    float EventEXP(float fEXP) override { return 0.0f; }
    // Whole experience points; a level at every m_lLevelEXP.
    bool AddEXP(float fEXP, float fEventExp) override
    {
        // Only the base amount is noted, while the event share still counts towards the total. The
        // sum is cut to whole points after adding: 10.6 and 0.6 give 11, not 10.
        m_vEXPs.push_back(fEXP);
        return Gain(static_cast<std::int64_t>(fEXP + fEventExp));
    }
    bool RewardEXP(std::int64_t lEXP) override
    {
        // Noted apart from AddEXP's amounts, though both raise the same total through Gain.
        m_vRewardEXPs.push_back(lEXP);
        return Gain(lEXP);
    }
    // The gold and point calls only note their amounts in order, each in its own list; no balance
    // is kept.
    void AddGold(std::int64_t lGold) override { m_vGolds.push_back(lGold); }
    void EventGold(float fGold) override { m_vEventGolds.push_back(fGold); }
    void RewardGold(std::int64_t lGold) override { m_vRewardGolds.push_back(lGold); }
    void AddPoint(std::int64_t lPoint) override { m_vPoints.push_back(lPoint); }

    std::array<int, 5> m_vElementAP{};
    std::array<int, 5> m_vElementDP{};
    float m_fRecoverDelay = 0.0f;
    std::int64_t m_lDropGold = 0;
    std::int64_t m_lDropEXP = 0;
    int m_iDropRate = 0;
    bool m_bCanAttack = true;
    bool m_bCanPushed = true;
    int m_iAI = 0;
    std::int64_t m_lEXP = 0;
    // Gain divides by this, so it must not be zero.
    std::int64_t m_lLevelEXP = 1000;
    // Only Gain moves the level. Writing m_lEXP directly, or through its setter, leaves the level
    // as it was.
    int m_iLevel = 1;
    int m_iCanLevelup = 0;
    std::vector<float> m_vEXPs;
    std::vector<std::int64_t> m_vRewardEXPs;
    std::vector<std::int64_t> m_vGolds;
    std::vector<float> m_vEventGolds;
    std::vector<std::int64_t> m_vRewardGolds;
    std::vector<std::int64_t> m_vPoints;

private:
    // Counts the level boundaries crossed by comparing whole quotients before and after, so one
    // gain can add several levels. With 1000 per level, 900 + 1200 = 2100 moves the quotient from
    // 0 to 2: level 1 becomes 3 and the result is true. A gain that stays within a level returns
    // false.
    bool Gain(std::int64_t lEXP)
    {
        const auto lBefore = m_lEXP / m_lLevelEXP;
        m_lEXP += lEXP;
        const auto lAfter = m_lEXP / m_lLevelEXP;
        m_iLevel += static_cast<int>(lAfter - lBefore);
        return lAfter > lBefore;
    }
};

// A monster record whose AI set the test reads.
class JQ_ProbeMonsterRecord : public JQ_UnitDB {
public:
    // Only remembers the requested set, which a_iAI then reports; no skills are rebuilt.
    void ResetSKILLs(int iAI) override { m_iAISet = iAI; }
    int a_iAI() const override { return m_iAISet; }

    int m_iAISet = 0;
};

// A skill whose blend rate, stats and flags the test sets.
class JQ_ProbeSkill : public JQ_SkillBase {
public:
    void SetStat(JQ_StatType eType, int iValue) { m_vSTAT[static_cast<std::size_t>(eType)] = iValue; }
    float GetBlendRate() override { return m_fBlendRate; }
    bool a_bAncient() override { return m_bAncient; }
    bool a_bImmortal() override { return m_bImmortal; }
    bool IsReturnSKILL() override { return m_bReturn; }

    float m_fBlendRate = 1.0f;
    bool m_bAncient = false;
    bool m_bImmortal = false;
    bool m_bReturn = false;
};

// A unit base whose scene-set fields the test writes, with an active skill to give.
class JQ_ProbeUnit : public JQ_UnitBase {
    // Needs the matching ENGINE_DESCRIBE in UnitBaseFixture.cpp.
    ENGINE_CLASS(JQ_ProbeUnit, JQ_UnitBase)
public:
    // Null until a test assigns m_vSkill, which stands for a unit with no active skill.
    Shared<JQ_SkillBase> a_vActiveSkill() const override { return m_vSkill; }
    // As an animated unit does, the body can stay and lie dead.
    bool DoDIE() override
    {
        // By default death takes the base's full path. With m_bKeepBody set, only the dead flag
        // changes and none of the base's death handling runs, so the object stays for the test to
        // inspect.
        if (!m_bKeepBody) {
            return JQ_UnitBase::DoDIE();
        }
        m_bIsDead = true;
        return true;
    }

    using JQ_UnitBase::m_bIsDead;
    using JQ_UnitBase::m_eNetHostTYPE;
    using JQ_UnitBase::m_eTwoWayGaugeType;
    using JQ_UnitBase::m_fRadius;
    using JQ_UnitBase::m_fRecoverTime;
    using JQ_UnitBase::m_iMaxHP;
    using JQ_UnitBase::m_iSharingDestinyUnitID;
    using JQ_UnitBase::m_lHostID;
    using JQ_UnitBase::m_vColliderHost;
    using JQ_UnitBase::m_vDocks;
    using JQ_UnitBase::m_vDynamicGaugeObject;
    using JQ_UnitBase::m_vImmotalFX;
    using JQ_UnitBase::m_vSpawnData;
    using JQ_UnitBase::m_vUnitBaseDB;
    using JQ_UnitBase::m_vWeapons;

    Shared<JQ_SkillBase> m_vSkill;
    bool m_bKeepBody = false;
};

// A play scene without its stage: the test sets its stage type, damage rate and
// network flag; it keeps the defend requests, contributions, mission counts and
// triggers it is given, and drives its units' passes as any 3D screen does.
class JQ_ProbeScreen : public JQ_PlayUI {
    ENGINE_CLASS(JQ_ProbeScreen, JQ_PlayUI)
public:
    JQ_StageType a_eStageType() override { return m_eStageType; }
    bool a_bUseNET() override { return m_bNet; }
    float a_fDR() override { return m_fDR; }
    // Answers from the test's own set, not from the registered units, so an empty set means that
    // no group is alive.
    bool ExistsAliveUnit(int iGroupID) override { return m_vAliveGroups.contains(iGroupID); }
    void AddCS_DEFEND_REQ(Shared<CS_DEFEND_REQ> vDefend) override { m_vDefends.push_back(vDefend); }
    void CalcLevelOfContribution(int iDamage, Ref<JQ_UnitBase> vATTACKER) override
    {
        // The attacker is dropped; a test can check amounts and their order, but not who dealt
        // them.
        m_vContributions.push_back(iDamage);
    }
    void AddMissionValue(Shared<JQ_UnitBaseDB> vHostDB, JQ_MissionConditionType eType, int iValue) override
    {
        // The condition type is not kept, so entries of different types look alike in the list.
        m_vMissions.emplace_back(vHostDB, iValue);
    }
    void OnTRIGGER(Shared<JQ_TriggerData> vData, Ref<JQ_OBJBase> vHost, int iTrap) override
    {
        // Reads the type out of vData at once, so the data must not be null; the record does not
        // hold on to the data itself.
        m_vTriggers.push_back({vData->a_eType(), vHost, iTrap});
    }
    void SetMainChar(Ref<JQ_CharacterCtrl> vChar) { m_vMainChar = vChar; }
    void CannotTeamWithMonsters(bool bValue) { m_bCannotBeTeamWithMonster = bValue; }
    void SetCamera(Ref<JQ_CameraCtrl> vCamera) { m_vCamera3D = vCamera; }

    struct Fired {
        JQ_TriggerType eType;
        Ref<JQ_OBJBase> vHost;
        int iTrap;
    };

    JQ_StageType m_eStageType = JQ_StageType::mission;
    bool m_bNet = false;
    float m_fDR = 1.0f;
    std::set<int> m_vAliveGroups;
    std::vector<Shared<CS_DEFEND_REQ>> m_vDefends;
    std::vector<int> m_vContributions;
    std::vector<std::pair<Shared<JQ_UnitBaseDB>, int>> m_vMissions;
    std::vector<Fired> m_vTriggers;

protected:
    // These hooks name an ancestor explicitly, so whatever JQ_PlayUI does in them is bypassed.
    // Creation and destruction use JQ_UIBase, the two frame passes use JQ_UIBaseEx, and OnStart
    // does nothing. Calling JQ_PlayUI's versions instead would bring back the stage this screen
    // does without.
    void OnCreate() override { JQ_UIBase::OnCreate(); }
    void OnStart() override {}
    void OnFrame() override { JQ_UIBaseEx::OnFrame(); }
    void OnLateFrame() override { JQ_UIBaseEx::OnLateFrame(); }
    void OnDestroy() override { JQ_UIBase::OnDestroy(); }
};

namespace solvane::testing {

using UnitRow = std::vector<std::pair<std::string, std::string>>;

// A probe screen as the current screen and the stage manager's host, a running game
// clock, and helpers for records, units and formula rows.
class UnitBaseTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        m_vScreen = engine::Object::Create("Screen")->AddComponent<JQ_ProbeScreen>();
        // A missing stage manager is tolerated here, unlike the clock and the charts below, whose
        // absence fails SetUp and keeps the test body from running.
        if (auto vMGR = JQ_GameMGR::a_inst()) {
            vMGR->a_vHostUI(m_vScreen);
        }
        ASSERT_TRUE(JQ_TimeMGR::a_inst());
        ASSERT_TRUE(JQ_GlobalChartMGR::a_inst());
        // Takes the new screen through its first frames before a test adds units to it.
        Frames(2);
    }

    // Builds a chart row as JSON and runs it through the type's own Load, so data objects are
    // filled by their real parsing code. All values are passed as text, numbers included.
    template <class T> static Shared<T> LoadRow(const UnitRow& vRow)
    {
        auto vNode = engine::Json::Object();
        for (const auto& [strKey, strValue] : vRow) {
            JQ_JSONCtrl::SetData(vNode, strKey, strValue);
        }
        auto vData = Shared<T>::Make();
        vData->Load(vNode);
        return vData;
    }

    // A formula row of that stat with its parameters.
    static void AddFormula(JQ_StatType eType, const std::vector<float>& vParams)
    {
        // Row ids are one above the stat's enum value, so the stat with value 0 is row 1. The
        // parameter count has to match the fParam keys, which are numbered from 0.
        UnitRow vRow = {{"iID", std::to_string(static_cast<int>(eType) + 1)},
                        {"iParamCount", std::to_string(vParams.size())}};
        for (std::size_t i = 0; i < vParams.size(); ++i) {
            // std::to_string writes six decimals, so a parameter smaller than that arrives as
            // zero.
            vRow.emplace_back("fParam" + std::to_string(i), std::to_string(vParams[i]));
        }
        JQ_GlobalChartMGR::a_inst()
            ->GetChartDB(JQ_ChartType::Formula)
            ->PushData(LoadRow<JQ_FormulaData>(vRow));
    }

    // A rate row that always succeeds (100) or never does (0).
    static void FixRate(JQ_StatType eRow, int iChance)
    {
        // Only the second parameter varies: a chance of 100 gives the row 1, 100, 0, 0.
        AddFormula(eRow, {1.0f, static_cast<float>(iChance), 0.0f, 0.0f});
    }

    static Shared<JQ_ProbeRecord> Record(int iHP)
    {
        auto vDB = Shared<JQ_ProbeRecord>::Make();
        vDB->SetStat(JQ_StatType::HP, iHP);
        return vDB;
    }

    // A registered unit of that kind with the record; its HP full.
    Ref<JQ_ProbeUnit> Unit(const std::string& strName, Shared<JQ_UnitBaseDB> vDB,
                           JQ_UnitType eKind = JQ_UnitType::None, std::int64_t lUnitID = 0)
    {
        auto vUnit = engine::Object::Create(strName)->AddComponent<JQ_ProbeUnit>();
        vUnit->a_eUnitTYPE(eKind);
        vUnit->a_lUnitID(lUnitID);
        // A character also needs its net host type set; other kinds keep the default.
        if (eKind == JQ_UnitType::Char) {
            vUnit->a_eNetHostTYPE(JQ_NetOBJType::Char);
        }
        // Kind, unit id and host type are set before this call, so that ResetDB and RegUNIT
        // already see them. The position passed is zero; tests move the unit afterwards.
        vUnit->ResetDB(vDB, nullptr, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), 0, 0);
        vUnit->RegUNIT(0);
        return vUnit;
    }

    static void SetSerialNO(std::int64_t lSerialNO)
    {
        JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl()->a_lSerialNO(lSerialNO);
    }

    // A described field of a component, for template-set fields.
    template <class T> static T& FieldOf(const Ref<engine::Component>& vComponent, std::string_view strName)
    {
        // The lock keeps the component alive only during the lookup. The returned reference points
        // into the component, so it must not be used after the component is destroyed. T has to be
        // the field's exact type, as the cast is unchecked.
        auto vLive = vComponent.Lock();
        const auto* vField = vLive->GetClass().FindField(strName);
        EXPECT_TRUE(vField) << strName;
        return *static_cast<T*>(vField->address(static_cast<engine::Component*>(vLive.get())));
    }

    Ref<JQ_ProbeScreen> m_vScreen;
};

} // namespace solvane::testing
