// The save road: the whole account uploaded as one guarded transaction, then
// reloaded from the server.

#include <array>
#include <optional>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResultCode.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_CharacterUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// Text key for a failed save step of any kind. A lost transfer, a damaged number and a refusal by
// the server all show this one message.
constexpr const char* kConnectErrorKEY = "text_key_error_connect";

// The order of the table saves, and the call each one sends.
struct SaveTableRow {
    // Both the step that SaveToAPI dispatches on and the key by which FindSaveTable looks the row
    // up.
    STEP eSTEP;
    // The server call that receives the rows of this table.
    JQ_API eAPI;
    // Where the road goes once the table is accepted, and also when there are no rows to send.
    STEP eNEXT;
};

// The rows form a chain: each eNEXT is the eSTEP of the row below it, and the last one leads to
// the commit. To add or move a table, mend the neighbouring eNEXT as well, because the order is
// followed through these links and not through the position in the array.
constexpr std::array kSaveTables = {
    SaveTableRow{STEP::API_SAVE_RESOURCEs, JQ_API::jq_save_resource, STEP::API_SAVE_CHARs},
    SaveTableRow{STEP::API_SAVE_CHARs, JQ_API::jq_save_char, STEP::API_SAVE_ITEMs},
    SaveTableRow{STEP::API_SAVE_ITEMs, JQ_API::jq_save_item, STEP::API_SAVE_STAGEs},
    // Stages go before skills, although their calls are numbered the other way.
    SaveTableRow{STEP::API_SAVE_STAGEs, JQ_API::jq_save_stage, STEP::API_SAVE_SKILLs},
    SaveTableRow{STEP::API_SAVE_SKILLs, JQ_API::jq_save_skill, STEP::API_COMMIT_SAVE},
};

// Finds the row whose eSTEP matches. The result refers to a constant with static lifetime, so
// SaveTable may keep it across its suspensions. A step without a row yields the last row, the
// skills, so callers must pass one of the five table steps.
const SaveTableRow& FindSaveTable(STEP eSTEP)
{
    for (const auto& vRow : kSaveTables) {
        if (vRow.eSTEP == eSTEP) {
            return vRow;
        }
    }
    return kSaveTables.back();
}

// Resources that a save fills from their chart row when the account lacks them.
constexpr std::array kCompletedResources = {
    JQ_ResourceType::adv_point,     JQ_ResourceType::supp_point, JQ_ResourceType::daily_key,
    JQ_ResourceType::arena_key,     JQ_ResourceType::raid_key,   JQ_ResourceType::kaya_key,
    JQ_ResourceType::Territory_key,
};

