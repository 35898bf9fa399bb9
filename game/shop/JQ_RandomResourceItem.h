#pragma once

#include "engine/core/Json.h"
#include "game/api/core/JQ_ResourceType.h"

// A random resource won by a mission reward.
class JQ_RandomResourceItem {
public:
    static constexpr const char* m_strTypeKEY = "Type";
    static constexpr const char* m_strValueKEY = "Value";

    // An empty node changes nothing.
    virtual ~JQ_RandomResourceItem() = default;
    virtual void FromJSON(const engine::Json& vNode);

    JQ_ResourceType a_eType() const { return m_eType; }
    int a_iValue() const { return m_iValue; }

private:
    JQ_ResourceType m_eType = JQ_ResourceType::count;
    int m_iValue = 0;
};
