#include "game/api/core/JQ_APICtrl.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/device/DeviceId.h"
#include "engine/device/Settings.h"
#include "engine/scene/Callback.h"
#include "engine/scene/World.h"
#include "game/api/core/JQ_APITable.h"
#include "game/api/core/JQ_ReplyRows.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_WWW.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// The text a value is sent as: integers in decimal, text as it stands (callers escape
// it), flags as 1 or 0, floats with seven significant digits and a "." point.
std::string QueryText(const engine::Value& vValue)
{
    switch (vValue.GetKind()) {
    case engine::Value::Kind::Bool:
        return vValue.AsBool() ? "1" : "0";
    case engine::Value::Kind::Int:
        return engine::ToText(vValue.AsInt());
    case engine::Value::Kind::Float:
        return engine::ToText(static_cast<float>(vValue.AsFloat()));
    case engine::Value::Kind::Text:
        return vValue.AsText();
    default:
        return {};
    }
}

// The reply as a tree, its lists held to what their screens show; none when it is not
// JSON. The warning names the call only, as the address may hold tokens and receipts.
engine::Shared<engine::Json> ParseReply(JQ_API eAPI, const JQ_APIRow& vRow, const JQ_WWW& vWWW)
{
    std::size_t iDropped = 0;
    auto vParsed = JQ_ReplyRows::Parse(eAPI, vWWW.a_strData(), iDropped);
    if (!vParsed.Ok()) {
        engine::Log::Warning("JQ_APICtrl", std::string(vRow.strName) + ": the reply is not JSON");
        return nullptr;
    }
    if (iDropped > 0) {
        engine::Log::Warning("JQ_APICtrl", std::string(vRow.strName) + ": " + engine::ToText(iDropped) +
                                               " rows past what its screen shows were left out");
    }
    return engine::Shared<engine::Json>::Make(std::move(vParsed.tree));
}

} // namespace

void JQ_APICtrl::InitURL()
{
    m_strURL = engine::Settings::ApiAddress();
}

void JQ_APICtrl::SetURL(std::string strURL)
{
    m_strURL = std::move(strURL);
}

std::string JQ_APICtrl::MakeURL(JQ_API eAPI, const std::vector<engine::Value>& vPARAMs)
{
    const JQ_APIRow& vRow = JQ_APITable::GetRow(eAPI);
    std::string strURL = m_strURL;
    strURL += vRow.strName;
    strURL += ".html";
    const std::size_t iCount = std::min(vRow.vPARAMs.size(), vPARAMs.size());
    for (std::size_t i = 0; i < iCount; ++i) {
        strURL += i == 0 ? '?' : '&';
        strURL += vRow.vPARAMs[i];
        strURL += '=';
        strURL += QueryText(vPARAMs[i]);
    }
    return strURL;
}

std::int32_t JQ_APICtrl::NextSerial(std::int32_t iSerial)
{
    return iSerial == std::numeric_limits<std::int32_t>::max() ? 1 : iSerial + 1;
}

