#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/pvp/JQ_RaidSlotInfo.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_CharacterDB;
class JQ_RaidPrepareCtrl;

// One place of the raid party on the preparation screen: the player or a companion,
// with face, name and rating at the selected difficulty.
class JQ_RaidInviteSlotCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RaidInviteSlotCtrl, JQ_SimpleComp)
public:
    enum class JQ_SlotState : std::int32_t { full = 0, empty = 1 };
    enum class JQ_SlotLabel : std::int32_t { nickname = 0, rating = 1 };

    // Stores the record (none for an empty slot) and the name, and redraws.
    void ResetSLOT(Shared<JQ_CharacterDB> vCharDB, std::string strNickName);
    // Full or empty look; with a record, its face, rating and name.
    void CalcSLOTSTATE();
    void ResetINFO(const std::string& strNickName);

    JQ_RaidSlotInfo eINDEX() const { return m_eSLOTINDEX; }
    bool IsEmpty() const { return m_vCharDB == nullptr; }
    const Shared<JQ_CharacterDB>& a_vCharDB() const { return m_vCharDB; }
    const std::string& a_strNickName() const { return m_strNickName; }
    void a_vParentCTRL(Ref<JQ_RaidPrepareCtrl> vParent) { m_vParentCTRL = std::move(vParent); }

private:
    Shared<JQ_CharacterDB> m_vCharDB;
    std::string m_strNickName;
    JQ_RaidSlotInfo m_eSLOTINDEX = JQ_RaidSlotInfo::count;
    Ref<JQ_RaidPrepareCtrl> m_vParentCTRL;
    std::vector<Ref<engine::Object>> m_vSlotState;
    Ref<engine::Sprite> m_vFaceIcon;
    std::vector<Ref<engine::Label>> m_vLabels;
};
