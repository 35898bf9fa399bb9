#pragma once

#include <vector>

#include "game/hud/JQ_PlayerListCtrl.h"

class JQ_FieldPlayerListItemCtrl;

// The player list of a subjugation field.
class JQ_SubjugatePlayerListCtrl : public JQ_PlayerListCtrl {
    ENGINE_CLASS(JQ_SubjugatePlayerListCtrl, JQ_PlayerListCtrl)
public:
    void CalcRevivalTimer() override;
    bool Notify(JQ_NotifyType eNotify, std::int64_t lUnitID) override;
    void UPDATEITEM(JQ_NotifyType eNotify, Ref<JQ_CharacterCtrl> vCharCtrl) override;
    // Refreshes the list when the player opens it.
    void ResetSubjugatePlayerList();

    const std::vector<Ref<JQ_FieldPlayerListItemCtrl>>& a_vITEMs() const { return m_vITEMs; }

private:
    std::vector<Ref<JQ_FieldPlayerListItemCtrl>> m_vITEMs;
};
