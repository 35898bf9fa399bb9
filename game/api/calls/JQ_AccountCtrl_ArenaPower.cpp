// The power information call: another player's character loaded for the ranking
// window or the arena screen that asked.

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

// Power information gear rows carry their growth, and every listed skill is learned.
constexpr JQ_CharacterRowForm kPowerInfoForm{.bGearGrowth = true, .bSkillLearned = true};

// The windows take plain lists while the costume and ancient lists are optional, so an absent list
// is handed on as an empty one; past this point the two cannot be told apart.
template <class T> std::vector<T> OrEmpty(const std::optional<std::vector<T>>& vList)
{
    return vList ? *vList : std::vector<T>();
}

} // namespace

engine::Routine JQ_AccountCtrl::DoAPI_ARENA_LOAD_CHARPOWERINFO(std::string strGameDB, std::int64_t lCharNo,
                                                               engine::Shared<engine::Callback> onFinish)
{
    // The reply is handled by OnAPI_ARENA_LOAD_CHARPOWERINFO, which opens the window itself; this
    // routine only waits and then calls back.
    co_await LoadStepFromAPI(STEP::API_ARENA_LOAD_CHARPOWERINFO, nullptr, {std::move(strGameDB), lCharNo});
    // No flag is tested here, so the callback also runs after a reply that ended in an error
    // message or found no window to fill.
    ExecDelegate(onFinish);
}

void JQ_AccountCtrl::OnAPI_ARENA_LOAD_CHARPOWERINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                    std::string strERROR)
{
    // The order matters: the reply is dereferenced only once the transport test has passed, and
    // the last test asks for a head row with something in it.
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR) || vRESULT->Count() == 0 ||
        (*vRESULT)["table0"][0].Count() == 0) {
        ShowArenaReplyError();
        return;
    }
    const auto& vHead = (*vRESULT)["table0"][0];
    JQ_CharacterRows vRows;
    // Everything is read into the local vRows before a window is looked up, so a reply that breaks
    // off halfway shows none of its rows.
    const bool bRead = JQ_APIReply::ReadRows("power information", [&] {
        vRows.ReadHead(vHead);
        const auto& vGear = (*vRESULT)["table1"];
        const auto& vSkills = (*vRESULT)["table2"];
        // The two tables are held to different rules: an empty gear array passes, as a character
        // may wear nothing, but an empty skill table fails the whole read.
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
    // A missing top menu counts as the ranking case too; only a menu standing at ArenaPrepare
    // leads to the arena popup below.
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
    // Mind the argument order: here the gear set and class come before the guild name and symbol,
    // while ShowUserInfo above takes them after. No nickname is passed.
    vArena->ShowDetailInfo(vRows.vGEARs, vRows.vSKILLs, OrEmpty(vRows.vCOSTUMEs), OrEmpty(vRows.vANCIENTs),
                           vRows.lExp, vRows.eGearSet, vRows.eClass,
                           vRows.strGuildName.value_or(std::string()), vRows.iGuildSymbol);
}
