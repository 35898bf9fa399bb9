#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Routine.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/ui/JQ_UIBase.h"

namespace engine {
class Grid;
class Label;
class Localize;
class Panel;
class Sprite;
class TextureWidget;
} // namespace engine

class JQ_AccountCtrl;
class JQ_CharacterDB;
class JQ_ShopBase;
class JQ_ShopItemCtrl;

// The shop screen: the rows of seven tabs as a grid of item cards, a banner strip or
// a package strip above it, the plus-club marks and the result of an in-game purchase.
class JQ_ShopUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_ShopUI, JQ_UIBase)
public:
    // ---- Data model: enumerations and constants ----
    enum class JQ_ShopLabelLocalizeKEY : std::uint8_t { Title = 0 };

    static constexpr const char* m_strShopItem = "Prefabs/UI/Common/ui_shop_item";
    static constexpr const char* m_strShopPotalItem = "Prefabs/UI/Common/ui_shop_potal_item";
    static constexpr const char* m_strFriendGetItem = "Prefabs/UI/Common/ui_friend_getitem";
    static constexpr const char* m_strShopResult = "Prefabs/UI/Common/popup_shop_result";
    static constexpr const char* m_strWaitUI = "Prefabs/Base/UI/Common/popup_wait";
    // The entries of the friend-item list.
    static constexpr int m_iFriendItemCount = 4;
    // The tab of the goods sold for friendship points; no grid shows it.
    static constexpr auto m_eFriendItemTab = JQ_ShopTabType{8};
    // Spring strength of every panel move back to its origin.
    static constexpr float m_fSpringStrength = 8.0f;

    // ---- Screen: opening, tabs, item list, purchase result, back ----
    JQ_ShopUI();

    // The tab's selection object shows, the others hide; an object that is no tab's
    // hides them all and changes nothing else.
    void OnTabChanged(UIObject vObj);
    void ResetTabType(JQ_ShopTabType eType);
    void ResetTAB(JQ_ShopTabType eType) { m_eType = eType; }
    void InitItemList();
    void ResetGridOffset();
    void InitFriendList();
    void ResetFriendGridOffset();
    // Shows the empty note when the tab shown sells nothing.
    void ResetEmptyNote();
    void AddPotalItem();
    void OnLoadBannerComplete();
    void OnAPI_SHOP_PURCHASE_COMPLETE(Shared<Callback> vResponseDelegate);
    void ResultUISetting(Shared<Callback> vResponseDelegate);
    // Hides the screen's menus while a result popup shows; false shows them again.
    void HideMenu(bool bActive);
    void ResetPlusClubUI();
    void ResetTabEffect();
    void SetOriginPos();
    void OnTouchBackButton() override;

    virtual Ref<engine::Localize> GetShopLabelKEY(JQ_ShopLabelLocalizeKEY eKEY) const;
    virtual UIObject GetTab(JQ_ShopTabType eType) const;
    virtual UIObject GetTabSelect(JQ_ShopTabType eType) const;

    // Shows the requested tab (gear when none is requested) and consumes the request;
    // the first step of the strips' loading routine.
    void ShowRequestedTab();

    JQ_ShopTabType a_eType() const { return m_eType; }
    const std::vector<Ref<JQ_ShopItemCtrl>>& a_vShopItemList() const { return m_vShopItemList; }
    Shared<JQ_CharacterDB> a_vCharacterDB() const;
    Ref<JQ_AccountCtrl> a_vAccountCtrl() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnFrame() override;

private:
    // Puts a panel back to its origin and springs it there; its grid repositions at once.
    void ResetPanelOffset(const Ref<engine::Panel>& vPanel, const Ref<engine::Grid>& vGrid,
                          glm::vec3 vOriginPos, glm::vec2 vOriginClipOffset);
    // Destroys every child of a grid through DestroyUI.
    void ClearGrid(const Ref<engine::Grid>& vGrid);

public:
    // ---- end screen ----

    // ---- Banner and package strips ----
    // The strips' loading routine, layout, paging, drags, package selection and removal.
    engine::Routine LoadRemoteAssets(UIObject vWaitUI);
    void Init();
    void ChangeSelectBanner(int iIndex);
    void RemovePackage(Shared<JQ_ShopBase> vItem);
    void ResetPackagePOS();
    void ResetPackageGridOffset();
    void ResetBannerGridOffset();
    void ResetPointSetPos();
    void NextBanner();
    void PrevBanner();
    void NextPackage();
    void PrevPackage();
    void MovePanel(Ref<engine::Panel> vPanel, int iMaxCount, glm::vec3 vOriginPos, glm::vec2 vOriginOffset,
                   int iDir);
    void OnBannerDragStarted();
    void OnBannerDragFinished();
    void OnPackageDragStarted();
    void OnPackageDragFinished();
    // ---- end banner and package strips ----

private:
    // ---- Data model: fields in declaration order ----
    std::vector<Ref<engine::Localize>> m_vShopLabelKEY;
    std::vector<UIObject> m_vTabList;
    std::vector<UIObject> m_vTabSelectList;
    Ref<engine::Panel> m_vListPanel;
    Ref<engine::Grid> m_vGrid;
    float m_fRefreshTime = 0.0f;
    int m_iBannerWidth = 0;
    int m_iBannerHeight = 0;
    int m_iPackageHeight = 0;
    Ref<engine::Panel> m_vBannerListPanel;
    Ref<engine::Grid> m_vBannerGrid;
    Ref<engine::Panel> m_vFriendListPanel;
    Ref<engine::Grid> m_vFriendGrid;
    Ref<engine::Panel> m_vPackageListPanel;
    Ref<engine::Grid> m_vPackageGrid;
    Ref<engine::TextureWidget> m_vBanner;
    Ref<engine::Sprite> m_vBannerPoint;
    Ref<engine::TextureWidget> m_vPackage;
    Ref<engine::Sprite> m_vPackagePoint;
    UIObject m_vPlusClubMark;
    UIObject m_vPlusClubTabMark;
    Ref<engine::Label> m_vPlusClubTabTitle;
    std::vector<UIObject> m_vTabEffect;
    // Says that the tab sells nothing when its grid holds no card.
    UIObject m_vEmptyNote;
    // Says that friendship points buy nothing now when the friend column holds no good.
    UIObject m_vFriendEmptyNote;
    JQ_ShopTabType m_eType = JQ_ShopTabType::gear;
    glm::vec3 m_vPanelOriginPos{0.0f};
    glm::vec2 m_vPanelOriginClipOffset{0.0f};
    glm::vec3 m_vBannerOriginPos{0.0f};
    glm::vec2 m_vBannerOriginClipOffset{0.0f};
    glm::vec3 m_vFriendOriginPos{0.0f};
    glm::vec2 m_vFriendOriginClipOffset{0.0f};
    glm::vec3 m_vPackageOriginPos{0.0f};
    glm::vec2 m_vPackageOriginClipOffset{0.0f};
    bool m_bBannerDrag = false;
    float m_fTime = 0.0f;
    glm::vec2 m_vDragPos{0.0f};
    std::map<int, int> m_dicPackageIndex;
    std::vector<UIObject> m_vBannerSet;
    std::vector<UIObject> m_vBannerPointSet;
    std::vector<Ref<engine::TextureWidget>> m_vTextureWidgets;
    std::vector<UIObject> m_vPackageSet;
    std::vector<UIObject> m_vPackagePointSet;
    std::vector<Ref<JQ_ShopItemCtrl>> m_vShopItemList;
    std::vector<Ref<JQ_ShopItemCtrl>> m_vFriendItemList;
    // ---- end data model ----
};
