// Asset bundles: the bundle map, the global bundles, the scene bundle and preloading.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Log.h"
#include "game/foundation/JQ_Progress.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_WWW.h"

namespace {

// Maps scene and asset names to bundle files, opens those files in the background and holds the
// opened bundles until they are closed or replaced. InitializeAssetBundle fills the two name maps
// that PreLoadSceneBundle and PreLoadOBJs search, so it runs before them; only a scene held by the
// bundle already open is reached without a map. Long-lived bundles sit in m_vGlobalAssets, one
// slot a BUNDLE_TYPE, the current scene's in m_vSceneAsset with its name in m_strSceneAsset, and
// other preloaded ones in m_dicAssetBundleCache. A failed open logs a warning and leaves a null
// handle, which later steps test for.
constexpr int kBundleTypeCount = static_cast<int>(JQ_ResMGR::BUNDLE_TYPE::Count);
// The slots below this count are the global bundles PreLoadAssetBundle takes templates from. The
// order of BUNDLE_TYPE therefore matters: a type placed at or after TemplateTypeCount is not
// matched there.
constexpr int kTemplateTypeCount = static_cast<int>(JQ_ResMGR::BUNDLE_TYPE::TemplateTypeCount);

// Adds each decoded name of the list to the map unless an earlier bundle has it.
void MapNames(engine::OrderedMap<std::string, std::string>& dicDir, const engine::Json& vNames,
              const std::string& strBundleName)
{
    for (const auto& vName : vNames.Items()) {
        // Names are stored as Base64 text; one that does not decode is skipped and the rest of the
        // list is still mapped.
        if (auto strName = engine::Base64DecodeText(vName.Text())) {
            // try_emplace keeps the first entry: a name listed by bundle A and later by bundle B
            // stays with A.
            dicDir.try_emplace(std::move(*strName), strBundleName);
        }
    }
}

// Opens a bundle file in the background, with the progress bar following it.
std::shared_ptr<engine::BundleLoad> OpenTracked(const std::string& strPath)
{
    auto vLoad = engine::Bundle::OpenAsync(strPath);
    JQ_Progress::a_inst()->Add(std::shared_ptr<engine::Operation>(vLoad));
    return vLoad;
}

// Call it only once the load has been waited for. A failed load gives a null bundle after a
// warning, so callers can store the result as it is and test it later.
Shared<engine::Bundle> OpenedBundle(const std::shared_ptr<engine::BundleLoad>& vLoad)
{
    if (!vLoad->GetBundle()) {
        JQ_Log::Warning(JQ_ResMGR::StaticClass(), vLoad->Error());
    }
    return vLoad->GetBundle();
}

// Assets inside a bundle are asked for by file name, while the caches and the bundle map use the
// whole path.
std::string FileNameOf(const std::string& strPath)
{
    return std::string(engine::FileNamePart(strPath));
}

} // namespace

engine::Routine JQ_ResMGR::InitializeAssetBundle()
{
    // Both maps are emptied before the wait, so a map that fails to load leaves them empty instead
    // of holding names from an earlier one.
    m_dicSceneBundleDir.clear();
    m_dicAssetBundleDir.clear();
    // A map file on disk is preferred; the first one serves as long as none is there.
    const std::string strURL = engine::FileExists(a_strAssetBundleConfigPath())
                                   ? a_strAssetBundleConfigURL()
                                   : a_strFirstAssetBundleConfigURL();
    auto vWWW = Shared<JQ_WWW>::Make(strURL);
    co_await StartRoutine(vWWW->WaitForWWW());
    auto vRead = JQ_JSONCtrl::LoadFromWWW(vWWW);
    // Disposed only after the JSON has been read out of the request, and before the error check so
    // that both outcomes release it.
    vWWW->Dispose();
    if (!vRead) {
        JQ_Log::Warning(this, "no bundle map: " + vRead.Error());
        co_return;
    }
    for (const auto& [strBundleName, vBundle] : vRead.Value().Members()) {
        MapNames(m_dicSceneBundleDir, vBundle["Scenes"], strBundleName);
        MapNames(m_dicAssetBundleDir, vBundle["Assets"], strBundleName);
    }
}

// Takes the base bundle from a web request the caller has made, not from the assets path. With no
// request the slot keeps what it had.
engine::Routine JQ_ResMGR::InitBaseAsset(Shared<JQ_WWW> vWWW)
{
    if (!vWWW) {
        co_return;
    }
    co_await StartRoutine(vWWW->WaitForWWW());
    m_vGlobalAssets[static_cast<int>(BUNDLE_TYPE::Base)] = vWWW->a_vAssetBundle();
}

