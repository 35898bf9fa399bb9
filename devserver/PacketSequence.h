#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "devserver/HttpServer.h"
#include "engine/core/Json.h"

namespace devserver {

// The "Packet-Seq" check of serial-checked calls, per device ("Device-Id"): each
// such request must carry the number after the last one answered (from 2147483647
// on to 1), or 1 when the client starts again. The same number and call again is a
// resend whose answer was lost: it gets the first answer once more, so nothing is
// applied twice. Any other number is refused once, and the count goes on from it.
class PacketSequence {
public:
    enum class Verdict : std::uint8_t { Fresh, Resend, OutOfOrder };

    struct Check {
        Verdict verdict = Verdict::Fresh;
        // For a resend: the answer given the first time.
        HttpResponse answer;
    };

    Check Begin(const std::string& device, std::int64_t number, const std::string& call);
    // Keeps the answer of a request for its resends.
    void Finish(const std::string& device, std::int64_t number, const HttpResponse& answer);

    // What is kept, by device, so that it outlives a restart: {"number", "call",
    // "answer": {"status", "type", "body"}}; a request still unanswered is left out.
    engine::Json ToJson();
    void FromJson(const engine::Json& devices);

private:
    struct Last {
        std::int64_t number = 0;
        std::string call;
        std::optional<HttpResponse> answer;
    };

    std::mutex m_mutex;
    std::map<std::string, Last> m_devices;
};

} // namespace devserver
