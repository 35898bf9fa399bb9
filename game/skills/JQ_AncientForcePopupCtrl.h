#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_GameObjCtrl;
class JQ_ItemGroupData;
class JQ_SceneLoader;

// Asks a character without an ancient force to choose an influence and an element,
// shows what that force grants and applies it; then the waiting scene loads.
class JQ_AncientForcePopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AncientForcePopupCtrl, JQ_SimpleComp)
public:
    // Opens with a drawn choice; vSceneLoader runs after a successful apply.
    void ResetCTRL(Ref<JQ_SceneLoader> vSceneLoader);

    // Bound in the popup's template.
    void OnChangeCategory(int iIndex);
    void OpenChangeElement(Ref<JQ_GameObjCtrl> vListPanel);
    void OnChangeElement(int iIndex);
    void DoAncientForceApply();
    void DoClose();
    // The hub's back key.
    void PushBackButton();
    // The apply call succeeded.
    void AncientForceApplyResponse();

    Shared<JQ_ItemGroupData> a_vCurrDATA() const { return m_vCurrDATA; }
    JQ_InfluenceType a_eCurrInfluenceType() const { return m_eCurrInfluenceType; }
    JQ_ElementType a_eCurrElementType() const { return m_eCurrElementType; }

private:
    // The set name key of the first group of the chosen influence and element; empty,
    // keeping the shown group, when there is none.
    std::string ResetElement();
    void ResetInfluence(JQ_InfluenceType eInfluence);
    void SetICON(JQ_ElementType eElement);
    void ResetInfoTitle(const std::string& strSetKEY);
    void ResetInfoBody(const std::string& strSetKEY);
    // The group of the choice that the current character's class may use; 0 for none.
    int GetGroupID();
    // Shows the choice after the element (and perhaps the influence) changed.
    void ResetChoice();
    const std::vector<Shared<JQ_ItemGroupData>>& CurrentGroups() const;

    JQ_InfluenceType m_eCurrInfluenceType = JQ_InfluenceType::None;
    JQ_ElementType m_eCurrElementType = JQ_ElementType::None;
    Shared<JQ_ItemGroupData> m_vCurrDATA;
    Ref<JQ_SceneLoader> m_vSceneLoader;
    Ref<engine::Localize> m_vCategory;
    Ref<engine::Localize> m_vElement;
    Ref<engine::Sprite> m_vElementIcon;
    Ref<engine::Label> m_vInfoTitle;
    Ref<engine::Label> m_vInfoBody;
    std::vector<Ref<engine::Localize>> m_vElementKEYsByCategory;
    std::array<std::string, 4> m_vCategoryKEYs = {"text_key_item_category_01", "text_key_item_category_02",
                                                  "text_key_item_category_03", "text_key_item_category_04"};
};
