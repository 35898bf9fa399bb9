#include "game/foundation/JQ_Asset.h"

#include "engine/scene/Resources.h"

namespace {

// What one source gives for a name and kind, as a cached asset; none when it has none.
template <class Source>
engine::Shared<JQ_Asset> Read(Source&& vSource, std::string_view strName, engine::AssetKind eKind)
{
    auto vAsset = engine::Shared<JQ_Asset>::Make();
    vAsset->eKind = eKind;
    switch (eKind) {
    case engine::AssetKind::Template:
        vAsset->vTemplate = vSource.LoadTemplate(strName);
        return vAsset->vTemplate ? vAsset : nullptr;
    case engine::AssetKind::Text:
        if (auto strText = vSource.LoadText(strName)) {
            vAsset->strText = std::move(*strText);
            return vAsset;
        }
        return nullptr;
    case engine::AssetKind::Picture:
        if (auto vBytes = vSource.LoadPicture(strName)) {
            vAsset->vBytes = std::move(*vBytes);
            return vAsset;
        }
        return nullptr;
    case engine::AssetKind::Bytes:
        if constexpr (requires { vSource.LoadBytes(strName); }) {
            if (auto vBytes = vSource.LoadBytes(strName)) {
                vAsset->vBytes = std::move(*vBytes);
                return vAsset;
            }
        }
        return nullptr;
    }
    return nullptr;
}

struct BuiltIn {
    static engine::Ref<engine::Object> LoadTemplate(std::string_view strPath)
    {
        return engine::Resources::LoadTemplate(strPath);
    }
    static std::optional<std::string> LoadText(std::string_view strPath)
    {
        return engine::Resources::LoadText(strPath);
    }
    static std::optional<engine::ByteVector> LoadPicture(std::string_view strPath)
    {
        return engine::Resources::LoadPicture(strPath);
    }
};

} // namespace

engine::Shared<JQ_Asset> JQ_Asset::FromBundle(const engine::Shared<engine::Bundle>& vBundle,
                                              std::string_view strName, engine::AssetKind eKind)
{
    if (!vBundle || vBundle->IsClosed()) {
        return nullptr;
    }
    return Read(*vBundle, strName, eKind);
}

engine::Shared<JQ_Asset> JQ_Asset::FromResources(std::string_view strPath, engine::AssetKind eKind)
{
    return Read(BuiltIn{}, strPath, eKind);
}
