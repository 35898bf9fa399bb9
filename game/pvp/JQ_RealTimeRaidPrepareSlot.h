#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"

namespace engine {
class Label;
}

class JQ_CharacterCtrl;
enum class JQ_RealTimeRoomType : std::uint8_t;

// One pedestal of the real-time raid room: the member standing on it and its board.
// The scene sets three of them up; a copy acts on the same objects.
struct JQ_RealTimeRaidPrepareSlot {
    ENGINE_STRUCT(JQ_RealTimeRaidPrepareSlot)
public:
    // Shows the member with its level, nickname and attack and defence; none does nothing.
    void ResetInfo(engine::Ref<JQ_CharacterCtrl> vCHAR);
    void ResetInfo(int iLevel, const std::string& strNickName, int iAP, int iDP);
    // An empty place: the mark of the room's kind, no board, no host mark.
    void Clear(JQ_RealTimeRoomType eType);

    const engine::Ref<engine::Object>& a_vCharSLOT() const { return m_CharSLOT; }
    const engine::Ref<JQ_CharacterCtrl>& a_vCharacterCTRL() const { return m_vCharacterCTRL; }
    std::uint8_t a_btHostNo() const { return m_btHostNo; }
    // Also refreshes the host mark of a held place.
    void a_btHostNo(std::uint8_t btHostNo);
    // A member is shown and its team is the announced host.
    bool isHost() const;

    engine::Ref<JQ_CharacterCtrl> m_vCharacterCTRL;
    std::uint8_t m_btHostNo = 0;
    engine::Ref<engine::Object> m_CharSLOT;
    engine::Ref<engine::Object> m_Board;
    engine::Ref<engine::Label> m_LevelLabel;
    engine::Ref<engine::Label> m_NickNameLabel;
    engine::Ref<engine::Label> m_APValueLabel;
    engine::Ref<engine::Label> m_DPValueLabel;
    engine::Ref<engine::Object> m_HostSet;
    engine::Ref<engine::Object> m_AutoSet;
    engine::Ref<engine::Object> m_InviteSet;

private:
    void ShowHostMark();
};