engine::Routine JQ_ResMGR::InitPatchUIAsset(Shared<JQ_WWW> vWWW)
{
    if (!vWWW) {
        co_return;
    }
    co_await StartRoutine(vWWW->WaitForWWW());
    // Held as the scene bundle, so the patch scene opens from it and the next scene
    // change treats it as the current one.
    m_strSceneAsset = m_vGlobalAssetNames[static_cast<int>(BUNDLE_TYPE::PatchUI)];
    m_vSceneAsset = vWWW->a_vAssetBundle();
}

// The common path of the Init...Asset routines below: opens the file named for the type, waits,
// and stores the result in the type's slot. A failure stores null, which HasGlobalAssetBundles
// reports. It does not close a bundle already in the slot, so a caller that reloads closes it
// first, as ReloadBaseAsset does.
engine::Routine JQ_ResMGR::InitGlobalAssetBundle(BUNDLE_TYPE eType)
{
    const int iType = static_cast<int>(eType);
    if (iType >= kBundleTypeCount) {
        co_return;
    }
    auto vLoad = OpenTracked(a_strAssetsPath() + m_vGlobalAssetNames[iType]);
    co_await engine::WaitFor{vLoad};
    m_vGlobalAssets[iType] = OpenedBundle(vLoad);
}

engine::Routine JQ_ResMGR::InitDefaultAsset()
{
    co_await InitGlobalAssetBundle(BUNDLE_TYPE::Default);
}

engine::Routine JQ_ResMGR::InitSoundAsset()
{
    co_await InitGlobalAssetBundle(BUNDLE_TYPE::Sound);
}

engine::Routine JQ_ResMGR::InitFXAsset()
{
    co_await InitGlobalAssetBundle(BUNDLE_TYPE::FX);
}

engine::Routine JQ_ResMGR::InitUIAsset()
{
    co_await InitGlobalAssetBundle(BUNDLE_TYPE::UI);
}

engine::Routine JQ_ResMGR::InitAtlasAsset()
{
    co_await InitGlobalAssetBundle(BUNDLE_TYPE::Atlas);
}

engine::Routine JQ_ResMGR::InitLoadUIAsset()
{
    co_await InitGlobalAssetBundle(BUNDLE_TYPE::LoadUI);
}

engine::Routine JQ_ResMGR::ReloadBaseAsset()
{
    // Objects already loaded from the old file stay usable.
    auto& vBase = m_vGlobalAssets[static_cast<int>(BUNDLE_TYPE::Base)];
    // The old handle is closed and dropped before the file is opened again, so the slot is null
    // during the wait and stays null when the reload fails.
    if (vBase) {
        vBase->Close(false);
        vBase = nullptr;
    }
    co_await InitGlobalAssetBundle(BUNDLE_TYPE::Base);
}

// The check that the bundles on disk are complete and can be opened. It goes from cheap to costly:
// first the global slots, then the login scene's entry in the map, then an open of each bundle the
// map names. The first failure is logged and ends the check.
bool JQ_ResMGR::HasGlobalAssetBundles() const
{
    // The patch screen's own bundle is opened before the patch and is not reloaded.
    for (int iType = 0; iType < kBundleTypeCount; ++iType) {
        if (iType != static_cast<int>(BUNDLE_TYPE::PatchUI) && !m_vGlobalAssets[iType]) {
            JQ_Log::Warning(this,
                            std::string("global bundle ") + m_vGlobalAssetNames[iType] + " did not load");
            return false;
        }
    }
    // The login scene comes next, so the map must name it.
    const auto vLogin = m_dicSceneBundleDir.find(JQ_Constant::m_strSceneLogin);
    if (vLogin == m_dicSceneBundleDir.end()) {
        JQ_Log::Warning(this, std::string("the bundle map names no ") + JQ_Constant::m_strSceneLogin);
        return false;
    }
    // A set, because many names share one bundle: ten scenes and assets in two files mean two
    // trial opens, not ten.
    std::set<std::string> vBundleNames;
    for (const auto* dicDir : {&m_dicSceneBundleDir, &m_dicAssetBundleDir}) {
        for (const auto& [strName, strBundleName] : *dicDir) {
            vBundleNames.insert(strBundleName);
        }
    }
    // Each one opens and closes again at once: a damaged scene bundle would otherwise
    // show only when its scene is asked for, with no patch left to mend it.
    for (const auto& strBundleName : vBundleNames) {
        if (!OpenAssetBundle(strBundleName)) {
            JQ_Log::Warning(this, "bundle " + strBundleName + " does not open");
            return false;
        }
    }
    return true;
}

