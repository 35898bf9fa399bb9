/*
 * Drives the rows that show one guild member. JQ_GuildMemberItemCtrl can be filled from a member,
 * from a territory ranking row or as a team slot, each through its own ResetITEM;
 * JQ_GuildMemberItem2Ctrl is a smaller row sharing the level, position and login helpers.
 * ResetITEM also stores what later touches need, such as the user number, nickname and guild name,
 * so a row has to be filled before its handlers are of use. Taking over the guild runs from
 * OnClickSucceedOwner through a confirmation to SendChangeAPI, and its reply ends in
 * OnMandateResponse, which sends the notice.
 */
#include "game/guild/JQ_GuildMemberItemCtrl.h"

#include <utility>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildCSAction.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPositionData.h"
#include "game/guild/JQ_GuildTerriRankMemberData.h"
#include "game/guild/JQ_GuildTerritoryInviteMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryMemberMgrCtrl.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/guild/JQ_GuildWarStatePopupCtrl.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_GuildMemberItemCtrl,
    FIELD(m_vCollider), FIELD(m_vDetailInfoCollider), FIELD(m_vMemberClassIcon), FIELD(m_vMemberLabels),
    FIELD(m_vRankingMode), FIELD(m_vTerritorySlotActive), FIELD(m_vMemberPointIcon), FIELD(m_vSucceedOwnerBtn),
    METHOD(OnClickITEM), METHOD(OnMemberDetailInfo), METHOD(OnClickSucceedOwner), METHOD(OnClickActiveSlot),
    METHOD(OnClickInActiveSlot), METHOD(SendChangeAPI), METHOD(OnMandateResponse),
    METHOD(OnUserDetailInfoResponse))
ENGINE_DESCRIBE(JQ_GuildMemberItem2Ctrl, FIELD(m_vClassICON), FIELD(m_vLabel), METHOD(OnClickITEM))
// clang-format on

namespace {

constexpr const char* kValueFormat = "text_key_ui_format_val";
constexpr const char* kLevelFormat = "text_key_ui_format_level";
constexpr const char* kWealthFormat = "text_key_ui_format_wealth";
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
// The ranking-mode objects: the top-three sprite, the rank number, the common block.
constexpr std::size_t kRankSprite = 0;
// These indices must match the order of the objects bound to m_vRankingMode, just as the two icon
// indices below must match m_vMemberPointIcon.
constexpr std::size_t kRankNumber = 1;
constexpr std::size_t kRankCommon = 2;
constexpr int kTopRanks = 3;
constexpr std::size_t kPlunderIcon = 0;
constexpr std::size_t kTerritoryIcon = 1;

// Guards the cast from a plain number to a position. The upper limit is the value of owner, so a
// position numbered above it would be refused.
bool IsPosition(int iValue)
{
    return iValue >= 0 && iValue <= static_cast<int>(JQ_GuildMemberPositionType::owner);
}

// Without a current account no row counts as the player's own.
bool IsMine(std::int64_t lAccountNo)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount && vAccount->a_lSerialNO() == lAccountNo;
}

Shared<JQ_CharacterDB> SelectedCharacter()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount ? vAccount->GetCharacterDB() : nullptr;
}

// The id of the class data row doubles as the enum value. A missing character or missing class
// data gives the zero value of the enum.
JQ_ClassType ClassOf(const Shared<JQ_CharacterDB>& vCharacter)
{
    const auto& vClass = vCharacter ? vCharacter->a_vClassData() : nullptr;
    return vClass ? static_cast<JQ_ClassType>(vClass->a_iID()) : JQ_ClassType{};
}

// Experience for which the level table answers no row is shown as level 1, so the label always has
// a number.
int LevelOf(std::int64_t lExp)
{
    const auto vLevel = JQ_LevelData::ExpToLevelData(lExp);
    return vLevel ? vLevel->a_iLevel() : 1;
}

// The localized name of a position; empty for a position the table does not have.
std::string PositionName(JQ_GuildMemberPositionType ePosition)
{
    const auto& dicPositions = JQ_GuildChartDataMgr::m_dicGuildPositionDATA;
    const auto it = dicPositions.find(ePosition);
    if (it == dicPositions.end() || !it->second) {
        return {};
    }
    return engine::Localization::Get(it->second->a_strPositionNameKey());
}

