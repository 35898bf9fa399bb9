/*
 * Shows the weekly arena rewards of one league and lets the player switch between leagues. Each
 * tier button passes its league to ResetWeeklyRewardCtrl, which updates the title, the selection
 * marks, the remaining time and ten reward lines. Names and labels are found by enum value, so the
 * order of the key lists and label lists has to follow the enums. m_eCurrentSelectedLeague
 * remembers the last choice, so the marks change only with the league.
 */
#include "game/pvp/JQ_ArenaRewardCtrl.h"

#include <cmath>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_1vs1ArenaRewardData.h"
#include "game/data/charts/JQ_ArenaRewardType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ArenaRewardCtrl, FIELD(m_vWeeklyRewardCtrlLabels), FIELD(m_vBasicRewardGoldICONs),
                FIELD(m_vBasicRewardZiroICONs), FIELD(m_vPopupTierList), FIELD(m_vPopupTierSelectedMarks),
                FIELD(m_strTierNameKEYs), FIELD(m_strRewardTypeNameKEYs), METHOD(OnTierChange),
                METHOD(OnClickBronze), METHOD(OnClickSilver), METHOD(OnClickGold), METHOD(OnClickDiamond),
                METHOD(OnClickPlatinum), METHOD(OnClickLegend), METHOD(OnClickMaster), METHOD(OnClickClose))

namespace {

constexpr std::size_t kLeagueCount = 7;
// ResetWeeklyRewardCtrl fills the lines only when the chart gives exactly this many rows.
constexpr std::size_t kRewardLines = 10;

} // namespace

// Turns seconds into days, hours and minutes, leaving out parts that are zero. 93784 seconds give
// 1 day, 2 hours and 3 minutes; the last 4 seconds are dropped. Negative input counts as 0, and
// anything below a minute gives an empty text.
std::string JQ_ArenaRewardCtrl::RemainTimeText(float fSeconds)
{
    const auto lTotal = static_cast<std::int64_t>(std::max(0.0f, fSeconds));
    const std::int64_t lDays = lTotal / 86400;
    const std::int64_t lHours = lTotal % 86400 / 3600;
    // The total can be used directly, since a day is a whole number of hours.
    const std::int64_t lMinutes = lTotal % 3600 / 60;
    // The unit texts differ on a trailing blank: parts are set one blank apart.
    std::string strText;
    auto Append = [&strText](const char* strKEY, std::int64_t lValue) {
        if (lValue <= 0) {
            return;
        }
        std::string strPart = engine::Format(engine::Localization::Get(strKEY), lValue);
        while (!strPart.empty() && strPart.back() == ' ') {
            strPart.pop_back();
        }
        strText += (strText.empty() ? "" : " ") + strPart;
    };
    Append("text_key_days", lDays);
    Append("text_key_hours", lHours);
    Append("text_key_minutes", lMinutes);
    return strText;
}

std::string JQ_ArenaRewardCtrl::TierNameKEY(const std::vector<std::string>& vKEYs, JQ_ArenaLeagueType eLeague)
{
    return At(vKEYs, static_cast<int>(eLeague));
}

// The position in each list is the enum value used for the lookup: leagues in the first, reward
// types in the second. Inserting or reordering a key would put wrong names on the screen.
JQ_ArenaRewardCtrl::JQ_ArenaRewardCtrl()
    : m_strTierNameKEYs{"text_key_tier_bronze",  "text_key_tier_silver",   "text_key_tier_gold",
                        "text_key_tier_diamond", "text_key_tier_platinum", "text_key_tier_legend",
                        "text_key_tier_master"},
      m_strRewardTypeNameKEYs{"text_key_ui_gold", "text_key_ui_ziro"}
{
}

Ref<engine::Label> JQ_ArenaRewardCtrl::GetLabel(int iLabel) const
{
    return At(m_vWeeklyRewardCtrlLabels, iLabel);
}

