#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Record.h"
#include "game/skills/JQ_AncientPartFlag.h"

enum class JQ_EquipPart : std::uint8_t;

// A character's record of one ancient group: the gear parts registered into it, the
// three liberation materials stored so far, whether its skill is liberated and whether
// its force is the one applied. A record, so another player's forces ride a callback.
class JQ_AncientForce : public engine::Record {
    ENGINE_CLASS(JQ_AncientForce, engine::Record)
public:
    static constexpr std::string_view m_strGroupIDKEY = "SetGroupID";
    static constexpr std::string_view m_strRegPartKEY = "RegPart";
    static constexpr std::string_view m_strApplyingKEY = "Applying";
    static constexpr std::string_view m_strResourceKEY = "Resource";
    static constexpr std::string_view m_strLiberateKEY = "Liberate";

    // An empty record of a group.
    explicit JQ_AncientForce(int iGroupID);
    // A record read from one server row.
    explicit JQ_AncientForce(const engine::Json& vDATA);
    // From another player's snapshot, which has only the group and the two flags.
    JQ_AncientForce(int iGroupID, bool bApplying, bool bLiberate);

    // Whether the flag holds the bit of a gear part; false for anything but weapon to ring.
    static bool IsRegPart(JQ_EquipPart eGearPart, JQ_AncientPartFlag ePartFlag);
    // The part's bit; none for anything but weapon to ring.
    static JQ_AncientPartFlag EquipPartToAncientPartFlag(JQ_EquipPart eGearPart);

    int a_iSetGroupID() const { return m_iSetGroupID; }
    bool a_bApplying() const { return m_bApplying; }
    JQ_AncientPartFlag a_eRegPart() const { return m_eRegPart; }
    void a_eRegPart(JQ_AncientPartFlag eRegPart) { m_eRegPart = eRegPart; }
    // The stored amounts, in the order of the liberate row's materials.
    const std::array<int, 3>& a_lResources() const { return m_lResources; }
    bool a_bLiberate() const { return m_bLiberate; }

private:
    int m_iSetGroupID = 0;
    JQ_AncientPartFlag m_eRegPart = JQ_AncientPartFlag::none;
    bool m_bApplying = false;
    std::array<int, 3> m_lResources{};
    bool m_bLiberate = false;
};
