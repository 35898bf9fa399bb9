/*
 * Drives the top bar: the menu style decides which objects show, and the title, player block and
 * amounts are filled to suit. ResetMenuStyle is the root. It hides the menu objects, shows the
 * style's parts and then refreshes the texts; the amounts are written just for active objects, so
 * visibility has to be settled first. Each frame the charge countdowns and key counts are written
 * again from the current account. Objects, marks and key labels are looked up by enum value, so
 * the layout's lists must follow the order of the enums. The button handlers pass the press on to
 * the current screen.
 */
#include "game/ui/JQ_TopMenuCtrl.h"

#include <algorithm>
#include <utility>

#include "engine/core/NumberText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_Session.h"
#include "game/shop/JQ_ShopUI.h"
#include "game/social/JQ_MailMGR.h"
#include "game/ui/JQ_GaugeCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_TopMenuCtrl, FIELD(m_vShortCutPositions), FIELD(m_vSuppressionText), FIELD(m_vFriendText),
                FIELD(m_vGoldText), FIELD(m_vFamePointText), FIELD(m_vZiroText), FIELD(m_vAPText),
                FIELD(m_vCostumeStoneTEXT), FIELD(m_vAncientTicketText), FIELD(m_vAPChargeText),
                FIELD(m_vKeyTexts), FIELD(m_vKeyChargeTexts), FIELD(m_vTitle), FIELD(m_vOnlyTitle),
                FIELD(m_vCharInfo), FIELD(m_vCharIMG), FIELD(m_vName), FIELD(m_vLevel), FIELD(m_vEXP),
                FIELD(m_vProgressBar), FIELD(m_vMenuObjects), FIELD(m_eMenuType), FIELD(m_vNewObjects),
                FIELD(m_vCurrentSceneMark), FIELD(m_vShortCutCollider), FIELD(m_vUserLevelLabel),
                FIELD(m_vUserNameLabel), FIELD(m_vUserAction), METHOD(OnOpenShopLife), METHOD(OnOpenShopZiro),
                METHOD(OnOpenShopUpgradeStone), METHOD(OnOpenMissionPopup), METHOD(OnOpenMail),
                METHOD(OnChangeChannel), METHOD(CloseUserInfo), METHOD(OnTryDuelRequest_PVE),
                METHOD(OnTryDuelRequest_PVP), METHOD(SendCS_RTDuel_Invite), METHOD(CancelRTDuelMessage))

