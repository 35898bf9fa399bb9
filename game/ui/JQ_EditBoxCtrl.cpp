/*
 * Runs a text prompt whose OK button depends on the length of the input. ResetEditBox sets the
 * texts and hooks up the callbacks, and from then on each change of the input calls
 * CheckTextLength. That method switches the button's collider and dims its sprite together, so its
 * look matches whether it can be touched.
 */
#include "game/ui/JQ_EditBoxCtrl.h"

#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TouchCollider.h"

ENGINE_DESCRIBE(JQ_EditBoxCtrl, FIELD(m_vMSG), FIELD(m_vButton), FIELD(m_vInput), FIELD(m_iInputMinimum),
                METHOD(CheckTextLength))

namespace {

constexpr float kDisabledAlpha = 0.5f;

} // namespace

void JQ_EditBoxCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    // The template names the hint of the empty input by its text key.
    if (m_vInput && !m_vInput->DefaultText().empty()) {
        m_vInput->SetDefaultText(engine::Localization::Get(m_vInput->DefaultText()));
    }
    // Sets the button's state from the start, before any change event arrives.
    CheckTextLength();
}

Ref<engine::Label> JQ_EditBoxCtrl::InputLabel() const
{
    return m_vInput ? m_vInput->GetObject()->GetComponentInChildren<engine::Label>(true) : nullptr;
}

void JQ_EditBoxCtrl::ResetEditBox(const std::string& strMSG, const std::string& strKEY,
                                  Shared<Callback> vEventOk, Shared<Callback> vEventDefault)
{
    if (!m_vButton) {
        return;
    }
    auto vButtonLabel = m_vButton->GetComponentInChildren<engine::Label>(true);
    auto vButtonKEY = vButtonLabel ? vButtonLabel->GetObject()->GetComponent<engine::Localize>() : nullptr;
    auto vTrigger = m_vButton->GetComponent<engine::ClickTrigger>();
    auto vInputLabel = InputLabel();
    // All required parts are checked before anything is altered, so a missing one leaves the popup
    // as it was. The prompt label is optional.
    if (!vButtonKEY || !vTrigger || !vInputLabel) {
        return;
    }
    if (m_vMSG) {
        m_vMSG->SetText(strMSG);
    }
    // The OK method reads the typed text from the label it is handed.
    if (vEventOk) {
        vEventOk->SetSlot(0, vInputLabel);
    }
    ResetLocalizeKEY(vButtonKEY, strKEY);
    // Appended in this order so that OK's own callback comes ahead of the default one.
    vTrigger->Append(vEventOk);
    vTrigger->Append(vEventDefault);
    m_vInput->AppendOnChange(ENGINE_CALLBACK(SelfAs<JQ_EditBoxCtrl>(), JQ_EditBoxCtrl, CheckTextLength));
}

void JQ_EditBoxCtrl::CheckTextLength()
{
    auto vLabel = InputLabel();
    auto vCollider = m_vButton ? m_vButton->GetComponent<engine::TouchCollider>() : nullptr;
    auto vSprite = m_vButton ? m_vButton->GetComponent<engine::Sprite>() : nullptr;
    // A label is found only when the input exists, so this check also covers the use of m_vInput
    // below.
    if (!vLabel || !vCollider || !vSprite) {
        return;
    }
    // The typed text itself: the label also shows a caret while the input is selected.
    const auto lLength = static_cast<std::int64_t>(engine::Utf16Length(m_vInput->Value()));
    // Strictly longer: a minimum of 2 needs three units, and a minimum of 0 still needs one.
    // Length is in UTF-16 units, so a character outside the basic plane counts as two.
    const bool bEnough = lLength > static_cast<std::int64_t>(m_iInputMinimum);
    vCollider->SetEnabled(bEnough);
    vSprite->SetAlpha(bEnough ? 1.0f : kDisabledAlpha);
}
