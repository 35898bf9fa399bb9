#pragma once

#include <cstdint>

#include "engine/scene/Record.h"

// What the pull of a grab moves: the seized unit, or the unit that holds it.
enum class JQ_GripType : std::uint8_t {
    Throw = 0,
    Mount = 1,
};

// The parameters of one grab, set on the object that carries them.
class JQ_Grip : public engine::Record {
    ENGINE_CLASS(JQ_Grip, engine::Record)
public:
    JQ_GripType a_eType() const { return m_eType; }
    // Seconds the grab point takes to reach the docking point.
    float a_fDockingTime() const { return m_fDockingTime; }
    // Seconds the pull takes to close the gap.
    float a_fTension() const { return m_fTension; }
    // The docking point of the seized unit.
    int a_iDocking() const { return m_iDocking; }

private:
    JQ_GripType m_eType = JQ_GripType::Throw;
    float m_fDockingTime = 0.0f;
    float m_fTension = 0.0f;
    int m_iDocking = 0;
};
