#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/ui/JQ_UIBase.h"

namespace engine {
class Label;
class Localize;
class PlayTween;
class Sprite;
class TweenAlpha;
class TweenPosition;
class TweenScale;
} // namespace engine

class JQ_CharacterDB;
class JQ_ExploreButtonCtrl;
class JQ_HottimeCtrl;
class JQ_StageCtrl;
class JQ_StageDB;
class JQ_StagePrepareCtrl;

// The stage-selection screen: the story chapters on a world map, the preparation window
// of the touched stage, consecutive exploring and the chapter's stars and best drop.
class JQ_StageUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_StageUI, JQ_UIBase)
public:
    // Map decorations, by kind.
    enum class JQ_MapObjectType : std::uint8_t { map_icon = 0, map_fx = 1, map_mask = 2 };
    // Tints of the stage icons.
    enum class JQ_PrevIconColorType : std::uint8_t { enable = 0, disable = 1 };
    // The daily missions whose gear the stage icons point at, by mission id.
    enum class JQ_PrevIconRewardType : std::int32_t {
        weapon = 107,
        sub_armor = 108,
        armor = 109,
        accessory = 110
    };

    // Opens the preparation window on a stage; bActive is true when the window itself
    // moves to a neighbouring stage, which keeps the boosts as they are.
    void OnSTAGE(int iStageID, bool bActive) override;
    // Closes the preparation window and zooms the map back out.
    virtual void ClosePrepare();
    // Change of the shown chapter.
    virtual void OnNEXT();
    virtual void OnPREV();
    void SelectChapter(int iIndex);
    // The later steps of a chapter change, bound to the ends of its animations.
    virtual void OnFinishEXIT();
    virtual void OnFinishMOVE();
    virtual void OnFinishENTER();
    // Zooms the map onto the current stage (false) or back out (true).
    void OnDisableStageBtnSet(bool bEnable);
    // Refreshes the star total and the best drop grade.
    void CalcStarCount();
    // Starts and stops the countdown of consecutive exploring.
    void ResetConsecutivelyExplore();
    void CancelConsecutivelyExplore();
    // Hides the screen's menus while a full-screen popup shows; false shows them again.
    void HideMenu(bool bActive);
    // The first active button of the shown chapter with that stage id; none without.
    Ref<JQ_StageCtrl> GetCurrentStageCtrl(int iStageID);
    // None when the array is missing or too short.
    Ref<engine::Object> GetMapObject(JQ_MapObjectType eType);
    // Leaves for the stage of the open window, saving the whole account first.
    void SaveAccountAndLoadScene(Ref<JQ_SceneLoader> vLoader) override;

    const Ref<JQ_StagePrepareCtrl>& a_vPrepareWindow() const { return m_vPrepareWindow; }
    // The world-map root.
    const Ref<engine::Object>& a_vSTAGERoot() const { return m_vSTAGERoot; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTouchBackButton() override;

    virtual void ResetSTAGEs();
    virtual void ResetMAPOBJECTs();

private:
    void ResetMapIconObjList();
    void ResetTweenPOS(int iGroupID);
    void OnStageObjectTween(bool bActive);
    void OnStageObjectIcon();
    void ResetDefaultPrevIcon();
    void UpdatePrevIconTween(const std::string& strName);
    void ResetEvent();
    void ConsecutivelyExploreTime();
    // The common start of the three ways to change chapter.
    void BeginChapterChange(Ref<engine::PlayTween> vEnter, Ref<engine::PlayTween> vExit, int iChapterID);
    void ShowToggleSet(bool bShow);
    // The handled case of the back key on the prepare window; false when none applied.
    bool BackOnPrepareWindow();
    // The better-gear offer stands open over the screen.
    static bool IsShiftOfferOpen();
    // Once the offer is answered: the window held behind it opens, or the open window
    // shows the gear just worn.
    void AfterShiftOffer();

    float m_fConsecutivelyTime = 0.0f;
    std::vector<bool> m_vHideList;
    Ref<engine::PlayTween> m_vEnterPrevCtrl;
    Ref<engine::PlayTween> m_vExitPrevCtrl;
    Ref<engine::PlayTween> m_vEnterNextCtrl;
    Ref<engine::PlayTween> m_vExitNextCtrl;
    Ref<engine::PlayTween> m_vEnterCtrl;
    Ref<engine::PlayTween> m_vExitCtrl;
    Ref<engine::PlayTween> m_vStageSetCtrl;
    Ref<engine::Object> m_vChapterParent;
    Ref<engine::TweenPosition> m_vMoveCtrl;
    Ref<engine::Object> m_vChapterSET;
    Ref<engine::Object> m_vSTAGERoot;
    std::vector<Ref<engine::Object>> m_vMapObjects;
    Ref<engine::Object> m_vToggleSET;
    Ref<engine::Object> m_vButtonP;
    Ref<engine::Object> m_vButtonN;
    Ref<engine::Localize> m_vSubTitleKEY;
    Ref<engine::Localize> m_vTitleKEY;
    Ref<JQ_StagePrepareCtrl> m_vPrepareWindow;
    Ref<JQ_ExploreButtonCtrl> m_vExploreButtonCtrl;
    Ref<engine::Object> m_vConsecutively;
    Ref<engine::Label> m_vConsecutivelyTimeLabel;
    Ref<JQ_HottimeCtrl> m_vHottimeCtrl;
    Ref<engine::Label> m_vStarCountLabel;
    Ref<engine::Label> m_vMaxDropGrade;
    Ref<engine::Object> m_vPrevParent;
    std::vector<Ref<engine::Object>> m_vStageObjTween;
    std::vector<Ref<engine::TweenAlpha>> m_vPrevIconAlphaTween;
    std::vector<Ref<engine::TweenScale>> m_vPrevIconScaleTween;
    std::vector<Ref<engine::Label>> m_vPrevIconMissionLabel;
    std::vector<Ref<engine::Sprite>> m_vPrevIconSprite;
    std::vector<glm::vec4> m_vPrevIconColor;
    Ref<engine::TweenScale> m_vCurrentStageTween;
    Shared<JQ_CharacterDB> m_vCHAR;
    Shared<JQ_StageDB> m_vStageDB;
    Ref<engine::PlayTween> m_vENTER;
    Ref<engine::Object> m_vSTAGEs;
    std::vector<std::string> m_vMapIconOBJs;
    // The stage whose preparation window waits for the better-gear offer; 0 for none.
    int m_iHeldStageID = 0;
    bool m_bHeldActive = false;
    bool m_bShiftOfferOpen = false;
};
