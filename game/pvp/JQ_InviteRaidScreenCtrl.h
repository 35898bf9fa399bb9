#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
}

enum class JQ_RaidStageDifficulty : std::int32_t;

// The text panel of a raid invitation: who asks, at which difficulty, and the keys held
// against the one a raid costs.
class JQ_InviteRaidScreenCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_InviteRaidScreenCtrl, JQ_SimpleComp)
public:
    void UpdateKeyCount();
    void UpdateMsg(const std::string& strName);
    // A value outside the difficulties leaves the label as it is.
    void UpdateStageLevel(JQ_RaidStageDifficulty eDifficulty);

protected:
    void OnCreate() override;

private:
    Ref<engine::Label> m_vMsgLabel;
    Ref<engine::Label> m_vStageLevelLabel;
    Ref<engine::Label> m_vKeyCountLabel;
};
