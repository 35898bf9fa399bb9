// Item growth: grow, organise-materials growth, mix, advance, transcend, reinforce and
// option change.

#include <array>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// Sends the item growth calls and applies the replies of the new grow, the reinforce and the
// option change. Most calls go out through APIUpdate, while the new grow uses LoadStepFromAPI. In
// the replies handled here table1 carries resources, and for the new grow and the option change
// table2 carries changed items and table3 the items to delete. A handler that runs to its end sets
// m_eSTEP to Completed, and the update calls report success or failure in m_bAPIResultFail. The
// inventory screen is told of results by method name, so renaming a method there breaks the link
// without a build error.
constexpr const char* strResultKEY = "Result";
// The older grow sends its materials as separate parameters, so their number is fixed; the new one
// puts them all into one text.
constexpr std::size_t iGrowMaterials = 10;

// Pairs a result code of the option change with the text key of its notice.
struct OptionRefusal {
    int iResult;
    const char* strKEY;
};

// OnAPI_OPTION_TRANS stops with a box for the codes listed here and goes on to the reply's tables
// for others, so a new refusal code needs an entry.
constexpr std::array kOptionRefusals = {
    OptionRefusal{-103, "text_key_error_ziro_shortage"},
    OptionRefusal{-102, "text_key_ui_option_no_change"},
    OptionRefusal{-101, "text_key_ui_chart_data_fail"},
    OptionRefusal{-30, "text_key_ui_system_fail"},
};

// Runs a method of the inventory screen by name; a screen that does not answer it yet
// is noted and skipped.
void TellInventory(const Ref<JQ_InventoryUI>& vInventory, const std::string& strMethod,
                   std::vector<engine::Value> vArgs)
{
    // vInventory is used at once and must not be null; both callers test it first.
    if (vInventory->GetClass().FindMethods(strMethod).empty()) {
        engine::Log::Warning("JQ_AccountCtrl", vInventory->GetClass().Name() + " has no " + strMethod);
        return;
    }
    // Make can come back empty, in which case the screen is not told and nothing is logged.
    if (auto vCall = engine::Callback::Make(vInventory, strMethod, std::move(vArgs))) {
        vCall->Invoke();
    }
}

} // namespace

void JQ_AccountCtrl::DescribeGrowth(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    // These handlers are registered so that they can be reached through the class information. The
    // grow, mix, advance and transcend calls have no entry, as they name OnAPIUpdateComplete as
    // their handler.
    METHOD(OnAPI_ITEM_GROW_NEW);
    METHOD(OnAPI_REINFORCE);
    METHOD(OnAPI_OPTION_TRANS);
}

engine::Routine JQ_AccountCtrl::DoAPI_ITEM_GROW(bool bCash, bool bTutorial, std::int64_t lBaseSerialNo,
                                                int iMatCnt, std::vector<std::int64_t> vMatSerialNo)
{
    // A list of any other length ends the routine with nothing sent and no failure flag set, so
    // the caller must bring exactly ten numbers whatever iMatCnt says.
    if (vMatSerialNo.size() != iGrowMaterials) {
        co_return;
    }
    ValueList vPARAMs = {m_strGameDB,   engine::DeviceId::Instance().Get(),
                         m_lSerialNO,   GetServerDateNow().Ticks(),
                         bCash,         bTutorial,
                         lBaseSerialNo, iMatCnt};
    // The ten materials follow the eight fixed parameters, eighteen in all, and their order is
    // part of the call.
    vPARAMs.insert(vPARAMs.end(), vMatSerialNo.begin(), vMatSerialNo.end());
    // OnAPIUpdateComplete serves several calls and learns from this step which one has ended, so
    // it must match the step given to APIUpdate below.
    auto vComplete = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPIUpdateComplete,
                                     STEP::API_ITEM_GROW, engine::Shared<engine::Callback>());
    co_await APIUpdate(STEP::API_ITEM_GROW, std::move(vComplete), std::move(vPARAMs));
}

