// Web assets: banners, package pictures and buttons fetched as one-asset bundles and
// kept under "/Banner/" until the server's version of the item changes.

#include <fmt/format.h>

#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/World.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_Log.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_WWW.h"
#include "game/shop/JQ_WebDownData.h"
#include "game/shop/JQ_WebDownloadType.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

constexpr const char* kKorean = "한국어";

// The name comes from the server and becomes a file name under the cache folder: it
// must stay one plain element there.
bool IsSafeAssetName(const std::string& strName)
{
    // The length 3 is spelled out because the set ends in a zero byte. As a plain C string it
    // would stop after the backslash, and a name with an embedded zero would pass.
    return !strName.empty() && strName != "." && strName != ".." &&
           strName.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// Nothing is put between folder and name, so a_strShopBannerPath has to end in a separator.
// Reading and writing both build their path here, which keeps them on the same file.
std::string CachePathOf(const std::string& strAssetName)
{
    return fmt::format("{0}{1}", JQ_ResMGR::a_strShopBannerPath(), strAssetName);
}

// The one asset of that name in a downloaded bundle, whatever its kind.
Shared<JQ_Asset> NamedAsset(const Shared<engine::Bundle>& vBundle, const std::string& strName)
{
    // The first kind that matches wins: if a picture and a text share the name, the picture is
    // taken.
    for (auto eKind : {engine::AssetKind::Picture, engine::AssetKind::Template, engine::AssetKind::Text,
                       engine::AssetKind::Bytes}) {
        if (vBundle->HasAsset(strName, eKind)) {
            return JQ_Asset::FromBundle(vBundle, strName, eKind);
        }
    }
    return nullptr;
}

// Appends the asset and closes the bundle, keeping what was loaded from it.
void TakeAsset(const Shared<std::vector<Shared<JQ_Asset>>>& vAssets, const Shared<engine::Bundle>& vBundle,
               const std::string& strName)
{
    auto vAsset = NamedAsset(vBundle, strName);
    // The bundle is closed below even when no asset matched or the caller gave no list.
    if (vAsset && vAssets) {
        vAssets->push_back(vAsset);
    }
    vBundle->Close(false);
}

void ShowWaitUI(const Ref<engine::Object>& vWaitUI, bool bShow)
{
    // The download loop comes here in every frame while the retry box is open, so SetActive is
    // called only when the state really changes.
    if (vWaitUI && vWaitUI->IsActiveSelf() != bShow) {
        vWaitUI->SetActive(bShow);
    }
}

} // namespace

std::string JQ_ResMGR::GetRemoteAssetName(const std::string& strName, JQ_WebDownloadType eTYPE)
{
    // Localization data and Korean use the plain name. In another language "event" becomes
    // "event_EN".
    if (eTYPE == JQ_WebDownloadType::localization || engine::Localization::Language() == kKorean) {
        return strName;
    }
    return fmt::format("{0}_EN", strName);
}

// Loads the copy that DoLoadRemoteAssetFromWWW stored under the same derived name. Failure is not
// returned: the caller sees it only as a list that has not grown.
engine::Routine JQ_ResMGR::LoadRemoteAssetFromLocal(Shared<std::vector<Shared<JQ_Asset>>> vAssets,
                                                    Shared<JQ_WebDownData> vData)
{
    if (!vData) {
        co_return;
    }
    const std::string strAssetName = GetRemoteAssetName(vData->a_strFileName(), vData->a_eType());
    // Both names are checked because the suffix can hide a bad one: ".." would become ".._EN" and
    // an empty name "_EN", and both of those pass.
    if (!IsSafeAssetName(vData->a_strFileName()) || !IsSafeAssetName(strAssetName)) {
        JQ_Log::Warning(this, "refused web asset name \"" + vData->a_strFileName() + "\"");
        co_return;
    }
    const std::string strPath = CachePathOf(strAssetName);
    auto vLoad = engine::Bundle::OpenAsync(strPath);
    co_await engine::WaitFor{vLoad};
    auto vBundle = vLoad->GetBundle();
    if (!vBundle) {
        // A broken copy would stay in the way; without it the next visit downloads
        // the asset again.
        JQ_Log::Warning(this, vLoad->Error());
        if (engine::FileExists(strPath)) {
            (void)engine::RemoveAll(strPath);
        }
        co_return;
    }
    TakeAsset(vAssets, vBundle, strAssetName);
}

