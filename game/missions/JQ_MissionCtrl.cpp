/*
 * Fills one row of a mission list and answers its buttons. ResetMISSION stores the mission, then
 * redraws category, remaining time, progress, reward, buttons and lock from it. ResetReward caches
 * the reward's resource, name key, icon key and count, and the icon step and the reward popup read
 * that cache later. ReceiveReward starts the account's request with this row as its target;
 * OnAPI_MISSION_GETREWARD_COMPLETE redraws the row and reports the finished mission to the mission
 * manager. GetRewardResultMessageBox tells the player what was paid, and ResetUI refreshes the
 * windows around the row. The move button picks a destination from the mission's category.
 */
#include "game/missions/JQ_MissionCtrl.h"

#include <utility>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/charts/JQ_MissionConditionData.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_StagePrepareCtrl.h"
#include "game/hub/JQ_StageUI.h"
#include "game/hud/JQ_RewardPopupCtrl.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionConditionBase.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/ui/JQ_GaugeCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_MissionCtrl, FIELD(m_vCategoryIMG), FIELD(m_vTitle), FIELD(m_vContents), FIELD(m_vRemain),
                FIELD(m_vAttendDay), FIELD(m_vAdvLoopTitle), FIELD(m_vProgress), FIELD(m_vProgressBar),
                FIELD(m_vRewardIMG), FIELD(m_vRewardVALUE), FIELD(m_vMoveBTN), FIELD(m_vReceiveBTN),
                FIELD(m_vCompleteBTN), FIELD(m_vQuestionIMG), FIELD(m_vTodayIMG), FIELD(m_vCollider),
                FIELD(m_vButtonLocalize), METHOD(OnReceiveButtonClick), METHOD(ShowRewardPopup),
                METHOD(OnMoveButtonClick), METHOD(OnGetRewardResultMessageBox))

