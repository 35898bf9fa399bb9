/*
 * Supplies the neutral answers of a unit's record, which the character and monster records
 * override. Questions about the unit are read from its row or level row, with a fixed default when
 * that row is none. Skills run through GetActiveSKILLs: PickSkill chooses from it by way of
 * GetAutoSKILLs, and UpdateSKILLs advances it, so overriding that one list feeds both. Gains are
 * passed on to the current screen and change nothing in the record.
 */
#include "game/data/model/JQ_UnitBaseDB.h"

#include "engine/core/NumberText.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/charts/JQ_UnitBaseData.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/foundation/JQ_Util.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// The current screen, when there is one, to report a gain to.
std::shared_ptr<JQ_UIBase> CurrentUI()
{
    // The returned pointer shares ownership, so the screen stays alive while the caller reports to
    // it.
    return JQ_UIBase::a_vCurrentUI().TryLock();
}

} // namespace

int JQ_UnitBaseDB::GetCoreLevel()
{
    return m_vLevelData ? m_vLevelData->a_iCoreLevel() : JQ_FormulaDB::GetCoreLevel();
}

void JQ_UnitBaseDB::Init(const Shared<JQ_UnitBaseData>& vData)
{
    // Replaces the unit row alone; the level row and the registered series skills stay as they
    // were.
    m_vUnitBaseData = vData;
}

void JQ_UnitBaseDB::AddSeriesSKILLs(const Shared<JQ_SkillBase>& vHostSKILL, bool bOverwrite)
{
    // A host's series map is none until its first registration, so a host without follow-ups adds
    // nothing.
    if (!vHostSKILL || !vHostSKILL->a_dicSERIES()) {
        return;
    }
    for (const auto& [iKey, vSeries] : *vHostSKILL->a_dicSERIES()) {
        if (!vSeries) {
            continue;
        }
        // Keyed by the skill's own id, not by its key in the host's map, because FindSKILL looks
        // it up by skill id.
        const int iID = vSeries->a_iID();
        if (m_dicSERIES_SKILLs.contains(iID)) {
            if (!bOverwrite) {
                continue;
            }
            // Clears the key first, so that the insert below meets no existing entry.
            m_dicSERIES_SKILLs.erase(iID);
        }
        m_dicSERIES_SKILLs.insert(iID, vSeries);
    }
}

JQ_UnitBaseDB::SkillList JQ_UnitBaseDB::GetAutoSKILLs()
{
    return GetActiveSKILLs();
}

JQ_UnitBaseDB::SkillList JQ_UnitBaseDB::GetActiveSKILLs()
{
    // Empty here, so without an override PickSkill returns none and UpdateSKILLs has nothing to
    // advance.
    return {};
}

JQ_UnitBaseDB::TriggerList JQ_UnitBaseDB::GetTriggers(JQ_TriggerType eType)
{
    return m_vUnitBaseData ? m_vUnitBaseData->GetTriggers(eType) : TriggerList{};
}

Shared<JQ_ItemGroupData> JQ_UnitBaseDB::GetDropGroup()
{
    return nullptr;
}

Shared<JQ_SkillBase> JQ_UnitBaseDB::GetSKILL(JQ_SkillSLOT eSlot)
{
    return nullptr;
}

Shared<JQ_SkillBase> JQ_UnitBaseDB::FindSKILL(int iID)
{
    // The unit's own series skills come first, so one that shares an id with the move or return
    // skill hides it. An empty entry falls through to the common skills.
    auto vFound = m_dicSERIES_SKILLs.find(iID);
    if (vFound != m_dicSERIES_SKILLs.end() && vFound->second) {
        return vFound->second;
    }
    return JQ_SkillBase::FindCommonSKILL(iID);
}

