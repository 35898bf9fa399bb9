/*
 * Fills a record's asset list from the cache folder or the server and decodes the first asset as a
 * texture. LoadWebAsset clears the list first, so an empty list afterwards means that nothing
 * loaded. FirstWebTexture reads the same list and is of use only once that routine has finished.
 */
#include "game/shop/JQ_WebAssetLoad.h"

#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "game/foundation/JQ_Asset.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_WebDownData.h"
#include "game/shop/JQ_WebDownloadType.h"

// Both shared handles are taken by value, so the coroutine holds its own shares while it is
// suspended.
engine::Routine LoadWebAsset(engine::Shared<JQ_WebAssetLoad> vLoad, engine::Shared<JQ_WebDownData> vData,
                             JQ_WebDownloadType eGroup, int iStoredVersion)
{
    vLoad->vAssets->clear();
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vData || !vResMGR || !vShopMGR || !JQ_WebDownData::IsPlainFileName(vData->a_strFileName())) {
        co_return;
    }
    const std::string strCached = JQ_ResMGR::a_strShopBannerPath() +
                                  JQ_ResMGR::GetRemoteAssetName(vData->a_strFileName(), vData->a_eType());
    // With stored version 3, a record of version 3 reads the cached file, while one of version 4
    // goes straight to the download.
    if (iStoredVersion >= vData->a_iVersion() && engine::FileExists(strCached)) {
        co_await vResMGR->LoadRemoteAssetFromLocal(vLoad->vAssets, vData);
        if (!vLoad->vAssets->empty()) {
            co_return;
        }
        // The cached copy did not load (the resource manager drops it): without a
        // second download the record would stay blank until its version rises.
    }
    co_await vResMGR->LoadRemoteAssetFromWWW(vLoad->vAssets, vData, vLoad->vWaitUI);
    if (!vLoad->vAssets->empty() && iStoredVersion < vData->a_iVersion()) {
        vShopMGR->SetWebDownVER(eGroup, vData->a_iVersion());
        // Not reset here, so the mark outlasts the later records of the run.
        vLoad->bNeedSave = true;
    }
}

engine::Shared<engine::Texture> FirstWebTexture(const JQ_WebAssetLoad& vLoad)
{
    if (vLoad.vAssets->empty() || !vLoad.vAssets->front() ||
        vLoad.vAssets->front()->eKind != engine::AssetKind::Picture) {
        return nullptr;
    }
    // Bytes that do not decode as PNG also give null.
    auto vTexture = engine::Texture::FromPng(vLoad.vAssets->front()->vBytes);
    return vTexture ? vTexture.Value() : nullptr;
}
