/*
 * Keeps one record per device: the last number, its call and, once it is out, the answer. Begin
 * judges a request against that record and, when it is fresh, replaces it with one that has no
 * answer; Finish then fills the answer in under the same number. ToJson and FromJson save and
 * restore the records. Each of these methods takes the mutex for its own run, and it is not held
 * between Begin and Finish.
 */
#include "devserver/PacketSequence.h"

#include <limits>

#include "engine/core/NumberText.h"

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
    // A 1 is not taken for a resend even with the same call, since a client that starts again
    // sends it too; it goes on as fresh.
    if (found != m_devices.end() && number == found->second.number && call == found->second.call &&
        number != 1) {
        // Until the first answer is out, a resend waits for nothing and is refused.
        if (!found->second.answer) {
            return {Verdict::OutOfOrder, {}};
        }
        return {Verdict::Resend, *found->second.answer};
    }
    // A device without a record may begin at any number from 1 on. With 7 on record, 8 or 1
    // passes; a 10 is refused but recorded, so 11 is fresh next.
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
    // An answer that comes in after the device has moved on to another number is dropped, so it is
    // not kept for the wrong request.
    if (found != m_devices.end() && found->second.number == number) {
        found->second.answer = answer;
    }
}

engine::Json PacketSequence::ToJson()
{
    const std::lock_guard lock(m_mutex);
    auto devices = engine::Json::Object();
    for (const auto& [device, last] : m_devices) {
        if (!last.answer) {
            continue;
        }
        auto answer = engine::Json::Object();
        answer.Set("status", engine::Json(engine::ToText(last.answer->status)));
        answer.Set("type", engine::Json(last.answer->contentType));
        answer.Set("body", engine::Json(last.answer->body));
        auto entry = engine::Json::Object();
        entry.Set("number", engine::Json(engine::ToText(last.number)));
        entry.Set("call", engine::Json(last.call));
        entry.Set("answer", std::move(answer));
        devices.Set(device, std::move(entry));
    }
    return devices;
}

void PacketSequence::FromJson(const engine::Json& devices)
{
    const std::lock_guard lock(m_mutex);
    m_devices.clear();
    for (const auto& [device, entry] : devices.Members()) {
        const auto number = engine::TryParseLong(entry["number"].Text());
        const auto status = engine::TryParseInt(entry["answer"]["status"].Text());
        // An entry without a readable number or status is skipped alone, and its device then
        // counts as unknown.
        if (!number || !status) {
            continue;
        }
        HttpResponse answer;
        answer.status = *status;
        answer.contentType = entry["answer"]["type"].Text();
        answer.body = entry["answer"]["body"].Text();
        m_devices[device] = Last{*number, entry["call"].Text(), std::move(answer)};
    }
}

} // namespace devserver
