#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class PlayTween;
class TouchCollider;
class TweenScale;
} // namespace engine

class JQ_GameObjCtrl;
class JQ_SceneLoader;
class JQ_TimerCtrl;

// A stage button of the stage-select screen (grade marks, clear dot, lock, the zoom
// onto the current stage), and elsewhere the common way into a stage scene: a screen
// sets the stage id and calls LoadScene, and the loader is filled from the stage row.
class JQ_StageCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_StageCtrl, JQ_SimpleComp)
public:
    // The grade marks, best first.
    enum class JQ_Rank_Level : std::uint8_t { Perfect = 0, Good = 1, NotBad = 2, count = 3 };

    // Fills the loader from the stage row and makes the stage the current one; false
    // without a loader or a row.
    virtual bool ResetLoader();
    // Saves the whole account first, then changes scene.
    virtual void SaveAccountAndLoadScene();
    // Takes the player into the stage when its loader can be prepared.
    virtual void LoadScene();
    // Touch, step two: the screen opens the preparation window.
    virtual void DoSTAGE();
    // Touch, step one: input off, the stage made current, the map zoomed in, the timer
    // restarted.
    virtual void DoDisableStageBtnSet();
    virtual void DoTweenWorldmapCtrl(bool bForward);

    // Marks, dot and lock from the character's record; the zoom when this is the target.
    void ResetStarSet(int iTargetStageID, Ref<engine::TweenScale> vTweener, Ref<engine::Object> vTweenParent);
    void InitScaleTweenCtrl(Ref<engine::TweenScale> vTweener, Ref<engine::Object> vTweenParent);
    void RestoreParent(Ref<engine::Object> vParent);
    void SetButtonLock(bool bLock);
    int GetTweenGroupID();
    // None when the array is missing or too short.
    Ref<engine::Object> GetRankingMark(JQ_Rank_Level eLevel);

    // The loader that LoadScene fills and runs; set by code when the control was made by code.
    const Ref<JQ_SceneLoader>& a_vLoader() const { return m_vLoader; }
    void a_vLoader(Ref<JQ_SceneLoader> vLoader) { m_vLoader = std::move(vLoader); }
    int a_iStageID() const { return m_iStageID; }
    void a_iStageID(int iStageID) { m_iStageID = iStageID; }

private:
    Ref<engine::TweenScale> m_vScaleTween;
    Ref<JQ_SceneLoader> m_vLoader;
    int m_iStageID = 0;
    std::vector<Ref<engine::Object>> m_vClearRankingMarkSet;
    Ref<engine::Object> m_vClearDot;
    Ref<engine::PlayTween> m_vWorldmapCtrl;
    Ref<JQ_GameObjCtrl> m_vAniCtrl;
    Ref<JQ_GameObjCtrl> m_vLock;
    Ref<engine::TouchCollider> m_vButtonCollider;
    Ref<JQ_TimerCtrl> m_vTimerCtrl;
};

// The stage buttons of one chapter, in stage order.
class JQ_StageBtnSetCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_StageBtnSetCtrl, JQ_SimpleComp)
public:
    // Refreshes every button, then the screen's star total.
    void ResetStageBtnSet(int iTargetStageID, Ref<engine::TweenScale> vTweener);
    // None when the array is missing or too short.
    Ref<engine::Object> GetStageBtn(int iIndex);

    const std::vector<Ref<engine::Object>>& a_vBtnSet() const { return m_vBtnSet; }
    void a_vBtnSet(std::vector<Ref<engine::Object>> vBtnSet) { m_vBtnSet = std::move(vBtnSet); }

private:
    Ref<engine::Object> m_vCurrentStageRoot;
    std::vector<Ref<engine::Object>> m_vBtnSet;
};

// Hides scene objects in battlefield and subjugation stages, once, when made.
class JQ_StageObjCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_StageObjCtrl, JQ_SimpleComp)
protected:
    void OnCreate() override;

private:
    std::vector<Ref<engine::Object>> m_vObjects;
    bool m_bSubjugate = false;
    bool m_bBattle = false;
};

// Aims the play-tween of its object at a part of the stage-select screen, once, when made.
class JQ_StageResetTargetCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_StageResetTargetCtrl, JQ_SimpleComp)
public:
    enum class TARGET_TYPE : std::uint8_t { None = 0, Root = 1, Camera = 2, Popup = 3, Worldmap = 4 };

protected:
    void OnCreate() override;

private:
    TARGET_TYPE m_eTargetType = TARGET_TYPE::None;
};

// Moves its object under a part of the stage-select screen, once, when made.
class JQ_StageSetParentCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_StageSetParentCtrl, JQ_SimpleComp)
public:
    enum class PARENT_TYPE : std::uint8_t { None = 0, Root = 1, Camera = 2, Popup = 3, Worldmap = 4 };

protected:
    void OnCreate() override;

private:
    PARENT_TYPE m_eParentType = PARENT_TYPE::None;
    bool m_bWorldPositionStays = false;
};
