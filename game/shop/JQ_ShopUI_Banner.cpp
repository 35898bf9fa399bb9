// The shop's two picture strips: the package strip (one card per store package) and
// the banner strip (one picture per banner of a shown package), built once per
// opening from the picture cache or the web, paged by swipes and by the timer, each
// with a row of page dots.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_ShopBannerCtrl.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopItemCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopUI.h"
#include "game/shop/JQ_WebAssetLoad.h"
#include "game/shop/JQ_WebDownData.h"
#include "game/shop/JQ_WebDownloadType.h"
#include "game/ui/JQ_CurrnetSceneMark.h"
#include "game/ui/JQ_TopMenuCtrl.h"

namespace {

// The distance between two page dots.
constexpr float kPointGap = 40.0f;

// The page a strip shows for its clip offset, before the wrap to page 0.
int RawPage(const Ref<engine::Panel>& vPanel, int iWidth)
{
    if (!vPanel || iWidth <= 0) {
        return 0;
    }
    // Adding half a width before the cut rounds to the nearest page. With a width of 600, offset
    // 290 gives 590 / 600 and so page 0, while offset 310 gives 610 / 600 and so page 1.
    const float fPage =
        (vPanel->ClipOffset().x + static_cast<float>(iWidth / 2)) / static_cast<float>(iWidth);
    // The cut goes toward zero, so a strip pulled less than one and a half widths before its start
    // still counts as page 0; from there on the page turns negative.
    return static_cast<int>(std::trunc(fPage));
}

// The shown page of a strip of iCount items; 0 past its end.
int CurrentPage(const Ref<engine::Panel>& vPanel, int iWidth, int iCount)
{
    const int iPage = RawPage(vPanel, iWidth);
    // Only the upper end wraps here. A negative page passes through, and LightPoints then lights
    // no dot.
    return iPage >= iCount ? 0 : iPage;
}

// Centres the dots on x = 0, kPointGap apart, keeping their y and z.
void LayOutPoints(const std::vector<UIObject>& vPoints, bool bShow)
{
    const int iCount = static_cast<int>(vPoints.size());
    for (int i = 0; i < iCount; ++i) {
        const auto& vPoint = vPoints[static_cast<std::size_t>(i)];
        if (!vPoint) {
            continue;
        }
        auto vPos = vPoint->LocalPosition();
        // Three dots land at -40, 0 and 40, two at -20 and 20. A null entry is skipped but still
        // keeps its gap, because the count includes it.
        vPos.x = kPointGap * static_cast<float>(i) - kPointGap / 2.0f * static_cast<float>(iCount) +
                 kPointGap / 2.0f;
        vPoint->SetLocalPosition(vPos);
        vPoint->SetActive(bShow);
    }
}

// Lights the current page's dot: a dot's first child is its current-page mark.
void LightPoints(const std::vector<UIObject>& vPoints, int iPage)
{
    for (std::size_t i = 0; i < vPoints.size(); ++i) {
        const auto& vPoint = vPoints[i];
        if (!vPoint || vPoint->ChildCount() < 1) {
            continue;
        }
        // Every dot with a mark is set either way, so the mark of the page just left goes out in
        // the same pass.
        SetActive(vPoint->Children().front(), iPage >= 0 && static_cast<std::size_t>(iPage) == i);
    }
}

// A shown copy of a template object under a parent; none without the template.
UIObject CopyUnder(const UIObject& vTemplate, const UIObject& vParent)
{
    if (!vTemplate || !vParent) {
        return nullptr;
    }
    auto vCopy = engine::Object::Instantiate(vTemplate, vParent);
    // Switched on explicitly, so a hidden template still gives a visible copy.
    SetActive(vCopy, true);
    return vCopy;
}

template <class T> UIObject ObjectOf(const Ref<T>& vWidget)
{
    return vWidget ? vWidget->GetObject() : nullptr;
}

UIObject ParentOf(const UIObject& vObject)
{
    return vObject ? vObject->Parent() : nullptr;
}

} // namespace

