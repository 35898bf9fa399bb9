#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/stage/JQ_TutorialStageType.h"
#include "game/ui/JQ_PauseCtrl.h"

namespace engine {
class Label;
}

class JQ_GameObjCtrl;
class JQ_JoystickCtrl;

// One page of a guide message.
class JQ_TutorialStageSTEPs {
public:
    JQ_TutorialStageSTEPs() = default;
    JQ_TutorialStageSTEPs(std::string strTitle, std::string strExplanation, int iNpc,
                          Ref<engine::Object> vExplanationOBJ);

    std::string m_strTitle;
    std::string m_strExplanation;
    int m_iNpc = 0;
    Ref<engine::Object> m_vExplanationOBJ;
};

// The explanation panel: one message group of the guide-message chart as pages with a
// title, a text, an NPC portrait and an explanation object. After the last page it
// removes itself and runs the ending events it was given.
class JQ_MessageCtrl : public JQ_PauseCtrl {
    ENGINE_CLASS(JQ_MessageCtrl, JQ_PauseCtrl)
public:
    // Loads the group and shows its first page; a group that is missing, empty or
    // already read through removes the panel and runs no ending event.
    void InitMessage(int iMessageGroupID);
    // Whether InitMessage would show the group: it has rows and is not read through.
    static bool CanShowGroup(int iMessageGroupID);
    // Replaces the events that run after the last page; an empty list changes nothing.
    void EntryEndingEvents(const std::vector<Shared<Callback>>& vEndingEvents);
    // The next page, or the end after the last one (bound to the next button).
    void DoNext();

    void a_eTYPE(JQ_TutorialStageType eType) { m_eType = eType; }
    JQ_TutorialStageType a_eTYPE() const { return m_eType; }
    void a_vJoyStickCtrl(Ref<JQ_JoystickCtrl> vCtrl) { m_vJoyStickCtrl = std::move(vCtrl); }
    int a_iExplantionCurrentSTEP() const { return m_iExplantionCurrentSTEP; }
    int a_iExplantionTotalSTEP() const { return m_iExplantionTotalSTEP; }
    const std::vector<Shared<Callback>>& a_vEndingEvents() const { return m_vEndingEvents; }

private:
    // Whether group g can be shown; remembers a shown-once group for marking.
    bool LoadGroup(int iMessageGroupID);
    void ShowPage(int iPage);
    void DestroyPanel();

    Ref<JQ_JoystickCtrl> m_vJoyStickCtrl;
    JQ_TutorialStageType m_eType = JQ_TutorialStageType::count;
    engine::OrderedMap<int, JQ_TutorialStageSTEPs> m_vSTEPs;
    std::vector<Shared<Callback>> m_vEndingEvents;
    int m_iExplantionCurrentSTEP = 0;
    int m_iExplantionTotalSTEP = 0;
    int m_iCurrentMessageID = -1;
    int m_iReuse = -1;
    Ref<JQ_GameObjCtrl> m_vGameObjCtrl;
    Ref<engine::Label> m_lblTitle;
    Ref<engine::Label> m_lblExplanation;
    std::vector<Ref<engine::Object>> m_vNPCs;
    Ref<engine::Object> m_vPrefabParent;
};
