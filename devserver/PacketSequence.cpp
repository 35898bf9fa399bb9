#include "devserver/PacketSequence.h"

#include <limits>

namespace devserver {
namespace {

std::int64_t After(std::int64_t number)
{
    return number >= std::numeric_limits<std::int32_t>::max() ? 1 : number + 1;
}

} // namespace

PacketSequence::Check PacketSequence::Begin(const std::string& device, std::int64_t number,
                                            const std::string& call)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_devices.find(device);
    if (found != m_devices.end() && number == found->second.number && call == found->second.call &&
        number != 1) {
        // Until the first answer is out, a resend waits for nothing and is refused.
        if (!found->second.answer) {
            return {Verdict::OutOfOrder, {}};
        }
        return {Verdict::Resend, *found->second.answer};
    }
    if (number < 1 || (found != m_devices.end() && number != 1 && number != After(found->second.number))) {
        // The client counts a refused request as sent, so the next one follows this
        // number: refuse once, then go on from here.
        m_devices[device] = Last{number, call, HttpResponse{}};
        return {Verdict::OutOfOrder, {}};
    }
    m_devices[device] = Last{number, call, std::nullopt};
    return {Verdict::Fresh, {}};
}

void PacketSequence::Finish(const std::string& device, std::int64_t number, const HttpResponse& answer)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_devices.find(device);
    if (found != m_devices.end() && found->second.number == number) {
        found->second.answer = answer;
    }
}

} // namespace devserver