// A number of a reply; none when the value is damaged (not Base64), which the checks
// treat as a failed reply.
std::optional<int> ReadINT(const engine::Json& vNode, std::string_view strKey, int iDefault)
{
    // Only a runtime_error is turned into "no value"; any other exception goes on to the caller.
    try {
        return JQ_JSONCtrl::GetINT(vNode, strKey, iDefault);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// Checks the envelope of a reply, not what the call itself decided, which RowResult reads. The
// default of -1 differs from the 0 asked for, and an empty optional does not equal 0, so neither
// can pass as success.
bool PassesTransfer(const engine::Json& vRESULT, bool bERROR)
{
    return !vRESULT.IsEmpty() && !bERROR && ReadINT(vRESULT, "result", -1) == 0;
}

// "Result" of the first row of "table0"; none when damaged.
std::optional<int> RowResult(const engine::Json& vRESULT, int iDefault)
{
    // Mind the capital: "Result" is the answer of the stored call, while the lower case "result"
    // of the envelope tells about the transfer.
    return ReadINT(vRESULT["table0"][0], "Result", iDefault);
}

// Game database, device and account: the values of the road's single calls.
JQ_AccountCtrl::ValueList Identity(const JQ_AccountCtrl& vAccount)
{
    // The order matters, since the values carry no names. The account save appends its own three
    // values behind these.
    return {vAccount.a_strGameDB(), engine::DeviceId::Instance().Get(), vAccount.a_lSerialNO()};
}

// Lets the handlers read a null reply without a check of their own. The reference lives no longer
// than the vRESULT it was taken from, so it must not be kept after the handler ends.
const engine::Json& Tree(const engine::Shared<engine::Json>& vRESULT)
{
    return vRESULT ? *vRESULT : engine::Json::None();
}

// A row of an upload table: device, account and the leading value, then the record's
// own keys.
engine::Json UploadRow(const JQ_AccountCtrl& vAccount, std::int64_t lLeading,
                       const engine::Json& vRecord = {})
{
    // The keys v2 to v4 are taken here, so a record must bring its own values under other names.
    // The leading value is the character slot for characters, items, stages and skills, and the
    // resource type for resources.
    auto vRow = engine::Json::Object();
    JQ_JSONCtrl::SetString(vRow, "v2", engine::DeviceId::Instance().Get());
    JQ_JSONCtrl::SetString(vRow, "v3", engine::ToText(vAccount.a_lSerialNO()));
    JQ_JSONCtrl::SetString(vRow, "v4", engine::ToText(lLeading));
    for (const auto& [strKey, vValue] : vRecord.Members()) {
        vRow.Set(strKey, vValue);
    }
    return vRow;
}

// The upload tables carry yes and no as text, like their numbers.
const char* Flag(bool bValue)
{
    return bValue ? "1" : "0";
}

// Calls fAdd(slot, character) for each filled slot, in slot order.
template <class F> void ForEachCharacter(const JQ_AccountCtrl& vAccount, F fAdd)
{
    for (std::uint8_t btSlot = 0; btSlot < JQ_AccountCtrl::m_btSlotCount; ++btSlot) {
        // An empty slot is passed over but still counted, so btSlot stays the real slot number:
        // with slots 0 and 2 filled, fAdd sees 0 and 2, not 0 and 1.
        if (auto vCHAR = vAccount.GetCharDB(btSlot)) {
            fAdd(btSlot, vCHAR);
        }
    }
}

// One row for each character that has something to upload. If none has, the array stays empty and
// SaveTable moves on without a call.
engine::Json CharacterRows(const JQ_AccountCtrl& vAccount)
{
    auto vROWs = engine::Json::Array();
    ForEachCharacter(vAccount, [&](std::uint8_t btSlot, const engine::Shared<JQ_CharacterDB>& vCHAR) {
        const auto vAPI = vCHAR->ToAPI();
        if (!vAPI.IsEmpty()) {
            vROWs.Add(UploadRow(vAccount, btSlot, vAPI));
        }
    });
    return vROWs;
}

// Gathers the items of all characters into one table; the slot in v4 tells whose item a row is.
engine::Json ItemRows(const JQ_AccountCtrl& vAccount)
{
    // One flag column for each gear set. An item can be worn in several sets at once: worn in
    // set_0 and set_2, it uploads v13 "1", v14 "0" and v15 "1".
    constexpr std::array<std::pair<const char*, JQ_GearSetType>, 3> kGearSets = {
        std::pair{"v13", JQ_GearSetType::set_0}, std::pair{"v14", JQ_GearSetType::set_1},
        std::pair{"v15", JQ_GearSetType::set_2}};
    auto vROWs = engine::Json::Array();
    ForEachCharacter(vAccount, [&](std::uint8_t btSlot, const engine::Shared<JQ_CharacterDB>& vCHAR) {
        for (const auto& vITEM : vCHAR->a_vITEMs()) {
            // A null entry in the inventory takes the same way out as an item without a record.
            const auto vAPI = vITEM ? vITEM->ToAPI() : engine::Json();
            if (vAPI.IsEmpty()) {
                continue;
            }
            auto vRow = UploadRow(vAccount, btSlot, vAPI);
            // Null for an item that is not gear, which then gets "0" in all three columns, so that
            // its row still has them.
            const auto vGEAR = vITEM.As<JQ_GearItem>();
            for (const auto& [strKey, eGearSet] : kGearSets) {
                JQ_JSONCtrl::SetString(vRow, strKey, Flag(vGEAR && vCHAR->IsEquipped(vGEAR, eGearSet)));
            }
            vROWs.Add(std::move(vRow));
        }
    });
    return vROWs;
}

// One row for each stage record of each character. The map's key is not uploaded; the row holds
// only what ToAPI gives, next to the device, account and slot.
engine::Json StageRows(const JQ_AccountCtrl& vAccount)
{
    auto vROWs = engine::Json::Array();
    ForEachCharacter(vAccount, [&](std::uint8_t btSlot, const engine::Shared<JQ_CharacterDB>& vCHAR) {
        for (const auto& [iStageID, vStage] : vCHAR->a_dicSTAGEs()) {
            const auto vAPI = vStage ? vStage->ToAPI() : engine::Json();
            if (!vAPI.IsEmpty()) {
                vROWs.Add(UploadRow(vAccount, btSlot, vAPI));
            }
        }
    });
    return vROWs;
}

// Built like the stage rows, with one more column for whether the skill is equipped.
engine::Json SkillRows(const JQ_AccountCtrl& vAccount)
{
    auto vROWs = engine::Json::Array();
    ForEachCharacter(vAccount, [&](std::uint8_t btSlot, const engine::Shared<JQ_CharacterDB>& vCHAR) {
        for (const auto& [iSkillID, vSkill] : vCHAR->a_dicSKILLs()) {
            const auto vAPI = vSkill ? vSkill->ToAPI() : engine::Json();
            if (vAPI.IsEmpty()) {
                continue;
            }
            auto vRow = UploadRow(vAccount, btSlot, vAPI);
            // The character is asked, not the skill's own record, so v7 shows what is equipped at
            // the moment the table is built.
            JQ_JSONCtrl::SetString(vRow, "v7", Flag(vCHAR->IsEquippedSkills(vSkill)));
            vROWs.Add(std::move(vRow));
        }
    });
    return vROWs;
}

} // namespace

void JQ_AccountCtrl::DescribeSaveAndDispatch(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_BEGIN_SAVE);
    METHOD(OnAPI_COMMIT_SAVE);
    METHOD(OnAPI_STEAL_DEVICE_FOR_BS);
    METHOD(OnAPI_STEAL_DEVICE_FOR_CS);
    METHOD(OnAPI_SAVE_ACCOUNT);
    METHOD(OnAPI_SAVE_RESOURCEs);
    METHOD(OnAPI_SAVE_CHARs);
    METHOD(OnAPI_SAVE_ITEMs);
    METHOD(OnAPI_SAVE_STAGEs);
    METHOD(OnAPI_SAVE_SKILLs);
    METHOD(OnAPI_COSTUME_MIX);
    METHOD(OnAPI_COSTUME_PURCHASE_PLATFORM);
}

