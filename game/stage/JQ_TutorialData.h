#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"
#include "game/stage/JQ_TutorialTYPE.h"

// One step of a tutorial. The steps of a tutorial stand in chart order in the class-wide
// table; the first step of a type carries its done flag.
class JQ_TutorialData : public JQ_ChartData {
public:
    using TutorialTable = engine::OrderedMap<JQ_TutorialTYPE, std::vector<Shared<JQ_TutorialData>>>;

    void Load(const engine::Json& vNode) override;

    // Tutorial type to its steps, in the order they were filed.
    static const TutorialTable& a_dicTutorial();
    // Files a step under its type, making the type's list on first use.
    static void EntryTutorialGroup(const Shared<JQ_TutorialData>& vDATA);
    static void ClearTutorialGroup();

    // Never read from the row; stays 0.
    int a_iGroupID() const { return m_iGroupID; }
    // The message group the step shows; below 0 for none.
    int a_iMsgID() const { return m_iMsgID; }
    // The hub NPC the step walks the character to; below 1 for none.
    int a_iTargetNpcID() const { return m_iTargetNpcID; }
    // Empty when the row has no text.
    const std::string& a_strGroupName() const { return m_strGroupName; }
    JQ_TutorialTYPE a_eTutorialType() const { return m_eTutorialType; }
    JQ_TutorialTYPE a_eRequiredT() const { return m_eRequiredT; }
    // Whether the tutorial is done (only the first step's flag counts).
    bool a_USE() const { return m_bUSE; }
    void a_USE(bool bUse) { m_bUSE = bUse; }
    // Whether finishing this type may be stored; never for the go-to-lobby steps.
    bool a_UseSave() const { return m_bUseSave; }
    void a_UseSave(bool bUseSave) { m_bUseSave = bUseSave; }

private:
    static TutorialTable& Table();

    bool m_bUSE = false;
    bool m_bUseSave = true;
    int m_iGroupID = 0;
    int m_iMsgID = 0;
    int m_iTargetNpcID = 0;
    std::string m_strGroupName;
    JQ_TutorialTYPE m_eTutorialType = JQ_TutorialTYPE::Count;
    JQ_TutorialTYPE m_eRequiredT = JQ_TutorialTYPE::None;
};
