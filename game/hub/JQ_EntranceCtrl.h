#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

class JQ_TimerCtrl;

enum class JQ_StageType : std::uint8_t;

// The notice shown when a networked stage starts: the world channel and, for open
// fields, a line about the field and the guild that holds it. Its timer removes it.
class JQ_EntranceCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_EntranceCtrl, JQ_SimpleComp)
public:
    // Needs the play scene with its stage and the game room's connection.
    void ResetCTRL();
    void ResetLabel(JQ_StageType eType, const std::string& strStageName, int iLocalNo);

private:
    // 0 the channel line, 1 the field line.
    std::vector<Ref<engine::Label>> m_vLabel;
    Ref<JQ_TimerCtrl> m_vDestroyTimer;
};
