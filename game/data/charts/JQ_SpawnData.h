#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_PositionType.h"
#include "game/data/charts/JQ_SpawnType.h"
#include "game/units/JQ_RelationType.h"

class JQ_SpawnGroupData;

// One spawn point of a stage: which unit row is placed where, facing which way, on
// which side and with which entry, as a member of a spawn group.
class JQ_SpawnData : public JQ_ChartData {
public:
    // The gauge slot value of a unit that shows no HP gauge.
    static constexpr int m_iNoUseGaugeHP = 255;

    void Load(const engine::Json& vNode) override;
    // Where the unit goes: the row's position (an offset from vHostPOS for a local
    // row) scattered at random within the row's radius. Draws twice.
    virtual glm::vec3 PickPOS(glm::vec3 vHostPOS) const;

    Shared<JQ_SpawnGroupData> a_vSpawnGroup() const;
    void a_vSpawnGroup(const Shared<JQ_SpawnGroupData>& vSpawnGroup);
    JQ_PositionType a_ePositionType() const { return m_ePositionType; }
    JQ_RelationType a_eRelationType() const { return m_eRelationType; }
    JQ_SpawnType a_eType() const { return m_eType; }
    glm::vec3 a_vSpawnPOS() const { return m_vSpawnPOS; }
    glm::vec3 a_vSpawnROT() const { return m_vSpawnROT; }
    int a_iSpawnAnimID() const { return m_iSpawnAnimID; }
    int a_iSpawnBlend() const { return m_iSpawnBlend; }
    int a_iGroupID() const { return m_iGroupID; }
    int a_iUnitID() const { return m_iUnitID; }
    int a_iRate() const { return m_iRate; }
    int a_iAdvRate() const { return m_iAdvRate; }
    int a_iGaugeHP() const { return m_iGaugeHP; }
    float a_fSpawnDelay() const { return m_fSpawnDelay; }
    float a_fRadius() const { return m_fRadius; }
    std::uint8_t a_btSquad() const { return m_btSquad; }

private:
    // The group holds its rows; the row only points back.
    Ref<JQ_SpawnGroupData> m_vSpawnGroup;
    JQ_PositionType m_ePositionType = JQ_PositionType::world;
    JQ_RelationType m_eRelationType = JQ_RelationType::none;
    JQ_SpawnType m_eType = JQ_SpawnType::Fixed;
    glm::vec3 m_vSpawnPOS{0.0f};
    glm::vec3 m_vSpawnROT{0.0f};
    int m_iSpawnAnimID = 100;
    int m_iSpawnBlend = 0;
    int m_iGroupID = 0;
    int m_iUnitID = 0;
    int m_iRate = 0;
    int m_iAdvRate = 0;
    int m_iGaugeHP = m_iNoUseGaugeHP;
    float m_fSpawnDelay = 0.0f;
    float m_fRadius = 0.0f;
    std::uint8_t m_btSquad = 0;
};
