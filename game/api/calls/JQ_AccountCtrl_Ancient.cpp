// Ancient-force calls of the account controller: applying a set group's force,
// registering items, putting resources, liberating and opening passives. Their
// handlers write the reply and run the caller's callback themselves.

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/ClassInfo.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/skills/JQ_AncientPartFlag.h"
#include "game/skills/JQ_AncientPassiveFlag.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// The shortest lists that the item, resource and passive calls accept. Extra entries in a longer
// list are not sent, so the number of parameters stays the same for each call.
constexpr std::size_t kPartCount = 10;
constexpr std::size_t kResourceCount = 3;
constexpr std::size_t kGroupCount = 5;

// The fixed name that the passive boxes put into their text.
constexpr const char* kSkillNamePlaceholder = "스킬 이름 ";

// A refusal code with a box of its own. A text with a fill has it put into its first
// placeholder; the two-button one offers the upgrade-stone shop.
struct AncientBox {
    // The table below fills these fields by position, so moving or inserting one changes the
    // meaning of its rows.
    STEP eSTEP;
    int iResult;
    const char* strKEY;
    bool bTimer;
    enum class Fill : std::uint8_t { None, Code, SkillName } eFill = Fill::None;
    bool bUpgradeStoneShop = false;
};

// A code has meaning only within its step: -50 shows an error code for API_SAVE_CHAR_ANCIENT but
// an already-set text for API_SAVE_ITEM_ANCIENT. API_SAVE_LIBERATE_ANCIENT has no row, so any
// nonzero result of that call leads to the connection retry, as does a code that is not listed for
// its step.
constexpr std::array kAncientBoxes = {
    AncientBox{STEP::API_SAVE_CHAR_ANCIENT, -50, "text_key_ui_ancient_api_error_code", true,
               AncientBox::Fill::Code},
    AncientBox{STEP::API_SAVE_CHAR_ANCIENT, -100, "text_key_ui_change_ancient_shortage", false,
               AncientBox::Fill::None, true},
    AncientBox{STEP::API_SAVE_ITEM_ANCIENT, -50, "text_key_ui_ancient_set_aready", true},
    AncientBox{STEP::API_SAVE_RESOURCES_ANCIENT, -90, "text_key_ui_gold_shortage", false},
    AncientBox{STEP::API_SAVE_RESOURCES_ANCIENT, -100, "text_key_ui_not_resource", false},
    AncientBox{STEP::API_SAVE_PASSIVE_ANCIENT, -90, "text_key_ui_ancient_already_open_skill", false,
               AncientBox::Fill::SkillName},
    AncientBox{STEP::API_SAVE_PASSIVE_ANCIENT, -80, "text_key_ui_gold_shortage", false},
    AncientBox{STEP::API_SAVE_PASSIVE_ANCIENT, -70, "text_key_ui_ancient_category_skill_not_ready", false,
               AncientBox::Fill::SkillName},
    AncientBox{STEP::API_SAVE_PASSIVE_ANCIENT, -60, "text_key_ui_ancient_final_skill_not_ready", false,
               AncientBox::Fill::SkillName},
};

// Null is a normal answer and tells AncientReplyCheck to retry. A found pointer leads into the
// constant table and stays valid.
const AncientBox* FindAncientBox(STEP eSTEP, int iResult)
{
    for (const auto& vBox : kAncientBoxes) {
        if (vBox.eSTEP == eSTEP && vBox.iResult == iResult) {
            return &vBox;
        }
    }
    return nullptr;
}

void ShowAncientBox(const AncientBox& vBox)
{
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    // With no current screen the refusal goes unshown; AncientReplyCheck has already closed the
    // step by then, so nothing waits for the box.
    if (!vScreen) {
        return;
    }
    std::string strMSG = engine::Localization::Get(vBox.strKEY);
    if (vBox.eFill == AncientBox::Fill::Code) {
        strMSG = engine::Format(strMSG, vBox.iResult);
    } else if (vBox.eFill == AncientBox::Fill::SkillName) {
        strMSG = engine::Format(strMSG, std::string(kSkillNamePlaceholder));
    }
    if (vBox.bUpgradeStoneShop) {
        // Callbacks match the buttons by position: OK opens the upgrade-stone shop and the empty
        // second entry leaves cancel without an action.
        vScreen->MessageBox(JQ_MBType::TwoButton, strMSG, {"text_key_ui_ok", "text_key_ui_cancel"},
                            {{ENGINE_CALLBACK(vScreen, JQ_UIBase, OpenShopUpgradeStone)}, {}}, vBox.bTimer);
    } else {
        vScreen->MessageBox(JQ_MBType::OneButton, strMSG, {"text_key_ui_ok"}, {{}}, vBox.bTimer);
    }
}

