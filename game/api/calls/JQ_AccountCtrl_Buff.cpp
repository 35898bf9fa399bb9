// The account's timed buffs, the champion statue's buff and the paid revival.

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResultCode.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/hud/JQ_BuffMGR.h"
#include "game/hud/JQ_BuffState.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/social/JQ_ChampionSculptureCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

constexpr const char* kConnectErrorKEY = "text_key_error_connect";

// A number of a reply; a damaged value (not Base64) counts as missing.
int SafeINT(const engine::Json& vRow, std::string_view strKey, int iDefault)
{
    try {
        return JQ_JSONCtrl::GetINT(vRow, strKey, iDefault);
    } catch (const std::exception&) {
        return iDefault;
    }
}

// The result window among the play scene's popups; none when it is not open.
Ref<JQ_ResultCtrl> FindResultWindow(JQ_PlayUI& vPlayUI)
{
    if (!vPlayUI.a_vPopupUIs()) {
        return nullptr;
    }
    for (const auto& vChild : vPlayUI.a_vPopupUIs()->Children()) {
        if (auto vResult =
                vChild && !vChild->IsDestroyed() ? vChild->GetComponent<JQ_ResultCtrl>() : nullptr) {
            return vResult;
        }
    }
    return nullptr;
}

} // namespace

void JQ_AccountCtrl::DescribeBuff(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_LOAD_BUFF);
    METHOD(OnAPI_SAVE_BUFF);
    METHOD(OnAPI_SAVE_SCULPTURE_BUFF);
    METHOD(OnAPI_CHARACTER_REVIVAL);
}

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_BUFF(engine::Shared<engine::Callback> onFinish)
{
    co_await LoadStepFromAPI(STEP::API_LOAD_BUFF, nullptr, {a_strGameDB(), a_lSerialNO()});
    // Read at once: the road that took the gate for this call judged only its reply.
    if (onFinish && !m_bAPIResultFail) {
        ExecDelegate(onFinish);
    }
}

void JQ_AccountCtrl::OnAPI_LOAD_BUFF(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    // A damaged value would show a buff the server never named.
    if (!JQ_APIReply::PassesReply(vRESULT, bERROR, JQ_ReplyCheck::TransportAndRows, [&] {
            RetryLOAD(engine::Localization::Get(kConnectErrorKEY), STEP::API_LOAD_BUFF);
        })) {
        return;
    }
    std::vector<JQ_BuffType> vTypes;
    std::vector<int> vSeconds;
    for (const auto& vRow : (*vRESULT)["table0"].Items()) {
        vTypes.push_back(JQ_BuffType{static_cast<std::uint8_t>(SafeINT(vRow, "BuffID", 0))});
        vSeconds.push_back(SafeINT(vRow, "Second", 0));
    }
    auto vBuffMGR = JQ_BuffMGR::a_inst().TryLock();
    if (vBuffMGR) {
        vBuffMGR->BuffMgrClear();
    }
    if (vTypes.empty()) {
        // No active buff: the icons stay cleared and the caller hears nothing.
        m_bAPIResultFail = true;
    } else if (vBuffMGR) {
        StartRoutine(
            vBuffMGR->BuffMgr(std::move(vTypes), static_cast<int>(JQ_BuffState::Entry), std::move(vSeconds)));
    }
    m_eSTEP = STEP::Completed;
}

engine::Routine JQ_AccountCtrl::DoAPI_SAVE_BUFF(JQ_BuffState eAction, JQ_BuffType eBuff, int iValue,
                                                engine::Shared<engine::Callback> onFinish)
{
    if (eBuff == JQ_BuffType::None) {
        co_return;
    }
    co_await LoadStepFromAPI(
        STEP::API_SAVE_BUFF, nullptr,
        {a_strGameDB(), a_lSerialNO(), static_cast<int>(eAction), static_cast<int>(eBuff), iValue});
    if (onFinish && !m_bAPIResultFail) {
        ExecDelegate(onFinish);
    }
}

