/*
 * Picks icon templates out of preset lists and hands them back either as the shared template or as
 * a new copy with its sprite name set. The default list is indexed in two ways, by item grade and
 * by costume icon type, so reordering it affects both. Each copying method first calls its
 * template lookup, and a null result there ends the request with null.
 */
#include "game/inventory/JQ_ItemIconCtrl.h"

#include <cstddef>

#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/foundation/JQ_Helpers.h"

ENGINE_DESCRIBE(JQ_ItemIconCtrl, FIELD(m_vIconDefaultSet), FIELD(m_vIconSmallSet),
                FIELD(m_vReinforceEffectColor))

namespace {

// The highest costume icon type the default set covers.
constexpr std::size_t kCostumeIconTypeMax = 24;

Ref<engine::Object> CopyUnder(const Ref<engine::Sprite>& vTemplate, const Ref<engine::Object>& vParent,
                              const std::string& strSprite)
{
    if (!vTemplate) {
        return nullptr;
    }
    // The sprite name is set on the copy, so the shared template keeps its own. A copy without a
    // sprite component is still returned, just without a new name.
    auto vCopy = engine::Object::Instantiate(vTemplate->GetObject(), vParent);
    if (auto vSprite = vCopy ? vCopy->GetComponent<engine::Sprite>() : nullptr) {
        vSprite->SetSpriteName(strSprite);
    }
    return vCopy;
}

} // namespace

Ref<engine::Sprite> JQ_ItemIconCtrl::GetItemIconOBJ(const Shared<JQ_ItemBase>& vITEM,
                                                    JQ_InventoryIconType eType)
{
    if (!vITEM || !vITEM->a_vItemData()) {
        return nullptr;
    }
    const auto iGrade = static_cast<std::size_t>(vITEM->a_eGrade());
    // The grade number is the list position, and each icon type other than small falls to the
    // default set.
    return At(eType == JQ_InventoryIconType::small ? m_vIconSmallSet : m_vIconDefaultSet, iGrade);
}

Ref<engine::Object> JQ_ItemIconCtrl::GetItemIcon(const Shared<JQ_ItemBase>& vITEM, JQ_InventoryIconType eType,
                                                 const Ref<engine::Object>& vParent)
{
    auto vTemplate = GetItemIconOBJ(vITEM, eType);
    // A non-null template also proves that the item and its row exist, because the lookup returns
    // null without them. That is why the row is read here without another check.
    return vTemplate ? CopyUnder(vTemplate, vParent, vITEM->a_vItemData()->a_strIconSprite()) : nullptr;
}

Ref<engine::Sprite> JQ_ItemIconCtrl::GetCostumeIconOBJ(const Shared<JQ_CostumeItem>& vCostume)
{
    const auto& vData = vCostume ? vCostume->a_vCostumeItemData() : nullptr;
    if (!vData) {
        return nullptr;
    }
    const auto iType = static_cast<std::size_t>(vData->a_eIconType());
    // Types 0 to 24 are looked up; 25 and above give null even if the list is longer.
    return iType <= kCostumeIconTypeMax ? At(m_vIconDefaultSet, iType) : nullptr;
}

Ref<engine::Object> JQ_ItemIconCtrl::GetCostumeIcon(const Shared<JQ_CostumeItem>& vCostume,
                                                    const Ref<engine::Object>& vParent)
{
    auto vTemplate = GetCostumeIconOBJ(vCostume);
    return vTemplate ? CopyUnder(vTemplate, vParent, vCostume->a_vCostumeItemData()->a_strIconSprite())
                     : nullptr;
}

Ref<engine::Sprite> JQ_ItemIconCtrl::GetIcon(int iIndex)
{
    // The sign is tested before the cast, since a negative int would turn into a huge unsigned
    // index.
    return iIndex >= 0 ? At(m_vIconDefaultSet, static_cast<std::size_t>(iIndex)) : nullptr;
}

glm::vec4 JQ_ItemIconCtrl::GetReinforceColor(int iReinforce)
{
    // Bands are tested from the top down, so the first match wins: 12 fails the test for 15,
    // passes the one for 10 and takes entry 2. Values of 5 or less, negatives included, stay at
    // entry 0.
    std::size_t iBand = 0;
    if (iReinforce > 20) {
        return glm::vec4(1.0f);
    }
    if (iReinforce > 15) {
        iBand = 3;
    } else if (iReinforce > 10) {
        iBand = 2;
    } else if (iReinforce > 5) {
        iBand = 1;
    }
    // A colour list shorter than the band needs gives white, the same result as a reinforce value
    // above 20.
    return iBand < m_vReinforceEffectColor.size() ? m_vReinforceEffectColor[iBand] : glm::vec4(1.0f);
}