// A negative argument marks a text without a number, so the key is then formatted with no
// arguments. The owner is passed in because both row classes use this and ResetFormatKEY is called
// on the object.
void FillLoginLabel(JQ_OBJBase& vOwner, const Ref<engine::Label>& vLabel, int iSeconds)
{
    const auto vText = JQ_GuildMemberItemCtrl::GetLoginText(iSeconds);
    if (vText.iArg < 0) {
        vOwner.ResetFormatKEY(vLabel, vText.strKEY, {});
    } else {
        vOwner.ResetFormatKEY(vLabel, vText.strKEY, {vText.iArg});
    }
}

} // namespace

// Picks the largest unit that is at least one and drops the rest. 90000 seconds is one day and one
// hour and gives the day text with 1; 7325 gives the hour text with 2; 59 gives the under-a-minute
// text. A negative value passes none of the unit tests and ends at that last text too.
JQ_GuildMemberItemCtrl::LoginText JQ_GuildMemberItemCtrl::GetLoginText(int iSeconds)
{
    if (iSeconds == 0) {
        return {"text_key_Login_current", -1};
    }
    // The units are split by remainder, so hours run from 0 to 23 and minutes from 0 to 59. That
    // is why they must be tested from days downwards: 7200 seconds has 0 minutes but 2 hours.
    const int iDays = iSeconds / kSecondsPerDay;
    const int iHours = iSeconds % kSecondsPerDay / kSecondsPerHour;
    const int iMinutes = iSeconds % kSecondsPerHour / kSecondsPerMinute;
    if (iDays >= 1) {
        return {"text_key_Logout_day", iDays};
    }
    if (iHours >= 1) {
        return {"text_key_Logout_hour", iHours};
    }
    if (iMinutes >= 1) {
        return {"text_key_Logout_minute", iMinutes};
    }
    return {"text_key_minute_under", -1};
}

// True for the row of an owner who has been away long enough. Days are whole days: 86399 seconds
// still counts as 0 and 86400 as 1, so the limit is met only once its last day is complete.
bool JQ_GuildMemberItemCtrl::CanSucceedOwner(int iSeconds, JQ_GuildMemberPositionType ePosition)
{
    return ePosition == JQ_GuildMemberPositionType::owner && iSeconds / kSecondsPerDay >= kSucceedOwnerDays;
}

Ref<engine::Label> JQ_GuildMemberItemCtrl::GetLabel(JQ_GuildMemberLabel eLabel) const
{
    return At(m_vMemberLabels, eLabel);
}

void JQ_GuildMemberItemCtrl::ResetLabel(JQ_GuildMemberLabel eLabel, const std::string& strKEY,
                                        const std::vector<engine::FormatArg>& args)
{
    ResetFormatKEY(GetLabel(eLabel), strKEY, args);
}

void JQ_GuildMemberItemCtrl::SetRankingMode(std::size_t iIndex, bool bActive)
{
    SetActive(At(m_vRankingMode, iIndex), bActive);
}

// A null guild keeps the symbol and name from the previous fill. Both are read later, by the user
// information reply and the succession question.
void JQ_GuildMemberItemCtrl::KeepGuild(const Shared<JQ_Guild>& vGuild)
{
    if (vGuild) {
        m_iGuildSymbolID = vGuild->a_iSymbolID();
        m_strGuildName = vGuild->a_strGuildName();
    }
}

void JQ_GuildMemberItemCtrl::ResetClassAndLevel(bool bMine, JQ_ClassType eClass, std::int64_t lExp)
{
    // On the player's own row the passed class and experience are replaced by those of the
    // currently selected character. With none selected the row shows the enum's zero class and the
    // level for 0 experience.
    if (bMine) {
        const auto vCharacter = SelectedCharacter();
        eClass = ClassOf(vCharacter);
        lExp = vCharacter ? vCharacter->a_lEXP() : 0;
    }
    if (auto vIcon = m_vMemberClassIcon.TryLock()) {
        vIcon->SetSpriteName(JQ_UIBase::GetClassSprite(eClass));
    }
    ResetLabel(JQ_GuildMemberLabel::level, kLevelFormat, {LevelOf(lExp)});
}

void JQ_GuildMemberItemCtrl::ResetPositionLabel(JQ_GuildMemberPositionType ePosition)
{
    ResetLabel(JQ_GuildMemberLabel::position, kValueFormat, {PositionName(ePosition)});
}

