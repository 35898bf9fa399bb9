/*
 * Holds the row of one bot: the stage it belongs to, its range, its start and its side, read by
 * Load and then exposed through getters.
 */
#pragma once

#include <glm/vec3.hpp>

#include "game/data/charts/JQ_ChartData.h"
#include "game/units/JQ_RelationType.h"

// One computer-driven character placed in a stage.
class JQ_StageBotData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    int a_iStageID() const { return m_iStageID; }
    float a_fRange() const { return m_fRange; }
    glm::vec3 a_vPosition() const { return m_vPosition; }
    glm::vec3 a_vRotation() const { return m_vRotation; }
    JQ_RelationType a_eRelation() const { return m_eReleation; }

private:
    int m_iStageID = 0;
    float m_fRange = 0.0f;
    glm::vec3 m_vPosition{0.0f};
    glm::vec3 m_vRotation{0.0f};
    // Holds none only until Load, which writes a side even when the column is missing.
    JQ_RelationType m_eReleation = JQ_RelationType::none;
};
