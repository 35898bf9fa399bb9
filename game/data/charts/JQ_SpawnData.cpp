/*
 * Reads where, how and as what a unit spawns, and works out the position for a spawn. PickPOS
 * combines the loaded offset, radius and position type with the host's position, so it is
 * meaningful only after Load. The link to the spawn group is not a column; it is set separately
 * through the setter.
 */
#include "game/data/charts/JQ_SpawnData.h"

#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Util.h"

namespace {

// Each axis falls back on its own: with a current value of (1, 2, 3) and only the Y column present
// as 9, the result is (1, 9, 3).
glm::vec3 ReadVector(const engine::Json& vNode, const char* strX, const char* strY, const char* strZ,
                     glm::vec3 vCurrent)
{
    return {JQ_JSONCtrl::GetFLOAT(vNode, strX, vCurrent.x), JQ_JSONCtrl::GetFLOAT(vNode, strY, vCurrent.y),
            JQ_JSONCtrl::GetFLOAT(vNode, strZ, vCurrent.z)};
}

} // namespace

void JQ_SpawnData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_eRelationType = static_cast<JQ_RelationType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btRelationType", static_cast<std::uint8_t>(m_eRelationType)));
    m_ePositionType = static_cast<JQ_PositionType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btPosType", static_cast<std::uint8_t>(m_ePositionType)));
    m_eType =
        static_cast<JQ_SpawnType>(JQ_JSONCtrl::GetBYTE(vNode, "btType", static_cast<std::uint8_t>(m_eType)));
    m_vSpawnPOS = ReadVector(vNode, "fPosX", "fPosY", "fPosZ", m_vSpawnPOS);
    m_vSpawnROT = ReadVector(vNode, "fRotX", "fRotY", "fRotZ", m_vSpawnROT);
    m_iSpawnAnimID = JQ_JSONCtrl::GetINT(vNode, "iSpawnAnim", m_iSpawnAnimID);
    m_iSpawnBlend = JQ_JSONCtrl::GetINT(vNode, "iSpawnBlend", m_iSpawnBlend);
    m_iGroupID = JQ_JSONCtrl::GetINT(vNode, "iGroupID", m_iGroupID);
    m_iUnitID = JQ_JSONCtrl::GetINT(vNode, "iUnitID", m_iUnitID);
    m_iRate = JQ_JSONCtrl::GetINT(vNode, "iRate", m_iRate);
    // The column name has a lower-case g and has to stay spelled that way to match the table.
    m_iGaugeHP = JQ_JSONCtrl::GetINT(vNode, "igaugeHP", m_iGaugeHP);
    m_iAdvRate = JQ_JSONCtrl::GetINT(vNode, "iAdvRate", m_iAdvRate);
    m_fSpawnDelay = JQ_JSONCtrl::GetFLOAT(vNode, "fSpawnDelay", m_fSpawnDelay);
    m_fRadius = JQ_JSONCtrl::GetFLOAT(vNode, "fRadius", m_fRadius);
    m_btSquad = JQ_JSONCtrl::GetBYTE(vNode, "btSquad", m_btSquad);
}

glm::vec3 JQ_SpawnData::PickPOS(glm::vec3 vHostPOS) const
{
    // A world position ignores the host. With offset (5, 0, 3) and a host at (100, 0, 0), the
    // centre is (5, 0, 3) for world and (105, 0, 3) for local. The parameter is a copy, so
    // clearing it does not move the host.
    if (m_ePositionType == JQ_PositionType::world) {
        vHostPOS = glm::vec3(0.0f);
    }
    return JQ_Util::Pick(vHostPOS + m_vSpawnPOS, m_fRadius);
}

Shared<JQ_SpawnGroupData> JQ_SpawnData::a_vSpawnGroup() const
{
    // The group is locked on each call instead of being handed out directly, so callers should
    // expect that the handle may be none.
    return m_vSpawnGroup.TryLock();
}

void JQ_SpawnData::a_vSpawnGroup(const Shared<JQ_SpawnGroupData>& vSpawnGroup)
{
    m_vSpawnGroup = vSpawnGroup;
}