namespace {

using JQ_MenuObjects = JQ_TopMenuCtrl::JQ_MenuObjects;
using ObjectList = std::vector<JQ_MenuObjects>;

constexpr int kMarkCount = 4;
constexpr int kSlotCount = 3;
// The remainder of a group id by this number is the channel number that players see.
constexpr int kChannelMod = 100'000;
constexpr int kSecondsPerHour = 3'600;
// Shop tabs the bar opens; the whole list belongs to the shop.
constexpr auto kShopTabUpgradeStone = JQ_ShopTabType{1};
constexpr auto kShopTabAdvPoint = JQ_ShopTabType{2};
constexpr auto kShopTabJewel = JQ_ShopTabType{6};

// An object under a hidden parent counts as inactive here, unlike with IsActiveSelf, and so does a
// missing one.
bool IsActive(const Ref<engine::Object>& vObject)
{
    return vObject && vObject->IsActiveInHierarchy();
}

// The parts a style shows, and whether the four shortcuts come with them.
struct StyleParts {
    ObjectList vShown;
    bool bShortcuts = false;
};

// The order inside a list has no effect, since ResetMenuStyle just switches each entry on. A style
// without a case, such as ChemiPackage or None, gets an empty list and no shortcuts, so none of
// the menu objects show.
StyleParts GetStyleParts(JQ_MenuStyle eStyle)
{
    using O = JQ_MenuObjects;
    const ObjectList vUserView = {O::UserInformationClose, O::CharInfoTitle, O::ExpBar};
    switch (eStyle) {
    case JQ_MenuStyle::Inventory:
    case JQ_MenuStyle::StageSelect:
        return {{O::TitleBG, O::Title, O::Life, O::Ziro, O::Gold, O::Back, O::Mail}, true};
    case JQ_MenuStyle::Skill:
    case JQ_MenuStyle::Book:
        return {{O::TitleBG, O::Title, O::Life, O::Ziro, O::Gold, O::Mail, O::Back}, true};
    case JQ_MenuStyle::Shop:
        return {{O::TitleBG, O::Title, O::Ziro, O::Gold, O::Friend, O::Mail, O::Back}, true};
    case JQ_MenuStyle::StagePrepare:
        return {{O::TitleBG, O::Title, O::Life, O::Ziro, O::Mail, O::Gold, O::StagePrepareClose}, true};
    case JQ_MenuStyle::Lobby:
        return {{O::TitleBG, O::CharInfo, O::ExpBar, O::Life, O::Ziro, O::Gold, O::Mail, O::Option,
                 O::Channel, O::BuffUI},
                true};
    case JQ_MenuStyle::Friend:
        return {{O::TitleBG, O::Title, O::Life, O::Ziro, O::Gold, O::FriendClose}, true};
    case JQ_MenuStyle::DaliyDungeonPrepare:
        return {{O::TitleBG, O::Title, O::DaliyKey, O::Ziro, O::Gold, O::Mail, O::Option}, true};
    case JQ_MenuStyle::KayaPrepare:
        return {{O::TitleBG, O::Title, O::KayaKey, O::Ziro, O::Gold, O::Mail, O::Option}, true};
    case JQ_MenuStyle::RaidDungeonPrepare:
        return {{O::TitleBG, O::Title, O::RaidKey, O::Ziro, O::Gold, O::Mail, O::Option}, true};
    case JQ_MenuStyle::ArenaPrepare:
        return {{O::TitleBG, O::Title, O::ExpBar, O::ArenaKey, O::Ziro, O::Gold, O::Mail, O::Option}, true};
    case JQ_MenuStyle::SubjugatePrepare:
    case JQ_MenuStyle::BattlefieldPrepare:
        return {{O::TitleBG, O::Title, O::Ziro, O::Gold, O::Mail, O::Option}, true};
    // Both guild keys are listed, but UpdateKeysHoldings hides one of them once the war state is
    // Plunder or Territory.
    case JQ_MenuStyle::Guild:
        return {{O::TitleBG, O::Title, O::PlunderKey, O::TerritoryKey, O::Ziro, O::Gold, O::Mail, O::Back},
                true};
    case JQ_MenuStyle::CostumeShop:
        return {{O::TitleBG, O::Title, O::CostumeStone, O::Ziro, O::Gold, O::Mail, O::Back}, true};
    case JQ_MenuStyle::AncientForce:
        return {{O::TitleBG, O::Title, O::btt_ancient_ticket, O::Ziro, O::Gold, O::Mail, O::Back}, true};
    case JQ_MenuStyle::RealTimeRaid:
        return {{O::TitleBG, O::TitleOnly, O::Back}, false};
    case JQ_MenuStyle::UserInfo:
    case JQ_MenuStyle::FriendInfoClose:
    case JQ_MenuStyle::RaidDungeonClose:
    case JQ_MenuStyle::ArenaUserDetialInfo:
    case JQ_MenuStyle::GuildUserInfo:
    case JQ_MenuStyle::RankingInfoPrepare:
    case JQ_MenuStyle::RankingInfoClose:
    case JQ_MenuStyle::HallOfHonor:
    case JQ_MenuStyle::PersonalRank:
    case JQ_MenuStyle::RealTimeRaidUserInfo:
        return {vUserView, false};
    default:
        return {};
    }
}

// Null for a style without a title key, which makes ResetTitleText leave the label as it was. A
// new style needs a case here as well as in GetStyleParts if it has a title.
const char* GetTitleKey(JQ_MenuStyle eStyle)
{
    switch (eStyle) {
    case JQ_MenuStyle::Inventory:
        return "text_key_ui_inven_text";
    case JQ_MenuStyle::Skill:
        return "text_key_ui_go_skill";
    case JQ_MenuStyle::Shop:
        return "text_key_ui_go_shop";
    case JQ_MenuStyle::StageSelect:
        return "text_key_ui_stage";
    case JQ_MenuStyle::Book:
        return "text_key_item_book";
    case JQ_MenuStyle::Friend:
        return "text_key_friend";
    case JQ_MenuStyle::FriendInfoClose:
    case JQ_MenuStyle::RaidDungeonClose:
        return "text_key_ui_char_info";
    case JQ_MenuStyle::DaliyDungeonPrepare:
        return "text_key_ui_day_dungeon";
    case JQ_MenuStyle::KayaPrepare:
        return "text_key_ui_kaya";
    case JQ_MenuStyle::RaidDungeonPrepare:
        return "text_key_ui_raid_title";
    case JQ_MenuStyle::ArenaPrepare:
        return "text_key_ui_arena";
    case JQ_MenuStyle::SubjugatePrepare:
        return "text_key_ui_playlist_trialofvalor";
    case JQ_MenuStyle::BattlefieldPrepare:
        return "text_key_ui_playlist_battlefield";
    case JQ_MenuStyle::Guild:
        return "text_key_chat_guild";
    case JQ_MenuStyle::ChemiPackage:
        return "text_key_ui_chemi_set_package";
    case JQ_MenuStyle::RealTimeRaid:
        return "text_key_ui_realtimeraid";
    case JQ_MenuStyle::CostumeShop:
        return "text_key_ui_costumeshop";
    case JQ_MenuStyle::AncientForce:
        return "text_key_ancient_force";
    default:
        return nullptr;
    }
}

// The views of another player, whose block shows that player rather than the account.
bool IsOtherUserView(JQ_MenuStyle eStyle)
{
    switch (eStyle) {
    case JQ_MenuStyle::UserInfo:
    case JQ_MenuStyle::FriendInfoClose:
    case JQ_MenuStyle::RaidDungeonClose:
    case JQ_MenuStyle::ArenaUserDetialInfo:
    case JQ_MenuStyle::GuildUserInfo:
    case JQ_MenuStyle::RankingInfoClose:
    case JQ_MenuStyle::HallOfHonor:
    case JQ_MenuStyle::PersonalRank:
    case JQ_MenuStyle::RealTimeRaidUserInfo:
        return true;
    default:
        return false;
    }
}

} // namespace

