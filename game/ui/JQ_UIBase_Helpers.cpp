// Screen helpers, marks and the rolling value label.

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumePart.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_GuildSymbolFrameData.h"
#include "game/data/charts/JQ_GuildSymbolMarkData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildSymbolColorData.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/inventory/JQ_ReinforceData.h"
#include "game/missions/JQ_HotTimeType.h"
#include "game/missions/JQ_HottimeCtrl.h"
#include "game/skills/JQ_SkillUI.h"
#include "game/social/JQ_MailMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "game/ui/JQ_WebLinkDataType.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// Turns game data into what a screen shows: a rolling number, colour codes, sprite names, guild
// symbols and the marks on the top menu, and tells whether a stage may be entered. The methods
// largely stand alone and fetch the account, character or menu anew when called, so a call made
// before these exist leaves the screen as it is. State carried between calls is small: the banners
// that AddHotTimeCtrl collects for CheckEVENT, the new-skill flags, and the notify bits held by
// JQ_ResMGR, which outlive a single screen.
constexpr int kWebLinkFieldCount = 4;
// Stage results below this (Perfect, Good, NotBad) are clears.
constexpr int kClearedBelow = 3;

} // namespace

// A routine that writes the label once per frame until the time is up. Going from 100 to 200 over
// 2 seconds, it shows 125 after half a second, since t is then 0.25.
engine::Routine JQ_UIBase::OnRealtimeChangeLabelValue(Ref<engine::Label> vLabel, std::string strFormat,
                                                      std::int64_t lCurrentValue, std::int64_t lGoalValue,
                                                      float fMaxTime)
{
    // The pattern is looked up once, so a language change during the roll does not reach this
    // label until the next roll.
    const auto strPattern = engine::Localization::Get(strFormat);
    float fElapsed = 0.0f;
    // The label is tested again after each wait, because it can be destroyed with its window while
    // the routine sleeps; the roll then just ends.
    while (vLabel) {
        fElapsed += engine::Time::Delta();
        // Without a length to roll over, the goal shows at once.
        const float t = fMaxTime > 0.0f ? fElapsed / fMaxTime : 2.0f;
        if (t > 1.0f) {
            // The goal itself, not a value that went through a float.
            vLabel->SetText(engine::Format(strPattern, lGoalValue));
            co_return;
        }
        // The blend is done in double because a float holds whole numbers exactly only up to about
        // 16.7 million, and larger amounts would visibly jump.
        const double dFrom = static_cast<double>(lCurrentValue);
        const double dValue = dFrom + (static_cast<double>(lGoalValue) - dFrom) * static_cast<double>(t);
        vLabel->SetText(engine::Format(strPattern, engine::TruncToLong(dValue)));
        co_await engine::NextFrame{};
    }
}

// The code is a bracketed tag of eight hex digits to be put in front of a text. A grade outside
// the list gives an empty string, so the text that follows keeps its own colour.
std::string JQ_UIBase::GetGradeColorCode(JQ_ItemGradeType eType)
{
    switch (eType) {
    case JQ_ItemGradeType::normal:
        return "[9DD6FFFF]";
    case JQ_ItemGradeType::advanced:
        return "[54FF80FF]";
    case JQ_ItemGradeType::rare:
        return "[185DFFFF]";
    case JQ_ItemGradeType::hero:
        return "[00FFE9FF]";
    case JQ_ItemGradeType::ancient:
        return "[C134FFFF]";
    case JQ_ItemGradeType::legend:
        return "[FFEB00FF]";
    case JQ_ItemGradeType::mythology:
        return "[FF7900FF]";
    case JQ_ItemGradeType::imperishability:
        return "[FF0000FF]";
    default:
        return {};
    }
}

std::string JQ_UIBase::GetClassSprite(JQ_ClassType eType)
{
    switch (static_cast<int>(eType)) {
    case 1:
        return "ui_face_berserker";
    case 2:
        return "ui_face_assassin";
    case 3:
        return "ui_face_wizard";
    default:
        return {};
    }
}