engine::Routine JQ_AccountCtrl::Save(engine::Shared<engine::Callback> onFinish)
{
    // Taken before the wait for the road, so the version tells when the save was asked for, not
    // when its turn came. The upload and the file step share this one number.
    const std::int64_t lNewVersion = GetServerDateNow().Ticks();
    // The road runs on the account, so that it outlives the screen that asked for it.
    co_await StartRoutine(SaveRoad(lNewVersion, std::move(onFinish)));
}

// Runs one save from gate to callback. The callback gets no result: it also runs after an offline
// save and after one that the player abandoned, so a caller that needs to know must look at the
// account's state.
engine::Routine JQ_AccountCtrl::SaveRoad(std::int64_t lNewVersion, engine::Shared<engine::Callback> onFinish)
{
    co_await TakeRoad();
    co_await SaveToAPI(lNewVersion);
    // Opened before the callback, so that a callback which starts another road finds the gate
    // free.
    m_bAPIProcess = false;
    SaveToFILE(lNewVersion);
    ExecDelegate(onFinish);
}

void JQ_AccountCtrl::SaveToLocal()
{
    SaveToFILE(GetServerDateNow().Ticks());
}

// Drives the save as a step machine. Each pass makes the call that m_eSTEP names, and the handler
// of the reply sets the next step: begin, account, the five tables, commit, reload, Completed. A
// failed call puts up a box whose buttons choose between the same step again and Completed. Must
// run while the road is held, because m_eSTEP is shared by everything that runs on the account.
engine::Routine JQ_AccountCtrl::SaveToAPI(std::int64_t lNewVersion)
{
    // Offline nothing is sent and m_eSTEP is left alone; SaveRoad still frees the gate and runs
    // the callback.
    if (auto vResMGR = JQ_ResMGR::a_inst(); vResMGR && vResMGR->a_bOFFLINE()) {
        co_return;
    }
    const auto vSelf = SelfAs<JQ_AccountCtrl>();
    m_eSTEP = STEP::API_BEGIN_SAVE;
    while (true) {
        // Has to come before the switch: it can turn a wait whose box has gone into Completed,
        // which then ends the loop in this same pass.
        CheckSaveHold();
        switch (m_eSTEP) {
        case STEP::Completed:
            co_return;
        case STEP::API_BEGIN_SAVE:
            co_await JQ_APICtrl::ExecAPI(JQ_API::jq_begin_save,
                                         ENGINE_CALLBACK(vSelf, JQ_AccountCtrl, OnAPI_BEGIN_SAVE),
                                         Identity(*this));
            break;
        case STEP::API_STEAL_DEVICE_FOR_BS:
            co_await JQ_APICtrl::ExecAPI(JQ_API::jq_chg_device,
                                         ENGINE_CALLBACK(vSelf, JQ_AccountCtrl, OnAPI_STEAL_DEVICE_FOR_BS),
                                         Identity(*this));
            break;
        case STEP::API_COMMIT_SAVE:
            co_await JQ_APICtrl::ExecAPI(JQ_API::jq_commit_save,
                                         ENGINE_CALLBACK(vSelf, JQ_AccountCtrl, OnAPI_COMMIT_SAVE),
                                         Identity(*this));
            break;
        case STEP::API_STEAL_DEVICE_FOR_CS:
            co_await JQ_APICtrl::ExecAPI(JQ_API::jq_chg_device,
                                         ENGINE_CALLBACK(vSelf, JQ_AccountCtrl, OnAPI_STEAL_DEVICE_FOR_CS),
                                         Identity(*this));
            break;
        // The only step here that sends lNewVersion. Icon type, slot index and version must follow
        // the identity in this order.
        case STEP::API_SAVE_ACCOUNT: {
            auto vValues = Identity(*this);
            vValues.emplace_back(static_cast<std::uint8_t>(m_eInventoryIconType));
            vValues.emplace_back(m_btSlotIndex);
            vValues.emplace_back(lNewVersion);
            co_await JQ_APICtrl::ExecAPI(JQ_API::jq_save_acc,
                                         ENGINE_CALLBACK(vSelf, JQ_AccountCtrl, OnAPI_SAVE_ACCOUNT), vValues);
            break;
        }
        case STEP::API_SAVE_RESOURCEs:
            co_await DoAPI_SAVE_RESOURCEs();
            break;
        case STEP::API_SAVE_CHARs:
            co_await DoAPI_SAVE_CHARs();
            break;
        case STEP::API_SAVE_ITEMs:
            co_await DoAPI_SAVE_ITEMs();
            break;
        case STEP::API_SAVE_STAGEs:
            co_await DoAPI_SAVE_STAGEs();
            break;
        case STEP::API_SAVE_SKILLs:
            co_await DoAPI_SAVE_SKILLs();
            break;
        case STEP::API_RELOAD_DATA:
            // The reload replaces the character objects, so a pointer to a character taken before
            // the save no longer leads to the one in the account.
            co_await LoadFromAPI(STEP::API_LOAD_ACCOUNT, nullptr, {});
            if (m_bLoadAbandoned) {
                // Its box went without an answer, maybe halfway through the tables:
                // the account is out of step, as after an ignored save.
                m_bDBSync = false;
            } else {
                // The reload drops the characters with their costumes; only this load
                // brings the costumes back.
                co_await LoadFromAPI(STEP::API_LOAD_COSTUME, nullptr, {});
            }
            // Set here whatever step the loads left behind, as they work on the same m_eSTEP.
            // Without it the loop could go on from a step of the load.
            m_eSTEP = STEP::Completed;
            // Needed after both outcomes, since even an abandoned reload may have exchanged some
            // of the characters.
            UpdateSTATs();
            break;
        default:
            // Reached above all in STEP::Wait, while a box is open. Giving up the frame lets the
            // box be answered; without it the loop would spin and block the game.
            co_await engine::NextFrame();
            break;
        }
    }
}