Shared<JQ_SkillBase> JQ_UnitBaseDB::PickSkill()
{
    const SkillList vSkills = GetAutoSKILLs();
    // vReady and vRates are filled in step, so an index drawn from the rates names the matching
    // skill.
    SkillList vReady;
    std::vector<int> vRates;
    for (const auto& vSkill : vSkills) {
        if (vSkill && vSkill->IsReady()) {
            vReady.push_back(vSkill);
            vRates.push_back(vSkill->GetRate());
        }
    }
    if (!vReady.empty()) {
        const auto vPicked = JQ_Util::Pick(vRates, 1);
        if (!vPicked.empty()) {
            // A negative index turns into a huge unsigned value here, so the single upper check
            // below rejects it too.
            const auto iIndex = static_cast<std::size_t>(vPicked.front());
            if (iIndex < vReady.size()) {
                return vReady[iIndex];
            }
        }
    }
    // Reached when no skill is ready or the draw gives nothing usable. It looks through the whole
    // list, so the skill returned may not be ready yet. The strict comparison keeps the earlier
    // one on a tie: reuse times of 8, 3 and 3 give the second skill.
    Shared<JQ_SkillBase> vShortest;
    for (const auto& vSkill : vSkills) {
        if (vSkill && (!vShortest || vSkill->a_fReuseTime() < vShortest->a_fReuseTime())) {
            vShortest = vSkill;
        }
    }
    return vShortest;
}

void JQ_UnitBaseDB::ResetSKILLs(int iAI) {}

void JQ_UnitBaseDB::UpdateSKILLs()
{
    if (!JQ_UIBase::a_bCanPlay()) {
        return;
    }
    // The list is returned by value, so a skill's Update can change the record's skills without
    // disturbing this loop.
    for (const auto& vSkill : GetActiveSKILLs()) {
        if (vSkill) {
            vSkill->Update();
        }
    }
}

int JQ_UnitBaseDB::GetElementAP(JQ_ElementType eType)
{
    return 0;
}

int JQ_UnitBaseDB::GetElementDP(JQ_ElementType eType)
{
    return 0;
}

int JQ_UnitBaseDB::GetDropRate()
{
    return 0;
}

float JQ_UnitBaseDB::GetReturnRange()
{
    return 0.0f;
}

float JQ_UnitBaseDB::GetRecoverDelay()
{
    // -1 rather than 0 marks a missing row, so a row's delay of 0 stays distinct from it.
    return m_vUnitBaseData ? m_vUnitBaseData->a_fRecoverDelay() : -1.0f;
}

float JQ_UnitBaseDB::GetSeekRange()
{
    return m_vUnitBaseData ? m_vUnitBaseData->a_fRange() : 0.0f;
}

float JQ_UnitBaseDB::GetSCALE()
{
    // 1 keeps a model at its own size when multiplied in, where 0 would make it vanish.
    return m_vUnitBaseData ? m_vUnitBaseData->a_fScale() : 1.0f;
}

float JQ_UnitBaseDB::GetSelectWeight()
{
    return 0.0f;
}

std::int64_t JQ_UnitBaseDB::GetDropGold()
{
    return 0;
}

std::int64_t JQ_UnitBaseDB::GetDropEXP()
{
    return 0;
}

void JQ_UnitBaseDB::ResetSTAGE(int iStageID) {}

void JQ_UnitBaseDB::RewardGold(std::int64_t lGold)
{
    if (auto vUI = CurrentUI()) {
        // Self() is none for a record that no shared handle holds, so records should be made
        // through CreateUnitBaseDB.
        vUI->OnRewardGold(Self(), lGold);
    }
}

bool JQ_UnitBaseDB::RewardEXP(std::int64_t lEXP)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnRewardEXP(Self(), lEXP);
    }
    return false;
}

void JQ_UnitBaseDB::AddGold(std::int64_t lGold)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnAddGold(Self(), lGold);
    }
}

bool JQ_UnitBaseDB::AddEXP(std::int64_t lEXP)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnAddEXP(Self(), lEXP);
    }
    return false;
}

int JQ_UnitBaseDB::CanLevelup(float fEXP)
{
    return 0;
}

void JQ_UnitBaseDB::BoostGold(std::int64_t lGold)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnBoostGold(Self(), lGold);
    }
}

bool JQ_UnitBaseDB::BoostEXP(std::int64_t lEXP)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnBoostEXP(Self(), lEXP);
    }
    return false;
}

