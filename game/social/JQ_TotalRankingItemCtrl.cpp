/*
 * Turns one ranking entry into a filled row and handles the taps on that row. One of the three
 * public reset methods comes first: it switches the visible layout, writes labels and gauges, and
 * stores the values the tap handlers need later. Character and item rows share the small reset
 * steps at the top, while a guild row keeps the whole guild record. A tap reads those stored
 * values and starts an account request as a routine, and the guild requests answer through
 * callbacks on this same row. The widget lists are addressed by position, so their order in the
 * template has to match the indexes used here.
 */
#include "game/social/JQ_TotalRankingItemCtrl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildCSAction.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildGradeData.h"
#include "game/guild/JQ_GuildInfoPopupCtrl.h"
#include "game/guild/JQ_GuildListDATA.h"
#include "game/guild/JQ_GuildListItemCtrl.h"
#include "game/guild/JQ_GuildRankingDATA.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitLevelData.h"
#include "game/guild/JQ_GuildRecruitType.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_TotalRankingItemCtrl,
    FIELD(m_vBasicLabels), FIELD(m_vClassICONs), FIELD(m_vRankingType), FIELD(m_vExpNumberLabel),
    FIELD(m_vExpGauge), FIELD(m_vExpPercentageLabel), FIELD(m_vItemCTRL), FIELD(m_vItemEquipState),
    FIELD(m_vItemName), FIELD(m_vItemStatNames), FIELD(m_vItemStatValues), FIELD(m_vRankShowType),
    FIELD(m_vGuildHideObj), FIELD(m_vGuildRankObj),
    METHOD(OnClickCharacterInfo), METHOD(OnClickSearchGuildInfo), METHOD(OnClickSendEnterGuild),
    METHOD(OnGuildDetailInfoResponse),
    METHOD(OnSignupRequestResponse), METHOD(OnResetGuildInfo))
// clang-format on

namespace {

// These are localization keys, not patterns; the pattern comes from the localized text, and the
// values to insert are passed separately.
constexpr const char* kValueFormat = "text_key_ui_format_val";
constexpr const char* kLevelFormat = "text_key_ui_format_level";
constexpr const char* kRankFormat = "text_key_format_ranking";
constexpr const char* kRateFormat = "text_key_ui_format_val_rate";
constexpr const char* kGuildInfoPopup = "Prefabs/UI/Common/popup_guild_info";
// ResetItemInfo uses this both to hide the old stat lines and to stop filling new ones, so the two
// loops cover the same lines.
constexpr int kItemStatLines = 3;

// An index at or past the end gives null instead of a read outside the list. With two entries,
// index 1 returns the second one and index 2 returns null.
template <class T> Ref<T> At(const std::vector<Ref<T>>& vList, std::size_t i)
{
    return i < vList.size() ? vList[i] : nullptr;
}

// Shows a one-button message on the current screen. With no current screen the message is dropped,
// so a caller can't count on it having been seen.
void OkBox(const std::string& strMSG)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vUI->MessageBox(JQ_MBType::OneButton, strMSG, {"text_key_ui_ok"}, {}, true);
    }
}

} // namespace

// ---- Common steps ----

int JQ_TotalRankingItemCtrl::GetClass(std::uint8_t eClassID)
{
    // Class 3 gives 2, class 2 gives 1, and class 1 or an unknown value gives 0, so the result
    // stays within 0 to 2.
    switch (eClassID) {
    case 3:
        return 2;
    case 2:
        return 1;
    default:
        return 0;
    }
}

// Shows the layout whose position equals iType and hides its neighbours. For type 2, entries 0 and
// 1 go off and entry 2 goes on. The bound of 3 matches the real rank types, so further entries in
// the list are left alone.
void JQ_TotalRankingItemCtrl::OnSelectRankType(int iType)
{
    for (std::size_t i = 0; i < m_vRankingType.size() && i < 3; ++i) {
        SetActive(m_vRankingType[i], static_cast<int>(i) == iType);
    }
}