engine::Routine JQ_AccountCtrl::DoAPI_SAVE_RESOURCEs()
{
    // The account itself gains the missing keys, not only the request.
    for (const auto eType : kCompletedResources) {
        // Only a missing key is filled. If arena_key is absent and its chart row says 5, the
        // account gets 5; if it is present with 0, the 0 stays and is uploaded. Without a chart
        // row the key stays missing.
        if (!m_vResources.contains(eType)) {
            if (auto vRow = JQ_ResourceData::GetData(eType)) {
                SetResources(eType, static_cast<std::int64_t>(vRow->a_iCountMAX()));
            }
        }
    }
    auto vROWs = engine::Json::Array();
    for (const auto& [eType, lAmount] : m_vResources) {
        // Here the leading value v4 is the number of the resource type, not a slot, because
        // resources belong to the whole account.
        auto vRow = UploadRow(*this, static_cast<std::int64_t>(eType));
        JQ_JSONCtrl::SetString(vRow, "v5", engine::ToText(lAmount));
        vROWs.Add(std::move(vRow));
    }
    co_await SaveTable(STEP::API_SAVE_RESOURCEs,
                       ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPI_SAVE_RESOURCEs),
                       std::move(vROWs));
}

engine::Routine JQ_AccountCtrl::DoAPI_SAVE_CHARs()
{
    // The rows are gathered when the step is reached, not when the save starts. A change made
    // while an earlier table was on its way is therefore included, and the five tables need not
    // show the same instant.
    co_await SaveTable(STEP::API_SAVE_CHARs,
                       ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPI_SAVE_CHARs),
                       CharacterRows(*this));
}

