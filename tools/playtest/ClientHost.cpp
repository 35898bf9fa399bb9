#include "tools/playtest/ClientHost.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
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

} // namespace solvane::playtest
