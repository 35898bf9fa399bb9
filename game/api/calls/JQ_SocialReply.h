#pragma once

#include <exception>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/foundation/JQ_JSONCtrl.h"

// Reply reads shared by the social call families.
namespace JQ_SocialReply {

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

} // namespace JQ_SocialReply
