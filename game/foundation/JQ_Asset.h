#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/io/ByteVector.h"
#include "engine/scene/Bundle.h"

namespace engine {
class Object;
}

// One asset loaded by resource path: a template, a text or picture bytes. Templates
// belong to the bundle or the built-in resources they came from, so the handle reads
// empty once that bundle is unloaded.
struct JQ_Asset {
    // The asset of that name (resource path or its last element) and kind in an open
    // bundle; none when the bundle is missing or closed or lacks it.
    static engine::Shared<JQ_Asset> FromBundle(const engine::Shared<engine::Bundle>& vBundle,
                                               std::string_view strName, engine::AssetKind eKind);
    // The asset at that resource path among the built-in resources.
    static engine::Shared<JQ_Asset> FromResources(std::string_view strPath, engine::AssetKind eKind);

    engine::AssetKind eKind = engine::AssetKind::Template;
    engine::Ref<engine::Object> vTemplate;
    std::string strText;
    engine::ByteVector vBytes;
};
