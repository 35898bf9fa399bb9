/*
 * Fills one row of a war result with a territory's name and its holder. An occupied territory
 * shows the guild's name and symbol; a free one shows a fixed text in the row's own colour with
 * the symbol hidden. ResetItem does all of this in one call.
 */
#include "game/guild/JQ_TerritoryResultItemCtrl.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildTerritoryOccupyDATA.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_TerritoryResultItemCtrl, FIELD(m_vStageName), FIELD(m_vSymbol), FIELD(m_vOccupyGuildName),
                FIELD(m_vGuildNameColor))

void JQ_TerritoryResultItemCtrl::ResetItem(Shared<JQ_GuildTerritoryMapData> vDATA)
{
    // A null territory leaves the row showing what it had before.
    if (!vDATA) {
        return;
    }
    m_vDATA = std::move(vDATA);
    ResetLocalizeKEY(m_vStageName, m_vDATA->a_strMapNameKEY());
    const auto& vOccupy = m_vDATA->a_vOccupyDATA();
    // A missing occupy record counts the same as one that reports no occupier.
    if (!vOccupy || !vOccupy->IsOccupied()) {
        ResetFormatKEY(m_vOccupyGuildName, "text_key_ui_guild_territory_no_occupy", {});
        if (auto vName = m_vOccupyGuildName.TryLock()) {
            vName->SetColor(m_vGuildNameColor);
        }
        for (const auto& vSymbol : m_vSymbol) {
            SetActive(vSymbol, false);
        }
        return;
    }
    ResetFormatKEY(m_vOccupyGuildName, "text_key_ui_format_val", {vOccupy->a_strGuildName()});
    JQ_UIBase::ResetGuildSymbol(vOccupy->a_iSymbol(), At(m_vSymbol, JQ_PlunderResultSymbolType::Mark),
                                At(m_vSymbol, JQ_PlunderResultSymbolType::Frame));
}
