// Shop calls of the account controller: the shop load, purchases with in-game
// currency and the mystery-box draw.

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountCtrl_RoadGate.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/api/core/JQ_ResultCode.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_MysteryBoxCtrl.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// The text for both ways of trying again in the shop: RetryLOAD for the shop load, and RetryUPDATE
// for a purchase or draw whose reply could not be used.
constexpr const char* kConnectErrorKEY = "text_key_error_connect";
// Reply keys are matched as written, with the space.
constexpr const char* kLevelupMailKEY = "Levelup Mail";
constexpr const char* kGUIDKEY = "GUID";

// The draw of ten shows its tenth item first.
constexpr std::size_t kTenDraw = 10;
// The five Halcons are resources 101 (fire) to 105 (dark).
constexpr int kFirstHalcon = 101;
// Used both as the size of the snapshot array and as the bound of the loops, where kFirstHalcon +
// i runs from 101 for i = 0 to 105 for i = 4. The resource numbers must stay consecutive for this
// to hold.
constexpr int kHalconKinds = 5;

// Stands in the engine's none value for a missing reply, so that a handler can bind its reference
// before it has checked the pointer.
const engine::Json& Tree(const engine::Shared<engine::Json>& vRESULT)
{
    return vRESULT ? *vRESULT : engine::Json::None();
}

using JQ_APIReply::ReadINT;

// Runs a method that the class of an object found at run time may not answer yet.
void CallByName(const engine::Ref<engine::Component>& vTarget, const std::string& strMethod,
                std::vector<engine::Value> vArgs = {})
{
    // A target that is gone is skipped quietly, so callers can pass the result of a cast without
    // testing it.
    if (!vTarget) {
        return;
    }
    // The method is looked up in the class information first. A class that lacks it leaves a
    // warning in the log, and the caller carries on.
    if (vTarget->GetClass().FindMethods(strMethod).empty()) {
        engine::Log::Warning("JQ_AccountCtrl", vTarget->GetClass().Name() + " has no " + strMethod);
        return;
    }
    if (auto vCall = engine::Callback::Make(vTarget, strMethod, std::move(vArgs))) {
        vCall->Invoke();
    }
}

} // namespace

// Enters the shop's reply handlers in the class information, where methods can be found by name at
// run time.
void JQ_AccountCtrl::DescribeShop(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_LOAD_SHOP);
    METHOD(OnAPI_SHOP_PURCHASE);
    METHOD(OnAPI_MYSTERY_LOAD_REWARD);
}

// Stops the running call behind a message box. The call is marked as failed and its step set to
// Wait, so it goes on when the box is answered or dismissed. Input is enabled before the box
// opens, or the player could not press its buttons.
void JQ_AccountCtrl::HoldCallBox(JQ_MBType eType, const char* strKEY, std::vector<std::string> vKEYs,
                                 std::vector<CallbackList> vDelegates, bool bTimer)
{
    m_eSTEP = STEP::Wait;
    m_bAPIResultFail = true;
    EnableScreenInput();
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    auto vBox = vScreen ? vScreen->MessageBox(eType, engine::Localization::Get(strKEY), std::move(vKEYs),
                                              std::move(vDelegates), bTimer)
                        : nullptr;
    if (!vBox) {
        // With no screen or no box there is nothing to press, and a step left at Wait would have
        // nothing to end it. The call is closed as failed instead.
        m_eSTEP = STEP::Completed;
        return;
    }
    m_vRoadBox = vBox;
    m_bRoadBoxOpen = true;
}