// Lifecycle.

void JQ_TopMenuCtrl::OnCreate()
{
    JQ_Component::OnCreate();
    ResetMenuStyle();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (auto vCharacter = vAccount ? vAccount->GetCharacterDB() : nullptr) {
        SetNewObject(JQ_MenuObjects::Inventory, vCharacter->a_bNewItem());
    }
    if (auto vMailMGR = JQ_MailMGR::a_inst()) {
        SetNewObject(JQ_MenuObjects::Mail, vMailMGR->a_bNewMail());
    }
    SwitchCurrSceneMark(JQ_CurrnetSceneMark::None);
    SwitchShortCutButton(JQ_CurrnetSceneMark::None);
    // No style lists FamePoint, so ResetMenuStyle has left that counter hidden and ResetTopValue
    // has passed it over; this writes its text directly.
    OnOpenShopFame();
}

void JQ_TopMenuCtrl::OnStart()
{
    JQ_Component::OnStart();
    // ResetMenuStyle does not choose the home or back icon, so a later change of style needs its
    // own call to ResetSceneType.
    ResetSceneType();
}

void JQ_TopMenuCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    UpdateChargeTime(JQ_ResourceType::adv_point, m_vAPText, m_vAPChargeText,
                     GetActiveOBJ(JQ_MenuObjects::Life));
    UpdateKeysHoldings();
    UpdateRTDuelWaiting();
}

// Style.

