/*
 * Wraps one engine request and turns its answer into text, bytes, JSON or a bundle. The limit
 * functions say how large an answer may grow, with settings taking the place of built-in defaults.
 * Callers await WaitForWWW, check a_bERROR and then read the result. A null m_vWWW marks a
 * disposed object, which counts as failed but not as done.
 */
#include "game/foundation/JQ_WWW.h"

#include <algorithm>
#include <limits>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/Request.h"
#include "engine/scene/Bundle.h"
#include "game/foundation/JQ_Log.h"

namespace {

engine::RequestHeaders ToHeaders(const engine::OrderedMap<std::string, std::string>& vHeader)
{
    engine::RequestHeaders vHeaders;
    for (const auto& [strName, strValue] : vHeader) {
        vHeaders.emplace_back(strName, strValue);
    }
    return vHeaders;
}

constexpr std::size_t kMiB = 1024 * 1024;

// A byte count of the deployment's "downloadLimits", or iDefault when it is missing or
// not a positive number.
std::size_t LimitSetting(std::string_view strName, std::size_t iDefault)
{
    if (!engine::Settings::IsLoaded()) {
        return iDefault;
    }
    const auto iValue = engine::TryParseLong(engine::Settings::Document()["downloadLimits"][strName].Text());
    return iValue && *iValue > 0 ? static_cast<std::size_t>(*iValue) : iDefault;
}

} // namespace

engine::RequestLimits JQ_WWW::AssetLimits()
{
    engine::RequestLimits vLimits;
    vLimits.maxBytes = LimitSetting("assetBytes", 64 * kMiB);
    return vLimits;
}

engine::RequestLimits JQ_WWW::APILimits(long iSeconds)
{
    engine::RequestLimits vLimits;
    vLimits.maxBytes = LimitSetting("apiReplyBytes", 4 * kMiB);
    vLimits.totalSeconds = iSeconds;
    // A server may think a while before it answers a call; the whole call's time is
    // its limit, not a speed.
    vLimits.lowSpeedBytes = 0;
    return vLimits;
}

engine::RequestLimits JQ_WWW::PatchFileLimits(std::string strBodyFile)
{
    engine::RequestLimits vLimits;
    vLimits.maxBytes = LimitSetting("patchFileBytes", 256 * kMiB);
    vLimits.bodyFile = std::move(strBodyFile);
    return vLimits;
}

JQ_WWW::JQ_WWW(std::string strURL, std::optional<engine::ByteVector> vPostData,
               const engine::OrderedMap<std::string, std::string>& vHeader, engine::RequestLimits vLimits)
    : m_vWWW(std::make_shared<engine::Request>(std::move(strURL), std::move(vPostData), ToHeaders(vHeader),
                                               std::move(vLimits)))
{
}

JQ_WWW::JQ_WWW(std::string strURL, engine::RequestLimits vLimits)
    : m_vWWW(std::make_shared<engine::Request>(std::move(strURL), std::nullopt, engine::RequestHeaders{},
                                               std::move(vLimits)))
{
}

// Defined here, where engine::Bundle is a complete type; the header only declares it, yet
// m_vAssetBundle holds one.
JQ_WWW::~JQ_WWW() = default;

engine::Routine JQ_WWW::WaitForWWW()
{
    while (true) {
        // Tested before IsDone, or a request that is both done and failed would end without its
        // warning. It also ends the wait after Dispose, when IsDone stays false for good.
        if (a_bERROR()) {
            JQ_Log::Warning(this, a_strError());
            co_return;
        }
        if (IsDone()) {
            co_return;
        }
        co_await engine::NextFrame();
    }
}

Shared<engine::Json> JQ_WWW::GetJSON() const
{
    // Only failure is tested, not completion, so call this after WaitForWWW has ended. Each call
    // parses the text again and makes a new tree.
    if (a_bERROR()) {
        return nullptr;
    }
    auto vParsed = engine::Json::Parse(m_vWWW->Text());
    if (!vParsed.Ok()) {
        JQ_Log::Warning(this, a_strURL() + ": " + vParsed.error);
        return nullptr;
    }
    return Shared<engine::Json>::Make(std::move(vParsed.tree));
}

void JQ_WWW::Dispose()
{
    // From here on a_bERROR is true while a_strError is empty and a_bPassedLimit false, so read
    // the cause of a failure before disposing.
    m_vWWW.reset();
    m_vAssetBundle = nullptr;
}

std::string JQ_WWW::a_strURL() const
{
    return m_vWWW ? m_vWWW->Url() : std::string();
}

std::string JQ_WWW::a_strData() const
{
    return m_vWWW ? m_vWWW->Text() : std::string();
}

const engine::ByteVector& JQ_WWW::a_vBytes() const
{
    // Static, so the returned reference stays valid when there is no request.
    static const engine::ByteVector vNone;
    return m_vWWW ? m_vWWW->Bytes() : vNone;
}

Shared<engine::Bundle> JQ_WWW::a_vAssetBundle() const
{
    // Getting past this test also proves that m_vWWW is not null, which the use of its bytes below
    // relies on.
    if (a_bERROR() || !IsDone()) {
        return nullptr;
    }
    if (m_vAssetBundle) {
        return m_vAssetBundle;
    }
    auto vBundle = engine::Bundle::FromBytes(m_vWWW->Bytes(), std::string(engine::FileNamePart(a_strURL())));
    if (!vBundle) {
        JQ_Log::Warning(this, vBundle.Error());
        return nullptr;
    }
    // Only a success is kept; after a failed opening the next call tries and warns again.
    m_vAssetBundle = vBundle.Value();
    return m_vAssetBundle;
}

std::string JQ_WWW::a_strError() const
{
    return m_vWWW ? m_vWWW->Error() : std::string();
}

bool JQ_WWW::a_bPassedLimit() const
{
    return m_vWWW && m_vWWW->PassedLimit();
}

int JQ_WWW::a_iSize() const
{
    if (!m_vWWW) {
        return 0;
    }
    // Capped before the cast, so that 3,000,000,000 bytes are reported as 2,147,483,647 and not as
    // a negative number.
    return static_cast<int>(std::min<std::size_t>(m_vWWW->Size(), std::numeric_limits<int>::max()));
}

float JQ_WWW::a_fProgress() const
{
    return m_vWWW ? m_vWWW->Progress() : 0.0f;
}

bool JQ_WWW::a_bERROR() const
{
    return !m_vWWW || !m_vWWW->Error().empty();
}

bool JQ_WWW::IsDone() const
{
    return m_vWWW && m_vWWW->IsDone();
}
