/*
 * Fills the item-skill popup from one skill: its chart row gives the name, explanation and icon,
 * and each stat line gets the present value and the value at that line's top level. ResetINFO does
 * all the work and reaches the line widgets through the three virtual getters. The top values come
 * from temporary skills built line by line, so the levels of the skill passed in are not raised.
 */
#include "game/inventory/JQ_ItemSkillInfoCtrl.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_ItemSkill.h"
#include "game/foundation/JQ_Helpers.h"

ENGINE_DESCRIBE(JQ_ItemSkillInfoCtrl, FIELD(m_vSkillName), FIELD(m_vSkillIcon), FIELD(m_vSkillExplain),
                FIELD(m_vSkillStatNAMEs), FIELD(m_vSkillStatCURs), FIELD(m_vSkillStatNEXTs))

void JQ_ItemSkillInfoCtrl::ResetINFO(const Shared<JQ_ItemSkill>& vSkill)
{
    auto vData = vSkill ? vSkill->a_vCharSkillData() : nullptr;
    if (!vData) {
        return;
    }
    ResetLocalizeKEY(m_vSkillName, vData->a_strNameKey());
    ResetLocalizeKEY(m_vSkillExplain, vData->a_strExplainKey());
    if (m_vSkillIcon) {
        m_vSkillIcon->SetSpriteName(vData->a_strIconSprite());
    }

    const auto& vUseSTATs = vData->a_eUseSTATs();
    const auto& vLevels = vSkill->a_iSkillLevel();
    // A negative use count is clamped to 0 before the cast, as it would otherwise become a huge
    // size_t. The std::min below keeps the copy inside vLevels: a use count of 2 with three levels
    // copies two.
    const auto iUseCount = static_cast<std::size_t>(std::max(0, vData->a_iUseStatCount()));
    const std::vector<int> vBaseLevels(vLevels.begin(),
                                       vLevels.begin() + std::min(iUseCount, vLevels.size()));
    const std::size_t iLines = std::min(m_vSkillStatNAMEs.size(), vUseSTATs.size());
    for (std::size_t i = 0; i < iLines; ++i) {
        const int iLine = static_cast<int>(i);
        const JQ_StatType eStat = vUseSTATs[i];
        ResetLocalizeKEY(GetSkillStatNAME(iLine), JQ_FormulaData::GetStatTypename(eStat));
        if (auto vCur = GetSkillStatCUR(iLine)) {
            vCur->SetText(InsertComma(engine::ToText(vSkill->GetSTAT(eStat))));
        }
        auto vNext = GetSkillStatNEXT(iLine);
        if (!vNext) {
            continue;
        }
        // A fresh skill of the same row with this line at its highest level. An item
        // skill's stats are computed at its holder's core level alone; the fresh one has
        // no holder, so it takes the item's, or it would be computed at core level 0.
        auto vTop = JQ_CharSkillBase::CreateSkill<JQ_ItemSkill>(vData);
        if (!vTop) {
            continue;
        }
        vTop->a_iItemCoreLevel(vSkill->a_iItemCoreLevel());
        std::vector<int> vTopLevels = vBaseLevels;
        if (i < vTopLevels.size()) {
            vTopLevels[i] = vData->getMaximumSkillLevel() - 1;
        }
        vTop->a_iSkillLevel(std::move(vTopLevels));
        // Comes after both setters, because the stats are computed from the core level and the
        // levels.
        vTop->UpdateSTATs();
        vNext->SetText(InsertComma(engine::ToText(vTop->GetSTAT(eStat))));
    }
}

Ref<engine::Localize> JQ_ItemSkillInfoCtrl::GetSkillStatNAME(int iIndex)
{
    return At(m_vSkillStatNAMEs, iIndex);
}

Ref<engine::Label> JQ_ItemSkillInfoCtrl::GetSkillStatCUR(int iIndex)
{
    return At(m_vSkillStatCURs, iIndex);
}

Ref<engine::Label> JQ_ItemSkillInfoCtrl::GetSkillStatNEXT(int iIndex)
{
    return At(m_vSkillStatNEXTs, iIndex);
}