void JQ_GuildMemberItemCtrl::ResetITEM(Shared<JQ_GuildMember> vMember, Shared<JQ_Guild> vGuild,
                                       Shared<Callback> vReaction)
{
    // A null member leaves the row exactly as it was, stored values included.
    if (!vMember) {
        return;
    }
    m_btGameDB = vMember->a_btGameDB();
    m_lUserNo = vMember->a_lMemberID();
    m_strNickName = vMember->a_strMemberName();
    m_vGuildMember = vMember;
    KeepGuild(vGuild);
    m_vReactionDelegate = std::move(vReaction);

    // All ranking objects are hidden first and the common block is switched on afterwards. In the
    // reverse order the loop would hide the common block again.
    for (const auto& vMode : m_vRankingMode) {
        SetActive(vMode, false);
    }
    if (auto vCollider = m_vCollider.TryLock()) {
        // A row can be touched only when it was given a reaction. The detail collider follows the
        // main one, and is left alone when there is no main collider.
        const bool bTouchable = m_vReactionDelegate != nullptr;
        vCollider->SetEnabled(bTouchable);
        if (auto vDetail = m_vDetailInfoCollider.TryLock()) {
            vDetail->SetEnabled(bTouchable);
        }
    }
    SetRankingMode(kRankCommon, true);

    // Depends on m_lUserNo having been stored above, since that is what decides whether this is
    // the player's own row.
    ResetClassAndLevel(IsMine(m_lUserNo), vMember->a_eClassID(), vMember->a_lExp());
    ResetLabel(JQ_GuildMemberLabel::name, kValueFormat, {m_strNickName});
    ResetPositionLabel(vMember->a_eMemberPosition());
    ResetLoginTime(vMember->a_iLoginTime(), vMember->a_eMemberPosition());
    ResetLabel(JQ_GuildMemberLabel::honor, kWealthFormat, {vMember->a_iHonor()});
    // Honor and tier both come from the member's honor; the tier is worked out from it by the
    // chart data.
    ResetLabel(JQ_GuildMemberLabel::Tier, kValueFormat, {JQ_GuildChartDataMgr::GetTier(vMember->a_iHonor())});
}

// Fills the row from a ranking entry. No member is stored, so handlers that need one have to allow
// for a row without it.
void JQ_GuildMemberItemCtrl::ResetITEM(Shared<JQ_GuildTerriRankMemberData> vRow, Shared<JQ_Guild> vGuild)
{
    if (!vRow) {
        return;
    }
    m_btGameDB = vRow->a_btGameDB();
    m_lUserNo = vRow->a_lAccNo();
    m_strNickName = vRow->a_strNickName();
    KeepGuild(vGuild);
    // Ranking rows take no touch on the main collider, and no reaction is stored for them here.
    if (auto vCollider = m_vCollider.TryLock()) {
        vCollider->SetEnabled(false);
    }
    SetRankingMode(kRankCommon, true);

    const int iRank = vRow->a_iRanking();
    // Ranks up to 3 use a sprite named after the rank, so rank 2 selects rank_2. From rank 4 on,
    // the sprite object is hidden and the number is written as text.
    if (iRank <= kTopRanks) {
        SetRankingMode(kRankSprite, true);
        SetRankingMode(kRankNumber, false);
        if (auto vSprite = ComponentIn<engine::Sprite>(At(m_vRankingMode, kRankSprite))) {
            vSprite->SetSpriteName(engine::Format("rank_{0}", iRank));
        }
    } else {
        SetRankingMode(kRankSprite, false);
        SetRankingMode(kRankNumber, true);
        ResetLabel(JQ_GuildMemberLabel::Ranking, kValueFormat, {iRank});
    }

    ResetClassAndLevel(IsMine(m_lUserNo), vRow->a_eClassType(), vRow->a_lExp());
    ResetLabel(JQ_GuildMemberLabel::name, kValueFormat, {m_strNickName});
    ResetPositionLabel(vRow->a_eMemberPosition());
    ResetLoginTime(vRow->a_iLoginTime(), vRow->a_eMemberPosition());

    // The ranking look leaves room on the left for the rank.
    const glm::vec3 vShift(kRankingShiftX, 0.0f, 0.0f);
    // Collects the objects to move, with a null for any that is missing, which the loop skips. The
    // shift is added to the present position, so it adds up if the same row is filled this way
    // twice.
    const std::vector<Ref<engine::Object>> vMoved = {
        m_vMemberClassIcon ? m_vMemberClassIcon->GetObject() : nullptr,
        GetLabel(JQ_GuildMemberLabel::level) ? GetLabel(JQ_GuildMemberLabel::level)->GetObject() : nullptr,
        GetLabel(JQ_GuildMemberLabel::position) ? GetLabel(JQ_GuildMemberLabel::position)->GetObject()
                                                : nullptr};
    for (const auto& vOBJ : vMoved) {
        if (vOBJ) {
            vOBJ->SetLocalPosition(vOBJ->LocalPosition() + vShift);
        }
    }

    ResetLabel(JQ_GuildMemberLabel::Tier, kValueFormat, {JQ_GuildChartDataMgr::GetTier(vRow->a_iHonor())});
    ResetLabel(JQ_GuildMemberLabel::honor, kWealthFormat, {vRow->a_iHonor()});
    // Has to stay last: ResetPointIcon writes the honor label as well, so the row ends up showing
    // the territory points there.
    ResetPointIcon(JQ_GuildWarState::Territory, vRow->a_iTerriPoint());
}

