/*
 * Fills the stage-select chapter list and passes the player's choice to the current screen. On
 * creation the list makes its buttons from a prefab under the grid and gives each one that has a
 * chart row its chapter, the shared popup and a title. That popup handle lets a clicked button
 * close the list itself before it asks the JQ_StageUI for its chapter.
 */
#include "game/hub/JQ_ChapterSelectCtrl.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/charts/JQ_ChapterData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/hub/JQ_StageUI.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ChapterSelectCtrl, FIELD(m_vScrollView), FIELD(m_vGrid), FIELD(m_vChapterPopup),
                METHOD(OnclickActive))
ENGINE_DESCRIBE(JQ_ChapterSelectButtonCtrl, FIELD(m_vChapterPopup), FIELD(m_iChapterIndex),
                FIELD(m_vChapterLabel), METHOD(OnClickChapterButton))

namespace {

constexpr const char* kChapterButtonUI = "Prefabs/UI/Common/ui_chapter_select_item";

} // namespace

void JQ_ChapterSelectCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    CreateChapterButton();
}

void JQ_ChapterSelectCtrl::CreateChapterButton()
{
    // The buttons are added through the current screen, so the screen has to exist before this
    // component is created; without it or the grid no button is made.
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vGrid = m_vGrid.TryLock();
    if (!vScreen || !vGrid) {
        return;
    }
    for (int i = 0; i < m_iChapterCount; ++i) {
        auto vUI = vScreen->AddDynamicUI(kChapterButtonUI, vGrid->GetObject(), {});
        auto vButton = vUI ? vUI->GetComponent<JQ_ChapterSelectButtonCtrl>() : nullptr;
        if (!vButton) {
            continue;
        }
        // Chart rows count from 1 and the loop from 0: i = 4 reads row 5, and UpdateChapterName
        // stores the same 5 as iIndex + 1.
        auto vRow = vChartMGR ? vChartMGR->GetData<JQ_ChapterData>(JQ_ChartType::Chapter, i + 1) : nullptr;
        if (vRow) {
            vButton->UpdateChapterName(i, m_vChapterPopup, vRow->a_strTitleKey());
        } else {
            // A button without a chapter would select chapter 0, which has no map.
            vUI->SetActive(false);
        }
    }
    // Runs once after the loop, when the unused buttons are already hidden.
    vGrid->Reposition();
}

void JQ_ChapterSelectCtrl::OnclickActive()
{
    if (auto vPopup = m_vChapterPopup.TryLock()) {
        vPopup->SetActive(!vPopup->IsActiveSelf());
    }
}

void JQ_ChapterSelectButtonCtrl::UpdateChapterName(int iIndex, Ref<engine::Object> vPopup,
                                                   const std::string& strKey)
{
    m_iChapterIndex = iIndex + 1;
    m_vChapterPopup = std::move(vPopup);
    if (auto vLabel = m_vChapterLabel.TryLock()) {
        vLabel->SetText(engine::Localization::Get(strKey));
    }
}

void JQ_ChapterSelectButtonCtrl::OnClickChapterButton()
{
    // A button that never got a chapter selects nothing.
    if (m_iChapterIndex <= 0) {
        return;
    }
    if (auto vPopup = m_vChapterPopup.TryLock()) {
        vPopup->SetActive(false);
    }
    // Under another kind of screen the cast gives nothing: the list still closes and no chapter is
    // selected.
    if (auto vScreen = JQ_UIBase::a_vCurrentUI().As<JQ_StageUI>().TryLock()) {
        vScreen->SelectChapter(m_iChapterIndex);
    }
}