using JQ_APIReply::ReadINT;

// Applies the rows of a granted reply; a value that does not read holds the road in
// the retry box instead, and the caller's callback does not run.
template <class F> bool ApplyAncientRows(JQ_AccountCtrl& vAccount, F&& fApply)
{
    // Reading a row can throw, and the exception must not leave the reply handler. Changes that
    // fApply made before the throw are kept, so the order of the steps inside it matters. On false
    // the handler has to skip AncientReplyDone, since the retry now owns the road.
    try {
        fApply();
        return true;
    } catch (const std::exception& vError) {
        engine::Log::Warning("JQ_AccountCtrl", vError.what());
        vAccount.RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE,
                             nullptr);
        return false;
    }
}

// The one group of force that a reply names in the first row of "table1".
void ParseFirstAncientRow(const engine::Shared<JQ_CharacterDB>& vCHAR, const engine::Json& vREPLY)
{
    if (vCHAR) {
        // Row 0 exists because AncientReplyCheck lets through only replies whose "table1" is an
        // array with at least one row. Call this after that check.
        vCHAR->ParseAncientForceData(vREPLY["table1"][0]);
    }
}

// The replies that rewrite that group and then the resources of "table2".
bool ApplyForceAndResources(JQ_AccountCtrl& vAccount, const engine::Json& vREPLY)
{
    // Both steps share one guard, so an unreadable value in either table leads to the retry.
    // Without a character the force is skipped but the resources are still applied.
    return ApplyAncientRows(vAccount, [&] {
        ParseFirstAncientRow(vAccount.GetCharacterDB(), vREPLY);
        vAccount.OnAPI_RESOURCE_UPDATE(vREPLY["table2"], false, {}, false);
    });
}

} // namespace

void JQ_AccountCtrl::DescribeAncient(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    // Only the reply handlers are described here; the routines that send the calls are not. A
    // handler's name has to match its declaration.
    METHOD(OnAPI_SAVE_CHAR_ANCIENT);
    METHOD(OnAPI_SAVE_ITEM_ANCIENT);
    METHOD(OnAPI_SAVE_RESOURCES_ANCIENT);
    METHOD(OnAPI_SAVE_LIBERATE_ANCIENT);
    METHOD(OnAPI_SAVE_PASSIVE_ANCIENT);
}

engine::Routine JQ_AccountCtrl::DoAPI_SAVE_CHAR_ANCIENT(int iSetGroupID, bool useTicket,
                                                        engine::Shared<engine::Callback> vResponse)
{
    auto vCHAR = GetCharacterDB();
    // The parameters are positional, with the callback last. Without a character its serial number
    // is sent as 0, and the ticket choice goes out as 1 or 0 rather than as a bool.
    co_await APIUpdate(STEP::API_SAVE_CHAR_ANCIENT, nullptr,
                       {a_strGameDB(), a_lSerialNO(), vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0},
                        iSetGroupID, useTicket ? 1 : 0, vResponse});
}

engine::Routine JQ_AccountCtrl::DoAPI_SAVE_ITEM_ANCIENT(int iSetGroupID, JQ_AncientPartFlag eRegPart,
                                                        std::vector<std::int64_t> iReleaseGroupID,
                                                        engine::Shared<engine::Callback> vResponse)
{
    if (iReleaseGroupID.size() < kPartCount) {
        // One GUID per equip part or nothing is sent.
        co_await RefuseRoad();
        co_return;
    }
    auto vCHAR = GetCharacterDB();
    // Unlike the other four calls, this one sends no account serial number, only that of the
    // character. With the ten GUIDs and the callback the list comes to 4 + 10 + 1 = 15 entries.
    ValueList vPARAMs = {a_strGameDB(), vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0}, iSetGroupID,
                         static_cast<std::int32_t>(eRegPart)};
    for (std::size_t i = 0; i < kPartCount; ++i) {
        vPARAMs.emplace_back(iReleaseGroupID[i]);
    }
    // Added after the loop so that the callback stays the last entry, as in the other calls.
    vPARAMs.emplace_back(vResponse);
    co_await APIUpdate(STEP::API_SAVE_ITEM_ANCIENT, nullptr, std::move(vPARAMs));
}

