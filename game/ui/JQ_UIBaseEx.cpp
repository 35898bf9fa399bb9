/*
 * Runs the 3D units of a screen from one registry, m_dicUNIT, keyed by instance id. Units enter it
 * at start from the authored scene list, or later through CreateUnit, which copies a model, fills
 * the unit from its record and then has it registered. The frame, late and fixed hooks call the
 * base screen first and then walk copies of the registry, so a unit's hook can change the registry
 * during a pass. Group queries put the registered units to FilterUnit and give nullopt when none
 * passes; FindUnit looks up a single id instead.
 */
#include "game/ui/JQ_UIBaseEx.h"

#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_Util.h"
#include "game/units/JQ_AnimatableUnit.h"
#include "game/units/JQ_CameraCtrl.h"
#include "game/units/JQ_UnitBase.h"

// The registry m_dicUNIT is not listed: it starts empty and RegUNIT fills it at run time.
ENGINE_DESCRIBE(JQ_UIBaseEx, FIELD(m_vSceneUNITs), FIELD(m_vCamera3D), FIELD(m_v3DCameraHandle),
                FIELD(m_vGameUIs), FIELD(m_vRoot3D), FIELD(m_vFXs), FIELD(m_bHasNavMesh),
                FIELD(m_iSpawnAnimID), FIELD(m_iSpawnBlend), METHOD(ShowGameUIs))

namespace {

// Spawn animation of a unit created without one.
constexpr int kDefaultSpawnAnimID = 500;
// Goes with the id above. The screen's m_iSpawnAnimID and m_iSpawnBlend start at the same 500 and
// 1 but are fields that can differ per screen.
constexpr int kDefaultSpawnBlend = 1;

} // namespace

void JQ_UIBaseEx::OnStart()
{
    JQ_UIBase::OnStart();
    InitSceneUnit();
}

// Each pass takes its own snapshot, so a unit registered during the first pass already gets the
// second and third in the same frame.
void JQ_UIBaseEx::OnFrame()
{
    JQ_UIBase::OnFrame();
    // Three whole passes: every unit finishes one before any starts the next.
    for (const auto& vUnit : UnitSnapshot()) {
        if (vUnit) {
            vUnit->OnPreUPDATE();
        }
    }
    for (const auto& vUnit : UnitSnapshot()) {
        if (vUnit) {
            vUnit->OnUPDATE();
        }
    }
    for (const auto& vUnit : UnitSnapshot()) {
        if (vUnit) {
            vUnit->OnPostUPDATE();
        }
    }
}

void JQ_UIBaseEx::OnLateFrame()
{
    JQ_UIBase::OnLateFrame();
    for (const auto& vUnit : UnitSnapshot()) {
        if (vUnit) {
            vUnit->OnLateUPDATE();
        }
    }
}

void JQ_UIBaseEx::OnFixedStep()
{
    JQ_UIBase::OnFixedStep();
    for (const auto& vUnit : UnitSnapshot()) {
        if (vUnit) {
            vUnit->OnFixedUPDATE();
        }
    }
}

// Copies the references, not the units: a unit unregistered during a pass is still in that pass's
// list.
std::vector<Ref<JQ_UnitBase>> JQ_UIBaseEx::UnitSnapshot() const
{
    std::vector<Ref<JQ_UnitBase>> vUnits;
    vUnits.reserve(m_dicUNIT.size());
    for (const auto& [iInstID, vUnit] : m_dicUNIT) {
        vUnits.push_back(vUnit);
    }
    return vUnits;
}

// Ids follow list position, so reordering m_vSceneUNITs changes them. With a base of 1000 and the
// entries unit, empty, unit, the two units take 1000 and 1002.
void JQ_UIBaseEx::InitSceneUnit()
{
    if (m_vSceneUNITs.empty()) {
        return;
    }
    const int iBaseID = JQ_Util::GetUnitBaseID(JQ_UnitType::Scene);
    for (int i = 0; i < static_cast<int>(m_vSceneUNITs.size()); ++i) {
        // An empty entry keeps its place: the next unit still takes base + its index.
        const auto& vUnit = m_vSceneUNITs[i];
        if (!vUnit) {
            continue;
        }
        vUnit->a_eUnitTYPE(JQ_UnitType::Scene);
        vUnit->a_lUnitID(iBaseID + i);
        vUnit->RegUNIT(iBaseID + i);
    }
}