void JQ_AccountCtrl::OnAPI_SAVE_BUFF(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    // A damaged "Result" must not read as the missing one, which passes.
    if (!JQ_APIReply::PassesReply(vRESULT, bERROR, JQ_ReplyCheck::TransportAndRows, [&] {
            RetryLOAD(engine::Localization::Get(kConnectErrorKEY), STEP::API_SAVE_BUFF);
        })) {
        return;
    }
    const auto& vTable = (*vRESULT)["table0"];
    if (vTable.Count() == 0 || SafeINT(vTable[0], "Result", 0) != 0) {
        m_bAPIResultFail = true;
    } else {
        const int iAction = SafeINT(vTable[0], "Action", 0);
        const auto eBuff = JQ_BuffType{static_cast<std::uint8_t>(SafeINT(vTable[0], "BuffID", 0))};
        const int iSecond =
            iAction == static_cast<int>(JQ_BuffState::Entry) ? SafeINT(vTable[0], "Buff Time", 0) : 0;
        if (auto vBuffMGR = JQ_BuffMGR::a_inst().TryLock()) {
            StartRoutine(vBuffMGR->BuffMgr({eBuff}, iAction, {iSecond}));
        }
    }
    m_eSTEP = STEP::Completed;
}

engine::Routine JQ_AccountCtrl::DoAPI_SCULPTURE_BUFF(int iShopID)
{
    auto vShopMGR = JQ_ShopMGR::a_inst().TryLock();
    if (iShopID < 1 || !vShopMGR || !vShopMGR->GetShopData(iShopID)) {
        // Nothing bought: the statue reads the failure and saves no buff.
        m_bAPIResultFail = true;
        co_return;
    }
    auto vCHAR = GetCharacterDB();
    co_await APIUpdate(
        STEP::API_SAVE_SCULPTURE_BUFF, nullptr,
        {a_strGameDB(), a_lSerialNO(), vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0}, iShopID});
}

void JQ_AccountCtrl::OnAPI_SAVE_SCULPTURE_BUFF(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                               std::string strERROR)
{
    // The shop rows are read without a net: a damaged value fails the reply before
    // anything of it is applied.
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto& vTable = (*vRESULT)["table0"];
    if (vTable.Count() > 0 && SafeINT(vTable[0], "Result", 0) == 0) {
        if (auto vShopMGR = JQ_ShopMGR::a_inst().TryLock()) {
            vShopMGR->LoadShopInst((*vRESULT)["table1"]);
        }
        m_eSTEP = STEP::Next;
        return;
    }
    // A refusal the player can do something about says so and holds the road until
    // its OK; the purchase stays failed either way, so no buff is entered.
    const auto eResult = JQ_SculptureBuffResult{vTable.Count() > 0 ? SafeINT(vTable[0], "Result", 0) : 0};
    if (eResult == JQ_SculptureBuffResult::StillOn) {
        HoldRefusal("text_key_ui_arena_sculpture_buff_warning", true);
        return;
    }
    if (eResult == JQ_SculptureBuffResult::PriceShortage) {
        auto vShopMGR = JQ_ShopMGR::a_inst().TryLock();
        auto vData =
            vShopMGR ? vShopMGR->GetShopData(JQ_ChampionSculptureCtrl::m_iSculptureBuffShopID) : nullptr;
        const bool bGold = vData && vData->a_ePriceType() == JQ_ShopPriceType::gold;
        HoldRefusal(bGold ? "text_key_error_gold_shortage" : "text_key_error_ziro_shortage", true);
        return;
    }
    m_bAPIResultFail = true;
    m_eSTEP = STEP::Completed;
}

engine::Routine JQ_AccountCtrl::DoAPI_CHARACTER_REVIVAL(std::int64_t lPay)
{
    co_await APIUpdate(STEP::API_CHARACTER_REVIVAL, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), lPay});
}

void JQ_AccountCtrl::OnAPI_CHARACTER_REVIVAL(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR)
{
    const bool bGood =
        JQ_APIReply::PassesTransport(vRESULT, bERROR) && vRESULT->Count() > 0 && vRESULT->Contains("table0");
    const int iResult = bGood ? SafeINT((*vRESULT)["table0"][0], "Result", -1) : -1;
    if (bGood && iResult >= 0) {
        const auto& vRow = (*vRESULT)["table1"][0];
        auto vPlayUI = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
        if (vPlayUI && vRow.Count() > 0) {
            try {
                OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], false, {}, false);
            } catch (const std::exception&) {
                // A damaged row applies nothing and is a failed reply.
                RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
                return;
            }
            if (auto vResult = FindResultWindow(*vPlayUI.TryLock())) {
                vResult->OnResurrection(true);
            }
        }
        m_eSTEP = STEP::Completed;
        return;
    }
    if (bGood && JQ_BuffPurchaseResult{iResult} == JQ_BuffPurchaseResult::ZiroShortage) {
        // The refusal holds the road until its OK, without marking the call failed.
        HoldRefusal("text_key_error_ziro_shortage", true);
        m_bAPIResultFail = false;
        return;
    }
    RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
}