// Walks the whole list rather than switching on a single icon, so that the icon of an entry shown
// earlier in this row goes off.
void JQ_TotalRankingItemCtrl::ResetClassICON(std::uint8_t btClassID)
{
    const auto iIcon = static_cast<std::size_t>(GetClass(btClassID));
    for (std::size_t i = 0; i < m_vClassICONs.size(); ++i) {
        SetActive(m_vClassICONs[i], i == iIcon);
    }
}

// Character and item rows pass true and guild rows pass false, so the list holds the objects that
// have no place on a guild row.
void JQ_TotalRankingItemCtrl::ActiveHideGuildObj(bool bActive)
{
    for (const auto& vObj : m_vGuildHideObj) {
        SetActive(vObj, bActive);
    }
}

void JQ_TotalRankingItemCtrl::ResetBasicLabel(int iRank, int iLevel, const std::string& strNickname)
{
    // Both rank displays go off before one is switched back on below. Otherwise a reused row could
    // show the badge and the number together.
    for (const auto& vObj : m_vRankShowType) {
        SetActive(vObj, false);
    }
    const auto vOver = At(m_vRankShowType, static_cast<std::size_t>(JQ_RankShowType::Top3_over));
    const auto vUnder = At(m_vRankShowType, static_cast<std::size_t>(JQ_RankShowType::Top3_under));
    // Ranks 1 to 3 get a badge whose sprite name is built from the rank, so rank 2 selects
    // "rank_2". Other ranks are written as text: 57 prints as 57, while 0 or less prints as
    // dashes.
    if (iRank >= 1 && iRank <= 3) {
        SetActive(vOver, true);
        if (auto vSprite = ComponentIn<engine::Sprite>(vOver)) {
            vSprite->SetSpriteName("rank_" + std::to_string(iRank));
        }
    } else {
        SetActive(vUnder, true);
        ResetFormatKEY(At(m_vBasicLabels, 0), kRankFormat,
                       {iRank < 1 ? std::string("-- ") : std::to_string(iRank)});
    }
    ResetFormatKEY(At(m_vBasicLabels, 1), kLevelFormat, {iLevel});
    ResetFormatKEY(At(m_vBasicLabels, 2), kValueFormat, {strNickname});
}

// Entry 0 is shown for an equipped item and entry 1 for the opposite case. With fewer than two
// entries neither is touched, so the pair can't end up half switched.
void JQ_TotalRankingItemCtrl::ResetItemEquipSTATE(bool bEQUIPED)
{
    if (m_vItemEquipState.size() >= 2) {
        SetActive(m_vItemEquipState[0], bEQUIPED);
        SetActive(m_vItemEquipState[1], !bEQUIPED);
    }
}

// Uses the enum value as the position in m_vGuildRankObj, and gives null when the list is shorter
// than that.
Ref<engine::Object> JQ_TotalRankingItemCtrl::GuildPart(JQ_GuildRankObjType eType) const
{
    return At(m_vGuildRankObj, static_cast<std::size_t>(eType));
}

// Gives null both when the part is missing and when it carries no label on its own object, so
// direct calls such as SetText test the result first.
Ref<engine::Label> JQ_TotalRankingItemCtrl::GuildLabel(JQ_GuildRankObjType eType) const
{
    const auto vPart = GuildPart(eType);
    return vPart ? vPart->GetComponent<engine::Label>() : nullptr;
}

// ---- Character and equipment rows ----

