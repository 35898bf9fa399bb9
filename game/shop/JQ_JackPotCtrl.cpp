/*
 * Fills the jackpot display from a resource row and an amount: ResetUI picks the sprite and the
 * way the amount is written, and ResetIcon does the switching.
 */
#include "game/shop/JQ_JackPotCtrl.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ResourceData.h"

ENGINE_DESCRIBE(JQ_JackPotCtrl, FIELD(m_vIcon), FIELD(m_vCountLabel))

namespace {

constexpr int kHalconIcon = 0;
constexpr int kOtherIcon = 1;
constexpr int kThousandsFrom = 1000000;

bool IsHalcon(JQ_ResourceType eType)
{
    // Relies on the halcon values standing together in the enum.
    return eType >= JQ_ResourceType::fire_halcon && eType <= JQ_ResourceType::dark_halcon;
}

} // namespace

void JQ_JackPotCtrl::ResetUI(Shared<JQ_ResourceData> vResourceData, int iCount)
{
    if (!vResourceData) {
        return;
    }
    ResetIcon(IsHalcon(vResourceData->a_eType()) ? kHalconIcon : kOtherIcon, vResourceData->a_strIconKey());
    // From a million on, amounts are cut to whole thousands: 999999 stays 999999, while 1234567
    // becomes 1234 under the other format.
    if (iCount < kThousandsFrom) {
        ResetFormatKEY(m_vCountLabel, "text_key_ui_format_wealth", {iCount});
        return;
    }
    ResetFormatKEY(m_vCountLabel, "text_key_format_damge_unit", {iCount / 1000});
}

void JQ_JackPotCtrl::ResetIcon(int iIndex, const std::string& strIconKey)
{
    // An index past the end hides every sprite that is set.
    for (int i = 0; i < static_cast<int>(m_vIcon.size()); ++i) {
        const auto& vIcon = m_vIcon[i];
        if (!vIcon) {
            continue;
        }
        vIcon->GetObject()->SetActive(i == iIndex);
        if (i == iIndex) {
            vIcon->SetSpriteName(strIconKey);
        }
    }
}
