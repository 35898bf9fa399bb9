// The costumes of the account: the costume load, the costume rows of replies, the
// lookups by GUID and the result checks and error box of the costume calls.

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResultCode.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

constexpr const char* strResultKEY = "Result";
constexpr const char* strDeleteGUIDKEY = "Delete GUID";

// The loops here count gear sets as int, while the character and costume methods take the enum.
// The number is cast without a range check, so callers must stay within 0 to m_iGearSetCount - 1.
JQ_GearSetType GearSet(int iGearSet)
{
    return JQ_GearSetType{static_cast<std::uint8_t>(iGearSet)};
}

// A new costume on the chart row the row names; none without that row.
Shared<JQ_CostumeItem> CreateFromRow(const engine::Json& vRow)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return nullptr;
    }
    // A row without the item key reads as 0, and the chart is then asked for item 0.
    const int iItemID = JQ_JSONCtrl::GetINT(vRow, JQ_AccountCtrl::m_strItemIDKEY, 0);
    return JQ_CostumeItem::CreateCostume(
        vChartMGR->GetData<JQ_CostumeItemData>(JQ_ChartType::CostumeItem, iItemID));
}

// Puts the costume on in every gear set whose worn key of the row reads 1; a 0 takes
// nothing off.
void WearByRow(JQ_CharacterDB& vCHAR, const Shared<JQ_CostumeItem>& vCostume, const engine::Json& vRow)
{
    for (int iSet = 0; iSet < JQ_CharacterDB::m_iGearSetCount; ++iSet) {
        // The worn keys count from zero: gear set 0 reads m_strGearSetKEY followed by "0".
        const std::string strKEY = JQ_AccountCtrl::m_strGearSetKEY + std::to_string(iSet);
        // A missing key reads as 0, so a row that leaves out a gear set changes nothing there.
        if (JQ_JSONCtrl::GetBYTE(vRow, strKEY, 0) == 1) {
            vCHAR.EquipCOSTUME(vCostume, GearSet(iSet));
        }
    }
}

// Reads row 0 unchecked, so the table must be a non-empty array; both callers test that first. A
// row without the key gives -1, which they treat as a failed call.
int FirstResult(const engine::Json& vTable)
{
    return JQ_JSONCtrl::GetINT(vTable[0], strResultKEY, -1);
}

} // namespace

// Lists the reply handlers with the class info, so that they can be reached by name. The row
// helpers OnAPI_COSTUME_UPDATE, _ADD and _DELETE are not listed here: handlers call them directly.
void JQ_AccountCtrl::DescribeCostume(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_LOAD_COSTUME);
    METHOD(OnAPI_COSTUME_EQUIP);
    METHOD(OnAPI_COSTUME_SELECT);
    METHOD(OnAPI_COSTUME_GROW);
    METHOD(OnAPI_COSTUME_ADVANCE);
    METHOD(OnAPI_COSTUME_SELL);
    METHOD(OnAPI_COSTUME_PURCHASE);
    METHOD(OnAPI_COSTUME_LOCK);
}

// The shared way out for a reply whose rows can't be used. Callers stop applying rows once they
// have called it.
void JQ_AccountCtrl::RetryCostumeRows()
{
    RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE, nullptr);
}

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_COSTUME(engine::Shared<engine::Callback> onFinish)
{
    // Stays empty when no screen is up; the load then runs without a wait display.
    UIObject vWaitUI;
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vWaitUI = vScreen->BeginWaitUI(JQ_Constant::m_strWaitUI);
    }
    co_await LoadStepFromAPI(STEP::API_LOAD_COSTUME, vWaitUI, {});
    // The current screen is asked for again because it may have changed while the routine was
    // suspended. Nothing is destroyed if no wait display was begun.
    if (auto vScreen = JQ_UIBase::a_vCurrentUI(); vScreen && vWaitUI) {
        vScreen->DestroyUI(vWaitUI);
    }
    // Runs however the load ended; the result flags are not looked at here.
    ExecDelegate(onFinish);
}

