#pragma once

#include "game/foundation/JQ_Components.h"

// The result window of a stage.
class JQ_ResultCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ResultCtrl, JQ_Component)
public:
    // Revives the player in the play scene, paid or not, then plays the window's cutscene.
    void OnResurrection(bool isPay);
    // Closes the arena match wait popup of the window.
    void DestroyWaitUI();
};