// Loads the shop tables and waits until they are in or the player gives up. Each turn of the loop
// acts on m_eSTEP, which OnAPI_LOAD_SHOP and the retry box move on. In offline mode it returns
// without sending anything.
engine::Routine JQ_AccountCtrl::LoadShopDataFromAPI(engine::Ref<engine::Object> vWaitUI)
{
    // Read before anything waits: only a run that a road starts at once is inside it.
    const bool bInRoad = std::exchange(m_bLendRoad, false);
    if (auto vResMGR = JQ_ResMGR::a_inst(); vResMGR && vResMGR->a_bOFFLINE()) {
        co_return;
    }
    // Outside a road (the banner load) it takes the gate, so that it never moves the
    // step of a road that waits behind a box.
    RoadGate vGate(SelfAs<JQ_AccountCtrl>());
    if (!bInRoad) {
        co_await TakeRoad();
        // Held after TakeRoad has finished, because m_iRoadID belongs to this run from then on. A
        // load that is already inside a road holds nothing of its own.
        vGate.Hold(m_iRoadID);
    }
    // The wait display can be destroyed while the routine is suspended, so it is tested at each
    // use. It is also left alone when it already has the wanted state.
    auto fShow = [&vWaitUI](bool bShow) {
        if (vWaitUI && !vWaitUI->IsDestroyed() && vWaitUI->IsActiveSelf() != bShow) {
            vWaitUI->SetActive(bShow);
        }
    };
    m_eSTEP = STEP::API_LOAD_SHOP;
    while (m_eSTEP != STEP::Completed) {
        // Once the step has left Wait the box has been answered, so it is forgotten before the
        // next attempt. Otherwise the dismissal test below could look at an old box.
        if (m_eSTEP != STEP::Wait) {
            m_vRoadBox = nullptr;
            m_bRoadBoxOpen = false;
        }
        // The wait display is hidden while a box is up and comes back when the load is tried
        // again.
        fShow(m_eSTEP != STEP::Wait);
        if (m_eSTEP == STEP::API_LOAD_SHOP) {
            // Cleared for every attempt, so that a retry which succeeds does not end with the
            // failure of the one before.
            m_bAPIResultFail = false;
            co_await JQ_APICtrl::ExecAPI(
                JQ_API::jq_load_shop,
                ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPI_LOAD_SHOP),
                {a_strGameDB(), a_lSerialNO(), m_btPlatformID});
            // Goes straight back to the loop test, since the reply may have changed the step.
            // Completed ends the loop, and API_LOAD_SHOP sends the request again.
            continue;
        }
        // A box closed without choosing a retry ends the load as failed. Without this test the
        // loop would wait on a box that no longer exists.
        if (m_eSTEP == STEP::Wait && IsRoadBoxDismissed()) {
            m_bAPIResultFail = true;
            m_eSTEP = STEP::Completed;
            break;
        }
        // Gives the frame back while a box is open. Without it the loop would spin and the
        // player's answer could not arrive.
        co_await engine::NextFrame();
    }
    fShow(false);
}

// Takes a reply as good when both the outer "result" and the "Result" of the first "table0" row
// are 0. Either one missing reads as -1 and counts as bad. Any failure, including an exception
// while a table is read, leads to the same retry box.
void JQ_AccountCtrl::OnAPI_LOAD_SHOP(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    const auto& vTree = Tree(vRESULT);
    auto vShopMGR = JQ_ShopMGR::a_inst();
    bool bGood = vRESULT && !bERROR && vShopMGR && ReadINT(vTree, "result", -1) == 0 &&
                 JQ_JSONCtrl::HasRows(vTree["table0"]) && ReadINT(vTree["table0"][0], "Result", -1) == 0;
    try {
        // The goods list comes first and decides the rest: the other four tables are read after it
        // has been accepted.
        bGood = bGood && vShopMGR->LoadShopData(vTree["table1"]);
        if (bGood) {
            vShopMGR->LoadShopInst(vTree["table2"]);
            vShopMGR->LoadShopGambleData(vTree["table3"]);
            vShopMGR->LoadShopDayliInsertCost(vTree["table4"]);
            vShopMGR->LoadShopTabData(vTree["table5"]);
        }
    } catch (const std::exception& vError) {
        engine::Log::Warning("JQ_AccountCtrl", vError.what());
        bGood = false;
    }
    if (bGood) {
        m_eSTEP = STEP::Completed;
        return;
    }
    RetryLOAD(engine::Localization::Get(kConnectErrorKEY), STEP::API_LOAD_SHOP);
}

// Checks the goods and the free space locally, then sends the purchase. Each refusal goes through
// RefuseRoad before the routine returns, so the starter gets an outcome even though nothing was
// sent.
engine::Routine JQ_AccountCtrl::DoAPI_SHOP_PURCHASE(int iShopID, engine::Shared<engine::Callback> OnFinish)
{
    // Refused before sending: the starter still reads a failed outcome of its own.
    auto vShopMGR = JQ_ShopMGR::a_inst();
    // Shop ids start at 1, so 0 or a negative id is refused without a lookup, in the same way as
    // an id that has no shop data.
    auto vShopData = vShopMGR && iShopID >= 1 ? vShopMGR->GetShopData(iShopID) : nullptr;
    if (!vShopData) {
        co_await RefuseRoad();
        co_return;
    }
    auto vCHAR = GetCharacterDB();
    // The inventory test applies to goods of type item and uses the count of the offer, so an
    // offer of ten is tested for ten. Other goods skip it, and so does an account without a
    // current character.
    if (vShopData->a_eGoodsType() == JQ_ShopGoodsType::item && vCHAR &&
        vCHAR->IsFullInventory(vShopData->a_iCount())) {
        PopupFullInventory();
        co_await RefuseRoad();
        co_return;
    }
    // Passes OnFinish inside the completion callback together with the step, where the plunder
    // calls pass nullptr to APIUpdate and run their callback themselves.
    auto vComplete = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPIUpdateComplete,
                                     STEP::API_SHOP_PURCHASE, OnFinish);
    const auto& vClass = vCHAR ? vCHAR->a_vClassData() : nullptr;
    ValueList vPARAMs = {a_strGameDB(),
                         engine::DeviceId::Instance().Get(),
                         a_lSerialNO(),
                         vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0},
                         vClass ? vClass->a_iClassCode() : 0,
                         iShopID};
    co_await APIUpdate(STEP::API_SHOP_PURCHASE, std::move(vComplete), std::move(vPARAMs));
}

