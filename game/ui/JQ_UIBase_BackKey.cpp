// The back key on the popup layer, for the screens whose popups close alike.

#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/shop/JQ_UpgradeStoneSelectorCtrl.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/ui/JQ_UIBase.h"

// Tries the popup kinds in a fixed order and handles at most one per call. True means the key is
// used up; false means nothing here took it.
bool JQ_UIBase::CloseTopPopupOnBack(bool bAnswerBox)
{
    auto vPopups = m_vPopupUIs.TryLock();
    if (!vPopups || vPopups->Children().empty()) {
        return false;
    }
    if (auto vSelector = m_vUpgradeStoneSelectorCTRL.TryLock()) {
        if (vSelector->a_bBackButtonFlag()) {
            CloseUpgradeStoneSelector();
        }
        // An open selector takes the key even while its flag is off, so nothing behind it closes.
        return true;
    }
    for (const auto& vChild : vPopups->Children()) {
        if (bAnswerBox) {
            if (AnswerBoxOnBack(vChild)) {
                return true;
            }
        } else if (vChild && vChild->GetComponent<JQ_MessageBoxCtrl>()) {
            // Returning at once keeps the loop from going on over the children after one is
            // destroyed.
            DestroyUI(vChild);
            return true;
        }
    }
    if (m_vMissionCTRL) {
        OnCloseAttendPopup();
        return true;
    }
    if (auto vLetterBox = m_vLetterBoxCTRL.TryLock()) {
        vLetterBox->CloseLetterbox();
        return true;
    }
    if (m_vArchiveCTRL) {
        OnCloseArchive();
        return true;
    }
    return false;
}
