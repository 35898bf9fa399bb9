#pragma once

#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_ResourceData;

// Shows a jackpot of one resource: its icon (halcon stones on the first sprite, anything
// else on the second) and its amount. The template decides how long it stays.
class JQ_JackPotCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_JackPotCtrl, JQ_SimpleComp)
public:
    void ResetUI(Shared<JQ_ResourceData> vResourceData, int iCount);
    // Shows only the sprite at iIndex, named strIconKey.
    void ResetIcon(int iIndex, const std::string& strIconKey);

private:
    std::vector<Ref<engine::Sprite>> m_vIcon;
    Ref<engine::Label> m_vCountLabel;
};