void JQ_AccountCtrl::OnAPI_LOAD_COSTUME(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR)
{
    if (!JQ_APIReply::PassesReply(vRESULT, bERROR, JQ_ReplyCheck::TransportAndRows, [&] {
            RetryLOAD_UI(engine::Localization::Get("text_key_error_connect"), STEP::API_LOAD_COSTUME);
        })) {
        return;
    }
    const auto& vRows = (*vRESULT)["table0"];
    // A reply without costume rows ends the step before the clearing below, so the lists in memory
    // stay as they are.
    if (!vRows.IsArray() || vRows.Items().empty()) {
        m_eSTEP = STEP::Completed;
        return;
    }
    // All characters are cleared before the first row is read. Clearing inside the row loop would
    // drop costumes that earlier rows had just added to the same character.
    for (const auto& vCHAR : m_vCHARs) {
        if (vCHAR) {
            vCHAR->ClearCostume();
        }
    }
    for (const auto& vRow : vRows.Items()) {
        auto vCHAR = RowCharacter(vRow);
        if (!vCHAR) {
            // One row for an empty slot must not drop the costumes after it.
            continue;
        }
        // The row is parsed before the costume is added and its stats are computed, because the
        // gear-set states asked for below come from the costume itself. The false keeps loaded
        // costumes from being added as new ones.
        if (auto vCostume = CreateFromRow(vRow)) {
            vCostume->Parse(vRow);
            vCHAR->AddCOSTUME(vCostume, false);
            vCostume->UpdateSTATs();
            // Every gear set gets its element costume, so a later gear-set change finds
            // the switched-on bonus there too.
            for (int iSet = 0; iSet < JQ_CharacterDB::m_iGearSetCount; ++iSet) {
                if (vCostume->GetElementEquipState(GearSet(iSet))) {
                    vCHAR->EquipElementCOSTUME(vCostume, GearSet(iSet));
                }
            }
            WearByRow(*vCHAR, vCostume, vRow);
        }
        // Comes after the wearing, so that the character's totals are computed with what this row
        // put on.
        vCHAR->UpdateSTATs();
    }
    m_eSTEP = STEP::Completed;
}

// Walks the characters in order and gives back the first match, or null. The result is the object
// held in the character's list, not a copy, so the handlers update a costume by changing what they
// get here.
Shared<JQ_CostumeItem> JQ_AccountCtrl::GetCostume(std::int64_t lGUID) const
{
    for (const auto& vCHAR : m_vCHARs) {
        if (!vCHAR) {
            continue;
        }
        for (const auto& vCostume : vCHAR->a_vCOSTUMEITEMs()) {
            if (vCostume && vCostume->a_lGUID() == lGUID) {
                return vCostume;
            }
        }
    }
    return nullptr;
}

