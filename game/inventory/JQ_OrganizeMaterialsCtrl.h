#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

class JQ_TopMenuCtrl;
enum class JQ_ItemTabType : std::uint8_t;

// The material-organising popup: merges the spare gear of one item tab in bulk.
class JQ_OrganizeMaterialsCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_OrganizeMaterialsCtrl, JQ_SimpleComp)
public:
    // Sets the popup up for the tab; vCloseDelegate runs when the popup is destroyed.
    void ResetCTRL(JQ_ItemTabType eTabType, Ref<JQ_TopMenuCtrl> vTopMenu, Shared<Callback> vCloseDelegate);
    // Whether the run of growth calls is going on.
    bool IsWorking() const { return m_isWorking; }

protected:
    bool m_isWorking = false;
};