void JQ_UnitBaseDB::EventGold(float fGold)
{
    if (auto vUI = CurrentUI()) {
        // The amount arrives as a float and is made a whole 64-bit number for the screen; the
        // other gold gains are integers already.
        vUI->OnEventGold(Self(), engine::TruncToLong(fGold));
    }
}

bool JQ_UnitBaseDB::EventEXP(std::int64_t lEXP)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnEventEXP(Self(), lEXP);
    }
    return false;
}

bool JQ_UnitBaseDB::AddEXP(float fEXP, float fEventExp)
{
    return false;
}

// Unlike the integer overload, this one reports nothing to the screen. A plain int or double
// argument converts equally well to both and won't compile, so callers must pass an std::int64_t
// or a float.
float JQ_UnitBaseDB::EventEXP(float fEXP)
{
    return 0.0f;
}

void JQ_UnitBaseDB::AddPoint(std::int64_t lPoint)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnAddPoint(Self(), lPoint);
    }
}

void JQ_UnitBaseDB::AddPlunderPoint(std::int64_t lPoint)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnAddPlunderPoint(Self(), lPoint);
    }
}

void JQ_UnitBaseDB::AddBattlePoint(std::int64_t lPoint)
{
    if (auto vUI = CurrentUI()) {
        vUI->OnAddBattlePoint(Self(), lPoint);
    }
}

void JQ_UnitBaseDB::AddDropITEM(const Shared<JQ_ItemBase>& vITEM, std::uint8_t btSuppressionTime)
{
    if (auto vUI = CurrentUI()) {
        // The repeat index isn't passed on; an override that needs it must use it itself.
        vUI->OnAddDropITEM(Self(), vITEM);
    }
}

void JQ_UnitBaseDB::AddDropITEM(const Shared<JQ_ItemGroupData>& vDropGroup, std::uint8_t btSuppressionTime) {}

bool JQ_UnitBaseDB::CanTrigger()
{
    return false;
}

bool JQ_UnitBaseDB::CanAttack()
{
    return true;
}

bool JQ_UnitBaseDB::CanPushed()
{
    return true;
}

std::int64_t JQ_UnitBaseDB::a_lEXP() const
{
    return 0;
}

// Discards the value, so a_lEXP() still answers 0 afterwards unless a subclass stores it.
void JQ_UnitBaseDB::a_lEXP(std::int64_t lEXP) {}

std::string JQ_UnitBaseDB::a_strUIIcon() const
{
    return m_vUnitBaseData ? m_vUnitBaseData->a_strUIIcon() : std::string();
}

std::string JQ_UnitBaseDB::a_strNameKey() const
{
    return m_vUnitBaseData ? m_vUnitBaseData->a_strNameKey() : std::string();
}

std::string JQ_UnitBaseDB::a_strModel() const
{
    return m_vUnitBaseData ? m_vUnitBaseData->a_strModel() : std::string();
}

std::string JQ_UnitBaseDB::a_strSculptureModel() const
{
    return m_vUnitBaseData ? m_vUnitBaseData->a_strSculptureModel() : std::string();
}

float JQ_UnitBaseDB::a_fLowHP() const
{
    return m_vUnitBaseData ? m_vUnitBaseData->a_fLowHP() : 0.0f;
}

std::int64_t JQ_UnitBaseDB::a_lLevelEXP() const
{
    return 0;
}

std::int64_t JQ_UnitBaseDB::a_lMaxEXP() const
{
    // Init doesn't set the level row, so until a subclass does, the span is 0 and the level below
    // is 1. Code that divides by this span must allow for 0.
    return m_vLevelData ? m_vLevelData->a_lEXP() : 0;
}

int JQ_UnitBaseDB::a_iLevel() const
{
    return m_vLevelData ? m_vLevelData->a_iLevel() : 1;
}

int JQ_UnitBaseDB::a_iID() const
{
    return m_vUnitBaseData ? m_vUnitBaseData->a_iID() : 0;
}

int JQ_UnitBaseDB::a_iAI() const
{
    return 0;
}
