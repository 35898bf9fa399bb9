#include "engine/device/Settings.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr std::size_t kSaltSize = 15;

struct Deployment {
    bool loaded = false;
    std::filesystem::path path;
    std::string apiAddress;
    ByteVector salt;
    Json document;
};

Deployment& State()
{
    static Deployment deployment;
    return deployment;
}

std::optional<ByteVector> ParseHex(std::string_view text)
{
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    ByteVector bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigitValue(text[i]);
        const int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::filesystem::path FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

} // namespace

Status Settings::Load()
{
    return LoadFrom(DeploymentPath());
}

Status Settings::LoadFrom(const std::filesystem::path& path)
{
    const std::string where = path.string();
    auto bytes = ReadFile(path);
    if (!bytes) {
        return Failure(where + ": cannot read the deployment settings: " + bytes.Error());
    }
    const auto& content = bytes.Value();
    auto parsed =
        Json::Parse(std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
    if (!parsed.Ok()) {
        return Failure(where + ": not JSON: " + parsed.error);
    }
    const auto& tree = parsed.tree;
    if (!tree.IsObject()) {
        return Failure(where + ": expected an object of settings");
    }
    const auto& address = tree["apiUrl"];
    if (!address.IsText() || address.Text().empty()) {
        return Failure(where + ": \"apiUrl\" is missing");
    }
    auto salt = ParseHex(tree["dataFileSalt"].Text());
    if (!salt || salt->size() != kSaltSize) {
        return Failure(where + ": \"dataFileSalt\" must be " + std::to_string(kSaltSize) +
                       " bytes written as hexadecimal digits");
    }
    auto& state = State();
    state.loaded = true;
    state.path = path;
    // A stand-in server started on a free port hands its own address to the client.
    const auto overridden = FromEnvironment("SOLVANE_API_URL");
    state.apiAddress = overridden.empty() ? address.Text() : overridden.string();
    state.salt = std::move(*salt);
    state.document = tree;
    return {};
}

bool Settings::IsLoaded()
{
    return State().loaded;
}

std::filesystem::path Settings::DeploymentPath()
{
    auto path = FromEnvironment("SOLVANE_DEPLOYMENT");
    return path.empty() ? InstallFolder() / "deployment.json" : path;
}

const std::string& Settings::ApiAddress()
{
    return State().apiAddress;
}

const ByteVector& Settings::DataFileSalt()
{
    return State().salt;
}

const Json& Settings::Document()
{
    return State().document;
}

std::filesystem::path Settings::DataFolder()
{
    if (auto home = FromEnvironment("SOLVANE_HOME"); !home.empty()) {
        return home;
    }
    if (auto data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "solvane";
    }
    return FromEnvironment("HOME") / ".local" / "share" / "solvane";
}

std::filesystem::path Settings::InstallFolder()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path(error);
    }
    return program.parent_path().parent_path();
}

} // namespace engine
