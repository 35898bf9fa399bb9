// The handlers of the login sequence, the nickname prompt and the reload after a
// character was created.

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResultCode.h"
#include "game/api/core/JQ_TableType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

constexpr const char* kConnectErrorKEY = "text_key_error_connect";
// Also the value ReadGameDB gives for an absent field, so a login row without a game DB shows the
// maintenance message.
constexpr std::uint8_t kMaintenanceDB = 0;
constexpr std::uint8_t kBadUserDB = 255;
// Accounts younger than this many days count as new.
constexpr int kNewbieDays = 8;

std::string Text(const char* strKEY)
{
    return engine::Localization::Get(strKEY);
}

// The login handlers' reply check: a reply, no transfer error and "result" 0.
bool PassesLoginCheck(const engine::Shared<engine::Json>& vRESULT, bool bERROR)
{
    // The default of -1 makes a reply without "result" fail like one with an error code. The null
    // test has to stay in front, because the last part dereferences the reply.
    return vRESULT && !bERROR && JQ_JSONCtrl::GetINT(*vRESULT, "result", -1) == 0;
}

// The reference points into the reply, so it must not be kept longer than the reply itself.
const engine::Json& FirstRow(const engine::Shared<engine::Json>& vRESULT)
{
    return vRESULT ? (*vRESULT)["table0"][0] : engine::Json::None();
}

// A value that is not Base64 fails the whole reply before anything of it is applied.
using JQ_APIReply::ReadRows;

// "Game DB" as sent: 0 when absent, but a value that is no byte ("NaN", 300) makes the
// reply invalid, since its default would read as maintenance and lock the player out.
std::uint8_t ReadGameDB(const engine::Json& vRow, std::string_view strKey)
{
    const auto strText = JQ_JSONCtrl::GetData(vRow, strKey);
    if (!strText) {
        return kMaintenanceDB;
    }
    const auto btValue = engine::TryParseByte(*strText);
    if (!btValue) {
        throw std::runtime_error("\"" + std::string(strKey) + "\" is not a game DB number");
    }
    return *btValue;
}

} // namespace

// Everything is read into a local Login first, so a reply that fails halfway leaves the account's
// members untouched and only brings up the retry box. The game DB number is judged before anything
// is stored: 0 means maintenance, 255 a barred user, and other values go on to the nickname step.
void JQ_AccountCtrl::OnAPI_LOGIN(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    struct Login {
        std::uint8_t btGameDB = 0;
        std::int64_t lSerialNO = 0;
        engine::DateTime dtNow;
        std::string strIP;
        int iPort = 0;
        int iPassDays = 0;
        std::uint8_t btVIP = 0;
    } vLogin;
    const bool bRead = ReadRows("login", [&] {
        if (!PassesLoginCheck(vRESULT, bERROR)) {
            // Throwing sends a bad reply down the same path as an unreadable field, which leaves
            // one place below that handles failure.
            throw std::runtime_error("no good reply");
        }
        const auto& vRow = FirstRow(vRESULT);
        vLogin.btGameDB = ReadGameDB(vRow, m_strGameDBKEY);
        vLogin.lSerialNO = JQ_JSONCtrl::GetLONG(vRow, "Serial No", 0);
        vLogin.dtNow = JQ_JSONCtrl::GetDateTime(vRow, "Now", false);
        vLogin.strIP = JQ_JSONCtrl::GetData(vRow, "Game IP").value_or("");
        vLogin.iPort = JQ_JSONCtrl::GetINT(vRow, "Port", 0);
        vLogin.iPassDays = JQ_JSONCtrl::GetINT(vRow, "PassDays", 0);
        vLogin.btVIP = JQ_JSONCtrl::GetBYTE(vRow, "VIP", 0);
    });
    if (!bRead) {
        RetryLOAD(Text(kConnectErrorKEY), STEP::API_LOGIN);
        return;
    }
    if (vLogin.btGameDB == kMaintenanceDB) {
        // The step leaves API_LOGIN before the message opens; SendLoadStep would take an unchanged
        // step for a failed call.
        m_eSTEP = STEP::Wait;
        auto vScreen = JQ_UIBase::a_vCurrentUI();
        if (vScreen) {
            EnableScreenInput();
            vScreen->DoMaintenanceMSG();
        }
        // The box leads only out of the game; the road ends if its screen goes first.
        HoldRoadOn(vScreen ? vScreen->GetObject() : nullptr);
        return;
    }
    // The one button leads out of the game; no retry is offered, since the server has answered
    // properly.
    if (vLogin.btGameDB == kBadUserDB) {
        auto vScreen = JQ_UIBase::a_vCurrentUI();
        CallbackList vQuit;
        if (vScreen) {
            vQuit.push_back(ENGINE_CALLBACK(vScreen, JQ_UIBase, QuitApplication));
        }
        HoldRoad(JQ_MBType::OneButton, Text("text_key_bad_user"), {"text_key_ui_quit"}, {std::move(vQuit)});
        return;
    }
    m_lSerialNO = vLogin.lSerialNO;
    // Padded to two digits: 7 becomes "07", 12 stays "12" and 123 stays "123". Rows with kGameDB
    // send this text, so the format is part of the request.
    m_strGameDB = fmt::format("{:02}", vLogin.btGameDB);
    // The server's time and the local clock are noted together, so that both describe the same
    // moment.
    m_dtServerNow = vLogin.dtNow;
    m_fStartTIME = static_cast<float>(engine::Time::RealSinceStart());
    // An absent "Serial No" reads as 0 and ends up here. The later calls identify the account by
    // this number, so the login is repeated rather than continued without it.
    if (m_lSerialNO <= 0) {
        RetryLOAD(Text(kConnectErrorKEY), STEP::API_LOGIN);
        return;
    }
    m_iNewbieElapsedDays = vLogin.iPassDays;
    // 7 days still count as new, 8 no longer do. An absent "PassDays" reads as 0 and therefore as
    // new.
    m_IsNewbie = vLogin.iPassDays < kNewbieDays;
    // Taken from every login, so that a later login of another account does not keep it.
    m_bVIP = vLogin.btVIP == 1;
    auto vResMGR = JQ_ResMGR::a_inst();
    // Without a resource manager or network control the address is passed over and the login goes
    // on. The three groups share one address and port.
    if (auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr) {
        for (const auto eGroup : {GROUP_TYPE::GAME_ROOM, GROUP_TYPE::CHAT_CHANNEL, GROUP_TYPE::CHAT_GUILD}) {
            vNetwork->SetConnectionInfo(eGroup, vLogin.strIP, vLogin.iPort);
        }
    }
    m_eSTEP = STEP::API_LOAD_NICKNAME;
}