namespace {

using MT = JQ_MissionType;
using RT = JQ_MissionRewardType;
using CT = JQ_MissionCategoryType;

// Challenge IDs are read as an offset from this start. Offset / 100 + 1 is the chapter and offset
// % 10 the slot in it, with slot 7 as the chapter's last mission: offset 104 is chapter 2, slot 4.
constexpr int kChallengeStartID = JQ_MissionMGR::m_iSTART_CHALLENGE_MISSION_ID;
constexpr int kChallengeChapterSize = 100;
constexpr int kChallengeSlotDiv = 10;
constexpr int kChallengeLastSlot = 7;
constexpr int kNewbieIconStartID = JQ_MissionMGR::m_iNEWBIE_ATTEND_START_ID;
// Gold from this amount up is shown in thousands, so 150000 becomes 150 with a unit text, while
// 99999 is still written out with commas.
constexpr int kGoldUnitFrom = 100000;
// Must equal the number of names in m_strElementIconName, because ResetReward checks a group
// against it before indexing that list.
constexpr int kHalconGroups = 5;
// The three icon constants are indexes into m_vRewardIMG, so the sprites bound to that list have
// to keep this order.
constexpr std::size_t kPlainIcon = 0;
constexpr std::size_t kElementIcon = 1;
constexpr std::size_t kCurrencyIcon = 2;
// Colour channels run from 0 to 1, hence the division of the 0 to 255 values.
const glm::vec4 kLockedCaption(152.0f / 255.0f, 152.0f / 255.0f, 152.0f / 255.0f, 1.0f);
const glm::vec4 kLockedButton(44.0f / 255.0f, 49.0f / 255.0f, 41.0f / 255.0f, 1.0f);
const glm::vec4 kOpenButton(1.0f, 160.0f / 255.0f, 0.0f, 1.0f);

int LastChallengeID()
{
    // Without a mission manager the start ID stands in, which makes the offset 0: progress reads
    // as 0 of 7, and missions with a higher ID count as locked.
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    return vMissionMGR ? vMissionMGR->a_iLastChallegeMissionID() : kChallengeStartID;
}

// The category of the mission's progress condition; count when it has none.
CT CategoryOf(const Shared<JQ_MissionBase>& vMission)
{
    // Each link may be null, so the chain is tested step by step and a gap anywhere ends in count,
    // which the callers treat as no category.
    auto vCondition = vMission ? vMission->a_vProgressCondition() : nullptr;
    auto vData = vCondition ? vCondition->a_vConditionData() : nullptr;
    return vData ? vData->a_eCategory() : CT::count;
}

std::string CategorySprite(CT eCategory)
{
    // The categories share four sprites. A mission without a progress condition arrives as count
    // and gets an empty sprite name.
    switch (eCategory) {
    case CT::adventure:
    case CT::daydungeon:
    case CT::kaya:
    case CT::raid:
    case CT::satan:
    case CT::grow_char:
    case CT::mission:
        return "mission_01";
    case CT::earn_gold:
    case CT::earn_halcon:
    case CT::earn_gear:
    case CT::grow_gear:
    case CT::shop:
        return "mission_02";
    case CT::arena:
    case CT::suppresion:
    case CT::warzone:
        return "mission_03";
    case CT::social:
    case CT::guild:
        return "mission_04";
    default:
        return {};
    }
}

// The resource that a plain reward kind pays; count for the kinds with rules of their own.
JQ_ResourceType PlainResource(RT eReward)
{
    // ResetReward asks this function first and turns to NamedResource when the answer is count. A
    // reward kind belongs in one of the two switches, or in neither if it needs its own branch in
    // ResetReward.
    switch (eReward) {
    case RT::gold:
        return JQ_ResourceType::gold;
    case RT::cash:
        // Has to stay equal to kResourceOdin, since ResetRewardIcon recognises a cash reward by
        // comparing the cached type with that constant.
        return JQ_ResourceType{2};
    case RT::advpoint:
        return JQ_ResourceType{301};
    case RT::potion:
        return JQ_ResourceType{401};
    case RT::suppress:
        return JQ_ResourceType{204};
    case RT::expboost:
        return JQ_ResourceType{202};
    case RT::goldboost:
        return JQ_ResourceType{201};
    case RT::itemboost:
        return JQ_ResourceType{203};
    case RT::famepoint:
        return JQ_ResourceType{4};
    case RT::mysterykey:
        return JQ_ResourceType{501};
    default:
        return JQ_ResourceType::count;
    }
}

// The resource that a kind paying one resource by name pays; count for the others.
JQ_ResourceType NamedResource(RT eReward)
{
    // GetRewardResultMessageBox uses this too, in its default case, so a kind added here gets both
    // its icon and its received message without further cases.
    switch (eReward) {
    case RT::magicstone:
        return JQ_ResourceType::magicstone;
    case RT::ori_ingot:
        return JQ_ResourceType::ori_ingot;
    case RT::mithril_ingot:
        return JQ_ResourceType::mithril_ingot;
    case RT::thorium_ingot:
        return JQ_ResourceType::thorium_ingot;
    case RT::friendship:
        return JQ_ResourceType::friendship;
    case RT::fire_halcon:
        return JQ_ResourceType::fire_halcon;
    case RT::ice_halcon:
        return JQ_ResourceType::ice_halcon;
    case RT::thunder_halcon:
        return JQ_ResourceType::thunder_halcon;
    case RT::poison_halcon:
        return JQ_ResourceType::poison_halcon;
    case RT::dark_halcon:
        return JQ_ResourceType::dark_halcon;
    case RT::daily_key:
        return JQ_ResourceType::daily_key;
    case RT::arena_key:
        return JQ_ResourceType::arena_key;
    case RT::raid_key:
        return JQ_ResourceType::raid_key;
    case RT::kaya_key:
        return JQ_ResourceType::kaya_key;
    case RT::Territory_key:
        return JQ_ResourceType::Territory_key;
    case RT::ticket_C:
        return JQ_ResourceType::ticket_C;
    case RT::ticket_B:
        return JQ_ResourceType::ticket_B;
    case RT::ticket_P:
        return JQ_ResourceType::ticket_P;
    case RT::plunder_key:
        return JQ_ResourceType::Plunder_key;
    case RT::costume_stone:
        return JQ_ResourceType::costume_stone;
    case RT::UpgradeStone_bundle:
        return JQ_ResourceType::upgradestone_bundle;
    default:
        return JQ_ResourceType::count;
    }
}

// The cash, advpoint and mysterykey values repeat what PlainResource returns and must change
// together with it. kResourceHalcon is a base to which the reward group is added: group 3 gives
// 101 + 3 = 104.
constexpr auto kResourceOdin = JQ_ResourceType{2};
constexpr auto kResourceAdvPoint = JQ_ResourceType{301};
constexpr auto kResourceHalcon = JQ_ResourceType{101};
constexpr auto kResourceMysteryKey = JQ_ResourceType{501};

// The archive-mail shop rows of a gamble group, in tab order.
std::vector<Shared<JQ_ShopData>> GambleRows(int iGroupID)
{
    // A missing shop manager or archive-mail tab gives an empty list rather than an error, so the
    // loops in the callers simply do nothing.
    std::vector<Shared<JQ_ShopData>> vRows;
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR) {
        return vRows;
    }
    const auto vTab = vShopMGR->a_dicShop().find(JQ_ShopTabType::archive_mail);
    if (vTab == vShopMGR->a_dicShop().end()) {
        return vRows;
    }
    for (const auto& vShop : vTab->second) {
        // Shop entries without data are skipped here, so callers may use the returned rows without
        // testing them for null.
        const auto& vData = vShop ? vShop->a_vShopData() : nullptr;
        if (vData && vData->a_iGambleGroupID() == iGroupID) {
            vRows.push_back(vData);
        }
    }
    return vRows;
}

std::string HalconName(int iGroupID)
{
    // The group number is taken directly as the element type. The last two texts are joined
    // without a space, so any space between them has to come from the localized strings.
    return engine::Localization::Get(JQ_ItemCtrl::GetElementTypeName(static_cast<JQ_ElementType>(iGroupID))) +
           " " + engine::Localization::Get("text_key_ui_element") +
           engine::Localization::Get("text_key_ui_resource_halcon");
}

