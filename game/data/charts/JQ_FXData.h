/*
 * Ties a prefab name to a character class; Load fills both, and the getters only read them.
 */
#pragma once

#include <string>

#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_ClassType.h"

// One effect object template of a character class.
class JQ_FXData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    JQ_ClassType a_eClassType() const { return m_eClassType; }
    const std::string& a_strPrefabsName() const { return m_strPrefabsName; }

private:
    // Stays none when the sheet gives no class.
    JQ_ClassType m_eClassType = JQ_ClassType::none;
    std::string m_strPrefabsName;
};
