#pragma once

#include "game/data/model/JQ_CharSkillBase.h"

// A character skill that is used in play: range, revise, reuse and rate from its row.
class JQ_ActiveSkill : public JQ_CharSkillBase {
public:
    float GetReviseMIN() override;
    float GetReviseMAX() override;
    float GetRangeMIN() override;
    float GetRangeMAX() override;
    // Shortened for an active ancient skill by the learned ancient final passive.
    float GetReuseTime() override;
    int GetRate() override;
};
