/*
 * Writes the name and the owned count of each mineral into label lists indexed by JQ_MineralType.
 * ResetINFO walks the enum once, takes the names from the static key table and the counts from the
 * account, and reaches the labels through virtual getters. The key table must follow the enum's
 * order, or names and counts would no longer match.
 */
#include "game/inventory/JQ_MineralInfoCtrl.h"

#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"

ENGINE_DESCRIBE(JQ_MineralInfoCtrl, FIELD(m_vElementSet), FIELD(m_vNameSet), FIELD(m_vValueSet))

const std::array<const char*, 9> JQ_MineralInfoCtrl::m_strResourceName = {
    "text_key_item_halcon_fire",   "text_key_item_halcon_ice",     "text_key_item_halcon_thunder",
    "text_key_item_halcon_posion", "text_key_item_halcon_dark",    "text_key_ui_resource_magic",
    "text_key_ui_resource_ori",    "text_key_ui_resource_mithril", "text_key_ui_resource_thorium",
};

Ref<engine::Object> JQ_MineralInfoCtrl::GetElementSet(JQ_MineralType eType)
{
    return At(m_vElementSet, eType);
}

Ref<engine::Label> JQ_MineralInfoCtrl::GetMineralNameSet(JQ_MineralType eType)
{
    return At(m_vNameSet, eType);
}

Ref<engine::Label> JQ_MineralInfoCtrl::GetMineralValueSet(JQ_MineralType eType)
{
    return At(m_vValueSet, eType);
}

void JQ_MineralInfoCtrl::ResetINFO()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    for (int i = 0; i < static_cast<int>(JQ_MineralType::count); ++i) {
        const auto eType = static_cast<JQ_MineralType>(i);
        auto vName = GetMineralNameSet(eType);
        // The table has nine keys, so indexes 0 to 8 get a name; the label at index 9 keeps the
        // text it has, though its count is still written below.
        if (vName && static_cast<std::size_t>(i) < m_strResourceName.size()) {
            ResetFormatKEY(vName, "text_key_ui_format_val",
                           {engine::Localization::Get(m_strResourceName[static_cast<std::size_t>(i)])});
        }
        if (auto vValue = GetMineralValueSet(eType)) {
            // Without an account the label gets 0 instead of keeping an older count.
            const int iCount = vAccount ? vAccount->GetMineral(eType) : 0;
            vValue->SetText(InsertComma(std::to_string(iCount)));
        }
    }
}

void JQ_MineralInfoCtrl::ShowSourcePopup(int val) {}
