// The mail calls: the mailbox load and the reward of the selected mails.

#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/shop/JQ_RewardType.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/shop/JQ_ShopResultItemType.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/social/JQ_MailMGR.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

constexpr const char* kShopResultUI = "Prefabs/UI/Common/popup_shop_result";

// The wait popup of a mail call and the screen it belongs to.
struct WaitPopup {
    // The screen is kept with its popup because the current screen can change while the call is
    // awaited. Close must remove the popup from the screen that opened it.
    Ref<JQ_UIBase> vScreen;
    UIObject vWaitUI;

    // Without a current screen both members stay empty. The call can still run, and Close then has
    // nothing to do.
    static WaitPopup Open()
    {
        WaitPopup vWait;
        vWait.vScreen = JQ_UIBase::a_vCurrentUI();
        if (vWait.vScreen) {
            vWait.vWaitUI = vWait.vScreen->BeginWaitUI(JQ_Constant::m_strWaitUI);
        }
        return vWait;
    }

    // Clears vWaitUI at the end, so a second Close does not destroy the popup twice.
    void Close()
    {
        if (vScreen && vWaitUI) {
            vScreen->DestroyUI(vWaitUI);
        }
        vWaitUI = nullptr;
    }
};

// The reward request's "DATA": one object per selected mail, plain decimal texts.
std::string RewardList(const JQ_AccountCtrl& vAccount, const Ref<JQ_MailMGR>& vMailMGR)
{
    // Without a character in the selected slot, "v4" is sent as "0".
    auto vCHAR = vAccount.GetCharDB(vAccount.a_btSlotIndex());
    const std::string strDevice = engine::DeviceId::Instance().Get();
    auto vLIST = engine::Json::Array();
    for (const auto lGUID : vMailMGR->a_lSelectedGUIDs()) {
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetString(vRow, "v2", strDevice);
        JQ_JSONCtrl::SetString(vRow, "v3", engine::ToText(vAccount.a_lSerialNO()));
        JQ_JSONCtrl::SetString(vRow, "v4", engine::ToText(vCHAR ? vCHAR->a_lSerialNO() : 0));
        JQ_JSONCtrl::SetString(vRow, "v5", engine::ToText(lGUID));
        // The select ID is the manager's single value and is the same in each row; "v5" is what
        // tells the mails apart.
        JQ_JSONCtrl::SetString(vRow, "v6", engine::ToText(vMailMGR->a_iSelectID()));
        vLIST.Add(std::move(vRow));
    }
    // An empty text is the signal for no selected mails, and DoAPI_MAIL_GETREWARD stops on it. The
    // text of an empty array would not be empty and would be sent. Encoding is needed because
    // JSON's quotes and braces are reserved in URL form data.
    return vLIST.Count() == 0 ? std::string() : engine::UrlEncode(vLIST.ToText());
}

// Opens the card popup for the items the mails held; false when it cannot open.
bool OpenMailRewardCards(const engine::Ref<JQ_LetterBoxCtrl>& vCtrl)
{
    // Relies on the caller having checked that the manager exists and holds at least one result
    // item.
    auto vMailMGR = JQ_MailMGR::a_inst();
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    auto vUI = vScreen ? vScreen->AddDynamicUI(kShopResultUI, vScreen->a_vPopupUIs()) : nullptr;
    if (!vUI) {
        return false;
    }
    auto vResultCtrl = vUI->GetComponent<JQ_ShopResultItemCtrl>();
    if (!vResultCtrl) {
        // Takes the opened popup away again, so a false result leaves nothing on the screen and
        // the caller can finish the mails itself.
        vScreen->DestroyUI(vUI);
        return false;
    }
    // The popup takes the mails out of the box itself once the player has seen the
    // cards and closes it.
    vResultCtrl->a_vMailCtrl(vCtrl);
    const auto iCount = static_cast<int>(vMailMGR->a_vResultItemGUID().size());
    // One item gives the single card layout, and two or more give the Ten layout, with iCount
    // telling how many cards it holds.
    const auto eCardType = iCount > 1 ? JQ_ShopResultItemType::Ten : JQ_ShopResultItemType::One;
    vResultCtrl->ResetShopResultItem(eCardType, JQ_RewardType::Mail, SHOW_ACTION_TYPE::Pick, iCount);
    vResultCtrl->OnHideMenu(true);
    vScreen->a_vShopResultCTRL(vResultCtrl);
    return true;
}

} // namespace

// The popup closes and the callback runs whether or not the mailbox was read. The manager's
// load-failed flag tells the two apart.
engine::Routine JQ_AccountCtrl::DoAPI_LOAD_MAIL(engine::Shared<engine::Callback> vDelegate)
{
    auto vWait = WaitPopup::Open();
    co_await LoadStepFromAPI(STEP::API_LOAD_MAIL, vWait.vWaitUI, {});
    vWait.Close();
    ExecDelegate(vDelegate);
}

void JQ_AccountCtrl::OnAPI_LOAD_MAIL(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    auto vMailMGR = JQ_MailMGR::a_inst();
    // Failed until this reply is read; a retry that answers clears it.
    if (vMailMGR) {
        vMailMGR->a_bLoadFailed(true);
    }
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(engine::Localization::Get("text_key_error_connect"), STEP::API_LOAD_MAIL);
        return;
    }
    // A missing "Result" reads as -1 and so counts as a refusal. A refusal is not retried: the
    // step completes below with the load-failed flag still set.
    if (vMailMGR && JQ_APIReply::ReadINT((*vRESULT)["table0"][0], "Result", -1) == 0) {
        // Rows that cannot be read are treated like a lost connection and the load is asked for
        // again, unlike a refusal by the server.
        const bool bRead =
            JQ_APIReply::ReadRows("mail load", [&] { vMailMGR->LoadMailData((*vRESULT)["table1"]); });
        if (!bRead) {
            RetryLOAD_UI(engine::Localization::Get("text_key_error_connect"), STEP::API_LOAD_MAIL);
            return;
        }
        vMailMGR->a_bLoadFailed(false);
    }
    m_eSTEP = STEP::Completed;
}

