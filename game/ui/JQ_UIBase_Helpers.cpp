// Screen helpers, marks and the rolling value label.

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/missions/JQ_HotTimeType.h"
#include "game/missions/JQ_HottimeCtrl.h"
#include "game/skills/JQ_SkillUI.h"
#include "game/social/JQ_MailMGR.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "game/ui/JQ_WebLinkDataType.h"

namespace {

constexpr int kWebLinkFieldCount = 4;

Ref<JQ_AccountCtrl> AccountCtrl()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

} // namespace

engine::Routine JQ_UIBase::OnRealtimeChangeLabelValue(Ref<engine::Label> vLabel, std::string strFormat,
                                                      std::int64_t lCurrentValue, std::int64_t lGoalValue,
                                                      float fMaxTime)
{
    const auto strPattern = engine::Localization::Get(strFormat);
    float fElapsed = 0.0f;
    while (vLabel) {
        fElapsed += engine::Time::Delta();
        // Without a length to roll over, the goal shows at once.
        const float t = fMaxTime > 0.0f ? fElapsed / fMaxTime : 2.0f;
        if (t > 1.0f) {
            // The goal itself, not a value that went through a float.
            vLabel->SetText(engine::Format(strPattern, lGoalValue));
            co_return;
        }
        const double dFrom = static_cast<double>(lCurrentValue);
        const double dValue = dFrom + (static_cast<double>(lGoalValue) - dFrom) * static_cast<double>(t);
        vLabel->SetText(engine::Format(strPattern, engine::TruncToLong(dValue)));
        co_await engine::NextFrame{};
    }
}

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

std::map<JQ_WebLinkDataType, int> JQ_UIBase::GetWebLinkData(int iLinkData)
{
    // The decimal digits: one for the category, then two for each other field.
    std::map<JQ_WebLinkDataType, int> dicData;
    const auto strDigits = engine::ToText(iLinkData);
    std::int64_t lDivisor = 1;
    for (std::size_t i = 1; i < strDigits.size(); ++i) {
        lDivisor *= 10;
    }
    std::int64_t lRemain = iLinkData;
    for (int i = 0; i < kWebLinkFieldCount; ++i) {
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
        if (IsON == bSet) {
            return;
        }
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
    NotBuilt();
}

void JQ_UIBase::SetNewArchiveIcon()
{
    auto vTopMenu = m_vRootUI ? m_vRootUI->GetComponentInChildren<JQ_TopMenuCtrl>() : nullptr;
    if (!vTopMenu) {
        return;
    }
    if (auto vAccount = AccountCtrl()) {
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

void JQ_UIBase::AddHotTimeCtrl(Ref<JQ_HottimeCtrl> vHottimeCtrl)
{
    m_vHottimeCtrls.push_back(std::move(vHottimeCtrl));
}

void JQ_UIBase::CheckEVENT()
{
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
