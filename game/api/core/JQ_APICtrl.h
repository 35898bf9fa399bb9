#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Value.h"
#include "game/api/core/JQ_API.h"

namespace engine {
class Callback;
}
class JQ_WWW;

// Sends the client's HTTP API requests, one at a time, and hands each reply to a
// named-method callback whose first three parameters are the reply tree, the error
// flag and the error text. Knows nothing of the account. Static only; main thread.
class JQ_APICtrl {
public:
    static constexpr const char* m_strSerialKEY = "Packet-Seq";
    static constexpr const char* m_strDeviceKEY = "Device-Id";
    static constexpr const char* m_strSaveKEY = "Packet-Save";
    // Seconds of game time without an answer before a request is abandoned.
    static constexpr float m_fAliveTime = 20.0f;

    JQ_APICtrl() = delete;

    // The built-in base address of the deployment.
    static void InitURL();
    // Replaces the base address; the call's name is appended to it as it stands.
    static void SetURL(std::string strURL);

    // The request routine of one call, not started. vPARAMs holds one value per name of
    // the call, in the table's order; further values are not sent. onFinish may be
    // none. Whatever way the routine ends (its host destroyed too), the in-flight
    // marker and the request are released; a callback, when given, runs at most once.
    static engine::Routine ExecAPI(JQ_API eAPI, engine::Shared<engine::Callback> onFinish,
                                   std::vector<engine::Value> vPARAMs);
    // Starts ExecAPI on the callback's target and returns at once; without a live
    // target nothing is sent.
    static void Exec(JQ_API eAPI, engine::Shared<engine::Callback> onFinish,
                     std::vector<engine::Value> vPARAMs);
    // Releases the request once it has waited m_fAliveTime seconds of game time.
    static engine::Routine CheckAlive(std::shared_ptr<JQ_WWW> vWWW);

    // The call in flight; `count` while idle.
    static JQ_API a_eAPI() { return m_eAPI; }
    // The last call's reply was refused for its size or its rows, rather than lost.
    static bool a_bReplyRefused() { return m_bReplyRefused; }
    // A handler that refuses a reply for its rows says so here.
    static void NoteReplyRefused() { m_bReplyRefused = true; }
    // The "Packet-Seq" value the next request sends.
    static std::int32_t a_iSerialAPI() { return m_iSerialAPI; }
    static const std::string& a_strURL() { return m_strURL; }
    // The finished address of a call: base, name, ".html" and the query.
    static std::string MakeURL(JQ_API eAPI, const std::vector<engine::Value>& vPARAMs);
    // The sequence number after iSerial: one more, and 1 after the largest value, so it
    // is never 0 or negative.
    static std::int32_t NextSerial(std::int32_t iSerial);

private:
    static inline engine::OrderedMap<std::string, std::string> m_dicHEADER;
    static inline JQ_API m_eAPI = JQ_API::count;
    static inline bool m_bReplyRefused = false;
    static inline std::int32_t m_iSerialAPI = 1;
    static inline std::string m_strURL;
};
