#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Result.h"
#include "engine/io/ByteVector.h"

namespace engine {

class Json;

// The settings of a deployment, read from deployment.json: SOLVANE_DEPLOYMENT when
// set, else the file the build installs beside the package (build/<preset>/).
class Settings {
public:
    // Reads the file. On failure the error is one line saying what is wrong, for
    // main() to print before it exits.
    static Status Load();
    // Reads a given file (tests, tools).
    static Status LoadFrom(const std::filesystem::path& path);
    static bool IsLoaded();

    static std::filesystem::path DeploymentPath();
    // The API base address, "apiUrl" ("http://127.0.0.1:8083/function/"); SOLVANE_API_URL
    // replaces it when set.
    static const std::string& ApiAddress();
    // The 15-byte salt of every data file.
    static const ByteVector& DataFileSalt();
    // The whole file, for settings that later parts read.
    static const Json& Document();

    // The client's data folder: SOLVANE_HOME when set, else "solvane" under the XDG
    // data folder ($XDG_DATA_HOME, or ~/.local/share).
    static std::filesystem::path DataFolder();
    // The folder above the running program's bin/ folder (build/<preset>/).
    static std::filesystem::path InstallFolder();
};

} // namespace engine