engine::Routine JQ_AccountCtrl::DoAPI_SAVE_ITEMs()
{
    co_await SaveTable(STEP::API_SAVE_ITEMs,
                       ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPI_SAVE_ITEMs),
                       ItemRows(*this));
}

engine::Routine JQ_AccountCtrl::DoAPI_SAVE_STAGEs()
{
    co_await SaveTable(STEP::API_SAVE_STAGEs,
                       ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPI_SAVE_STAGEs),
                       StageRows(*this));
}

engine::Routine JQ_AccountCtrl::DoAPI_SAVE_SKILLs()
{
    co_await SaveTable(STEP::API_SAVE_SKILLs,
                       ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPI_SAVE_SKILLs),
                       SkillRows(*this));
}

// Sends one table and stays in its own loop until the table is accepted or the save abandoned, so
// that a retry can reuse the text. The rows are taken by value, because the routine outlives the
// expression that built them. On return m_eSTEP is either the row's eNEXT or Completed, and
// SaveToAPI goes on from there.
engine::Routine JQ_AccountCtrl::SaveTable(STEP eSTEP, engine::Shared<engine::Callback> vHandler,
                                          engine::Json vROWs)
{
    const auto& vTable = FindSaveTable(eSTEP);
    // An empty table must not be sent: OnAPI_SAVE_JSON counts a reply without entries as a
    // failure, and the retry would have no rows to send either.
    if (vROWs.Count() == 0) {
        m_eSTEP = vTable.eNEXT;
        co_return;
    }
    // Built once: a retry sends the same text, even if the account changed meanwhile.
    const std::string strDATA = engine::UrlEncode(vROWs.ToText());
    while (true) {
        // SaveToAPI is suspended while this loop runs, so the box has to be watched here too.
        CheckSaveHold();
        // Abandoned by the ignore button or by a box that went away. Completed is left standing,
        // so that SaveToAPI ends too.
        if (m_eSTEP == STEP::Completed) {
            co_return;
        }
        // The table handlers report success only as Next, which keeps the order of the tables in
        // kSaveTables alone.
        if (m_eSTEP == STEP::Next) {
            m_eSTEP = vTable.eNEXT;
            co_return;
        }
        // True on the first pass and again after the retry button has set the step back to this
        // table.
        if (m_eSTEP == eSTEP) {
            co_await JQ_APICtrl::ExecAPI(vTable.eAPI, vHandler, {a_strGameDB(), strDATA});
        } else {
            co_await engine::NextFrame();
        }
    }
}