// A coroutine that can suspend at each picture load. One vLoad object serves all loads, so a
// picture's texture is taken from it right after its own co_await, before the next load begins.
// The package strip is built first because the banner pass looks up its links in
// m_dicPackageIndex, which the package pass fills.
engine::Routine JQ_ShopUI::LoadRemoteAssets(UIObject vWaitUI)
{
    ShowRequestedTab();

    auto vShopMGR = JQ_ShopMGR::a_inst();
    auto vIAP = JQ_IAPPurchaseMGR::a_inst();
    auto vLoad = Shared<JQ_WebAssetLoad>::Make();
    vLoad->vWaitUI = vWaitUI;

    ClearGrid(m_vPackageGrid);
    ClearGrid(m_vBannerGrid);
    m_vPackagePointSet.clear();
    m_vPackageSet.clear();
    // The values of this index are positions in m_vPackageSet, so it is emptied along with that
    // set; a stale position would send ChangeSelectBanner to the wrong page.
    m_dicPackageIndex.clear();
    m_vBannerPointSet.clear();
    m_vBannerSet.clear();

    if (vShopMGR) {
        // The package tab's offered entries by product id; the first entry of an id wins.
        std::map<std::string, Shared<JQ_ShopBase>> dicProducts;
        // This reference into the shop manager is used only before the first co_await. dicProducts
        // holds shared handles of its own for the work after it.
        const auto& dicShop = vShopMGR->a_dicShop();
        if (const auto vTab = dicShop.find(JQ_ShopTabType::package); vTab != dicShop.end()) {
            for (const auto& vEntry : vTab->second) {
                const auto& vData = vEntry ? vEntry->a_vShopData() : nullptr;
                if (vData && vData->a_bEnable() && !vData->a_strSKU().empty()) {
                    dicProducts.try_emplace(vData->a_strSKU(), vEntry);
                }
            }
        }

        // The package strip.
        const int iPackageVersion = vShopMGR->GetWebDownVER(JQ_WebDownloadType::package);
        // The loop walks a local copy, so a change to the manager's map while a load is suspended
        // cannot invalidate the iteration. The banner list below is copied for the same reason.
        const auto vPackageImages = vShopMGR->a_dicPackageImage();
        for (const auto& [strKey, vRecord] : vPackageImages) {
            // A card needs a SKU that is both offered on the package tab and listed by the
            // purchase manager. The test also guarantees that the at() further down finds its
            // entry. Without a purchase manager there are no cards, and therefore no banners.
            if (!vRecord || vRecord->a_strSKU().empty() || !dicProducts.contains(vRecord->a_strSKU()) ||
                !vIAP || !vIAP->a_dicSKUs().contains(vRecord->a_strSKU())) {
                continue;
            }
            co_await LoadWebAsset(vLoad, vRecord, JQ_WebDownloadType::package, iPackageVersion);
            auto vTexture = FirstWebTexture(*vLoad);
            // A package without a picture gets no index entry either, which also keeps its banners
            // out of the second strip.
            if (!vTexture) {
                continue;
            }
            auto vPoint = CopyUnder(ObjectOf(m_vPackagePoint), ParentOf(ObjectOf(m_vPackagePoint)));
            auto vCard = CopyUnder(ObjectOf(m_vPackage), ObjectOf(m_vPackageGrid));
            auto vWidget = vCard ? vCard->GetComponent<engine::TextureWidget>() : nullptr;
            auto vItem = vCard ? vCard->GetComponent<JQ_ShopItemCtrl>() : nullptr;
            // Dot and card are made as a pair: if one of them or a needed component is missing,
            // both copies go, so the two sets keep the same length.
            if (!vPoint || !vWidget || !vItem) {
                DestroyUI(vPoint);
                DestroyUI(vCard);
                continue;
            }
            vItem->ResetITEM(dicProducts.at(vRecord->a_strSKU()));
            // The size before the push is the page of the new card: the first card gets 0, the
            // third gets 2. This must stay ahead of the push_back of the card. If two pictures
            // share a shop id, the later card's page replaces the earlier one.
            m_dicPackageIndex.insert_or_assign(vRecord->a_iShopID(), static_cast<int>(m_vPackageSet.size()));
            m_vPackagePointSet.push_back(vPoint);
            m_vPackageSet.push_back(vCard);
            vWidget->SetTexture(vTexture);
            m_vTextureWidgets.push_back(vWidget);
        }

        // The banner strip: a banner shows only for a package that got a card.
        const int iBannerVersion = vShopMGR->GetWebDownVER(JQ_WebDownloadType::banner);
        const auto vBanners = vShopMGR->a_vShopBannerData();
        for (const auto& vRecord : vBanners) {
            // A banner's link index is compared with the shop ids of the packages, the keys stored
            // in the loop above.
            if (!vRecord || !m_dicPackageIndex.contains(vRecord->a_iLinkIndex())) {
                continue;
            }
            co_await LoadWebAsset(vLoad, vRecord, JQ_WebDownloadType::banner, iBannerVersion);
            auto vTexture = FirstWebTexture(*vLoad);
            if (!vTexture) {
                continue;
            }
            auto vPoint = CopyUnder(ObjectOf(m_vBannerPoint), ParentOf(ObjectOf(m_vBannerPoint)));
            auto vBanner = CopyUnder(ObjectOf(m_vBanner), ObjectOf(m_vBannerGrid));
            auto vWidget = vBanner ? vBanner->GetComponent<engine::TextureWidget>() : nullptr;
            if (!vPoint || !vWidget) {
                DestroyUI(vPoint);
                DestroyUI(vBanner);
                continue;
            }
            if (auto vCtrl = vBanner->GetComponent<JQ_ShopBannerCtrl>()) {
                // RemovePackage later finds the banner of a removed package by this value.
                vCtrl->a_iBannerIndex(vRecord->a_iLinkIndex());
            }
            m_vBannerPointSet.push_back(vPoint);
            m_vBannerSet.push_back(vBanner);
            vWidget->SetTexture(vTexture);
            m_vTextureWidgets.push_back(vWidget);
        }
    }

    // The configuration is saved once after both strips, not after each picture.
    if (vLoad->bNeedSave) {
        if (auto vResMGR = JQ_ResMGR::a_inst()) {
            vResMGR->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
        }
    }
    // The layout must come before Init: Init may jump the package strip to a requested package,
    // and ResetPackagePOS would send it back to its origin.
    ResetPackagePOS();
    InitFriendList();
    Init();
    ResetEmptyNote();
    DestroyUI(vWaitUI);
}

