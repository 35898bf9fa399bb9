/*
 * Shows one announcement, scrolls it while it is too wide, and handles its dismissal. OnFrame
 * alternates between moving the label and waiting, with m_bStop choosing the phase and m_fTime
 * measuring the wait. RemoveAtList updates the shared logs and then has the box draw a new line.
 */
#include "game/ui/JQ_BMInfoMessageItemCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/ui/JQ_BMInfoMessageCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_BMInfoMessageItemCtrl, FIELD(m_vMsgLabel), FIELD(m_vPanel), FIELD(m_fMaxStopTime),
                METHOD(RemoveAtList))

void JQ_BMInfoMessageItemCtrl::ResetMessage(const std::string& strText)
{
    if (!m_vMsgLabel || strText.empty()) {
        return;
    }
    m_strText = strText;
    m_vMsgLabel->SetText(strText);
}

bool JQ_BMInfoMessageItemCtrl::GetLabelLength()
{
    // Equal widths already count as too wide, so a 300 wide label scrolls in a 300 wide view.
    return m_vMsgLabel && m_vPanel && m_vPanel->ViewWidth() <= static_cast<float>(m_vMsgLabel->Width());
}

void JQ_BMInfoMessageItemCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    if (!GetLabelLength()) {
        return;
    }
    const float fDelta = engine::Time::Delta();
    auto vLabel = m_vMsgLabel->GetObject();
    if (m_bStop) {
        m_fTime += fDelta;
        m_bStop = m_fTime < m_fMaxStopTime;
    } else {
        auto vPosition = vLabel->LocalPosition();
        // Scaled by frame time: a 400 wide label needs about 5.7 seconds to pass 200 units.
        vPosition.x -= static_cast<float>(m_iScrollSpeed) * fDelta;
        vLabel->SetLocalPosition(vPosition);
    }
    // Past half its width the pass is over: back to the start, and pause.
    if (std::abs(vLabel->LocalPosition().x) > static_cast<float>(m_vMsgLabel->Width() / 2)) {
        vLabel->SetLocalPosition(glm::vec3(0.0f));
        m_bStop = true;
        m_fTime = 0.0f;
    }
}

void JQ_BMInfoMessageItemCtrl::RemoveAtList()
{
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        auto& vInfo = vChatMGR->a_vBMInfoLog();
        // Matched by text, and only the first equal entry goes; the delete log holds each
        // dismissed text once.
        if (auto it = std::find(vInfo.begin(), vInfo.end(), m_strText); it != vInfo.end()) {
            vInfo.erase(it);
        }
        auto& vDeleted = vChatMGR->a_vBMDeleteLog();
        if (std::find(vDeleted.begin(), vDeleted.end(), m_strText) == vDeleted.end()) {
            vDeleted.push_back(m_strText);
        }
    }
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (auto vBox = vCurrent ? vCurrent->a_vBMInfoCTRL() : nullptr) {
        // Must come last: the log has to be updated before the new draw, and the reset destroys
        // the grid's children, this line among them.
        vBox->ResetMessageBox();
    }
}
