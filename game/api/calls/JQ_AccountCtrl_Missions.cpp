// Mission calls of the account controller: the batched progress upload with its
// commit, the mission rows that replies carry, and the claim of one mission's reward.

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/ClassInfo.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/charts/JQ_MissionRewardType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_StageUI.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/shop/JQ_RandomResourceItem.h"
#include "game/shop/JQ_RewardType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/shop/JQ_ShopResultItemType.h"
#include "game/shop/JQ_ShopUI.h"
#include "game/skills/JQ_SkillUI.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

constexpr const char* kGUIDKEY = "GUID";
constexpr const char* kShopResultUI = "Prefabs/UI/Common/popup_shop_result";

// One row of the progress table per flagged mission, in the manager's order: the
// device and the account, then the mission's own upload form.
engine::Json ProgressTable(const JQ_AccountCtrl& vAccount)
{
    // An empty table stands for nothing to send, also when there is no mission manager, and spares
    // the caller a separate check.
    auto vTable = engine::Json::Array();
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    if (!vMissionMGR) {
        return vTable;
    }
    const std::string strDevice = engine::DeviceId::Instance().Get();
    for (const auto& [eType, vMissions] : vMissionMGR->a_dicMission()) {
        for (const auto& vMission : vMissions) {
            // The update flag is what puts a mission into the upload. FlagMissions sets it, and
            // OnAPI_MISSION_UPDATE clears it once the server's row has been read.
            if (!vMission || !vMission->a_bUpdate()) {
                continue;
            }
            auto vAPI = vMission->ToAPI();
            // A mission that yields no object is left out of this upload and keeps its flag, so it
            // is tried again next time.
            if (!vAPI.IsObject()) {
                continue;
            }
            auto vRow = engine::Json::Object();
            JQ_JSONCtrl::SetString(vRow, "v2", strDevice);
            JQ_JSONCtrl::SetString(vRow, "v3", engine::ToText(vAccount.a_lSerialNO()));
            for (const auto& [strKey, vValue] : vAPI.Members()) {
                vRow.Set(strKey, vValue);
            }
            vTable.Add(std::move(vRow));
        }
    }
    return vTable;
}

// Marks every mission of the type to be sent again.
void FlagMissions(const Ref<JQ_MissionMGR>& vMissionMGR, JQ_MissionType eType)
{
    // Looked up with find, so asking for a type without missions does not add an empty entry to
    // the manager's map.
    const auto vFound = vMissionMGR->a_dicMission().find(eType);
    if (vFound == vMissionMGR->a_dicMission().end()) {
        return;
    }
    for (const auto& vMission : vFound->second) {
        if (vMission) {
            vMission->a_bUpdate(true);
        }
    }
}

// Hides the menus of the first of these screens that the current screen is.
template <class TScreen, class... TOthers> bool HideScreenMenu(const Ref<JQ_UIBase>& vScreen)
{
    if (auto vTyped = vScreen.As<TScreen>()) {
        vTyped->HideMenu(true);
        return true;
    }
    // Ends the recursion at compile time: the call with the next screen is not compiled once no
    // types are left, and the result is then false.
    if constexpr (sizeof...(TOthers) > 0) {
        return HideScreenMenu<TOthers...>(vScreen);
    }
    return false;
}

} // namespace

void JQ_AccountCtrl::DescribeMissions(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_MISSIONS_UPDATE);
    METHOD(OnAPI_COMMIT_UPDATE_MISSION);
    METHOD(OnAPI_MISSION_GETREWARD);
}

// Uploads the flagged missions and runs vDelegate whatever came of it. The callback means that the
// attempt is over, not that the server took the progress.
engine::Routine JQ_AccountCtrl::DoAPI_MISSIONS_UPDATE(engine::Shared<engine::Callback> vDelegate)
{
    const auto vTable = ProgressTable(*this);
    // With nothing flagged no request is made, but the callback still runs, so callers can chain
    // on it in both cases.
    if (vTable.Count() == 0) {
        ExecDelegate(vDelegate);
        co_return;
    }
    // The completion is given an empty callback because vDelegate is run below, after the await.
    // Passing it here as well could run it twice.
    auto vComplete = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPIUpdateComplete,
                                     STEP::API_MISSIONS_UPDATE, engine::Shared<engine::Callback>());
    co_await APIUpdate(STEP::API_MISSIONS_UPDATE, std::move(vComplete), {engine::UrlEncode(vTable.ToText())});
    ExecDelegate(vDelegate);
}

void JQ_AccountCtrl::OnAPI_MISSIONS_UPDATE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                           std::string strERROR)
{
    // A null reply is replaced by an empty JSON value, so the shared handler can take a reference.
    // Mission rows are not read here but by the commit's handler.
    OnAPI_SAVE_JSON(vRESULT ? *vRESULT : engine::Json::None(), bERROR, {}, STEP::API_BEGIN_UPDATE,
                    STEP::API_COMMIT_UPDATE_MISSION);
}

