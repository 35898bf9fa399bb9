/*
 * Binds the gauge to one character and then follows that character's HP by polling it on each
 * frame. ResetTargetINFO fills in name, level and face once, so a later change to those shows only
 * after another call.
 */
#include "game/pvp/JQ_RealTimeGaugeCtrl.h"

#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_GaugeCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_RealTimeGaugeCtrl, FIELD(m_vTarget), FIELD(m_vBar), FIELD(m_vLevelLabel),
                FIELD(m_vNameLabel), FIELD(m_vHPLabel), FIELD(m_vCharFaceSprite))

void JQ_RealTimeGaugeCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    if (m_vTarget) {
        ResetHP();
    }
}

void JQ_RealTimeGaugeCtrl::ResetTargetINFO(Ref<JQ_CharacterCtrl> vChar)
{
    auto vCharDB = vChar ? vChar->a_vCharacterDB() : nullptr;
    // Checked before anything changes: a character without a record or class data leaves the
    // earlier target and its display in place.
    if (!vCharDB || !vCharDB->a_vClassData()) {
        return;
    }
    GetObject()->SetActive(true);
    m_vTarget = vChar;
    ResetLevelLabel(vChar);
    if (m_vNameLabel) {
        m_vNameLabel->SetText(vChar->a_strNickName());
    }
    ResetHP();
    if (m_vBar) {
        m_vBar->GetObject()->SetActive(true);
    }
    if (m_vCharFaceSprite) {
        m_vCharFaceSprite->SetSpriteName(vCharDB->a_strUIIcon());
    }
}

void JQ_RealTimeGaugeCtrl::ResetHP()
{
    if (!m_vTarget) {
        return;
    }
    const int iMaxHP = m_vTarget->a_iMaxHP();
    const int iHP = m_vTarget->a_iHP();
    if (m_vBar) {
        // The casts keep the fraction that integer division would drop: 450 of 1800 HP gives 0.25,
        // not 0. A maximum of 0 gives an empty bar instead of a division by zero.
        m_vBar->ResetValue(iMaxHP > 0 ? static_cast<float>(iHP) / static_cast<float>(iMaxHP) : 0.0f);
    }
    if (m_vHPLabel) {
        m_vHPLabel->SetText(std::to_string(iHP));
    }
}

void JQ_RealTimeGaugeCtrl::ResetLevelLabel(Ref<JQ_CharacterCtrl> vChar)
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vCharDB = vChar ? vChar->a_vCharacterDB() : nullptr;
    // Outside the play UI the network mode is unknown, so the label keeps its text.
    if (!vPlay || !vCharDB) {
        return;
    }
    const char* strKEY = vPlay->a_bUseNET() ? "text_key_arena_ready_realtime" : "text_key_arena_ready_ai";
    ResetFormatKEY(m_vLevelLabel, strKEY, {GetLevel(vCharDB->a_lEXP())});
}

int JQ_RealTimeGaugeCtrl::GetLevel(std::int64_t lExp)
{
    auto vLevel = JQ_LevelData::ExpToLevelData(lExp);
    return vLevel ? vLevel->a_iLevel() : 1;
}