void JQ_TotalRankingItemCtrl::ResetCharacterRankInfo(const tagRANKINGINFO& vINFO)
{
    // OnClickCharacterInfo chooses its request by this type, so it has to agree with the layout
    // selected on the next line.
    m_eRankType = JQ_RankStateType::Char;
    OnSelectRankType(static_cast<int>(JQ_RankStateType::Char));
    // Switched back on because ResetGuildRankInfo turns this part off for a player without a
    // guild.
    SetActive(GuildPart(JQ_GuildRankObjType::rank_set), true);
    ResetClassICON(vINFO.m_btClassID);
    ActiveHideGuildObj(true);
    // The entry carries total experience rather than a level; the matching level row supplies both
    // the level number and the range of the gauge.
    auto vLevel = JQ_LevelData::ExpToLevelData(vINFO.m_lEXP);
    if (!vLevel) {
        return;
    }
    // a_lTotalEXP is the total at the end of the level and a_lEXP the width of the level, so
    // adding the width and taking off the total leaves the progress inside it. With 450
    // experience, a width of 100 and a total of 500, lDone is 50 and the gauge fills to 0.5. A
    // width of 0 skips the division and gives an empty gauge.
    const std::int64_t lSpan = vLevel->a_lEXP();
    const std::int64_t lDone = vINFO.m_lEXP + lSpan - vLevel->a_lTotalEXP();
    const float fFill = lSpan != 0 ? static_cast<float>(lDone) / static_cast<float>(lSpan) : 0.0f;
    if (auto vGauge = m_vExpGauge.TryLock()) {
        vGauge->SetFillAmount(fFill);
    }
    // Kept besides being shown, because CheckMyChar compares it with the account's nickname when
    // the row is tapped.
    m_strNickName = vINFO.m_strNickName;
    ResetBasicLabel(vINFO.m_iRanking, vLevel->a_iLevel(), vINFO.m_strNickName);
    ResetFormatKEY(m_vExpNumberLabel, "text_key_format_result_exp", {vINFO.m_lEXP});
    // The gauge takes a fraction and the label a percentage, so a fill of 0.5 is written as 50.
    ResetFormatKEY(m_vExpPercentageLabel, kRateFormat, {fFill * 100.0f});
    // Character number and game database together address the character in the power info request.
    m_lCharNo = vINFO.m_lCharNo;
    m_btGameDB = vINFO.m_btGameDB;
}

// Starts with the same steps as a character row, but fills item widgets in place of the experience
// gauge. Experience is still needed here to find the level for the label.
void JQ_TotalRankingItemCtrl::ResetEquipmentRankInfo(const tagRANKINGINFO& vINFO)
{
    m_eRankType = JQ_RankStateType::Item;
    OnSelectRankType(static_cast<int>(JQ_RankStateType::Item));
    SetActive(GuildPart(JQ_GuildRankObjType::rank_set), true);
    ResetClassICON(vINFO.m_btClassID);
    ActiveHideGuildObj(true);
    auto vLevel = JQ_LevelData::ExpToLevelData(vINFO.m_lEXP);
    if (!vLevel) {
        return;
    }
    m_strNickName = vINFO.m_strNickName;
    ResetBasicLabel(vINFO.m_iRanking, vLevel->a_iLevel(), vINFO.m_strNickName);
    // Must come before ResetItemInfo, which turns the state back to not equipped when the entry
    // has no item.
    ResetItemEquipSTATE(true);
    ResetItemInfo(vINFO.m_vGearITEM);
    // The item's database is kept apart from m_btGameDB; the item info request sends this one
    // together with the item's GUID.
    m_btItemGameDB = vINFO.m_btItemGameDB;
    m_vGearItem = vINFO.m_vGearITEM;
}

void JQ_TotalRankingItemCtrl::ResetItemInfo(const Shared<JQ_GearItem>& vITEM)
{
    // Lines are hidden up front because the next item may have fewer stats than the last. After an
    // item with three stats, one with a single stat leaves the second and third lines hidden.
    for (int i = 0; i < kItemStatLines; ++i) {
        SetActive(At(m_vItemStatNames, static_cast<std::size_t>(i)), false);
        SetActive(At(m_vItemStatValues, static_cast<std::size_t>(i)), false);
    }
    // An entry without an item is a normal case: the row shows the not equipped state and no stat
    // lines.
    if (!vITEM) {
        ResetItemEquipSTATE(false);
        return;
    }
    if (auto vSlot = m_vItemCTRL.TryLock()) {
        vSlot->ResetITEM(vITEM, JQ_InventoryIconType::small);
    }
    // The name comes from the item's chart row, so without that row it stays empty. The grade
    // colour and its closing "[-]" wrap the name, which keeps the colour from running on past it.
    const auto& vData = vITEM->a_vItemData();
    const std::string strName = vData ? engine::Localization::Get(vData->a_strNameKey()) : std::string();
    ResetFormatKEY(m_vItemName, kValueFormat,
                   {"[" + JQ_ResMGR::GetRatingColorHex(vITEM->a_eGrade()) + "]" + strName + "[-]"});
    // The list of stats to show also belongs to the chart row, so without it all stat lines stay
    // hidden.
    if (!vData) {
        return;
    }
    // Stats beyond the row's lines are left out.
    std::size_t i = 0;
    for (const auto eStat : vData->a_vUseSTATs()) {
        if (i >= static_cast<std::size_t>(kItemStatLines)) {
            break;
        }
        const auto vName = At(m_vItemStatNames, i);
        const auto vValue = At(m_vItemStatValues, i);
        SetActive(vName, true);
        SetActive(vValue, true);
        ResetFormatKEY(vName, kValueFormat,
                       {engine::Localization::Get(JQ_FormulaData::GetStatTypename(eStat))});
        ResetFormatKEY(vValue, kValueFormat, {vITEM->GetSTAT(eStat)});
        ++i;
    }
}

