#include "game/hud/JQ_DynamicSpeechBubbleCtrl.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/foundation/JQ_TimerCtrl.h"

ENGINE_DESCRIBE(JQ_DynamicSpeechBubbleCtrl, FIELD(m_vShowChattingTime), FIELD(m_vChatOBJ),
                FIELD(m_vFontColors), FIELD(m_vChatLabel), FIELD(m_vDeleteDelegate),
                METHOD(ExeuteDeleteDelegate), METHOD(ResetChattingLabel))

void JQ_DynamicSpeechBubbleCtrl::OnStart()
{
    JQ_BillboardCtrl::OnStart();
    CleanupBundle();
    for (const auto& vTrans : a_vTransform1()) {
        EntryTranform(vTrans, true);
    }
    for (const auto& vTrans : a_vTransform2()) {
        EntryTranform(vTrans, false);
    }
}

void JQ_DynamicSpeechBubbleCtrl::ExeuteDeleteDelegate()
{
    ExecDelegate(m_vDeleteDelegate);
}

void JQ_DynamicSpeechBubbleCtrl::ShowBubble()
{
    if (m_vChatOBJ) {
        m_vChatOBJ->SetActive(true);
    }
    if (m_vShowChattingTime) {
        m_vShowChattingTime->GetObject()->SetActive(true);
        m_vShowChattingTime->SetEnabled(true);
        m_vShowChattingTime->ResetTimer();
    }
}

void JQ_DynamicSpeechBubbleCtrl::SetSpeechNPC(std::string strSpeeshKEY)
{
    if (strSpeeshKEY.empty()) {
        if (m_vChatOBJ) {
            m_vChatOBJ->SetActive(false);
        }
        return;
    }
    ShowBubble();
    if (!m_vChatLabel) {
        return;
    }
    auto vLabelObject = m_vChatLabel->GetObject();
    if (engine::Localization::Exists(strSpeeshKEY)) {
        ResetLocalizeKEY(vLabelObject->GetOrAddComponent<engine::Localize>(), strSpeeshKEY);
        return;
    }
    if (auto vLocalize = vLabelObject->GetComponent<engine::Localize>()) {
        vLocalize->SetKey(strSpeeshKEY);
    }
    m_vChatLabel->SetText(std::move(strSpeeshKEY));
}

void JQ_DynamicSpeechBubbleCtrl::SetSpeeshBubble(std::string strSpeesh, GROUP_TYPE eChatType,
                                                 SHOW_TYPE eShowOff)
{
    if (strSpeesh.empty() || eChatType == GROUP_TYPE::COUNT) {
        if (m_vChatOBJ) {
            m_vChatOBJ->SetActive(false);
        }
        return;
    }
    // A show-off of an item in the room is announced elsewhere; the bubble keeps its line.
    if (eChatType == GROUP_TYPE::GAME_ROOM && eShowOff == SHOW_TYPE::Item) {
        return;
    }
    ShowBubble();
    if (!m_vChatLabel) {
        return;
    }
    // A chat line is plain text; a key left from a unit's line must not replace it.
    if (auto vLocalize = m_vChatLabel->GetObject()->GetComponent<engine::Localize>()) {
        vLocalize->SetKey(strSpeesh);
    }
    const auto iGroup = static_cast<std::size_t>(eChatType);
    if (iGroup < m_vFontColors.size()) {
        m_vChatLabel->SetColor(m_vFontColors[iGroup]);
    }
    KeepTextLimits();
    m_vChatLabel->SetText(std::move(strSpeesh));
    // Short lines size the bubble; long ones wrap inside its limits and are cut there, so
    // the free layout may not widen the label past the bubble.
    m_vChatLabel->SetOverflow(engine::Overflow::ResizeFreely);
    m_vChatLabel->ProcessText();
    m_vChatLabel->SetSize(std::min(m_vChatLabel->Width(), m_iTextMaxWidth), m_iTextMaxHeight);
    m_vChatLabel->SetOverflow(engine::Overflow::ClampContent);
    m_vChatLabel->ProcessText();
}

void JQ_DynamicSpeechBubbleCtrl::KeepTextLimits()
{
    // The template's label size is the room the bubble gives its text.
    if (m_iTextMaxWidth > 0 || !m_vChatLabel) {
        return;
    }
    m_iTextMaxWidth = m_vChatLabel->Width();
    m_iTextMaxHeight = m_vChatLabel->Height();
}

void JQ_DynamicSpeechBubbleCtrl::ResetChattingLabel()
{
    if (m_vChatLabel) {
        m_vChatLabel->SetText(std::string());
    }
}