// Called at the head of each pass of both save loops. Outside Wait it forgets the box of the last
// hold; in Wait it looks whether the box has gone without an answer.
void JQ_AccountCtrl::CheckSaveHold()
{
    if (m_eSTEP != STEP::Wait) {
        // A box of an earlier hold no longer holds the road.
        m_vRoadBox = nullptr;
        m_bRoadBoxOpen = false;
    } else if (IsRoadBoxDismissed()) {
        // Gone without a button: the save is abandoned, as with ignore.
        ResetSTEP(STEP::Completed);
    }
}

void JQ_AccountCtrl::OnAPI_BEGIN_SAVE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    const auto& vTree = Tree(vRESULT);
    // A failed transfer and a damaged number both become an empty optional. It equals no result
    // code, so it falls past the first test and shares the retry path with Failed.
    const auto iResult = PassesTransfer(vTree, bERROR) ? RowResult(vTree, -1) : std::nullopt;
    if (iResult == static_cast<int>(JQ_BeginSaveResult::OtherDevice)) {
        PopupSaveDevice(STEP::API_STEAL_DEVICE_FOR_BS);
    } else if (!iResult || iResult == static_cast<int>(JQ_BeginSaveResult::Failed)) {
        RetrySAVE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_SAVE);
    } else {
        // Any answer other than OtherDevice or Failed lets the save go on.
        m_eSTEP = STEP::API_SAVE_ACCOUNT;
    }
}

// Decides whether the uploaded tables count as saved. A retry repeats only the commit, not the
// tables before it.
void JQ_AccountCtrl::OnAPI_COMMIT_SAVE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR)
{
    const auto& vTree = Tree(vRESULT);
    const auto iResult = PassesTransfer(vTree, bERROR) ? RowResult(vTree, -2) : std::nullopt;
    if (iResult == static_cast<int>(JQ_CommitSaveResult::OtherDevice)) {
        PopupSaveDevice(STEP::API_STEAL_DEVICE_FOR_CS);
    } else if (!iResult || iResult == static_cast<int>(JQ_CommitSaveResult::Failed)) {
        RetrySAVE(engine::Localization::Get(kConnectErrorKEY), STEP::API_COMMIT_SAVE);
    } else {
        // The account is then read back, so that the client continues with what the server has
        // stored.
        m_eSTEP = STEP::API_RELOAD_DATA;
    }
}

void JQ_AccountCtrl::OnAPI_STEAL_DEVICE_FOR_BS(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                               std::string strERROR)
{
    // Once the device is changed, the save goes straight on to the account step; begin is not
    // called a second time.
    OnAPI_SAVE(Tree(vRESULT), bERROR, {}, STEP::API_STEAL_DEVICE_FOR_BS, STEP::API_SAVE_ACCOUNT);
}

void JQ_AccountCtrl::OnAPI_STEAL_DEVICE_FOR_CS(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                               std::string strERROR)
{
    // Returns to the commit that was refused for the device, so the tables already uploaded are
    // not sent again.
    OnAPI_SAVE(Tree(vRESULT), bERROR, {}, STEP::API_STEAL_DEVICE_FOR_CS, STEP::API_COMMIT_SAVE);
}

void JQ_AccountCtrl::OnAPI_STEAL_DEVICE_FOR_BU(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                               std::string strERROR)
{
    OnAPI_SAVE(Tree(vRESULT), bERROR, {}, STEP::API_STEAL_DEVICE_FOR_BU, STEP::Next);
}

void JQ_AccountCtrl::OnAPI_SAVE_ACCOUNT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR)
{
    OnAPI_SAVE(Tree(vRESULT), bERROR, {}, STEP::API_SAVE_ACCOUNT, STEP::API_SAVE_RESOURCEs);
}

void JQ_AccountCtrl::OnAPI_SAVE_RESOURCEs(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                          std::string strERROR)
{
    // Next is no real step of the road: SaveTable replaces it with eNEXT of the row. The four
    // handlers below work the same way.
    OnAPI_SAVE_JSON(Tree(vRESULT), bERROR, {}, STEP::API_SAVE_RESOURCEs, STEP::Next);
}