// ---- Guild rows ----

void JQ_TotalRankingItemCtrl::ResetGuildRankInfo(Shared<JQ_GuildRankingDATA> vDATA, bool bMyGuild,
                                                 int iMyHonor)
{
    // A null record changes nothing, so the row keeps both its look and the record it held before.
    if (!vDATA) {
        return;
    }
    // Kept for the taps: the search sends the guild's name, and joining needs its number, recruit
    // type and recruit level.
    m_vGuildRankingDATA = vDATA;
    ActiveHideGuildObj(false);
    OnSelectRankType(static_cast<int>(JQ_RankStateType::Guild));
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // This flag also guards the pointers: the name comparison below reads the account's guild only
    // after it is true.
    const bool bHasGuild = vAccount && vAccount->a_vGuild();
    // No join control stands on the player's own guild, neither in its own row nor in the list.
    const bool bOwnGuild =
        bMyGuild || (bHasGuild && vAccount->a_vGuild()->a_strGuildName() == vDATA->a_strGuildName());
    SetActive(GuildPart(JQ_GuildRankObjType::enter_btn), !bOwnGuild);
    if (bMyGuild) {
        // The player's own row without a guild swaps the join part for not_join and stops, so no
        // honor, grade or member figures are written.
        if (!bHasGuild) {
            SetActive(GuildPart(JQ_GuildRankObjType::join), false);
            SetActive(GuildPart(JQ_GuildRankObjType::not_join), true);
            SetActive(GuildPart(JQ_GuildRankObjType::rank_set), false);
            return;
        }
        SetActive(GuildPart(JQ_GuildRankObjType::join), true);
        SetActive(GuildPart(JQ_GuildRankObjType::not_join), false);
        SetActive(GuildPart(JQ_GuildRankObjType::rank_set), true);
        // The player's personal honor is passed in by the caller; the guild's honor is read from
        // the record further down.
        ResetWealth(GuildLabel(JQ_GuildRankObjType::my_honor), iMyHonor);
    } else {
        SetActive(GuildPart(JQ_GuildRankObjType::join), true);
        const auto eRecruit = static_cast<JQ_GuildRecruitType>(vDATA->a_btRecruitType());
        // Stays null for a recruit type outside the three cases, and the label then keeps the text
        // it has.
        const char* strEnterKEY = nullptr;
        switch (eRecruit) {
        case JQ_GuildRecruitType::freedom:
            strEnterKEY = "text_key_ui_guild_join_now";
            break;
        case JQ_GuildRecruitType::request:
            strEnterKEY = "text_key_ui_guild_request";
            break;
        case JQ_GuildRecruitType::invite:
            strEnterKEY = "text_key_ui_recruit_type_03";
            break;
        default:
            break;
        }
        if (auto vEnter = GuildLabel(JQ_GuildRankObjType::enter_label); vEnter && strEnterKEY) {
            vEnter->SetText(engine::Localization::Get(strEnterKEY));
        }
        // Joining is barred when the player already has a guild or when this guild takes members
        // by invitation only. The button is darkened and its collider switched off, so it can be
        // seen but doesn't take a tap.
        if (bHasGuild || eRecruit == JQ_GuildRecruitType::invite) {
            const auto vButton = GuildPart(JQ_GuildRankObjType::enter_btn);
            if (auto vSprite = vButton ? vButton->GetComponent<engine::Sprite>() : nullptr) {
                // The colour is given in steps of 255 and divided into the 0 to 1 range, so 88
                // becomes about 0.345.
                vSprite->SetColor(glm::vec4(88.0f, 71.0f, 68.0f, 255.0f) / 255.0f);
            }
            if (auto vCollider = vButton ? vButton->GetComponent<engine::TouchCollider>() : nullptr) {
                vCollider->SetEnabled(false);
            }
        }
    }
    if (auto vName = GuildLabel(JQ_GuildRankObjType::guild_name_label)) {
        vName->SetText(vDATA->a_strGuildName());
    }
    const int iHonor = vDATA->a_iGuildHonor();
    ResetWealth(GuildLabel(JQ_GuildRankObjType::guild_point_label), iHonor);
    // The grade is worked out from honor, not read from the record. It serves as the label value
    // and as the index into the grade table.
    const int iGrade = JQ_GuildChartDataMgr::GetGrade(iHonor);
    ResetFormatKEY(GuildLabel(JQ_GuildRankObjType::guild_grade_value), kValueFormat, {iGrade});
    // A lookup with find leaves the shared table unchanged when the entry is missing, and the
    // member limit then shows as 0.
    const auto itMax = JQ_GuildChartDataMgr::m_dicBasicDATA.find(JQ_GuildBasicType::MaxinumMember);
    const int iMaxMember = itMax != JQ_GuildChartDataMgr::m_dicBasicDATA.end() ? itMax->second : 0;
    ResetFormatKEY(GuildLabel(JQ_GuildRankObjType::member_count_label),
                   "text_key_ui_format_chapter_star_count", {vDATA->a_iMemberCount(), iMaxMember});
    // From grade 10 up the divisor is the grade itself, so the gauge reads full.
    float fDivisor = static_cast<float>(iGrade);
    const auto& vGrades = JQ_GuildChartDataMgr::m_vGuildGradeDATA;
    // The upper test and the size test keep the index inside the table, and the last test covers
    // an empty slot. For grade 3 with a row value of 2000, a guild with 500 honor gets a fill of
    // 0.25.
    if (iGrade <= 9 && iGrade >= 0 && static_cast<std::size_t>(iGrade) < vGrades.size() && vGrades[iGrade]) {
        fDivisor = static_cast<float>(vGrades[static_cast<std::size_t>(iGrade)]->a_iHonor());
    }
    // The test for 0 matters for grade 0 without a table row, where the divisor stays 0 and the
    // gauge is left empty. The clamp stops honor above the divisor from overfilling it.
    const float fFill =
        fDivisor != 0.0f ? std::clamp(static_cast<float>(iHonor) / fDivisor, 0.0f, 1.0f) : 0.0f;
    const auto vGaugePart = GuildPart(JQ_GuildRankObjType::gauge_bar);
    if (auto vGauge = vGaugePart ? vGaugePart->GetComponent<engine::Sprite>() : nullptr) {
        vGauge->SetFillAmount(fFill);
    }
    // Uses the clamped fill, so the text agrees with the gauge and doesn't go past 100.
    ResetFormatKEY(GuildLabel(JQ_GuildRankObjType::percentage_label), kRateFormat, {fFill * 100.0f});
    const int iRank = vDATA->a_iRank();
    const auto vOver = At(m_vRankShowType, static_cast<std::size_t>(JQ_RankShowType::Top3_over));
    const auto vUnder = At(m_vRankShowType, static_cast<std::size_t>(JQ_RankShowType::Top3_under));
    // Follows the same rank rule as ResetBasicLabel, which isn't called here because it would also
    // write a level and a nickname.
    if (iRank < 1 || iRank > 3) {
        SetActive(vUnder, true);
        SetActive(vOver, false);
        ResetFormatKEY(At(m_vBasicLabels, 0), kRankFormat,
                       {iRank < 1 ? std::string("-- ") : std::to_string(iRank)});
    } else {
        SetActive(vUnder, false);
        SetActive(vOver, true);
        if (auto vSprite = ComponentIn<engine::Sprite>(vOver)) {
            vSprite->SetSpriteName("rank_" + std::to_string(iRank));
        }
    }
    const auto vMark = GuildPart(JQ_GuildRankObjType::mark);
    const auto vFrame = GuildPart(JQ_GuildRankObjType::frame);
    // Mark and frame are two separate sprites; either is passed as null when its part or its
    // sprite component is missing.
    JQ_UIBase::ResetGuildSymbol(vDATA->a_iSymbolID(), vMark ? vMark->GetComponent<engine::Sprite>() : nullptr,
                                vFrame ? vFrame->GetComponent<engine::Sprite>() : nullptr);
}

