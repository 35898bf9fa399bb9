/*
 * Fills a strip with banner widgets, adds a dot for each, and then moves the strip on by timer or
 * by drag. CreateADItem has to run before AddPackagePoint, which counts the widgets already in the
 * strip. From then on OnFrame refreshes the dots and calls NextBanner when the interval is over,
 * unless a drag is under way. The stored index drives the automatic steps, while the lit dot is
 * worked out from the panel's clip offset, so it follows the strip's real position.
 */
#include "game/shop/JQ_ADScreenCtrl.h"

#include "engine/scene/World.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_Util.h"
#include "game/shop/JQ_ADScreenItemCtrl.h"
#include "game/shop/JQ_ADScreenItemDATA.h"
#include "game/ui/JQ_UIBase.h"

// The scene fills these fields and reaches the drag handlers by name, so a rename has to be made
// here and in the scene.
ENGINE_DESCRIBE(JQ_ADScreenCtrl, FIELD(m_fRefreshTime), FIELD(m_vScrollView), FIELD(m_vGrid),
                METHOD(OnDragStart), METHOD(OnDragFinish))

namespace {

Ref<engine::Panel> PanelOf(const Ref<engine::ScrollView>& vScrollView)
{
    return vScrollView ? vScrollView->GetPanel() : nullptr;
}

} // namespace

// Widgets are added in display order, because the strip's child order is also the order of its
// pages and dots. A true from AddITEM ends the whole fill, not just the current group.
void JQ_ADScreenCtrl::CreateADItem(std::vector<Shared<JQ_ADScreenItemDATA>> vDATAList)
{
    auto vGrid = GetGrid(JQ_ADScreenScrollGridType::texture);
    if (vDATAList.empty() || !vGrid) {
        return;
    }
    // Laid out at the next layout, once the banners below are in.
    vGrid->RepositionLater();
    std::vector<Shared<JQ_ADScreenItemDATA>> vVIP;
    std::vector<Shared<JQ_ADScreenItemDATA>> vNormal;
    std::vector<Shared<JQ_ADScreenItemDATA>> vOther;
    for (const auto& vItem : vDATAList) {
        if (!vItem) {
            continue;
        }
        if (vItem->a_eType() == JQ_WebDownloadType::vip_url) {
            vVIP.push_back(vItem);
        } else if (vItem->a_eType() == JQ_WebDownloadType::normal_url) {
            vNormal.push_back(vItem);
        } else {
            vOther.push_back(vItem);
        }
    }
    const auto vRoot = vGrid->GetObject();
    for (const auto* pList : {&vVIP, &vNormal}) {
        for (const auto& vItem : *pList) {
            if (AddITEM(vRoot, vItem)) {
                return;
            }
        }
    }
    // The rest in a random order: rate 1 for each, then one 0.
    std::vector<int> vRate(vOther.size(), 1);
    vRate.push_back(0);
    for (int iIndex : JQ_Util::Pick(vRate, static_cast<int>(vOther.size()))) {
        // The extra rate of 0 sits at index vOther.size(), one past the last banner, so the index
        // is checked before it is used.
        if (iIndex >= 0 && iIndex < static_cast<int>(vOther.size()) &&
            AddITEM(vRoot, vOther[static_cast<std::size_t>(iIndex)])) {
            return;
        }
    }
}