// Two codes are in play: the reply's own "result", checked by PassesLoginCheck, tells whether the
// call worked, and the row's "Result" whether a nickname exists.
void JQ_AccountCtrl::OnAPI_LOAD_NICKNAME(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR)
{
    // Starting at -1, and reading with the same default, makes a row without "Result" count as an
    // account without a nickname, which leads to the prompt.
    int iResult = -1;
    std::string strNickName;
    const bool bRead = ReadRows("nickname load", [&] {
        if (!PassesLoginCheck(vRESULT, bERROR)) {
            throw std::runtime_error("no good reply");
        }
        iResult = JQ_JSONCtrl::GetINT(FirstRow(vRESULT), "Result", -1);
        strNickName = JQ_JSONCtrl::GetData(FirstRow(vRESULT), "Nick Name").value_or("");
    });
    if (!bRead) {
        RetryLOAD(Text(kConnectErrorKEY), STEP::API_LOAD_NICKNAME);
        return;
    }
    if (iResult != 0) {
        // The account has no nickname yet.
        RetryNICKNAME(Text("text_key_ui_newid_msg"));
        return;
    }
    m_strNickName = std::move(strNickName);
    m_eSTEP = STEP::API_LOAD_ACCOUNT;
}

void JQ_AccountCtrl::RetryNICKNAME(const std::string& strMSG)
{
    OpenNicknamePrompt(strMSG);
}

void JQ_AccountCtrl::OnFilterNICKNAME(const std::string& strMSG)
{
    OpenNicknamePrompt(strMSG);
}

// Shared by the first request for a name and by the refusals of one; only the message differs. The
// confirm button calls ResetNICKNAME, which moves the road on. Without a screen there is no
// prompt, and HoldRoadOn then ends the road as failed instead of waiting for an answer that cannot
// come.
void JQ_AccountCtrl::OpenNicknamePrompt(const std::string& strMSG)
{
    m_eSTEP = STEP::Wait;
    EnableScreenInput();
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    auto vPrompt =
        vScreen ? vScreen->EditBox(strMSG, "text_key_ui_ok",
                                   ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, ResetNICKNAME))
                : nullptr;
    HoldRoadOn(vPrompt);
}

