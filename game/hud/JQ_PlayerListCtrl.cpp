/*
 * Finds the event's unit through the current play UI and either stores it as the main character or
 * passes it to UPDATEITEM, an empty hook here for derived lists to fill.
 */
#include "game/hud/JQ_PlayerListCtrl.h"

#include "game/foundation/JQ_UnitType.h"
#include "game/hud/JQ_NotifyType.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_PlayerListCtrl)

void JQ_PlayerListCtrl::CalcRevivalTimer() {}

bool JQ_PlayerListCtrl::Notify(JQ_NotifyType eNotify, std::int64_t lUnitID)
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    // No play UI, an unknown ID and a forwarded event all answer false.
    if (!vPlay) {
        return false;
    }
    auto vUnit = vPlay->FindUNIT<JQ_CharacterCtrl>(JQ_UnitType::Char, lUnitID);
    if (!vUnit) {
        return false;
    }
    // The main character is only recorded; the list draws no line for it.
    if (vUnit == vPlay->a_vMainChar()) {
        m_vMainChar = vUnit;
        return true;
    }
    UPDATEITEM(eNotify, vUnit);
    return false;
}

void JQ_PlayerListCtrl::UPDATEITEM(JQ_NotifyType eNotify, Ref<JQ_CharacterCtrl> vCharCtrl) {}
