#pragma once

#include <string>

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
    engine::AssetKind eKind = engine::AssetKind::Template;
    engine::Ref<engine::Object> vTemplate;
    std::string strText;
    engine::ByteVector vBytes;
};
