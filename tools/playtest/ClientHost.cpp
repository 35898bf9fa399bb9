/*
 * Start hands on to the client's own start and then puts an address opener in place that writes to
 * the log. Frame and Stop pass straight to the client. The text hash stands apart from these: it
 * turns a seed into the device id written to a data folder, so equal seeds give equal ids.
 */
#include "tools/playtest/ClientHost.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/io/Files.h"
#include "game/foundation/Client.h"

namespace solvane::playtest {
namespace {

constexpr const char* kSource = "Playtest";

// Journeys run unattended: an address the game opens is written to the log, and no
// browser starts.
class LoggedUrlOpener : public engine::UrlOpener {
public:
    engine::Status Open(std::string_view address) override
    {
        if (!engine::IsWebAddress(address)) {
            engine::Log::Warning(kSource, "refused an address that is not http or https");
            return engine::Failure("not a web address");
        }
        engine::Log::Trace(kSource, "would open " + std::string(address));
        return {};
    }
};

} // namespace

engine::Status ClientHost::Start()
{
    if (auto started = Client::Start(); !started) {
        return started;
    }
    // This comes last, so a start that fails never installs the logging opener.
    engine::UrlOpener::Install(std::make_unique<LoggedUrlOpener>());
    return {};
}

void ClientHost::Frame(float seconds)
{
    Client::Frame(seconds);
}

void ClientHost::Stop()
{
    Client::Stop();
}

std::uint64_t ClientHost::HashOf(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        // The unsigned char keeps a byte above 127 from being sign-extended before the xor.
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

void ClientHost::SeedDeviceId(const std::filesystem::path& folder, const std::string& seed)
{
    const auto hash = HashOf(seed);
    // Two halves of 16 hex digits and the closing zero make 33.
    char id[33];
    std::snprintf(id, sizeof id, "%016llx%016llx", static_cast<unsigned long long>(hash),
                  static_cast<unsigned long long>(hash * 31 + 7));
    (void)engine::WriteFileAtomic(folder / "DeviceId", std::string_view(id));
}

} // namespace solvane::playtest