// Claims the mails, then brings the missions up to date with what they held, then shows the cards.
// Where it stops early, on no mails or a failed claim, onFinish is not run.
engine::Routine JQ_AccountCtrl::DoAPI_MAIL_GETREWARD(engine::Ref<JQ_LetterBoxCtrl> vCtrl,
                                                     engine::Shared<engine::Callback> onFinish)
{
    auto vMailMGR = JQ_MailMGR::a_inst();
    std::string strDATA = vMailMGR ? RewardList(*this, vMailMGR) : std::string();
    if (strDATA.empty()) {
        co_return;
    }
    co_await APIUpdate(STEP::API_MAIL_GETREWARD, nullptr, {std::move(strDATA)});
    if (!m_bDBSync || m_bAPIResultFail) {
        co_return;
    }
    // OnAPI_ITEM_ADD has counted the received items towards missions by now, so progress is worked
    // out here and uploaded by the next call.
    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        vMissionMGR->ProgressMission();
    }
    co_await DoAPI_MISSIONS_UPDATE(nullptr);
    // Fetched again, since the instance taken before the awaits may no longer be the current one.
    vMailMGR = JQ_MailMGR::a_inst();
    // The popup is tried last, when there are items to show. If it opens, finishing the mails is
    // left to it; otherwise the results are reset and the letter box is told at once.
    if (!vMailMGR || vMailMGR->a_vResultItemGUID().empty() || !OpenMailRewardCards(vCtrl)) {
        if (vMailMGR) {
            vMailMGR->ResetGetRewardApiResult();
        }
        if (vCtrl) {
            vCtrl->OnGetMailRewardComplete();
        }
    }
    ExecDelegate(onFinish);
}

void JQ_AccountCtrl::OnAPI_MAIL_GETREWARD(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                          std::string strERROR)
{
    auto vMailMGR = JQ_MailMGR::a_inst();
    // Results are emptied before the reply is checked. Resource counts are added up below, so a
    // repeated reply would otherwise count them twice.
    if (vMailMGR) {
        vMailMGR->a_vResultMailGUID().clear();
        vMailMGR->a_dicResultResources().clear();
        vMailMGR->a_vResultItemGUID().clear();
    }
    const auto fFail = [&] {
        RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE, nullptr);
    };
    if (!vMailMGR || !JQ_APIReply::PassesTransport(vRESULT, bERROR) || (*vRESULT)["DATA"].Count() == 0) {
        fFail();
        return;
    }
    for (const auto& vElement : (*vRESULT)["DATA"].Items()) {
        const int iRowResult = JQ_APIReply::ReadINT(vElement["table0"][0], "Result", -1);
        // The element's own "result" must be 0. In its table0, -1 and -2 are failures, and a
        // missing "Result" also reads as -1; other values pass.
        if (JQ_APIReply::ReadINT(vElement, "result", -1) != 0 || iRowResult == -1 || iRowResult == -2) {
            fFail();
            return;
        }
        // Two separate outcomes: bItemsAdded turns false when OnAPI_ITEM_ADD has already asked for
        // a retry, bRead when the rows could not be read. A return inside the lambda leaves the
        // lambda, not the handler, hence the checks after it.
        bool bItemsAdded = true;
        const bool bRead = JQ_APIReply::ReadRows("mail reward", [&] {
            if (const auto& vResource = vElement["table1"][0]; !vResource.IsEmpty()) {
                const auto lGUID = JQ_JSONCtrl::GetLONG(vResource, "GUID", 0);
                const auto eType = ReadResourceType(vResource);
                const auto lCount = JQ_JSONCtrl::GetLONG(vResource, "Count", 0);
                // Counted for the result display when the GUID and the type are above 0 and the
                // manager still holds that mail.
                if (lGUID > 0 && static_cast<std::int32_t>(eType) > 0 && vMailMGR->ContainsMail(lGUID)) {
                    auto& dicResult = vMailMGR->a_dicResultResources();
                    // Amounts of one type are summed over the mails: two mails with 100 and 50
                    // give one entry of 150.
                    dicResult[eType] += lCount;
                }
            }
            if (const auto& vItems = vElement["table2"]; vItems.Count() > 0) {
                // The items are created before their GUIDs are noted, so each GUID in the result
                // list comes from rows that were accepted.
                bItemsAdded = OnAPI_ITEM_ADD(vItems, false, {});
                if (!bItemsAdded) {
                    return;
                }
                for (const auto& vItem : vItems.Items()) {
                    vMailMGR->a_vResultItemGUID().push_back(JQ_JSONCtrl::GetLONG(vItem, "GUID", 0));
                }
            }
            if (const auto& vTaken = vElement["table3"][0]; !vTaken.IsEmpty()) {
                vMailMGR->a_vResultMailGUID().push_back(JQ_JSONCtrl::GetLONG(vTaken, "GUID", 0));
            }
            // The resource update takes table4. The amounts from table1 above go no further than
            // the result list.
            OnAPI_RESOURCE_UPDATE(vElement["table4"], false, {}, false);
        });
        if (!bItemsAdded) {
            // The item rows' own retry box holds the road.
            return;
        }
        if (!bRead) {
            fFail();
            return;
        }
    }
    // The selection is cleared once each element has been applied. After a failure it stays, so
    // the same mails are still chosen.
    vMailMGR->a_lSelectedGUIDs().clear();
    m_eSTEP = STEP::Next;
}