// Fields are cut from the left, so the number of digits decides where they fall. For 1020304 the
// divisor starts at 1000000 and the fields are 1, 2, 3 and 4. For 12345 it starts at 10000 and
// they are 1, 23, 45 and 0.
std::map<JQ_WebLinkDataType, int> JQ_UIBase::GetWebLinkData(int iLinkData)
{
    // The decimal digits: one for the category, then two for each other field.
    std::map<JQ_WebLinkDataType, int> dicData;
    const auto strDigits = engine::ToText(iLinkData);
    // The divisor ends as the power of ten of the leading digit, which makes the first field
    // exactly one digit wide. It is 64 bits wide like the remainder.
    std::int64_t lDivisor = 1;
    for (std::size_t i = 1; i < strDigits.size(); ++i) {
        lDivisor *= 10;
    }
    std::int64_t lRemain = iLinkData;
    for (int i = 0; i < kWebLinkFieldCount; ++i) {
        // After a short number the divisor has dropped to 0; the remaining fields are then filled
        // with 0, so the map has an entry for all four keys in every case.
        const auto lEntry = lDivisor != 0 ? lRemain / lDivisor : 0;
        dicData[static_cast<JQ_WebLinkDataType>(i)] = static_cast<int>(lEntry);
        lRemain -= lEntry * lDivisor;
        lDivisor /= 100;
    }
    return dicData;
}

void JQ_UIBase::DoRightTopNotify(JQ_RightTopNotify eNotify, bool IsON)
{
    if (eNotify == JQ_RightTopNotify::Friend) {
        const auto iFlags = static_cast<std::uint8_t>(JQ_ResMGR::a_eRightTopNotify());
        const auto iBit = static_cast<std::uint8_t>(JQ_RightTopNotify::Friend);
        const bool bSet = (iFlags & iBit) != 0;
        // Nothing changes when the bit already has the wanted state, so the recalculation below is
        // skipped as well. Other values of eNotify go straight to it without touching the stored
        // flags.
        if (IsON == bSet) {
            return;
        }
        // Only the Friend bit is set or cleared; the other bits of the shared value are carried
        // over, so other notices are not lost.
        const auto iNew = IsON ? iFlags | iBit : iFlags & static_cast<std::uint8_t>(~iBit);
        JQ_ResMGR::a_eRightTopNotify(static_cast<JQ_RightTopNotify>(iNew));
    }
    CalcRightTopNotify();
}

int JQ_UIBase::RTNotifyToIndex(JQ_RightTopNotify eNotify)
{
    switch (eNotify) {
    case JQ_RightTopNotify::Friend:
        return 0;
    case JQ_RightTopNotify::storagebox:
        return 1;
    default:
        return -1;
    }
}

void JQ_UIBase::CalcRightTopNotify() {}

// A list that is empty or longer than the known unit types is refused as a whole. A shorter one is
// accepted, and a type past its end counts as false.
bool JQ_UIBase::useDynamicGauge(JQ_UnitType eTYPE)
{
    constexpr std::size_t kUnitTypeCount = 3;
    if (m_useDynamicGauge.empty() || m_useDynamicGauge.size() > kUnitTypeCount) {
        return false;
    }
    const auto iIndex = static_cast<std::size_t>(eTYPE);
    return iIndex < m_useDynamicGauge.size() && m_useDynamicGauge[iIndex];
}

void JQ_UIBase::OnSyncAPICancel()
{
    if (auto vSkillUI = m_vCurrentUI.As<JQ_SkillUI>()) {
        vSkillUI->OnAPI_SKILL_UPDATE_FAILED();
    }
}

void JQ_UIBase::ResetEquipCostume(Ref<JQ_CharacterCtrl> vCharCTRL)
{
    auto vDB = vCharCTRL ? vCharCTRL->a_vCharacterDB() : nullptr;
    if (!vDB) {
        return;
    }
    // The first costume assigned to the gear set in use dresses the unit.
    const auto iGearSet = static_cast<std::size_t>(vDB->a_eGearSetID());
    bool bEquipped = false;
    // The loop runs over a copy of the list, so it stays valid even if equipping changes the
    // character's own list.
    for (const auto& vCostume : std::vector<Shared<JQ_CostumeItem>>(vDB->a_vCOSTUMEITEMs())) {
        if (!vCostume) {
            continue;
        }
        const auto& vGearSets = vCostume->a_bGearSet();
        if (iGearSet < vGearSets.size() && vGearSets[iGearSet]) {
            // The visible unit and the character data are dressed together; doing only one would
            // leave the model and the stored state apart.
            vCharCTRL->EquipCostume(vCostume);
            vDB->EquipCOSTUME(vCostume);
            bEquipped = true;
            break;
        }
    }
    // With no costume assigned to this gear set, the body part is released, otherwise the costume
    // of the previous set would stay on.
    if (!bEquipped) {
        vDB->ReleaseCOSTUME(JQ_CostumePart::body);
    }
    // The gear is reset last, after the costume state is settled, and in both cases.
    vCharCTRL->ResetGEARs();
}

