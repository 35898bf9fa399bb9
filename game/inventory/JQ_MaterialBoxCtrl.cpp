/*
 * Lists what the account holds as rows in a grid, filtered by the selected tab. RestTabs turns a
 * clicked tab object into m_eType, and ResetCtrl then destroys the old rows, puts the scroll back,
 * reads the counts from the account and adds a row for each holding that passes ShowsTab. The rows
 * are made by AddRow, which also keeps the count that decides whether the empty line is shown.
 * Counts are read only during a refill, so a change in the account shows after the next ResetCtrl.
 */
#include "game/inventory/JQ_MaterialBoxCtrl.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_ResourceKind.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_MaterialBoxItemCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_MaterialBoxCtrl, FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vGrid), FIELD(m_vTabObjs),
                FIELD(m_vTabSelectObjs), FIELD(m_vTabNewObjs), FIELD(m_vEmpty), METHOD(RestTabs),
                METHOD(OnCloseMaterialBox))

namespace {

constexpr int kTabCount = static_cast<int>(JQ_MaterialType::count);

// The resource types of a family lie in a row in the order of the family's own enum, so the type
// is the family's first value plus the enum value: Offset(701, 2) gives 703. Reordering one of
// those enums would give rows the wrong name and icon.
JQ_ResourceType Offset(int iBase, int iType)
{
    return static_cast<JQ_ResourceType>(iBase + iType);
}

// The single resources listed after the typed ones, in order, with their tab.
struct SingleRow {
    JQ_ResourceType eType;
    JQ_MaterialType eTab;
};

constexpr SingleRow kSingleRows[] = {
    {JQ_ResourceType::hp_potion, JQ_MaterialType::etc1},
    {JQ_ResourceType::fame, JQ_MaterialType::etc1},
    {JQ_ResourceType::mysterybox_key, JQ_MaterialType::etc1},
    {JQ_ResourceType::RealTimeRaid_key, JQ_MaterialType::etc1},
    {JQ_ResourceType::ticket_B, JQ_MaterialType::mineral},
    {JQ_ResourceType::ticket_C, JQ_MaterialType::mineral},
    {JQ_ResourceType::ticket_P, JQ_MaterialType::mineral},
};

} // namespace

Ref<engine::Object> JQ_MaterialBoxCtrl::GetTabObj(JQ_MaterialType eType)
{
    return At(m_vTabObjs, eType);
}

Ref<engine::Object> JQ_MaterialBoxCtrl::GetTabSelectObj(JQ_MaterialType eType)
{
    return At(m_vTabSelectObjs, eType);
}

Ref<engine::Object> JQ_MaterialBoxCtrl::GetNewObj(JQ_MaterialType eType)
{
    return At(m_vTabNewObjs, eType);
}

// RestTabs refills only when the tab changes, and m_eType already starts at "all", so without the
// ResetCtrl call the first opening would leave the grid unfilled.
void JQ_MaterialBoxCtrl::InitCtrl()
{
    RestTabs(GetTabObj(JQ_MaterialType::all));
    ResetCtrl();
}

// Finds the tab by comparing vObj with each tab object. The marks of all tabs are cleared before
// the matching one is set, so the former tab does not stay marked.
void JQ_MaterialBoxCtrl::RestTabs(Ref<engine::Object> vObj)
{
    for (int i = 0; i < kTabCount; ++i) {
        if (auto vMark = GetTabSelectObj(static_cast<JQ_MaterialType>(i))) {
            vMark->SetActive(false);
        }
    }
    for (int i = 0; i < kTabCount; ++i) {
        const auto eTab = static_cast<JQ_MaterialType>(i);
        auto vTab = GetTabObj(eTab);
        if (!vTab || vTab != vObj) {
            continue;
        }
        if (auto vMark = GetTabSelectObj(eTab)) {
            vMark->SetActive(true);
        }
        // The same tab was clicked again: its mark is back on by now, and returning here keeps the
        // rows and the scroll position.
        if (m_eType == eTab) {
            return;
        }
        m_eType = eTab;
    }
    ResetCtrl();
}

bool JQ_MaterialBoxCtrl::ShowsTab(JQ_MaterialType eTab) const
{
    return m_eType == JQ_MaterialType::all || m_eType == eTab;
}

// Needs both a current UI and the grid. The row is counted as soon as it exists, even if its item
// component turns out to be missing, so the empty line stays hidden beside it.
Ref<engine::Object> JQ_MaterialBoxCtrl::AddRow()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !m_vGrid) {
        return nullptr;
    }
    auto vRow = vUI->AddDynamicUI(JQ_Constant::m_strMaterialItem, m_vGrid->GetObject());
    if (vRow) {
        ++m_iRowCount;
    }
    return vRow;
}

// For resources whose count and kind the caller already knows; the chart supplies only the name
// and icon keys.
void JQ_MaterialBoxCtrl::AddTypedRow(JQ_ResourceType eType, int iCount, JQ_ResourceKind eKind)
{
    auto vRow = AddRow();
    auto vItem = vRow ? vRow->GetComponent<JQ_MaterialBoxItemCtrl>() : nullptr;
    if (vItem) {
        vItem->ResetITEM(JQ_ResourceData::GetNameKeyData(eType), JQ_ResourceData::GetIconKeyData(eType),
                         iCount, eKind, true, 0);
    }
}

