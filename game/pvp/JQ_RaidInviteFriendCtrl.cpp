/*
 * Fills and filters the list from which a raid companion is picked. ResetFriendList empties the
 * search and the list and starts the friend request; its answer arrives in DoEntryFriend, which
 * adds own characters, helpers and friends, drops those already chosen and sorts the rest.
 * DoSearchFriend then works on the entries in the grid by showing or hiding them, and asks the
 * server again only when the search text is empty. The grid's children are the only store of the
 * candidates, so what the filters compare is read back from the entry components.
 */
#include "game/pvp/JQ_RaidInviteFriendCtrl.h"

#include <utility>

#include "engine/core/NumberText.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_UnitBaseData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Constant.h"
#include "game/pvp/JQ_RaidAlong.h"
#include "game/pvp/JQ_RaidFriendItemCtrl.h"
#include "game/pvp/JQ_RaidHelperData.h"
#include "game/pvp/JQ_RaidPrepareCtrl.h"
#include "game/social/JQ_FriendInfo.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// Event delegates find their method by the name given as a string, such as DoEntryFriend or
// ResetInput. A renamed method must be changed here and at each such string.
ENGINE_DESCRIBE(JQ_RaidInviteFriendCtrl, FIELD(m_vParent), FIELD(m_vInput), FIELD(m_vScrollView),
                FIELD(m_vPanel), FIELD(m_vGrid), METHOD(ResetFriendList), METHOD(DoEntryFriend),
                METHOD(DoSearchFriend), METHOD(ResetInput))

namespace {

using ItemType = JQ_RaidFriendItemCtrl::JQ_FriendItemType;

// The scroll view's place at the top of the list.
constexpr glm::vec3 kScrollStart{0.0f, -47.0f, 0.0f};

Ref<JQ_RaidFriendItemCtrl> RowOf(const Ref<engine::Object>& vObj)
{
    // Gives null both for a missing object and for one without the entry component, so callers
    // test the result once.
    return vObj ? vObj->GetComponent<JQ_RaidFriendItemCtrl>() : nullptr;
}

} // namespace

void JQ_RaidInviteFriendCtrl::ResetFriendList()
{
    ResetInput({});
    ClearList();
    RequestFriendList();
}

void JQ_RaidInviteFriendCtrl::ResetInput(std::string strText)
{
    if (m_vInput) {
        m_vInput->SetValue(std::move(strText));
    }
}

void JQ_RaidInviteFriendCtrl::RequestFriendList()
{
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        // The routine runs on the account object, while the answer comes back to this list through
        // the delegate. Without a current account nothing is asked and the list stays empty.
        vAccount->StartRoutine(
            vAccount->DoAPI_LOAD_FRIEND_GAME(nullptr, CreateEventDelegate(Self(), "DoEntryFriend")));
    }
}

void JQ_RaidInviteFriendCtrl::ClearList()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (m_vGrid) {
        // Entries are removed through the current UI when there is one, as AddItem made them
        // through it, and directly otherwise.
        for (const auto& vChild : m_vGrid->GetObject()->Children()) {
            if (vUI) {
                vUI->DestroyUI(vChild);
            } else {
                engine::Object::Destroy(vChild);
            }
        }
    }
    // Position, clip offset and scroll state are put back together; a list that was scrolled down
    // would otherwise open shifted for the new entries.
    if (m_vScrollView) {
        m_vScrollView->GetObject()->SetLocalPosition(kScrollStart);
    }
    if (m_vPanel) {
        m_vPanel->SetClipOffset({0.0f, 0.0f});
    }
    if (m_vScrollView) {
        m_vScrollView->ResetPosition();
    }
    if (m_vGrid) {
        m_vGrid->Reposition();
    }
}

bool JQ_RaidInviteFriendCtrl::AddItem(Shared<JQ_FriendInfo> vFriend, int iType)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vObj = vUI && m_vGrid ? vUI->AddDynamicUI(JQ_Constant::m_strRaidFriendItem, m_vGrid->GetObject(), {})
                               : nullptr;
    // Only this case tells the caller to stop: with no UI, grid or template, further attempts
    // would fail the same way.
    if (!vObj) {
        return false;
    }
    auto vRow = RowOf(vObj);
    if (!vRow) {
        // An object without the entry component is removed again, yet the result is true, so the
        // caller goes on with the next candidate.
        vUI->DestroyUI(vObj);
        return true;
    }
    vRow->a_vRaidPrepareCTRL(m_vParent);
    vRow->ResetFIREND(std::move(vFriend), static_cast<ItemType>(iType));
    return true;
}

