/*
 * Draws one resource row: the name, one of three icon sprites and a count whose format depends on
 * the kind. ResetITEM picks the sprite, hides the others and leaves the number to ResetCount,
 * while ResetArenaITEM sets up a fixed reward look with a count of its own. For an ancient-force
 * row the ancient type must be set before ResetITEM, since ResetCount looks up the maximum by it.
 */
#include "game/inventory/JQ_MaterialBoxItemCtrl.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_ResourceKind.h"

ENGINE_DESCRIBE(JQ_MaterialBoxItemCtrl, FIELD(m_vName), FIELD(m_vIconMineral), FIELD(m_vIconInterface),
                FIELD(m_vIconShopItem), FIELD(m_vCount), FIELD(m_vNew))

namespace {

constexpr int kLargeAmount = 1000000;

void ShowSprite(const Ref<engine::Sprite>& vSprite, bool bShow)
{
    if (vSprite) {
        vSprite->GetObject()->SetActive(bShow);
    }
}

// A few chart icons have an interface picture of another name.
std::string InterfaceIcon(const std::string& strIconKey)
{
    if (strIconKey == "Ziro_04") {
        return "icon_ziro";
    }
    if (strIconKey == "icon_Progress_20") {
        return "icon_Progress";
    }
    if (strIconKey == "Gold_04") {
        return "icon_gold";
    }
    return strIconKey;
}

} // namespace

void JQ_MaterialBoxItemCtrl::ResetITEM(const std::string& strNameKey, const std::string& strIconKey,
                                       int iCount, JQ_ResourceKind eKind, bool bMakePixelPerfect,
                                       int iHottimeCount)
{
    if (m_vName) {
        m_vName->SetText(strNameKey.empty() ? std::string() : engine::Localization::Get(strNameKey));
    }
    const bool bMineral = eKind == JQ_ResourceKind::mineral;
    const bool bAncient = eKind == JQ_ResourceKind::ancientforce;
    if (m_vIconMineral) {
        ShowSprite(m_vIconMineral, bMineral);
        if (bMineral) {
            m_vIconMineral->SetSpriteName(strIconKey);
        }
    }
    // Only the interface and shop sprites use the translated name; the mineral sprite takes the
    // chart's key as it is.
    const std::string strInterface = InterfaceIcon(strIconKey);
    if (m_vIconInterface) {
        ShowSprite(m_vIconInterface, !bMineral);
        if (!bMineral) {
            m_vIconInterface->SetSpriteName(strInterface);
            if (bMakePixelPerfect) {
                m_vIconInterface->MakePixelPerfect();
                // MakePixelPerfect takes the size from the picture, so this picture's own size has
                // to be set after it.
                if (strInterface == "img_key2") {
                    m_vIconInterface->SetSize(150, 130);
                }
            }
        }
    }
    ResetCount(iCount, eKind, iHottimeCount);
    ShowSprite(m_vIconShopItem, bAncient);
    // An ancient-force row is not a mineral, so the code above has just shown the interface icon.
    // It is hidden again here, which leaves the shop sprite as the only icon.
    if (bAncient) {
        if (m_vIconShopItem) {
            m_vIconShopItem->SetSpriteName(strInterface);
        }
        ShowSprite(m_vIconMineral, false);
        ShowSprite(m_vIconInterface, false);
    }
    if (m_vNew) {
        m_vNew->SetActive(false);
    }
}

// The cases are tried in order: ancient force as count and maximum, then minerals, then the rest.
// An ancient ticket has no maximum shown and falls through to the plain count.
void JQ_MaterialBoxItemCtrl::ResetCount(int iCount, JQ_ResourceKind eKind, int iHottimeCount)
{
    if (!m_vCount) {
        return;
    }
    if (eKind == JQ_ResourceKind::ancientforce &&
        m_eAncientResourcesType != JQ_AncientResourcesType::ticket) {
        const auto eType = static_cast<JQ_ResourceType>(701 + static_cast<int>(m_eAncientResourcesType));
        ResetFormatKEY(m_vCount, "text_key_ui_format_val_per_val",
                       {iCount, JQ_ResourceData::GetResourcesCountMax(eType)});
        return;
    }
    if (eKind == JQ_ResourceKind::mineral) {
        // The hot-time form comes first, so a mineral with a bonus keeps its full count even from
        // 1000000 up. Without a bonus 999999 is written in full, while 1234567 is passed as 1234,
        // the integer division dropping the rest.
        if (iHottimeCount != 0) {
            ResetFormatKEY(m_vCount, "text_key_ui_format_magnification_val_hottime", {iCount, iHottimeCount});
        } else if (iCount >= kLargeAmount) {
            ResetFormatKEY(m_vCount, "text_key_format_damge_unit", {iCount / 1000});
        } else {
            ResetFormatKEY(m_vCount, "text_key_ui_format_magnification_val", {iCount});
        }
        return;
    }
    if (iCount >= kLargeAmount) {
        ResetFormatKEY(m_vCount, "text_key_format_damge_unit", {iCount / 1000});
    } else {
        ResetWealth(m_vCount, iCount);
    }
}

// Every sprite is set here, so a row that showed another resource before keeps no old icon. The
// name label is not touched.
void JQ_MaterialBoxItemCtrl::ResetArenaITEM(int iCount)
{
    ShowSprite(m_vIconMineral, false);
    ShowSprite(m_vIconShopItem, false);
    if (m_vNew) {
        m_vNew->SetActive(false);
    }
    if (m_vIconInterface) {
        ShowSprite(m_vIconInterface, true);
        m_vIconInterface->SetSpriteName("consum_att");
    }
    ResetFormatKEY(m_vCount, "text_key_ui_format_magnification_val", {iCount});
}