void JQ_ArenaRewardCtrl::ResetWeeklyRewardCtrl(JQ_ArenaLeagueType eLeagueType)
{
    const int iTitle = static_cast<int>(JQ_RewardLabels::BasicTitleName);
    // A league outside the seven has no name: the title keeps its text.
    const std::string strTierKEY = TierNameKEY(m_strTierNameKEYs, eLeagueType);
    const std::string strTitle = strTierKEY.empty() ? std::string() : engine::Localization::Get(strTierKEY);
    // Marks are touched only on a change of league, and only if all seven are assigned; a partly
    // filled list is left as it is.
    if (eLeagueType != m_eCurrentSelectedLeague) {
        m_eCurrentSelectedLeague = eLeagueType;
        if (m_vPopupTierSelectedMarks.size() == kLeagueCount) {
            for (std::size_t i = 0; i < kLeagueCount; ++i) {
                SetActive(m_vPopupTierSelectedMarks[i], static_cast<int>(i) == static_cast<int>(eLeagueType));
            }
        }
        if (!strTierKEY.empty()) {
            ResetFormatKEY(GetLabel(iTitle), "text_key_ui_format_val", {strTitle});
        }
    }
    if (!strTierKEY.empty()) {
        ResetFormatKEY(GetLabel(iTitle), "text_key_ui_format_val", {strTitle});
    }
    // Written on each call, so choosing the same league again still refreshes the remaining time.
    ResetFormatKEY(GetLabel(static_cast<int>(JQ_RewardLabels::RemainTime)), "text_key_remain_time",
                   {RemainTimeText(m_fRewardRemainTime)});

    const auto vRows = JQ_1vs1ArenaRewardData::GetDATA(eLeagueType);
    // With any other number of rows the lines keep what they showed before, although the title and
    // marks have already changed.
    if (vRows.size() != kRewardLines) {
        return;
    }
    for (std::size_t i = 0; i < kRewardLines; ++i) {
        const auto& vRow = vRows[i];
        // An empty row leaves its line untouched, icons included.
        if (!vRow) {
            continue;
        }
        const auto eType = vRow->a_eRewardType();
        // A type other than gold and odin has no name: that line keeps its name text.
        const std::string strTypeKEY = At(m_strRewardTypeNameKEYs, static_cast<int>(eType));
        if (!strTypeKEY.empty()) {
            ResetFormatKEY(
                GetLabel(static_cast<int>(JQ_RewardLabels::BasicRewardName01) + static_cast<int>(i)),
                "text_key_ui_format_val", {engine::Localization::Get(strTypeKEY)});
        }
        // Stays 0 for a type that is neither Ziro nor Gold; such a line shows 0 beside the Ziro
        // icon.
        std::int64_t lValue = 0;
        if (eType == JQ_ArenaRewardType::Ziro) {
            lValue = vRow->a_iRewardZiro();
        } else if (eType == JQ_ArenaRewardType::Gold) {
            lValue = vRow->a_iRewardGold();
        }
        ResetFormatKEY(GetLabel(static_cast<int>(JQ_RewardLabels::BasicRewardValue01) + static_cast<int>(i)),
                       "text_key_ui_format_wealth", {lValue});
        SetActive(At(m_vBasicRewardGoldICONs, i), eType == JQ_ArenaRewardType::Gold);
        SetActive(At(m_vBasicRewardZiroICONs, i), eType != JQ_ArenaRewardType::Gold);
    }
}

// Opens or closes the tier list by flipping its own active flag, whatever the state of its
// parents.
void JQ_ArenaRewardCtrl::OnTierChange()
{
    if (m_vPopupTierList) {
        m_vPopupTierList->SetActive(!m_vPopupTierList->IsActiveSelf());
    }
}

// The tier handlers only pass on their league; the popup list stays open until OnTierChange
// toggles it.
void JQ_ArenaRewardCtrl::OnClickBronze()
{
    ResetWeeklyRewardCtrl(JQ_ArenaLeagueType::Bronze);
}

void JQ_ArenaRewardCtrl::OnClickSilver()
{
    ResetWeeklyRewardCtrl(JQ_ArenaLeagueType::Silver);
}

void JQ_ArenaRewardCtrl::OnClickGold()
{
    ResetWeeklyRewardCtrl(JQ_ArenaLeagueType::Gold);
}

void JQ_ArenaRewardCtrl::OnClickDiamond()
{
    ResetWeeklyRewardCtrl(JQ_ArenaLeagueType::Diamond);
}

void JQ_ArenaRewardCtrl::OnClickPlatinum()
{
    ResetWeeklyRewardCtrl(JQ_ArenaLeagueType::Platinum);
}

void JQ_ArenaRewardCtrl::OnClickLegend()
{
    ResetWeeklyRewardCtrl(JQ_ArenaLeagueType::Legend);
}

void JQ_ArenaRewardCtrl::OnClickMaster()
{
    ResetWeeklyRewardCtrl(JQ_ArenaLeagueType::Master);
}

// The current screen removes this component's object; without a current screen the window stays.
void JQ_ArenaRewardCtrl::OnClickClose()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->DestroyUI(GetObject());
    }
}