std::string AcceptItem(const std::string& strName, int iAmount)
{
    return engine::Format(engine::Localization::Get("text_key_ui_format_accpet_item"), strName, iAmount);
}

std::string Loc(const char* strKey)
{
    return engine::Localization::Get(strKey);
}

bool IsAttend(MT eType)
{
    // ResetControls, RewardProgress and ResetUI use this test to give both attendance kinds the
    // same rules.
    return eType == MT::attend || eType == MT::newbie_attend;
}

void LoadSceneDirect(const std::string& strScene)
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadScene(strScene, {}, {}, glm::vec3(0.0f), glm::vec3(0.0f));
    }
}

} // namespace

const std::vector<std::string>& JQ_MissionCtrl::m_strElementIconName()
{
    // Built on the first call and shared by the rows afterwards. The order is the halcon reward
    // group: group 2 picks It@Element_Stone_Blue.
    static const std::vector<std::string> vNames = {"It@Element_Stone_Red", "It@Element_Stone_Gray",
                                                    "It@Element_Stone_Blue", "It@Element_Stone_Green",
                                                    "It@Element_Stone_Puple"};
    return vNames;
}

std::string JQ_MissionCtrl::RemainText(JQ_MissionType eType, std::int64_t lCreateTick, engine::DateTime vNow)
{
    // The end time is worked out from the creation tick, and vNow is passed in so that the caller
    // decides which clock counts. A daily mission created at 10:00 and read at 12:30 the same day
    // has 21 hours and 30 minutes left.
    const auto dtCreate = engine::DateTime::FromTicks(lCreateTick);
    engine::DateTime dtEnd = dtCreate;
    switch (eType) {
    case MT::daily:
        dtEnd = dtCreate.AddDays(1);
        break;
    case MT::weekly:
        // Seven days from the moment of creation, not the end of a calendar week.
        dtEnd = dtCreate.AddDays(7);
        break;
    case MT::monthly:
        // The monthly set is drawn again when the calendar month turns, so it runs to
        // the first of the next month however long the month is.
        dtEnd = dtCreate.Date().AddDays(1 - dtCreate.Day()).AddMonths(1);
        break;
    // Other kinds have no running time: the end stays at the creation time, so once that moment
    // has passed they fall into the under-a-minute text below.
    default:
        break;
    }
    // This test also catches time that has already run out, as a negative span is below one minute
    // too. Past this point at least one whole minute is left.
    const engine::TimeSpan vRemain = dtEnd - vNow;
    if (vRemain.Ticks() < engine::TimeSpan::TicksPerMinute) {
        return Loc("text_key_minute_under");
    }
    const int iDays = vRemain.Days();
    const int iHours = vRemain.Hours();
    const int iMinutes = vRemain.Minutes();
    const std::string strDays = iDays >= 1 ? engine::Format(Loc("text_key_days"), iDays) : std::string();
    const std::string strHours = iHours >= 1 ? engine::Format(Loc("text_key_hours"), iHours) : std::string();
    const std::string strMinutes =
        iMinutes >= 1 ? engine::Format(Loc("text_key_minutes"), iMinutes) : std::string();
    // Parts that are zero are left out but their separating spaces stay, so a text without days
    // starts with a space.
    return strDays + " " + strHours + " " + strMinutes;
}

void JQ_MissionCtrl::ResetMISSION(Shared<JQ_MissionBase> vMission)
{
    // A mission without its data row is refused before anything is stored, so the row keeps
    // showing its previous mission and the Reset steps below can use a_vMissionData without a
    // test.
    if (!vMission || !vMission->a_vMissionData()) {
        return;
    }
    m_vMission = std::move(vMission);
    // Read through m_vMission because the parameter has been moved from and no longer holds the
    // mission.
    const auto& vData = m_vMission->a_vMissionData();
    ResetCategory();
    // Title and contents are set only while their labels are visible in the hierarchy. A row
    // filled while hidden keeps its old texts until ResetMISSION runs again.
    if (m_vTitle && m_vTitle->GetObject()->IsActiveInHierarchy()) {
        ResetLocalizeKEY(m_vTitle, vData->a_strTitleKey());
    }
    if (m_vContents && m_vContents->GetObject()->IsActiveInHierarchy()) {
        ResetLocalizeKEY(m_vContents, vData->a_strContentsKey());
    }
    ResetRemain();
    if (m_vAttendDay) {
        // The last two digits of the ID are the attendance day: an ID ending in 07 shows 7,
        // without the leading zero.
        m_vAttendDay->SetText(std::to_string(vData->a_iID() % 100));
    }
    ResetProgress();
    // Has to run before ResetRewardIcon, which reads the resource type, the keys and the count
    // cached here. Swapped, a reused row would show the reward of its previous mission.
    ResetReward();
    ResetRewardIcon();
    ResetControls();
    ResetLock();
    if (m_vTodayIMG) {
        // The today mark is cleared on each refill, so EnableTodayIMG has to be called after
        // ResetMISSION, not before it.
        m_vTodayIMG->SetActive(false);
    }
}

