/*
 * Lets the player choose an ancient force by influence and element, shows its name and set stats,
 * and sends the choice to the server. The current influence and element are the shared state:
 * CurrentGroups looks up the influence's groups, and the element picks one of them for display.
 * ResetCTRL has to run first, as it stores the scene loader and makes the first choice. Applying
 * leaves the popup open until the response arrives, which closes it, updates the buff strip and
 * loads the scene; the close and back buttons only close it.
 */
#include "game/skills/JQ_AncientForcePopupCtrl.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/foundation/JQ_Util.h"
#include "game/hud/JQ_BuffMGR.h"
#include "game/hud/JQ_BuffMgrCtrl.h"
#include "game/hud/JQ_BuffType.h"
#include "game/ui/JQ_UIBase.h"

// DoAncientForceApply names AncientForceApplyResponse in a string, so the method, its entry here
// and that string have to be renamed together.
ENGINE_DESCRIBE(JQ_AncientForcePopupCtrl, FIELD(m_vCategory), FIELD(m_vElement), FIELD(m_vElementIcon),
                FIELD(m_vInfoTitle), FIELD(m_vInfoBody), FIELD(m_vElementKEYsByCategory),
                METHOD(OnChangeCategory), METHOD(OpenChangeElement), METHOD(OnChangeElement),
                METHOD(DoAncientForceApply), METHOD(DoClose), METHOD(PushBackButton),
                METHOD(AncientForceApplyResponse))

namespace {

constexpr const char* kTitleKEY = "text_key_ui_ancient_force_descendants";
constexpr const char* kBodyKEY = "text_key_ui_ancient_force_effect_format";
constexpr int kElementCount = 5;
// The icon of an applied force in the buff strip: shown, with no time.
constexpr int kBuffIconShow = 1;

void ClosePopup()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->CloseAncientForcePopup();
    }
}

} // namespace

void JQ_AncientForcePopupCtrl::ResetCTRL(Ref<JQ_SceneLoader> vSceneLoader)
{
    m_vSceneLoader = vSceneLoader;
    // The upper bounds are exclusive: the first choice never falls on the last influence
    // or element, which only the player's own pick reaches.
    m_eCurrInfluenceType = static_cast<JQ_InfluenceType>(JQ_Util::Random(1, 4));
    m_eCurrElementType = static_cast<JQ_ElementType>(JQ_Util::Random(0, 4));
    // Has to follow both random picks and precede the info texts: it searches by influence and
    // element, sets the group that ResetInfoBody reads, and returns the name key the other steps
    // use.
    const std::string strSetKEY = ResetElement();
    ResetInfluence(m_eCurrInfluenceType);
    ResetLocalizeKEY(m_vElement, strSetKEY);
    SetICON(m_eCurrElementType);
    ResetInfoTitle(strSetKEY);
    ResetInfoBody(strSetKEY);
}

const std::vector<Shared<JQ_ItemGroupData>>& JQ_AncientForcePopupCtrl::CurrentGroups() const
{
    // The function returns a reference, so an influence without an entry needs an empty list that
    // outlives the call. Callers can then loop over the result without a check of their own.
    static const std::vector<Shared<JQ_ItemGroupData>> vNone;
    const auto& dicCategory = JQ_ItemGroupData::a_dicCategoryDATA();
    const auto it = dicCategory.find(m_eCurrInfluenceType);
    return it != dicCategory.end() ? it->second : vNone;
}

std::string JQ_AncientForcePopupCtrl::ResetElement()
{
    std::string strSetKEY;
    for (const auto& vGroup : CurrentGroups()) {
        // The first group with the element wins, whatever class it belongs to; GetGroupID also
        // checks the class before an id is sent.
        if (vGroup && vGroup->a_eElement() == m_eCurrElementType) {
            m_vCurrDATA = vGroup;
            strSetKEY = vGroup->a_strNameSetKey();
            break;
        }
    }
    ResetLocalizeKEY(m_vElement, strSetKEY);
    return strSetKEY;
}

void JQ_AncientForcePopupCtrl::ResetInfluence(JQ_InfluenceType eInfluence)
{
    // Influences count from 1 and the keys from 0, so influence 1 shows m_vCategoryKEYs[0]. A
    // value outside the table leaves the label as it is.
    const int iIndex = static_cast<int>(eInfluence) - 1;
    if (iIndex >= 0 && iIndex < static_cast<int>(m_vCategoryKEYs.size())) {
        ResetLocalizeKEY(m_vCategory, m_vCategoryKEYs[static_cast<std::size_t>(iIndex)]);
    }
}

void JQ_AncientForcePopupCtrl::SetICON(JQ_ElementType eElement)
{
    if (m_vElementIcon) {
        m_vElementIcon->SetSpriteName(JQ_ResMGR::GetElementIconName(eElement));
    }
}

void JQ_AncientForcePopupCtrl::ResetInfoTitle(const std::string& strSetKEY)
{
    // The format is filled with the translated set name, not with its key.
    ResetFormatKEY(m_vInfoTitle, kTitleKEY, {engine::Localization::Get(strSetKEY)});
}