void JQ_TopMenuCtrl::ResetMenuStyle()
{
    // Everything goes off first, so that parts of the former style which the new one lacks do not
    // stay on screen.
    for (const auto& vObject : m_vMenuObjects) {
        SetActive(vObject, false);
    }
    auto vParts = GetStyleParts(m_eMenuType);
    const ObjectList vShortcuts = {JQ_MenuObjects::Inventory, JQ_MenuObjects::Achieve, JQ_MenuObjects::Skill,
                                   JQ_MenuObjects::Shop};
    if (vParts.bShortcuts) {
        vParts.vShown.insert(vParts.vShown.end(), vShortcuts.begin(), vShortcuts.end());
    }
    for (const auto eObject : vParts.vShown) {
        SetActive(GetActiveOBJ(eObject), true);
    }
    // The user actions belong to another player's information and leave with its close
    // button; the information view shows the ones it offers after its style is set.
    auto vUserInfoClose = GetActiveOBJ(JQ_MenuObjects::UserInformationClose);
    if (!vUserInfoClose || !vUserInfoClose->IsActiveSelf()) {
        SetUserAction(false);
    }
    // The shortcuts always sit in slots 0 to 3 in the same order.
    for (int i = 0; vParts.bShortcuts && i < static_cast<int>(vShortcuts.size()); ++i) {
        auto vObject = GetActiveOBJ(vShortcuts[static_cast<std::size_t>(i)]);
        auto vSlot = At(m_vShortCutPositions, i);
        if (vObject && vSlot) {
            // Local positions are copied, so the shortcut lands on its slot as long as both are
            // placed relative to the same parent space.
            vObject->SetLocalPosition(vSlot->LocalPosition());
        }
    }
    // These calls come after the switching above because ResetTopValue writes just the counters
    // that are active by now.
    ResetCharInfo();
    ResetTitleText();
    ResetTopValue();
}

// Looks the object up by enum value whatever its state. The result can be hidden in spite of the
// name, so callers test for activity where it matters.
Ref<engine::Object> JQ_TopMenuCtrl::GetActiveOBJ(JQ_MenuObjects eObject)
{
    return At(m_vMenuObjects, static_cast<int>(eObject));
}

// The new marks are a second list with the same index as the menu objects, so a mark must sit at
// its menu object's place.
Ref<engine::Object> JQ_TopMenuCtrl::GetNewObject(JQ_MenuObjects eObject)
{
    return At(m_vNewObjects, static_cast<int>(eObject));
}

void JQ_TopMenuCtrl::SetNewObject(JQ_MenuObjects eObject, bool bActive)
{
    SetActive(GetNewObject(eObject), bActive);
}

void JQ_TopMenuCtrl::SetNewSkillMARK(bool bHasNEW, bool bNewAtOnce)
{
    SetNewObject(JQ_MenuObjects::Skill, bHasNEW);
}

// A mark outside 0 to 3 matches no index, so all four are hidden.
void JQ_TopMenuCtrl::SwitchCurrSceneMark(JQ_CurrnetSceneMark eMark)
{
    for (int i = 0; i < kMarkCount; ++i) {
        SetActive(At(m_vCurrentSceneMark, i), i == static_cast<int>(eMark));
    }
}

// The reverse of the scene mark: the shortcut of the current scene stops taking touches while the
// others stay enabled. A mark outside 0 to 3 leaves them all enabled.
void JQ_TopMenuCtrl::SwitchShortCutButton(JQ_CurrnetSceneMark eMark)
{
    for (int i = 0; i < kMarkCount; ++i) {
        if (auto vCollider = At(m_vShortCutCollider, i)) {
            vCollider->SetEnabled(i != static_cast<int>(eMark));
        }
    }
}

// Chooses the back button's icon from the style and, for some styles, from the scene the player
// came from. Without the button or its sprite nothing changes; without the resource manager the
// styles that depend on a scene get btn_back.
void JQ_TopMenuCtrl::ResetSceneType()
{
    auto vBack = GetActiveOBJ(JQ_MenuObjects::Back);
    auto vSprite = vBack ? vBack->GetComponent<engine::Sprite>() : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vSprite) {
        return;
    }
    const std::string strTown = JQ_Constant::m_strSceneTown;
    bool bHome = false;
    switch (m_eMenuType) {
    case JQ_MenuStyle::Inventory:
    case JQ_MenuStyle::Skill:
    case JQ_MenuStyle::Book:
    case JQ_MenuStyle::Guild:
        bHome = vResMGR && vResMGR->a_strLastScene() == strTown;
        break;
    case JQ_MenuStyle::StageSelect:
    case JQ_MenuStyle::RealTimeRaid:
    case JQ_MenuStyle::CostumeShop:
        bHome = true;
        break;
    case JQ_MenuStyle::Shop:
        // The shop compares the previous scene, not the last scene that the first group of styles
        // uses.
        bHome = vResMGR && vResMGR->a_strPrevScene() == strTown;
        break;
    default:
        break;
    }
    vSprite->SetSpriteName(bHome ? "btn_home" : "btn_back");
}

