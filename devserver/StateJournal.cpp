/*
 * Write turns a change of several files into a JSON list of names and full texts, stores it and
 * hands the same files to Replace. Recover reads that list back, checks it, then repeats the
 * replacement and the removal. Since the texts are whole, replacing a file twice gives the same
 * result. Recover has to run before the next Write, which could overwrite a pending journal.
 */
#include "devserver/StateJournal.h"

#include "engine/core/Json.h"
#include "engine/io/Files.h"

namespace devserver {

StateJournal::StateJournal(std::filesystem::path folder) : m_folder(std::move(folder)) {}

engine::Status StateJournal::Write(const std::vector<File>& files) const
{
    if (files.size() == 1) {
        return engine::WriteFileAtomic(m_folder / files.front().first, files.front().second);
    }
    auto list = engine::Json::Array();
    for (const auto& [name, text] : files) {
        auto entry = engine::Json::Object();
        entry.Set("name", engine::Json(name));
        entry.Set("text", engine::Json(text));
        list.Add(std::move(entry));
    }
    auto root = engine::Json::Object();
    root.Set("files", std::move(list));
    // A failure here leaves the state files untouched, since none is replaced before the journal
    // is in place.
    if (auto written = engine::WriteFileAtomic(m_folder / kFileName, root.ToText(false)); !written) {
        return written;
    }
    if (auto replaced = Replace(files); !replaced) {
        // The journal stays: the next start finishes the step.
        return replaced;
    }
    return engine::RemoveAll(m_folder / kFileName);
}

engine::Status StateJournal::Recover() const
{
    const auto path = m_folder / kFileName;
    if (!engine::FileExists(path)) {
        return {};
    }
    auto bytes = engine::ReadFile(path);
    if (!bytes) {
        return engine::Failure(bytes.Error());
    }
    const auto& content = bytes.Value();
    auto parsed =
        engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
    if (!parsed.Ok() || !parsed.tree["files"].IsArray()) {
        return engine::Failure(path.string() + ": not a journal");
    }
    // All entries are checked before the first replacement, so one bad entry refuses the whole
    // journal and changes no file.
    std::vector<File> files;
    for (const auto& entry : parsed.tree["files"].Items()) {
        const std::string name = entry["name"].Text();
        // Only plain names of this folder.
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == ".." ||
            name == kFileName || !entry["text"].IsText()) {
            return engine::Failure(path.string() + ": a file of the journal is not one of the state folder");
        }
        files.emplace_back(name, entry["text"].Text());
    }
    if (auto replaced = Replace(files); !replaced) {
        return replaced;
    }
    return engine::RemoveAll(path);
}

engine::Status StateJournal::Replace(const std::vector<File>& files) const
{
    for (const auto& [name, text] : files) {
        // Stops at the first failure with the earlier files already replaced; both callers then
        // return before removing the journal.
        if (auto written = engine::WriteFileAtomic(m_folder / name, text); !written) {
            return written;
        }
    }
    return {};
}

} // namespace devserver