void JQ_AncientForcePopupCtrl::ResetInfoBody(const std::string& strSetKEY)
{
    if (!m_vInfoBody) {
        return;
    }
    // Both stat names come from the group, so without one the body is hidden instead of formatted.
    if (!m_vCurrDATA) {
        m_vInfoBody->GetObject()->SetActive(false);
        return;
    }
    // An earlier call may have hidden the body, so it is switched on again before its text is set.
    m_vInfoBody->GetObject()->SetActive(true);
    ResetFormatKEY(m_vInfoBody, kBodyKEY,
                   {engine::Localization::Get(strSetKEY),
                    engine::Localization::Get(JQ_FormulaData::GetStatTypename(m_vCurrDATA->a_eSetStat1())),
                    engine::Localization::Get(JQ_FormulaData::GetStatTypename(m_vCurrDATA->a_eSetStat2())),
                    JQ_FormulaData::GetChemiStatByAncientForce(0)});
}

void JQ_AncientForcePopupCtrl::ResetChoice()
{
    // Goes first because it updates m_vCurrDATA, which ResetInfoBody reads, and supplies the key
    // for the title and body.
    const std::string strSetKEY = ResetElement();
    SetICON(m_eCurrElementType);
    ResetInfoTitle(strSetKEY);
    ResetInfoBody(strSetKEY);
}

void JQ_AncientForcePopupCtrl::OnChangeCategory(int iIndex)
{
    // iIndex is the influence's enum value, not a position in the key table: 1 stands for the
    // first category.
    const auto eInfluence = static_cast<JQ_InfluenceType>(iIndex);
    // Picking the current influence again changes nothing, so the texts are not rebuilt.
    if (eInfluence == m_eCurrInfluenceType) {
        return;
    }
    m_eCurrInfluenceType = eInfluence;
    // Only the category label is set here; the element stays as chosen, and ResetChoice looks it
    // up among the new influence's groups.
    ResetInfluence(eInfluence);
    ResetChoice();
}

void JQ_AncientForcePopupCtrl::OnChangeElement(int iIndex)
{
    // Elements count from 0, unlike influences, so the index is the enum value as it stands.
    const auto eElement = static_cast<JQ_ElementType>(iIndex);
    if (eElement == m_eCurrElementType) {
        return;
    }
    m_eCurrElementType = eElement;
    ResetChoice();
}

void JQ_AncientForcePopupCtrl::OpenChangeElement(Ref<JQ_GameObjCtrl> vListPanel)
{
    if (!vListPanel) {
        return;
    }
    // A later group of an element overwrites an earlier one.
    std::array<std::string, kElementCount> vSetKEYs;
    for (const auto& vGroup : CurrentGroups()) {
        // A null group gets the array's size as its index, which the range check below then
        // rejects, as it does an element beyond the five slots.
        const auto iElement = vGroup ? static_cast<std::size_t>(vGroup->a_eElement()) : vSetKEYs.size();
        if (iElement < vSetKEYs.size()) {
            vSetKEYs[iElement] = vGroup->a_strNameSetKey();
        }
    }
    vListPanel->Enable();
    // The label list is filled outside this code and may be shorter or longer than five, so the
    // loop stops at the smaller size. An element without a group passes an empty key.
    const std::size_t iCount = std::min(vSetKEYs.size(), m_vElementKEYsByCategory.size());
    for (std::size_t k = 0; k < iCount; ++k) {
        ResetLocalizeKEY(m_vElementKEYsByCategory[k], vSetKEYs[k]);
    }
}

int JQ_AncientForcePopupCtrl::GetGroupID()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharacter = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vCharacter) {
        // The result 0 stands for no group: no account, no character, or no group that fits.
        return 0;
    }
    for (const auto& vGroup : CurrentGroups()) {
        // Several groups can share an element, so the character's class decides between them; the
        // id may therefore come from a later group than the one on display.
        if (vGroup && vGroup->a_eElement() == m_eCurrElementType &&
            vCharacter->CheckClassCode(vGroup->a_iClassCode())) {
            return vGroup->a_iID();
        }
    }
    return 0;
}

void JQ_AncientForcePopupCtrl::DoAncientForceApply()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // Without a fitting group the call still goes out, with the id 0.
    const int iGroupID = GetGroupID();
    // The popup is not closed here; that is left to the response, which the delegate finds by its
    // name.
    StartRoutine(vAccount->DoAPI_SAVE_CHAR_ANCIENT(iGroupID, false,
                                                   CreateEventDelegate(Self(), "AncientForceApplyResponse")));
}

void JQ_AncientForcePopupCtrl::AncientForceApplyResponse()
{
    ClosePopup();
    // The buff manager and its strip may each be absent; the icon is then skipped and the scene
    // still loads.
    if (auto vBuffs = JQ_BuffMGR::a_inst()) {
        if (auto vStrip = vBuffs->a_vMGRCTRL()) {
            vStrip->UpdateBuffIcon(JQ_BuffType::AncientForce, kBuffIconShow, 0);
        }
    }
    // The loader is the one given to ResetCTRL; without it the response ends with the popup closed
    // and the icon updated.
    if (m_vSceneLoader) {
        m_vSceneLoader->LoadScene();
    }
}

void JQ_AncientForcePopupCtrl::DoClose()
{
    // Sends nothing and loads no scene, so a choice that was not applied has no effect beyond the
    // popup.
    ClosePopup();
}

void JQ_AncientForcePopupCtrl::PushBackButton()
{
    ClosePopup();
}