void JQ_UIBaseEx::ShowGameUIs(bool bShow)
{
    if (m_vGameUIs) {
        m_vGameUIs->SetActive(bShow);
    }
}

// Absence at any step gives nullptr and leaves nothing registered. vSpawn may be null; it is
// handed on to ResetDB as it is.
Ref<JQ_UnitBase> JQ_UIBaseEx::CreateUnit(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn,
                                         JQ_UnitType eUnitTYPE, glm::vec3 vBasePOS, glm::vec3 vPOS,
                                         glm::vec3 vROT, bool bDoSpawnANI, int iInstID)
{
    if (!vDB) {
        return nullptr;
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vObject = CreateOBJ(vResMGR ? vResMGR->Load(vDB->a_strModel()) : nullptr, m_vRoot3D);
    if (!vObject) {
        return nullptr;
    }
    auto vUnit = vObject->GetComponentInChildren<JQ_UnitBase>(true);
    if (!vUnit) {
        // Without this the copied model would stay under the 3D root with no unit to drive it.
        engine::Object::Destroy(vObject);
        return nullptr;
    }
    // Three cases: no spawn animation asked for keeps these constants, asked for with spawn data
    // takes the data's pair, asked for without it takes the screen's own pair.
    int iSpawnAnimID = kDefaultSpawnAnimID;
    int iSpawnBlend = kDefaultSpawnBlend;
    if (bDoSpawnANI && vSpawn) {
        iSpawnAnimID = vSpawn->a_iSpawnAnimID();
        iSpawnBlend = vSpawn->a_iSpawnBlend();
    } else if (bDoSpawnANI) {
        iSpawnAnimID = m_iSpawnAnimID;
        iSpawnBlend = m_iSpawnBlend;
    }
    // The type has to be set before registering, because RegUNIT of this screen reads it to choose
    // the id block when the id is below 1.
    vUnit->a_eUnitTYPE(eUnitTYPE);
    // The root is the whole copy, since the unit component may sit on a child of it.
    vUnit->a_vROOT(vObject);
    vUnit->ResetDB(vDB, vSpawn, vBasePOS, vPOS, vROT, iSpawnAnimID, iSpawnBlend);
    vUnit->RegUNIT(iInstID);
    return vUnit;
}

// Accepts a null vOBJ so that callers can pass on the result of a failed load unchecked.
Ref<engine::Object> JQ_UIBaseEx::CreateOBJ(Ref<engine::Object> vOBJ, Ref<engine::Object> vParent)
{
    if (!vOBJ) {
        return nullptr;
    }
    auto vCopy = engine::Object::Instantiate(vOBJ);
    if (vCopy) {
        vCopy->SetParent(vParent, false);
    }
    return vCopy;
}

// Gaps are reused: with 1000 and 1002 held and a base of 1000, the result is 1001. The id is not
// reserved, so a second call before registering gives the same one.
int JQ_UIBaseEx::GenUnitID(JQ_UnitType eUnitType)
{
    int iInstID = JQ_Util::GetUnitBaseID(eUnitType);
    while (m_dicUNIT.contains(iInstID)) {
        ++iInstID;
    }
    return iInstID;
}

int JQ_UIBaseEx::RegUNIT(Ref<JQ_UnitBase> vUnit, int iInstID)
{
    if (!vUnit) {
        return 0;
    }
    if (iInstID < 1) {
        iInstID = GenUnitID(vUnit->a_eUnitTYPE());
    } else {
        // Uses the virtual UnRegUNIT, so an override of it also runs when a unit is replaced.
        UnRegUNIT(iInstID);
    }
    m_dicUNIT.insert_or_assign(iInstID, vUnit);
    return iInstID;
}

void JQ_UIBaseEx::UnRegUNIT(int iInstID)
{
    m_dicUNIT.erase(iInstID);
}

// If A held id 7 and B was then registered under 7, a late call with 7 and A finds B and leaves it
// in place.
void JQ_UIBaseEx::UnRegUNIT(int iInstID, const Ref<JQ_UnitBase>& vUnit)
{
    auto vFound = m_dicUNIT.find(iInstID);
    if (vFound != m_dicUNIT.end() && vFound->second == vUnit) {
        m_dicUNIT.erase(vFound);
    }
}

void JQ_UIBaseEx::MoveUNIT(Ref<JQ_AnimatableUnit> vUNIT, Ref<JQ_AnimatableUnit> vGOAL)
{
    if (vUNIT && vGOAL) {
        vUNIT->RunTO(vGOAL);
    }
}

Ref<engine::Object> JQ_UIBaseEx::CreateFX(const std::string& strPath)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    return CreateFX(vResMGR ? vResMGR->Load(strPath) : nullptr);
}

