// The arena dispatcher and the power information call: another player's character
// loaded for the ranking window or the arena screen that asked.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/calls/JQ_CharacterRows.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_NpcPrepareMenu.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/pvp/JQ_ArenaPrepareCtrl.h"
#include "game/social/JQ_TotalRankingCtrl.h"
#include "game/social/JQ_TotalRankingItemCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/ui/JQ_UIBase.h"

namespace {

constexpr const char* kConnectErrorKEY = "text_key_error_connect";
constexpr const char* kTownScene = "ui_castle_town01";

// Power information gear rows carry their growth, and every listed skill is learned.
constexpr JQ_CharacterRowForm kPowerInfoForm{.bGearGrowth = true, .bSkillLearned = true};

template <class T> std::vector<T> OrEmpty(const std::optional<std::vector<T>>& vList)
{
    return vList ? *vList : std::vector<T>();
}

} // namespace

engine::Routine JQ_AccountCtrl::DoAPI_ARENA_LOAD_CHARPOWERINFO(std::string strGameDB, std::int64_t lCharNo,
                                                               engine::Shared<engine::Callback> onFinish)
{
    co_await LoadStepFromAPI(STEP::API_ARENA_LOAD_CHARPOWERINFO, nullptr, {std::move(strGameDB), lCharNo});
    ExecDelegate(onFinish);
}

void JQ_AccountCtrl::OnAPI_ARENA(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    OnAPI_ARENA_RESULT(std::move(vRESULT), bERROR, std::move(strERROR));
}

void JQ_AccountCtrl::OnAPI_ARENA_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), m_eSTEP,
                    ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, LoadTownScene));
        return;
    }
    switch (m_eSTEP) {
    case STEP::API_ARENA_LOAD_CHARPOWERINFO:
        OnAPI_ARENA_LOAD_CHARPOWERINFO(vRESULT, false, strERROR);
        break;
    default:
        // The other arena steps come with the arena screens.
        break;
    }
    m_eSTEP = STEP::Completed;
}

void JQ_AccountCtrl::OnAPI_ARENA_LOAD_CHARPOWERINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                    std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR) || vRESULT->Count() == 0 ||
        (*vRESULT)["table0"][0].Count() == 0) {
        ShowArenaReplyError();
        return;
    }
    const auto& vHead = (*vRESULT)["table0"][0];
    JQ_CharacterRows vRows;
    const bool bRead = JQ_APIReply::ReadRows("power information", [&] {
        vRows.ReadHead(vHead);
        const auto& vGear = (*vRESULT)["table1"];
        const auto& vSkills = (*vRESULT)["table2"];
        if (!vGear.IsArray() || vSkills.Count() == 0) {
            throw std::runtime_error("no gear table or no skill rows");
        }
        vRows.ReadGear(vGear, kPowerInfoForm);
        vRows.ReadSkills(vSkills, kPowerInfoForm);
        vRows.ReadCostumes((*vRESULT)["table3"]);
        vRows.ReadAncients((*vRESULT)["table4"]);
    });
    if (!bRead) {
        ShowArenaReplyError();
        return;
    }
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vHub) {
        return;
    }
    auto vTopMenu = vHub->a_vTopMenu();
    if (!vTopMenu || vTopMenu->a_eMenuType() != JQ_MenuStyle::ArenaPrepare) {
        // Asked by the ranking window, which keeps the tapped row's nickname.
        auto vRanking = vHub->a_vTotalRankingCTRL();
        if (!vRanking) {
            return;
        }
        vHub->ShowUserInfo(vRows.vGEARs, vRows.vSKILLs, OrEmpty(vRows.vCOSTUMEs), OrEmpty(vRows.vANCIENTs),
                           vRows.lExp, JQ_TotalRankingItemCtrl::a_strNickName(),
                           vRows.strGuildName.value_or(std::string()), vRows.iGuildSymbol, vRows.eGearSet,
                           vRows.eClass, JQ_MenuStyle::RankingInfoClose, true, vRanking->GetObject());
        return;
    }
    auto vPopup = vHub->GetPopupMenu(JQ_NpcPrepareMenu::Arena);
    auto vArena = vPopup ? vPopup->GetComponent<JQ_ArenaPrepareCtrl>() : nullptr;
    if (!vArena) {
        return;
    }
    vArena->ShowDetailInfo(vRows.vGEARs, vRows.vSKILLs, OrEmpty(vRows.vCOSTUMEs), OrEmpty(vRows.vANCIENTs),
                           vRows.lExp, vRows.eGearSet, vRows.eClass,
                           vRows.strGuildName.value_or(std::string()), vRows.iGuildSymbol);
}

void JQ_AccountCtrl::ShowArenaReplyError()
{
    // The dispatcher ends the road right after this: a button that set the step would
    // reach a road that is gone, so both only close the box.
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vScreen) {
        return;
    }
    EnableScreenInput();
    vScreen->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get(kConnectErrorKEY),
                        {"text_key_ui_popup_retry", "text_key_ui_ignore"}, {{}, {}}, false);
}

void JQ_AccountCtrl::LoadTownScene()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadScene(kTownScene, std::string(), std::string(), glm::vec3(0.0f), glm::vec3(0.0f));
    }
}