void JQ_MissionCtrl::ResetCategory()
{
    if (m_vCategoryIMG) {
        m_vCategoryIMG->SetSpriteName(CategorySprite(CategoryOf(m_vMission)));
    }
}

void JQ_MissionCtrl::ResetRemain()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vRemain || !vAccount) {
        return;
    }
    // The server's time is used, so the device clock has no influence on the text. Without an
    // account the label keeps what it showed.
    m_vRemain->SetText(RemainText(m_vMission->a_vMissionData()->a_eMissionType(), m_vMission->a_lCreateTick(),
                                  vAccount->GetServerDateNow()));
}

void JQ_MissionCtrl::ResetProgress()
{
    // The label's parent holds the whole progress display, and it is switched on or off as one. A
    // row without the label or its parent has no progress to draw.
    auto vGroup = m_vProgress ? m_vProgress->GetObject()->Parent() : nullptr;
    if (!vGroup) {
        return;
    }
    vGroup->SetActive(true);
    auto vCondition = m_vMission->a_vProgressCondition();
    auto vConditionData = vCondition ? vCondition->a_vConditionData() : nullptr;
    // A mission with no condition, or one whose chart row asks for no progress, hides the group
    // instead of showing 0 / 0.
    if (!vConditionData || !vConditionData->a_bProgress()) {
        vGroup->SetActive(false);
        return;
    }
    const auto eType = m_vMission->a_vMissionData()->a_eMissionType();
    const int iGoal = vConditionData->a_iGoalCount();
    const int iProgress = m_vMission->a_iProgressValue();
    // A goal of 0 would divide by zero, so it counts as an empty bar. The casts keep the fraction:
    // 3 of 10 gives 0.3, where integer division would give 0.
    float fFill = iGoal != 0 ? static_cast<float>(iProgress) / static_cast<float>(iGoal) : 0.0f;
    std::string strText = std::to_string(iProgress) + " / " + std::to_string(iGoal);
    // A loop mission can count past its goal, and the text is then held at the goal: 12 of 10
    // reads 10 / 10. The title is refreshed in the same case with the character's chapter, or 0
    // when there is no character.
    if (eType == MT::advloop && iProgress > iGoal) {
        strText = std::to_string(iGoal) + " / " + std::to_string(iGoal);
        auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
        auto vCHAR = vAccount ? vAccount->GetCharacterDB() : nullptr;
        ResetFormatKEY(m_vAdvLoopTitle, "text_key_ui_explore_mission_content",
                       {vCHAR ? vCHAR->a_iChapterID() : 0, iGoal});
    }
    if (eType == MT::challenge &&
        vConditionData->a_eConditionType() == JQ_MissionConditionType::challenge_complete) {
        // The chapter's last mission counts the seven before it.
        const int iDone = (LastChallengeID() - kChallengeStartID) % kChallengeSlotDiv;
        strText = std::to_string(iDone) + " / " + std::to_string(kChallengeLastSlot);
        fFill = static_cast<float>(iDone) / static_cast<float>(kChallengeLastSlot);
    }
    m_vProgress->SetText(strText);
    if (m_vProgressBar) {
        m_vProgressBar->InitValue(fFill);
    }
}

void JQ_MissionCtrl::ResetReward()
{
    const auto& vData = m_vMission->a_vMissionData();
    const RT eReward = vData->a_eRewardType();
    auto eResource = PlainResource(eReward);
    if (eResource == JQ_ResourceType::count) {
        // The server pays these kinds as their resource: the row shows that resource.
        eResource = NamedResource(eReward);
    }
    // Kinds that map to one resource take their name and icon from its chart row. The branches
    // below are for kinds whose resource also depends on the reward group.
    if (eResource != JQ_ResourceType::count) {
        m_eType = eResource;
        m_strRewardNameKey = JQ_ResourceData::GetNameKeyData(eResource);
        m_strRewardIconKey = JQ_ResourceData::GetIconKeyData(eResource);
    } else if (eReward == RT::halcon) {
        const int iGroup = vData->a_iRewardGroupID();
        m_eType = JQ_ResourceType{static_cast<std::int32_t>(kResourceHalcon) + iGroup};
        // The group indexes the element icon list, so values outside 0 to 4 are kept out. For
        // those, m_eType is still set but the name and icon keys keep their earlier values.
        if (iGroup >= 0 && iGroup < kHalconGroups) {
            m_strRewardNameKey = JQ_ResourceData::GetNameKeyData(m_eType);
            m_strRewardIconKey = m_strElementIconName()[static_cast<std::size_t>(iGroup)];
        }
    } else if (eReward == RT::item || eReward == RT::halcon_random) {
        m_eType = JQ_ResourceType::item;
        // The loop overwrites the keys on each pass, so the last matching shop row decides name
        // and icon. With no matching row both keys stay as they were.
        for (const auto& vShop : GambleRows(vData->a_iRewardGroupID())) {
            m_strRewardNameKey = vShop->a_strName();
            m_strRewardIconKey = vShop->a_strIcon();
        }
    }
    // The count comes from the mission rather than its chart row, and the amount label and the
    // popup both use this cached value.
    m_iRewardCount = m_vMission->a_iRewardValue();
}