// Handles the results that have a box of their own first, then the general check, then books what
// was bought: resources, shop state, gear and mail. STEP::Next is reached when all of it has been
// read without an exception.
void JQ_AccountCtrl::OnAPI_SHOP_PURCHASE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    const auto& vTree = *vRESULT;
    const auto& vTable0 = vTree["table0"];
    // An empty "table0" is handled as a shortage of honor points. A row without "Result" reads as
    // -1 instead.
    const auto eResult = vTable0.IsEmpty() ? JQ_PurchaseResult::HonorPointShortage
                                           : JQ_PurchaseResult{ReadINT(vTable0[0], "Result", -1)};
    if (eResult == JQ_PurchaseResult::HonorPointShortage) {
        HoldCallBox(JQ_MBType::OneButton, "text_key_ui_honorpoint_shortage", {"text_key_ui_ok"},
                    {{RoadSkip()}}, true);
        return;
    }
    if (eResult == JQ_PurchaseResult::AlreadyPaidByMail || eResult == JQ_PurchaseResult::ReceiptInvalid) {
        HoldCallBox(JQ_MBType::OneButton,
                    eResult == JQ_PurchaseResult::AlreadyPaidByMail
                        ? "text_key_ui_purchase_already_receive_mail"
                        : "text_key_ui_purchase_receipt_invalid",
                    {"text_key_ui_ok"}, {{RoadSkip()}}, true);
        // Already paid out by mail, or refused for good: it is not sent again.
        if (auto vIAP = JQ_IAPPurchaseMGR::a_inst()) {
            vIAP->DeleteLocalReceipt();
        }
        return;
    }
    // Placed after the codes with their own boxes, so that those keep their own text and the
    // receipt handling above.
    if (!OnAPI_UPATE_RESULT_CHECK(vRESULT, bERROR, strERROR)) {
        return;
    }
    auto vShopMGR = JQ_ShopMGR::a_inst();
    try {
        // What arrived is what rose: the reply holds the new totals.
        std::array<std::int64_t, kHalconKinds> lHalconsBefore{};
        // The totals must be read before OnAPI_RESOURCE_UPDATE overwrites them, or each gain below
        // would come out as 0.
        for (int i = 0; i < kHalconKinds; ++i) {
            lHalconsBefore[static_cast<std::size_t>(i)] = GetResources(JQ_ResourceType{kFirstHalcon + i});
        }
        OnAPI_RESOURCE_UPDATE(vTree["table1"], false, {}, false);
        if (vShopMGR) {
            auto& vHalcons = vShopMGR->a_vPurchaseHalcons();
            // Emptied for each purchase, so the list shows the gains of this one alone.
            vHalcons.clear();
            for (int i = 0; i < kHalconKinds; ++i) {
                const auto eType = JQ_ResourceType{kFirstHalcon + i};
                const auto lGain = GetResources(eType) - lHalconsBefore[static_cast<std::size_t>(i)];
                // With 30 fire Halcons before and 50 after, the entry is 101 with 20. A kind that
                // stayed the same or fell is left out.
                if (lGain > 0) {
                    vHalcons.emplace_back(kFirstHalcon + i, lGain);
                }
            }
        }
        if (vShopMGR) {
            vShopMGR->LoadShopInst(vTree["table2"]);
        }
        // When another screen is open the cast gives none, and CallByName then does nothing.
        if (auto vShopUI = JQ_UIBase::a_vCurrentUI().As<JQ_ShopUI>()) {
            CallByName(vShopUI, "ResetPlusClubUI");
        }
        const auto& vItems = vTree["table3"];
        // Every reply names its own gear: an itemless one must not replay the last draw.
        if (vShopMGR) {
            vShopMGR->a_vPurchaseGearGUID().clear();
        }
        if (JQ_JSONCtrl::HasRows(vItems)) {
            // The purchase is granted and paid: a bad item row leaves its retry box, but
            // the road still ends, so that box only closes and never buys again.
            OnAPI_ITEM_ADD(vItems, false, {});
            if (vShopMGR) {
                auto& vGUIDs = vShopMGR->a_vPurchaseGearGUID();
                // One GUID is kept per row, in reply order, and a row without one adds a 0. The
                // list therefore always lines up with the rows of "table3".
                for (const auto& vRow : vItems.Items()) {
                    vGUIDs.push_back(JQ_JSONCtrl::GetLONG(vRow, kGUIDKEY, 0));
                }
                // Swaps index 0 with index 9: ten items 1, 2 ... 9, 10 become 10, 2 ... 9, 1. The
                // size test also keeps index 9 within the list, and smaller purchases stay in
                // reply order.
                if (vGUIDs.size() >= kTenDraw) {
                    std::swap(vGUIDs[0], vGUIDs[kTenDraw - 1]);
                }
            }
        }
        const auto& vMail = vTree["table4"];
        // Without a mail row m_iLevelupMail keeps its earlier value; it is not reset to 0 here.
        if (JQ_JSONCtrl::HasRows(vMail)) {
            m_iLevelupMail = JQ_JSONCtrl::GetINT(vMail[0], kLevelupMailKEY, 0);
        }
    } catch (const std::exception& vError) {
        engine::Log::Warning("JQ_AccountCtrl", vError.what());
        RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
        return;
    }
    m_eSTEP = STEP::Next;
}

