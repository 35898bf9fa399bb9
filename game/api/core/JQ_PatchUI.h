#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "game/ui/JQ_UIBase.h"

namespace engine {
class Json;
class ProgressBar;
} // namespace engine

class JQ_WWW;

// The root screen of "ui_scene_patch": storage permission, network, service status,
// the content files the server names, the global bundles, and then the finish object
// that leads on to the login screen.
class JQ_PatchUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_PatchUI, JQ_UIBase)
public:
    enum class STEP : std::int32_t {
        CheckPermission = 0,
        CheckNetwork = 1,
        DownloadPatch = 2,
        LoadABs = 3,
        LoadLoginUI = 4,
        Count = 5,
    };

    // One content file of the patch list.
    class PatchItemNode {
    public:
        PatchItemNode(std::string strRemotePath, std::string strLocalPath, int iVersion)
            : m_strRemotePath(std::move(strRemotePath)), m_strLocalPath(std::move(strLocalPath)),
              m_iVersion(iVersion)
        {
        }
        const std::string& a_strRemotePath() const { return m_strRemotePath; }
        const std::string& a_strLocalPath() const { return m_strLocalPath; }
        int a_iVersion() const { return m_iVersion; }

    private:
        std::string m_strRemotePath;
        std::string m_strLocalPath;
        int m_iVersion = 0;
    };

    // One global bundle loader, not yet started.
    using LoadAB = std::function<engine::Routine()>;

    static constexpr std::array<const char*, 1> m_strSDWritePermission = {
        "android.permission.WRITE_EXTERNAL_STORAGE"};
    static constexpr const char* m_strPermissionMGR = "com.vorp.solvanelib.PermissionMGR";
    static constexpr const char* m_strCheckRuntimePermissionFN = "hasPermission";
    static constexpr const char* m_strRequestRuntimePermissionFN = "requestPermission";
    static constexpr const char* m_strRPGrantedFN = "OnRPGranted";
    static constexpr const char* m_strCheckRPDeniedFN = "OnCheckRPDenied";
    static constexpr const char* m_strRequestRPDeniedFN = "OnRequestRPDenied";
    static constexpr const char* m_strRequestRP = "RequestRP";
    static constexpr const char* m_strDisposePermissionMGR = "DisposePermissionMGR";
    static constexpr const char* m_strPermissionMSG = "text_key_permission_req";
    static constexpr const char* m_strPermissionDeniedMSG = "text_key_permission_denied";
    static constexpr const char* m_strDownloadPatch = "text_key_download_patch";
    static constexpr const char* m_strLoadABs = "text_key_loading_base_asset";
    static constexpr int m_iProgressNULL = -1;
    static constexpr int m_iCoCount = 2;
    static constexpr float m_fAliveTime = 5.0f;

    // Storage permission.
    void CheckRuntimePermission();
    void RequestRP();
    void OnRPGranted();
    void OnCheckRPDenied();
    void OnRequestRPDenied();
    void DisposePermissionMGR();

    // Network, service status and the patch list.
    void CheckNetworkConnect();
    void CheckService();
    void OnFinishCheckService(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void GetPatchList();
    void OnPatchList(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAppVersionMismatch();

    // Downloads.
    void DownloadAfterNetworkScan();
    void DoStartPatch();
    // A new pass over the entries still missing.
    void DownloadPatchFiles();
    // Records a version that makes the next start fetch the unfinished entries, and quits.
    void CancelDownloadAndQuit();
    engine::Routine ContinueDownload();
    engine::Routine DownloadPatchFile(int iCoIndex, std::string strOutputPath);
    // Disposes the request once it has not grown by a floor of bytes a second over
    // m_fAliveTime seconds.
    engine::Routine CheckAlive(Shared<JQ_WWW> vWWW);
    // The path with its file-name part form-encoded; its folders stay as they are.
    static std::string EscapeURL(const std::string& strURL);
    // A patch list's local path may be written only when it names one of the patch's
    // own files: the bundle map, or a file in the asset or chart folders.
    static bool IsSafeLocalPath(std::string_view strLocalPath);

    // Global bundles and the end of the screen.
    void LoadGlobalAssetBundles();
    engine::Routine LoadGlobalABs();
    void StartUI();
    void PlayMovie();

    // Bars and labels.
    void ResetVersionLabel();
    void ResetProgressValue(float fValue, bool bReset);
    void ResetDownloadValue(float fValue);
    void ResetProgressValue(Ref<engine::ProgressBar> vBar, Ref<engine::Label> vLabel, float fValue,
                            bool bReset);
    void EnableProgressBar(bool bEnable);
    void EnableDownloadBar(bool bEnable);
    void EnableProgressBar(Ref<engine::ProgressBar> vBar, bool bEnable);

    STEP a_eSTEP() const { return m_eSTEP; }
    bool a_bERROR() const { return m_bERROR; }
    int a_iLatestVersion() const { return m_iLatestVersion; }
    // The patch-list entries still to fetch, by list index.
    const engine::OrderedMap<int, PatchItemNode>& a_dicPatchFiles() const { return m_dicPatchFiles; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnTouchBackButton() override;

private:
    // A two-button box: retry runs vRetry, quit runs vQuit (quitting when none).
    void RetryOrQuitBox(const std::string& strKEY, Shared<Callback> vRetry, Shared<Callback> vQuit = nullptr);
    // The global bundles did not all load: record version 0 and fetch the content
    // again, at once the first time, then behind the connect box's Retry.
    void OnGlobalABsFailed();
    // Unpacks a fetched entry from its download file into the data folder and removes
    // the download; why it failed, or empty.
    std::string UnpackPatchFile(const PatchItemNode& vNode, const std::string& strBodyFile,
                                const std::string& strOutputPath);

    engine::OrderedMap<int, PatchItemNode> m_dicPatchFiles;
    std::vector<PatchItemNode> m_vPatchFiles;
    // The plug-in handle is held between the first question and its release.
    bool m_vPermissionMGR = false;
    std::array<int, m_iCoCount> m_vPatchIDs{};
    int m_iProgressID = m_iProgressNULL;
    int m_iPatchID = 0;
    STEP m_eSTEP = STEP::Count;
    bool m_bERROR = false;
    // A download of the current pass failed for want of storage.
    bool m_bStorageFull = false;
    // The global bundles failed to load once and the content was fetched again from
    // version 0.
    bool m_bRefetched = false;
    std::string m_strPatchRoot;
    std::string m_strPathTail;
    std::string m_strPathURL;
    int m_iStorageVersion = 0;
    int m_iLatestVersion = 0;

    // Authored in the scene.
    std::vector<Shared<Callback>> m_vOnStartUI;
    Ref<engine::ProgressBar> m_vProgressBar;
    Ref<engine::Label> m_vProgressLabel;
    Ref<engine::Label> m_vProgressNUM;
    Ref<engine::ProgressBar> m_vDownloadBar;
    Ref<engine::Label> m_vDownloadLabel;
    Ref<engine::Label> m_vDownloadNUM;
    Ref<engine::Label> m_vVersionNUM;
    Ref<engine::Object> m_vFinishCtrl;
};
