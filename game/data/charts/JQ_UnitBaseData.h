#pragma once

#include <string>

#include "game/data/charts/JQ_ChartData.h"

// Columns shared by every unit row: the character class rows and the monster rows of
// a stage. Every unit record keeps its row as one of these.
class JQ_UnitBaseData : public JQ_ChartData {
public:
    // Reads the base, then the three numbers and the five texts.
    void Load(const engine::Json& vNode) override;

    virtual const std::string& a_strUIIcon() const { return m_strUIIcon; }
    virtual const std::string& a_strNameKey() const { return m_strNameKey; }
    virtual const std::string& a_strDetailInfoKey() const { return m_strDetailInfoKey; }
    virtual const std::string& a_strModel() const { return m_strModel; }
    virtual const std::string& a_strSculptureModel() const { return m_strSculptureModel; }
    // The share of hit points below which the unit counts as low; none for monsters.
    virtual float a_fLowHP() const { return 0.0f; }

    float a_fRecoverDelay() const { return m_fRecoverDelay; }
    float a_fRange() const { return m_fRange; }
    void a_fRange(float fRange) { m_fRange = fRange; }
    float a_fScale() const { return m_fScale; }

private:
    std::string m_strUIIcon;
    std::string m_strNameKey;
    std::string m_strDetailInfoKey;
    std::string m_strModel;
    std::string m_strSculptureModel;
    float m_fRecoverDelay = -1.0f;
    float m_fRange = 0.0f;
    float m_fScale = 1.0f;
};