void JQ_MissionCtrl::ResetRewardIcon()
{
    const auto& vData = m_vMission->a_vMissionData();
    const RT eReward = vData->a_eRewardType();
    std::string strIcon;
    // Item kinds look up their group's sprite and other kinds the icon of the cached resource. The
    // key cached by ResetReward is the fallback when the chart has no row.
    if (eReward == RT::item || eReward == RT::halcon_random) {
        auto vChartMGR = JQ_GlobalChartMGR::a_inst();
        auto vGroup = vChartMGR ? vChartMGR->GetData<JQ_ItemGroupData>(JQ_ChartType::ItemGroup,
                                                                       vData->a_iRewardGroupID())
                                : nullptr;
        strIcon = vGroup ? vGroup->a_strIconSprite() : m_strRewardIconKey;
    } else {
        auto vResource = JQ_ResourceData::GetData(m_eType);
        strIcon = vResource ? vResource->a_strIconKey() : m_strRewardIconKey;
    }
    // For new accounts, missions from the newbie attendance start ID upward replace the icon
    // chosen above. This must follow the chart lookup, which would otherwise overwrite it.
    if (JQ_AccountCtrl::IsNewbie() && vData->a_iID() >= kNewbieIconStartID) {
        const int iValue = vData->a_iRewardValue();
        if (m_eType == kResourceAdvPoint) {
            // Tested from the highest step down, so the first match wins: 120 fails the 150 test
            // and takes icon_Progress_100, while 49 falls through to icon_Progress.
            strIcon = iValue >= 150   ? "icon_Progress_200"
                      : iValue >= 100 ? "icon_Progress_100"
                      : iValue >= 50  ? "icon_Progress_20"
                                      : "icon_Progress";
        } else if (m_eType == kResourceOdin) {
            strIcon = "Ziro_04";
        } else if (m_eType == JQ_ResourceType::gold) {
            strIcon = "Gold_04";
        }
    }
    // One of three overlapping choices is shown: the slot is picked from the reward kind and the
    // other two sprites are turned off. With an empty icon name, or fewer than three sprites
    // bound, the images are left untouched.
    if (!strIcon.empty() && m_vRewardIMG.size() >= 3) {
        std::size_t iSlot = kPlainIcon;
        if (eReward == RT::halcon) {
            iSlot = kElementIcon;
        } else if (eReward == RT::gold || eReward == RT::cash || eReward == RT::advpoint ||
                   eReward == RT::item || eReward == RT::halcon_random) {
            iSlot = kCurrencyIcon;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            if (m_vRewardIMG[i]) {
                m_vRewardIMG[i]->GetObject()->SetActive(i == iSlot);
            }
        }
        if (m_vRewardIMG[iSlot]) {
            m_vRewardIMG[iSlot]->SetSpriteName(strIcon);
        }
    }
    if (!m_vRewardVALUE) {
        return;
    }
    const int iAmount = m_iRewardCount;
    if (eReward == RT::gold) {
        if (iAmount >= kGoldUnitFrom) {
            // Integer division drops the remainder, so 150999 is shown as 150 in the unit text.
            ResetFormatKEY(m_vRewardVALUE, "text_key_format_damge_unit", {iAmount / 1000});
        } else {
            ResetFormatKEY(m_vRewardVALUE, "text_key_ui_format_val", {InsertComma(std::to_string(iAmount))});
        }
    } else {
        m_vRewardVALUE->SetText(InsertComma(std::to_string(iAmount)));
    }
    // For items the first word of the name replaces the amount written just above, so this has to
    // come last. A name without a space is kept whole, because find then returns npos and substr
    // takes the full string.
    if (eReward == RT::item && !m_strRewardNameKey.empty()) {
        const std::string strName = engine::Localization::Get(m_strRewardNameKey);
        m_vRewardVALUE->SetText(strName.substr(0, strName.find(' ')));
    }
}

void JQ_MissionCtrl::ResetControls()
{
    const bool bComplete = m_vMission->a_bComplete();
    const bool bRewarded = m_vMission->a_bRewarded();
    const bool bLinkDone = m_vMission->a_bLinkRewarded();
    if (m_vMoveBTN) {
        // The move button also stays while the linked reward is open, even if the mission itself
        // is complete. The receive button needs that link settled, so the two are not shown
        // together.
        m_vMoveBTN->GetObject()->SetActive((!bComplete && !bRewarded) || !bLinkDone);
    }
    if (m_vReceiveBTN) {
        m_vReceiveBTN->SetActive(bComplete && !bRewarded && bLinkDone);
    }
    if (!m_vCompleteBTN) {
        return;
    }
    // A collected attendance row shows its mark through EnableCompleteBTN, which also stops the
    // scale tween. Other kinds just switch the object on or off.
    if (IsAttend(m_vMission->a_vMissionData()->a_eMissionType()) && bComplete && bRewarded) {
        EnableCompleteBTN();
    } else {
        m_vCompleteBTN->SetActive(bComplete && bRewarded);
    }
}

