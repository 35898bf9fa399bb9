#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_GameObjCtrl;

// The strip over another player's model: nickname, level, attack, defence and health.
class JQ_UserShortInfoCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_UserShortInfoCtrl, JQ_SimpleComp)
public:
    enum class JQ_ShortInfoLabelType : std::uint8_t {
        user_nickname = 0,
        user_level = 1,
        user_ap = 2,
        user_dp = 3,
        user_hp = 4,
        count = 5
    };

    JQ_UserShortInfoCtrl();

    void Enable();
    void Close();
    void ResetShortInfoCtrl(Shared<JQ_CharacterDB> vUserDB, Ref<JQ_CharacterCtrl> vUserCtrl);
    void ResetValuse(Shared<JQ_CharacterDB> vUserDB, Ref<JQ_CharacterCtrl> vUserCtrl);
    // None when the array is missing or too short.
    Ref<engine::Label> GetShortInforLabel(JQ_ShortInfoLabelType eTYPE);

private:
    Ref<JQ_GameObjCtrl> m_vGameObjCtrl;
    std::vector<Ref<engine::Label>> m_vShortStatValues;
};
