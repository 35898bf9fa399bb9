#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

enum class JQ_ResourceType : std::int32_t;

// The button beside a resource counter that opens the where-to-get popup.
class JQ_WantResourceCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_WantResourceCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strWantResourcePopup = "Prefabs/UI/Common/popup_want_resource";

    void OnActivatePOPUP();

private:
    JQ_ResourceType m_eResourceType{};
};
