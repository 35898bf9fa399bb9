#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_ItemSkill;

// The item-skill popup: the skill's name, icon and explanation, and for each of its
// stats the present value beside the value at the highest skill level.
class JQ_ItemSkillInfoCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ItemSkillInfoCtrl, JQ_SimpleComp)
public:
    // Draws the skill; without one the popup keeps what it showed. Lines past the
    // skill's stats keep their old texts.
    void ResetINFO(const Shared<JQ_ItemSkill>& vSkill);

    virtual Ref<engine::Localize> GetSkillStatNAME(int iIndex);
    virtual Ref<engine::Label> GetSkillStatCUR(int iIndex);
    virtual Ref<engine::Label> GetSkillStatNEXT(int iIndex);

private:
    Ref<engine::Localize> m_vSkillName;
    Ref<engine::Sprite> m_vSkillIcon;
    Ref<engine::Localize> m_vSkillExplain;
    std::vector<Ref<engine::Localize>> m_vSkillStatNAMEs;
    std::vector<Ref<engine::Label>> m_vSkillStatCURs;
    std::vector<Ref<engine::Label>> m_vSkillStatNEXTs;
};
