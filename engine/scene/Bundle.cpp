/*
 * Opens a zip archive held in memory, checks its packed manifest and serves its scenes, templates
 * and raw assets by name. Both ways of opening, at once or on a worker thread, end in FromBytes,
 * which makes a bundle only once the manifest's entries were found in the archive. ReadEntry
 * guards the archive with the bundle's mutex until Close drops it; the manifest outlives that for
 * name queries. Built templates are cached apart, so Close can drop them or hand them to the
 * retained list. BundleWriter produces the layout that the reading side expects.
 */
#include "engine/scene/Bundle.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <utility>

#include <zip.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/TemplateReader.h"
#include "engine/scene/World.h"

namespace engine {

struct BundleAsset {
    std::string path;
    // The last element of the path, by which the game asks for it.
    std::string name;
    AssetKind kind;
    // The name inside the archive; the writer makes it from kind and path, so a template
    // "props/crate" is stored as "template/props/crate".
    std::string entry;
};

struct BundleManifest {
    // Scene name first, archive entry second; a lookup takes the first match in manifest order.
    std::vector<std::pair<std::string, std::string>> scenes;
    std::vector<BundleAsset> assets;
};

// The open archive: its bytes and libzip's view of them.
struct BundleArchive {
    // Runs before the members are destroyed, so libzip lets go of the buffer while it still
    // exists. Discarding closes the archive without writing.
    ~BundleArchive()
    {
        if (zip) {
            zip_discard(zip);
        }
    }

