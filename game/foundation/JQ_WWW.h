#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/io/ByteVector.h"
#include "engine/io/Request.h"
#include "engine/scene/Routine.h"

namespace engine {
class Bundle;
} // namespace engine

using engine::Shared;

// One download of the game: an API call, a chart file, a bundle, a web asset or a
// patch file, remote or local ("file:///" addresses). It starts when made and has no
// time-out of its own; the callers' watchdogs dispose it.
class JQ_WWW {
public:
    // A POST of vPostData when given, else a GET; every header entry is sent.
    JQ_WWW(std::string strURL, std::optional<engine::ByteVector> vPostData,
           const engine::OrderedMap<std::string, std::string>& vHeader,
           engine::RequestLimits vLimits = AssetLimits());
    explicit JQ_WWW(std::string strURL, engine::RequestLimits vLimits = AssetLimits());
    JQ_WWW(const JQ_WWW&) = delete;
    JQ_WWW& operator=(const JQ_WWW&) = delete;
    ~JQ_WWW();

    // What each kind of download may cost, from the deployment's "downloadLimits"
    // ("assetBytes", "apiReplyBytes", "patchFileBytes"; byte counts). Files have the
    // transfer-speed floor of the engine; an API call has its whole time instead.
    // Charts, bundles and web assets, held in memory.
    static engine::RequestLimits AssetLimits();
    // An API reply: held in memory and parsed into a tree many times its size, so its
    // cap is small, and the whole call ends within iSeconds.
    static engine::RequestLimits APILimits(long iSeconds);
    // A patch file, written to strBodyFile as it arrives.
    static engine::RequestLimits PatchFileLimits(std::string strBodyFile);

    // Ends once the request is done or has failed (a disposed one counts as failed);
    // a failure is logged as a warning. Never ends on time alone.
    engine::Routine WaitForWWW();
    // The response text as JSON; none after a failure or when it does not parse.
    Shared<engine::Json> GetJSON() const;
    // Releases the request; a second call does nothing.
    void Dispose();

    // Empty, 0 or 0.0 once disposed.
    std::string a_strURL() const;
    std::string a_strData() const;
    const engine::ByteVector& a_vBytes() const;
    // The response opened as a bundle; none after a failure or when it is no bundle.
    // The bundle stays valid after Dispose.
    Shared<engine::Bundle> a_vAssetBundle() const;
    std::string a_strError() const;
    // The request failed because the answer passed its byte limit.
    bool a_bPassedLimit() const;
    int a_iSize() const;
    float a_fProgress() const;
    // True when disposed or failed.
    bool a_bERROR() const;
    bool IsDone() const;

private:
    std::shared_ptr<engine::Request> m_vWWW;
    // Opened once, as callers may ask again.
    mutable Shared<engine::Bundle> m_vAssetBundle;
};
