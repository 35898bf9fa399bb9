/*
 * Carries a companion's experience, gear set, class, equipment lists and guild member as one
 * bundle. The constructor takes everything at once and the rest is const getters, so there is no
 * half-filled state to guard against.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/model/JQ_GearSetType.h"

// Names are enough for types held through handles; the two enum headers are included because the
// field defaults use their enumerators.
class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;
class JQ_GuildMember;

using engine::Shared;

// One territory companion: a guild member's character as the server returned it. Set
// once when made; nothing changes it afterwards.
class JQ_TerritoryAlong {
public:
    JQ_TerritoryAlong(std::int64_t lExp, JQ_GearSetType eGearSet, JQ_ClassType eClassType,
                      std::vector<Shared<JQ_GearItem>> vGEARs, std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                      std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                      std::vector<Shared<JQ_AncientForce>> vANCIENTs, Shared<JQ_GuildMember> vGuildMember);

    std::int64_t a_lExp() const { return m_lExp; }
    JQ_GearSetType a_eGearSet() const { return m_eGearSet; }
    JQ_ClassType a_eClassType() const { return m_eClassType; }
    // The list getters return references into this object, so they must not outlive it. Const
    // covers the list itself, not the items its handles point to.
    const std::vector<Shared<JQ_GearItem>>& a_vGEARs() const { return m_vGEARs; }
    const std::vector<Shared<JQ_CharSkillBase>>& a_vSKILLs() const { return m_vSKILLs; }
    const std::vector<Shared<JQ_CostumeItem>>& a_vCOSTUMEs() const { return m_vCOSTUMEs; }
    const std::vector<Shared<JQ_AncientForce>>& a_vANCIENTs() const { return m_vANCIENTs; }
    const Shared<JQ_GuildMember>& a_vGuildMember() const { return m_vGuildMember; }

private:
    std::int64_t m_lExp = 0;
    JQ_GearSetType m_eGearSet = JQ_GearSetType::set_0;
    // The constructor sets every field, so these defaults never show in an object built through
    // it.
    JQ_ClassType m_eClassType = JQ_ClassType::count;
    std::vector<Shared<JQ_GearItem>> m_vGEARs;
    std::vector<Shared<JQ_CharSkillBase>> m_vSKILLs;
    std::vector<Shared<JQ_CostumeItem>> m_vCOSTUMEs;
    std::vector<Shared<JQ_AncientForce>> m_vANCIENTs;
    Shared<JQ_GuildMember> m_vGuildMember;
};