void JQ_TopMenuCtrl::ResetTitleText()
{
    const char* strKey = GetTitleKey(m_eMenuType);
    if (!strKey) {
        return;
    }
    // RealTimeRaid has a title label of its own; the other styles with a key share m_vTitle.
    ResetLocalizeKEY(m_eMenuType == JQ_MenuStyle::RealTimeRaid ? m_vOnlyTitle : m_vTitle, strKey);
}

// Replaces the style's title, but just while the title label is visible. The next ResetMenuStyle
// writes the style's own key over it, if there is one, so call this after the style is set.
void JQ_TopMenuCtrl::ResetTitleText(const std::string& strTitleKey)
{
    if (m_vTitle && m_vTitle->GetObject()->IsActiveInHierarchy()) {
        ResetLocalizeKEY(m_vTitle, strTitleKey);
    }
}

// For a view of another player the data comes from m_vUserCtrl, which has to be set before the
// style is applied; without it the block keeps its old texts. In the other styles the block shows
// the current account.
void JQ_TopMenuCtrl::ResetCharInfo()
{
    if (IsOtherUserView(m_eMenuType)) {
        if (!m_vUserCtrl) {
            return;
        }
        if (auto vUserDB = m_vUserCtrl->a_vCharacterDB()) {
            ResetFormatKEY(m_vUserLevelLabel, "text_key_ui_format_level", {vUserDB->a_iLevel()});
            // The bar beside the viewed player's name is that player's, not the account's.
            ResetExpBar(*vUserDB);
        }
        ResetFormatKEY(m_vUserNameLabel, "text_key_ui_format_val", {m_vUserCtrl->a_strNickName()});
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharacter = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vCharacter) {
        return;
    }
    if (m_vName) {
        m_vName->SetText(vAccount->a_strNickName());
    }
    if (m_vLevel) {
        m_vLevel->SetText(engine::ToText(vCharacter->a_iLevel()));
    }
    ResetExpBar(*vCharacter);
    const int iSlot = vAccount->a_btSlotIndex();
    // At most the first three portraits are handled: slot 1 shows portrait 1 and hides 0 and 2.
    for (int i = 0; i < kSlotCount && i < static_cast<int>(m_vCharIMG.size()); ++i) {
        SetActive(m_vCharIMG[static_cast<std::size_t>(i)], i == iSlot);
    }
}

// Works in percent for the text and gives the gauge the fraction: 250 of 1000 is 25 percent, so
// the text gets 25 and the bar 0.25. A maximum of zero or less counts as 0 percent, which avoids a
// division by zero. The text is rounded to two decimals; the bar is not.
void JQ_TopMenuCtrl::ResetExpBar(const JQ_UnitBaseDB& vCharacter)
{
    const std::int64_t lMaxEXP = vCharacter.a_lMaxEXP();
    const double dPercent =
        lMaxEXP > 0 ? static_cast<double>(vCharacter.a_lLevelEXP() * 100) / static_cast<double>(lMaxEXP)
                    : 0.0;
    if (m_vProgressBar) {
        m_vProgressBar->InitValue(static_cast<float>(dPercent / 100.0));
    }
    ResetFormatKEY(m_vEXP, "text_key_ui_format_exp_value", {engine::RoundHalfEven(dPercent, 2)});
}

void JQ_TopMenuCtrl::ResetChannelID(Shared<JQ_Session> vHOST)
{
    auto vChannel = GetActiveOBJ(JQ_MenuObjects::Channel);
    // A session of another type than GAME_ROOM leaves the label alone, and so does a style that
    // hides the channel.
    if (!IsActive(vChannel) || !vHOST || vHOST->a_eType() != GROUP_TYPE::GAME_ROOM) {
        return;
    }
    if (auto vLabel = vChannel->GetComponentInChildren<engine::Label>(true)) {
        // A group id of 300012 reads as 12.
        ResetFormatKEY(vLabel, "text_key_ui_world_local_format", {vHOST->a_iGroupID() % kChannelMod});
    }
}