bool JQ_ADScreenCtrl::AddITEM(Ref<engine::Object> vROOT, Shared<JQ_ADScreenItemDATA> vITEM)
{
    if (!vROOT) {
        return true;
    }
    // A banner without a texture is skipped and the fill goes on; it gets no widget and therefore
    // no dot.
    if (!vITEM || !vITEM->a_vTexture()) {
        return false;
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vObj = vUI ? vUI->AddDynamicUI("Prefabs/UI/Common/ui_item_adscreen", vROOT) : nullptr;
    if (!vObj) {
        return true;
    }
    auto vCtrl = vObj->GetComponent<JQ_ADScreenItemCtrl>();
    if (!vCtrl) {
        engine::Object::Destroy(vObj);
        return true;
    }
    vCtrl->ResetITEM(vITEM->a_vDATA(), vITEM->a_vTexture(), vITEM->a_vDic(), vITEM->a_eType());
    return false;
}

void JQ_ADScreenCtrl::AddPackagePoint()
{
    auto vDots = GetGrid(JQ_ADScreenScrollGridType::tab_point);
    auto vStrip = GetGrid(JQ_ADScreenScrollGridType::texture);
    if (!vDots) {
        return;
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    const std::size_t iCount = vStrip ? vStrip->GetObject()->Children().size() : 0;
    for (std::size_t i = 0; vUI && i < iCount; ++i) {
        vUI->AddDynamicUI("Prefabs/UI/Common/ui_item_package_point", vDots->GetObject());
    }
    const float fDots = static_cast<float>(vDots->GetObject()->Children().size());
    // Shifts the row left by half the distance between its first and last dot: 5 dots in cells 20
    // wide give -(20 * 0.5 * 4) = -40.
    vDots->GetObject()->SetLocalPosition({-(vDots->CellWidth() * 0.5f * (fDots - 1.0f)), 0.0f, 0.0f});
    vDots->Reposition();
}

void JQ_ADScreenCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    // Runs before the drag check, so the lit dot keeps up with the strip while it is being
    // dragged.
    ResetPoint();
    if (m_bBannerDrag) {
        return;
    }
    m_fTime += engine::Time::Delta();
    if (m_fTime > m_fRefreshTime) {
        m_fTime = 0.0f;
        NextBanner(true, true);
    }
}

void JQ_ADScreenCtrl::NextBanner(bool bAuto, bool bNext)
{
    auto vPanel = PanelOf(GetScrollView(JQ_ADScreenScrollGridType::texture));
    auto vGrid = GetGrid(JQ_ADScreenScrollGridType::texture);
    if (!vPanel || !vGrid) {
        return;
    }
    const int iCount = static_cast<int>(vGrid->GetObject()->Children().size());
    int k = m_iCurrentPackageIndex;
    if (bNext) {
        k += 1;
        // With 3 banners, an automatic step from index 2 reaches 3 and wraps to 0; a step after a
        // drag skips this and is held at 2 below.
        if (bAuto && k > iCount - 1) {
            k = 0;
        }
        if (k > iCount - 1) {
            k = iCount - 1;
        }
    } else {
        k = std::max(k - 1, 0);
    }
    m_iCurrentPackageIndex = k;
    // The panel moves against the index: banner 2 in cells 600 wide lies at -1200.
    engine::SpringPanel::Begin(vPanel->GetObject(),
                               {-(vGrid->CellWidth() * static_cast<float>(k)), 0.0f, 0.0f}, 8.0f);
}

// Counts the cells whose middle the clip offset has passed, which rounds to the nearest banner.
// With cells 600 wide the middles are 300, 900 and 1500, so an offset of 700 gives 1. Past the
// last middle the result equals the banner count, one above the last index.
int JQ_ADScreenCtrl::GetIndex()
{
    auto vPanel = PanelOf(GetScrollView(JQ_ADScreenScrollGridType::texture));
    auto vGrid = GetGrid(JQ_ADScreenScrollGridType::texture);
    if (!vPanel || !vGrid) {
        return 0;
    }
    const int iCount = static_cast<int>(vGrid->GetObject()->Children().size());
    const float fCell = vGrid->CellWidth();
    int iIndex = 0;
    for (int i = 0; i < iCount; ++i) {
        if (static_cast<float>(i) * fCell + fCell * 0.5f < vPanel->ClipOffset().x) {
            ++iIndex;
        }
    }
    return iIndex;
}

void JQ_ADScreenCtrl::ResetPoint()
{
    auto vDots = GetGrid(JQ_ADScreenScrollGridType::tab_point);
    if (!vDots) {
        return;
    }
    const int iIndex = GetIndex();
    const auto vChildren = vDots->GetObject()->Children();
    // An offset past the last banner's middle can give an index with no dot; the dots then stay as
    // they were.
    if (iIndex >= static_cast<int>(vChildren.size())) {
        return;
    }
    for (std::size_t i = 0; i < vChildren.size(); ++i) {
        const auto vInner = vChildren[i] ? vChildren[i]->Children() : std::vector<Ref<engine::Object>>{};
        // The lit mark is a sprite on the dot's first child; only that sprite is switched, so the
        // dot itself stays visible.
        auto vSprite =
            vInner.empty() || !vInner.front() ? nullptr : vInner.front()->GetComponent<engine::Sprite>();
        if (vSprite) {
            vSprite->SetEnabled(static_cast<int>(i) == iIndex);
        }
    }
}

void JQ_ADScreenCtrl::OnDragStart()
{
    m_fTime = 0.0f;
    m_bBannerDrag = true;
    if (auto vPanel = PanelOf(GetScrollView(JQ_ADScreenScrollGridType::texture))) {
        // Kept so that ResetPackageIndex can tell the drag's direction when it ends.
        m_vOriginOffSet = vPanel->ClipOffset();
    }
}

void JQ_ADScreenCtrl::OnDragFinish()
{
    // The timer starts over, so the banner reached by the drag stays for a full interval.
    m_fTime = 0.0f;
    m_bBannerDrag = false;
    ResetPackageIndex();
}

void JQ_ADScreenCtrl::ResetPackageIndex()
{
    auto vPanel = PanelOf(GetScrollView(JQ_ADScreenScrollGridType::texture));
    if (!vPanel) {
        return;
    }
    // The step starts from the banner nearest at release. With cells 600 wide, a drag from offset
    // 0 to 200 gives index 0, and since 0 < 200 the strip goes on to banner 1.
    m_iCurrentPackageIndex = GetIndex();
    NextBanner(false, m_vOriginOffSet.x < vPanel->ClipOffset().x);
}

// The scene's list must follow the enum's order, strip first and dots second. A list that is too
// short gives null, which the callers check for.
Ref<engine::Grid> JQ_ADScreenCtrl::GetGrid(JQ_ADScreenScrollGridType eType)
{
    const auto iIndex = static_cast<std::size_t>(eType);
    return iIndex < m_vGrid.size() ? m_vGrid[iIndex] : nullptr;
}

Ref<engine::ScrollView> JQ_ADScreenCtrl::GetScrollView(JQ_ADScreenScrollGridType eType)
{
    const auto iIndex = static_cast<std::size_t>(eType);
    return iIndex < m_vScrollView.size() ? m_vScrollView[iIndex] : nullptr;
}
