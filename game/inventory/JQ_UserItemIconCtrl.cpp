/*
 * Paints one item onto the icon block: ResetIcon hands the item to one step each for icon, grade,
 * upgrade, reinforce, element and options. The steps write straight to the widgets and remember
 * nothing of the item, so a changed item shows only after another ResetIcon. ActiveOptionLabel is
 * a separate path that writes sample letters into the same option labels, so whichever of the two
 * runs last decides what they show. Colours come from the resource manager, the icon store or the
 * layout's palette.
 */
#include "game/inventory/JQ_UserItemIconCtrl.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_ColorCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_AtlasType.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/inventory/JQ_ItemIconCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_UserItemIconCtrl, FIELD(m_vItemIconBG), FIELD(m_vItemRating), FIELD(m_vItemUpgrade),
                FIELD(m_vItemUpgradeBG), FIELD(m_vReinforce), FIELD(m_vItemIconParent), FIELD(m_vElementIcon),
                FIELD(m_vOptionLabel), FIELD(m_vOptionColor), FIELD(m_vReinforceLine))

namespace {

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kTranscendRed{1.0f, 0.0f, 0.0f, 1.0f};
// A reinforce above this draws the reinforce band.
constexpr int kReinforceLineFrom = 10;

// The resource manager counts channels from 0 to 255 and the widgets from 0 to 1, so a channel of
// 51 becomes 0.2.
glm::vec4 RatingColor(JQ_ItemGradeType eGrade)
{
    return glm::vec4(JQ_ResMGR::GetRatingColor(eGrade)) / 255.0f;
}

// None while there is no resource manager; callers then leave out the icon or keep the band's
// present colour.
Ref<JQ_ItemIconCtrl> IconStore()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    return vResMGR ? vResMGR->GetItemIconCtrl() : nullptr;
}

} // namespace

std::string JQ_UserItemIconCtrl::GetGradeName(JQ_ItemGradeType eGrade)
{
    // The enum value is the index itself: 0 gives text_key_rarity1 and 7 gives text_key_rarity8,
    // while 8 would already lie past the table.
    const auto iGrade = static_cast<std::size_t>(eGrade);
    return iGrade < m_strGradeName.size() ? m_strGradeName[iGrade] : std::string();
}

std::string JQ_UserItemIconCtrl::GetElementTypeIconName(JQ_ElementType eElement)
{
    const auto iElement = static_cast<std::size_t>(eElement);
    return iElement < m_strElementIconName.size() ? m_strElementIconName[iElement] : std::string();
}

void JQ_UserItemIconCtrl::ResetIcon(Shared<JQ_ItemBase> vITEM)
{
    // Without an item the block keeps what it showed before. The steps below use the item
    // unchecked and rely on this test.
    if (!vITEM) {
        return;
    }
    EntryIcon(vITEM);
    ResetItemRating(vITEM);
    ResetItemUpgrade(vITEM);
    ResetReinforce(vITEM);
    ResetElementIcon(vITEM);
    ResetOption(vITEM);
}

void JQ_UserItemIconCtrl::EntryIcon(const Shared<JQ_ItemBase>& vITEM)
{
    // The old icon has to go before the new one is made under the same parent, or both would be
    // drawn together.
    if (m_vItemIconParent) {
        // Destroying the children takes everything below them too.
        for (const auto& vChild : m_vItemIconParent->Children()) {
            engine::Object::Destroy(vChild);
        }
        m_vItemIconParent->SetActive(true);
        if (auto vStore = IconStore()) {
            SetActive(vStore->GetItemIcon(vITEM, JQ_InventoryIconType::big, m_vItemIconParent), true);
        }
    }
    if (m_vItemIconBG) {
        m_vItemIconBG->SetColor(RatingColor(vITEM->a_eGrade()));
    }
}

void JQ_UserItemIconCtrl::ResetItemRating(const Shared<JQ_ItemBase>& vITEM)
{
    if (!m_vItemRating) {
        return;
    }
    m_vItemRating->GetObject()->SetActive(true);
    // The call above switches on this object alone. Under an inactive ancestor the test fails and
    // the key is not written, while the colour below is set either way.
    if (m_vItemRating->GetObject()->IsActiveInHierarchy()) {
        ResetLocalizeKEY(m_vItemRating, GetGradeName(vITEM->a_eGrade()));
    }
    if (auto vLabel = m_vItemRating->GetObject()->GetComponent<engine::Label>()) {
        vLabel->SetColor(RatingColor(vITEM->a_eGrade()));
    }
}