void JQ_AccountCtrl::OnAPI_COMMIT_UPDATE_MISSION(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                 std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Result)) {
        return;
    }
    // On false the retry has been requested already, so the step must stay as it is.
    if (OnAPI_MISSION_UPDATE((*vRESULT)["table1"], false, {})) {
        m_eSTEP = STEP::Next;
    }
}

// Writes the server's rows into the missions and clears their update flags. The commit and the
// reward claim both use it; false means that a retry has been requested and the caller should
// stop.
bool JQ_AccountCtrl::OnAPI_MISSION_UPDATE(const engine::Json& vRESULT, bool bERROR,
                                          const std::string& strERROR)
{
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    // Every value is checked first, so that a damaged row leaves every mission as it was.
    bool bGood =
        !bERROR && vRESULT.IsArray() && vRESULT.Count() > 0 && vMissionMGR && JQ_JSONCtrl::IsAllData(vRESULT);
    // A value that cannot be read throws. It is caught here, logged and turned into the same
    // failure as a damaged table, so no exception reaches the caller.
    try {
        for (std::size_t i = 0; bGood && i < vRESULT.Count(); ++i) {
            const auto& vRow = vRESULT[i];
            // A mission the client does not hold is skipped.
            if (auto vMission = vMissionMGR->GetMission(JQ_JSONCtrl::GetLONG(vRow, kGUIDKEY, 0))) {
                vMission->FromJSON(vRow);
                // Cleared after the row has been read. A row that throws leaves its mission
                // flagged, so the next upload still includes it.
                vMission->a_bUpdate(false);
            }
        }
    } catch (const std::exception& vError) {
        engine::Log::Warning("JQ_AccountCtrl", vError.what());
        bGood = false;
    }
    if (!bGood) {
        RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE, nullptr);
    }
    return bGood;
}

// Sends pending progress first, then the claim, shows the reward, and uploads once more what the
// claim itself has moved. The control may vanish during any await, so it is tested again after
// each upload.
engine::Routine JQ_AccountCtrl::DoAPI_MISSION_GETREWARD(engine::Ref<JQ_MissionCtrl> vCtrl)
{
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    if (vMissionMGR) {
        // Progress made since the last upload has to reach the server before the claim, which may
        // depend on it.
        vMissionMGR->ProgressMission();
    }
    co_await DoAPI_MISSIONS_UPDATE(nullptr);
    if (!vCtrl) {
        co_return;
    }
    const auto vMission = vCtrl->a_vMission();
    const auto vData = vMission ? vMission->a_vMissionData() : nullptr;
    if (!vData) {
        co_return;
    }
    auto vCHAR = GetCharacterDB();
    // Checked for item rewards alone, and before the request, so a full bag leaves the mission
    // unclaimed and the player can come back after making room.
    if (vData->a_eRewardType() == JQ_MissionRewardType::item && vCHAR &&
        vCHAR->IsFullInventory(vMission->a_iRewardValue())) {
        PopupFullInventory();
        co_return;
    }
    co_await APIUpdate(STEP::API_MISSION_GETREWARD, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(),
                        GetServerDateNow().Ticks(), vMission->a_lGUID(), vCHAR ? vCHAR->a_lSerialNO() : 0});
    // After a failed claim nothing further happens: no reward popup, no flags and no refresh of
    // the screen.
    if (m_bAPIResultFail) {
        co_return;
    }
    // Shows the reward before the second upload, so the player does not wait for that upload to
    // see it.
    OnAPIMissionGetRewardComplete(vCtrl);
    vMissionMGR = JQ_MissionMGR::a_inst();
    if (vMissionMGR) {
        // A daily or weekly claim counts towards the set's own missions, which go out again.
        const auto eType = vData->a_eMissionType();
        if (eType == JQ_MissionType::daily || eType == JQ_MissionType::weekly) {
            // Flagged before the upload below, because ProgressTable leaves out missions without
            // the flag.
            FlagMissions(vMissionMGR, eType);
        }
        vMissionMGR->ProgressMission();
    }
    co_await DoAPI_MISSIONS_UPDATE(nullptr);
    if (vCtrl) {
        vCtrl->GetRewardResultMessageBox();
        vCtrl->ResetUI();
    }
    // Refreshed if the hub is the current screen now, after the awaits, whichever screen the claim
    // was started from.
    if (auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>()) {
        vHub->ResetChallengeUI();
    }
}

