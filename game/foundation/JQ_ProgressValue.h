#pragma once

// A progress source whose value (0 to 1) its owner sets by hand.
class JQ_ProgressValue {
public:
    float a_fValue() const { return m_fValue; }
    void a_fValue(float fValue) { m_fValue = fValue; }

private:
    float m_fValue = 0.0f;
};
