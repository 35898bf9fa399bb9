#include "game/api/core/JQ_PatchUI.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/Input.h"
#include "engine/device/Permission.h"
#include "engine/device/Reachability.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/ProgressBar.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/foundation/Encryptor.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Log.h"
#include "game/foundation/JQ_Progress.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_WWW.h"
#include "game/ui/JQ_MBType.h"

ENGINE_DESCRIBE(JQ_PatchUI, FIELD(m_vOnStartUI), FIELD(m_vProgressBar), FIELD(m_vProgressLabel),
                FIELD(m_vProgressNUM), FIELD(m_vDownloadBar), FIELD(m_vDownloadLabel), FIELD(m_vDownloadNUM),
                FIELD(m_vVersionNUM), FIELD(m_vFinishCtrl), METHOD(CheckRuntimePermission), METHOD(RequestRP),
                METHOD(OnRPGranted), METHOD(OnCheckRPDenied), METHOD(OnRequestRPDenied),
                METHOD(DisposePermissionMGR), METHOD(CheckNetworkConnect), METHOD(CheckService),
                METHOD(OnFinishCheckService), METHOD(GetPatchList), METHOD(OnPatchList),
                METHOD(OnAppVersionMismatch), METHOD(DownloadAfterNetworkScan), METHOD(DoStartPatch),
                METHOD(DownloadPatchFiles), METHOD(CancelDownloadAndQuit), METHOD(LoadGlobalAssetBundles),
                METHOD(StartUI), METHOD(PlayMovie))

