#include "game/foundation/JQ_WWW.h"

#include <algorithm>
#include <limits>

#include "engine/core/Text.h"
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

} // namespace

JQ_WWW::JQ_WWW(std::string strURL, std::optional<engine::ByteVector> vPostData,
               const engine::OrderedMap<std::string, std::string>& vHeader)
    : m_vWWW(std::make_shared<engine::Request>(std::move(strURL), std::move(vPostData), ToHeaders(vHeader)))
{
}

JQ_WWW::JQ_WWW(std::string strURL) : m_vWWW(std::make_shared<engine::Request>(std::move(strURL))) {}

JQ_WWW::~JQ_WWW() = default;

engine::Routine JQ_WWW::WaitForWWW()
{
    while (true) {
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
    static const engine::ByteVector vNone;
    return m_vWWW ? m_vWWW->Bytes() : vNone;
}

Shared<engine::Bundle> JQ_WWW::a_vAssetBundle() const
{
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
    m_vAssetBundle = vBundle.Value();
    return m_vAssetBundle;
}

std::string JQ_WWW::a_strError() const
{
    return m_vWWW ? m_vWWW->Error() : std::string();
}

int JQ_WWW::a_iSize() const
{
    if (!m_vWWW) {
        return 0;
    }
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
