#pragma once

#include "game/foundation/JQ_Components.h"
#include "game/hub/E_ExploreButtonType.h"

namespace engine {
class Label;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_AccountCtrl;
class JQ_CharacterDB;
class JQ_SceneLoader;
class JQ_StageDB;
class JQ_StagePrepareCtrl;
class JQ_StageUI;

// An explore button of the preparation window: starts the shown stage once, or starts
// consecutive exploring, in which the stage-select screen starts it again after every
// return.
class JQ_ExploreButtonCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ExploreButtonCtrl, JQ_Component)
public:
    // Binds the button to the window and the current stage, and sets its captions.
    void ResetExploreButton(Ref<JQ_StagePrepareCtrl> vParent);
    // Starts the current stage once with the window's reservations.
    void StarExplore();
    // Checks the adventure points and starts the countdown on the screen.
    void ConsecutivelyExplore(Ref<JQ_StageUI> vUI);
    // The stage may be started; shows the refusal itself.
    bool CheckNextStage();
    // The stage row has a previous stage, and it was cleared.
    bool CheckPrevStage();
    // The server admitted the start: settings saved, the stage's scene loaded.
    void OnAPIComplete();

    static Ref<JQ_AccountCtrl> a_vAccountCtrl();

private:
    Ref<JQ_StagePrepareCtrl> m_vParent;
    Shared<JQ_CharacterDB> m_vCHAR;
    Shared<JQ_StageDB> m_vStageDB;
    E_ExploreButtonType m_eButtonType = E_ExploreButtonType::Explore_Basic;
    Ref<engine::Sprite> m_vSprite;
    Ref<engine::TouchCollider> m_vCollider;
    Ref<engine::Label> m_vTEXT;
    Ref<engine::Label> m_vPoint;
    Ref<JQ_SceneLoader> m_vSceneLoader;
};
