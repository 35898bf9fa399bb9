// Mission calls of the account controller: the batched progress upload with its
// commit, and the mission rows that replies carry.

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/ClassInfo.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionMGR.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

constexpr const char* kGUIDKEY = "GUID";

// One row of the progress table per flagged mission, in the manager's order: the
// device and the account, then the mission's own upload form.
engine::Json ProgressTable(const JQ_AccountCtrl& vAccount)
{
    auto vTable = engine::Json::Array();
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    if (!vMissionMGR) {
        return vTable;
    }
    const std::string strDevice = engine::DeviceId::Instance().Get();
    for (const auto& [eType, vMissions] : vMissionMGR->a_dicMission()) {
        for (const auto& vMission : vMissions) {
            if (!vMission || !vMission->a_bUpdate()) {
                continue;
            }
            auto vAPI = vMission->ToAPI();
            if (!vAPI.IsObject()) {
                continue;
            }
            auto vRow = engine::Json::Object();
            JQ_JSONCtrl::SetString(vRow, "v2", strDevice);
            JQ_JSONCtrl::SetString(vRow, "v3", engine::ToText(vAccount.a_lSerialNO()));
            for (const auto& [strKey, vValue] : vAPI.Members()) {
                vRow.Set(strKey, vValue);
            }
            vTable.Add(std::move(vRow));
        }
    }
    return vTable;
}

} // namespace

void JQ_AccountCtrl::DescribeMissions(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_MISSIONS_UPDATE);
    METHOD(OnAPI_COMMIT_UPDATE_MISSION);
}

engine::Routine JQ_AccountCtrl::DoAPI_MISSIONS_UPDATE(engine::Shared<engine::Callback> vDelegate)
{
    const auto vTable = ProgressTable(*this);
    if (vTable.Count() == 0) {
        ExecDelegate(vDelegate);
        co_return;
    }
    auto vComplete = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPIUpdateComplete,
                                     STEP::API_MISSIONS_UPDATE, engine::Shared<engine::Callback>());
    co_await APIUpdate(STEP::API_MISSIONS_UPDATE, std::move(vComplete), {engine::UrlEncode(vTable.ToText())});
    ExecDelegate(vDelegate);
}

void JQ_AccountCtrl::OnAPI_MISSIONS_UPDATE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                           std::string strERROR)
{
    OnAPI_SAVE_JSON(vRESULT ? *vRESULT : engine::Json::None(), bERROR, {}, STEP::API_BEGIN_UPDATE,
                    STEP::API_COMMIT_UPDATE_MISSION);
}

void JQ_AccountCtrl::OnAPI_COMMIT_UPDATE_MISSION(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                 std::string strERROR)
{
    if (!OnAPI_UPATE_WWWRESULT_CHECK(vRESULT, bERROR, strERROR) ||
        !OnAPI_UPATE_RESULT_CHECK(vRESULT, bERROR, strERROR)) {
        return;
    }
    if (OnAPI_MISSION_UPDATE((*vRESULT)["table1"], false, {})) {
        m_eSTEP = STEP::Next;
    }
}

bool JQ_AccountCtrl::OnAPI_MISSION_UPDATE(const engine::Json& vRESULT, bool bERROR,
                                          const std::string& strERROR)
{
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    bool bGood = !bERROR && vRESULT.IsArray() && vRESULT.Count() > 0 && vMissionMGR;
    try {
        for (std::size_t i = 0; bGood && i < vRESULT.Count(); ++i) {
            const auto& vRow = vRESULT[i];
            // A mission the client does not hold is skipped.
            if (auto vMission = vMissionMGR->GetMission(JQ_JSONCtrl::GetLONG(vRow, kGUIDKEY, 0))) {
                vMission->FromJSON(vRow);
                vMission->a_bUpdate(false);
            }
        }
    } catch (const std::exception& vError) {
        engine::Log::Warning("JQ_AccountCtrl", vError.what());
        bGood = false;
    }
    if (!bGood) {
        RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE, nullptr);
    }
    return bGood;
}
