#pragma once

#include "engine/core/DateTime.h"
#include "game/api/core/JQ_ResourceType.h"

// One logged drop of a reinforce material, stamped with the local time it was logged.
class JQ_ReinforceMaterialInfo {
public:
    void ResetINFO(JQ_ResourceType eType, int iCount);

    JQ_ResourceType a_eResourceType() const { return m_eResourceType; }
    int a_iCount() const { return m_iCount; }
    engine::DateTime a_vDateTime() const { return m_vDateTime; }

private:
    JQ_ResourceType m_eResourceType = JQ_ResourceType::count;
    int m_iCount = 0;
    engine::DateTime m_vDateTime;
};