// Drops the global bundles together with what was loaded from them. The slots are null afterwards,
// so the Init routines have to run again before anything needs a global bundle.
void JQ_ResMGR::ClearGlobalAssetBundles()
{
    for (auto& vBundle : m_vGlobalAssets) {
        if (vBundle) {
            vBundle->Close(true);
            vBundle = nullptr;
        }
    }
    // The cached assets came from bundles just closed, so the caches are emptied in the same call
    // and no lookup can return one of them.
    m_dicGlobalCache.clear();
    CachingDataClear(true);
}

// Closes the bundles opened for preloads and forgets the assets cached from them. The global
// bundles and m_dicGlobalCache are left alone. The flag is handed to Close; false is the value
// that leaves objects already loaded usable.
void JQ_ResMGR::CachingDataClear(bool bUnloadAll)
{
    for (auto& [strName, vBundle] : m_dicAssetBundleCache) {
        if (vBundle) {
            vBundle->Close(bUnloadAll);
        }
    }
    m_dicAssetBundleCache.clear();
    m_dicCache.clear();
}

// Makes the bundle holding the scene the current one. Three cases end without opening a file: the
// scene is unmapped but the held bundle has it, it is unmapped and unknown, or its bundle is the
// one already held. Otherwise the old bundle is closed before the new one opens.
engine::Routine JQ_ResMGR::PreLoadSceneBundle(std::string strLoadScene)
{
    // Taken out of the member first, so m_vSceneAsset is null during the wait below and never
    // refers to a bundle that has been closed. The paths that keep the bundle put it back.
    auto vPrevious = std::exchange(m_vSceneAsset, nullptr);
    const auto vMapped = m_dicSceneBundleDir.find(strLoadScene);
    if (vMapped == m_dicSceneBundleDir.end()) {
        // Without a readable map the patch scene is still reached from the bundle that
        // holds it.
        if (vPrevious && vPrevious->HasScene(strLoadScene)) {
            m_vSceneAsset = vPrevious;
            co_return;
        }
        m_strSceneAsset.clear();
        if (vPrevious) {
            vPrevious->Close(false);
        }
        co_return;
    }
    // Copied, not referenced: the map may be cleared and refilled while this routine waits for the
    // file.
    const std::string strBundleName = vMapped->second;
    // Two scenes in one bundle: going from one to the other keeps the bundle open instead of
    // closing and loading the same file.
    if (strBundleName == m_strSceneAsset) {
        m_vSceneAsset = vPrevious;
        co_return;
    }
    if (vPrevious) {
        vPrevious->Close(false);
    }
    // Cleared before the wait and set again only on success. A name left behind after a failure
    // would match on the next change and skip the open.
    m_strSceneAsset.clear();
    auto vLoad = OpenTracked(a_strAssetsPath() + strBundleName);
    co_await engine::WaitFor{vLoad};
    // A bundle that does not open leaves no scene bundle, so the next change tries it again.
    m_vSceneAsset = OpenedBundle(vLoad);
    if (m_vSceneAsset) {
        m_strSceneAsset = strBundleName;
    }
}

std::optional<std::string> JQ_ResMGR::GetBundlePath(const std::string& strPath) const
{
    // The path is lowered before the search, so an entry is found only if its decoded name is in
    // lower case. The caches are searched with the path as given.
    const auto vMapped = m_dicAssetBundleDir.find(engine::ToLowerAscii(strPath));
    if (vMapped == m_dicAssetBundleDir.end()) {
        return std::nullopt;
    }
    return a_strAssetsPath() + vMapped->second;
}