// ---- Taps ----

bool JQ_TotalRankingItemCtrl::CheckMyChar()
{
    // Returns true when the tap may go on: the row belongs to somebody else, or there is no
    // account to compare with. The comparison is by nickname, so m_strNickName must already hold
    // the row's name.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || m_strNickName != vAccount->a_strNickName()) {
        return true;
    }
    // A tap on the player's own entry is answered with this box, and the false result tells the
    // caller to send nothing.
    OkBox(engine::Localization::Get("text_key_ui_filter_my_nickname"));
    return false;
}

void JQ_TotalRankingItemCtrl::OnClickCharacterInfo()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // Each row type asks for different data, and a type other than these two sends no request.
    if (m_eRankType == JQ_RankStateType::Char) {
        if (!CheckMyChar()) {
            return;
        }
        // Published only after the check has passed, and before the request starts, so the name is
        // in place by the time the answer arrives.
        a_strNickName(m_strNickName);
        StartRoutine(
            vAccount->DoAPI_ARENA_LOAD_CHARPOWERINFO(std::to_string(m_btGameDB), m_lCharNo, nullptr));
    } else if (m_eRankType == JQ_RankStateType::Item) {
        // The item is tested first, so a row without one ends silently instead of showing the
        // own-nickname box. It also guards the GUID read below.
        if (!m_vGearItem || !CheckMyChar()) {
            return;
        }
        StartRoutine(vAccount->DoAPI_ITEM_INFO(std::to_string(m_btItemGameDB), m_vGearItem->a_lGUID()));
    }
}