// For the single resources: the name, icon and kind come from the chart row, and the count is read
// from the account and narrowed to the int that ResetITEM takes.
void JQ_MaterialBoxCtrl::AddResourceRow(JQ_ResourceType eType)
{
    auto vRow = AddRow();
    auto vItem = vRow ? vRow->GetComponent<JQ_MaterialBoxItemCtrl>() : nullptr;
    auto vData = JQ_ResourceData::GetData(eType);
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    // Without a resource row the row stays as the template made it.
    if (vItem && vData && vAccount) {
        vItem->ResetITEM(vData->a_strNameKey(), vData->a_strIconKey(),
                         static_cast<int>(vAccount->GetResources(eType)), vData->a_eKind(), true, 0);
    }
}

void JQ_MaterialBoxCtrl::ResetCtrl()
{
    // The current UI, which also creates the rows, destroys them when there is one; otherwise they
    // are destroyed directly.
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (m_vGrid) {
        for (const auto& vChild : m_vGrid->GetObject()->Children()) {
            if (vUI) {
                vUI->DestroyUI(vChild);
            } else {
                engine::Object::Destroy(vChild);
            }
        }
    }
    // The scroll position and the panel's clip offset are put back together, since the visible
    // part depends on both. Otherwise a short tab opened after scrolling down a long one could
    // start out of view.
    if (m_vScrollView) {
        m_vScrollView->GetObject()->SetLocalPosition(glm::vec3(0.0f, -41.2f, 0.0f));
    }
    if (m_vPanel) {
        m_vPanel->SetClipOffset(glm::vec2(0.0f));
    }
    if (m_vScrollView) {
        m_vScrollView->ResetPosition();
    }
    // Has to be cleared before the first AddRow, as the test for the empty line at the end counts
    // this refill's rows alone.
    m_iRowCount = 0;
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    if (vAccount) {
        if (ShowsTab(JQ_MaterialType::mineral)) {
            for (int i = 0; i < static_cast<int>(JQ_MineralType::count); ++i) {
                // The skip below is a range test and so relies on the enum's order: a mineral
                // added between magicstone and thorium would be hidden too.
                const auto eMineral = static_cast<JQ_MineralType>(i);
                // The ingots and the magic stone are shown on the growth panels instead.
                if (eMineral >= JQ_MineralType::magicstone && eMineral <= JQ_MineralType::thorium) {
                    continue;
                }
                const int iCount = vAccount->GetMineral(eMineral);
                if (iCount >= 1) {
                    AddTypedRow(Offset(101, i), iCount, JQ_ResourceKind::mineral);
                }
            }
        }
        if (ShowsTab(JQ_MaterialType::boost)) {
            for (int i = 0; i < static_cast<int>(JQ_BoostType::count); ++i) {
                const int iCount = vAccount->GetBoost(static_cast<JQ_BoostType>(i));
                if (iCount >= 1) {
                    AddTypedRow(Offset(201, i), iCount, JQ_ResourceKind::boost);
                }
            }
        }
        if (ShowsTab(JQ_MaterialType::ancient)) {
            for (int i = 0; i < static_cast<int>(JQ_AncientResourcesType::count); ++i) {
                const auto eAncient = static_cast<JQ_AncientResourcesType>(i);
                const int iCount = vAccount->GetAncientResources(eAncient);
                if (iCount < 1) {
                    continue;
                }
                auto vRow = AddRow();
                auto vItem = vRow ? vRow->GetComponent<JQ_MaterialBoxItemCtrl>() : nullptr;
                if (vItem) {
                    const auto eType = Offset(701, i);
                    // Set before ResetITEM, because the count text of an ancient row reads this
                    // type to find the resource's maximum. This is why these rows do not go
                    // through AddTypedRow.
                    vItem->a_eAncientResourcesType(eAncient);
                    vItem->ResetITEM(JQ_ResourceData::GetNameKeyData(eType),
                                     JQ_ResourceData::GetIconKeyData(eType), iCount,
                                     JQ_ResourceKind::ancientforce, true, 0);
                }
            }
        }
        if (ShowsTab(JQ_MaterialType::etc1)) {
            for (int i = 0; i < static_cast<int>(JQ_KeyType::Count); ++i) {
                const auto eKey = static_cast<JQ_KeyType>(i);
                // The Plunder key gets no row, but i still moves on, so the keys after it keep
                // their own resource types.
                if (eKey == JQ_KeyType::Plunder) {
                    continue;
                }
                const int iCount = vAccount->GetKey(eKey);
                if (iCount >= 1) {
                    AddTypedRow(Offset(303, i), iCount, JQ_ResourceKind::key);
                }
            }
        }
        // Runs after the typed rows, so on the tab "all" the single resources close the list, and
        // on the mineral tab the tickets follow the minerals.
        for (const auto& vSingle : kSingleRows) {
            if (ShowsTab(vSingle.eTab) && vAccount->GetResources(vSingle.eType) > 0) {
                AddResourceRow(vSingle.eType);
            }
        }
    }
    if (m_vGrid) {
        m_vGrid->Reposition();
    }
    // Without an account no row was added, so the empty line shows in that case too.
    SetActive(m_vEmpty, m_iRowCount == 0);
}

void JQ_MaterialBoxCtrl::OnCloseMaterialBox()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OnCloseMaterialBox();
    }
}