// The copy hangs under m_vFXs and is not recorded in the registry, so the unit passes and queries
// do not see it.
Ref<engine::Object> JQ_UIBaseEx::CreateFX(Ref<engine::Object> vOBJ)
{
    return CreateOBJ(vOBJ, m_vFXs);
}

// Each test is switched off by its neutral value: 0 for the last-hit and group ids, false for the
// flags, relation all, null for the two maps, and a distance of 0 or less.
bool JQ_UIBaseEx::FilterUnit(const engine::ClassInfo& vType, Ref<JQ_UnitBase> vHost, Ref<JQ_UnitBase> vUnit,
                             JQ_RelationType eType, Shared<JQ_UnitExcept> dicEXCEPT,
                             Shared<JQ_GrabBlends> dicGrabBlends, int iLastHitSKILL, int iLastHitUNIT,
                             int iGroupID, bool bCheckAttackable, bool bCheckAlive, bool bCheckSpawnGroup,
                             bool bExceptRelationNone, bool bCheckAdvRate, bool bCanControl, float fDistance)
{
    if (!vUnit || !vUnit->GetClass().IsA(vType)) {
        return false;
    }
    if (bCheckSpawnGroup && !vUnit->a_vSpawnGroup()) {
        return false;
    }
    if (bExceptRelationNone && vUnit->a_eRelationType() == JQ_RelationType::none) {
        return false;
    }
    if (iLastHitSKILL != 0 && iLastHitSKILL != vUnit->a_iLastHitSKILL()) {
        return false;
    }
    if (iLastHitUNIT != 0 && iLastHitUNIT != vUnit->a_iLastHitUNIT()) {
        return false;
    }
    if (iGroupID != 0 && iGroupID != vUnit->a_iGroupID()) {
        return false;
    }
    if (bCanControl && !vUnit->CanBeSkillTarget()) {
        return false;
    }
    if (bCheckAttackable && !vUnit->CanAttack()) {
        return false;
    }
    if (bCheckAlive && vUnit->IsDead()) {
        return false;
    }
    // With relation all, GetRelationType is not called, which is what makes a null vHost usable
    // here.
    if (eType != JQ_RelationType::all && eType != vUnit->GetRelationType(vHost)) {
        return false;
    }
    if (dicGrabBlends && !vUnit->GetAvailGrab(dicGrabBlends, 1)) {
        return false;
    }
    if (dicEXCEPT && dicEXCEPT->contains(vUnit->a_iID())) {
        return false;
    }
    // Peers draw from the shared generator in the same order, so the draw is taken
    // only here, after every test above and before the distance test.
    if (bCheckAdvRate) {
        const int iAdvRate = vUnit->a_iAdvRate();
        // A rate below 1 fails without taking a draw. With a rate of 30, a draw of 29 passes and
        // 30 fails.
        if (iAdvRate < 1 || JQ_Util::Random(100) >= iAdvRate) {
            return false;
        }
    }
    if (fDistance > 0.0f && vHost) {
        const glm::vec3 vOffset = vHost->GetObject()->Position() - vUnit->GetObject()->Position();
        // Compares squares to spare a root, and the limit itself passes: an offset of (3, 0, 4)
        // gives 25, which is not above 5 * 5.
        if (glm::dot(vOffset, vOffset) > fDistance * fDistance) {
            return false;
        }
    }
    return true;
}

