#pragma once

#include <cstdint>
#include <vector>

#include "game/hud/JQ_PlayerListCtrl.h"

namespace engine {
class Grid;
class Label;
class Object;
class TouchCollider;
} // namespace engine

class JQ_FieldPlayerListItemCtrl;

// The information labels of the subjugation player list, by index.
enum class JQ_SubjugateInfoLabel : std::int32_t {
    Kill = 0,
    Death = 1,
    Titile = 2,
    Participants = 3,
    count = 4
};

// The player list of a subjugation field: one line per other player present, the
// field's name and the participants out of the field's room.
class JQ_SubjugatePlayerListCtrl : public JQ_PlayerListCtrl {
    ENGINE_CLASS(JQ_SubjugatePlayerListCtrl, JQ_PlayerListCtrl)
public:
    static constexpr int kMaxParticipants = 15;

    void CalcRevivalTimer() override;
    // Always false.
    bool Notify(JQ_NotifyType eNotify, std::int64_t lUnitID) override;
    void UPDATEITEM(JQ_NotifyType eNotify, Ref<JQ_CharacterCtrl> vCharCtrl) override;
    void EntryITEM(Ref<JQ_CharacterCtrl> vCharCtrl);
    void EreaseITEM(Ref<JQ_CharacterCtrl> vCharCtrl);
    // Refreshes the list when the player opens it.
    void ResetSubjugatePlayerList();
    void ResetSubjugateInfoLabels();
    void ResetTITLE();
    // The close button: switches off the back area the panel put up.
    void CloseSubjugate(Ref<engine::TouchCollider> vBackCollider);
    // None when the array is missing or too short.
    Ref<engine::Label> GetSubjugateInfoLabel(JQ_SubjugateInfoLabel eLABEL);

    const std::vector<Ref<JQ_FieldPlayerListItemCtrl>>& a_vITEMs() const { return m_vITEMs; }

private:
    std::vector<Ref<JQ_FieldPlayerListItemCtrl>> m_vITEMs;
    Ref<engine::Grid> m_vGrid;
    std::vector<Ref<engine::Label>> m_vSubjugateInfoLabels;
    // Says so while nobody else is in the field, in place of an empty list.
    Ref<engine::Object> m_vEmptyNote;
};
