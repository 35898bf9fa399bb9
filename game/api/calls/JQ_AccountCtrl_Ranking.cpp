// The ranking calls: the character and equipment rankings into the open ranking
// window, one ranked item in its popup, and the guild ranking.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildRankingDATA.h"
#include "game/inventory/JQ_UserItemInfoCtrl.h"
#include "game/social/JQ_TotalRankingCtrl.h"
#include "game/social/tagRANKINGINFO.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// Shared by the ranking and item replies that go back through RetryLOAD_UI, both for a broken
// transport and for rows that could not be read.
constexpr const char* kConnectErrorKEY = "text_key_error_connect";
// The prefab must carry a JQ_UserItemInfoCtrl component. OnAPI_ITEM_INFO takes the popup down
// again when it finds none.
constexpr const char* kItemPopupUI = "Prefabs/UI/Common/popup_item_rank_user_item";

// Shows a message with a single button that has no action behind it. The text is looked up here,
// while the button is passed as a key. With no current screen the notice is dropped.
void ShowNotice(const char* strKEY)
{
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY), {"text_key_ui_ok"}, {{}},
                            false);
    }
}

// Gives none when there is no current screen, and otherwise what the screen holds, which may be
// none as well. The reply can come after the player has left the ranking, so callers must test the
// result.
Ref<JQ_TotalRankingCtrl> OpenRankingWindow()
{
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    return vScreen ? vScreen->a_vTotalRankingCTRL() : nullptr;
}

// The seconds to the next refresh: "iSecond" of "table2", 0 without a row.
float RefreshTime(const engine::Json& vTable)
{
    return vTable.Count() > 0 ? static_cast<float>(JQ_JSONCtrl::GetINT(vTable[0], "iSecond", 0)) : 0.0f;
}

// A gear item from a chart id; none for an id without a row or a row that is no gear.
Shared<JQ_GearItem> MakeGear(int iItemID)
{
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    auto vData = vCharts ? vCharts->GetData<JQ_ItemData>(JQ_ChartType::Item, iItemID) : nullptr;
    return vData ? JQ_ItemBase::CreateItem<JQ_GearItem>(vData) : nullptr;
}

} // namespace

// Loads one page of the character ranking; pages count from 0. The routine returns nothing, and
// OnAPI_RANKING_CHARACTER passes the page to the window that is open when the reply arrives.
engine::Routine JQ_AccountCtrl::DoAPI_RANKING_CHARACTER(std::int64_t lCharNo, std::uint8_t btType, int iPage)
{
    co_await LoadStepFromAPI(STEP::API_RANKING_CHARACTER, nullptr, {a_strGameDB(), lCharNo, btType, iPage});
}

// Like the character ranking, with the number of an item added to that of the character.
engine::Routine JQ_AccountCtrl::DoAPI_RANKING_EQUIPMENT(std::int64_t lCharNo, std::int64_t lItemNo,
                                                        std::uint8_t btType, int iPage)
{
    co_await LoadStepFromAPI(STEP::API_RANKING_EQUIPMENT, nullptr,
                             {a_strGameDB(), lCharNo, lItemNo, btType, iPage});
}

// The database name comes from the caller and not from a_strGameDB() as in the two rankings. A
// ranked item may belong to another game database than the player's, and the ranking rows carry a
// "btGameDB" for that.
engine::Routine JQ_AccountCtrl::DoAPI_ITEM_INFO(std::string strGameDB, std::int64_t lItemNo)
{
    co_await LoadStepFromAPI(STEP::API_ITEM_INFO, nullptr, {std::move(strGameDB), lItemNo});
}

