#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/foundation/JQ_JSONCtrl.h"

class JQ_AccountCtrl;

// How much of a reply an update handler checks before it reads any of it.
enum class JQ_ReplyCheck : std::uint8_t {
    Transport,        // the reply came and its "result" is 0
    Result,           // that, and the first row of "table0" has "Result" 0
    TransportAndRows, // the transport, and every value of the reply reads
    ResultAndRows,    // the result, and every value of the reply reads
};

// The reads and checks that the reply handlers share.
namespace JQ_APIReply {

// A number of a reply; the default also for a value that is not Base64, which then
// fails the check that reads it instead of throwing out of a handler.
inline int ReadINT(const engine::Json& vData, const char* strKey, int iDefault)
{
    try {
        return JQ_JSONCtrl::GetINT(vData, strKey, iDefault);
    } catch (const std::exception& vError) {
        engine::Log::Warning("JQ_AccountCtrl", vError.what());
        return iDefault;
    }
}

// The load road's check: a reply, no transfer error and "result" 0.
inline bool PassesTransport(const engine::Shared<engine::Json>& vRESULT, bool bERROR)
{
    return vRESULT && !bERROR && ReadINT(*vRESULT, "result", -1) == 0;
}

// Runs the reads of a reply; false, with a log line, when a value is not Base64.
template <class F> bool ReadRows(const char* strCall, F&& fRead)
{
    try {
        fRead();
        return true;
    } catch (const std::exception& vError) {
        engine::Log::Warning("JQ_AccountCtrl", std::string(strCall) + " reply refused: " + vError.what());
        return false;
    }
}

// The checks of eCheck, in the order listed; a failure shows nothing.
bool PassesChecks(const engine::Shared<engine::Json>& vRESULT, bool bERROR, JQ_ReplyCheck eCheck);

// The opening of a handler that offers a retry of its own, such as a box whose retry
// sends that call alone again: the checks of eCheck; a failure runs fRetry and answers
// false.
template <class F>
bool PassesReply(const engine::Shared<engine::Json>& vRESULT, bool bERROR, JQ_ReplyCheck eCheck, F&& fRetry)
{
    if (PassesChecks(vRESULT, bERROR, eCheck)) {
        return true;
    }
    fRetry();
    return false;
}

// The opening of every other update handler: the checks of eCheck. A failure holds the
// road in the connection retry box and answers false.
bool PassesUpdateReply(JQ_AccountCtrl& vAccount, const engine::Shared<engine::Json>& vRESULT, bool bERROR,
                       const std::string& strERROR, JQ_ReplyCheck eCheck);

// The most rows a list reply may hold where its screen sets no count of its own (the
// plunder ranking of every guild): each row becomes a widget, and this many stay light.
inline constexpr std::size_t kListRowsMAX = 1000;

// A list reply holds no more rows in any of its tables than its screen can show;
// false, with a log line, for a longer one, which is refused before a row is made.
bool FitsRows(const engine::Json& vRESULT, std::size_t iMaxRows);

// PassesUpdateReply, with the reply's tables held to iMaxRows rows (FitsRows).
bool PassesListReply(JQ_AccountCtrl& vAccount, const engine::Shared<engine::Json>& vRESULT, bool bERROR,
                     const std::string& strERROR, JQ_ReplyCheck eCheck, std::size_t iMaxRows);

} // namespace JQ_APIReply