void JQ_ShopUI::Init()
{
    if (auto vTopMenu = a_vTopMenu()) {
        vTopMenu->SwitchCurrSceneMark(JQ_CurrnetSceneMark::Shop);
        vTopMenu->SwitchShortCutButton(JQ_CurrnetSceneMark::Shop);
    }
    m_fTime = 0.0f;
    auto vShopMGR = JQ_ShopMGR::a_inst();
    // -1 stands for no request. The request is cleared even when its package has no card, so a
    // later call does not jump again.
    if (vShopMGR && vShopMGR->a_iShopPakegeIndex() != -1) {
        ChangeSelectBanner(vShopMGR->a_iShopPakegeIndex());
        vShopMGR->a_iShopPakegeIndex(-1);
    }
}

// iIndex is a shop id, the key of m_dicPackageIndex, and not a page. An id without a card leaves
// the strip where it is.
void JQ_ShopUI::ChangeSelectBanner(int iIndex)
{
    if (!m_vPackageListPanel || !m_vPackageListPanel->GetObject()->GetComponent<engine::ScrollView>()) {
        return;
    }
    const auto vFound = m_dicPackageIndex.find(iIndex);
    if (vFound == m_dicPackageIndex.end() || vFound->second < 0 ||
        vFound->second >= static_cast<int>(m_vPackageSet.size())) {
        return;
    }
    // Page 2 at a width of 600 gives a shift of 1200: the panel goes 1200 left and its clip window
    // 1200 right, so the window keeps its place on screen while the cards move under it. The
    // spring gets the same x and y as its target, so the strip jumps there instead of sliding.
    const float fShift = static_cast<float>(vFound->second * m_iBannerWidth);
    m_vPackageListPanel->GetObject()->SetLocalPosition(
        {m_vPackageOriginPos.x - fShift, m_vPackageOriginPos.y, m_vPackageOriginPos.z});
    m_vPackageListPanel->SetClipOffset({m_vPackageOriginClipOffset.x + fShift, m_vPackageOriginClipOffset.y});
    engine::SpringPanel::Begin(m_vPackageListPanel->GetObject(),
                               {m_vPackageOriginPos.x - fShift, m_vPackageOriginPos.y, 0.0f},
                               m_fSpringStrength);
}

