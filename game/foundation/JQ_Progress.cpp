/*
 * Blends hand-set values, web requests and engine operations into one number by taking the least,
 * so the slowest source holds the result back. Init must come before the Add calls, since it
 * empties all three lists.
 */
#include "game/foundation/JQ_Progress.h"

#include <algorithm>

#include "engine/core/Operation.h"
#include "game/foundation/JQ_ProgressValue.h"
#include "game/foundation/JQ_WWW.h"

Shared<JQ_Progress> JQ_Progress::a_inst()
{
    if (!m_inst) {
        m_inst = Shared<JQ_Progress>::Make();
    }
    return m_inst;
}

void JQ_Progress::Init(float fMIN, float fRANGE, float fWWW_MIN, float fWWW_RANGE)
{
    Clear();
    // A start of 0.7 with a range of 0.5 would reach 1.2, so the range becomes 0.3.
    m_fWWW_RANGE = fWWW_MIN + fWWW_RANGE > 1.0f ? 1.0f - fWWW_MIN : fWWW_RANGE;
    m_fWWW_MIN = std::clamp(fWWW_MIN, 0.0f, 1.0f);
    m_fRANGE = fMIN + fRANGE > 1.0f ? 1.0f - fMIN : fRANGE;
    m_fMIN = std::clamp(fMIN, 0.0f, 1.0f);
}

void JQ_Progress::Clear()
{
    m_vVALUEs.clear();
    m_vWWWs.clear();
    m_vOPs.clear();
}

void JQ_Progress::Add(const Shared<JQ_ProgressValue>& vValue)
{
    if (vValue) {
        m_vVALUEs.push_back(vValue);
    }
}

void JQ_Progress::Add(const Shared<JQ_WWW>& vWWW)
{
    if (vWWW && !vWWW->a_strURL().empty()) {
        m_vWWWs.push_back(vWWW);
    }
}

void JQ_Progress::Add(const std::shared_ptr<engine::Operation>& vOP)
{
    if (vOP && !vOP->IsDone()) {
        m_vOPs.push_back(vOP);
    }
}

float JQ_Progress::GetValue()
{
    // With no source left, this stays 1 and the result is the end of the overall range.
    float fValue = 1.0f;
    for (const auto& vValue : m_vVALUEs) {
        if (vValue) {
            fValue = std::min(fValue, vValue->a_fValue());
        }
    }
    for (auto& vWWW : m_vWWWs) {
        if (!vWWW) {
            continue;
        }
        if (vWWW->a_strURL().empty()) {
            // The slot is emptied, not erased, because erasing would invalidate the running loop;
            // Clear removes it.
            vWWW = nullptr;
            continue;
        }
        fValue = std::min(fValue, m_fWWW_MIN + m_fWWW_RANGE * vWWW->a_fProgress());
    }
    for (auto& vOP : m_vOPs) {
        if (!vOP) {
            continue;
        }
        if (vOP->IsDone()) {
            vOP = nullptr;
            continue;
        }
        fValue = std::min(fValue, vOP->Progress());
    }
    // A start of 0.5, range 0.5 and least value 0.4 give 0.7.
    return m_fMIN + fValue * m_fRANGE;
}
