#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

// The top bar's mission menu: periodic, loop and challenge missions, each with a new
// mark while a reward of its kind waits.
class JQ_ArchivePopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ArchivePopupCtrl, JQ_SimpleComp)
public:
    // Indices of the new marks.
    enum class JQ_NewObjects : std::uint8_t { Mission = 0, Archieve = 1, Challenge = 2, Count = 3 };

    // Buttons: open the mission window on the daily, the loop or the challenge
    // missions and close this menu; the close button.
    void OnOpenMissionPopup();
    void OnOpenArchivePopup();
    void OnOpenChallengeMissionPopup();
    void OnDestroyPopup();

protected:
    // The marks are worked out once, as the menu opens.
    void OnCreate() override;

private:
    void ShowNewObject(JQ_NewObjects eIndex);

    std::vector<Ref<engine::Object>> m_vNewObjects;
};
