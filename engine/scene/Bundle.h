#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Operation.h"
#include "engine/core/Result.h"
#include "engine/io/ByteVector.h"

namespace engine {

class Json;
class Object;
class Scene;
class BundleLoad;
struct BundleArchive;
struct BundleAssets;
struct BundleManifest;
struct BundleAsset;

// What an asset of a bundle is.
enum class AssetKind : std::uint8_t { Template, Text, Picture, Bytes };

// Most that one entry of a bundle may unpack to; a bigger one is refused unread.
inline constexpr std::size_t MaxBundleEntrySize = std::size_t{64} * 1024 * 1024;
// Most that a whole bundle file may hold.
inline constexpr std::size_t MaxBundleFileSize = std::size_t{512} * 1024 * 1024;

// An asset bundle: a zip archive holding a manifest and its entries (scenes and
// templates as packed JSON, texts, pictures as PNG bytes, raw bytes). See
// docs/content.md for the form.
//
// Assets are named by resource path ("Prefabs/UI/Common/ui_item") or by the last
// element of it ("ui_item"). What a bundle loads it owns: a template loaded twice is
// the same tree. Closing the bundle keeps what was loaded usable until the retained
// templates are released, unless unloading is asked, which frees it at once (handles
// to it then read as none). One file may be open twice; the two bundles share nothing.
class Bundle : public std::enable_shared_from_this<Bundle> {
    struct Key {};

public:
    Bundle(Key, std::string name, std::unique_ptr<BundleArchive> archive,
           std::shared_ptr<const BundleManifest> manifest);
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // Opens a bundle file now. Errors name the file.
    static Result<Shared<Bundle>> Open(const std::filesystem::path& path);
    // Opens a bundle file on a worker thread; it is finished in the loading phase of
    // a frame, so a routine waiting for it resumes with the bundle ready.
    static std::shared_ptr<BundleLoad> OpenAsync(std::filesystem::path path);
    // A bundle from bytes already in memory (a finished request). `name` stands for
    // the file in errors.
    static Result<Shared<Bundle>> FromBytes(ByteVector bytes, std::string name);

    // The file name (or the name given to FromBytes).
    const std::string& Name() const { return m_name; }
    bool IsClosed() const;

    std::vector<std::string> SceneNames() const;
    bool HasScene(std::string_view sceneName) const;
    // Resource paths of the assets, in the manifest's order.
    std::vector<std::string> AssetNames() const;
    // Whether an asset of this name (path or last element) and kind is here.
    bool HasAsset(std::string_view name, AssetKind kind) const;

    // The template's root, read on first use. None when it is not here or the bundle
    // is closed; damaged data is logged as an error naming the file and the asset.
    Ref<Object> LoadTemplate(std::string_view name);
    std::optional<std::string> LoadText(std::string_view name);
    // PNG bytes, as stored.
    std::optional<ByteVector> LoadPicture(std::string_view name);
    std::optional<ByteVector> LoadBytes(std::string_view name);

    // The scene's data as stored (packed JSON), for the scene loader. Safe on a worker
    // thread; `progress` (if given) grows from 0 to 1 while the entry is read.
    Result<ByteVector> ReadSceneData(std::string_view sceneName, std::atomic<float>* progress = nullptr);
    // Builds a scene's roots (still templates) from that data, resolving the templates
    // it names through this bundle first. Errors name the file and the scene.
    Result<std::shared_ptr<Scene>> BuildScene(std::string_view sceneName, ByteSpan data);

    // Closes the archive. Loaded templates stay usable unless `unloadLoadedObjects`:
    // they are retained until ReleaseRetainedTemplates.
    void Close(bool unloadLoadedObjects);
    // Frees the templates of every bundle closed without unloading so far; handles to
    // them read as none afterwards, copies made from them live on. The game calls it
    // once a scene change has replaced the scene that used them. Returns how many
    // templates (with their bases) were freed.
    static std::size_t ReleaseRetainedTemplates();

private:
    const BundleAsset* FindAsset(std::string_view name, AssetKind kind) const;
    std::optional<ByteVector> ReadAsset(std::string_view name, AssetKind kind);
    Result<ByteVector> ReadEntry(const std::string& entryName, std::atomic<float>* progress);

    std::string m_name;
    // Guards the archive: scene data is read on worker threads.
    mutable std::mutex m_mutex;
    std::unique_ptr<BundleArchive> m_archive;
    std::shared_ptr<const BundleManifest> m_manifest;
    std::shared_ptr<BundleAssets> m_assets;
};

// A bundle being opened in the background.
class BundleLoad : public Operation {
public:
    bool IsDone() const override;
    float Progress() const override;
    // Once done: the bundle, or none with the reason in Error().
    Shared<Bundle> GetBundle() const { return m_bundle; }
    const std::string& Error() const { return m_error; }

private:
    friend class Bundle;
    struct Work;

    std::shared_ptr<Work> m_work;
    Shared<Bundle> m_bundle;
    std::string m_error;
    bool m_done = false;
    int m_hook = 0;
};

// Writes the bundle form; the packer and tests use it.
class BundleWriter {
public:
    // Scene data and template data are stored as packed JSON.
    void AddScene(std::string sceneName, const Json& data);
    void AddTemplate(std::string path, const Json& data);
    void AddAsset(std::string path, AssetKind kind, ByteVector bytes);

    Result<ByteVector> ToBytes() const;
    Status Write(const std::filesystem::path& path) const;

private:
    struct Item {
        std::string name;
        AssetKind kind;
        ByteVector bytes;
    };
    std::vector<Item> m_scenes;
    std::vector<Item> m_assets;
};

} // namespace engine