// The swap lasts until the next ResetMenuStyle, which goes back to the style's own parts. The
// refresh comes last so that the counter just shown is active when ResetTopValue tests it.
void JQ_TopMenuCtrl::ShowCostumeStone()
{
    SetActive(GetActiveOBJ(JQ_MenuObjects::Life), false);
    SetActive(GetActiveOBJ(JQ_MenuObjects::Friend), false);
    SetActive(GetActiveOBJ(JQ_MenuObjects::CostumeStone), true);
    ResetTopValue();
}

void JQ_TopMenuCtrl::ShowFamePoint(bool bShow)
{
    SetActive(GetActiveOBJ(JQ_MenuObjects::Gold), !bShow);
    SetActive(GetActiveOBJ(JQ_MenuObjects::FamePoint), bShow);
    // A hidden counter is not kept up to date, so the one shown now reads afresh.
    ResetTopValue();
}

// Amounts.

std::int64_t JQ_TopMenuCtrl::TransformValue(std::int64_t lValue)
{
    // Integer division drops the rest: 12999 becomes 12.
    return lValue / 1'000;
}

// Below m_lUnitFormMIN the whole number is written; from that limit on, the limit included, it is
// shortened to thousands with a unit.
void JQ_TopMenuCtrl::ResetAmount(Ref<engine::Label> vLabel, std::int64_t lValue)
{
    if (lValue < m_lUnitFormMIN) {
        ResetWealth(vLabel, lValue);
    } else {
        ResetFormatKEY(vLabel, "text_key_format_damge_unit", {TransformValue(lValue)});
    }
}

void JQ_TopMenuCtrl::OnOpenShopFame()
{
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        ResetAmount(m_vFamePointText, vAccount->a_lFame());
    }
}

// While the hold is on, ResetTopValue returns early. Releasing it refreshes once to catch up; a
// release without a hold before it does nothing. The flag has to change before that refresh, which
// would otherwise still be held back.
void JQ_TopMenuCtrl::HoldTopValue(bool bHold)
{
    const bool bRelease = m_bHoldTopValue && !bHold;
    m_bHoldTopValue = bHold;
    if (bRelease) {
        ResetTopValue();
    }
}

void JQ_TopMenuCtrl::ResetTopValue()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || m_bHoldTopValue) {
        return;
    }
    const auto Shows = [this](const Ref<engine::Label>& vLabel, JQ_MenuObjects eObject) {
        return vLabel && IsActive(GetActiveOBJ(eObject));
    };
    // Suppression points go through ResetWealth directly and so are not shortened to thousands,
    // which is why they stay out of the table below.
    if (Shows(m_vSuppressionText, JQ_MenuObjects::Suppression)) {
        ResetWealth(m_vSuppressionText, vAccount->a_lSuppressionPoint());
    }
    const std::pair<Ref<engine::Label>, JQ_MenuObjects> vAmountLabels[] = {
        {m_vFriendText, JQ_MenuObjects::Friend},
        {m_vGoldText, JQ_MenuObjects::Gold},
        {m_vFamePointText, JQ_MenuObjects::FamePoint},
        {m_vZiroText, JQ_MenuObjects::Ziro},
        {m_vAPText, JQ_MenuObjects::Life},
        {m_vCostumeStoneTEXT, JQ_MenuObjects::CostumeStone},
        {m_vAncientTicketText, JQ_MenuObjects::btt_ancient_ticket},
    };
    // Value i belongs to label i above, so both lists must keep the same order and length: index 1
    // is gold in both.
    const std::int64_t lValues[] = {
        vAccount->a_iFriendshipPoint(),
        vAccount->a_lGold(),
        vAccount->a_lFame(),
        vAccount->a_lZiro(),
        vAccount->a_lAdventurePoint(),
        vAccount->a_lCostumeUpgradeStone(),
        vAccount->a_lAncientTicket(),
    };
    for (std::size_t i = 0; i < std::size(vAmountLabels); ++i) {
        if (Shows(vAmountLabels[i].first, vAmountLabels[i].second)) {
            ResetAmount(vAmountLabels[i].first, lValues[i]);
        }
    }
    // The adventure points read against their maximum, as every frame writes them, so a
    // refresh between two frames does not drop the maximum for one of them.
    UpdateChargeTime(JQ_ResourceType::adv_point, m_vAPText, m_vAPChargeText,
                     GetActiveOBJ(JQ_MenuObjects::Life));
}