engine::Routine JQ_APICtrl::ExecAPI(JQ_API eAPI, engine::Shared<engine::Callback> onFinish,
                                    std::vector<engine::Value> vPARAMs)
{
    // Whatever way this routine ends, the marker and the request go with its frame.
    struct Flight {
        bool bTaken = false;
        std::shared_ptr<JQ_WWW> vWWW;
        ~Flight()
        {
            if (vWWW) {
                vWWW->Dispose();
            }
            if (bTaken) {
                m_eAPI = JQ_API::count;
            }
        }
    } vFlight;
    const JQ_APIRow& vRow = JQ_APITable::GetRow(eAPI);
    const bool bSendable =
        eAPI != JQ_API::count && !vRow.strName.empty() && vPARAMs.size() >= vRow.vPARAMs.size();
    const std::string strURL = MakeURL(eAPI, vPARAMs);

    if (bSendable) {
        while (m_eAPI != JQ_API::count) {
            co_await engine::NextFrame();
        }
        m_eAPI = eAPI;
        m_bReplyRefused = false;
        vFlight.bTaken = true;

        if (!m_dicHEADER.contains(m_strDeviceKEY)) {
            m_dicHEADER.insert_or_assign(m_strDeviceKEY, engine::DeviceId::Instance().Get());
        }
        m_dicHEADER.insert_or_assign(m_strSerialKEY, engine::ToText(static_cast<std::int64_t>(m_iSerialAPI)));
        m_dicHEADER.insert_or_assign(m_strSaveKEY, vRow.bCheckSerial ? "1" : "0");
        // The reply is capped and the call ends within the watchdog's time in real time
        // too, so neither a paused game nor a trickling server keeps it open.
        vFlight.vWWW = std::make_shared<JQ_WWW>(strURL, std::nullopt, m_dicHEADER,
                                                JQ_WWW::APILimits(static_cast<long>(m_fAliveTime)));

        auto vResMGR = JQ_ResMGR::a_inst();
        engine::RoutineHandle vAliveFN;
        if (vResMGR) {
            vAliveFN = vResMGR->StartRoutine(CheckAlive(vFlight.vWWW));
        }
        while (!vFlight.vWWW->a_bERROR() && !vFlight.vWWW->IsDone()) {
            co_await engine::NextFrame();
        }
        if (vFlight.vWWW->a_bERROR()) {
            // The address is left out: its query may hold tokens and receipts.
            const std::string strError = vFlight.vWWW->a_strError();
            engine::Log::Warning("JQ_APICtrl", std::string(vRow.strName) + ": " +
                                                   (strError.empty() ? "no answer in time" : strError));
            m_bReplyRefused = vFlight.vWWW->a_bPassedLimit();
        } else if (vRow.bCheckSerial) {
            m_iSerialAPI = NextSerial(m_iSerialAPI);
        }
        if (auto vHost = JQ_ResMGR::a_inst(); vHost && vAliveFN) {
            vHost->StopRoutine(vAliveFN);
        }
    } else {
        // The query may hold tokens and receipts: only the call is named.
        engine::Log::Error("JQ_APICtrl", "not sent, the call or its values are missing: " +
                                             std::string(vRow.strName.empty() ? "none" : vRow.strName));
    }

    if (!onFinish) {
        co_return;
    }
    while (!JQ_UIBase::a_vCurrentUI()) {
        co_await engine::NextFrame();
    }
    // An unsendable call answers as a failed transport, so that its road can end.
    const bool bERROR = !vFlight.vWWW || vFlight.vWWW->a_bERROR();
    onFinish->SetSlot(0, bERROR ? engine::Shared<engine::Json>() : ParseReply(eAPI, vRow, *vFlight.vWWW));
    onFinish->SetSlot(1, bERROR);
    onFinish->SetSlot(2, vFlight.vWWW ? vFlight.vWWW->a_strError() : std::string());
    onFinish->Invoke();
}

void JQ_APICtrl::Exec(JQ_API eAPI, engine::Shared<engine::Callback> onFinish,
                      std::vector<engine::Value> vPARAMs)
{
    auto vTarget = onFinish ? onFinish->Target() : nullptr;
    if (!vTarget) {
        return;
    }
    vTarget->StartRoutine(ExecAPI(eAPI, std::move(onFinish), std::move(vPARAMs)));
}

engine::Routine JQ_APICtrl::CheckAlive(std::shared_ptr<JQ_WWW> vWWW)
{
    // Scaled time: the watchdog stands still while the game is paused.
    float fTime = engine::Time::Delta();
    co_await engine::NextFrame();
    while (vWWW && !vWWW->a_bERROR()) {
        if (fTime >= m_fAliveTime) {
            vWWW->Dispose();
            co_return;
        }
        fTime += engine::Time::Delta();
        co_await engine::NextFrame();
    }
}