void JQ_MissionCtrl::ResetLock()
{
    if (!m_vQuestionIMG) {
        return;
    }
    // A mission is locked when its ID is above the last challenge ID; the mission with exactly
    // that ID is open. Rows without m_vQuestionIMG leave before this, so their buttons and
    // colliders are not touched by the lock.
    const bool bLocked = LastChallengeID() < m_vMission->a_vMissionData()->a_iID();
    m_vQuestionIMG->SetActive(bLocked);
    ResetLocalizeKEY(m_vButtonLocalize, bLocked ? "text_key_ui_button_lock" : "text_key_ui_button_enter");
    if (bLocked && m_vButtonLocalize) {
        if (auto vLabel = m_vButtonLocalize->GetObject()->GetComponent<engine::Label>()) {
            vLabel->SetColor(kLockedCaption);
        }
    }
    if (m_vMoveBTN) {
        m_vMoveBTN->SetColor(bLocked ? kLockedButton : kOpenButton);
    }
    for (const auto& vCollider : m_vCollider) {
        if (vCollider) {
            // Turning the colliders off keeps a locked row from taking touches, beyond just
            // looking grey.
            vCollider->SetEnabled(!bLocked);
        }
    }
}

void JQ_MissionCtrl::EnableCompleteBTN()
{
    if (!m_vCompleteBTN) {
        return;
    }
    m_vCompleteBTN->SetActive(true);
    if (auto vTween = m_vCompleteBTN->GetComponent<engine::TweenScale>()) {
        // The mark appears still, without the animation that EnableCompleteBTNTween plays.
        vTween->SetEnabled(false);
    }
}

void JQ_MissionCtrl::EnableCompleteBTNTween()
{
    if (!m_vCompleteBTN) {
        return;
    }
    m_vCompleteBTN->SetActive(true);
    if (auto vTween = m_vCompleteBTN->GetComponent<engine::TweenScale>()) {
        // Rewound before it is enabled, so a tween that has already run plays from its start again
        // instead of staying at its end.
        vTween->ResetToBeginning();
        vTween->SetEnabled(true);
    }
}

void JQ_MissionCtrl::EnableTodayIMG()
{
    if (m_vTodayIMG) {
        m_vTodayIMG->SetActive(true);
    }
}

void JQ_MissionCtrl::OnReceiveButtonClick(Ref<engine::Object> vTouched)
{
    ReceiveReward();
}

void JQ_MissionCtrl::ReceiveReward()
{
    // Emptied before the request so that GetRewardResultMessageBox, which names the first entry,
    // cannot pick up an item from an earlier reward.
    m_vLIST.clear();
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        // The request runs as a routine on the account and is handed this row, so the method
        // returns before the reward has arrived.
        vAccount->StartRoutine(vAccount->DoAPI_MISSION_GETREWARD(SelfAs<JQ_MissionCtrl>()));
    }
}

void JQ_MissionCtrl::OnAPI_MISSION_GETREWARD_COMPLETE(Shared<JQ_MissionBase> vMission)
{
    // The row takes the returned mission first, because RewardProgress reads its kind and
    // completion from m_vMission.
    ResetMISSION(std::move(vMission));
    RewardProgress();
}

void JQ_MissionCtrl::RewardProgress()
{
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    if (!m_vMission || !m_vMission->a_vMissionData() || !vMissionMGR) {
        return;
    }
    const auto& vData = m_vMission->a_vMissionData();
    const MT eType = vData->a_eMissionType();
    // Loop, challenge and attendance missions report nothing unless the mission now held is
    // complete. Daily and weekly ones pass without that test.
    if ((eType == MT::advloop || eType == MT::challenge || IsAttend(eType)) && !m_vMission->a_bComplete()) {
        return;
    }
    if (eType == MT::daily) {
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::dailymission_complete, 1);
    } else if (eType == MT::weekly) {
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::weeklymission_complete, 1);
    } else if (eType == MT::challenge) {
        auto vNext = vMissionMGR->GetNextMission(MT::challenge, vData->a_iID());
        const int iNextID = vNext && vNext->a_vMissionData() ? vNext->a_vMissionData()->a_iID() : 0;
        // Checks whether the next mission is its chapter's last. If so, the condition that counts
        // finished challenges receives the chapter number: with the last challenge at offset 106
        // and the next at 107, 107 % 10 is 7 and 106 / 100 + 1 gives chapter 2.
        if (vNext && (iNextID - kChallengeStartID) % kChallengeSlotDiv == kChallengeLastSlot) {
            vMissionMGR->AddMissionValue(JQ_MissionConditionType::challenge_complete,
                                         (LastChallengeID() - kChallengeStartID) / kChallengeChapterSize + 1);
        }
    }
    // Runs after the additions above, so the manager processes progress with this mission's
    // contribution already reported.
    vMissionMGR->ProgressMission();
}