engine::Routine JQ_AccountCtrl::DoAPI_SAVE_RESOURCES_ANCIENT(int iSetGroupID,
                                                             std::vector<std::int64_t> lResourcesValue,
                                                             engine::Shared<engine::Callback> vResponse)
{
    // Guards the three fixed indexes used below. A shorter list is refused before anything is
    // sent.
    if (lResourcesValue.size() < kResourceCount) {
        co_await RefuseRoad();
        co_return;
    }
    auto vCHAR = GetCharacterDB();
    co_await APIUpdate(STEP::API_SAVE_RESOURCES_ANCIENT, nullptr,
                       {a_strGameDB(), a_lSerialNO(), vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0},
                        iSetGroupID, lResourcesValue[0], lResourcesValue[1], lResourcesValue[2], vResponse});
}

engine::Routine JQ_AccountCtrl::DoAPI_SAVE_LIBERATE_ANCIENT(int iSetGroupID,
                                                            engine::Shared<engine::Callback> vResponse)
{
    auto vCHAR = GetCharacterDB();
    co_await APIUpdate(STEP::API_SAVE_LIBERATE_ANCIENT, nullptr,
                       {a_strGameDB(), a_lSerialNO(), vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0},
                        iSetGroupID, vResponse});
}

engine::Routine JQ_AccountCtrl::DoAPI_SAVE_PASSIVE_ANCIENT(JQ_AncientPassiveFlag btAncientPassive,
                                                           std::vector<int> iGroupIDs,
                                                           JQ_InfluenceType eCategoryType,
                                                           engine::Shared<engine::Callback> vResponse)
{
    // The same rule as for the parts: fewer than five group ids end the call through RefuseRoad,
    // and the caller's callback is not put into any request.
    if (iGroupIDs.size() < kGroupCount) {
        co_await RefuseRoad();
        co_return;
    }
    auto vCHAR = GetCharacterDB();
    // The final order is four fixed values, five group ids, the category and the callback, 11
    // entries in all. The flag and the category are enums and are cast to int for the list.
    ValueList vPARAMs = {a_strGameDB(), a_lSerialNO(), vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0},
                         static_cast<int>(btAncientPassive)};
    for (std::size_t i = 0; i < kGroupCount; ++i) {
        vPARAMs.emplace_back(iGroupIDs[i]);
    }
    vPARAMs.emplace_back(static_cast<int>(eCategoryType));
    vPARAMs.emplace_back(vResponse);
    co_await APIUpdate(STEP::API_SAVE_PASSIVE_ANCIENT, nullptr, std::move(vPARAMs));
}

// Answers true only when the handler may apply rows. A failed transport or an unlisted code starts
// the retry, a listed code closes the step and shows its box, and a granted reply without rows
// closes the step quietly. In each of these cases the result is false and the caller's callback is
// not run from here.
bool JQ_AccountCtrl::AncientReplyCheck(const engine::Shared<engine::Json>& vRESULT, bool bERROR, STEP eSTEP)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE, nullptr);
        return false;
    }
    // A reply without "table0" counts as success.
    const int iResult = ReadINT((*vRESULT)["table0"][0], "Result", 0);
    if (iResult != 0) {
        // For the passive call, -90 finds the box about an already opened skill, while -55 finds
        // nothing and takes the retry below.
        if (const auto* vBox = FindAncientBox(eSTEP, iResult)) {
            // Over, in step with the server, but not granted.
            m_bAPIResultFail = true;
            m_eSTEP = STEP::Completed;
            EnableScreenInput();
            ShowAncientBox(*vBox);
        } else {
            RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE, nullptr);
        }
        return false;
    }
    const auto& vRows = (*vRESULT)["table1"];
    // Also protects the handlers that read row 0 of "table1" without a test of their own. There is
    // nothing to apply, so the step ends with neither a box nor a retry.
    if (!vRows.IsArray() || vRows.Count() == 0) {
        m_eSTEP = STEP::Completed;
        EnableScreenInput();
        return false;
    }
    return true;
}

void JQ_AccountCtrl::AncientReplyDone(const engine::Shared<engine::Callback>& vResponse)
{
    // A learn-row box may have opened on the way; the call itself was granted, and that
    // box's buttons no longer move this road.
    m_bAPIResultFail = false;
    // The step and the fail flag are settled before the callback runs, so code in it that looks at
    // this controller finds the call finished and granted.
    m_eSTEP = STEP::Completed;
    ExecDelegate(vResponse);
}