void JQ_TotalRankingItemCtrl::OnClickSearchGuildInfo()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vGuildRankingDATA || !vAccount) {
        return;
    }
    // The record in this row is only a ranking entry, so the details are fetched by guild name,
    // and OnGuildDetailInfoResponse opens the popup with the result.
    StartRoutine(vAccount->DoAPI_GUILD_SEARCH(m_vGuildRankingDATA->a_strGuildName(),
                                              ENGINE_CALLBACK(SelfAs<JQ_TotalRankingItemCtrl>(),
                                                              JQ_TotalRankingItemCtrl,
                                                              OnGuildDetailInfoResponse, engine::Value())));
}

void JQ_TotalRankingItemCtrl::OnGuildDetailInfoResponse(Shared<JQ_GuildListDATA> vGUILDSEARCH)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // An open guild popup is replaced, not stacked: the old object is destroyed before a new one
    // is added.
    if (auto vOpen = vUI->a_vGuildInfoCTRL()) {
        vUI->DestroyUI(vOpen->GetObject());
    }
    // Cleared before the new popup is built, so that a failure below doesn't leave the screen
    // holding the controller of the destroyed popup.
    vUI->a_vGuildInfoCTRL(nullptr);
    auto vPopup = vUI->AddDynamicUI(kGuildInfoPopup, vUI->a_vPopupUIs());
    auto vCtrl = vPopup ? vPopup->GetComponent<JQ_GuildInfoPopupCtrl>() : nullptr;
    // A popup without the expected controller can't be filled, so it is removed again rather than
    // left on the screen.
    if (!vCtrl) {
        if (vPopup) {
            vUI->DestroyUI(vPopup);
        }
        return;
    }
    // Registered with the screen so that the next response finds this popup and replaces it.
    vUI->a_vGuildInfoCTRL(vCtrl);
    vCtrl->ResetCTRL(std::move(vGUILDSEARCH));
}