void JQ_MissionCtrl::GetRewardResultMessageBox()
{
    if (!m_vMission || !m_vMission->a_vMissionData()) {
        return;
    }
    const auto& vData = m_vMission->a_vMissionData();
    const int iAmount = m_vMission->a_iRewardValue();
    std::string strMessage;
    switch (vData->a_eRewardType()) {
    case RT::gold:
        strMessage =
            engine::Format(Loc("text_key_ui_format_accpet_gold"), InsertComma(std::to_string(iAmount)));
        break;
    case RT::cash:
        strMessage =
            engine::Format(Loc("text_key_ui_format_accpet_ziro"), InsertComma(std::to_string(iAmount)));
        break;
    case RT::advpoint:
        strMessage =
            engine::Format(Loc("text_key_ui_format_accpet_life"), InsertComma(std::to_string(iAmount)));
        break;
    case RT::potion:
        strMessage = AcceptItem(Loc("text_key_hp_potion"), iAmount);
        break;
    case RT::suppress:
        strMessage = AcceptItem(Loc("text_key_ui_suppress"), iAmount);
        break;
    case RT::expboost:
        strMessage = AcceptItem(Loc("text_key_ui_exp_boost"), iAmount);
        break;
    case RT::goldboost:
        strMessage = AcceptItem(Loc("text_key_ui_gold_boost"), iAmount);
        break;
    case RT::itemboost:
        strMessage = AcceptItem(Loc("text_key_ui_item_boost"), iAmount);
        break;
    case RT::famepoint:
        strMessage = engine::Format(Loc("text_key_ui_format_accpet_reputation"), iAmount);
        break;
    case RT::mysterykey:
        strMessage = AcceptItem(
            engine::Localization::Get(JQ_ResourceData::GetNameKeyData(kResourceMysteryKey)), iAmount);
        break;
    case RT::halcon:
        strMessage = AcceptItem(HalconName(vData->a_iRewardGroupID()), iAmount);
        break;
    case RT::halcon_random:
        // Each pass replaces the message, so the last matching row is the one reported. Its own
        // maximum count is used here, not the mission's reward value.
        for (const auto& vShop : GambleRows(vData->a_iRewardGroupID())) {
            strMessage = AcceptItem(HalconName(vShop->a_iGambleGroupID()), vShop->a_iCountMAX());
        }
        break;
    case RT::item: {
        auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
        // The item is found through the first entry of m_vLIST. With an empty list or an unknown
        // item the message is still built, with an empty name.
        auto vItem = vAccount && !m_vLIST.empty() ? vAccount->GetItem(m_vLIST.front()) : nullptr;
        const std::string strName = vItem && vItem->a_vItemData()
                                        ? engine::Localization::Get(vItem->a_vItemData()->a_strNameKey())
                                        : "";
        // For several items the text names one and counts the rest: an amount of 3 gives the name
        // and 2.
        strMessage = iAmount > 1
                         ? engine::Format(Loc("text_key_ui_format_accpet_item_multi"), strName, iAmount - 1)
                         : AcceptItem(strName, iAmount);
        if (auto vInventory = JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>()) {
            // The equip view comes back first; the message follows once it is built.
            vInventory->InitInventoryType(JQ_InventoryUI::JQ_InventoryType::equip,
                                          ENGINE_CALLBACK(SelfAs<JQ_MissionCtrl>(), JQ_MissionCtrl,
                                                          OnGetRewardResultMessageBox, strMessage));
            // Leaves here because the inventory's callback opens the box; going on to the call at
            // the end would open a second one.
            return;
        }
        break;
    }
    default:
        // Kinds without a case of their own are looked up by resource, in the same way ResetReward
        // chooses their icon.
        if (const auto eResource = NamedResource(vData->a_eRewardType());
            eResource != JQ_ResourceType::count) {
            strMessage =
                AcceptItem(engine::Localization::Get(JQ_ResourceData::GetNameKeyData(eResource)), iAmount);
        }
        break;
    }
    OnGetRewardResultMessageBox(strMessage);
}

void JQ_MissionCtrl::OnGetRewardResultMessageBox(std::string strMessage)
{
    // The message may arrive later through the inventory's callback, so the current UI is locked
    // afresh here, and nothing is shown if it is gone.
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vCurrent) {
        return;
    }
    auto vShiftMGR = JQ_ShiftItemMGR::a_inst();
    CallbackList vOnOK;
    if (vShiftMGR) {
        // The handler is named by a string, so renaming DoOpenShiftCtrl means changing it here as
        // well. Without the shift manager the OK button gets an empty callback list and the box
        // still opens.
        vOnOK.push_back(CreateEventDelegate(vShiftMGR, "DoOpenShiftCtrl"));
    }
    vCurrent->MessageBox(JQ_MBType::OneButton, strMessage, {"text_key_ui_ok"}, {vOnOK}, false);
}