// Steers the download through m_eRemoteAssetSTEP. An attempt ends in Completed, or in Wait after a
// connection error, until the message box sets the next step. The step is a single field of this
// object, so two of these routines must not overlap, or each would change the other's course.
engine::Routine JQ_ResMGR::LoadRemoteAssetFromWWW(Shared<std::vector<Shared<JQ_Asset>>> vAssets,
                                                  Shared<JQ_WebDownData> vData, Ref<engine::Object> vWaitUI)
{
    if (!vData) {
        co_return;
    }
    const std::string strAssetName = GetRemoteAssetName(vData->a_strFileName(), vData->a_eType());
    const std::string strURL = fmt::format("{0}/{1}", vData->a_strURL(), strAssetName);
    m_eRemoteAssetSTEP = REMOTE_ASSET_STEP::Download;
    // Only the server's name is checked here; DoLoadRemoteAssetFromWWW checks the derived one
    // before it makes a request. Completed lets the loop end on its first pass without a download.
    if (!IsSafeAssetName(vData->a_strFileName())) {
        JQ_Log::Warning(this, "refused web asset name \"" + vData->a_strFileName() + "\"");
        m_eRemoteAssetSTEP = REMOTE_ASSET_STEP::Completed;
    }
    while (true) {
        switch (m_eRemoteAssetSTEP) {
        case REMOTE_ASSET_STEP::Completed:
            // The wait object is switched on again even after the player ignored the error, and
            // this routine does not hide it afterwards.
            ShowWaitUI(vWaitUI, true);
            co_return;
        case REMOTE_ASSET_STEP::Download:
            ShowWaitUI(vWaitUI, true);
            co_await DoLoadRemoteAssetFromWWW(vAssets, strURL, strAssetName);
            break;
        case REMOTE_ASSET_STEP::Wait:
            // The retry box is open.
            ShowWaitUI(vWaitUI, false);
            // Without this pause the loop would spin within one frame, and the button that changes
            // the step could not be handled.
            co_await engine::NextFrame();
            break;
        }
    }
}

// Makes one attempt and leaves the next step in m_eRemoteAssetSTEP. Once the request exists, each
// way out has to dispose it.
engine::Routine JQ_ResMGR::DoLoadRemoteAssetFromWWW(Shared<std::vector<Shared<JQ_Asset>>> vAssets,
                                                    std::string strURL, std::string strAssetName)
{
    if (!IsSafeAssetName(strAssetName)) {
        JQ_Log::Warning(this, "refused web asset name \"" + strAssetName + "\"");
        m_eRemoteAssetSTEP = REMOTE_ASSET_STEP::Completed;
        co_return;
    }
    auto vWWW = Shared<JQ_WWW>::Make(strURL);
    auto vWatchdog = StartRoutine(CheckAlive(vWWW));
    co_await StartRoutine(vWWW->WaitForWWW());
    // CheckAlive looks for an error or a stall, not for success, so it is stopped here as soon as
    // the request is over.
    StopRoutine(vWatchdog);

    if (vWWW->a_bERROR()) {
        // Set before the box opens: set afterwards, it would overwrite the choice of a callback
        // that had already run.
        m_eRemoteAssetSTEP = REMOTE_ASSET_STEP::Wait;
        UIObject vBox;
        if (auto vCurrentUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
            auto vSelf = SelfAs<JQ_ResMGR>();
            auto fStep = [&](REMOTE_ASSET_STEP eStep) {
                return CallbackList{ENGINE_CALLBACK(vSelf, JQ_ResMGR, ResetRemoteAssetSTEP, eStep)};
            };
            // The entry after the buttons runs when the box goes without a button (a
            // scene change): that counts as ignoring.
            vBox = vCurrentUI->MessageBox(
                JQ_MBType::TwoButton, engine::Localization::Get("text_key_error_connect"),
                {"text_key_ui_popup_retry", "text_key_ui_ignore"},
                {fStep(REMOTE_ASSET_STEP::Download), fStep(REMOTE_ASSET_STEP::Completed),
                 fStep(REMOTE_ASSET_STEP::Completed)},
                false);
        }
        // No box, no button to wait for.
        if (!vBox) {
            // Left at Wait, the loop in LoadRemoteAssetFromWWW would never end.
            m_eRemoteAssetSTEP = REMOTE_ASSET_STEP::Completed;
        }
        vWWW->Dispose();
        co_return;
    }
    auto vBundle = vWWW->a_vAssetBundle();
    // An answer without a bundle is not a connection error: no retry is offered and nothing is
    // written to the cache.
    if (!vBundle) {
        m_eRemoteAssetSTEP = REMOTE_ASSET_STEP::Completed;
        vWWW->Dispose();
        co_return;
    }

    const std::string strPath = CachePathOf(strAssetName);
    // A folder with the name of the file would stand in the way of the write.
    if (engine::DirectoryExists(strPath)) {
        (void)engine::RemoveAll(strPath);
    }
    // A failed write is only logged, because the bundle already in memory can still be used for
    // this visit.
    if (auto vWritten = engine::WriteFileAtomic(strPath, vWWW->a_vBytes()); !vWritten) {
        JQ_Log::Warning(this, vWritten.Error());
    }
    TakeAsset(vAssets, vBundle, strAssetName);
    m_eRemoteAssetSTEP = REMOTE_ASSET_STEP::Completed;
    // Disposed last, after the bytes have been stored and the asset taken.
    vWWW->Dispose();
}

engine::Routine JQ_ResMGR::CheckAlive(Shared<JQ_WWW> vWWW)
{
    while (true) {
        if (vWWW->a_bERROR()) {
            co_return;
        }
        const float fProgress = vWWW->a_fProgress();
        // Unscaled time keeps the window running while the game's own time is slowed or stopped.
        float fTime = engine::Time::UnscaledDelta();
        while (fTime < m_fAliveTime) {
            co_await engine::NextFrame();
            if (vWWW->a_bERROR()) {
                co_return;
            }
            fTime += engine::Time::UnscaledDelta();
        }
        if (vWWW->a_fProgress() <= fProgress) {
            // A disposed request counts as failed, which ends the wait for it.
            vWWW->Dispose();
            co_return;
        }
    }
}