// Fills a team slot and needs both arguments. It stores the member but not the user number, game
// DB or nickname that the other two fills keep.
void JQ_GuildMemberItemCtrl::ResetITEM(Shared<JQ_GuildMember> vMember, Shared<JQ_CharacterDB> vCharacter)
{
    if (!vMember || !vCharacter) {
        return;
    }
    m_vGuildMember = vMember;
    // For other members class and experience come from the member's own snapshot.
    JQ_ClassType eClass = vMember->a_eClassID();
    std::int64_t lExp = vMember->a_lExp();
    // The player's own slot shows the character chosen for the team.
    if (IsMine(vMember->a_lMemberID())) {
        eClass = ClassOf(vCharacter);
        lExp = vCharacter->a_lEXP();
    }
    if (auto vIcon = m_vMemberClassIcon.TryLock()) {
        vIcon->SetSpriteName(JQ_UIBase::GetClassSprite(eClass));
    }
    ResetLabel(JQ_GuildMemberLabel::level, kLevelFormat, {LevelOf(lExp)});
    ResetLabel(JQ_GuildMemberLabel::name, kValueFormat, {vMember->a_strMemberName()});
    // In a slot the position label carries the average rating, made of its color, localized name
    // and level. The rating is taken from the passed character; without one the label keeps its
    // text.
    if (const auto& vRating = vCharacter->a_vAverageRating()) {
        ResetLabel(JQ_GuildMemberLabel::position, "text_key_format_rating_level_incolor",
                   {JQ_ResMGR::GetRatingColorHex(static_cast<JQ_ItemGradeType>(vRating->a_iRatingCode())),
                    engine::Localization::Get(vRating->a_strRatingKEY()), vRating->a_iRatingLevel()});
    }
}

void JQ_GuildMemberItemCtrl::ResetPointIcon(JQ_GuildWarState eState, std::int64_t lPoints)
{
    // Written before the icon check, so the points appear even on a row that has no icons bound.
    ResetLabel(JQ_GuildMemberLabel::honor, kWealthFormat, {lPoints});
    // Both icons are indexed directly below, so fewer than two would read past the end of the
    // list.
    if (m_vMemberPointIcon.size() < 2) {
        return;
    }
    // The two icons exclude each other. A state that is neither Territory nor Plunder leaves them
    // as they were.
    if (eState == JQ_GuildWarState::Territory) {
        SetActive(m_vMemberPointIcon[kPlunderIcon], false);
        SetActive(m_vMemberPointIcon[kTerritoryIcon], true);
    } else if (eState == JQ_GuildWarState::Plunder) {
        SetActive(m_vMemberPointIcon[kPlunderIcon], true);
        SetActive(m_vMemberPointIcon[kTerritoryIcon], false);
    }
}

// Sets the login text and the succession button from the same seconds, so the two cannot disagree
// after a refresh.
void JQ_GuildMemberItemCtrl::ResetLoginTime(int iSeconds, JQ_GuildMemberPositionType ePosition)
{
    FillLoginLabel(*this, GetLabel(JQ_GuildMemberLabel::acctime), iSeconds);
    SetActive(m_vSucceedOwnerBtn, CanSucceedOwner(iSeconds, ePosition));
}