    // libzip reads straight from this buffer without a copy, so it must not be changed or resized
    // while the archive is open.
    ByteVector bytes;
    zip_t* zip = nullptr;
};

// What was loaded from a bundle. A bundle closed without unloading hands it to the
// retained list, so that its templates stay for the scene that still uses them until
// the game releases them (Bundle::ReleaseRetainedTemplates).
struct BundleAssets {
    // Keyed by full path, so two templates with the same last element stay apart. These pointers
    // keep the built objects alive.
    std::map<std::string, std::shared_ptr<Object>, std::less<>> templates;
    // Paths whose templates are being built right now; LoadTemplate uses them to stop a template
    // that leads back to itself.
    std::set<std::string, std::less<>> loading;
};

namespace {

constexpr const char* kManifestEntry = "manifest";
// Written by BundleWriter and compared on opening, so changing it makes existing bundles refused.
constexpr const char* kFormat = "solvane-bundle-1";
constexpr std::size_t kMaxEntries = 100'000;
// The largest step between two progress updates while reading a file or an entry.
constexpr std::size_t kReadChunk = 256 * 1024;

std::vector<std::shared_ptr<BundleAssets>>& Retained()
{
    static std::vector<std::shared_ptr<BundleAssets>> retained;
    return retained;
}

// These words are stored in the manifest and begin the entry names, so changing one breaks bundles
// already written. KindFromName goes through the same function, which keeps both directions in
// step.
std::string_view KindName(AssetKind kind)
{
    switch (kind) {
    case AssetKind::Template:
        return "template";
    case AssetKind::Text:
        return "text";
    case AssetKind::Picture:
        return "picture";
    case AssetKind::Bytes:
        return "bytes";
    }
    return "bytes";
}

std::optional<AssetKind> KindFromName(std::string_view name)
{
    for (auto kind : {AssetKind::Template, AssetKind::Text, AssetKind::Picture, AssetKind::Bytes}) {
        if (KindName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string ZipError(zip_error_t& error)
{
    // The text must be copied before the next call, which frees what the error holds.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Reads one entry whole, refusing one whose size passes the bound before reading it,
// and one whose bytes are fewer or more than its header says.
Result<ByteVector> ReadZipEntry(zip_t* zip, const std::string& name, std::atomic<float>* progress)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip flags which fields it filled in; a size without its flag cannot be used.
    if (zip_stat(zip, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        return Failure("no entry " + name);
    }
    if (stat.size > MaxBundleEntrySize) {
        return Failure("entry " + name + " unpacks to " + std::to_string(stat.size) + " bytes, more than " +
                       std::to_string(MaxBundleEntrySize));
    }
    zip_file_t* file = zip_fopen(zip, name.c_str(), 0);
    if (!file) {
        return Failure("entry " + name + ": " + zip_strerror(zip));
    }
    // The whole size is allocated at once, which is why the bound is checked first.
    ByteVector bytes(static_cast<std::size_t>(stat.size));
    std::size_t done = 0;
    std::string error;
    // A read may return fewer bytes than asked, so the loop goes on from what has arrived. An
    // empty entry skips it, and with it the division for the progress.
    while (done < bytes.size()) {
        const auto chunk = std::min(kReadChunk, bytes.size() - done);
        const auto read = zip_fread(file, bytes.data() + done, chunk);
        if (read < 0) {
            error = "entry " + name + " is damaged: " + zip_file_strerror(file);
            break;
        }
        if (read == 0) {
            error = "entry " + name + " is truncated";
            break;
        }
        done += static_cast<std::size_t>(read);
        if (progress) {
            progress->store(static_cast<float>(done) / static_cast<float>(bytes.size()));
        }
    }
    // Reading past the end is where the checksum is compared.
    std::uint8_t extra = 0;
    const auto beyond = error.empty() ? zip_fread(file, &extra, 1) : 0;
    if (beyond < 0) {
        error = "entry " + name + " is damaged: " + zip_file_strerror(file);
    } else if (beyond > 0) {
        error = "entry " + name + " holds more than its stated size";
    }
    // Closed only after the error text was taken, since that text comes from the open file.
    zip_fclose(file);
    if (!error.empty()) {
        return Failure(error);
    }
    return bytes;
}

Result<BundleManifest> ParseManifest(const Json& tree, zip_t* zip)
{
    if (!tree.IsObject() || tree["format"].Text() != kFormat) {
        return Failure("the manifest is not of this bundle form");
    }
    BundleManifest manifest;
    for (const auto& scene : tree["scenes"].Items()) {
        const auto& name = scene["name"].Text();
        const auto& entry = scene["entry"].Text();
        // Looking the entry up now makes a bundle with a missing piece fail on opening rather than
        // in the middle of a scene load.
        if (name.empty() || zip_name_locate(zip, entry.c_str(), 0) < 0) {
            return Failure("the manifest names a scene that is not in the archive: " + name);
        }
        manifest.scenes.emplace_back(name, entry);
    }
    for (const auto& asset : tree["assets"].Items()) {
        const auto& path = asset["path"].Text();
        const auto kind = KindFromName(asset["kind"].Text());
        const auto& entry = asset["entry"].Text();
        if (path.empty() || !kind) {
            return Failure("the manifest holds an asset without a path or a known kind");
        }
        if (zip_name_locate(zip, entry.c_str(), 0) < 0) {
            return Failure("the manifest names an asset that is not in the archive: " + path);
        }
        manifest.assets.push_back(BundleAsset{path, std::string(FileNamePart(path)), *kind, entry});
    }
    return manifest;
}

// Templates named from a bundle's own data: the bundle first, then the built-in
// resources, then the game's lookup.
class BundleLookup final : public TemplateLookup {
public:
    explicit BundleLookup(Bundle& bundle) : m_bundle(bundle) {}

    Ref<Object> FindTemplate(std::string_view path) override
    {
        // Asks whether the bundle lists the template, not whether it loads: a listed but damaged
        // one gives null and does not fall through to another of the same name elsewhere.
        if (m_bundle.HasAsset(path, AssetKind::Template)) {
            return m_bundle.LoadTemplate(path);
        }
        if (auto found = Resources::LoadTemplate(path)) {
            return found;
        }
        return FindGlobal(path);
    }

private:
    Bundle& m_bundle;
};

Result<ByteVector> ReadWithProgress(const std::filesystem::path& path, std::atomic<float>& progress)
{
    // Opened at its end, so the position gives the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return Failure("cannot open " + path.string());
    }
    const auto size = static_cast<std::size_t>(file.tellg());
    // A failed position of -1 turns into a huge number in the cast and is refused here too.
    if (size > MaxBundleFileSize) {
        return Failure(path.string() + " is larger than a bundle may be");
    }
    file.seekg(0);
    ByteVector bytes(size);
    std::size_t done = 0;
    while (done < size) {
        const auto chunk = std::min(kReadChunk, size - done);
        if (!file.read(reinterpret_cast<char*>(bytes.data() + done), static_cast<std::streamsize>(chunk))) {
            return Failure("cannot read " + path.string());
        }
        done += chunk;
        // Reading fills only the first 0.9, so half the file shows as 0.45; the rest is left for
        // unpacking the manifest and the hand-over.
        progress.store(0.9f * static_cast<float>(done) / static_cast<float>(size));
    }
    return bytes;
}

} // namespace

// Shared by the worker thread and the loading hook. The mutex guards the result and its flag,
// while the progress is atomic so that it can be polled without waiting.
struct BundleLoad::Work {
    std::mutex mutex;
    std::atomic<float> progress{0.0f};
    bool finished = false;
    std::optional<Result<Shared<Bundle>>> result;
};

Bundle::Bundle(Key, std::string name, std::unique_ptr<BundleArchive> archive,
               std::shared_ptr<const BundleManifest> manifest)
    : m_name(std::move(name)), m_archive(std::move(archive)), m_manifest(std::move(manifest)),
      m_assets(std::make_shared<BundleAssets>())
{
}

Bundle::~Bundle() = default;

Result<Shared<Bundle>> Bundle::Open(const std::filesystem::path& path)
{
    if (!FileExists(path)) {
        return Failure(path.string() + ": no such bundle file");
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // The size is checked before the file is read into memory; the error code form reports a
    // failure instead of throwing.
    if (error || size > MaxBundleFileSize) {
        return Failure(path.string() + ": " + (error ? error.message() : "larger than a bundle may be"));
    }
    auto bytes = ReadFile(path);
    if (!bytes) {
        return Failure(path.string() + ": " + bytes.Error());
    }
    return FromBytes(std::move(bytes).Value(), path.string());
}

std::shared_ptr<BundleLoad> Bundle::OpenAsync(std::filesystem::path path)
{
    auto load = std::make_shared<BundleLoad>();
    auto work = std::make_shared<BundleLoad::Work>();
    load->m_work = work;
    // Counted from here, not from the thread's start, which may come frames later.
    auto reading = std::make_shared<LoadActivity::Scope>();
    // The thread is detached, so it owns all it touches: the work, the path and the activity
    // scope, which ends with the last reference to it.
    std::thread([work, path = std::move(path), reading] {
        auto bytes = ReadWithProgress(path, work->progress);
        auto result = bytes ? FromBytes(std::move(bytes).Value(), path.string())
                            : Result<Shared<Bundle>>(Failure(path.string() + ": " + bytes.Error()));
        // Locked only to publish the finished result; reading and parsing happen before, so the
        // hook does not wait for them.
        std::lock_guard lock(work->mutex);
        work->result.emplace(std::move(result));
        work->finished = true;
    }).detach();
    // Runs in each Loading phase until the worker has finished, then removes itself. Bundle, error
    // and done flag are therefore set in the frame and not on the worker. The captured pointer
    // keeps the load alive even when the caller drops it.
    load->m_hook = World::AddPhaseHook(FramePhase::Loading, [load] {
        std::lock_guard lock(load->m_work->mutex);
        if (!load->m_work->finished) {
            return;
        }
        auto& result = *load->m_work->result;
        if (result) {
            load->m_bundle = result.Value();
        } else {
            load->m_error = result.Error();
            Log::Warning("Bundle", load->m_error);
        }
        // Set after the bundle or the error, so that whoever sees a finished load finds its
        // outcome in place.
        load->m_done = true;
        World::RemovePhaseHook(load->m_hook);
    });
    return load;
}

Result<Shared<Bundle>> Bundle::FromBytes(ByteVector bytes, std::string name)
{
    auto archive = std::make_unique<BundleArchive>();
    // Moved into the archive first, because the source below keeps a pointer to the buffer. The
    // archive sits on the heap, so handing it to the bundle later does not move it.
    archive->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &error);
    if (!source) {
        return Failure(name + ": " + ZipError(error));
    }
    // The flags open it read-only and ask libzip for its stricter consistency checks.
    archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive->zip) {
        // The archive takes over the source only when opening succeeds; until then it has to be
        // freed here.
        zip_source_free(source);
        return Failure(name + ": not a bundle archive: " + ZipError(error));
    }
    zip_error_fini(&error);
    // From here on a plain return is enough, as the archive's destructor closes the zip.
    if (static_cast<std::uint64_t>(zip_get_num_entries(archive->zip, 0)) > kMaxEntries) {
        return Failure(name + ": too many entries");
    }
    auto manifestBytes = ReadZipEntry(archive->zip, kManifestEntry, nullptr);
    if (!manifestBytes) {
        return Failure(name + ": " + manifestBytes.Error());
    }
    auto tree = Json::FromPacked(manifestBytes.Value());
    if (!tree.Ok()) {
        return Failure(name + ": damaged manifest: " + tree.error);
    }
    auto manifest = ParseManifest(tree.tree, archive->zip);
    if (!manifest) {
        return Failure(name + ": " + manifest.Error());
    }
    auto shared = std::make_shared<const BundleManifest>(std::move(manifest).Value());
    return Shared<Bundle>(std::make_shared<Bundle>(Key{}, std::move(name), std::move(archive), shared));
}

bool Bundle::IsClosed() const
{
    std::lock_guard lock(m_mutex);
    // A missing archive is what marks a bundle as closed; there is no separate flag.
    return !m_archive;
}

std::vector<std::string> Bundle::SceneNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_manifest->scenes) {
        names.push_back(name);
    }
    return names;
}

bool Bundle::HasScene(std::string_view sceneName) const
{
    return std::any_of(m_manifest->scenes.begin(), m_manifest->scenes.end(),
                       [&](const auto& scene) { return scene.first == sceneName; });
}

std::vector<std::string> Bundle::AssetNames() const
{
    std::vector<std::string> names;
    for (const auto& asset : m_manifest->assets) {
        names.push_back(asset.path);
    }
    return names;
}

bool Bundle::HasAsset(std::string_view name, AssetKind kind) const
{
    return FindAsset(name, kind) != nullptr;
}

const BundleAsset* Bundle::FindAsset(std::string_view name, AssetKind kind) const
{
    // A name with a slash is compared with the full path, any other with the last element. With
    // "a/crate" and "b/crate" listed in that order, "crate" finds the first and "b/crate" the
    // second.
    const bool byPath = name.find('/') != std::string_view::npos;
    for (const auto& asset : m_manifest->assets) {
        if (asset.kind == kind && (byPath ? asset.path : asset.name) == name) {
            return &asset;
        }
    }
    return nullptr;
}

Result<ByteVector> Bundle::ReadEntry(const std::string& entryName, std::atomic<float>* progress)
{
    // Held for the whole read, since one zip handle cannot serve two threads at once. A Close from
    // another thread waits until the entry is read.
    std::lock_guard lock(m_mutex);
    if (!m_archive) {
        return Failure(m_name + ": the bundle is closed");
    }
    auto bytes = ReadZipEntry(m_archive->zip, entryName, progress);
    if (!bytes) {
        return Failure(m_name + ": " + bytes.Error());
    }
    return bytes;
}

std::optional<ByteVector> Bundle::ReadAsset(std::string_view name, AssetKind kind)
{
    const auto* asset = FindAsset(name, kind);
    // An unknown name or a closed bundle gives nothing without a log line. ReadEntry checks for
    // closing again under its lock, as the bundle may close in between.
    if (!asset || IsClosed()) {
        return std::nullopt;
    }
    auto bytes = ReadEntry(asset->entry, nullptr);
    if (!bytes) {
        Log::Error("Bundle", bytes.Error());
        return std::nullopt;
    }
    return std::move(bytes).Value();
}

Ref<Object> Bundle::LoadTemplate(std::string_view name)
{
    const auto* asset = FindAsset(name, AssetKind::Template);
    // This copy of the pointer keeps the cache alive to the end of the call, even if the bundle is
    // closed while the template is being built.
    auto assets = m_assets;
    if (!asset || !assets) {
        return nullptr;
    }
    // A template is built once; later requests get the same object.
    if (auto found = assets->templates.find(asset->path); found != assets->templates.end()) {
        return Ref<Object>(found->second);
    }
    // Asked again while it is read: a base that is built on itself, which the reader reports.
    if (assets->loading.contains(asset->path) || IsClosed()) {
        return nullptr;
    }
    // The lock is released when this returns, so templates nested in this one can read their own
    // entries during the build.
    auto bytes = ReadEntry(asset->entry, nullptr);
    if (!bytes) {
        Log::Error("Bundle", bytes.Error());
        return nullptr;
    }
    auto tree = Json::FromPacked(bytes.Value());
    if (!tree.Ok()) {
        Log::Error("Bundle", m_name + ": " + asset->path + ": damaged template: " + tree.error);
        return nullptr;
    }
    assets->loading.insert(asset->path);
    BundleLookup lookup(*this);
    TemplateReader reader(&lookup);
    const std::string path = asset->path;
    // The reader hands over the object it has built, and the cache takes ownership under the full
    // path.
    auto root = reader.ReadTemplate(tree.tree, asset->name, [&](const std::shared_ptr<Object>& built) {
        assets->templates[path] = built;
    });
    // Cleared on success and on failure alike, or the path would count as still loading and later
    // requests would get null.
    assets->loading.erase(path);
    if (!root) {
        // The callback may have stored an object before the reading failed; it must not be found
        // as a finished template.
        assets->templates.erase(path);
        Log::Error("Bundle", m_name + ": " + path + ": " + root.Error());
        return nullptr;
    }
    return Ref<Object>(root.Value());
}

std::optional<std::string> Bundle::LoadText(std::string_view name)
{
    auto bytes = ReadAsset(name, AssetKind::Text);
    if (!bytes) {
        return std::nullopt;
    }
    // The bytes are taken as they are, with no change of encoding or line ends.
    return std::string(bytes->begin(), bytes->end());
}

std::optional<ByteVector> Bundle::LoadPicture(std::string_view name)
{
    return ReadAsset(name, AssetKind::Picture);
}

std::optional<ByteVector> Bundle::LoadBytes(std::string_view name)
{
    return ReadAsset(name, AssetKind::Bytes);
}

// Only fetches the packed bytes and reports progress; BuildScene turns them into objects in a
// separate step.
Result<ByteVector> Bundle::ReadSceneData(std::string_view sceneName, std::atomic<float>* progress)
{
    for (const auto& [name, entry] : m_manifest->scenes) {
        if (name == sceneName) {
            return ReadEntry(entry, progress);
        }
    }
    return Failure(m_name + ": no scene " + std::string(sceneName));
}

Result<std::shared_ptr<Scene>> Bundle::BuildScene(std::string_view sceneName, ByteSpan data)
{
    auto tree = Json::FromPacked(data);
    if (!tree.Ok()) {
        return Failure(m_name + ": scene " + std::string(sceneName) + " is damaged: " + tree.error);
    }
    // Lets the scene's data name templates of this bundle, which are loaded through the cache
    // while the scene is read.
    BundleLookup lookup(*this);
    TemplateReader reader(&lookup);
    auto scene = reader.ReadScene(tree.tree, std::string(sceneName));
    if (!scene) {
        return Failure(m_name + ": scene " + std::string(sceneName) + ": " + scene.Error());
    }
    return scene;
}

void Bundle::Close(bool unloadLoadedObjects)
{
    {
        // The inner block ends the lock before the templates are dealt with, as only the archive
        // needs it.
        std::lock_guard lock(m_mutex);
        m_archive.reset();
    }
    // An empty cache is not worth retaining. When unloading, the reset below drops the bundle's
    // hold on the templates; a second Close finds no cache and changes nothing.
    if (m_assets && !unloadLoadedObjects && !m_assets->templates.empty()) {
        Retained().push_back(m_assets);
    }
    m_assets.reset();
}

std::size_t Bundle::ReleaseRetainedTemplates()
{
    // Taken out of the list first: a template's destruction must not find the list
    // half emptied.
    auto released = std::exchange(Retained(), {});
    // Counted while the caches still exist: two bundles retained with 3 and 2 templates give 5.
    std::size_t count = 0;
    for (const auto& assets : released) {
        count += assets->templates.size();
    }
    released.clear();
    return count;
}

bool BundleLoad::IsDone() const
{
    return m_done;
}

float BundleLoad::Progress() const
{
    // Reaches 1 only when the hook has handed over the result, not when the file has been read.
    return m_done ? 1.0f : m_work->progress.load();
}

void BundleWriter::AddScene(std::string sceneName, const Json& data)
{
    // The kind only fills the field here, as ToBytes stores scenes under "scenes/" without looking
    // at it.
    m_scenes.push_back(Item{std::move(sceneName), AssetKind::Bytes, data.ToPacked()});
}

void BundleWriter::AddTemplate(std::string path, const Json& data)
{
    m_assets.push_back(Item{std::move(path), AssetKind::Template, data.ToPacked()});
}

void BundleWriter::AddAsset(std::string path, AssetKind kind, ByteVector bytes)
{
    m_assets.push_back(Item{std::move(path), kind, std::move(bytes)});
}

Result<ByteVector> BundleWriter::ToBytes() const
{
    auto manifest = Json::Object();
    manifest.Set("format", kFormat);
    // Points at the items' bytes instead of copying them, so the items must stay in place until
    // the archive is closed.
    std::vector<std::pair<std::string, const ByteVector*>> entries;
    auto& scenes = manifest.Member("scenes");
    scenes = Json::Array();
    for (const auto& scene : m_scenes) {
        auto entry = Json::Object();
        entry.Set("name", scene.name);
        entry.Set("entry", "scenes/" + scene.name);
        entries.emplace_back("scenes/" + scene.name, &scene.bytes);
        scenes.Add(std::move(entry));
    }
    auto& assets = manifest.Member("assets");
    assets = Json::Array();
    for (const auto& asset : m_assets) {
        // The kind in front lets a text and a picture share a path without clashing.
        const std::string entryName = std::string(KindName(asset.kind)) + "/" + asset.name;
        auto entry = Json::Object();
        entry.Set("path", asset.name);
        entry.Set("kind", std::string(KindName(asset.kind)));
        entry.Set("entry", entryName);
        entries.emplace_back(entryName, &asset.bytes);
        assets.Add(std::move(entry));
    }
    const auto manifestBytes = manifest.ToPacked();
    // Goes first in the archive. libzip reads the buffers only when the archive is closed, so the
    // manifest bytes must live until then.
    entries.emplace(entries.begin(), kManifestEntry, &manifestBytes);

    zip_error_t error;
    zip_error_init(&error);
    // With no data given, this is an in-memory target that grows as the archive is written.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) {
        return Failure(ZipError(error));
    }
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!zip) {
        zip_source_free(target);
        return Failure(ZipError(error));
    }
    zip_error_fini(&error);
    // Closing the archive gives up its reference to the target; this extra one keeps the target
    // alive so the result can be read back.
    zip_source_keep(target);
    std::set<std::string> seen;
    std::string failure;
    for (const auto& [entryName, bytes] : entries) {
        // Two assets of the same kind and path end up here, and the whole write fails rather than
        // keeping one of them.
        if (!seen.insert(entryName).second) {
            failure = "two entries are named " + entryName;
            break;
        }
        zip_source_t* source = zip_source_buffer(zip, bytes->data(), bytes->size(), 0);
        const auto index = source ? zip_file_add(zip, entryName.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A source that was added belongs to the archive; one that was refused is still ours
            // to free.
            if (source) {
                zip_source_free(source);
            }
            failure = entryName + ": " + zip_strerror(zip);
            break;
        }
        // A fixed time keeps the same content giving the same bytes.
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), 315532800, 0);
    }
    if (!failure.empty()) {
        // Discarding drops the archive's reference to the target, and the call after it drops the
        // one kept above.
        zip_discard(zip);
        zip_source_free(target);
        return Failure(failure);
    }
    // The entries are packed and written here, so most write errors appear only now. A failed
    // close leaves the archive open, so it must still be discarded.
    if (zip_close(zip) != 0) {
        failure = zip_strerror(zip);
        zip_discard(zip);
        zip_source_free(target);
        return Failure(failure);
    }
    ByteVector out;
    if (zip_source_open(target) == 0) {
        zip_source_seek(target, 0, SEEK_END);
        const auto size = zip_source_tell(target);
        zip_source_seek(target, 0, SEEK_SET);
        out.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        // The read has to return the full size in one go; anything less counts as a failure.
        if (size > 0 && zip_source_read(target, out.data(), out.size()) != size) {
            failure = "cannot read the written archive";
        }
        zip_source_close(target);
    } else {
        failure = "cannot read the written archive";
    }
    zip_source_free(target);
    if (!failure.empty()) {
        return Failure(failure);
    }
    return out;
}

Status BundleWriter::Write(const std::filesystem::path& path) const
{
    // The archive is complete in memory before the file is touched, so a failed build leaves the
    // disk as it was.
    auto bytes = ToBytes();
    if (!bytes) {
        return Failure(path.string() + ": " + bytes.Error());
    }
    return WriteFileAtomic(path, bytes.Value());
}

} // namespace engine