// Loads templates ahead of use in two passes: it opens each needed bundle once, then takes the
// assets from them. fMIN and fRANGE are the part of the progress bar it may fill. With fMIN 0,
// fRANGE 1, two bundles and four targets, each bundle gets 0.25 and each target (1 - 0.5) / 4 =
// 0.125.
engine::Routine JQ_ResMGR::PreLoadOBJs(std::vector<std::string> vPATHs, float fMIN, float fRANGE)
{
    struct Target {
        std::string strPath;
        std::string strBundleName;
    };
    std::vector<Target> vTargets;
    for (const auto& strPath : vPATHs) {
        const bool bRepeat = std::any_of(vTargets.begin(), vTargets.end(),
                                         [&](const Target& vTarget) { return vTarget.strPath == strPath; });
        // Empty paths, repeats and assets already cached are left out here, so they take no share
        // of the progress and do not cause a bundle to open.
        if (strPath.empty() || bRepeat || m_dicGlobalCache.contains(strPath) ||
            m_dicCache.contains(strPath)) {
            continue;
        }
        vTargets.push_back({strPath, {}});
    }
    if (vTargets.empty()) {
        co_return;
    }

    // The end is fixed before fMIN moves. When no bundle is needed fMIN has not moved and the
    // targets share the whole range.
    const float fMAX = fMIN + fRANGE;
    std::vector<std::string> vBundleNames;
    for (auto& vTarget : vTargets) {
        const auto vMapped = m_dicAssetBundleDir.find(engine::ToLowerAscii(vTarget.strPath));
        if (vMapped == m_dicAssetBundleDir.end()) {
            // The target stays in the list with an empty bundle name: it still advances the bar
            // below but is not loaded.
            continue;
        }
        vTarget.strBundleName = vMapped->second;
        if (std::find(vBundleNames.begin(), vBundleNames.end(), vMapped->second) == vBundleNames.end()) {
            vBundleNames.push_back(vMapped->second);
        }
    }

    // Half of the range goes to opening the bundles, the rest to the assets.
    auto dicBUNDLEs = Shared<BundleMap>::Make();
    if (!vBundleNames.empty()) {
        const float fStep = fRANGE * 0.5f / static_cast<float>(vBundleNames.size());
        for (const auto& strBundleName : vBundleNames) {
            JQ_Progress::a_inst()->Init(fMIN, fStep, 0.0f, 1.0f);
            fMIN += fStep;
            co_await PreLoadAssetBundle(dicBUNDLEs, strBundleName);
        }
    }
    const float fStep = (fMAX - fMIN) / static_cast<float>(vTargets.size());
    for (const auto& vTarget : vTargets) {
        JQ_Progress::a_inst()->Init(fMIN, fStep, 0.0f, 1.0f);
        fMIN += fStep;
        if (vTarget.strBundleName.empty()) {
            continue;
        }
        const auto vBundle = dicBUNDLEs->find(vTarget.strBundleName);
        // Null when the bundle did not open; its targets are passed over and the others still
        // load.
        if (vBundle != dicBUNDLEs->end() && vBundle->second) {
            PreLoadAsset(vBundle->second, vTarget.strPath);
        }
    }
    JQ_Progress::a_inst()->Clear();
}

// Puts one opened bundle into the caller's map, from the first source that has it: a global slot,
// the bundle cache, or the file.
engine::Routine JQ_ResMGR::PreLoadAssetBundle(Shared<BundleMap> dicBUNDLEs, std::string strBundleName)
{
    if (!dicBUNDLEs || strBundleName.empty() || dicBUNDLEs->contains(strBundleName)) {
        co_return;
    }
    for (int i = 0; i < kTemplateTypeCount; ++i) {
        if (strBundleName != m_vGlobalAssetNames[i]) {
            continue;
        }
        // A global bundle not open yet is opened into its own slot and not into
        // m_dicAssetBundleCache, so CachingDataClear does not close it.
        if (!m_vGlobalAssets[i]) {
            auto vLoad = OpenTracked(a_strAssetsPath() + strBundleName);
            co_await engine::WaitFor{vLoad};
            m_vGlobalAssets[i] = OpenedBundle(vLoad);
        }
        dicBUNDLEs->insert_or_assign(strBundleName, m_vGlobalAssets[i]);
        co_return;
    }
    if (auto vCached = m_dicAssetBundleCache.find(strBundleName); vCached != m_dicAssetBundleCache.end()) {
        dicBUNDLEs->insert_or_assign(strBundleName, vCached->second);
        co_return;
    }
    auto vLoad = OpenTracked(a_strAssetsPath() + strBundleName);
    co_await engine::WaitFor{vLoad};
    auto vBundle = OpenedBundle(vLoad);
    // A null result is cached too, so a file that failed is not tried again by a preload until
    // CachingDataClear has run.
    m_dicAssetBundleCache.insert_or_assign(strBundleName, vBundle);
    dicBUNDLEs->insert_or_assign(strBundleName, vBundle);
}

// Caches one template under its full path. With a bundle the asset is looked up by file name, with
// a null bundle by path among the resources. An asset that is not found is not cached, so a later
// call tries again.
void JQ_ResMGR::PreLoadAsset(Shared<engine::Bundle> vBundle, const std::string& strPath)
{
    if (strPath.empty() || m_dicGlobalCache.contains(strPath) || m_dicCache.contains(strPath)) {
        return;
    }
    // Preloads are object templates: unit models and windows.
    auto vAsset = vBundle ? JQ_Asset::FromBundle(vBundle, FileNameOf(strPath), engine::AssetKind::Template)
                          : JQ_Asset::FromResources(strPath, engine::AssetKind::Template);
    if (vAsset) {
        m_dicCache.insert_or_assign(strPath, vAsset);
    }
}
