/*
 * Declares the hub window that lets a player choose a difficulty, an element and a magnification
 * for the day dungeon and then enter the stage those choices lead to. The selections are held as
 * plain members next to the stage, the reward and the odin need that go with them, and the rest of
 * the hub can read them through const accessors. Button handlers take no argument, while the
 * shared Select and Update methods take the chosen value. Entering is split into a cost question,
 * a start and a scene load, with a separate public start for the tutorial.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/charts/JQ_Difficulty.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// Forward declarations are enough here because these types appear just as the targets of Ref and
// Shared handles; code that calls into them needs the full headers.
class JQ_HottimeCtrl;
class JQ_IndexCtrl;
class JQ_ShopBase;
class JQ_ShopData;
class JQ_StageData;

// The fixed underlying type lets the enum be passed by value to GetStageList without its header.
// It has to match the type in the enum's definition, or the two declarations conflict.
enum class JQ_ShopGoodsType : std::uint8_t;

// The day dungeon window of the hub: one boss stage per element at three difficulties.
// Today's element can be entered with a day key at magnification 1; every other entry
// is paid in odin, and the magnification multiplies the upgrade-stone reward.
class JQ_DayDungeonCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_DayDungeonCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strInfoKEY = "text_key_url_daily_explanation_global";

    JQ_DayDungeonCtrl();

    // Fills the whole window; vCloseFunc runs when it closes.
    void Init(Shared<Callback> vCloseFunc);
    // These three take no parameter, so each button binds to its own method; SelectStageLevel is
    // the form that takes the difficulty.
    void SelectStageLevel_Easy();
    void SelectStageLevel_Normal();
    void SelectStageLevel_Difficult();
    void SelectElement_Button();
    void SelectElement_Fire();
    void SelectElement_Ice();
    void SelectElement_Thunder();
    void SelectElement_Poison();
    void SelectElement_Dark();
    void SelectMagnification_Button();
    // The row's index is its magnification.
    void SelectMagnification(Ref<JQ_IndexCtrl> vRow);
    void OnClick_BossExplain();
    void OnClick_DayilInfo();
    // Checks the entry and asks for its cost, then starts.
    void OnClick_InsertDungeon();
    void StartInsert();
    // The tutorial's start of the current stage.
    void Tutorial_startDaily();
    void OnLoadScene();
    // Closes the open box first, else the window.
    void OnClickExit();

    void GetStageList(JQ_ShopGoodsType eType);
    JQ_ElementType GetElement();
    void UpdateInfo();
    void UpdateReward();
    void UpdateBossExplain();
    void UpdateInsertCost();
    void CalcurateStageID();
    void StageGradeSetting();
    void MyPlayerGradeSetting();
    void ResetEvent();
    void SelectStageLevel(JQ_Difficulty eLevel);
    void UpdateStageLevel(JQ_Difficulty eLevel);
    void UpdateElement(const std::string& strKey, JQ_ElementType eElement);
    void UpdateMagnification(int iMagnification);

    int a_iCurrentStageID() const { return m_iCurrentStageID; }
    int a_iNeedZiroCount() const { return m_iNeedZiroCount; }
    int a_iCurrentSelectElement() const { return m_iCurrentSelectElement; }
    int a_iCurrentOriginElement() const { return m_iCurrentOriginElement; }
    int a_iCurrentSelectMagnification() const { return m_iCurrentSelectMagnification; }
    JQ_Difficulty a_eCurrentSelectStageLevel() const { return m_eCurrentSelectStageLevel; }
    // Returns a reference to the member, so it follows the window when another stage is set. Copy
    // the Shared to hold on to one particular stage.
    const Shared<JQ_StageData>& a_vCurrentStage() const { return m_vCurrentStage; }
    const Shared<JQ_ShopData>& a_vCurrentReward() const { return m_vCurrentReward; }
    const Ref<engine::Object>& a_vRequestMsgUI() const { return m_vRequestMsgUI; }

protected:
    void OnCreate() override;

private:
    void StartStage(bool bTutorial);
    // The explanation pages of the current element; none for an unlisted stage.
    const std::vector<std::string>* BossExplainKEYs() const;
    bool HasDayKey() const;

    // Seven keys, one for each day of the week, so a day index must stay within 0 to 6.
    std::array<std::string, 7> m_vDayOfWeekKey;
    Ref<engine::Object> m_vRequestMsgUI;
    Shared<Callback> m_vCloseFunc;
    // Starts at Count rather than at a named element, so it has to be set before it is used as
    // one.
    JQ_ElementType m_eElement = JQ_ElementType::Count;
    int m_iCurrentDayOfWeek = 0;
    JQ_Difficulty m_eCurrentSelectStageLevel = JQ_Difficulty::easy;
    int m_iCurrentSelectElement = 0;
    // Starts at -1 while the selected element starts at 0, so the two do not compare equal before
    // they are set.
    int m_iCurrentOriginElement = -1;
    // Starts at 1, the neutral factor: a reward multiplied by it keeps its plain count.
    int m_iCurrentSelectMagnification = 1;
    int m_iCurrentSelectExplainBoss = 0;
    int m_iNeedZiroCount = 0;
    int m_iCurrentStageID = 0;
    Shared<JQ_StageData> m_vCurrentStage;
    Shared<JQ_ShopData> m_vCurrentReward;
    std::vector<Shared<JQ_ShopBase>> m_vRewardData;
    std::vector<Shared<JQ_StageData>> m_vStageList;
    Ref<engine::Label> m_vMyGradeLabel;
    Ref<engine::Label> m_vCurrentGradeLabel;
    Ref<engine::Label> m_vCurrentDayOfWeekLabel;
    Ref<engine::Label> m_vSelectBossNameLabel;
    Ref<engine::Label> m_vSelectBossExplainLabel;
    // One list of explanation keys for each of the five elements, in the same order as the
    // SelectElement methods above.
    std::vector<std::string> m_strFireBossExplainKEYs;
    std::vector<std::string> m_strIceBossExplainKEYs;
    std::vector<std::string> m_strThunderBossExplainKEYs;
    std::vector<std::string> m_strPoisonBossExplainKEYs;
    std::vector<std::string> m_strDarkBossExplainKEYs;
    Ref<engine::Object> m_vNextButton;
    Ref<engine::Object> m_vInsertButton;
    Ref<engine::Sprite> m_vBossSprite;
    Ref<engine::Label> m_vSelectElementLabel;
    Ref<engine::Label> m_vSelectMagnificationLabel;
    Ref<engine::Object> m_vSelectElementPopup;
    Ref<engine::Object> m_vSelectMagnification_Popup;
    std::vector<Ref<engine::Object>> m_vSelectStageLevelEnable;
    std::vector<Ref<engine::Object>> m_vSelectStageLevelDisable;
    Ref<engine::Sprite> m_vRewardItemSprite;
    Ref<engine::Label> m_vRewardItemLabel;
    Ref<engine::Label> m_vRewardMagnificationLabel;
    Ref<engine::Label> m_vInsertCostLabel;
    Ref<engine::Object> m_vInsertZiro;
    Ref<engine::Object> m_vInsertKey;
    std::vector<Ref<engine::Label>> m_vRateZiroCount;
    std::vector<Ref<engine::Label>> m_vElementZiroCount;
    std::vector<Ref<engine::Object>> m_vElementZiroSprite;
    std::vector<Ref<engine::Object>> m_vElementKeySprite;
    Ref<JQ_HottimeCtrl> m_vHottimeCtrl;
};
