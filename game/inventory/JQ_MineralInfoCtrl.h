#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

// The player's stock of the ten minerals by name and count.
class JQ_MineralInfoCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MineralInfoCtrl, JQ_SimpleComp)
public:
    // Name keys by mineral; the costume stone has none.
    static const std::array<const char*, 9> m_strResourceName;

    // Fills names and counts from the account.
    void ResetINFO();
    // Kept for the panel's hosts; it does nothing.
    void ShowSourcePopup(int val);

    virtual Ref<engine::Object> GetElementSet(JQ_MineralType eType);
    virtual Ref<engine::Label> GetMineralNameSet(JQ_MineralType eType);
    virtual Ref<engine::Label> GetMineralValueSet(JQ_MineralType eType);

private:
    std::vector<Ref<engine::Object>> m_vElementSet;
    std::vector<Ref<engine::Label>> m_vNameSet;
    std::vector<Ref<engine::Label>> m_vValueSet;
};