// The chart row for the level supplies the text key, and bRound picks the second of its two
// formats. A level without a row is shown as 0 in the default format, not as the number passed in.
std::string JQ_UIBase::ResetReinforceColor(int iReinforce, bool bRound)
{
    if (auto vRow = JQ_ReinforceData::GetData(iReinforce)) {
        const auto& strKEY = bRound ? vRow->a_strReinforceFormatKey2() : vRow->a_strReinforceFormatKey1();
        return engine::Format(engine::Localization::Get(strKEY), iReinforce);
    }
    return engine::Format(engine::Localization::Get("text_key_ui_format1_reinforce_color0"), 0);
}

void JQ_UIBase::ResetGuildSymbol(int iSymbol, Ref<engine::Sprite> vMark, Ref<engine::Sprite> vFrame)
{
    if (!vMark || !vFrame) {
        return;
    }
    // The four bytes of the number, lowest first.
    const auto uSymbol = static_cast<std::uint32_t>(iSymbol);
    const std::size_t iMark = uSymbol & 0xFFu;
    const std::size_t iMarkColor = (uSymbol >> 8) & 0xFFu;
    std::size_t iFrame = (uSymbol >> 16) & 0xFFu;
    const std::size_t iFrameColor = (uSymbol >> 24) & 0xFFu;

    auto Row = [](JQ_GuildSymbolPartType ePart, std::size_t iIndex) -> Shared<JQ_ChartData> {
        const auto& dicSymbols = JQ_GuildChartDataMgr::m_dicSymbolDATA;
        const auto it = dicSymbols.find(ePart);
        if (it == dicSymbols.end() || iIndex >= it->second.size()) {
            return nullptr;
        }
        return it->second[iIndex];
    };
    auto SymbolColor = [](const Shared<JQ_GuildSymbolColorData>& vRow) {
        // The chart stores channels from 0 to 255 and the sprite takes 0 to 1, so 51 becomes 0.2.
        return glm::vec4(vRow->a_vColor()) / 255.0f;
    };
    // Each step stops the rest when its row is missing or of another kind.
    auto vMarkRow = Row(JQ_GuildSymbolPartType::Mark, iMark).As<JQ_GuildSymbolMarkData>();
    if (!vMarkRow) {
        return;
    }
    vMark->SetSpriteName(vMarkRow->a_strMarkSpriteName());
    auto vMarkColor = Row(JQ_GuildSymbolPartType::Mark_color, iMarkColor).As<JQ_GuildSymbolColorData>();
    if (!vMarkColor) {
        return;
    }
    vMark->SetColor(SymbolColor(vMarkColor));
    const auto itFrames = JQ_GuildChartDataMgr::m_dicSymbolDATA.find(JQ_GuildSymbolPartType::Frame);
    // A frame index past the end falls back to the first frame, while an unknown mark ends the
    // method. An empty frame list still yields no row below.
    if (itFrames != JQ_GuildChartDataMgr::m_dicSymbolDATA.end() && iFrame >= itFrames->second.size()) {
        iFrame = 0;
    }
    auto vFrameRow = Row(JQ_GuildSymbolPartType::Frame, iFrame).As<JQ_GuildSymbolFrameData>();
    if (!vFrameRow) {
        return;
    }
    vFrame->SetSpriteName(vFrameRow->a_strFrameSpriteName());
    auto vFrameColor = Row(JQ_GuildSymbolPartType::Frame_color, iFrameColor).As<JQ_GuildSymbolColorData>();
    if (vFrameColor) {
        vFrame->SetColor(SymbolColor(vFrameColor));
    }
}