// Reads the own entry from "table0", the page from "table1" and the countdown from "table2".
// Everything is gathered in locals first, and the window is touched after the whole reply has been
// read, so a row that fails halfway leaves the shown page as it was.
void JQ_AccountCtrl::OnAPI_RANKING_CHARACTER(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_RANKING_CHARACTER);
        return;
    }
    tagRANKINGINFO vMy;
    std::vector<tagRANKINGINFO> vRanks;
    float fRefreshTime = 0.0f;
    bool bHasTables = false;
    const bool bRead = JQ_APIReply::ReadRows("character ranking", [&] {
        const auto& vMyRow = (*vRESULT)["table0"][0];
        const auto& vRows = (*vRESULT)["table1"];
        const auto& vTime = (*vRESULT)["table2"];
        // All three parts have to be there. A reply without them is not retried: the load
        // completes and the window is left alone.
        bHasTables = !vMyRow.IsEmpty() && vRows.IsArray() && vTime.IsArray();
        if (!bHasTables) {
            return;
        }
        // The own name comes from the account; rank, class and experience come from the reply.
        vMy.m_strNickName = a_strNickName();
        if (vMyRow.Count() > 0) {
            vMy.m_iRanking = JQ_JSONCtrl::GetINT(vMyRow, "iRank", 0);
            vMy.m_btClassID = JQ_JSONCtrl::GetBYTE(vMyRow, "btClassID", 0);
            vMy.m_lEXP = JQ_JSONCtrl::GetLONG(vMyRow, "lEXP", 0);
        }
        for (const auto& vRow : vRows.Items()) {
            tagRANKINGINFO vRank;
            vRank.m_iRanking = JQ_JSONCtrl::GetINT(vRow, "iRank", 0);
            // A row without a name is still listed, with an empty one.
            vRank.m_strNickName = JQ_JSONCtrl::Get(vRow, "strNickName").value_or(std::string());
            vRank.m_btClassID = JQ_JSONCtrl::GetBYTE(vRow, "btClassID", 0);
            vRank.m_lEXP = JQ_JSONCtrl::GetLONG(vRow, "lEXP", 0);
            vRank.m_lCharNo = JQ_JSONCtrl::GetLONG(vRow, "lCharNo", 0);
            // The database of the ranked character. The equipment ranking puts the field of the
            // same name into m_btItemGameDB instead.
            vRank.m_btGameDB = JQ_JSONCtrl::GetBYTE(vRow, "btGameDB", 0);
            vRanks.push_back(std::move(vRank));
        }
        fRefreshTime = RefreshTime(vTime);
    });
    if (!bRead) {
        // A reply that arrived but could not be read is treated like a lost connection, with the
        // same text and the same step to load again.
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_RANKING_CHARACTER);
        return;
    }
    // Completed before the window is looked up, so a ranking closed in the meantime does not hold
    // up the load.
    m_eSTEP = STEP::Completed;
    auto vWindow = OpenRankingWindow();
    if (!vWindow || !bHasTables) {
        return;
    }
    if (vRanks.empty()) {
        // The page decides what an empty list means. On page 3 it means the player has gone past
        // the end; on page 0 the code goes on to the call below.
        if (vWindow->a_iCurrentPage() != 0) {
            // The window keeps the page it shows.
            ShowNotice("text_key_ui_rank_last_page");
            return;
        }
        // An empty first page is a ranking not made yet, not the end of one: the own
        // row and the countdown still show, as in the equipment ranking.
        ShowNotice("text_key_ui_ranking_renewaling_msg");
    }
    vWindow->RankCharacterResult(std::move(vMy), fRefreshTime, std::move(vRanks));
}

// Built like the character ranking, with a gear item made for each row that allows it. The own
// class and experience come from the local account here, since "table0" is read for the rank
// alone.
void JQ_AccountCtrl::OnAPI_RANKING_EQUIPMENT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_RANKING_EQUIPMENT);
        return;
    }
    tagRANKINGINFO vMy;
    std::vector<tagRANKINGINFO> vRanks;
    float fRefreshTime = 0.0f;
    bool bHasTables = false;
    const bool bRead = JQ_APIReply::ReadRows("equipment ranking", [&] {
        const auto& vMyRows = (*vRESULT)["table0"];
        const auto& vRows = (*vRESULT)["table1"];
        const auto& vTime = (*vRESULT)["table2"];
        // "table0" may be an empty array here, which means that the player has no rank yet; the
        // character ranking asks for an own row instead.
        bHasTables = vMyRows.IsArray() && vRows.IsArray() && vTime.IsArray();
        if (!bHasTables) {
            return;
        }
        fRefreshTime = RefreshTime(vTime);
        vMy.m_iRanking = vMyRows.Count() > 0 ? JQ_JSONCtrl::GetINT(vMyRows[0], "iRank", 0) : 0;
        vMy.m_strNickName = a_strNickName();
        // Slots count from 0 and class ids from 1, so slot 0 gives class 1 and slot 2 gives class
        // 3.
        vMy.m_btClassID = static_cast<std::uint8_t>(a_btSlotIndex() + 1);
        auto vCHAR = GetCharacterDB();
        vMy.m_lEXP = vCHAR ? vCHAR->a_lEXP() : 0;
        for (const auto& vRow : vRows.Items()) {
            tagRANKINGINFO vRank;
            vRank.m_iRanking = JQ_JSONCtrl::GetINT(vRow, "iRank", 0);
            vRank.m_strNickName = JQ_JSONCtrl::Get(vRow, "strNickName").value_or(std::string());
            vRank.m_btClassID = JQ_JSONCtrl::GetBYTE(vRow, "btClassID", 0);
            vRank.m_lEXP = JQ_JSONCtrl::GetLONG(vRow, "lEXP", 0);
            vRank.m_btItemGameDB = JQ_JSONCtrl::GetBYTE(vRow, "btGameDB", 0);
            // A row whose item cannot be made still ranks, without its item.
            if (auto vGear = MakeGear(JQ_JSONCtrl::GetINT(vRow, "iItemID", 0))) {
                // The reply and the item use different names: "btLevel" becomes the upgrade and
                // "btTranscend" the reinforce value. The chart supplies the rest of the item
                // through MakeGear.
                vGear->a_eGrade(JQ_ItemGradeType{JQ_JSONCtrl::GetBYTE(vRow, "btGrade", 0)});
                vGear->a_iUpgrade(JQ_JSONCtrl::GetBYTE(vRow, "btLevel", 0));
                vGear->a_lGUID(JQ_JSONCtrl::GetLONG(vRow, "lItemNo", 0));
                vGear->a_iReinforce(JQ_JSONCtrl::GetBYTE(vRow, "btTranscend", 0));
                // Runs after grade, upgrade and reinforce are set, so that the stats are worked
                // out with them. A new value that affects the stats belongs above this line.
                vGear->UpdateSTATs();
                vRank.m_vGearITEM = std::move(vGear);
            }
            vRanks.push_back(std::move(vRank));
        }
    });
    if (!bRead) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_RANKING_EQUIPMENT);
        return;
    }
    m_eSTEP = STEP::Completed;
    auto vWindow = OpenRankingWindow();
    if (!vWindow || !bHasTables) {
        return;
    }
    if (vRanks.empty()) {
        if (vWindow->a_iCurrentPage() != 0) {
            ShowNotice("text_key_ui_rank_last_page");
            return;
        }
        // The first page still shows the own entry over an empty list.
        ShowNotice("text_key_ui_ranking_renewaling_msg");
    }
    vWindow->RankEquipmentResult(std::move(vMy), fRefreshTime, std::move(vRanks));
}