void JQ_AccountCtrl::OnAPI_SAVE_CHAR_ANCIENT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR, engine::Shared<engine::Callback> vResponse)
{
    if (!AncientReplyCheck(vRESULT, bERROR, STEP::API_SAVE_CHAR_ANCIENT)) {
        return;
    }
    const bool bApplied = ApplyAncientRows(*this, [&] {
        if (auto vCHAR = GetCharacterDB()) {
            // This reply may carry several groups, and they replace the whole set. Clearing has to
            // come before the loop, or it would wipe the rows just read; the other handlers
            // rewrite a single group and do not clear.
            vCHAR->ClearAncient();
            for (const auto& vRow : (*vRESULT)["table1"].Items()) {
                vCHAR->ParseAncientForceData(vRow);
            }
        }
        // Stands outside the character test, so resources are updated even when there is no
        // character, and inside the guard, so an unreadable amount leads to the retry.
        OnAPI_RESOURCE_UPDATE((*vRESULT)["table2"], false, {}, false);
    });
    if (bApplied) {
        AncientReplyDone(vResponse);
    }
}

void JQ_AccountCtrl::OnAPI_SAVE_ITEM_ANCIENT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR, engine::Shared<engine::Callback> vResponse)
{
    if (!AncientReplyCheck(vRESULT, bERROR, STEP::API_SAVE_ITEM_ANCIENT)) {
        return;
    }
    const bool bApplied = ApplyAncientRows(*this, [&] {
        ParseFirstAncientRow(GetCharacterDB(), *vRESULT);
        // For this call "table2" lists items to remove, not resources as in the other handlers. An
        // absent or empty table leaves the items alone.
        for (const auto& vRow : (*vRESULT)["table2"].Items()) {
            DeleteItem(JQ_JSONCtrl::GetLONG(vRow, "Delete GUID", 0));
        }
    });
    if (bApplied) {
        AncientReplyDone(vResponse);
    }
}

void JQ_AccountCtrl::OnAPI_SAVE_RESOURCES_ANCIENT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                  std::string strERROR,
                                                  engine::Shared<engine::Callback> vResponse)
{
    if (!AncientReplyCheck(vRESULT, bERROR, STEP::API_SAVE_RESOURCES_ANCIENT)) {
        return;
    }
    // A false answer means the retry has already been started, so the handler just ends without
    // running the callback.
    if (ApplyForceAndResources(*this, *vRESULT)) {
        AncientReplyDone(vResponse);
    }
}

void JQ_AccountCtrl::OnAPI_SAVE_LIBERATE_ANCIENT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                 std::string strERROR,
                                                 engine::Shared<engine::Callback> vResponse)
{
    if (!AncientReplyCheck(vRESULT, bERROR, STEP::API_SAVE_LIBERATE_ANCIENT)) {
        return;
    }
    // The skills of "table3" follow only after force and resources were applied. AncientReplyDone
    // comes last because it clears the fail flag that the skill update may have set.
    if (ApplyForceAndResources(*this, *vRESULT)) {
        // Its answer is not used: the force is liberated whatever its rows say.
        OnAPI_SKILL_LEARN_UPDATE((*vRESULT)["table3"], false, {});
        AncientReplyDone(vResponse);
    }
}

void JQ_AccountCtrl::OnAPI_SAVE_PASSIVE_ANCIENT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                std::string strERROR,
                                                engine::Shared<engine::Callback> vResponse)
{
    if (!AncientReplyCheck(vRESULT, bERROR, STEP::API_SAVE_PASSIVE_ANCIENT)) {
        return;
    }
    const bool bApplied = ApplyAncientRows(*this, [&] {
        // Read before anything is changed, so an unreadable flag leads to the retry with resources
        // and character untouched.
        const auto btPassive = JQ_JSONCtrl::GetBYTE((*vRESULT)["table1"][0], "AncientPassive", 0);
        OnAPI_RESOURCE_UPDATE((*vRESULT)["table2"], false, {}, false);
        if (auto vCHAR = GetCharacterDB()) {
            // Set after the resources, so a failure there leaves the old passives in place. The
            // byte from the reply is handed over whole; nothing is merged with the earlier flags
            // here.
            vCHAR->a_eAncientPassive(JQ_AncientPassiveFlag{btPassive});
        }
    });
    if (bApplied) {
        // Waits for bApplied, so no skills are learned from a reply whose resources or flag could
        // not be read.
        OnAPI_SKILL_LEARN_UPDATE((*vRESULT)["table3"], false, {});
        AncientReplyDone(vResponse);
    }
}