void JQ_ShopUI::RemovePackage(Shared<JQ_ShopBase> vItem)
{
    const auto& vData = vItem ? vItem->a_vShopData() : nullptr;
    if (!vData) {
        return;
    }
    const int iShopID = vData->a_iID();
    m_dicPackageIndex.erase(iShopID);

    if (m_vPackageGrid) {
        for (const auto& vChild : m_vPackageGrid->GetObject()->Children()) {
            auto vCard = vChild ? vChild->GetComponent<JQ_ShopItemCtrl>() : nullptr;
            const auto& vEntry = vCard ? vCard->a_vShopItem() : nullptr;
            if (!vEntry || !vEntry->a_vShopData() || vEntry->a_vShopData()->a_iID() != iShopID) {
                continue;
            }
            const auto vAt = std::find(m_vPackageSet.begin(), m_vPackageSet.end(), vChild);
            if (vAt != m_vPackageSet.end()) {
                // The later cards close the gap, so their stored pages move down by one.
                const int iRemoved = static_cast<int>(vAt - m_vPackageSet.begin());
                // With cards on pages 0 to 3, removing page 1 turns 2 into 1 and 3 into 2, while 0
                // stays. The removed id was erased from the index beforehand and takes no part.
                for (auto& [iID, iPos] : m_dicPackageIndex) {
                    if (iPos > iRemoved) {
                        --iPos;
                    }
                }
                m_vPackageSet.erase(vAt);
                ResetEmptyNote();
            }
            DestroyUI(vChild);
            if (!m_vPackagePointSet.empty()) {
                // A dot belongs to a page number and not to a certain package, so the last one
                // goes whichever card was removed. ResetPackagePOS then centres the rest.
                DestroyUI(m_vPackagePointSet.back());
                m_vPackagePointSet.pop_back();
            }
            // Leaving at once matters: the child list must not be walked further after one of its
            // children was destroyed.
            break;
        }
    }

    if (m_vBannerGrid) {
        for (const auto& vChild : m_vBannerGrid->GetObject()->Children()) {
            auto vBanner = vChild ? vChild->GetComponent<JQ_ShopBannerCtrl>() : nullptr;
            if (!vBanner || vBanner->a_iBannerIndex() != iShopID) {
                continue;
            }
            std::erase(m_vBannerSet, vChild);
            DestroyUI(vChild);
            if (!m_vBannerPointSet.empty()) {
                DestroyUI(m_vBannerPointSet.back());
                m_vBannerPointSet.pop_back();
            }
            break;
        }
    }

    // While the entry stays disabled, LoadRemoteAssets passes over it and builds no card from it
    // at the next opening. This happens even when no card was found above.
    vData->a_bEnable(false);
    ResetPackagePOS();
}

// Runs after a build and after a removal. It centres the dots for their new count and returns both
// strips to their origin, so neither stays scrolled to a page that no longer exists.
void JQ_ShopUI::ResetPackagePOS()
{
    const bool bPackageTab = m_eType == JQ_ShopTabType::package;
    LayOutPoints(m_vPackagePointSet, bPackageTab);
    for (const auto& vCard : m_vPackageSet) {
        SetActive(vCard, true);
    }
    // The banner strip is hidden on the package tab, and its dots with it.
    LayOutPoints(m_vBannerPointSet, !bPackageTab);
    for (const auto& vBanner : m_vBannerSet) {
        SetActive(vBanner, true);
    }
    ResetPackageGridOffset();
    ResetBannerGridOffset();
}

void JQ_ShopUI::ResetPackageGridOffset()
{
    ResetPanelOffset(m_vPackageListPanel, m_vPackageGrid, m_vPackageOriginPos, m_vPackageOriginClipOffset);
}

void JQ_ShopUI::ResetBannerGridOffset()
{
    ResetPanelOffset(m_vBannerListPanel, m_vBannerGrid, m_vBannerOriginPos, m_vBannerOriginClipOffset);
}

