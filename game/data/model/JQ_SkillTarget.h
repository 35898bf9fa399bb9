/*
 * Pairs a target handle with its score so that the picker can sort both together.
 */
#pragma once

#include <limits>

#include "engine/core/Handle.h"

// A candidate of the target picker with its score.
template <class T> class JQ_SkillTarget {
public:
    JQ_SkillTarget() = default;
    JQ_SkillTarget(float fPriority, engine::Ref<T> vTarget)
        : m_fPriority(fPriority), m_vTarget(std::move(vTarget))
    {
    }

    float a_fPriority() const { return m_fPriority; }
    void a_fPriority(float fPriority) { m_fPriority = fPriority; }
    const engine::Ref<T>& a_vTarget() const { return m_vTarget; }
    void a_vTarget(engine::Ref<T> vTarget) { m_vTarget = std::move(vTarget); }

private:
    // lowest() is the most negative float, whereas min() would be a tiny positive one; a default
    // entry thus ranks below any real score, negative ones included.
    float m_fPriority = std::numeric_limits<float>::lowest();
    engine::Ref<T> m_vTarget;
};
