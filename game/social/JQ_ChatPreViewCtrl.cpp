/*
 * Keeps a short list of the latest chat lines on screen, newest in slot 0, and scrolls the ones
 * too wide for the panel. OnStart records the label positions and sizes the per-line state, which
 * the later methods index by slot. Receive_CHAT shifts the shown texts down one slot, restarts the
 * scrolling and writes the new line; OnLocalize writes the slots again from the kept chats.
 * OnFrame moves each long line through a wait and a pass.
 */
#include "game/social/JQ_ChatPreViewCtrl.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ChatPreViewCtrl, FIELD(m_vChatLabel), FIELD(m_vChatMsg), FIELD(m_vPanel),
                FIELD(m_vPlunderOBJ), FIELD(m_vPlunderOBJOutline), METHOD(OnPlunderShortCut),
                METHOD(OnLocalize))

namespace {

// How far inside the column's right edge a scrolling line's end comes before the line
// starts again.
constexpr float kScrollOverrun = 50.0f;

void SetLabel(const Ref<engine::Label>& vLabel, const std::string& strKEY, const std::string& strValue)
{
    if (vLabel) {
        vLabel->SetText(engine::Format(engine::Localization::Get(strKEY), strValue));
    }
}

} // namespace

void JQ_ChatPreViewCtrl::OnStart()
{
    UpdatePlunderShortCut();
    const std::size_t iLines = m_vChatLabel.size();
    m_vNameLabelPosition.assign(iLines, glm::vec3(0.0f));
    m_iChatWidth.assign(iLines, 0);
    m_fChatStopTime.assign(iLines, 0.0f);
    // The two flags work together: a true stop state counts the wait, a true move stage holds the
    // line still.
    m_bChatStopState.assign(iLines, false);
    m_bChatMoveStage.assign(iLines, false);
    // Scroll state is sized by the name labels, start positions by the message labels, so loops
    // over both have to stop at the shorter list.
    m_vMsgLabelPosition.assign(m_vChatMsg.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i < iLines; ++i) {
        if (const auto& vLabel = m_vChatLabel[i]) {
            m_vNameLabelPosition[i] = vLabel->GetObject()->LocalPosition();
            m_iChatWidth[i] = vLabel->Width();
        }
    }
    for (std::size_t i = 0; i < m_vChatMsg.size(); ++i) {
        if (const auto& vLabel = m_vChatMsg[i]) {
            // The start position is read once here, before any scrolling, as each pass returns to
            // it.
            m_vMsgLabelPosition[i] = vLabel->GetObject()->LocalPosition();
        }
    }
}

void JQ_ChatPreViewCtrl::Receive_CHAT(Shared<JQ_ChatInfo> vChat)
{
    // Announcements belong to the notice banner.
    if (!vChat || vChat->a_eShowType() == SHOW_TYPE::Announce) {
        return;
    }
    // Copying runs from the last slot up so no text is overwritten before it has moved on: with
    // three slots, 1 goes to 2, then 0 to 1.
    for (std::size_t i = m_vChatLabel.size(); i > 1; --i) {
        const auto& vTo = m_vChatLabel[i - 1];
        const auto& vFrom = m_vChatLabel[i - 2];
        if (vTo && vFrom) {
            vTo->SetText(vFrom->Text());
            vTo->SetWidth(vFrom->Width());
        }
        if (i - 1 < m_vChatMsg.size() && m_vChatMsg[i - 1] && m_vChatMsg[i - 2]) {
            m_vChatMsg[i - 1]->SetText(m_vChatMsg[i - 2]->Text());
        }
    }
    // The first resize fills with empty entries; after that the list keeps one entry per slot.
    // With three slots, A, B, C becomes D, A, B.
    m_vShownChats.resize(m_vChatLabel.size());
    if (!m_vShownChats.empty()) {
        m_vShownChats.pop_back();
        m_vShownChats.insert(m_vShownChats.begin(), vChat);
    }
    // The messages now sit in other slots, so an offset from the old text would not fit.
    ResetMsgLabelPosition();
    SettingChatItem(static_cast<int>(vChat->a_eType()), 0, vChat->a_strWritter(), vChat->a_strMSG(),
                    vChat->a_eShowType());
}

void JQ_ChatPreViewCtrl::OnLocalize()
{
    for (std::size_t i = 0; i < m_vShownChats.size(); ++i) {
        if (const auto& vChat = m_vShownChats[i]) {
            // a_strMSG gives client-written texts in the new language; positions are untouched, so
            // a running scroll goes on.
            SettingChatItem(static_cast<int>(vChat->a_eType()), static_cast<int>(i), vChat->a_strWritter(),
                            vChat->a_strMSG(), vChat->a_eShowType());
        }
    }
}

