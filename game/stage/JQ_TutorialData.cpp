#include "game/stage/JQ_TutorialData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_TutorialData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iMsgID = JQ_JSONCtrl::GetINT(vNode, "iMsgID", 0);
    m_iTargetNpcID = JQ_JSONCtrl::GetINT(vNode, "iTargetNpcID", 0);
    m_strGroupName = JQ_JSONCtrl::GetData(vNode, "strGroupName").value_or(std::string());
    // A missing requirement reads as 0 (the first tutorial), not as none.
    m_eRequiredT = static_cast<JQ_TutorialTYPE>(JQ_JSONCtrl::GetBYTE(vNode, "btRequiredT", 0));
    m_eTutorialType = static_cast<JQ_TutorialTYPE>(JQ_JSONCtrl::GetBYTE(vNode, "btTutorialType", 0));
    // The go-to-lobby steps stand in for a hub tutorial and never settle anything.
    m_bUseSave = m_eTutorialType != JQ_TutorialTYPE::GotoLobby;
}

JQ_TutorialData::TutorialTable& JQ_TutorialData::Table()
{
    static TutorialTable m_dicTutorial;
    return m_dicTutorial;
}

const JQ_TutorialData::TutorialTable& JQ_TutorialData::a_dicTutorial()
{
    return Table();
}

void JQ_TutorialData::EntryTutorialGroup(const Shared<JQ_TutorialData>& vDATA)
{
    if (!vDATA) {
        return;
    }
    Table()[vDATA->a_eTutorialType()].push_back(vDATA);
}

void JQ_TutorialData::ClearTutorialGroup()
{
    Table().clear();
}