void JQ_GuildMemberItemCtrl::OnClickITEM()
{
    // Rows filled without a reaction, such as the player's own, have nothing to run.
    if (m_vReactionDelegate) {
        ExecDelegate(m_vReactionDelegate);
    }
}

void JQ_GuildMemberItemCtrl::OnMemberDetailInfo()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // A zero game DB or user number counts as not set, and the request needs both to find the
    // player, so nothing is sent.
    if (!vAccount || m_btGameDB == 0 || m_lUserNo == 0) {
        return;
    }
    StartRoutine(vAccount->DoAPI_GUILD_LOAD_USERINFO(
        m_btGameDB, m_lUserNo,
        ENGINE_CALLBACK(SelfAs<JQ_GuildMemberItemCtrl>(), JQ_GuildMemberItemCtrl, OnUserDetailInfoResponse)));
}

// Passes the reply on to the guild screen together with the nickname, guild name and symbol kept
// by this row, as those are not part of the reply.
void JQ_GuildMemberItemCtrl::OnUserDetailInfoResponse(std::int64_t lExp, JQ_ClassType eClass,
                                                      std::vector<Shared<JQ_GearItem>> vGEARs,
                                                      std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                                      std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                                      std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                                                      JQ_GearSetType eGearSet)
{
    // The player may have left the guild screen while the request was running; the cast then gives
    // nothing and the reply is dropped.
    auto vGuildUI = JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>();
    if (!vGuildUI) {
        return;
    }
    vGuildUI->DoUserInfomationBEGIN(m_lUserNo, lExp, eGearSet, eClass, std::move(vGEARs), std::move(vSKILLs),
                                    std::move(vCOSTUMEs), std::move(vANCIENTs), m_strNickName, m_strGuildName,
                                    m_iGuildSymbolID);
    // The war state popup would cover the character shown.
    if (auto vWarState = vGuildUI->a_vGuildWarStatePopupCtrl()) {
        vGuildUI->DestroyUI(vWarState->GetObject());
        // The screen's reference is cleared along with the object, so that later code does not
        // reach for the destroyed popup.
        vGuildUI->a_vGuildWarStatePopupCtrl(nullptr);
    }
}

// Asks before anything is sent. The callbacks are listed in the order of the buttons: the first
// runs SendChangeAPI, while the second is empty, so cancelling only ends the question.
void JQ_GuildMemberItemCtrl::OnClickSucceedOwner()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    vUI->MessageBox(
        JQ_MBType::TwoButton,
        engine::Format(engine::Localization::Get("text_key_ui_format_ask_guild_succeed_owner"),
                       m_strGuildName),
        {"text_key_ui_ok", "text_key_ui_cancel"},
        {{ENGINE_CALLBACK(SelfAs<JQ_GuildMemberItemCtrl>(), JQ_GuildMemberItemCtrl, SendChangeAPI)}, {}},
        false);
}

void JQ_GuildMemberItemCtrl::SendChangeAPI()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The personal guild record supplies the guild number for the request, so the change cannot be
    // sent without it.
    const auto& vInfo = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    if (!vAccount || !vInfo) {
        return;
    }
    // The request names the current account as the one to get the owner position. The number and
    // nickname of this row's player are not part of it; they are only bound to the callback.
    StartRoutine(vAccount->DoAPI_GUILD_SAVE_MEMBER(
        5, vInfo->a_iGuildNo(), vAccount->a_lSerialNO(),
        static_cast<std::uint8_t>(JQ_GuildMemberPositionType::owner), 0,
        ENGINE_CALLBACK(SelfAs<JQ_GuildMemberItemCtrl>(), JQ_GuildMemberItemCtrl, OnMandateResponse,
                        static_cast<std::uint8_t>(JQ_GuildCSAction::position), m_lUserNo,
                        static_cast<int>(JQ_GuildMemberPositionType::owner), m_strNickName)));
}

