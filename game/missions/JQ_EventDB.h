#pragma once

#include <cstdint>

#include "engine/scene/Record.h"

enum class JQ_EventType : std::uint8_t;
enum class JQ_StageType : std::uint8_t;

// One running server event: its kind, the stage types its target bits select, its
// bonus in percent and how long it runs from its receipt on the client's clock.
class JQ_EventDB : public engine::Record {
    ENGINE_CLASS(JQ_EventDB, engine::Record)
public:
    JQ_EventDB() = default;
    // The duration is kept in whole seconds, cut towards zero.
    JQ_EventDB(int iID, JQ_EventType eType, std::uint8_t btTarget, int iValue, double dDuration);

    // Whether the event applies to a stage of that type.
    bool IsEvent(JQ_StageType eStageType) const;
    // The same for the stage being played; false without its record.
    bool IsEvent() const;

    int a_iID() const { return m_iID; }
    void a_iID(int iValue) { m_iID = iValue; }
    JQ_EventType a_eType() const { return m_eType; }
    void a_eType(JQ_EventType eValue) { m_eType = eValue; }
    std::uint8_t a_btTarget() const { return m_btTarget; }
    void a_btTarget(std::uint8_t btValue) { m_btTarget = btValue; }
    int a_iValue() const { return m_iValue; }
    void a_iValue(int iValue) { m_iValue = iValue; }
    std::int64_t a_lRemainSecStart() const { return m_lRemainSecStart; }
    void a_lRemainSecStart(std::int64_t lValue) { m_lRemainSecStart = lValue; }
    std::int64_t a_lRemainSecEnd() const { return m_lRemainSecEnd; }
    void a_lRemainSecEnd(std::int64_t lValue) { m_lRemainSecEnd = lValue; }
    float a_fTimer() const { return m_fTimer; }
    void a_fTimer(float fValue) { m_fTimer = fValue; }

private:
    int m_iID = 0;
    JQ_EventType m_eType{};
    std::uint8_t m_btTarget = 0;
    int m_iValue = 0;
    std::int64_t m_lRemainSecStart = 0;
    std::int64_t m_lRemainSecEnd = 0;
    float m_fTimer = 0.0f;
};