// Applies resources, then missions, then items, then the random resource. What it leaves in
// JQ_MissionCtrl's list and in the shop manager is what Mission_GetReward later shows.
void JQ_AccountCtrl::OnAPI_MISSION_GETREWARD(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::ResultAndRows)) {
        return;
    }
    OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], false, {}, false);
    // Stops before the items when the mission rows are bad, so none are created under a claim that
    // is about to be retried.
    if (!OnAPI_MISSION_UPDATE((*vRESULT)["table2"], false, {})) {
        return;
    }
    const auto& vItems = (*vRESULT)["table3"];
    if (JQ_JSONCtrl::HasRows(vItems)) {
        // The reward is granted: a bad item row shows its box, but the claim is not
        // sent again.
        OnAPI_ITEM_ADD(vItems, false, {});
        for (const auto& vRow : vItems.Items()) {
            // The GUIDs are noted whatever OnAPI_ITEM_ADD answered. Mission_GetReward copes with a
            // GUID that has no item behind it.
            JQ_MissionCtrl::a_vLIST().push_back(JQ_JSONCtrl::GetLONG(vRow, kGUIDKEY, 0));
        }
    }
    if (auto vShopMGR = JQ_ShopMGR::a_inst()) {
        auto& vRandom = vShopMGR->a_vRandResourceItem();
        // Emptied even when this reply has no random resource. Otherwise Mission_GetReward would
        // show the one from an earlier claim.
        vRandom.clear();
        const auto& vRandomRows = (*vRESULT)["table4"];
        if (JQ_JSONCtrl::HasRows(vRandomRows)) {
            auto vItem = engine::Shared<JQ_RandomResourceItem>::Make();
            // Reads the first row alone, so a claim shows at most one random resource.
            vItem->FromJSON(vRandomRows[0]);
            vRandom.push_back(std::move(vItem));
        }
    }
    m_eSTEP = STEP::Next;
}

void JQ_AccountCtrl::OnAPIMissionGetRewardComplete(engine::Ref<JQ_MissionCtrl> vCtrl)
{
    if (vCtrl) {
        vCtrl->OnAPI_MISSION_GETREWARD_COMPLETE(vCtrl->a_vMission());
    }
    // Runs without a control as well, since the reward has been granted and can still be shown.
    Mission_GetReward(vCtrl);
}

// Opens the card popup when the reward has gear or a random resource. A reward of other items
// alone opens none.
void JQ_AccountCtrl::Mission_GetReward(engine::Ref<JQ_MissionCtrl> vMissionCtrl)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR) {
        return;
    }
    auto& vGUIDs = vShopMGR->a_vPurchaseGearGUID();
    // Assigned through the reference, so the shop manager receives its own copy and the mission
    // list itself is unchanged.
    vGUIDs = JQ_MissionCtrl::a_vLIST();
    bool bGear = false;
    for (const auto lGUID : vGUIDs) {
        const auto vITEM = GetItem(lGUID);
        // True once one item is gear. A GUID without an item or chart data does not count, but it
        // stays in the list.
        bGear =
            bGear || (vITEM && vITEM->a_vItemData() && vITEM->a_vItemData()->a_eType() == JQ_ItemType::gear);
    }
    const auto& vRandom = vShopMGR->a_vRandResourceItem();
    if (!bGear && vRandom.empty()) {
        return;
    }
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    auto vUI = vScreen ? vScreen->AddDynamicUI(kShopResultUI, vScreen->a_vPopupUIs()) : nullptr;
    if (!vUI) {
        return;
    }
    auto vResultCtrl = vUI->GetComponent<JQ_ShopResultItemCtrl>();
    if (!vResultCtrl) {
        // Removes the opened popup when its controller is missing, so it does not stay on the
        // screen without cards.
        vScreen->DestroyUI(vUI);
        return;
    }
    vResultCtrl->a_vCompleteMissionCtrl(vMissionCtrl);
    vScreen->a_vShopResultCTRL(vResultCtrl);

    // Every item of the reward gets a card, gear or not; random resources only when
    // no item came.
    const bool bItemCards = vRandom.empty() || !vGUIDs.empty();
    const auto iCount = static_cast<int>(bItemCards ? vGUIDs.size() : vRandom.size());
    // The Ten layout is for more than one item card; a random resource is shown with One.
    const auto eCardType = bItemCards && iCount > 1 ? JQ_ShopResultItemType::Ten : JQ_ShopResultItemType::One;
    vResultCtrl->ResetShopResultItem(eCardType, JQ_RewardType::Mission, SHOW_ACTION_TYPE::Achieve, iCount);
    // Done last, so the menu is hidden once the popup is really up; the early returns above leave
    // it visible.
    HideScreenMenu<JQ_ShopUI, JQ_SquareUI, JQ_InventoryUI, JQ_SkillUI, JQ_StageUI, JQ_ItemAtlasUI,
                   JQ_GuildUI>(vScreen);
}
