/*
 * Opens one data file with the salt of a deployment and returns its tree as JSON text, passing on
 * the first step's failure as the result.
 */
#include "tools/pack/OpenDataFile.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"

namespace solvane::pack {

engine::Result<std::string> OpenDataFile(const std::filesystem::path& file,
                                         const std::filesystem::path& deployment)
{
    // Has to come first, because the salt used below is taken from the loaded settings.
    if (auto loaded = engine::Settings::LoadFrom(deployment); !loaded) {
        return engine::Failure(loaded.Error());
    }
    auto bytes = engine::ReadFile(file);
    if (!bytes) {
        return engine::Failure(bytes.Error());
    }
    // Only the last part of the path goes into the pass phrase, so the folder does not matter.
    const std::string name(engine::FileNamePart(file.generic_string()));
    auto tree = engine::LoadDataFile(bytes.Value(), name, engine::Settings::DataFileSalt());
    if (!tree) {
        return engine::Failure(file.string() + ": " + tree.Error());
    }
    return tree.Value().ToText(true);
}

} // namespace solvane::pack