// Recharges.

void JQ_TopMenuCtrl::UpdateChargeTime(JQ_ResourceType eType, Ref<engine::Label> vAmountLabel,
                                      Ref<engine::Label> vChargeLabel, Ref<engine::Object> vMenuObject)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // A hidden counter or a missing label ends the call before any text is built, which matters
    // because this runs every frame.
    if (!vAccount || !vAccount->GetCharacterDB() || !IsActive(vMenuObject) || !vAmountLabel ||
        !vChargeLabel) {
        return;
    }
    auto vRow = JQ_ResourceData::GetData(eType);
    // A resource without a maximum or a charge time has no countdown, so its labels are left as
    // they are.
    if (!vRow || vRow->a_iCountMAX() < 1 || vRow->a_iChargeTime() < 1) {
        return;
    }
    ResetChargeLabels(vAmountLabel, vChargeLabel, vAccount->GetResources(eType), vRow->a_iCountMAX(),
                      vRow->a_iChargeTime(), vAccount->GetResourceChargeTime(eType),
                      vAccount->GetServerDateNow());
}

// Writes the amount against its maximum and, beside it, one of four things: the max text when full
// or above, nothing without a charge time, whole hours from an hour up, or minutes and seconds
// below that. The figures all come in as arguments, so the same code serves the adventure points
// and the keys.
void JQ_TopMenuCtrl::ResetChargeLabels(Ref<engine::Label> vAmountLabel, Ref<engine::Label> vChargeLabel,
                                       std::int64_t lCurrent, int iCountMAX, int iChargeMinutes,
                                       engine::DateTime dtCharge, engine::DateTime dtNow)
{
    if (lCurrent < m_lUnitFormMIN) {
        ResetFormatKEY(vAmountLabel, "text_key_ui_format_val_per_val", {lCurrent, iCountMAX});
    } else {
        ResetFormatKEY(vAmountLabel, "text_key_ui_format_val_tween", {TransformValue(lCurrent), iCountMAX});
    }
    if (lCurrent >= iCountMAX) {
        ResetFormatKEY(vChargeLabel, "text_key_ui_format_val",
                       {engine::Localization::Get("text_key_ui_max")});
        return;
    }
    // Without a stored charge time there is nothing to count down to.
    if (dtCharge == engine::DateTime::MaxValue()) {
        if (vChargeLabel) {
            vChargeLabel->SetText({});
        }
        return;
    }
    // A charge that is due but not yet counted by the server reads 0:00.
    const double dRemain =
        std::max(0.0, static_cast<double>(iChargeMinutes) * 60.0 - (dtNow - dtCharge).TotalSeconds());
    // With a charge of 10 minutes begun 200 seconds ago, 600 - 200 leaves 400 seconds, written as
    // 6 and 40. Fractions of a second are cut off.
    const int iSecs = engine::TruncToInt(dRemain);
    // From an hour up just the whole hours are written: 5400 seconds reads 1h, and so does 3600,
    // while 3599 reads as 59 and 59.
    if (dRemain >= kSecondsPerHour) {
        ResetFormatKEY(vChargeLabel, "text_key_ui_format_val",
                       {engine::ToText(iSecs / kSecondsPerHour) + "h"});
    } else {
        ResetFormatKEY(vChargeLabel, "text_key_ui_format_time", {iSecs / 60, iSecs % 60});
    }
}