// Tells whether the stage may be entered, and has a side effect: when the required stage blocks
// it, a message box names that stage. The other refusals are silent, so this is not suited to
// being polled.
bool JQ_UIBase::GetClearStage(int iID)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vChar = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vChar) {
        return false;
    }
    // A stage the character has no record of is not open to it.
    auto vRecord = vChar->GetStageDB(iID);
    if (!vRecord) {
        return false;
    }
    auto vRow = vRecord->a_vStageData();
    auto vRequired = vRow ? vRow->a_vRequired() : nullptr;
    if (!vRequired) {
        return true;
    }
    auto vRequiredRecord = vChar->GetStageDB(vRequired->a_iID());
    // A required stage with result 2 lets the player through; result 3 or above leads to the
    // message.
    if (!vRequiredRecord || static_cast<int>(vRequiredRecord->a_eResult()) < kClearedBelow) {
        return true;
    }
    if (auto vCurrent = m_vCurrentUI.TryLock()) {
        vCurrent->MessageBox(JQ_MBType::OneButton,
                             engine::Format(engine::Localization::Get("text_key_ui_required_stage"),
                                            engine::Localization::Get(vRequired->a_strNameKey())),
                             {"text_key_ui_ok"}, {}, false);
    }
    return false;
}

void JQ_UIBase::SkillNewCheck()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vChar = vAccount ? vAccount->GetCharacterDB() : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vChar) {
        return;
    }
    const auto& vLevels = vResMGR ? vResMGR->a_iClassLevel() : std::array<int, JQ_ResMGR::kClassLevelCount>{};
    const auto iSlot = static_cast<std::size_t>(vAccount->a_btSlotIndex());
    // A slot outside the table counts as level 0.
    const int iLevel = iSlot < vLevels.size() ? vLevels[iSlot] : 0;
    // The at-once check comes first because it raises both flags. The plain check is skipped once
    // the flag is up, and neither flag is lowered here.
    if (vChar->CheckNewSkillAtOnce(iLevel)) {
        m_bNewSkillCheckAtOnce = true;
        m_bHasNewSKILL = true;
    } else if (!m_bHasNewSKILL && vChar->CheckNewSkill()) {
        m_bHasNewSKILL = true;
    }
}

void JQ_UIBase::SetNewArchiveIcon()
{
    auto vTopMenu = m_vRootUI ? m_vRootUI->GetComponentInChildren<JQ_TopMenuCtrl>() : nullptr;
    if (!vTopMenu) {
        return;
    }
    // Without an account the icon keeps its last state; it is not switched off.
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vTopMenu->SetNewObject(JQ_TopMenuCtrl::JQ_MenuObjects::Achieve, vAccount->a_bMissionArchive());
    }
}

void JQ_UIBase::ResetMailIcon()
{
    auto vTopMenu = a_vTopMenu();
    auto vMailMGR = JQ_MailMGR::a_inst();
    if (vTopMenu && vMailMGR) {
        vTopMenu->SetNewObject(JQ_TopMenuCtrl::JQ_MenuObjects::Mail, vMailMGR->a_bNewMail());
    }
}

// Banners are kept in the order they arrive. Nothing is removed here, so CheckEVENT skips those
// that have since gone.
void JQ_UIBase::AddHotTimeCtrl(Ref<JQ_HottimeCtrl> vHottimeCtrl)
{
    m_vHottimeCtrls.push_back(std::move(vHottimeCtrl));
}

void JQ_UIBase::CheckEVENT()
{
    // A copy is walked, so a banner that registers another one during its reset cannot invalidate
    // the loop.
    for (const auto& vBanner : std::vector<Ref<JQ_HottimeCtrl>>(m_vHottimeCtrls)) {
        if (!vBanner) {
            continue;
        }
        switch (vBanner->a_eHotTimeType()) {
        case JQ_HotTimeType::Stage:
            vBanner->ResetEvent(JQ_StageType::mission, true);
            break;
        case JQ_HotTimeType::StagePrepare:
            vBanner->ResetEvent(JQ_StageType::mission, false);
            break;
        case JQ_HotTimeType::BattlefieldPrepare:
            vBanner->ResetEvent(JQ_StageType::battlefield, false);
            break;
        case JQ_HotTimeType::SubjugatePrepare:
            vBanner->ResetEvent(JQ_StageType::subjugate, false);
            break;
        case JQ_HotTimeType::DayDungeon:
            vBanner->ResetEvent(JQ_StageType::daily, false);
            break;
        // The guild banner follows the current war state. In a state other than these two it is
        // left as it was.
        case JQ_HotTimeType::Guild:
            if (JQ_AccountCtrl::a_eWarState() == JQ_GuildWarState::Plunder) {
                vBanner->ResetEvent(JQ_StageType::plunder, false);
            } else if (JQ_AccountCtrl::a_eWarState() == JQ_GuildWarState::Territory) {
                vBanner->ResetEvent(JQ_StageType::territory, false);
            }
            break;
        }
    }
}
