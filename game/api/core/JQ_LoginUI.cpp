/*
 * Runs the login screen from sign-in to the first scene. The steps follow one another through
 * callbacks: sign-in, server list, choice of a server, version check, table load, account load,
 * scene change. A failed request stops the chain in a box that offers to repeat that step or quit.
 * The world server id in JQ_ResMGR, where 0 means none chosen, links the server steps, and
 * m_bAccountLoaded decides whether a scene may open.
 */
#include "game/api/core/JQ_LoginUI.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/Input.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ServerItem.h"
#include "game/api/core/JQ_ServerItemCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Log.h"
#include "game/foundation/JQ_Progress.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/foundation/JQ_Util.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/ui/JQ_MBType.h"

// OnSelectServer is overloaded, so each version is registered with its signature to tell the two
// apart.
ENGINE_DESCRIBE(JQ_LoginUI, FIELD(m_vProgressBar), FIELD(m_vProgressLabel), FIELD(m_vProgressNUM),
                FIELD(m_vVersionNUM), FIELD(m_vSceneLoader), FIELD(m_vServerBackIMG), FIELD(m_vServerListObj),
                FIELD(m_vServerPanel), FIELD(m_vServerPanelBG), FIELD(m_vServerGrid), FIELD(m_vSelectCtrl),
                FIELD(m_vStageCTRL), METHOD(OnFinishFireBaseLogin), METHOD(OnFinishServerList),
                METHOD(EnableServerList), METHOD(DisableServerList), METHOD(OnClickSelectCtrl),
                METHOD_AS(OnSelectServer, void(int)), METHOD_AS(OnSelectServer, void(Ref<JQ_ServerItemCtrl>)),
                METHOD(OnEnterServer), METHOD(CheckAppVER), METHOD(OnFinishCheckAppVER), METHOD(InitCHART),
                METHOD(OnFinishInitCHART), METHOD(OnFinishLoadAccount), METHOD(OnRetryAccountDATA))