void JQ_MissionCtrl::ResetUI()
{
    if (!m_vMission || !m_vMission->a_vMissionData()) {
        return;
    }
    if (m_vCtrl) {
        m_vCtrl->InitScrollView();
    }
    const auto& vData = m_vMission->a_vMissionData();
    const MT eType = vData->a_eMissionType();
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    // Complete and rewarded together mean the mission is finished; the challenge and attendance
    // steps below advance only then.
    const bool bDone = m_vMission->a_bComplete() && m_vMission->a_bRewarded();
    if (eType == MT::advloop && vMissionMGR) {
        vMissionMGR->ResetStageLoopMission(m_vMission);
        auto vStageUI = JQ_UIBase::a_vCurrentUI().As<JQ_StageUI>();
        // The prepare window exists only under the stage UI, so in other scenes the manager is
        // updated and no window is redrawn.
        if (auto vPrepare = vStageUI ? vStageUI->a_vPrepareWindow() : nullptr) {
            vPrepare->ResetExploreMission();
        }
    }
    if (eType == MT::challenge && bDone && vMissionMGR) {
        auto vNext = vMissionMGR->GetNextMission(MT::challenge, vData->a_iID());
        // After the final challenge there is no next mission, so the last ID stays at this
        // mission's own.
        const int iNextID =
            vNext && vNext->a_vMissionData() ? vNext->a_vMissionData()->a_iID() : vData->a_iID();
        // Set before ResetChallengeINFO so that the refresh sees the new ID. LastChallengeID
        // returns it from now on, which moves the lock and the chapter progress of rows drawn
        // later.
        vMissionMGR->a_iLastChallegeMissionID(iNextID);
        if (m_vCtrl) {
            m_vCtrl->ResetChallengeINFO();
        }
    }
    if (IsAttend(eType) && bDone && vMissionMGR && m_vCtrl) {
        auto vNext = vMissionMGR->GetNextMission(eType, vData->a_iID());
        // The list supplies the row that follows, and it is refilled only when both that row and a
        // next mission exist. On the last day nothing changes.
        if (auto vNextRow = m_vCtrl->a_vNextMissionCtrl(); vNext && vNextRow) {
            vNextRow->ResetMISSION(vNext);
        }
    }
    if (vData->a_eRewardType() == RT::mysterykey) {
        if (auto vSquare = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>()) {
            vSquare->ResetMysteryBoxLabel();
        }
    }
}

void JQ_MissionCtrl::ShowRewardPopup()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vCurrent || !m_vMission || !m_vMission->a_vMissionData()) {
        return;
    }
    // The popup is fetched only after this call has been made, and a null result ends the method
    // quietly.
    vCurrent->OpenRewardInfoCTRL();
    auto vPopup = vCurrent->a_vRewardInfoCTRL();
    if (!vPopup) {
        return;
    }
    // Default for item rewards, and also for a resource type that has no chart row.
    std::string strSubKey = "text_key_item_sum_info_item";
    if (m_eType != JQ_ResourceType::item) {
        if (auto vResource = JQ_ResourceData::GetData(m_eType)) {
            strSubKey = vResource->a_strSubExplain();
        }
    }
    // Uses the values cached by ResetReward, so the popup matches the row on screen and needs
    // ResetMISSION to have run first.
    vPopup->ResetMissionReward(m_strRewardIconKey, engine::Localization::Get(m_strRewardNameKey), strSubKey,
                               m_iRewardCount, m_vMission->a_vMissionData()->a_eRewardType());
}

void JQ_MissionCtrl::OnMoveButtonClick(Ref<engine::Object> vTouched)
{
    // The mission is taken from the touched object's own row component, not from this instance, so
    // the button must pass an object that carries a JQ_MissionCtrl.
    auto vRow = vTouched ? vTouched->GetComponent<JQ_MissionCtrl>() : nullptr;
    auto vMission = vRow ? vRow->a_vMission() : nullptr;
    if (!vMission) {
        return;
    }
    const CT eCategory = CategoryOf(vMission);
    switch (eCategory) {
    case CT::adventure:
    // Adventure and gear-earning missions go straight to the stage scene, and the two cases after
    // them load their scenes directly as well. None of these stores the category on the account.
    case CT::earn_gear:
        LoadSceneDirect(JQ_Constant::m_strSceneStage);
        return;
    case CT::grow_gear:
        LoadSceneDirect(JQ_Constant::m_strSceneInven);
        return;
    case CT::shop:
        LoadSceneDirect(JQ_Constant::m_strSceneShop);
        return;
    // These destinations are reached through the town, so they share the steps after the switch.
    case CT::daydungeon:
    case CT::arena:
    case CT::suppresion:
    case CT::warzone:
    case CT::kaya:
    case CT::raid:
    case CT::earn_gold:
    case CT::earn_halcon:
    case CT::grow_char:
        break;
    default:
        // Missions without a place to go, and missions without conditions.
        return;
    }
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        // Stored before the branch below, so the choice is on the account whether the player is
        // already in the square or the town scene has yet to load.
        vAccount->a_eMissionDirect(eCategory);
    }
    if (auto vSquare = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>()) {
        // Already in the square: the move starts at once and the mission window is closed, with no
        // scene load.
        vSquare->InitMissionMoveNPC(eCategory);
        if (auto vWindow = vSquare->a_vMissionCTRL()) {
            vSquare->DestroyUI(vWindow->GetObject());
            // Cleared right after the window is destroyed, so the square does not go on holding a
            // window that is gone.
            vSquare->a_vMissionCTRL(nullptr);
        }
        return;
    }
    LoadSceneDirect(JQ_Constant::m_strSceneTown);
}
