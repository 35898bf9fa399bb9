// What the scene's template and named calls reach of the shop screen: its layout
// fields and every method called by name.
#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopItemCtrl.h"
#include "game/shop/JQ_ShopUI.h"

// clang-format off
ENGINE_DESCRIBE(JQ_ShopUI,
    // Screen: layout
    FIELD(m_vShopLabelKEY), FIELD(m_vTabList), FIELD(m_vTabSelectList), FIELD(m_vListPanel), FIELD(m_vGrid),
    FIELD(m_fRefreshTime), FIELD(m_iBannerWidth), FIELD(m_iBannerHeight), FIELD(m_iPackageHeight),
    FIELD(m_vBannerListPanel), FIELD(m_vBannerGrid), FIELD(m_vFriendListPanel), FIELD(m_vFriendGrid),
    FIELD(m_vPackageListPanel), FIELD(m_vPackageGrid), FIELD(m_vBanner), FIELD(m_vBannerPoint),
    FIELD(m_vPackage), FIELD(m_vPackagePoint), FIELD(m_vPlusClubMark), FIELD(m_vPlusClubTabMark),
    FIELD(m_vPlusClubTabTitle), FIELD(m_vTabEffect), FIELD(m_vEmptyNote), FIELD(m_vFriendEmptyNote),
    // Screen: named calls
    METHOD(OnTabChanged), METHOD(OnLoadBannerComplete), METHOD(OnAPI_SHOP_PURCHASE_COMPLETE),
    METHOD(ResetPlusClubUI), METHOD(HideMenu),
    // Banner and package strips
    METHOD(OnBannerDragStarted), METHOD(OnBannerDragFinished), METHOD(OnPackageDragStarted),
    METHOD(OnPackageDragFinished), METHOD(RemovePackage), METHOD(ChangeSelectBanner)
    )
// clang-format on
