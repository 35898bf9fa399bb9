/*
 * Fills a grid with a single announcement drawn at random from the chat manager's log.
 * ResetMessageBox removes the old line first and then adds a new one, both through the current
 * screen, which creates and destroys the objects. An empty log leaves the box empty.
 */
#include "game/ui/JQ_BMInfoMessageCtrl.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Util.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/ui/JQ_BMInfoMessageItemCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_BMInfoMessageCtrl, FIELD(m_vScrollView), FIELD(m_vGrid), METHOD(ResetMessageBox))

void JQ_BMInfoMessageCtrl::ResetMessageBox()
{
    DeleteGridItem();
    AddGridItem();
}

void JQ_BMInfoMessageCtrl::DeleteGridItem()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vCurrent || !m_vGrid) {
        return;
    }
    for (const auto& vChild : m_vGrid->GetObject()->Children()) {
        vCurrent->DestroyUI(vChild);
    }
}

void JQ_BMInfoMessageCtrl::AddGridItem()
{
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vChatMGR || !vCurrent || !m_vGrid || vChatMGR->a_vBMInfoLog().empty()) {
        return;
    }
    const auto& vLog = vChatMGR->a_vBMInfoLog();
    const int iIndex = JQ_Util::Random(0, static_cast<int>(vLog.size()));
    // Rejects a draw equal to the size, which would index past the end.
    if (iIndex < 0 || iIndex >= static_cast<int>(vLog.size())) {
        return;
    }
    // A copy, so the line does not depend on the log entry staying in place.
    const auto strText = vLog[static_cast<std::size_t>(iIndex)];
    auto vUI = vCurrent->AddDynamicUI(JQ_Constant::m_strAnnounceItem, m_vGrid->GetObject(), {});
    if (!vUI) {
        return;
    }
    auto vLine = vUI->GetComponent<JQ_BMInfoMessageItemCtrl>();
    // An object without the line component could not show the text, so it is removed again.
    if (!vLine) {
        vCurrent->DestroyUI(vUI);
        return;
    }
    vLine->ResetMessage(strText);
    m_vGrid->Reposition();
}