// Called by the prompt's button, possibly late or twice. A press that does not fit is ignored and
// changes nothing, so the road goes on waiting for a proper one. After a good press the step is no
// longer Wait, which makes a second press drop out at the first test.
void JQ_AccountCtrl::ResetNICKNAME(engine::Ref<engine::Component> vINPUT)
{
    // Only the prompt the road waits on sends a name.
    auto vLabel = vINPUT.As<engine::Label>();
    const auto vPrompt = m_vRoadBox;
    if (m_eSTEP != STEP::Wait || !vLabel || !vPrompt || vPrompt->IsDestroyed()) {
        return;
    }
    const auto vInputObject = vLabel->GetObject();
    // The text field may be the prompt object itself or lie anywhere below it. A field of some
    // other or older prompt fails both tests.
    if (vInputObject != vPrompt && !vInputObject->IsChildOf(vPrompt)) {
        return;
    }
    // Kept as typed; the encoding for the request happens when the call is sent. Leaving Wait is
    // what makes LoadRun send the name on its next pass.
    m_strNickName = vLabel->Text();
    m_eSTEP = STEP::API_SAVE_NICKNAME;
}

void JQ_AccountCtrl::OnAPI_SAVE_NICKNAME(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR)
{
    int iResult = -1;
    const bool bRead = ReadRows("nickname save", [&] {
        if (!PassesLoginCheck(vRESULT, bERROR)) {
            throw std::runtime_error("no good reply");
        }
        iResult = JQ_JSONCtrl::GetINT(FirstRow(vRESULT), "Result", -1);
    });
    if (!bRead) {
        RetryLOAD(Text(kConnectErrorKEY), STEP::API_SAVE_NICKNAME);
        return;
    }
    // Each refusal goes back to the point that can cure it: a filtered or taken name to the
    // prompt, a failed save to the save. Codes not listed go on to the account load. The name
    // itself was stored by ResetNICKNAME, so nothing is left to store here.
    switch (JQ_NicknameResult{iResult}) {
    case JQ_NicknameResult::NameFiltered:
        OnFilterNICKNAME(Text("text_key_ui_filter_nick_msg"));
        break;
    case JQ_NicknameResult::NameTaken:
        RetryNICKNAME(Text("text_key_ui_retry_nick_msg"));
        break;
    // Sends the name already held once more, without asking the player for it again.
    case JQ_NicknameResult::SaveFailed:
        RetryLOAD(Text(kConnectErrorKEY), STEP::API_SAVE_NICKNAME);
        break;
    case JQ_NicknameResult::SessionLost:
        // The retry starts the whole login again.
        RetryLOAD(Text(kConnectErrorKEY), STEP::API_LOGIN);
        break;
    default:
        m_eSTEP = STEP::API_LOAD_ACCOUNT;
        break;
    }
}

// Applies the account row, then compares its device with this one. The row is applied before that
// comparison, so the account data are already in place when the player agrees to move the account,
// and the device change can lead on to API_LOAD_DATA without loading the account again.
void JQ_AccountCtrl::OnAPI_LOAD_ACCOUNT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR)
{
    std::optional<std::string> strDeviceID;
    bool bApplied = false;
    const bool bRead = ReadRows("account load", [&] {
        // The row count is tested as well, because a reply can report success and still carry no
        // account.
        if (!PassesLoginCheck(vRESULT, bERROR) || (*vRESULT)["table0"].Count() == 0) {
            throw std::runtime_error("no account row");
        }
        const auto& vRow = FirstRow(vRESULT);
        strDeviceID = JQ_JSONCtrl::GetData(vRow, m_strDeviceIDKEY);
        // A row that names no device cannot tell that another one holds the account,
        // so it must not offer to move the account here.
        if (!strDeviceID || strDeviceID->empty()) {
            throw std::runtime_error("no device in the account row");
        }
        m_lVerAPI = 0;
        bApplied = LoadAccount(vRow);
    });
    // Two failures meet here: an exception during reading, and LoadAccount refusing the row. Past
    // this point strDeviceID is known to hold a text that is not empty.
    if (!bRead || !bApplied) {
        RetryLOAD(Text(kConnectErrorKEY), STEP::API_LOAD_ACCOUNT);
        return;
    }
    if (*strDeviceID == engine::DeviceId::Instance().Get()) {
        m_eSTEP = STEP::API_LOAD_DATA;
        return;
    }
    // The account was last used on another device.
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    CallbackList vQuit;
    if (vScreen) {
        vQuit.push_back(ENGINE_CALLBACK(vScreen, JQ_UIBase, QuitApplication));
    }
    // Continue sends API_CHANGE_DEVICE with this device's id; quit leaves the game. Until one of
    // them is pressed the road stays held, and no game data are loaded.
    HoldRoad(JQ_MBType::TwoButton, Text("text_key_change_device"),
             {"text_key_ui_continue", "text_key_ui_quit"},
             {{RoadSTEP(STEP::API_CHANGE_DEVICE)}, std::move(vQuit)});
}