namespace {

constexpr int kServiceClosed = 0;
constexpr int kServiceMaintenance = 1;

// What the screen reads of the patch-list reply.
struct PatchList {
    int iResult = 0;
    int iStorageVersion = 0;
    std::string strPathTail;
    std::string strURL;
    std::vector<JQ_PatchUI::PatchItemNode> vNodes;
};

// More rows than any content set has: a list past it is not a real one.
constexpr std::size_t kPatchRowsMAX = 10000;
// A download slower than this many bytes a second over the stall window has stalled:
// a trickle of single bytes is no progress.
constexpr float kStallFloorBytes = 1024.0f;
constexpr const char* kStorageFullKEY = "text_key_error_storage_full";

// A reply whose "result" is not readable (not Base64) counts as a failed call.
bool IsTransportOK(const Shared<engine::Json>& vRESULT, bool bERROR)
{
    if (!vRESULT || bERROR) {
        return false;
    }
    try {
        return JQ_JSONCtrl::GetINT(*vRESULT, "result", -1) == 0;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// A content version: the default when absent; none when it is not a whole number from
// 0 to the largest int, which no honest list sends.
std::optional<int> ReadVersion(const engine::Json& vRow, std::string_view strKey)
{
    const auto strText = JQ_JSONCtrl::GetData(vRow, strKey);
    if (!strText) {
        return 0;
    }
    const auto lValue = engine::TryParseLong(*strText);
    if (!lValue || *lValue < 0 || *lValue > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*lValue);
}

// None when the reply is not a patch list (no "table0" row with the content address
// and version, rows that are not a list of files, too many rows) or a value is
// damaged (not Base64, a version out of range).
std::optional<PatchList> ReadPatchList(const engine::Json& vRESULT)
{
    const auto& vTable0 = vRESULT["table0"];
    if (!vTable0.IsArray() || vTable0.Count() == 0 || !vTable0[0].IsObject()) {
        return std::nullopt;
    }
    try {
        const auto& vRow = vTable0[0];
        PatchList vList;
        vList.iResult = JQ_JSONCtrl::GetINT(vRow, "Result", 0);
        if (vList.iResult != 0) {
            // A refused application version says nothing more.
            return vList;
        }
        const auto iStorageVersion = ReadVersion(vRow, "ibundleVersion");
        if (!vRow.Contains("ibundleVersion") || !vRow.Contains("URL") || !iStorageVersion) {
            return std::nullopt;
        }
        vList.iStorageVersion = *iStorageVersion;
        vList.strPathTail = JQ_JSONCtrl::GetData(vRow, "PathTail").value_or("");
        vList.strURL = JQ_JSONCtrl::GetData(vRow, "URL").value_or("");
        const auto& vRows = vRESULT["table1"];
        if (!vRows.IsEmpty() && !vRows.IsArray()) {
            return std::nullopt;
        }
        if (vRows.Count() > kPatchRowsMAX) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < vRows.Count(); ++i) {
            const auto& vFile = vRows[i];
            const auto iVersion = ReadVersion(vFile, "iVersion");
            if (!vFile.IsObject() || !iVersion) {
                return std::nullopt;
            }
            vList.vNodes.emplace_back(JQ_JSONCtrl::GetData(vFile, "strRemotePath").value_or(""),
                                      JQ_JSONCtrl::GetData(vFile, "strLocalPath").value_or(""), *iVersion);
        }
        return vList;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// Only the web's own schemes may become the API address: a local file or another
// scheme would let the service status point the client at anything.
bool IsWebAddress(std::string_view strURL)
{
    auto StartsWith = [strURL](std::string_view strScheme) {
        return strURL.size() > strScheme.size() &&
               std::equal(strScheme.begin(), strScheme.end(), strURL.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
    };
    return StartsWith("http://") || StartsWith("https://");
}

// Whether a failed download or unpack ran out of storage rather than network.
bool IsStorageFull(std::string_view strError)
{
    for (const int iError : {ENOSPC, EDQUOT}) {
        if (strError.find(std::strerror(iError)) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Where worker iCoIndex streams the file it fetches.
std::string DownloadFile(const std::string& strOutputPath, int iCoIndex)
{
    return fmt::format("{0}.download-{1}", strOutputPath, iCoIndex);
}

engine::NetworkReach Reach()
{
    return engine::Reachability::Instance().Current();
}

// Disposes a worker's request and removes its download file however the worker
// ends, unwound included.
struct DisposeOnExit {
    Shared<JQ_WWW> vWWW;
    std::string strBodyFile;
    ~DisposeOnExit()
    {
        if (vWWW) {
            vWWW->Dispose();
        }
        (void)engine::RemoveAll(strBodyFile);
    }
};

} // namespace

// Creation and start.

void JQ_PatchUI::OnCreate()
{
    JQ_UIBase::OnCreate();
    m_strPatchRoot = engine::Localization::Get("text_key_cdn_root_android");
    m_iLatestVersion = JQ_ResMGR::a_iBundleVersion();
    a_eAutoUpdate(JQ_AutoUpdateMsgType::None);
    JQ_APICtrl::InitURL();
    ResetVersionLabel();
    // A download cut short by a kill would otherwise take its space for good.
    for (int iCoIndex = 0; iCoIndex < m_iCoCount; ++iCoIndex) {
        (void)engine::RemoveAll(DownloadFile(JQ_ResMGR::a_strDataPath() + "/", iCoIndex));
    }
}

void JQ_PatchUI::OnStart()
{
    JQ_UIBase::OnStart();
    StartUI();
}

void JQ_PatchUI::StartUI()
{
    ExecDelegates(m_vOnStartUI);
}

void JQ_PatchUI::PlayMovie() {}

void JQ_PatchUI::OnDestroy()
{
    DisposePermissionMGR();
    JQ_UIBase::OnDestroy();
}

// Storage permission.

void JQ_PatchUI::CheckRuntimePermission()
{
    m_eSTEP = STEP::CheckPermission;
    m_vPermissionMGR = true;
    engine::Permission::Instance().Check({GetObject()->Name(),
                                          m_strRPGrantedFN,
                                          m_strCheckRPDeniedFN,
                                          {m_strSDWritePermission.begin(), m_strSDWritePermission.end()}});
}

void JQ_PatchUI::OnCheckRPDenied()
{
    MessageBox(JQ_MBType::OneButton, engine::Localization::Get(m_strPermissionMSG), {"text_key_ui_ok"},
               {{ENGINE_CALLBACK(SelfAs<JQ_PatchUI>(), JQ_PatchUI, RequestRP)}}, false);
}

void JQ_PatchUI::RequestRP()
{
    m_vPermissionMGR = true;
    engine::Permission::Instance().Request({GetObject()->Name(),
                                            m_strRPGrantedFN,
                                            m_strRequestRPDeniedFN,
                                            {m_strSDWritePermission.begin(), m_strSDWritePermission.end()}});
}

void JQ_PatchUI::OnRequestRPDenied()
{
    RetryOrQuitBox(m_strPermissionDeniedMSG, ENGINE_CALLBACK(SelfAs<JQ_PatchUI>(), JQ_PatchUI, RequestRP));
}

void JQ_PatchUI::OnRPGranted()
{
    DisposePermissionMGR();
    CheckNetworkConnect();
}

void JQ_PatchUI::DisposePermissionMGR()
{
    m_vPermissionMGR = false;
}

// Network and service.

void JQ_PatchUI::CheckNetworkConnect()
{
    m_eSTEP = STEP::CheckNetwork;
    if (Reach() == engine::NetworkReach::None) {
        RetryOrQuitBox("text_key_ui_network_state1",
                       ENGINE_CALLBACK(SelfAs<JQ_PatchUI>(), JQ_PatchUI, CheckNetworkConnect));
        return;
    }
    CheckService();
}

void JQ_PatchUI::CheckService()
{
    JQ_APICtrl::Exec(JQ_API::jq_service_status,
                     ENGINE_CALLBACK(SelfAs<JQ_PatchUI>(), JQ_PatchUI, OnFinishCheckService),
                     {Value(JQ_ResMGR::a_iTrialNO())});
}

void JQ_PatchUI::OnFinishCheckService(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    std::optional<int> iResult;
    std::string strURL;
    if (IsTransportOK(vRESULT, bERROR) && (*vRESULT)["table0"].Count() > 0) {
        try {
            const auto& vRow = (*vRESULT)["table0"][0];
            iResult = JQ_JSONCtrl::GetINT(vRow, "Result", 0);
            strURL = JQ_JSONCtrl::GetData(vRow, "URL").value_or("");
        } catch (const std::runtime_error& vError) {
            JQ_Log::Warning(this, vError.what());
            iResult.reset();
        }
    }
    if (iResult && *iResult != kServiceMaintenance && *iResult != kServiceClosed && !IsWebAddress(strURL)) {
        JQ_Log::Warning(this, "the service status names no web address");
        iResult.reset();
    }
    if (!iResult) {
        RetryOrQuitBox("text_key_error_connect",
                       ENGINE_CALLBACK(SelfAs<JQ_PatchUI>(), JQ_PatchUI, CheckService));
        return;
    }
    switch (*iResult) {
    case kServiceMaintenance:
        DoMaintenanceMSG();
        return;
    case kServiceClosed:
        RetryOrQuitBox("text_key_error_closed",
                       ENGINE_CALLBACK(SelfAs<JQ_PatchUI>(), JQ_PatchUI, CheckService));
        return;
    default:
        JQ_APICtrl::SetURL(strURL);
        GetPatchList();
        return;
    }
}

// Patch list.

void JQ_PatchUI::GetPatchList()
{
    JQ_APICtrl::Exec(JQ_API::jq_get_patch_list,
                     ENGINE_CALLBACK(SelfAs<JQ_PatchUI>(), JQ_PatchUI, OnPatchList),
                     {Value(JQ_ResMGR::a_iBundleVersion()), Value(JQ_ResMGR::a_iMainVersion()),
                      Value(JQ_ResMGR::a_iSubVersion())});
}

void JQ_PatchUI::OnPatchList(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    const auto vList = IsTransportOK(vRESULT, bERROR) ? ReadPatchList(*vRESULT) : std::nullopt;
    if (!vList) {
        RetryOrQuitBox("text_key_error_connect",
                       ENGINE_CALLBACK(SelfAs<JQ_PatchUI>(), JQ_PatchUI, GetPatchList));
        return;
    }
    if (vList->iResult != 0) {
        OnAppVersionMismatch();
        return;
    }
    m_iStorageVersion = vList->iStorageVersion;
    m_strPathTail = vList->strPathTail;
    m_strPathURL = vList->strURL + m_strPatchRoot + "/";
    if (!m_strPathTail.empty()) {
        m_strPathURL += m_strPathTail + "/";
    }
    m_dicPatchFiles.clear();
    m_vPatchFiles = vList->vNodes;
    for (std::size_t i = 0; i < m_vPatchFiles.size(); ++i) {
        m_dicPatchFiles.insert_or_assign(static_cast<int>(i), m_vPatchFiles[i]);
    }
    if (m_vPatchFiles.empty()) {
        StartRoutine(LoadGlobalABs());
        return;
    }
    DownloadAfterNetworkScan();
}

void JQ_PatchUI::OnAppVersionMismatch()
{
    SetPause(true);
    DoVersionErrorMSG();
}

// Downloads.

void JQ_PatchUI::DownloadAfterNetworkScan()
{
    switch (Reach()) {
    case engine::NetworkReach::LocalNetwork:
        DoStartPatch();
        return;
    case engine::NetworkReach::CarrierData: {
        auto vSelf = SelfAs<JQ_PatchUI>();
        MessageBox(JQ_MBType::ThreeButton, engine::Localization::Get("text_key_ui_network_state2"),
                   {"text_key_ui_popup_retry", "text_key_ui_continue", "text_key_ui_quit"},
                   {{ENGINE_CALLBACK(vSelf, JQ_PatchUI, DownloadAfterNetworkScan)},
                    {ENGINE_CALLBACK(vSelf, JQ_PatchUI, DoStartPatch)},
                    {ENGINE_CALLBACK(vSelf, JQ_UIBase, QuitApplication)}},
                   false);
        return;
    }
    case engine::NetworkReach::None:
    default:
        RetryOrQuitBox("text_key_ui_network_state1",
                       ENGINE_CALLBACK(SelfAs<JQ_PatchUI>(), JQ_PatchUI, DownloadAfterNetworkScan));
        return;
    }
}

void JQ_PatchUI::DoStartPatch()
{
    if (m_vProgressLabel) {
        m_vProgressLabel->SetText(engine::Localization::Get(m_strDownloadPatch));
    }
    ResetProgressValue(0.0f, true);
    StartRoutine(ContinueDownload());
}

void JQ_PatchUI::DownloadPatchFiles()
{
    StartRoutine(ContinueDownload());
}

engine::Routine JQ_PatchUI::ContinueDownload()
{
    const std::string strOutputPath = JQ_ResMGR::a_strDataPath() + "/";
    m_eSTEP = STEP::DownloadPatch;
    m_bERROR = false;
    m_bStorageFull = false;
    m_iProgressID = m_iProgressNULL;
    m_iPatchID = 0;
    EnableProgressBar(true);
    EnableDownloadBar(true);

    auto vWorker0 = StartRoutine(DownloadPatchFile(0, strOutputPath));
    auto vWorker1 = StartRoutine(DownloadPatchFile(1, strOutputPath));
    co_await vWorker0;
    co_await vWorker1;

    EnableProgressBar(false);
    EnableDownloadBar(false);
    if (m_bERROR) {
        auto vSelf = SelfAs<JQ_PatchUI>();
        // A full storage is the player's to mend, not the network's; Retry fetches again
        // once space is freed.
        RetryOrQuitBox(m_bStorageFull ? kStorageFullKEY : "text_key_error_connect",
                       ENGINE_CALLBACK(vSelf, JQ_PatchUI, DownloadPatchFiles),
                       ENGINE_CALLBACK(vSelf, JQ_PatchUI, CancelDownloadAndQuit));
        co_return;
    }
    m_dicPatchFiles.clear();
    m_vPatchFiles.clear();
    StartRoutine(LoadGlobalABs());
}

engine::Routine JQ_PatchUI::DownloadPatchFile(int iCoIndex, std::string strOutputPath)
{
    while (!m_bERROR && !m_dicPatchFiles.empty() && m_iPatchID < static_cast<int>(m_vPatchFiles.size())) {
        if (!m_dicPatchFiles.contains(m_iPatchID)) {
            ++m_iPatchID;
            continue;
        }
        const PatchItemNode vNode = m_vPatchFiles[static_cast<std::size_t>(m_iPatchID)];
        m_vPatchIDs[static_cast<std::size_t>(iCoIndex)] = m_iPatchID;
        ++m_iPatchID;

        // A path that would write outside the data folder fails like a download,
        // before anything is fetched.
        if (!IsSafeLocalPath(vNode.a_strLocalPath())) {
            JQ_Log::Warning(this, "refused patch path \"" + vNode.a_strLocalPath() + "\"");
            m_bERROR = true;
            break;
        }

        // Each worker streams its file to a download file of its own beside the data,
        // so no patch file is held in memory.
        const std::string strBodyFile = DownloadFile(strOutputPath, iCoIndex);
        DisposeOnExit vGuard{
            Shared<JQ_WWW>::Make(fmt::format("{0}{1}", m_strPathURL, EscapeURL(vNode.a_strRemotePath())),
                                 JQ_WWW::PatchFileLimits(strBodyFile)),
            strBodyFile};
        const auto& vWWW = vGuard.vWWW;
        auto vWatchdog = StartRoutine(CheckAlive(vWWW));
        if (m_iProgressID == m_iProgressNULL) {
            JQ_Progress::a_inst()->Init(0.0f, 1.0f, 0.0f, 1.0f);
            JQ_Progress::a_inst()->Add(vWWW);
            if (m_vDownloadLabel) {
                m_vDownloadLabel->SetText(std::string(engine::FileNamePart(vNode.a_strRemotePath())));
            }
            m_iProgressID = iCoIndex;
        }
        co_await StartRoutine(vWWW->WaitForWWW());
        StopRoutine(vWatchdog);
        if (m_iProgressID == iCoIndex) {
            m_iProgressID = m_iProgressNULL;
            JQ_Progress::a_inst()->Clear();
        }

        const std::string strError =
            vWWW->a_bERROR() ? vWWW->a_strError() : UnpackPatchFile(vNode, strBodyFile, strOutputPath);
        if (vWWW->a_bERROR() || !strError.empty()) {
            m_bERROR = true;
            m_bStorageFull = m_bStorageFull || IsStorageFull(strError);
        } else {
            if (vNode.a_iVersion() > m_iLatestVersion) {
                m_iLatestVersion = std::min(vNode.a_iVersion(), m_iStorageVersion);
            }
            m_dicPatchFiles.erase(m_vPatchIDs[static_cast<std::size_t>(iCoIndex)]);
        }
    }
}

std::string JQ_PatchUI::UnpackPatchFile(const PatchItemNode& vNode, const std::string& strBodyFile,
                                        const std::string& strOutputPath)
{
    // The unpacked file appears only once the whole stream is good, so a broken
    // download leaves the old file and the pass fails.
    const std::string strTarget = fmt::format("{0}{1}", strOutputPath, vNode.a_strLocalPath());
    auto vUnpacked = Encryptor::Compress(strBodyFile, strTarget, false);
    (void)engine::RemoveAll(strBodyFile);
    if (!vUnpacked) {
        JQ_Log::Warning(this, vUnpacked.Error());
        return vUnpacked.Error();
    }
    return {};
}

engine::Routine JQ_PatchUI::CheckAlive(Shared<JQ_WWW> vWWW)
{
    // Progress is counted in bytes against a floor: a server that sends a byte now and
    // then would otherwise keep the screen waiting for ever.
    int iValue = vWWW->a_iSize();
    float fTime = engine::Time::UnscaledDelta();
    while (true) {
        co_await engine::NextFrame();
        // A finished request is its worker's to take, even when its last window was slow.
        if (vWWW->a_bERROR() || vWWW->IsDone()) {
            co_return;
        }
        if (fTime < m_fAliveTime) {
            fTime += engine::Time::UnscaledDelta();
            continue;
        }
        const int iNow = vWWW->a_iSize();
        if (static_cast<float>(iNow - iValue) < kStallFloorBytes * fTime) {
            vWWW->Dispose();
            co_return;
        }
        iValue = iNow;
        fTime = engine::Time::UnscaledDelta();
    }
}

std::string JQ_PatchUI::EscapeURL(const std::string& strURL)
{
    const std::size_t iSlash = strURL.find_last_of("/\\");
    const std::string strFolder = iSlash == std::string::npos ? "" : strURL.substr(0, iSlash) + "/";
    std::string strName = engine::UrlEncode(iSlash == std::string::npos ? strURL : strURL.substr(iSlash + 1));
    // Form encoding writes a blank as "+".
    for (std::size_t i = strName.find("%20"); i != std::string::npos; i = strName.find("%20", i + 1)) {
        strName.replace(i, 3, "+");
    }
    return strFolder + strName;
}

bool JQ_PatchUI::IsSafeLocalPath(std::string_view strLocalPath)
{
    return Encryptor::IsPatchFilePath(strLocalPath);
}

void JQ_PatchUI::CancelDownloadAndQuit()
{
    for (const int iPatchID : m_vPatchIDs) {
        if (iPatchID < 0 || iPatchID >= static_cast<int>(m_vPatchFiles.size())) {
            continue;
        }
        const int iVersion = m_vPatchFiles[static_cast<std::size_t>(iPatchID)].a_iVersion();
        m_iLatestVersion = std::min(m_iLatestVersion, iVersion < 1 ? 0 : iVersion - 1);
    }
    m_iLatestVersion = std::max(m_iLatestVersion, JQ_ResMGR::a_iBundleVersion());
    JQ_ResMGR::a_inst()->SaveLocalConfig(m_iLatestVersion);
    QuitApplication();
}

// Global bundles.

void JQ_PatchUI::LoadGlobalAssetBundles()
{
    StartRoutine(LoadGlobalABs());
}

engine::Routine JQ_PatchUI::LoadGlobalABs()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    vResMGR->SaveLocalConfig(m_iLatestVersion);
    ResetVersionLabel();

    const std::vector<LoadAB> vLoadABs = {
        [vResMGR] { return vResMGR->InitAtlasAsset(); },   [vResMGR] { return vResMGR->ReloadBaseAsset(); },
        [vResMGR] { return vResMGR->InitDefaultAsset(); }, [vResMGR] { return vResMGR->InitSoundAsset(); },
        [vResMGR] { return vResMGR->InitFXAsset(); },      [vResMGR] { return vResMGR->InitUIAsset(); },
        [vResMGR] { return vResMGR->InitLoadUIAsset(); },
    };
    auto vBundleMap = StartRoutine(vResMGR->InitializeAssetBundle());
    JQ_Progress::a_inst()->Init(0.0f, 1.0f, 0.0f, 1.0f);
    EnableProgressBar(true);
    if (m_vProgressLabel) {
        m_vProgressLabel->SetText(engine::Localization::Get(m_strLoadABs));
    }
    m_eSTEP = STEP::LoadABs;

    std::vector<engine::RoutineHandle> vLoads;
    for (const auto& fLoad : vLoadABs) {
        vLoads.push_back(StartRoutine(fLoad()));
    }
    for (const auto& vLoad : vLoads) {
        co_await vLoad;
    }
    co_await vBundleMap;

    JQ_Progress::a_inst()->Clear();
    EnableProgressBar(false);
    if (!vResMGR->HasGlobalAssetBundles()) {
        OnGlobalABsFailed();
        co_return;
    }
    if (m_vFinishCtrl) {
        m_vFinishCtrl->SetActive(true);
    }
    m_eSTEP = STEP::LoadLoginUI;
}

void JQ_PatchUI::OnGlobalABsFailed()
{
    // A bundle is missing or damaged although the recorded version says it came in:
    // the content is fetched again from version 0. That is recorded first, so that a
    // quit meanwhile refetches it on the next start too.
    m_eSTEP = STEP::CheckNetwork;
    m_iLatestVersion = 0;
    JQ_ResMGR::a_inst()->SaveLocalConfig(0);
    ResetVersionLabel();
    if (!m_bRefetched) {
        m_bRefetched = true;
        GetPatchList();
        return;
    }
    RetryOrQuitBox("text_key_error_connect", ENGINE_CALLBACK(SelfAs<JQ_PatchUI>(), JQ_PatchUI, GetPatchList));
}

// Per frame and the back key.

void JQ_PatchUI::OnFrame()
{
    JQ_UIBase::OnFrame();
    if (m_eSTEP == STEP::LoadABs) {
        ResetProgressValue(JQ_Progress::a_inst()->GetValue() * 1.2f, true);
    } else if (m_eSTEP == STEP::DownloadPatch && !m_bERROR && !m_vPatchFiles.empty()) {
        const float fValue = JQ_Progress::a_inst()->GetValue();
        const float fRemaining = static_cast<float>(m_dicPatchFiles.size());
        const float fTotal = static_cast<float>(m_vPatchFiles.size());
        ResetProgressValue((fValue - fRemaining) / fTotal + 1.0f, false);
        ResetDownloadValue(fValue);
    }
}

void JQ_PatchUI::OnTouchBackButton()
{
    const bool bDownloading = m_eSTEP == STEP::DownloadPatch && !m_bERROR;
    if (m_vQuitMsgUI && !bDownloading) {
        DestroyUI(m_vQuitMsgUI);
        CloseQuitMsgUI();
    }
    if (!bDownloading || !engine::Input::BackPressed()) {
        return;
    }
    if (m_vQuitMsgUI) {
        DestroyUI(m_vQuitMsgUI);
        CloseQuitMsgUI();
    } else {
        OnQuitApplication();
    }
}

// Bars and labels.

void JQ_PatchUI::ResetVersionLabel()
{
    if (m_vVersionNUM) {
        m_vVersionNUM->SetText(JQ_ResMGR::a_strAppVersion());
    }
}

void JQ_PatchUI::ResetProgressValue(float fValue, bool bReset)
{
    ResetProgressValue(m_vProgressBar, m_vProgressNUM, fValue, bReset);
}

void JQ_PatchUI::ResetDownloadValue(float fValue)
{
    ResetProgressValue(m_vDownloadBar, m_vDownloadNUM, fValue, true);
}

void JQ_PatchUI::ResetProgressValue(Ref<engine::ProgressBar> vBar, Ref<engine::Label> vLabel, float fValue,
                                    bool bReset)
{
    if (!vBar) {
        return;
    }
    if (!bReset) {
        fValue = std::min(1.0f, std::max(vBar->Value(), fValue));
    }
    vBar->SetValue(std::clamp(fValue, 0.0f, 1.0f));
    if (vLabel) {
        vLabel->SetText(fmt::format("{0}%", engine::TruncToInt(vBar->Value() * 100.0f)));
    }
}

void JQ_PatchUI::EnableProgressBar(bool bEnable)
{
    EnableProgressBar(m_vProgressBar, bEnable);
}

void JQ_PatchUI::EnableDownloadBar(bool bEnable)
{
    EnableProgressBar(m_vDownloadBar, bEnable);
}

void JQ_PatchUI::EnableProgressBar(Ref<engine::ProgressBar> vBar, bool bEnable)
{
    if (vBar) {
        vBar->GetObject()->SetActive(bEnable);
    }
}

void JQ_PatchUI::RetryOrQuitBox(const std::string& strKEY, Shared<Callback> vRetry, Shared<Callback> vQuit)
{
    if (!vQuit) {
        vQuit = ENGINE_CALLBACK(SelfAs<JQ_PatchUI>(), JQ_UIBase, QuitApplication);
    }
    MessageBox(JQ_MBType::TwoButton, engine::Localization::Get(strKEY),
               {"text_key_ui_popup_retry", "text_key_ui_quit"}, {{std::move(vRetry)}, {std::move(vQuit)}},
               false);
}
