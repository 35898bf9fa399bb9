#pragma once

#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Label;
class ScrollView;
class Sprite;
} // namespace engine

class JQ_ShopBase;
class JQ_ShopData;
class JQ_StageData;

// One floor of the tower's list: its number, lock, reward marks and the selection arrow.
class JQ_KayaStageItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_KayaStageItemCtrl, JQ_SimpleComp)
public:
    // Selects this row's floor in the hub's tower window.
    void OnClickStage();
    void UpdateInfo(bool bLock);
    void UpdateRewardIcon(bool bActive, const std::string& strIcon);
    void UpdateButtonActive(bool bActive);

    int a_iSelectStageLevel() const { return m_iSelectStageLevel; }
    void a_iSelectStageLevel(int iLevel) { m_iSelectStageLevel = iLevel; }
    int a_iSelectStageID() const { return m_iSelectStageID; }
    void a_iSelectStageID(int iStageID) { m_iSelectStageID = iStageID; }
    // The position of the selected floor, shared by every row.
    static int a_iCurrentSelectButton() { return m_iCurrentSelectButton; }
    static void a_iCurrentSelectButton(int iPosition) { m_iCurrentSelectButton = iPosition; }

private:
    static inline int m_iCurrentSelectButton = 0;

    int m_iSelectStageLevel = 0;
    int m_iSelectStageID = 0;
    std::vector<Ref<engine::Object>> m_vLock;
    std::vector<Ref<engine::Label>> m_vStageLevel;
    // 0 the active button, 1 its inactive look.
    std::vector<Ref<engine::Object>> m_vButton;
    std::vector<Ref<engine::Object>> m_vRewardIcon;
    std::vector<Ref<engine::Sprite>> m_vRewardSprite;
    Ref<engine::Object> m_vSelectArrow;
};

// The tower window of the hub: the floors as rows, the lowest one not yet cleared
// selected, the floor's grade, clear count and two rewards, the player's grade and the
// highest floor cleared. A floor is entered with a tower key once every floor below it
// is cleared.
class JQ_KayaPrepareCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_KayaPrepareCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strInfoKEY = "text_key_url_kaya_explanation_global";

    // Fills the whole window.
    void Init();
    // Back to the lowest floor not cleared.
    void OnClick_NextStageSort();
    void OnClick_KayaInfo();
    void OnClick_InsertDungeon();
    void OnLoadScene();
    void DoNpcTalkNext();
    // Closes the open box first, else the window.
    void OnClickExit();
    void UpdateStageInfo(int iStageLevel);
    void UpdateItemButton();

    void InitStage();
    void CalcuFinalClearStage();
    void AddStageItem();
    void ResetStageItemList();
    void PickRewardItem();
    void UpdateReward();
    void CalcuScroll();
    void SelectStage();
    void StageGradeSetting();
    void MyPlayerGradeSetting();
    void UpdateClearCount();
    void UpdateTopClearFloor();

    int a_iCurrentLevel() const { return m_iCurrentLevel; }
    int a_iCurrentClear() const { return m_iCurrentClear; }
    const Shared<JQ_StageData>& a_vCurrentStage() const { return m_vCurrentStage; }
    const std::vector<Ref<JQ_KayaStageItemCtrl>>& a_vStageItemList() const { return m_vStageItemList; }
    const Shared<JQ_ShopData>& a_vFirstReward() const { return m_vFirstReward; }
    const Shared<JQ_ShopData>& a_vSecondReward() const { return m_vSecondReward; }
    const Ref<engine::Object>& a_vRequestMsgUI() const { return m_vRequestMsgUI; }

private:
    void StartStage(int iStageID);
    // A one-button box with the localized key, kept as the open box.
    void ShowMessage(const std::string& strKEY);

    Ref<engine::Object> m_vRequestMsgUI;
    int m_iCurrentLevel = 1;
    int m_iCurrentClear = 0;
    int m_iNpcTalkIndex = 0;
    std::vector<Ref<JQ_KayaStageItemCtrl>> m_vStageItemList;
    std::vector<Shared<JQ_StageData>> m_vStageList;
    std::vector<Shared<JQ_ShopBase>> m_vRewardData;
    Shared<JQ_StageData> m_vCurrentStage;
    Shared<JQ_ShopData> m_vFirstReward;
    Shared<JQ_ShopData> m_vSecondReward;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    Ref<engine::Object> m_vInsertButton;
    Ref<engine::Label> m_vStageGrade;
    Ref<engine::Label> m_vMyGrade;
    Ref<engine::Label> m_vStageClearCount;
    Ref<engine::Label> m_vStageTopClearFloor;
    Ref<engine::Object> m_vCompleteIcon;
    Ref<engine::Object> m_vLockIcon;
    std::vector<Ref<engine::Sprite>> m_vRewardItemIcon;
    std::vector<Ref<engine::Label>> m_vRewardItemCount;
    std::vector<Ref<engine::Label>> m_vRewardItemName;
    std::vector<std::string> m_vNpcTalkKEYs;
    Ref<engine::Label> m_vNpcTalk;
    Ref<engine::Object> m_vNpcTalkNextCursor;
};
