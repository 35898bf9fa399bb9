#include "engine/device/UrlOpener.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/ServiceSlot.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kSource = "UrlOpener";

ServiceSlot<UrlOpener>& Slot()
{
    static ServiceSlot<UrlOpener> slot(
        [] { return std::unique_ptr<UrlOpener>(std::make_unique<DesktopUrlOpener>()); });
    return slot;
}

} // namespace

bool IsWebAddress(std::string_view address)
{
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) {
        return false;
    }
    const auto scheme = ToLowerAscii(address.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") {
        return false;
    }
    const auto rest = address.substr(schemeEnd + 3);
    const auto hostEnd = rest.find_first_of("/?#");
    if (rest.substr(0, hostEnd).empty()) {
        return false;
    }
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

UrlOpener& UrlOpener::Instance()
{
    return Slot().Get();
}

void UrlOpener::Install(std::unique_ptr<UrlOpener> service)
{
    Slot().Set(std::move(service));
}

DesktopUrlOpener::DesktopUrlOpener(std::string program) : m_program(std::move(program)) {}

DesktopUrlOpener::~DesktopUrlOpener()
{
    ReapFinished();
}

Status DesktopUrlOpener::Open(std::string_view address)
{
    ReapFinished();
    if (!IsWebAddress(address)) {
        Log::Warning(kSource, "refused an address that is not http or https");
        return Failure("not a web address");
    }
    std::string program = m_program;
    std::string argument(address);
    // The address is one argument of its own: no shell ever reads it.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        const std::string reason = "cannot start " + m_program + ": " + std::strerror(failed);
        Log::Warning(kSource, reason);
        return Failure(reason);
    }
    m_children.push_back(child);
    return {};
}

void DesktopUrlOpener::ReapFinished()
{
    std::erase_if(m_children, [](int child) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        return done == child || (done < 0 && errno == ECHILD);
    });
}

} // namespace engine