void JQ_AccountCtrl::OnAPI_CHANGE_DEVICE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR)
{
    int iResult = -1;
    const bool bRead = ReadRows("device change", [&] {
        if (!PassesLoginCheck(vRESULT, bERROR)) {
            throw std::runtime_error("no good reply");
        }
        iResult = JQ_JSONCtrl::GetINT(FirstRow(vRESULT), "Result", -1);
    });
    if (!bRead) {
        RetryLOAD(Text(kConnectErrorKEY), STEP::API_CHANGE_DEVICE);
        return;
    }
    // A lost account goes back to API_LOAD_ACCOUNT, since repeating the change alone would not
    // bring the account back, while a failed change is simply tried again. Other codes go on to
    // the data load.
    switch (JQ_DeviceChangeResult{iResult}) {
    case JQ_DeviceChangeResult::AccountLost:
        RetryLOAD(Text(kConnectErrorKEY), STEP::API_LOAD_ACCOUNT);
        break;
    case JQ_DeviceChangeResult::ChangeFailed:
        RetryLOAD(Text(kConnectErrorKEY), STEP::API_CHANGE_DEVICE);
        break;
    default:
        m_eSTEP = STEP::API_LOAD_DATA;
        break;
    }
}

// A reply with "result" and "table0" to "table3" has a count of 5, so i takes 0 and 2 and the
// pairs are 0 with 1 and 2 with 3. This relies on "result" being the only member beside the
// tables. Loading stops at the first table that is refused; what earlier pairs loaded stays, and
// the callers then offer to repeat the whole call.
bool JQ_AccountCtrl::LoadTablePairs(const engine::Json& vRESULT)
{
    // "table0" names the kind of "table1", "table2" that of "table3", and so on; the
    // count takes "result" in, so a lone trailing table is not read.
    const int iCount = static_cast<int>(vRESULT.Count());
    for (int i = 0; i < iCount - 1; i += 2) {
        const auto& vTypeRow = vRESULT["table" + std::to_string(i)][0];
        const auto eType = JQ_TableType{JQ_JSONCtrl::GetBYTE(vTypeRow, m_strTableTypeKEY, 0)};
        if (!LoadFromJSON(eType, vRESULT["table" + std::to_string(i + 1)])) {
            return false;
        }
    }
    return true;
}

// The tables are applied inside the ReadRows call, so an exception from loading them also ends in
// the retry box. On success the guild load follows in the same run.
void JQ_AccountCtrl::OnAPI_LOAD_DATA(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    bool bApplied = false;
    const bool bRead = ReadRows("data load", [&] {
        if (!PassesLoginCheck(vRESULT, bERROR)) {
            throw std::runtime_error("no good reply");
        }
        bApplied = LoadTablePairs(*vRESULT);
    });
    if (!bRead || !bApplied) {
        RetryLOAD(Text(kConnectErrorKEY), STEP::API_LOAD_DATA);
        return;
    }
    m_eSTEP = STEP::API_GUILD_LOAD;
}

// vResponse is only handed on here, never run. After a failure it is not stored either: the retry
// sends the call with the same starter list, and the response arrives again with the next reply.
void JQ_AccountCtrl::OnAPI_CREATE_CHAR_LOAD_DATA(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                 std::string strERROR,
                                                 engine::Shared<engine::Callback> vResponse)
{
    bool bApplied = false;
    const bool bRead = ReadRows("creation reload", [&] {
        if (!PassesLoginCheck(vRESULT, bERROR)) {
            throw std::runtime_error("no good reply");
        }
        bApplied = LoadTablePairs(*vRESULT);
    });
    if (!bRead || !bApplied) {
        RetryLOAD(Text(kConnectErrorKEY), STEP::API_CREATE_CHAR_LOAD_DATA);
        return;
    }
    // Comes after the tables were loaded, so the stats are worked out from the new data.
    UpdateSTATs();
    // The characters were dropped with their costumes: those come back before the
    // response runs, which the reload's starter does once the road is over.
    m_vReloadResponse = std::move(vResponse);
    m_eSTEP = STEP::API_LOAD_COSTUME;
}