void JQ_ChatPreViewCtrl::ResetMsgLabelPosition()
{
    for (std::size_t i = 0; i < m_vChatMsg.size() && i < m_vMsgLabelPosition.size(); ++i) {
        if (m_vChatMsg[i]) {
            m_vChatMsg[i]->GetObject()->SetLocalPosition(m_vMsgLabelPosition[i]);
        }
        // A line waits at its start before it first scrolls, as it does after each
        // pass, so its beginning can be read.
        if (i < m_fChatStopTime.size()) {
            m_fChatStopTime[i] = 0.0f;
            m_bChatStopState[i] = true;
            m_bChatMoveStage[i] = true;
        }
    }
}

void JQ_ChatPreViewCtrl::SettingChatItem(int iType, int iSelect, const std::string& strName,
                                         const std::string& strMsg, SHOW_TYPE eShowType)
{
    if (iSelect < 0) {
        return;
    }
    const auto i = static_cast<std::size_t>(iSelect);
    const auto vName = i < m_vChatLabel.size() ? m_vChatLabel[i] : nullptr;
    const auto vMsg = i < m_vChatMsg.size() ? m_vChatMsg[i] : nullptr;
    // Any show type but None takes one fixed pair of texts, whatever the chat group, and leaves
    // the writer's name out.
    if (eShowType != SHOW_TYPE::None) {
        SetLabel(vName, "text_key_chat_filter_show_off", {});
        SetLabel(vMsg, "text_key_chat_filter_show_off_msg", strMsg);
        return;
    }
    if (iType < 0 || iType >= static_cast<int>(m_strFilterKey.size())) {
        return;
    }
    const auto iGroup = static_cast<std::size_t>(iType);
    // COUNT borrows the world tag for the name, while the message pattern still follows the type's
    // own number.
    const std::string& strNameKEY =
        iType == static_cast<int>(GROUP_TYPE::COUNT) ? m_strFilterKey[3] : m_strFilterKey[iGroup];
    SetLabel(vName, strNameKEY, strName);
    SetLabel(vMsg, m_strFilterMsgKey[iGroup], strMsg);
}

void JQ_ChatPreViewCtrl::OnFrame()
{
    if (!m_vPanel) {
        return;
    }
    const float fDelta = engine::Time::Delta();
    const float fPanelWidth = m_vPanel->ViewWidth();
    const std::size_t iLines = std::min(m_vChatMsg.size(), m_fChatStopTime.size());
    for (std::size_t i = 0; i < iLines; ++i) {
        const auto& vMsg = m_vChatMsg[i];
        // A line narrower than the panel stays put and its wait does not run. One exactly as wide
        // does scroll, by a little over 50.
        if (!vMsg || static_cast<float>(vMsg->Width()) < fPanelWidth) {
            continue;
        }
        auto vOBJ = vMsg->GetObject();
        // The move is decided before the wait is counted, so a line whose wait ends in this frame
        // first moves in the next.
        if (!m_bChatMoveStage[i]) {
            vOBJ->SetLocalPosition(vOBJ->LocalPosition() - glm::vec3(fDelta * m_iScrollSpeed, 0.0f, 0.0f));
        }
        if (m_bChatStopState[i]) {
            m_fChatStopTime[i] += fDelta;
            m_bChatMoveStage[i] = true;
            if (m_fChatStopTime[i] > m_fMaxStopTime) {
                m_bChatStopState[i] = false;
                m_bChatMoveStage[i] = false;
            }
        }
        // A pass ends once the line's end stands a little inside the column's right
        // edge, so the column never stands blank while the line runs.
        const float fStartX = m_vMsgLabelPosition[i].x;
        // A 500 wide line in a 300 wide panel travels 500 - 300 + 50 = 250.
        const float fTravel = static_cast<float>(vMsg->Width()) - fPanelWidth + kScrollOverrun;
        if (fStartX - vOBJ->LocalPosition().x > fTravel) {
            vOBJ->SetLocalPosition(m_vMsgLabelPosition[i]);
            m_fChatStopTime[i] = 0.0f;
            m_bChatStopState[i] = true;
            m_bChatMoveStage[i] = false;
        }
    }
}

void JQ_ChatPreViewCtrl::UpdatePlunderShortCut()
{
    if (!m_vPlunderOBJ) {
        return;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    // With no chart manager, account or guild the shortcut is hidden.
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    const bool bGuild = vAccount && vAccount->a_vGuild();
    m_vPlunderOBJ->SetActive(bGuild && JQ_AccountCtrl::a_eWarState() == JQ_GuildWarState::Plunder);
}

void JQ_ChatPreViewCtrl::OnPlunderShortCut()
{
    JQ_UIBase::ResetPlunderMGR();
}

void JQ_ChatPreViewCtrl::OnPlunderOutline(bool bActive)
{
    if (m_vPlunderOBJOutline) {
        m_vPlunderOBJOutline->SetActive(bActive);
    }
}
