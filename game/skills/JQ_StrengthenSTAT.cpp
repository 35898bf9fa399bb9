/*
 * Turns a stat's costs and levels into the look of the stat-up panel. SetUI decides which button
 * is usable and what the limit line says, then works through the small setters, which skip widgets
 * that are not bound. At most one of the two buttons looks usable after it.
 */
#include "game/skills/JQ_StrengthenSTAT.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchCollider.h"
#include "game/foundation/JQ_Helpers.h"

ENGINE_DESCRIBE(JQ_StrengthenSTAT, FIELD(m_GOLD), FIELD(m_ZIRO), FIELD(m_LIMIT), FIELD(m_ACTIVEGOLD),
                FIELD(m_INACTIVEGOLD), FIELD(m_ACTIVEODIN), FIELD(m_INACTIVEODIN), FIELD(m_ZiroCollider),
                FIELD(m_GoldCollider))

namespace {

void SetLabel(const Ref<engine::Label>& vLabel, std::string strText)
{
    if (vLabel) {
        vLabel->SetText(std::move(strText));
    }
}

std::string Wealth(int iAmount)
{
    return engine::Format(engine::Localization::Get("text_key_ui_format_wealth"), {iAmount});
}

} // namespace

void JQ_StrengthenSTAT::SetUI(int iZiro, int iGold, int iNextNeedLevel, int iStatLevel, int iMaxLevel,
                              int iCharLevel, bool bLearn)
{
    // Example: a learned stat at level 3 of 10 whose next raise needs character level 20. At
    // character level 25 gold is active and the limit line empty; at 18 odin is active and the
    // line names level 20. At stat level 10 both buttons are inactive.
    const bool bCan = iStatLevel < iMaxLevel && bLearn;
    a_CANODIN(bCan);
    a_CANGOLD(iCharLevel >= iNextNeedLevel && bCan);
    if (!bCan) {
        // The price labels keep their last text.
        a_LIMIT(
            engine::Localization::Get(bLearn ? "text_key_ui_max_level_info" : "text_key_ui_before_learn"));
        return;
    }
    if (iCharLevel >= iNextNeedLevel) {
        // Odin is offered only while the character's level is too low for gold.
        a_GOLD(iGold);
        a_CANODIN(false);
    }
    a_ZIRO(iZiro);
    // A need the character already meets is no limit: naming it reads as a refusal.
    if (iCharLevel >= iNextNeedLevel) {
        a_LIMIT("");
        return;
    }
    a_LIMIT(engine::Format(engine::Localization::Get("text_key_ui_needlevel"), {iNextNeedLevel}));
}

void JQ_StrengthenSTAT::a_CANGOLD(bool bCan)
{
    // The two looks are separate objects, so both are switched together.
    SetActive(m_ACTIVEGOLD, bCan);
    SetActive(m_INACTIVEGOLD, !bCan);
}

void JQ_StrengthenSTAT::a_CANODIN(bool bCan)
{
    SetActive(m_ACTIVEODIN, bCan);
    SetActive(m_INACTIVEODIN, !bCan);
}

void JQ_StrengthenSTAT::a_GOLD(int iGold)
{
    SetLabel(m_GOLD, Wealth(iGold));
}

void JQ_StrengthenSTAT::a_ZIRO(int iZiro)
{
    SetLabel(m_ZIRO, Wealth(iZiro));
}

void JQ_StrengthenSTAT::a_LIMIT(const std::string& strText)
{
    SetLabel(m_LIMIT, strText);
}

void JQ_StrengthenSTAT::a_Collider(bool bEnable)
{
    // Touch is independent of the looks: SetUI does not change the colliders.
    for (const auto& vCollider : {m_ZiroCollider, m_GoldCollider}) {
        if (vCollider) {
            vCollider->SetEnabled(bEnable);
        }
    }
}
