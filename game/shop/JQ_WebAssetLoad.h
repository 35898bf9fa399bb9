#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {
class Texture;
}

struct JQ_Asset;
class JQ_WebDownData;
enum class JQ_WebDownloadType : std::uint8_t;

// What one run of a web-asset loader carries between its records: the assets of the
// record in hand, whether a stored version was raised, and the wait popup the
// download's retry box hides.
struct JQ_WebAssetLoad {
    engine::Shared<std::vector<engine::Shared<JQ_Asset>>> vAssets =
        engine::Shared<std::vector<engine::Shared<JQ_Asset>>>::Make();
    bool bNeedSave = false;
    engine::Ref<engine::Object> vWaitUI;
};

// Loads one record into vLoad's asset list. The cached copy is used while the stored
// version of its kind (iStoredVersion) is at least the record's and the file is there;
// a copy that does not load is downloaded once more. A download that yields an asset
// raises eGroup's stored version to the record's when iStoredVersion was below it. A
// name that is not a plain file name loads nothing: it comes from the server and would
// be joined to the cache folder.
engine::Routine LoadWebAsset(engine::Shared<JQ_WebAssetLoad> vLoad, engine::Shared<JQ_WebDownData> vData,
                             JQ_WebDownloadType eGroup, int iStoredVersion);

// The picture of the first loaded asset; none when it is missing or no picture.
engine::Shared<engine::Texture> FirstWebTexture(const JQ_WebAssetLoad& vLoad);