void JQ_RaidInviteFriendCtrl::DoEntryFriend(std::vector<Shared<JQ_FriendInfo>> vFriends)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    const int iCurrentSlot = vAccount->a_btSlotIndex();
    const auto iGameDB = engine::TryParseInt(vAccount->a_strGameDB()).value_or(0);
    for (int iSlot = 0; iSlot < JQ_AccountCtrl::m_btSlotCount; ++iSlot) {
        // The slot being played is left out, because that character already holds the first place
        // of the party. Slots without a record, with serial number 0 or without a class row are
        // skipped too.
        auto vDB = iSlot == iCurrentSlot ? nullptr : vAccount->GetCharDB(static_cast<std::uint8_t>(iSlot));
        if (!vDB || vDB->a_lSerialNO() == 0 || !vDB->a_vUnitBaseData()) {
            continue;
        }
        auto vMine = Shared<JQ_FriendInfo>::Make();
        // An own character is listed under the account's serial number and nickname. All of them
        // therefore share one name and differ by class and experience.
        vMine->Init(vAccount->a_lSerialNO(), vDB->a_lEXP(), vAccount->a_strNickName(), iGameDB,
                    static_cast<JQ_ClassType>(vDB->a_vUnitBaseData()->a_iID()), 0, 0);
        AddItem(vMine, static_cast<int>(ItemType::mine));
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    for (int iClass = 1; iClass <= JQ_AccountCtrl::m_btSlotCount; ++iClass) {
        // Helper rows are looked up by class, and the class of the played slot is taken as slot
        // index plus 1. With slot 0 in play the helper of class 1 is left out and the list begins
        // with class 2.
        auto vHelper = iClass == iCurrentSlot + 1 || !vChartMGR
                           ? nullptr
                           : vChartMGR->GetData<JQ_RaidHelperData>(JQ_ChartType::RaidHelper, iClass);
        if (!vHelper) {
            continue;
        }
        auto vBot = Shared<JQ_FriendInfo>::Make();
        // A helper belongs to no account, so its account number and game database are 0. Its name
        // is the localised text of the key drawn when its row was loaded.
        vBot->Init(0, vHelper->a_lExp(), engine::Localization::Get(vHelper->a_strNickNameKEY()), 0,
                   static_cast<JQ_ClassType>(iClass), 0, 0);
        AddItem(vBot, static_cast<int>(ItemType::basicbot));
    }
    // A reply without friends hands none; gaps in it are skipped.
    for (const auto& vFriend : vFriends) {
        if (vFriend && !AddItem(vFriend, static_cast<int>(ItemType::friend_))) {
            return;
        }
    }
    if (!m_vGrid) {
        return;
    }
    // The companions already chosen are not offered again.
    if (m_vParent) {
        for (const auto& vAlong : m_vParent->a_vAlongFriends()) {
            if (!vAlong) {
                continue;
            }
            // Name and class are compared together, because the name alone would also remove the
            // player's other characters, which share it.
            for (const auto& vChild : m_vGrid->GetObject()->Children()) {
                auto vRow = RowOf(vChild);
                if (vRow && vRow->a_strFriendName() == vAlong->a_strNickName() &&
                    vRow->a_btClassID() == vAlong->a_eClassType()) {
                    engine::Object::Destroy(vChild);
                }
            }
        }
    }
    // Strictly greater puts the highest experience first and lets two entries of equal experience
    // compare false both ways, as a sort needs.
    m_vGrid->SetCompare([](const Ref<engine::Object>& a, const Ref<engine::Object>& b) {
        auto vA = RowOf(a);
        auto vB = RowOf(b);
        return vA && vB && vA->a_lExp() > vB->a_lExp();
    });
    // Runs after the removals and with the new compare in place, so that the layout follows both.
    m_vGrid->Reposition();
}

void JQ_RaidInviteFriendCtrl::DoSearchFriend()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const std::string strInput = m_vInput ? m_vInput->Value() : std::string();
    // The box's button calls ResetInput with an empty text, so the refused name is gone once the
    // player confirms. The lambda captures by reference and is used only within this call.
    auto ShowBox = [&](const char* szKEY) {
        if (vUI) {
            vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(szKEY), {"text_key_ui_ok"},
                            {{CreateEventDelegate(Self(), "ResetInput", {std::string()})}}, false);
        }
    };
    // Own characters are listed under this very nickname, so without this check the search would
    // find them instead of showing the message.
    if (vAccount && strInput == vAccount->a_strNickName()) {
        ShowBox("text_key_ui_cant_find_myname");
        return;
    }
    // An empty search means the full list again, and it is loaded anew rather than just unhidden.
    if (strInput.empty()) {
        ClearList();
        RequestFriendList();
        return;
    }
    if (!m_vGrid) {
        return;
    }
    // Held as a copy, since the same rows are walked a second time when nothing matched.
    const auto vRows = m_vGrid->GetObject()->Children();
    bool bFound = false;
    for (const auto& vChild : vRows) {
        auto vRow = RowOf(vChild);
        const bool bMatch = vRow && vRow->a_strFriendName() == strInput;
        // Entries are hidden, not removed, and each one is set either way. A second search can
        // thus bring back an entry that the first one hid.
        vChild->SetActive(bMatch);
        bFound = bFound || bMatch;
    }
    // A name without a match leaves the whole list visible behind the message instead of an empty
    // grid.
    if (!bFound) {
        ShowBox("text_key_ui_impossible_by_this_name");
        for (const auto& vChild : vRows) {
            vChild->SetActive(true);
        }
    }
    m_vGrid->Reposition();
}