void JQ_AccountCtrl::OnAPI_SAVE_CHARs(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    OnAPI_SAVE_JSON(Tree(vRESULT), bERROR, {}, STEP::API_SAVE_CHARs, STEP::Next);
}

void JQ_AccountCtrl::OnAPI_SAVE_ITEMs(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    OnAPI_SAVE_JSON(Tree(vRESULT), bERROR, {}, STEP::API_SAVE_ITEMs, STEP::Next);
}

void JQ_AccountCtrl::OnAPI_SAVE_STAGEs(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR)
{
    OnAPI_SAVE_JSON(Tree(vRESULT), bERROR, {}, STEP::API_SAVE_STAGEs, STEP::Next);
}

void JQ_AccountCtrl::OnAPI_SAVE_SKILLs(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR)
{
    OnAPI_SAVE_JSON(Tree(vRESULT), bERROR, {}, STEP::API_SAVE_SKILLs, STEP::Next);
}

// Judges one reply and sets the step that follows. Mind the sense of the result: true means the
// reply failed and the retry hold was asked for, false means m_eSTEP is now eNEXT.
bool JQ_AccountCtrl::OnAPI_SAVE(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR,
                                STEP eRetry, STEP eNEXT)
{
    if (!PassesTransfer(vRESULT, bERROR)) {
        RetrySAVE(engine::Localization::Get(kConnectErrorKEY), eRetry);
        if (auto vCharacterUI = JQ_UIBase::a_vCurrentUI().As<JQ_CharacterUI>()) {
            vCharacterUI->a_bBackBtnCheck(false);
        }
        return true;
    }
    const auto iResult = RowResult(vRESULT, -1);
    // The default of -1 belongs to the failing values. A Result of 0 or 3 moves on to eNEXT, while
    // -1, -2 and a damaged value lead to the retry box.
    if (!iResult || iResult == -1 || iResult == -2) {
        RetrySAVE(engine::Localization::Get(kConnectErrorKEY), eRetry);
        return true;
    }
    m_eSTEP = eNEXT;
    return false;
}

// For the table calls, whose reply wraps a list of replies under "DATA". The table is accepted
// only if the envelope and each entry pass.
void JQ_AccountCtrl::OnAPI_SAVE_JSON(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR,
                                     STEP eRetry, STEP eNEXT)
{
    const auto& vDATA = vRESULT["DATA"];
    // Rows were sent, so a reply without entries cannot confirm them and counts as failed.
    if (!PassesTransfer(vRESULT, bERROR) || vDATA.Count() == 0) {
        RetrySAVE(engine::Localization::Get(kConnectErrorKEY), eRetry);
        return;
    }
    for (const auto& vReply : vDATA.Items()) {
        // The first failed entry ends the loop, as another round could overwrite its hold with
        // eNEXT. With three entries of which the second fails, the first sets eNEXT, the second
        // asks for the retry and the third is not read. The retry sends the whole table again.
        if (OnAPI_SAVE(vReply, false, {}, eRetry, eNEXT)) {
            return;
        }
    }
}

void JQ_AccountCtrl::RetrySAVE(const std::string& strMSG, STEP eSTEP)
{
    // Ignore abandons the save through ResetSTEP, which marks the account out of step.
    if (!HoldRoad(JQ_MBType::TwoButton, strMSG, {"text_key_ui_popup_retry", "text_key_ui_ignore"},
                  {{RoadSTEP(eSTEP)}, {RoadSTEP(STEP::Completed)}})) {
        // Without a hold there is no ignore button to do the marking, so it is done here.
        m_bDBSync = false;
    }
}

// Asks whether to take the account over from another device. Continue goes to eSTEAL, the device
// change that fits the refused call; ignore abandons the save.
void JQ_AccountCtrl::PopupSaveDevice(STEP eSTEAL)
{
    if (!HoldRoad(JQ_MBType::TwoButton, engine::Localization::Get("text_key_change_device"),
                  {"text_key_ui_continue", "text_key_ui_ignore"},
                  {{RoadSTEP(eSTEAL)}, {RoadSTEP(STEP::Completed)}})) {
        m_bDBSync = false;
    }
}