// Asks for the draw of a mystery box, then starts or closes the box on screen. Both ways, refused
// and sent, meet at the same end, so an open box is not left waiting.
engine::Routine JQ_AccountCtrl::DoAPI_MYSTERY_LOAD_REWARD(int iShopID)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (iShopID < 1 || !vShopMGR || !vShopMGR->GetShopData(iShopID)) {
        co_await RefuseRoad();
    } else {
        auto vCHAR = GetCharacterDB();
        co_await APIUpdate(STEP::API_MYSTERY_LOAD_REWARD, nullptr,
                           {a_strGameDB(), vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0}, iShopID});
    }
    // Refused, failed or never sent, the box was not laid out: it closes instead of waiting.
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    // Looked up again after the wait, since the screen or the box may have gone in the meantime.
    // TryLock gives none for a box that no longer exists.
    auto vBox = vScreen ? vScreen->a_vMysteryBoxCTRL().TryLock() : nullptr;
    if (!vBox) {
        co_return;
    }
    // The box itself tells whether the reply laid it out, so no result code has to be passed from
    // the handler to this routine.
    if (vBox->CanStart()) {
        vBox->StartBOX();
    } else {
        vBox->CloseBOX();
    }
}

// Books the cost of the draw and hands the results to the box. It does not start the animation:
// DoAPI_MYSTERY_LOAD_REWARD does that when the wait is over.
void JQ_AccountCtrl::OnAPI_MYSTERY_LOAD_REWARD(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                               std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    const auto& vTree = *vRESULT;
    // A missing code reads as 0 and goes on as a success; the tests on the draw and resource
    // tables below then decide.
    const int iResult = ReadINT(vTree["table0"][0], "Result", 0);
    const auto eResult = JQ_MysteryBoxResult{iResult};
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (eResult == JQ_MysteryBoxResult::KeyShortage || eResult == JQ_MysteryBoxResult::ZiroShortage) {
        // A shortage ends the call at once and does not wait for the box to be answered, unlike
        // HoldCallBox. The state is set before the screen is tested, so the call ends without a
        // screen too.
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        if (!vScreen) {
            return;
        }
        EnableScreenInput();
        if (eResult == JQ_MysteryBoxResult::KeyShortage) {
            vScreen->MessageBox(JQ_MBType::OneButton,
                                engine::Localization::Get("text_key_error_mysterybox_key_shortage"),
                                {"text_key_ui_ok"}, {{}}, false);
        } else {
            // The first button leads to the shop through OpenShopZiro and the second has no
            // action. The box for missing keys offers no such way and has one button.
            vScreen->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_ziro_shortage"),
                                {"text_key_ui_ok", "text_key_ui_cancel"},
                                {{ENGINE_CALLBACK(vScreen, JQ_UIBase, OpenShopZiro)}, {}}, false);
        }
        return;
    }
    // Any other code than 0 is unknown here and gets the retry box, with nothing booked.
    if (iResult != 0) {
        RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
        return;
    }
    const auto& vDraw = vTree["table1"];
    const auto& vResources = vTree["table2"];
    auto vBox = vScreen ? vScreen->a_vMysteryBoxCTRL() : nullptr;
    if (vDraw.IsEmpty() || vResources.IsEmpty() || !vBox) {
        // Nothing could show the draw: nothing is written.
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        return;
    }
    try {
        // The new totals are booked before the box is filled. If they cannot be read, the box gets
        // no results.
        OnAPI_RESOURCE_UPDATE(vResources, false, {}, false);
    } catch (const std::exception& vError) {
        engine::Log::Warning("JQ_AccountCtrl", vError.what());
        RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
        return;
    }
    // The draw is passed as a single shared value, since a call by name takes a list of engine
    // values. If the box's class lacks the method, a warning is logged and the step still moves
    // on.
    CallByName(vBox, "ResetRESULTs", {engine::Shared<engine::Json>::Make(vDraw)});
    m_eSTEP = STEP::Next;
}