// Looks for the owner character by character and stops after the first one that has the costume.
// For an unknown GUID no list is rebuilt.
void JQ_AccountCtrl::DeleteCostume(std::int64_t lGUID)
{
    for (const auto& vCHAR : m_vCHARs) {
        if (!vCHAR) {
            continue;
        }
        const auto& vOwned = vCHAR->a_vCOSTUMEITEMs();
        const auto vFound =
            std::find_if(vOwned.begin(), vOwned.end(), [&](const Shared<JQ_CostumeItem>& vItem) {
                return vItem && vItem->a_lGUID() == lGUID;
            });
        const auto iCurrent = static_cast<std::size_t>(vCHAR->a_eGearSetID());
        // The gear-set number is used as an index, so it is checked against the table first. The
        // erase runs before the snapshot below is taken, so the entry for the current gear set
        // can't come back with it.
        if (iCurrent < vCHAR->a_dicSelectCOSTUMEs().size()) {
            vCHAR->a_dicSelectCOSTUMEs()[iCurrent].erase(lGUID);
        }
        if (vFound == vOwned.end()) {
            continue;
        }
        // The record offers no removal from its list: it is rebuilt without the costume,
        // and what it wore, lent and selected is put back as it was.
        const auto vKeep = vOwned;
        // Plain auto makes copies here. They must be taken before ClearCostume, which could
        // otherwise empty the very data that is to be put back.
        const auto vSelected = vCHAR->a_dicSelectCOSTUMEs();
        const auto vWorn = vCHAR->a_vCOSTUMEs();
        const auto vElements = vCHAR->a_vEquipElementCOSTUMEs();
        const bool bNewItem = vCHAR->a_bNewItem();
        vCHAR->ClearCostume();
        for (const auto& vCostume : vKeep) {
            if (vCostume && vCostume->a_lGUID() != lGUID) {
                // Passes on the costume's own mark, so a rebuild turns neither an old costume new
                // nor a new one old.
                vCHAR->AddCOSTUME(vCostume, vCostume->a_bNew());
            }
        }
        for (std::size_t iSet = 0; iSet < vSelected.size(); ++iSet) {
            auto& dicSelect = vCHAR->a_dicSelectCOSTUMEs()[iSet];
            // Emptied first, so that the set ends up with exactly the saved entries, whatever the
            // rebuild left in it.
            dicSelect.clear();
            for (const auto& [lKey, vCostume] : vSelected[iSet]) {
                dicSelect.insert_or_assign(lKey, vCostume);
            }
        }
        for (int iSet = 0; iSet < JQ_CharacterDB::m_iGearSetCount; ++iSet) {
            for (int iPart = 0; iPart < JQ_CharacterDB::m_iCostumePartCount; ++iPart) {
                // Gear set and part map to one index into the flat worn list. A negative index
                // means there is no place for the pair, and a place may also be empty; both are
                // passed over.
                const int iIndex = vCHAR->GetCostumeIndex(GearSet(iSet), iPart);
                if (iIndex >= 0 && vWorn[static_cast<std::size_t>(iIndex)]) {
                    vCHAR->EquipCOSTUME(vWorn[static_cast<std::size_t>(iIndex)], GearSet(iSet));
                }
            }
            if (const auto& vElement = vElements[static_cast<std::size_t>(iSet)]) {
                vCHAR->EquipElementCOSTUME(vElement, GearSet(iSet));
            }
        }
        // Written last, after the costumes were added again, so the character's flag ends with its
        // value from before the rebuild.
        vCHAR->a_bNewItem(bNewItem);
        return;
    }
}

// Applies changed rows to costumes already held. False means a retry has been asked for and the
// caller must not report success; rows handled before the bad one stay applied.
bool JQ_AccountCtrl::OnAPI_COSTUME_UPDATE(const engine::Json& vRESULT, bool bERROR,
                                          const std::string& strERROR)
{
    if (!vRESULT.IsArray()) {
        RetryCostumeRows();
        return false;
    }
    for (const auto& vRow : vRESULT.Items()) {
        auto vCHAR = RowCharacter(vRow);
        // Stricter than the load, which skips such a row: here an unknown character ends the whole
        // update.
        if (!vCHAR) {
            RetryCostumeRows();
            return false;
        }
        auto vCostume = GetCostume(JQ_JSONCtrl::GetLONG(vRow, JQ_CostumeItem::m_strGUIDKEY, 0));
        // A costume that is not held is skipped, and the rows after it still count.
        if (!vCostume) {
            continue;
        }
        vCostume->Parse(vRow);
        vCostume->UpdateSTATs();
        WearByRow(*vCHAR, vCostume, vRow);
    }
    return true;
}

// Builds costumes from rows and returns them in row order. No value means a retry was asked for;
// an empty list means the rows were readable but gave no costume. Callers have to tell the two
// apart.
std::optional<std::vector<Shared<JQ_CostumeItem>>>
JQ_AccountCtrl::OnAPI_COSTUME_ADD(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR)
{
    if (!vRESULT.IsArray()) {
        RetryCostumeRows();
        return std::nullopt;
    }
    std::vector<Shared<JQ_CostumeItem>> vAdded;
    for (const auto& vRow : vRESULT.Items()) {
        auto vCHAR = RowCharacter(vRow);
        if (!vCHAR) {
            RetryCostumeRows();
            return std::nullopt;
        }
        auto vCostume = CreateFromRow(vRow);
        if (!vCostume) {
            continue;
        }
        vCostume->Parse(vRow);
        // The true adds it as a new costume, unlike the load, which passes false.
        vCHAR->AddCOSTUME(vCostume, true);
        vCostume->UpdateSTATs();
        WearByRow(*vCHAR, vCostume, vRow);
        vAdded.push_back(vCostume);
    }
    return vAdded;
}