std::optional<std::vector<Ref<JQ_UnitBase>>>
JQ_UIBaseEx::GetUnitList(const engine::ClassInfo& vType, Ref<JQ_UnitBase> vHost, JQ_RelationType eType,
                         Shared<JQ_UnitExcept> dicEXCEPT, Shared<JQ_GrabBlends> dicGrabBlends, int iGroupID,
                         int iCountMAX, bool bCheckAttackable, bool bCheckAlive, bool bCheckSpawnGroup,
                         bool bExceptRelationNone, bool bCheckAdvRate, bool bCanControl, bool bNeedLastHIT,
                         float fDistance)
{
    int iLastHitSKILL = 0;
    int iLastHitUNIT = 0;
    if (bNeedLastHIT) {
        // Only units that this host last hit with its current skill.
        auto vSkill = vHost ? vHost->a_vActiveSkill() : nullptr;
        // Without a host, an active skill and nonzero ids there is no last hit to match. A 0
        // passed on would switch the test off in FilterUnit and let every unit through it.
        if (!vSkill || vHost->a_iID() == 0 || vSkill->GetHostSkillID() == 0) {
            return std::nullopt;
        }
        iLastHitUNIT = vHost->a_iID();
        iLastHitSKILL = vSkill->GetHostSkillID();
    }
    // A relation is relative to the host, so without one the relation test is dropped.
    if (!vHost) {
        eType = JQ_RelationType::all;
    }
    std::vector<Ref<JQ_UnitBase>> vResult;
    for (const auto& vUnit : UnitSnapshot()) {
        if (!FilterUnit(vType, vHost, vUnit, eType, dicEXCEPT, dicGrabBlends, iLastHitSKILL, iLastHitUNIT,
                        iGroupID, bCheckAttackable, bCheckAlive, bCheckSpawnGroup, bExceptRelationNone,
                        bCheckAdvRate, bCanControl, fDistance)) {
            continue;
        }
        vResult.push_back(vUnit);
        // Stopping here also ends the rate draws: units after the last one taken do not advance
        // the shared generator. A count of 0 or less means no limit.
        if (iCountMAX >= 1 && static_cast<int>(vResult.size()) >= iCountMAX) {
            break;
        }
    }
    if (vResult.empty()) {
        return std::nullopt;
    }
    return vResult;
}

// An id held by a unit of another class reads the same as an unused id.
Ref<JQ_UnitBase> JQ_UIBaseEx::FindUnit(const engine::ClassInfo& vType, int iInstID)
{
    auto vFound = m_dicUNIT.find(iInstID);
    if (vFound == m_dicUNIT.end() || !vFound->second || !vFound->second->GetClass().IsA(vType)) {
        return nullptr;
    }
    return vFound->second;
}

// Only units with a spawn group count. Group 0 means any group, and then units of relation none
// are left out; a given group keeps them. No count limit, rate draw or distance applies.
std::optional<std::vector<Ref<JQ_UnitBase>>> JQ_UIBaseEx::GetAliveUnit(const engine::ClassInfo& vType,
                                                                       int iGroupID)
{
    return GetUnitList(vType, nullptr, JQ_RelationType::all, nullptr, nullptr, iGroupID, 0, false, true, true,
                       iGroupID == 0, false, false, false, -1.0f);
}

// Uses the same tests as GetAliveUnit, so the two argument lists have to change together; the
// count of 1 ends the search at the first match.
bool JQ_UIBaseEx::ExistsAliveUnit(int iGroupID)
{
    return GetUnitList(JQ_UnitBase::StaticClass(), nullptr, JQ_RelationType::all, nullptr, nullptr, iGroupID,
                       1, false, true, true, iGroupID == 0, false, false, false, -1.0f)
        .has_value();
}