void JQ_GuildMemberItemCtrl::OnMandateResponse(std::uint8_t btAction, std::int64_t lTarget, int iValue,
                                               std::string strName)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // A ranking row has no member to take the new position; the notice still goes.
    if (m_vGuildMember && IsPosition(iValue)) {
        m_vGuildMember->a_eMemberPosition(static_cast<JQ_GuildMemberPositionType>(iValue));
        // Refills the row so the new position shows. Passing no reaction means ResetITEM disables
        // its colliders, and a missing account only leaves the guild data unchanged.
        ResetITEM(m_vGuildMember, vAccount ? vAccount->a_vGuild() : nullptr, nullptr);
    }
    // The notice is sent only while the guild screen is the current one and an account is there to
    // name.
    if (!JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>() || !vAccount) {
        return;
    }
    // The notice names the player who took the guild over, so that every member learns
    // the new owner (the absent one's row only came along as the reply's slots).
    JQ_GuildUI::SendCS_GUILD_REQ(static_cast<JQ_GuildCSAction>(btAction), vAccount->a_lSerialNO(), iValue,
                                 vAccount->a_strNickName());
}

// Opens the territory invite popup for this slot, handing over the row itself and its slot index.
// If the screen, its view or the popup is missing, the touch does nothing.
void JQ_GuildMemberItemCtrl::OnClickActiveSlot()
{
    auto vGuildUI = JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>();
    auto vView = vGuildUI ? vGuildUI->a_vCurrView() : nullptr;
    if (auto vInvite = vView ? vView->a_vGuildTerritoryInviteCTRL() : nullptr) {
        vInvite->GetObject()->SetActive(true);
        vInvite->ResetCTRL(SelfAs<JQ_GuildMemberItemCtrl>(), m_iTerritorySlotIndex);
    }
}

void JQ_GuildMemberItemCtrl::OnClickInActiveSlot()
{
    OnActiveSlot(false);
}

// Switches the slot between its filled and its empty look. Activating changes only the objects, as
// the content comes from ResetITEM; deactivating also drops the member and clears the slot's bot
// in the party popup.
void JQ_GuildMemberItemCtrl::OnActiveSlot(bool bActive)
{
    // Both objects are needed, since one is shown exactly when the other is hidden.
    if (m_vTerritorySlotActive.size() > 1) {
        SetActive(m_vTerritorySlotActive[static_cast<std::size_t>(JQ_TerritorySlotActiveType::active)],
                  bActive);
        SetActive(m_vTerritorySlotActive[static_cast<std::size_t>(JQ_TerritorySlotActiveType::inactive)],
                  !bActive);
    }
    if (!bActive) {
        m_vGuildMember = nullptr;
        auto vGuildUI = JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>();
        auto vView = vGuildUI ? vGuildUI->a_vCurrView() : nullptr;
        if (auto vParty = vView ? vView->a_vGuildTerritoryMemberPopupCtrl() : nullptr) {
            // The slot index identifies this slot in the popup's data, so it must be set before a
            // slot is emptied.
            vParty->ClearSelectBotData(m_iTerritorySlotIndex);
            vParty->ClearBot(m_iTerritorySlotIndex);
        }
    }
}

void JQ_GuildMemberItem2Ctrl::ResetLabel(JQ_GuildMember2Label eLabel, const std::string& strKEY,
                                         const std::vector<engine::FormatArg>& args)
{
    ResetFormatKEY(At(m_vLabel, eLabel), strKEY, args);
}

void JQ_GuildMemberItem2Ctrl::ResetITEM(Shared<JQ_GuildMember> vMember)
{
    // Unlike the larger row, which ignores a null member, this one destroys its own object. It
    // returns straight after, so nothing is written to a row being removed.
    if (!vMember) {
        if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
            vUI->DestroyUI(GetObject());
        }
        return;
    }
    m_vGuildMember = vMember;
    // Level and class come from the member's snapshot on this row, for the player's own entry too;
    // there is no switch to the selected character as in ResetClassAndLevel.
    ResetLabel(JQ_GuildMember2Label::MemberLevel, kLevelFormat, {LevelOf(vMember->a_lExp())});
    ResetLabel(JQ_GuildMember2Label::MemberName, kValueFormat, {vMember->a_strMemberName()});
    ResetLabel(JQ_GuildMember2Label::MemberGrade, kValueFormat, {PositionName(vMember->a_eMemberPosition())});
    FillLoginLabel(*this, At(m_vLabel, JQ_GuildMember2Label::MemberLoginTime), vMember->a_iLoginTime());
    if (auto vIcon = m_vClassICON.TryLock()) {
        vIcon->SetSpriteName(JQ_UIBase::GetClassSprite(vMember->a_eClassID()));
    }
}

// Does nothing when touched, but is listed in the class description above, so removing it means
// removing that entry as well.
void JQ_GuildMemberItem2Ctrl::OnClickITEM() {}