void JQ_ShopUI::ResetPointSetPos()
{
    // Both strips are measured with m_iBannerWidth, so a package card and a banner must take up
    // the same page width.
    LightPoints(m_vBannerPointSet,
                CurrentPage(m_vBannerListPanel, m_iBannerWidth, static_cast<int>(m_vBannerSet.size())));
    LightPoints(m_vPackagePointSet,
                CurrentPage(m_vPackageListPanel, m_iBannerWidth, static_cast<int>(m_vPackageSet.size())));
}

void JQ_ShopUI::NextBanner()
{
    MovePanel(m_vBannerListPanel, static_cast<int>(m_vBannerSet.size()), m_vBannerOriginPos,
              m_vBannerOriginClipOffset, 1);
}

void JQ_ShopUI::PrevBanner()
{
    MovePanel(m_vBannerListPanel, static_cast<int>(m_vBannerSet.size()), m_vBannerOriginPos,
              m_vBannerOriginClipOffset, -1);
}

void JQ_ShopUI::NextPackage()
{
    MovePanel(m_vPackageListPanel, static_cast<int>(m_vPackageSet.size()), m_vPackageOriginPos,
              m_vPackageOriginClipOffset, 1);
}

void JQ_ShopUI::PrevPackage()
{
    MovePanel(m_vPackageListPanel, static_cast<int>(m_vPackageSet.size()), m_vPackageOriginPos,
              m_vPackageOriginClipOffset, -1);
}

// Steps from the page nearest to the current offset and wraps at both ends: with three pages, 2 +
// 1 = 3 becomes 0 and 0 - 1 becomes 2. At a width of 600, page 2 means a target 1200 left of the
// origin.
void JQ_ShopUI::MovePanel(Ref<engine::Panel> vPanel, int iMaxCount, glm::vec3 vOriginPos,
                          glm::vec2 /*vOriginOffset*/, int iDir)
{
    if (!vPanel) {
        return;
    }
    int iPage = RawPage(vPanel, m_iBannerWidth) + iDir;
    if (iPage >= iMaxCount) {
        iPage = 0;
    }
    if (iPage < 0) {
        iPage = iMaxCount - 1;
    }
    const float fShift = static_cast<float>(iPage * m_iBannerWidth);
    // Only the target is set, so the strip slides there, unlike in ChangeSelectBanner, which
    // places the panel first.
    engine::SpringPanel::Begin(vPanel->GetObject(), {vOriginPos.x - fShift, vOriginPos.y, 0.0f},
                               m_fSpringStrength);
}

void JQ_ShopUI::OnBannerDragStarted()
{
    // Package drags use the same flag and the same start offset, so the two strips can track only
    // one drag at a time.
    m_bBannerDrag = true;
    if (m_vBannerListPanel) {
        m_vDragPos = m_vBannerListPanel->ClipOffset();
    }
}

void JQ_ShopUI::OnBannerDragFinished()
{
    // Flag and time are reset ahead of the panel check, so the drag ends even without a panel.
    m_bBannerDrag = false;
    m_fTime = 0.0f;
    if (!m_vBannerListPanel) {
        return;
    }
    // A clip offset that grew from 0 to 100 gives -100, a move toward later pages, and at a width
    // of 600 NextBanner then aims at page 1. An unchanged offset starts no spring.
    const float fMoved = m_vDragPos.x - m_vBannerListPanel->ClipOffset().x;
    if (fMoved < 0.0f) {
        NextBanner();
    } else if (fMoved > 0.0f) {
        PrevBanner();
    }
}

void JQ_ShopUI::OnPackageDragStarted()
{
    m_bBannerDrag = true;
    if (m_vPackageListPanel) {
        m_vDragPos = m_vPackageListPanel->ClipOffset();
    }
}

void JQ_ShopUI::OnPackageDragFinished()
{
    m_bBannerDrag = false;
    m_fTime = 0.0f;
    if (!m_vPackageListPanel) {
        return;
    }
    // The sign reads as in OnBannerDragFinished: negative means that the clip window moved toward
    // later cards.
    const float fMoved = m_vDragPos.x - m_vPackageListPanel->ClipOffset().x;
    if (fMoved < 0.0f) {
        NextPackage();
    } else if (fMoved > 0.0f) {
        PrevPackage();
    }
}
