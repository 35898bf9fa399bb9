#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/io/ByteVector.h"

namespace engine {

class Bundle;
class Object;

// The resources built into the package: templates, texts, pictures and bytes by resource
// path ("Prefabs/Base/UI/Common/popup_wait"), and the scenes that no bundle holds.
// They are read from the package's built-in bundle, "resources" in the package
// folder, opened on first use and kept for the process.
class Resources {
public:
    // The package folder: SOLVANE_PACKAGE when set, else "../package" beside the
    // folder of the running program (programs are in build/<preset>/bin/).
    static std::filesystem::path PackageFolder();
    static std::filesystem::path BuiltInBundlePath();

    // The built-in bundle; none (with one warning) when it is missing or damaged.
    static Shared<Bundle> BuiltIn();

    static Ref<Object> LoadTemplate(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<ByteVector> LoadPicture(std::string_view path);
    static std::optional<ByteVector> LoadBytes(std::string_view path);
    static bool HasScene(std::string_view sceneName);
};

} // namespace engine
