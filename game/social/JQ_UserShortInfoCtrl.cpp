/*
 * Fills the five labels of the strip from two sources: the nickname comes from the character's
 * unit, the level and the three stats from its record. ResetShortInfoCtrl switches the strip's
 * object on and then writes the labels, while ResetValuse on its own rewrites them without
 * touching visibility. Every label is looked up through GetShortInforLabel.
 */
#include "game/social/JQ_UserShortInfoCtrl.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_UserShortInfoCtrl, FIELD(m_vGameObjCtrl), FIELD(m_vShortStatValues), METHOD(Enable),
                METHOD(Close))

JQ_UserShortInfoCtrl::JQ_UserShortInfoCtrl()
    : m_vShortStatValues(static_cast<std::size_t>(JQ_ShortInfoLabelType::count))
{
}

void JQ_UserShortInfoCtrl::Enable()
{
    if (m_vGameObjCtrl) {
        m_vGameObjCtrl->Enable();
    }
}

void JQ_UserShortInfoCtrl::Close()
{
    if (m_vGameObjCtrl) {
        m_vGameObjCtrl->Disable();
    }
}

void JQ_UserShortInfoCtrl::ResetShortInfoCtrl(Shared<JQ_CharacterDB> vUserDB, Ref<JQ_CharacterCtrl> vUserCtrl)
{
    Enable();
    ResetValuse(std::move(vUserDB), std::move(vUserCtrl));
}

void JQ_UserShortInfoCtrl::ResetValuse(Shared<JQ_CharacterDB> vUserDB, Ref<JQ_CharacterCtrl> vUserCtrl)
{
    // Both sources are required: if either is null nothing is written and the labels keep their
    // former text, even though ResetShortInfoCtrl has already enabled the strip by then.
    if (!vUserDB || !vUserCtrl) {
        return;
    }
    if (auto vName = GetShortInforLabel(JQ_ShortInfoLabelType::user_nickname)) {
        vName->SetText(
            engine::Format(engine::Localization::Get("text_key_ui_format_val"), vUserCtrl->a_strNickName()));
    }
    if (auto vLevel = GetShortInforLabel(JQ_ShortInfoLabelType::user_level)) {
        vLevel->SetText(
            engine::Format(engine::Localization::Get("text_key_ui_format_level"), vUserDB->a_iLevel()));
    }
    ResetWealth(GetShortInforLabel(JQ_ShortInfoLabelType::user_ap), vUserDB->GetSTAT(JQ_StatType::AP));
    ResetWealth(GetShortInforLabel(JQ_ShortInfoLabelType::user_dp), vUserDB->GetSTAT(JQ_StatType::DP));
    ResetWealth(GetShortInforLabel(JQ_ShortInfoLabelType::user_hp), vUserDB->GetMaxHP());
}

Ref<engine::Label> JQ_UserShortInfoCtrl::GetShortInforLabel(JQ_ShortInfoLabelType eTYPE)
{
    const auto iIndex = static_cast<std::size_t>(eTYPE);
    // With five entries user_hp reads index 4, while count itself, 5, is out of range and gives
    // null.
    return iIndex < m_vShortStatValues.size() ? m_vShortStatValues[iIndex] : nullptr;
}