engine::Routine JQ_AccountCtrl::DoAPI_ITEM_GORW_NEW(bool bCash, bool bTutorial, std::int64_t lBaseSerialNo,
                                                    int iMatCnt, std::string strMatIDs,
                                                    engine::Ref<engine::Object> vWaitUI)
{
    // Takes the load path and hands its wait mark along; the result is applied in
    // OnAPI_ITEM_GROW_NEW, not by the shared completion handler.
    co_await LoadStepFromAPI(STEP::API_ITEM_GROW_NEW, std::move(vWaitUI),
                             {m_strGameDB, engine::DeviceId::Instance().Get(), m_lSerialNO,
                              GetServerDateNow().Ticks(), bCash, bTutorial, lBaseSerialNo, iMatCnt,
                              strMatIDs});
}

engine::Routine JQ_AccountCtrl::DoAPI_ITEM_MIX(std::int64_t lBaseSerialNo, std::int64_t lMatSerialNo)
{
    auto vComplete = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPIUpdateComplete,
                                     STEP::API_ITEM_MIX, engine::Shared<engine::Callback>());
    co_await APIUpdate(STEP::API_ITEM_MIX, std::move(vComplete),
                       {m_strGameDB, engine::DeviceId::Instance().Get(), m_lSerialNO,
                        GetServerDateNow().Ticks(), lBaseSerialNo, lMatSerialNo});
}

engine::Routine JQ_AccountCtrl::DoAPI_ITEM_ADVANCE(std::int64_t lBaseSerialNo, std::int64_t lMatSerialNo)
{
    // The advance takes no material.
    auto vComplete = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPIUpdateComplete,
                                     STEP::API_ITEM_ADVANCE, engine::Shared<engine::Callback>());
    co_await APIUpdate(STEP::API_ITEM_ADVANCE, std::move(vComplete),
                       {m_strGameDB, engine::DeviceId::Instance().Get(), m_lSerialNO,
                        GetServerDateNow().Ticks(), lBaseSerialNo});
}

engine::Routine JQ_AccountCtrl::DoAPI_ITEM_TRANS(std::int64_t lBaseSerialNo, std::int64_t lMatSerialNo)
{
    auto vComplete = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPIUpdateComplete,
                                     STEP::API_ITEM_TRANS, engine::Shared<engine::Callback>());
    co_await APIUpdate(STEP::API_ITEM_TRANS, std::move(vComplete),
                       {m_strGameDB, engine::DeviceId::Instance().Get(), m_lSerialNO,
                        GetServerDateNow().Ticks(), lBaseSerialNo, lMatSerialNo});
}

engine::Routine JQ_AccountCtrl::DoAPI_REINFORCE(std::int64_t lGUID, int iTicket1, int iTicket2,
                                                std::uint8_t btBack)
{
    // The reinforce is sent under the character's serial number, not the account's; with no
    // character at hand 0 is sent.
    auto vCHAR = GetCharacterDB();
    co_await APIUpdate(
        STEP::API_REINFORCE, nullptr,
        {m_strGameDB, vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0}, lGUID, iTicket1, iTicket2, btBack});
    // Read only after the await, when the reply has settled the flag.
    if (m_bAPIResultFail) {
        // The reinforce screen switched its input off when it started the call.
        EnableScreenInput();
    }
}

engine::Routine JQ_AccountCtrl::DoAPI_OPTION_TRANS(std::int64_t lBaseSerialNo, std::int64_t lMatSerialNo,
                                                   std::uint8_t btBaseOption, std::uint8_t btMatOption)
{
    co_await APIUpdate(STEP::API_OPTION_TRANS, nullptr,
                       {m_strGameDB, m_lSerialNO, lBaseSerialNo, lMatSerialNo, btBaseOption, btMatOption});
}

void JQ_AccountCtrl::OnAPI_ITEM_GROW_NEW(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR)
{
    // This call rides the load road: retry sends it again.
    if (!JQ_APIReply::PassesReply(vRESULT, bERROR, JQ_ReplyCheck::ResultAndRows, [&] {
            RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_ITEM_GROW_NEW,
                        nullptr);
        })) {
        // The step is not completed here, because the retry above has taken it over.
        return;
    }
    OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], false, {}, false);
    // A false answer stops before the deletions, so materials are not removed for an item update
    // that did not go through. The step stays as that call left it.
    if (!OnAPI_ITEM_UPDATE((*vRESULT)["table2"], false, {}, false, 0)) {
        return;
    }
    OnAPI_ITEM_DELETE((*vRESULT)["table3"], false, {});
    m_eSTEP = STEP::Completed;
}

