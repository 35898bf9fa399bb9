/*
 * Lays out one chat row: fills the message, places the writer's name on the right or left side,
 * and puts the time beside it. The height of the message label at creation is the measure of one
 * line, and line count and name lift both derive from it. Text must be set before the row is
 * placed, since the lift reads the message's present height.
 */
#include "game/social/JQ_ChatItemCtrl.h"

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/foundation/JQ_Helpers.h"

ENGINE_DESCRIBE(JQ_ChatItemCtrl, FIELD(m_vChatItem), FIELD(m_vTargetNickName), FIELD(m_vMyNickName),
                FIELD(m_vDateTime), FIELD(m_vUI), FIELD(m_vCollider))

namespace {

bool IsShown(const Ref<engine::Label>& vLabel)
{
    return vLabel && vLabel->GetObject()->IsActiveSelf() && vLabel->IsEnabled();
}

} // namespace

void JQ_ChatItemCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    if (m_vChatItem) {
        m_iMsgHeight = m_vChatItem->Height();
    }
}

void JQ_ChatItemCtrl::SetLog(const std::string& strFormat, const std::string& strLog)
{
    if (strFormat.empty() || !m_vChatItem) {
        return;
    }
    m_vChatItem->SetText(engine::Format(engine::Localization::Get(strFormat), strLog));
}

float JQ_ChatItemCtrl::CalcHeight() const
{
    float fHeight = m_vChatItem ? static_cast<float>(m_vChatItem->Height()) : 0.0f;
    // A hidden time takes no room: a 60 high message with a 20 high time gives 80, or 60 without
    // it.
    if (IsShown(m_vDateTime)) {
        fHeight += static_cast<float>(m_vDateTime->Height());
    }
    return fHeight;
}

int JQ_ChatItemCtrl::CalcLineCount() const
{
    if (!m_vChatItem || m_iMsgHeight <= 0) {
        return 1;
    }
    // The extra 4 absorbs a height slightly short of whole lines: with 20 per line, 58 counts as
    // 62 / 20 = 3 lines, where 58 / 20 would give 2.
    return (m_vChatItem->Height() + 4) / m_iMsgHeight;
}

void JQ_ChatItemCtrl::ActiveContentLabel(bool bActive)
{
    SetActive(m_vDateTime, bActive);
    SetActive(m_vTargetNickName, bActive);
    SetActive(m_vMyNickName, bActive);
}

void JQ_ChatItemCtrl::TimeEnable(bool bEnable)
{
    SetActive(m_vDateTime, bEnable);
}

void JQ_ChatItemCtrl::SetTimeLabel(const std::string& strFormat, int iTime)
{
    // A hidden time is left as it was, so TimeEnable(true) has to come first; the string overload
    // writes in either case.
    if (!m_vDateTime || !m_vDateTime->GetObject()->IsActiveSelf()) {
        return;
    }
    m_vDateTime->SetText(engine::Format(engine::Localization::Get(strFormat), iTime));
}

void JQ_ChatItemCtrl::SetTimeLabel(const std::string& strFormat, const std::string& strTime)
{
    if (m_vDateTime) {
        m_vDateTime->SetText(engine::Format(engine::Localization::Get(strFormat), strTime));
    }
}

float JQ_ChatItemCtrl::NickNameLift() const
{
    const int iLines = CalcLineCount();
    // Half a line per line of text, less a quarter line: with a line height of 20, one line lifts
    // by 5 and three by 25.
    return static_cast<float>(iLines * (m_iMsgHeight / 2) - m_iMsgHeight / 4);
}

void JQ_ChatItemCtrl::SetMyChatPosition(const std::string& strNickName)
{
    PlaceChat(engine::TextAlignment::Right, m_vMyNickName, m_vTargetNickName, -1.0f, strNickName);
}

void JQ_ChatItemCtrl::SetTargetChatPosition(const std::string& strNickName)
{
    PlaceChat(engine::TextAlignment::Left, m_vTargetNickName, m_vMyNickName, 1.0f, strNickName);
}

void JQ_ChatItemCtrl::PlaceChat(engine::TextAlignment eAlignment, const Ref<engine::Label>& vNickName,
                                const Ref<engine::Label>& vOtherNickName, float fTimeSide,
                                const std::string& strNickName)
{
    if (m_vChatItem) {
        m_vChatItem->SetAlignment(eAlignment);
    }
    if (vOtherNickName) {
        vOtherNickName->SetText({});
    }
    if (!vNickName) {
        return;
    }
    vNickName->SetText(strNickName);
    auto vNameOBJ = vNickName->GetObject();
    const glm::vec3 vPos = vNameOBJ->LocalPosition() + glm::vec3(0.0f, NickNameLift(), 0.0f);
    vNameOBJ->SetLocalPosition(vPos);
    if (m_vDateTime) {
        // Name and time widths add up: with the name at 100, widths 60 and 40 and side -1, the
        // time lands at 0.
        const float fX = vPos.x + fTimeSide * static_cast<float>(vNickName->Width()) +
                         fTimeSide * static_cast<float>(m_vDateTime->Width());
        m_vDateTime->GetObject()->SetLocalPosition(glm::vec3(fX, vPos.y, vPos.z));
    }
}

void JQ_ChatItemCtrl::SetColliderSize(float fHeight)
{
    if (m_vCollider) {
        // fHeight is added to the present height; the width stays.
        m_vCollider->SetSize(m_vCollider->Size() + glm::vec2(0.0f, fHeight));
    }
}