void JQ_TotalRankingItemCtrl::OnClickSendEnterGuild()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vGuildRankingDATA || !vAccount) {
        return;
    }
    // The same stage condition, and the same box, as joining from the guild's own list.
    if (!JQ_GuildListItemCtrl::CheckJoinRequirement()) {
        return;
    }
    // The guild's recruit level is a key into the condition table, not a character level; the
    // required level stands in the row that is found.
    auto vLevelRow = JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitLevelData>(
        JQ_GuildRecruitCondition::Recruit_Level, m_vGuildRankingDATA->a_iRecruitLevel());
    if (!vLevelRow) {
        return;
    }
    auto vChar = vAccount->GetCharacterDB();
    // A missing character counts as level 0, so it fails any requirement above 0.
    const int iLevel = vChar ? vChar->a_iLevel() : 0;
    // The required level itself is enough: with a requirement of 30, level 30 sends the request,
    // while level 29 falls through to the box that names the guild and the level.
    if (iLevel >= vLevelRow->a_iLevel()) {
        StartRoutine(vAccount->DoAPI_GUILD_SAVE_INVITE(1, m_vGuildRankingDATA->a_iGuildNo(),
                                                       ENGINE_CALLBACK(SelfAs<JQ_TotalRankingItemCtrl>(),
                                                                       JQ_TotalRankingItemCtrl,
                                                                       OnSignupRequestResponse)));
        return;
    }
    OkBox(engine::Format(engine::Localization::Get("text_key_ui_guild_join_condition_001"),
                         {m_vGuildRankingDATA->a_strGuildName(), vLevelRow->a_iLevel()}));
}

void JQ_TotalRankingItemCtrl::OnSignupRequestResponse(int iStatus)
{
    // The guild number and recruit type are read from the record below, so the response can't be
    // handled without it.
    if (!m_vGuildRankingDATA) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (iStatus == 1 && vAccount) {
        // Without the chat channel only the notice to the guild is lost; the join
        // itself went through, so the guild is still reloaded and the box shown.
        auto vResMGR = JQ_ResMGR::a_inst();
        auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
        if (auto vChat = vNetwork ? vNetwork->GetHost(GROUP_TYPE::CHAT_CHANNEL) : nullptr) {
            vChat->SendCS_GUILD_REQ(static_cast<std::uint8_t>(JQ_GuildCSAction::join),
                                    vAccount->a_lSerialNO(), m_vGuildRankingDATA->a_iGuildNo(),
                                    vAccount->a_strNickName());
        }
        // Reloading is limited to the square screen, because OnResetGuildInfo refreshes that
        // screen and does nothing on another.
        if (JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>()) {
            StartRoutine(vAccount->DoAPI_GUILD_LOAD(ENGINE_CALLBACK(
                SelfAs<JQ_TotalRankingItemCtrl>(), JQ_TotalRankingItemCtrl, OnResetGuildInfo)));
        }
    }
    // The wording depends on how the guild recruits: with free entry the player has joined, while
    // with requests an application has only been sent.
    switch (static_cast<JQ_GuildRecruitType>(m_vGuildRankingDATA->a_btRecruitType())) {
    case JQ_GuildRecruitType::freedom:
        OkBox(engine::Localization::Get("text_key_ui_enter_guild_success"));
        break;
    case JQ_GuildRecruitType::request:
        OkBox(engine::Localization::Get("text_key_ui_send_guild_enter_msg"));
        break;
    default:
        break;
    }
}

void JQ_TotalRankingItemCtrl::OnResetGuildInfo()
{
    // The screen is looked up again here because the player may have left the square while the
    // guild was loading.
    auto vSquare = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vSquare) {
        return;
    }
    vSquare->ResetGuildInfo();
    vSquare->SendCC_GUILD_LEAGUE(0);
    vSquare->UpdatePlunderShortCut();
}