// Refreshes the key counter that belongs to the current style; a style without one does nothing.
// As this runs every frame, a change of the guild war state swaps the two guild keys without a new
// style being set.
void JQ_TopMenuCtrl::UpdateKeysHoldings()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !vAccount->GetCharacterDB()) {
        return;
    }
    switch (m_eMenuType) {
    case JQ_MenuStyle::DaliyDungeonPrepare:
        UpdateKeyHolding(JQ_KeyType::Daliy, GetActiveOBJ(JQ_MenuObjects::DaliyKey));
        break;
    case JQ_MenuStyle::KayaPrepare:
        UpdateKeyHolding(JQ_KeyType::Kaya, GetActiveOBJ(JQ_MenuObjects::KayaKey));
        break;
    case JQ_MenuStyle::RaidDungeonPrepare:
        UpdateKeyHolding(JQ_KeyType::Raid, GetActiveOBJ(JQ_MenuObjects::RaidKey));
        break;
    case JQ_MenuStyle::ArenaPrepare:
        UpdateKeyHolding(JQ_KeyType::Arena, GetActiveOBJ(JQ_MenuObjects::ArenaKey));
        break;
    case JQ_MenuStyle::RealTimeRaid:
        UpdateKeyHolding(JQ_KeyType::RealTimeRaid, GetActiveOBJ(JQ_MenuObjects::RealTimeRaidKey));
        break;
    case JQ_MenuStyle::Guild: {
        auto vTerritory = GetActiveOBJ(JQ_MenuObjects::TerritoryKey);
        auto vPlunder = GetActiveOBJ(JQ_MenuObjects::PlunderKey);
        const auto eState = JQ_AccountCtrl::a_eWarState();
        if (eState == JQ_GuildWarState::Plunder) {
            // The object is switched on before UpdateKeyHolding, which returns early for an
            // inactive one.
            SetActive(vPlunder, true);
            SetActive(vTerritory, false);
            UpdateKeyHolding(JQ_KeyType::Plunder, vPlunder);
            break;
        }
        // In a state other than these two neither object is switched: both stay as they were, and
        // the territory counter is refreshed if it is active.
        if (eState == JQ_GuildWarState::Territory) {
            SetActive(vTerritory, true);
            SetActive(vPlunder, false);
        }
        UpdateKeyHolding(JQ_KeyType::Territory, vTerritory);
        break;
    }
    default:
        break;
    }
}

void JQ_TopMenuCtrl::UpdateKeyHolding(JQ_KeyType eKey, Ref<engine::Object> vMenuObject)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !vAccount->GetCharacterDB() || !IsActive(vMenuObject)) {
        return;
    }
    // The key type's value is used twice: as the offset from daily_key among the resource types
    // and as the index into both label lists. All of them must therefore keep the same order. A
    // key type with the value 2 reads the resource daily_key + 2 and writes the labels at index 2.
    const int iKey = static_cast<int>(eKey);
    const auto eType = static_cast<JQ_ResourceType>(static_cast<int>(JQ_ResourceType::daily_key) + iKey);
    UpdateChargeTime(eType, At(m_vKeyTexts, iKey), At(m_vKeyChargeTexts, iKey), vMenuObject);
}

// Buttons.

void JQ_TopMenuCtrl::OnOpenShopLife()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    // A shop that is already open just changes its tab; another screen is asked to open the shop
    // itself. Without a current screen the press does nothing.
    if (auto vShop = vCurrent.As<JQ_ShopUI>()) {
        vShop->ResetTabType(kShopTabAdvPoint);
    } else if (vCurrent) {
        vCurrent->OpenShopLife();
    }
}

void JQ_TopMenuCtrl::OnOpenShopZiro()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    // Takes the same route as OnOpenShopLife, with the jewel tab.
    if (auto vShop = vCurrent.As<JQ_ShopUI>()) {
        vShop->ResetTabType(kShopTabJewel);
    } else if (vCurrent) {
        vCurrent->OpenShopZiro();
    }
}

void JQ_TopMenuCtrl::OnOpenShopUpgradeStone()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    if (auto vShop = vCurrent.As<JQ_ShopUI>()) {
        vShop->ResetTabType(kShopTabUpgradeStone);
    } else if (vCurrent) {
        vCurrent->OpenShopUpgradeStone();
    }
}

void JQ_TopMenuCtrl::OnOpenMail()
{
    // The bar opens nothing itself but passes the press on to the current screen; without one the
    // press has no effect.
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI()) {
        vCurrent->OpenMail();
    }
}

void JQ_TopMenuCtrl::OnOpenMissionPopup()
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI()) {
        vCurrent->OpenArchivePopup();
    }
}

void JQ_TopMenuCtrl::OnChangeChannel()
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI()) {
        vCurrent->OpenChannelPopup();
    }
}

Ref<engine::Object> JQ_TopMenuCtrl::GetMailTransform()
{
    auto vMail = GetActiveOBJ(JQ_MenuObjects::Mail);
    // A hidden mail button counts as none, so callers must be ready for null.
    return IsActive(vMail) ? vMail : nullptr;
}