// An empty array counts as success, since there is nothing to remove. Only a value that is not an
// array asks for a retry.
bool JQ_AccountCtrl::OnAPI_COSTUME_DELETE(const engine::Json& vRESULT, bool bERROR,
                                          const std::string& strERROR)
{
    if (!vRESULT.IsArray()) {
        RetryCostumeRows();
        return false;
    }
    for (const auto& vRow : vRESULT.Items()) {
        DeleteCostume(JQ_JSONCtrl::GetLONG(vRow, strDeleteGUIDKEY, 0));
    }
    return true;
}

// Expects text that is already localized, while the button label goes in as a key. Input is
// switched on before the screen is looked up, so it returns even when there is no screen to show
// the box.
void JQ_AccountCtrl::OnCostumeAPIErrorMSG(const std::string& strMSG)
{
    EnableScreenInput();
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->MessageBox(JQ_MBType::OneButton, strMSG, {"text_key_ui_ok"}, {{}}, true);
    }
    m_eSTEP = STEP::Completed;
}

// Takes the result table itself, not the whole reply. True lets the handler go on; on false the
// retry or the error box has already been dealt with here, so the handler just returns.
bool JQ_AccountCtrl::CheckCostumeSelectResult(const engine::Json& vRESULT)
{
    if (!vRESULT.IsArray() || vRESULT.Items().empty()) {
        RetryCostumeRows();
        return false;
    }
    const int iResult = FirstResult(vRESULT);
    if (iResult >= 0) {
        return true;
    }
    // RunCostumeCall reads this flag after the request to decide about input and the finish
    // callback.
    m_bAPIResultFail = true;
    m_eSTEP = STEP::Completed;
    std::string strMSG;
    // For example, -100 shows the text ending in 002, while -7 has no text of its own and shows
    // "ErrorCode :[-7]" with the name of the call.
    switch (iResult) {
    case -101:
        strMSG = engine::Localization::Get("text_key_ui_costume_api_error_003");
        break;
    case -100:
        strMSG = engine::Localization::Get("text_key_ui_costume_api_error_002");
        break;
    case -1:
        strMSG = engine::Localization::Get("text_key_ui_costume_api_error_001");
        break;
    default:
        strMSG = engine::Format("ErrorCode :[{0}]\nCostume-select", iResult);
        break;
    }
    OnCostumeAPIErrorMSG(strMSG);
    return false;
}

// Same contract as CheckCostumeSelectResult, for the grow call: zero or more passes, and a stone
// shortage offers the shop instead of an error code.
bool JQ_AccountCtrl::CheckCostumeReinforce(const engine::Json& vRESULT)
{
    if (!vRESULT.IsArray() || vRESULT.Items().empty()) {
        // Input comes back on with the retry box.
        RetryCostumeRows();
        return false;
    }
    const int iResult = FirstResult(vRESULT);
    if (iResult >= 0) {
        return true;
    }
    m_bAPIResultFail = true;
    m_eSTEP = STEP::Completed;
    // Needed here because the shortage path returns without passing through OnCostumeAPIErrorMSG,
    // which would switch input on.
    EnableScreenInput();
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (JQ_CostumeReinforceResult{iResult} == JQ_CostumeReinforceResult::UpgradeStoneShortage) {
        // Without a screen the offer is dropped, but the result is still false.
        if (vScreen) {
            // Growth pays in costume stones, not in the halcons that advancement takes.
            vScreen->MessageBox(JQ_MBType::TwoButton,
                                engine::Localization::Get("text_key_ui_costume_stone_shortage"),
                                {"text_key_ui_ok", "text_key_ui_cancel"},
                                {{ENGINE_CALLBACK(vScreen, JQ_UIBase, OpenShopUpgradeStone)}, {}}, true);
        }
        return false;
    }
    OnCostumeAPIErrorMSG(
        engine::Format(engine::Localization::Get("text_key_ui_costume_api_error_code"), iResult));
    return false;
}
