// The friend list's order, friendship points for one or all friends, and what a row's
// call changes in the lists once it is answered.

#include <string>

#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/social/JQ_FriendScreenCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// Removes the row from the list; false when the list did not hold it.
bool TakeOut(std::vector<Ref<JQ_FriendItemCtrl>>& vList, const Ref<JQ_FriendItemCtrl>& vRow)
{
    for (auto it = vList.begin(); it != vList.end(); ++it) {
        if (*it == vRow) {
            vList.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace

// ---- sorting ----

void JQ_FriendScreenCtrl::OnClickSortTimeButton()
{
    SortFriend(JQ_FriendListSortType::date);
}

void JQ_FriendScreenCtrl::OnClickSortNameButton()
{
    SortFriend(JQ_FriendListSortType::name);
}

void JQ_FriendScreenCtrl::OnClickSortLevelButton()
{
    SortFriend(JQ_FriendListSortType::level);
}

void JQ_FriendScreenCtrl::SortFriend(JQ_FriendListSortType eType)
{
    m_eCompareType = eType;
    if (!m_vGameFriendListGrid) {
        return;
    }
    // The grid keeps the comparison, so rows added later fall into place.
    m_vGameFriendListGrid->SetCompare([eType](const Ref<engine::Object>& a, const Ref<engine::Object>& b) {
        return CompareFriend(eType, a, b);
    });
    m_vGameFriendListGrid->Reposition();
}

int JQ_FriendScreenCtrl::CompareName(const std::string& strA, const std::string& strB)
{
    const int iFolded = engine::ToLowerAscii(strA).compare(engine::ToLowerAscii(strB));
    if (iFolded != 0) {
        return iFolded < 0 ? -1 : 1;
    }
    const int iRaw = strA.compare(strB);
    return iRaw < 0 ? -1 : (iRaw > 0 ? 1 : 0);
}

bool JQ_FriendScreenCtrl::CompareFriend(JQ_FriendListSortType eType, const Ref<engine::Object>& a,
                                        const Ref<engine::Object>& b)
{
    auto vFirst = a ? a->GetComponent<JQ_FriendItemCtrl>() : nullptr;
    auto vSecond = b ? b->GetComponent<JQ_FriendItemCtrl>() : nullptr;
    if (!vFirst || !vSecond) {
        return false;
    }
    switch (eType) {
    case JQ_FriendListSortType::date:
        return vFirst->a_iLoginDate() < vSecond->a_iLoginDate();
    case JQ_FriendListSortType::name:
        return CompareName(vFirst->a_strFriendName(), vSecond->a_strFriendName()) < 0;
    case JQ_FriendListSortType::level:
        return vSecond->a_iLevel() < vFirst->a_iLevel();
    default:
        return false;
    }
}

// ---- friendship points ----

void JQ_FriendScreenCtrl::OnClickSendAllButton()
{
    int iGreyed = 0;
    for (const auto& vRow : m_vFriendItemList) {
        if (vRow && vRow->GetStateDisableFriendShipButton()) {
            ++iGreyed;
        }
    }
    if (iGreyed == static_cast<int>(m_vFriendItemList.size())) {
        if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
            vUI->MessageBox(JQ_MBType::OneButton,
                            engine::Localization::Get("text_key_ui_can_use_send_friendship"),
                            {"text_key_ui_ok"}, {}, true);
        }
        return;
    }
    std::vector<Ref<JQ_FriendItemCtrl>> vSend;
    for (const auto& vRow : m_vFriendItemList) {
        if (vRow && !vRow->IsFriendshipSend()) {
            vSend.push_back(vRow);
        }
    }
    const int iCount = static_cast<int>(vSend.size());
    for (int i = 0; i < iCount; ++i) {
        vSend[static_cast<std::size_t>(i)]->SendAllFriendShipPoint(i == iCount - 1, iCount);
    }
}

void JQ_FriendScreenCtrl::SelectSendFriendShip()
{
    for (const auto& vRow : m_vFriendItemList) {
        if (vRow && vRow->IsFriendshipSend()) {
            vRow->UpdateFriendShipButton(false, -1);
        }
    }
}

int JQ_FriendScreenCtrl::TakeAcceptedFriendShipPoints()
{
    int iAccepted = 0;
    for (const auto& vRow : m_vFriendItemList) {
        if (vRow && vRow->TakeAcceptedPoint()) {
            ++iAccepted;
        }
    }
    return iAccepted;
}

// ---- row outcomes ----

void JQ_FriendScreenCtrl::UpdateFriendItem(JQ_FriendViewType eViewType, JQ_FriendItemEventAction eAction,
                                           Ref<JQ_FriendItemCtrl> vCTRL, bool bDeleteOnly)
{
    if (!vCTRL) {
        return;
    }
    if (eViewType == JQ_FriendViewType::friendlist) {
        StartRoutine(RemoveFriendRow(std::move(vCTRL)));
    } else {
        StartRoutine(UpdateManagementRow(eAction, std::move(vCTRL), bDeleteOnly));
    }
}

engine::Routine JQ_FriendScreenCtrl::RemoveFriendRow(Ref<JQ_FriendItemCtrl> vCTRL)
{
    TakeOut(m_vFriendItemList, vCTRL);
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->DestroyUI(vCTRL->GetObject());
    }
    if (m_vGameFriendListGrid) {
        m_vGameFriendListGrid->Reposition();
    }
    co_await engine::EndOfFrame();
    const auto iLeft = m_vGameFriendListGrid ? m_vGameFriendListGrid->GetChildList(true).size() : 0;
    ResetFormatKEY(m_vGameFriendListFriendCountLabel, "text_key_friend_max_count", {static_cast<int>(iLeft)});
    SetActive(m_vEmptyFriendNote, iLeft == 0);
    UpdateReceiveFriendInfo();
}

engine::Routine JQ_FriendScreenCtrl::UpdateManagementRow(JQ_FriendItemEventAction eAction,
                                                         Ref<JQ_FriendItemCtrl> vCTRL, bool bDeleteOnly)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    vCTRL->GetObject()->SetActive(false);
    if (eAction == JQ_FriendItemEventAction::Accept || eAction == JQ_FriendItemEventAction::Refuse) {
        TakeOut(m_vSentFriendItemList, vCTRL);
        if (vUI) {
            vUI->DestroyUI(vCTRL->GetObject());
        }
        UpdateReceiveFriendInfo();
    } else {
        TakeOut(m_vRecommendationFriendList, vCTRL);
        if (bDeleteOnly || IsMarkerShown(0)) {
            if (vUI) {
                vUI->DestroyUI(vCTRL->GetObject());
            }
        } else if (IsMarkerShown(1) && m_vMakeGameFriendLeftGrid) {
            vCTRL->GetObject()->SetParent(m_vMakeGameFriendLeftGrid->GetObject(), false);
            // The list it left would go on drawing it, clipped away, until told.
            if (m_vMakeGameFriendRightScrollViewPanel) {
                m_vMakeGameFriendRightScrollViewPanel->MarkWidgetListChanged();
            }
            vCTRL->ButtonSetting(JQ_FriendMenuType::MENU_INVITE_FRIEND_LEFT_REQ);
            m_vSentFriendItemList.push_back(vCTRL);
            UpdateReceiveFriendInfo();
        }
    }
    SetActive(m_vEmptyPlayerNote, m_vRecommendationFriendList.empty());
    if (m_vMakeGameFriendRightGrid) {
        m_vMakeGameFriendRightGrid->Reposition();
    }
    if (m_vMakeGameFriendLeftGrid) {
        m_vMakeGameFriendLeftGrid->Reposition();
    }
    co_await engine::EndOfFrame();
    if (vCTRL && !vCTRL->IsDestroyed() && !vCTRL->GetObject()->IsDestroyed()) {
        vCTRL->GetObject()->SetActive(true);
        // The grids laid out while it was hidden.
        if (m_vMakeGameFriendLeftGrid) {
            m_vMakeGameFriendLeftGrid->RepositionLater();
        }
    }
}
