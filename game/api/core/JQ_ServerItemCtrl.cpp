/*
 * Draws one server entry into a list row and passes a press on the row to the login screen.
 * ResetITEM keeps the item it draws, so whoever receives the row can ask it which server it stands
 * for. The selection mark is switched separately, through EnableSelectSet.
 */
#include "game/api/core/JQ_ServerItemCtrl.h"

#include <charconv>
#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_LoginUI.h"
#include "game/api/core/JQ_ServerItem.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ServerItemCtrl, FIELD(m_vServerName), FIELD(m_vServerCondition), FIELD(m_vPointColor),
                FIELD(m_vConditionColor), FIELD(m_vNickIcon), FIELD(m_vNewIcon), FIELD(m_vNewFX),
                FIELD(m_vSelectSet), METHOD(OnSelectServer))

namespace {

// "RRGGBB" as an opaque colour; none for anything else.
std::optional<glm::vec4> ParseColor(std::string_view strHex)
{
    // Checking the length first rules out short forms and a leading #.
    if (strHex.size() != 6) {
        return std::nullopt;
    }
    unsigned int iRGB = 0;
    const auto [pEnd, eError] = std::from_chars(strHex.data(), strHex.data() + strHex.size(), iRGB, 16);
    // The parse must reach the end: "12G456" stops at G after reading 0x12 without an error, and
    // only the end pointer shows it.
    if (eError != std::errc() || pEnd != strHex.data() + strHex.size()) {
        return std::nullopt;
    }
    // Shifts one byte down and scales it to 0..1: "FF8000" gives 1.0, about 0.502 and 0.0.
    const auto fChannel = [iRGB](int iShift) {
        return static_cast<float>((iRGB >> iShift) & 0xFFu) / 255.0f;
    };
    return glm::vec4(fChannel(16), fChannel(8), fChannel(0), 1.0f);
}

} // namespace

void JQ_ServerItemCtrl::ResetITEM(Shared<JQ_ServerItem> vItem)
{
    if (!vItem) {
        return;
    }
    m_vItem = vItem;
    if (m_vServerName) {
        m_vServerName->SetText(engine::Localization::Get(vItem->a_strNameKey()));
    }
    if (m_vServerCondition) {
        m_vServerCondition->SetText(engine::Localization::Get(vItem->a_strConditionKey()));
    }
    // Text that is no colour leaves both widgets in the colour they already have.
    if (const auto vColor = ParseColor(vItem->a_strConditionColor())) {
        if (m_vPointColor) {
            m_vPointColor->SetColor(*vColor);
        }
        if (m_vConditionColor) {
            m_vConditionColor->SetColor(*vColor);
        }
    }
    SetActive(m_vNickIcon, vItem->a_bHasNick());
    SetActive(m_vNewIcon, vItem->a_bNew());
    SetActive(m_vNewFX, vItem->a_bNew());
}

void JQ_ServerItemCtrl::EnableSelectSet(bool bEnable)
{
    SetActive(m_vSelectSet, bEnable);
}

void JQ_ServerItemCtrl::OnSelectServer(Ref<JQ_ServerItemCtrl> vCtrl)
{
    // The row knows no screen of its own; under any other current screen the press does nothing.
    if (auto vLoginUI = JQ_UIBase::a_vCurrentUI().As<JQ_LoginUI>()) {
        vLoginUI->OnSelectServer(vCtrl);
    }
}
