#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

class JQ_CharacterCtrl;

enum class JQ_NotifyType : std::uint8_t;

// Base of the field player lists: takes the party events the panel forwards, finds the
// unit and hands every event about another player to the list.
class JQ_PlayerListCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_PlayerListCtrl, JQ_SimpleComp)
public:
    virtual void CalcRevivalTimer();
    // True when the event was about the main unit, which is only recorded.
    virtual bool Notify(JQ_NotifyType eNotify, std::int64_t lUnitID);
    virtual void UPDATEITEM(JQ_NotifyType eNotify, Ref<JQ_CharacterCtrl> vCharCtrl);

    const Ref<JQ_CharacterCtrl>& a_vMainChar() const { return m_vMainChar; }

protected:
    Ref<JQ_CharacterCtrl> m_vMainChar;
};