namespace {

// Values of "Result" in the version reply that stop the login. Any other number, for example 2,
// lets it go on to the table load.
constexpr int kVersionRefused = -1;
constexpr int kServiceClosed = 0;
constexpr int kServiceMaintenance = 1;
// Lets the bar fill a little ahead of the measured progress: 0.5 shows as 0.55, and from about
// 0.91 on the clamp in OnFrame holds it at 1.
constexpr float kProgressScale = 1.1f;

// Checks the reply as a whole through its lower-case "result"; the "Result" inside table0 is a
// separate answer that ReadResult takes. The null test comes first because the last test
// dereferences the reply.
bool IsTransportOK(const Shared<engine::Json>& vRESULT, bool bERROR)
{
    return vRESULT && !bERROR && JQ_JSONCtrl::GetINT(*vRESULT, "result", -1) == 0;
}

// "Result" of the first row of "table0"; none when the reply failed, has no such row
// or is damaged.
std::optional<int> ReadResult(const Shared<engine::Json>& vRESULT, bool bERROR)
{
    if (!IsTransportOK(vRESULT, bERROR) || (*vRESULT)["table0"].Count() == 0) {
        return std::nullopt;
    }
    try {
        return JQ_JSONCtrl::GetINT((*vRESULT)["table0"][0], "Result", 0);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// The rows of "table1"; none when the call failed, was refused, lists nothing or is
// damaged.
std::optional<std::vector<Shared<JQ_ServerItem>>> ReadServerList(const Shared<engine::Json>& vRESULT,
                                                                 bool bERROR)
{
    // An empty optional also compares unequal to 0, so this one test covers both a failed call and
    // a refusal by the server.
    if (ReadResult(vRESULT, bERROR) != 0) {
        return std::nullopt;
    }
    const auto& vRows = (*vRESULT)["table1"];
    if (vRows.Count() == 0) {
        return std::nullopt;
    }
    // One damaged row discards the whole list, so the caller gets either a complete list or none
    // and never a partial one.
    std::vector<Shared<JQ_ServerItem>> vItems;
    try {
        for (std::size_t i = 0; i < vRows.Count(); ++i) {
            auto vItem = Shared<JQ_ServerItem>::Make();
            vItem->FromJSON(vRows[i]);
            vItems.push_back(vItem);
        }
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return vItems;
}

} // namespace

void JQ_LoginUI::OnCreate()
{
    JQ_UIBase::OnCreate();
    ResetVersionLabel();
    // The list is hidden before the sign-in starts, because the sign-in's callback leads to the
    // code that may show it again.
    DisableServerList();
    if (auto vNetworkCtrl = JQ_ResMGR::a_inst()->a_vNetworkCtrl()) {
        vNetworkCtrl->CloseAllSession();
    }
    ShowProgressLabel(m_strLoginKEY, true);
    StartSignIn();
}

Ref<JQ_AccountCtrl> JQ_LoginUI::a_vAccountCtrl() const
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

// Server list.

void JQ_LoginUI::OnFinishFireBaseLogin()
{
    ShowProgressLabel(m_strLoadServerKEY, true);
    // These defaults go out when there is no account controller: an empty id and type 0, which is
    // device. As this method is also the retry callback of the list request, a retry asks again
    // without a new sign-in.
    std::string strAccID;
    std::uint8_t btAccType = 0;
    if (auto vAccountCtrl = a_vAccountCtrl()) {
        strAccID = vAccountCtrl->a_strAccountID();
        btAccType = static_cast<std::uint8_t>(vAccountCtrl->a_eAccountType());
    }
    // The provider's id is outside text: encoded, it cannot add or cut parameters.
    JQ_APICtrl::Exec(JQ_API::jq_server_list,
                     ENGINE_CALLBACK(SelfAs<JQ_LoginUI>(), JQ_LoginUI, OnFinishServerList),
                     {Value(engine::UrlEncode(strAccID)), Value(btAccType)});
}

void JQ_LoginUI::OnFinishServerList(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    ShowProgressLabel({}, false);
    const auto vItems = ReadServerList(vRESULT, bERROR);
    auto vRetry = ENGINE_CALLBACK(SelfAs<JQ_LoginUI>(), JQ_LoginUI, OnFinishFireBaseLogin);
    if (!vItems) {
        RetryOrQuitBox("text_key_error_connect", vRetry);
        return;
    }

    auto vResMGR = JQ_ResMGR::a_inst();
    // Cleared so that a retried request does not mix servers of two replies.
    m_dicServerItems.clear();
    // The two vectors run in parallel: entry i of both belongs to the same server, so they must be
    // filled in the same pass. A weight is rate plus status times magnification: rate 10, status 2
    // and magnification 5 give 20, while a status below 1 gives 0.
    std::vector<int> vWeights;
    std::vector<int> vIDs;
    for (const auto& vItem : *vItems) {
        // Id 0 is reserved for "no server chosen" and cannot be a real entry. Of rows with the
        // same id the first one stays.
        if (vItem->a_iID() == 0 || m_dicServerItems.contains(vItem->a_iID())) {
            continue;
        }
        m_dicServerItems.insert_or_assign(vItem->a_iID(), vItem);
        // The server's numbers may be anything: the weight wraps rather than overflows.
        vWeights.push_back(vItem->a_iStatusCode() >= 1
                               ? engine::WrapAdd(vItem->a_iRate(), engine::WrapMul(vItem->a_iStatusCode(),
                                                                                   vItem->a_iMagnification()))
                               : 0);
        vIDs.push_back(vItem->a_iID());
        // With no server chosen yet, the first listed one where the player already has a nickname
        // is taken; after that the id is no longer 0, so later ones do not replace it.
        if (vResMGR->a_iWorldServerID() == 0 && vItem->a_bHasNick()) {
            vResMGR->a_iWorldServerID(vItem->a_iID());
        }
    }

    bool bDropped = false;
    // A remembered server may have left the list. Its id is dropped here, and bDropped makes the
    // list appear even if a single server remains, so the player sees the change.
    if (vResMGR->a_iWorldServerID() != 0 && !m_dicServerItems.contains(vResMGR->a_iWorldServerID())) {
        vResMGR->a_iWorldServerID(0);
        bDropped = true;
    }
    // Still no server, so one is drawn by weight. The draw returns positions, not ids: with vIDs
    // {3, 7}, position 1 means server 7.
    if (vResMGR->a_iWorldServerID() == 0) {
        const auto vPicked = JQ_Util::Pick(vWeights, 1);
        if (vPicked.empty()) {
            RetryOrQuitBox("text_key_error_connect", vRetry);
            return;
        }
        vResMGR->a_iWorldServerID(vIDs[static_cast<std::size_t>(vPicked.front())]);
    }

    // With a real choice to make, the list opens with the current server preselected. The rows
    // must exist before OnSelectServer, which searches them by id.
    if (bDropped || m_dicServerItems.size() > 1) {
        ShowProgressLabel({}, false);
        EnableServerList();
        OnSelectServer(vResMGR->a_iWorldServerID());
        return;
    }
    // The lookup cannot miss: the id was either found in the map above or taken from vIDs. The
    // address is set before OnEnterServer, which sends the version check.
    JQ_APICtrl::SetURL(m_dicServerItems.at(vResMGR->a_iWorldServerID())->a_strURL());
    OnEnterServer();
}

void JQ_LoginUI::EnableServerList()
{
    if (m_vServerBackIMG) {
        SetActive(m_vServerBackIMG->GetObject(), true);
    }
    SetActive(m_vServerListObj, true);
    // Together with m_bEnableBackButton this holds OnEnterServer back until OnSelectServer accepts
    // a server.
    m_bServerChosen = false;
    ResetSelectCtrl();
    ResetServerGrid();
    // The rows are built now but stay folded away until the player presses the select control.
    EnableServerGrid(false);
    m_bEnableBackButton = true;
}

void JQ_LoginUI::DisableServerList()
{
    if (m_vServerBackIMG) {
        SetActive(m_vServerBackIMG->GetObject(), false);
    }
    SetActive(m_vServerListObj, false);
}

bool JQ_LoginUI::a_bServerListShown() const
{
    return m_vServerListObj && m_vServerListObj->IsActiveSelf();
}

void JQ_LoginUI::ResetSelectCtrl()
{
    const auto iWorldServerID = JQ_ResMGR::a_inst()->a_iWorldServerID();
    if (m_vSelectCtrl && m_dicServerItems.contains(iWorldServerID)) {
        m_vSelectCtrl->ResetITEM(m_dicServerItems.at(iWorldServerID));
    }
}

void JQ_LoginUI::ResetServerGrid()
{
    if (!m_vServerGrid) {
        return;
    }
    for (const auto& vRow : m_vServerGrid->GetObject()->Children()) {
        DestroyUI(vRow);
    }
    const auto iWorldServerID = JQ_ResMGR::a_inst()->a_iWorldServerID();
    for (const auto& [iID, vItem] : m_dicServerItems) {
        auto vRow = AddDynamicUI(m_strServerItem, m_vServerGrid->GetObject());
        auto vCtrl = vRow ? vRow->GetComponent<JQ_ServerItemCtrl>() : nullptr;
        if (!vCtrl) {
            continue;
        }
        vCtrl->ResetITEM(vItem);
        vCtrl->EnableSelectSet(iID == iWorldServerID);
    }
    // The layout is done once, after the last row has been added.
    m_vServerGrid->Reposition();
}

void JQ_LoginUI::EnableServerGrid(bool bEnable)
{
    if (m_vServerPanel) {
        SetActive(m_vServerPanel->GetObject(), bEnable);
    }
}

void JQ_LoginUI::EnableList(bool bEnable)
{
    EnableServerGrid(bEnable);
    SetActive(m_vServerPanelBG, bEnable);
}

void JQ_LoginUI::OnClickSelectCtrl()
{
    // m_bToggle mirrors whether the list is unfolded. OnSelectServer and the back key reset it
    // together with EnableList(false); if the two drift apart, the next press does nothing
    // visible.
    m_bToggle = !m_bToggle;
    EnableList(m_bToggle);
}

// Finds the row that shows this id and passes it to the other overload. An id without a row
// changes nothing and leaves the server unchosen.
void JQ_LoginUI::OnSelectServer(int iServerID)
{
    if (!m_vServerGrid) {
        return;
    }
    for (const auto& vRow : m_vServerGrid->GetObject()->Children()) {
        auto vCtrl = vRow->GetComponent<JQ_ServerItemCtrl>();
        if (vCtrl && vCtrl->a_vItem() && vCtrl->a_vItem()->a_iID() == iServerID) {
            OnSelectServer(vCtrl);
            return;
        }
    }
}

void JQ_LoginUI::OnSelectServer(Ref<JQ_ServerItemCtrl> vCtrl)
{
    // A server with status 0 cannot be chosen; the earlier choice and its mark stay as they were.
    if (!vCtrl || !vCtrl->a_vItem() || vCtrl->a_vItem()->a_iStatusCode() == 0) {
        return;
    }
    const auto vItem = vCtrl->a_vItem();
    if (m_vServerGrid) {
        // The marks are cleared on the rows first and then set on the chosen one, so at most one
        // row stays marked.
        for (const auto& vRow : m_vServerGrid->GetObject()->Children()) {
            if (auto vRowCtrl = vRow->GetComponent<JQ_ServerItemCtrl>()) {
                vRowCtrl->EnableSelectSet(false);
            }
        }
    }
    if (m_vSelectCtrl) {
        m_vSelectCtrl->ResetITEM(vItem);
    }
    vCtrl->EnableSelectSet(true);
    JQ_ResMGR::a_inst()->a_iWorldServerID(vItem->a_iID());
    JQ_APICtrl::SetURL(vItem->a_strURL());
    m_bServerChosen = true;
    m_bToggle = false;
    EnableList(false);
}

void JQ_LoginUI::OnEnterServer()
{
    // While the list is in use, entering needs an accepted choice. When the single server is
    // entered directly, EnableServerList has not run in that pass and no choice is asked for.
    if (m_bEnableBackButton && !m_bServerChosen) {
        return;
    }
    // From here on the back key is ignored, so it cannot interrupt the loading steps.
    m_bEnableBackButton = false;
    DisableServerList();
    JQ_ResMGR::a_inst()->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
    CheckAppVER();
}

// Version, tables, account and the first scene.

void JQ_LoginUI::CheckAppVER()
{
    JQ_APICtrl::Exec(JQ_API::jq_check_app_version,
                     ENGINE_CALLBACK(SelfAs<JQ_LoginUI>(), JQ_LoginUI, OnFinishCheckAppVER),
                     {Value(JQ_ResMGR::a_iTrialNO()), Value(JQ_ResMGR::a_iMainVersion()),
                      Value(JQ_ResMGR::a_iSubVersion())});
}

void JQ_LoginUI::OnFinishCheckAppVER(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    auto vRetry = ENGINE_CALLBACK(SelfAs<JQ_LoginUI>(), JQ_LoginUI, CheckAppVER);
    const auto iResult = ReadResult(vRESULT, bERROR);
    // No readable result means the connection or the reply failed, which is kept apart from a
    // server that answered with a refusal.
    if (!iResult) {
        RetryOrQuitBox("text_key_error_connect", vRetry);
        return;
    }
    switch (*iResult) {
    case kServiceClosed:
        RetryOrQuitBox("text_key_error_closed", vRetry);
        return;
    case kServiceMaintenance:
        DoMaintenanceMSG();
        return;
    case kVersionRefused:
        DoVersionErrorMSG();
        return;
    default:
        InitCHART();
        return;
    }
}

void JQ_LoginUI::InitCHART()
{
    ShowProgressLabel(m_strLoadChartKEY, true);
    // Also switches the bar on, which is what makes OnFrame start following the load progress.
    ResetProgressValue(0.0f);
    if (auto vChartMGR = JQ_GlobalChartMGR::a_inst()) {
        vChartMGR->Initialize(ENGINE_CALLBACK(SelfAs<JQ_LoginUI>(), JQ_LoginUI, OnFinishInitCHART));
    }
}

void JQ_LoginUI::OnFinishInitCHART()
{
    StartRoutine(GoToNEXT());
}

engine::Routine JQ_LoginUI::GoToNEXT()
{
    if (!m_vSceneLoader) {
        co_return;
    }
    ShowProgressLabel(m_strLoadUserKEY, true);
    // Both routines are started before either is awaited, so they overlap; waiting for the account
    // first does not hold up the global objects.
    auto vAccount = StartRoutine(LoadAccountDATA());
    auto vGlobalOBJs = StartRoutine(JQ_ResMGR::a_inst()->InitGlobalOBJs());
    co_await vAccount;
    co_await vGlobalOBJs;
    // With the bar hidden, OnFrame returns early and no longer writes progress values.
    if (m_vProgressBar) {
        SetActive(m_vProgressBar->GetObject(), false);
    }
    EnterFirstScene();
}

engine::Routine JQ_LoginUI::LoadAccountDATA()
{
    // Reset for each attempt. The load routine also ends when it failed, so the flag set by
    // OnFinishLoadAccount is what tells success from failure.
    m_bAccountLoaded = false;
    if (auto vAccountCtrl = a_vAccountCtrl()) {
        // The road runs on the account controller, so it outlives this screen.
        co_await vAccountCtrl->StartRoutine(
            vAccountCtrl->Load(ENGINE_CALLBACK(SelfAs<JQ_LoginUI>(), JQ_LoginUI, OnFinishLoadAccount)));
    }
    if (!m_bAccountLoaded) {
        // A half-loaded account registers nothing and makes no mission sets.
        co_return;
    }
    // Comes after the account load because the token is sent with the account's serial number.
    RegisterPushToken();
    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        // Awaited so that the mission sets are ready before the first scene opens.
        co_await StartRoutine(vMissionMGR->CreateArchive());
    }
}

void JQ_LoginUI::OnFinishLoadAccount()
{
    m_bAccountLoaded = true;
}

void JQ_LoginUI::OnRetryAccountDATA()
{
    StartRoutine(RetryAccountDATA());
}

// Repeats the account load alone; the tables and global objects from GoToNEXT are not loaded
// again. If it fails once more, EnterFirstScene offers the same box, so the player can try as
// often as needed.
engine::Routine JQ_LoginUI::RetryAccountDATA()
{
    ShowProgressLabel(m_strLoadUserKEY, true);
    co_await StartRoutine(LoadAccountDATA());
    EnterFirstScene();
}

void JQ_LoginUI::EnterFirstScene()
{
    if (!m_vSceneLoader) {
        return;
    }
    ShowProgressLabel({}, false);
    if (!m_bAccountLoaded) {
        // The account load ended without its data (its box went unanswered): no scene
        // may open on half an account, so the load is offered again.
        RetryOrQuitBox("text_key_error_connect",
                       ENGINE_CALLBACK(SelfAs<JQ_LoginUI>(), JQ_LoginUI, OnRetryAccountDATA));
        return;
    }
    auto vSceneLoader = m_vSceneLoader;
    // Forgotten first, so that the scene cannot change twice.
    m_vSceneLoader = nullptr;
    auto vAccountCtrl = a_vAccountCtrl();
    // Picks one of three targets: no valid character slot leads to the character scene, a valid
    // slot with the intro cleared to the town, and a valid slot without it to the intro stage.
    const bool bSlotValid = vAccountCtrl && vAccountCtrl->IsValidSLOT(vAccountCtrl->a_btSlotIndex());
    if (!bSlotValid) {
        if (vAccountCtrl) {
            // The stored slot index is not valid, so it goes back to 0 before the character scene
            // opens.
            vAccountCtrl->ResetSlotIndex(0);
        }
        vSceneLoader->a_strTargetScene(JQ_Constant::m_strSceneChar);
        vSceneLoader->LoadScene();
    } else if (auto vTutorialMGR = JQ_TutorialMGR::a_inst(); vTutorialMGR && vTutorialMGR->a_vIntroClear()) {
        vSceneLoader->a_strTargetScene(JQ_Constant::m_strSceneTown);
        vSceneLoader->LoadScene();
    } else {
        vSceneLoader->a_strLoadingScene(JQ_Constant::m_strSceneLoad);
        StartIntroStage(vSceneLoader);
    }
}

void JQ_LoginUI::StartIntroStage(const Ref<JQ_SceneLoader>& vSceneLoader)
{
    // A stage controller already set on the screen is used as it is; the loader and stage id are
    // filled in just for one created here.
    if (m_vStageCTRL) {
        m_vStageCTRL->LoadScene();
        return;
    }
    auto vStageCtrl = InitCtrl<JQ_StageCtrl>();
    // Loader and stage id have to be in place before LoadScene starts.
    vStageCtrl->a_vLoader(vSceneLoader);
    vStageCtrl->a_iStageID(m_iIntroStageID);
    vStageCtrl->LoadScene();
}

// Per frame and the back key.

void JQ_LoginUI::OnFrame()
{
    JQ_UIBase::OnFrame();
    if (!m_vProgressBar || !m_vProgressBar->GetObject()->IsActiveSelf()) {
        return;
    }
    const float fValue = std::clamp(JQ_Progress::a_inst()->a_fValue() * kProgressScale, 0.0f, 1.0f);
    // The text and bar are rewritten only when the value has changed, which spares the formatting
    // on idle frames.
    if (fValue != m_vProgressBar->Value()) {
        ResetProgressValue(fValue);
    }
}

void JQ_LoginUI::OnTouchBackButton()
{
    if (!m_bEnableBackButton || !engine::Input::BackPressed()) {
        return;
    }
    // Closes one layer per press: an open quit box first, then an unfolded server list, and with
    // neither open the quit question comes up.
    if (m_vQuitMsgUI) {
        DestroyUI(m_vQuitMsgUI);
        CloseQuitMsgUI();
    } else if (m_bToggle) {
        m_bToggle = false;
        EnableList(false);
    } else {
        OnQuitApplication();
    }
}

void JQ_LoginUI::ShowProgressLabel(const std::string& strKEY, bool bShow)
{
    if (!m_vProgressLabel) {
        return;
    }
    // An empty key hides the label even when bShow is true, so no blank text is displayed.
    const bool bVisible = bShow && !strKEY.empty();
    m_vProgressLabel->GetObject()->SetActive(bVisible);
    if (bVisible) {
        m_vProgressLabel->SetKey(strKEY);
    }
}

void JQ_LoginUI::ResetProgressValue(float fValue)
{
    if (!m_vProgressBar) {
        return;
    }
    SetActive(m_vProgressBar->GetObject(), true);
    if (m_vProgressNUM) {
        // Cut off, not rounded: 0.999 reads 99%, and 100% appears when the bar is really full.
        m_vProgressNUM->SetText(fmt::format("{0}%", engine::TruncToInt(fValue * 100.0f)));
    }
    m_vProgressBar->SetValue(fValue);
}

void JQ_LoginUI::ResetVersionLabel()
{
    if (m_vVersionNUM) {
        m_vVersionNUM->SetText(JQ_ResMGR::a_strAppVersion());
    }
}

void JQ_LoginUI::RetryOrQuitBox(const std::string& strKEY, Shared<Callback> vRetry)
{
    MessageBox(JQ_MBType::TwoButton, engine::Localization::Get(strKEY),
               {"text_key_ui_popup_retry", "text_key_ui_quit"},
               {{std::move(vRetry)}, {ENGINE_CALLBACK(SelfAs<JQ_LoginUI>(), JQ_UIBase, QuitApplication)}},
               false);
}

// Sign-in and push registration.

void JQ_LoginUI::StartSignIn()
{
    // The sign-in manager sets the account's id and type, then runs the callback.
    if (auto vAccountMGR = JQ_AccountMGR::a_inst()) {
        // Returns before the sign-in is finished; the login goes on in OnFinishFireBaseLogin,
        // which may run many frames later, after the player has answered a box.
        vAccountMGR->InitMGR(ENGINE_CALLBACK(SelfAs<JQ_LoginUI>(), JQ_LoginUI, OnFinishFireBaseLogin));
    }
}

void JQ_LoginUI::RegisterPushToken()
{
    if (auto vChartMGR = JQ_GlobalChartMGR::a_inst()) {
        // Not awaited: the token arrives whenever the service has it, and the login continues
        // meanwhile.
        vChartMGR->InitFCM();
    }
}
