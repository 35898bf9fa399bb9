#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"

class JQ_TerritoryAlong;

using engine::Shared;

// The territory and plunder battle set-up of the signed-in player, kept by the sign-in
// manager across scene changes.
class JQ_TerritoryConfig {
public:
    // Text key of the name of the plunder stage started last.
    const std::string& a_strPlunderNameKey() const { return m_strPlunderNameKey; }
    void a_strPlunderNameKey(std::string strValue) { m_strPlunderNameKey = std::move(strValue); }
    // The attack flag that plunder stage was started with.
    bool a_bPlunderDefence() const { return m_bPlunderDefence; }
    void a_bPlunderDefence(bool bValue) { m_bPlunderDefence = bValue; }
    // The companions chosen for territory battles, in the order chosen.
    std::vector<Shared<JQ_TerritoryAlong>>& a_vTerritoryMemberList() { return m_vTerritoryMemberList; }
    const std::vector<Shared<JQ_TerritoryAlong>>& a_vTerritoryMemberList() const
    {
        return m_vTerritoryMemberList;
    }
    // Chart id of the territory area last selected on the war tab.
    int a_iAlongTerritoryID() const { return m_iAlongTerritoryID; }
    void a_iAlongTerritoryID(int iValue) { m_iAlongTerritoryID = iValue; }
    // The attacker's team or guild name shown in a plunder stage.
    const std::string& a_strPlunderAttackGuild() const { return m_strPlunderAttackGuild; }
    void a_strPlunderAttackGuild(std::string strValue) { m_strPlunderAttackGuild = std::move(strValue); }
    // Set when a plunder stage's result ended the plunder; the hub clears it.
    bool a_bPlunderEndCheck() const { return m_bPlunderEndCheck; }
    void a_bPlunderEndCheck(bool bValue) { m_bPlunderEndCheck = bValue; }

private:
    std::string m_strPlunderNameKey;
    bool m_bPlunderDefence = false;
    std::vector<Shared<JQ_TerritoryAlong>> m_vTerritoryMemberList;
    int m_iAlongTerritoryID = 1;
    std::string m_strPlunderAttackGuild;
    bool m_bPlunderEndCheck = false;
};