void JQ_AccountCtrl::OnAPI_REINFORCE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::ResultAndRows)) {
        return;
    }
    OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], false, {}, false);
    // Flag and step are settled before the screen is told. If the player has left the inventory,
    // the resources still stand and only the display call is left out.
    m_bAPIResultFail = false;
    m_eSTEP = STEP::Completed;
    // A reply without the field reports 0 to the screen.
    const int iChanged = JQ_JSONCtrl::GetINT((*vRESULT)["table0"][0], "Changed", 0);
    if (auto vInventory = JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>()) {
        TellInventory(vInventory, "CompleteReinforceUI", {iChanged});
    }
}

void JQ_AccountCtrl::OnAPI_OPTION_TRANS(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR)
{
    // Checks the transport alone, because the refusals in table0 have messages of their own below.
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    auto vInventory = JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>();
    const auto& vResult = (*vRESULT)["table0"];
    // An empty result table, another screen or incomplete data ends the step as failed before any
    // table is applied.
    if (vResult.Count() == 0 || !vInventory || !JQ_JSONCtrl::IsAllData(*vRESULT)) {
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        return;
    }
    const int iResult = JQ_JSONCtrl::GetINT(vResult[0], strResultKEY, -1);
    // A result of -102, for example, matches the second entry: input comes back on, the "no
    // change" box opens, the call is marked failed and the method returns with resources and items
    // untouched.
    for (const auto& vRefusal : kOptionRefusals) {
        if (vRefusal.iResult == iResult) {
            EnableScreenInput();
            vInventory->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(vRefusal.strKEY),
                                   {"text_key_ui_ok"}, {{}}, true);
            m_bAPIResultFail = true;
            m_eSTEP = STEP::Completed;
            return;
        }
    }
    // Applied before the item is looked up, so the resources change even when the item turns out
    // to be missing and the call is marked failed.
    OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], false, {}, false);
    const auto& vRow = (*vRESULT)["table2"][0];
    auto vITEM = GetItem(JQ_JSONCtrl::GetLONG(vRow, "GUID", 0));
    if (!vITEM) {
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        return;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    JQ_ItemBase::OptionMap dicOptions;
    // The row has three option places, numbered 0 to 2 at the end of the field names. Without the
    // chart manager the loop does not run and the map stays empty.
    for (int i = 0; i < 3 && vChartMGR; ++i) {
        const std::string strIndex = std::to_string(i);
        auto vOptionRow = vChartMGR->GetOption(JQ_JSONCtrl::GetINT(vRow, m_strItemOptionID + strIndex, 0));
        // A missing ID reads as 0; an ID for which no chart row is found leaves its place out and
        // the next one is still read.
        if (!vOptionRow) {
            continue;
        }
        auto vOption = JQ_ItemOptionBase::CopyOption<JQ_ItemOptionBase>(
            vOptionRow, vITEM->a_vItemData(), JQ_JSONCtrl::GetFLOAT(vRow, "OptionRateID" + strIndex, 0.0f));
        // Stats are renewed from the inside out: each option here, then the item with its new
        // options, then the character. Changing that order would let the later ones work from old
        // numbers.
        vOption->UpdateSTATs();
        // One option a stat type: a later one of the same type takes the place.
        dicOptions.insert_or_assign(vOptionRow->a_eStatType(), vOption);
    }
    // Replaces the whole map, so an option that is not in the reply is gone from the item.
    vITEM->a_dicItemOptions(std::move(dicOptions));
    vITEM->UpdateSTATs();
    // The slot may hold no character, in which case only the item is renewed.
    if (auto vCHAR = GetCharDB(m_btSlotIndex)) {
        vCHAR->UpdateSTATs();
    }
    // One material goes into an option change, so the first row of table3 is the only one read.
    DeleteItem(JQ_JSONCtrl::GetLONG((*vRESULT)["table3"][0], "Delete GUID", 0));
    // Items cannot travel in a callback slot: the screen reads the item by its GUID.
    TellInventory(vInventory, "ReceiveOptionChangeResult", {iResult, vITEM->a_lGUID()});
    m_bAPIResultFail = false;
    m_eSTEP = STEP::Completed;
}
