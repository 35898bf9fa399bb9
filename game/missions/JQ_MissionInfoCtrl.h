#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/data/charts/JQ_MissionType.h"
#include "game/foundation/JQ_Components.h"
#include "game/missions/JQ_SortMISSION.h"

namespace engine {
class Grid;
class Label;
class Localize;
class Panel;
} // namespace engine

class JQ_IndexCtrl;
class JQ_MissionBase;
class JQ_MissionCtrl;
class JQ_StageDB;
class JQ_UIBase;

// The mission window on its three layouts: the four tabs of periodic and loop
// missions, one chapter of challenge missions, and the attendance calendar with the
// collection of its waiting days.
class JQ_MissionInfoCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MissionInfoCtrl, JQ_SimpleComp)
public:
    static constexpr int m_iTabCount = 4;
    static constexpr int m_iChallengeSlotCount = 8;
    static constexpr int m_iNewbieAttendSlot = 28;

    JQ_MissionType a_eMissionType() const { return m_eMissionType; }
    void a_eMissionType(JQ_MissionType eType) { m_eMissionType = eType; }
    JQ_MissionType a_eTabType() const { return m_eTabType; }
    int a_iChallengeNumber() const { return m_iChallengeNumber; }
    const Ref<JQ_MissionCtrl>& a_vNextMissionCtrl() const { return m_vNextMissionCtrl; }
    const Ref<JQ_MissionCtrl>& a_vCurMissionCtrl() const { return m_vCurMissionCtrl; }

    // Sends the waiting mission progress, then opens on the tab of eType.
    void ResetINFO(JQ_MissionType eType);
    void OnUpdateComplete(JQ_MissionType eType);
    // A tab button: selects its tab and builds its list.
    void OnTabSelect(Ref<engine::Object> vTab);
    void OnTabNew();
    // Builds the list of the selected tab again.
    void InitScrollView();
    void ClearScrollView();
    void ResetGridOffset();
    // The last stage the selected character cleared, or none.
    Shared<JQ_StageDB> GetStageDB();
    // Shows the chapter of the last challenge mission.
    void ResetChallengeINFO();
    // The arrows: one chapter back (index 0) or forward (index 1).
    void ResetSelectChallengeINFO(Ref<JQ_IndexCtrl> vIndex);
    // Lays out the days of the attendance calendar.
    void ResetAttendINFO();
    // One step of the attendance collection: the earliest waiting day plays its
    // complete mark, whose end claims it.
    void OnCompleteTween();
    void OnCompleteTweenFinished();
    // Whether the window may close now; an attendance window first collects.
    bool OnCheckBackButton();

    virtual Ref<engine::Object> GetTab(int iIndex);
    virtual Ref<engine::Object> GetTabSelect(int iIndex);
    virtual Ref<engine::Object> GetTabNew(int iIndex);
    virtual Ref<engine::Object> GetChallengeMission(int iIndex);
    virtual Ref<engine::Object> GetAttend(int iIndex);

protected:
    void OnCreate() override;

private:
    bool IsAttendWindow() const;
    // Draws one challenge mission on its slot; whether its complete mark shows.
    bool DrawChallenge(const Shared<JQ_MissionBase>& vMission);
    void ResetChallengeArrows(std::size_t iChallengeCount);
    // Whether the mission is left out of the tab list (a header mission is drawn on
    // the header row here).
    bool IsHiddenInList(const Shared<JQ_MissionBase>& vMission, int iChapter);

    JQ_MissionType m_eMissionType = JQ_MissionType::count;
    Ref<engine::Label> m_vTitle;
    std::vector<Ref<engine::Object>> m_vTabList;
    std::vector<Ref<engine::Object>> m_vTabSelectList;
    std::vector<Ref<engine::Object>> m_vTabNewList;
    Ref<engine::Panel> m_vDailyPanel;
    Ref<engine::Grid> m_vDailyGrid;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::Grid> m_vGrid;
    Ref<JQ_MissionCtrl> m_vMission;
    std::vector<Ref<engine::Object>> m_vChallengeMissionList;
    std::vector<Ref<engine::Object>> m_vAttendList;
    std::vector<Ref<engine::Object>> m_vSelectChallenge;
    Ref<engine::Localize> m_vAttendTITLE;
    Ref<engine::Label> m_vNewbieDDay;
    // Shown over the list area while the selected tab lists no mission.
    Ref<engine::Object> m_vEmptyNote;
    JQ_MissionType m_eTabType = JQ_MissionType::count;
    Ref<JQ_UIBase> m_vHost;
    glm::vec3 m_vDailyPanelOriginPos{0.0f};
    glm::vec2 m_vDailyPanelOriginClipOffset{0.0f};
    glm::vec3 m_vPanelOriginPos{0.0f};
    glm::vec2 m_vPanelOriginClipOffset{0.0f};
    Ref<JQ_MissionCtrl> m_vCurMissionCtrl;
    int m_iChallengeNumber = 0;
    Ref<JQ_MissionCtrl> m_vNextMissionCtrl;
    JQ_SortMISSION m_vSort;
    bool m_bReceiveReward = false;
    std::array<std::string, 2> m_strAttendTitleKEYs = {"text_key_ui_mission_attend_check",
                                                       "text_key_ui_newbie_attend_check"};
};