// Shows one ranked item in a popup over the current screen. The item is built first and the popup
// is created last, so an unreadable reply or an unknown item leaves no popup behind.
void JQ_AccountCtrl::OnAPI_ITEM_INFO(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_ITEM_INFO);
        return;
    }
    const auto& vTable = (*vRESULT)["table0"];
    // An item without data is a normal answer: the load completes and the player gets a notice,
    // with no retry.
    if (vTable.Count() == 0) {
        m_eSTEP = STEP::Completed;
        ShowNotice("text_key_ui_rank_item_cant_get_info");
        return;
    }
    Shared<JQ_GearItem> vGear;
    const bool bRead = JQ_APIReply::ReadRows("ranked item", [&] {
        // This reply spells the field "Item ID", where the ranking rows use "iItemID". Parse then
        // fills the gear from the same row.
        vGear = MakeGear(JQ_JSONCtrl::GetINT(vTable[0], "Item ID", 0));
        if (vGear) {
            vGear->Parse(vTable[0]);
        }
    });
    if (!bRead) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_ITEM_INFO);
        return;
    }
    m_eSTEP = STEP::Completed;
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    // An item id unknown to the charts ends here without a message, as does a reply that finds no
    // screen.
    if (!vGear || !vScreen) {
        return;
    }
    auto vUI = vScreen->AddDynamicUI(kItemPopupUI, vScreen->a_vPopupUIs());
    if (!vUI) {
        return;
    }
    auto vInfo = vUI->GetComponent<JQ_UserItemInfoCtrl>();
    if (!vInfo) {
        // Without its component the popup could show nothing, so it is removed and not left open
        // and empty.
        vScreen->DestroyUI(vUI);
        return;
    }
    vInfo->ResetItemInfo(vGear, std::string(), nullptr);
    // Hands the control to the screen after it has been filled, so whoever reads it there finds
    // the item already set.
    vScreen->a_vUserItemInfoCTRL(vInfo);
}

// Goes through APIUpdate and answers by callback, unlike the calls above, which load through
// LoadStepFromAPI and fill the screen directly.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_LOAD_RANK(int iPage,
                                                      engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(STEP::API_GUILD_LOAD_RANK, nullptr,
                       {a_strGameDB(), a_lSerialNO(), iPage, vResultDelegate});
}

// Collects the guilds of "table0" in reply order and joins them with the own guild's figures from
// the first row of "table1" for the callback.
void JQ_AccountCtrl::OnAPI_GUILD_LOAD_RANK(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                           std::string strERROR,
                                           engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    auto vRanks = engine::Shared<engine::Value::List>::Make();
    for (const auto& vRow : (*vRESULT)["table0"].Items()) {
        auto vRank = engine::Shared<JQ_GuildRankingDATA>::Make();
        vRank->FromJSON(vRow);
        vRanks->push_back(vRank);
    }
    m_eSTEP = STEP::Completed;
    const auto& vMine = (*vRESULT)["table1"][0];
    // Without an own row the callback is not run, even if guilds were listed. The step is already
    // Completed by then, so the call itself still ends.
    if (vMine.Count() == 0 || !vResultDelegate) {
        return;
    }
    // The slot numbers are an agreement with the receiver, which must take its arguments in this
    // order: the list, the guild's rank and honor, the member's own honor, the seconds and the
    // member count. A value moved here has to move there too.
    vResultDelegate->SetSlot(0, engine::Value(vRanks));
    vResultDelegate->SetSlot(1, JQ_JSONCtrl::GetINT(vMine, "Guild Rank", 0));
    vResultDelegate->SetSlot(2, JQ_JSONCtrl::GetINT(vMine, "Guild Honor", 0));
    vResultDelegate->SetSlot(3, JQ_JSONCtrl::GetINT(vMine, "My Honor", 0));
    vResultDelegate->SetSlot(4, JQ_JSONCtrl::GetINT(vMine, "iSecond", 0));
    vResultDelegate->SetSlot(5, JQ_JSONCtrl::GetINT(vMine, "Member Count", 0));
    ExecDelegate(vResultDelegate);
}