void JQ_UserItemIconCtrl::ResetItemUpgrade(const Shared<JQ_ItemBase>& vITEM)
{
    if (m_vItemUpgrade) {
        m_vItemUpgrade->GetObject()->SetActive(true);
        m_vItemUpgrade->SetText(std::to_string(vITEM->a_iUpgrade()));
    }
    if (m_vItemUpgradeBG) {
        m_vItemUpgradeBG->GetObject()->SetActive(true);
        // White leaves the sprite's own colours as they are; a transcendence of 1 or more tints it
        // red.
        m_vItemUpgradeBG->SetColor(vITEM->a_iTranscendence() < 1 ? kWhite : kTranscendRed);
    }
}

// Reinforce 0 hides both label and band, 1 to 10 shows the label alone, and 11 upwards shows both.
// Text and colour are written to hidden widgets too.
void JQ_UserItemIconCtrl::ResetReinforce(const Shared<JQ_ItemBase>& vITEM)
{
    const int iReinforce = vITEM->a_iReinforce();
    if (m_vReinforce) {
        m_vReinforce->GetObject()->SetActive(iReinforce > 0);
        m_vReinforce->SetText(JQ_UIBase::ResetReinforceColor(iReinforce, false));
    }
    if (m_vReinforceLine) {
        m_vReinforceLine->GetObject()->SetActive(iReinforce > kReinforceLineFrom);
        if (auto vStore = IconStore()) {
            m_vReinforceLine->SetColor(vStore->GetReinforceColor(iReinforce));
        }
    }
}

void JQ_UserItemIconCtrl::ResetElementIcon(const Shared<JQ_ItemBase>& vITEM)
{
    if (m_vElementIcon) {
        m_vElementIcon->SetSpriteName(GetElementTypeIconName(vITEM->GetElementType(false, nullptr)));
    }
}

void JQ_UserItemIconCtrl::ResetOption(const Shared<JQ_ItemBase>& vITEM)
{
    // All rows go dark first, or an item with fewer options would keep letters of the one before.
    for (const auto& vLabel : m_vOptionLabel) {
        SetActive(vLabel, false);
    }
    std::size_t iRow = 0;
    for (const auto& [eStat, vOption] : vITEM->a_dicItemOptions()) {
        // The row moves on before the empty check, so an empty option leaves a gap: if the second
        // of three is empty, rows 0 and 2 are filled.
        auto vLabel = At(m_vOptionLabel, iRow++);
        if (!vLabel || !vOption) {
            continue;
        }
        const float fRating = vOption->a_fOptionRating();
        vLabel->GetObject()->SetActive(true);
        vLabel->SetText(JQ_FormulaData::GetOptionRATEtoSTR(fRating));
        vLabel->SetColor(GetItemOptionRateColor(JQ_FormulaData::GetOptionRATEtoINDEX(fRating)));
    }
}

void JQ_UserItemIconCtrl::ActiveOptionLabel(bool bActive)
{
    // The collection shows the lowest letter as a sample; the package view hides it.
    const bool bBasic = JQ_ItemAtlasUI::a_eAtlasType() == JQ_AtlasType::basic;
    // The view is read from the collection's static state, so that state must be set before this
    // call.
    const std::string strText = bBasic ? JQ_FormulaData::GetOptionRATEtoSTR(1.0f) : std::string("?");
    // The question mark takes this colour as well, so both views look alike apart from the text.
    const auto vColor = GetItemOptionRateColor(JQ_FormulaData::GetOptionRATEtoINDEX(1.0f));
    for (const auto& vLabel : m_vOptionLabel) {
        if (!vLabel) {
            continue;
        }
        vLabel->GetObject()->SetActive(bActive);
        vLabel->SetText(strText);
        vLabel->SetColor(vColor);
    }
}

glm::vec4 JQ_UserItemIconCtrl::GetItemOptionRateColor(int iIndex)
{
    // The index is that of the rating, not of the row.
    auto vColor = At(m_vOptionColor, iIndex);
    return vColor ? vColor->a_vColor() : kWhite;
}
