/*
 * Holds the running server events by id and turns them into text for the screens. Records enter
 * through InitEventData or RecvEventData and leave when they are switched off, replaced as a set,
 * or expired by CheckEventTime. GetEventContents filters them by stage type, picks one event per
 * kind and builds a line for each in a fixed order. Each frame also checks the charged resources,
 * which is independent of the events.
 */
#include "game/missions/JQ_EventMGR.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/missions/JQ_EventDB.h"
#include "game/missions/JQ_EventType.h"

ENGINE_DESCRIBE(JQ_EventMGR)

namespace {

using ET = JQ_EventType;

constexpr std::array kChargedResources = {
    JQ_ResourceType::adv_point,     JQ_ResourceType::supp_point, JQ_ResourceType::daily_key,
    JQ_ResourceType::arena_key,     JQ_ResourceType::raid_key,   JQ_ResourceType::kaya_key,
    JQ_ResourceType::Territory_key,
};

// The hot-time lines in the order they are shown, with the kind and name of each.
struct HotTimeLine {
    ET eType;
    const char* strNameKEY;
};
constexpr std::array kBattleLines = {
    HotTimeLine{ET::hottime_goldboost, "text_key_ui_gold"},
    HotTimeLine{ET::hottime_expboost, "text_key_ui_exp"},
    HotTimeLine{ET::hottime_itemboost, "text_key_ui_item"},
    HotTimeLine{ET::hottime_itemgraderate, "text_key_ui_max_grade_earn_prob"},
};
// Kept apart from the battle lines because it belongs to a different group of stage types.
constexpr HotTimeLine kAdvanceStoneLine{ET::hottime_advancestone, "text_key_ui_resource_halcon"};

// These are the stage types for which TargetMask gives the four battle kinds a bit. A type added
// there must be added here too, or its events apply without showing a line.
bool IsBattleStage(JQ_StageType eStageType)
{
    return eStageType == JQ_StageType::mission || eStageType == JQ_StageType::subjugate ||
           eStageType == JQ_StageType::battlefield;
}

bool IsAdvanceStoneStage(JQ_StageType eStageType)
{
    return eStageType == JQ_StageType::daily || eStageType == JQ_StageType::territory ||
           eStageType == JQ_StageType::plunder;
}

// The format ends in a line break, which GetEventContents relies on to separate lines and trims
// after the last one. A missing rate leaves only the name.
std::string NameLine(const char* strNameKEY, const std::optional<std::string>& strRate)
{
    return engine::Format(JQ_EventMGR::m_strHotTimeFMT, engine::Localization::Get(strNameKEY),
                          strRate.value_or(""));
}

} // namespace

Ref<JQ_EventMGR> JQ_EventMGR::a_inst()
{
    return m_vInstance.a_inst();
}

Ref<JQ_AccountCtrl> JQ_EventMGR::Account() const
{
    // The lookup is repeated on later calls for as long as no account has been found, then the
    // kept reference is used.
    if (!m_vAccountCtrl) {
        m_vAccountCtrl = engine::World::FindFirst<JQ_AccountCtrl>();
    }
    return m_vAccountCtrl;
}

void JQ_EventMGR::OnFrame()
{
    JQ_Manager::OnFrame();
    CheckEventTime();
    UpdateChargeResource();
}

void JQ_EventMGR::RecvEventData(int iID, std::uint8_t btType, std::uint8_t btTarget, int iValue, bool bEnable,
                                double dDuration)
{
    if (!bEnable) {
        m_dicEvent.erase(iID);
        return;
    }
    auto vFound = m_dicEvent.find(iID);
    if (vFound == m_dicEvent.end()) {
        m_dicEvent.insert_or_assign(iID,
                                    Shared<JQ_EventDB>::Make(iID, ET{btType}, btTarget, iValue, dDuration));
        return;
    }
    // The same record runs again for its full new duration.
    auto& vEvent = vFound->second;
    // CheckEventTime compares this timer with the duration, so without the reset the time already
    // run would be taken off the new duration.
    vEvent->a_fTimer(0.0f);
    vEvent->a_eType(ET{btType});
    vEvent->a_btTarget(btTarget);
    vEvent->a_iValue(iValue);
    vEvent->a_lRemainSecEnd(engine::TruncToLong(dDuration));
}

void JQ_EventMGR::InitEventData(const std::vector<int>& vID, const std::vector<std::uint8_t>& vType,
                                const std::vector<std::uint8_t>& vTarget, const std::vector<int>& vValue,
                                const std::vector<double>& vDuration)
{
    // The old set goes even when the new lists are empty, which leaves no event running.
    m_dicEvent.clear();
    const std::size_t iCount =
        std::min({vID.size(), vType.size(), vTarget.size(), vValue.size(), vDuration.size()});
    for (std::size_t i = 0; i < iCount; ++i) {
        m_dicEvent.insert_or_assign(
            vID[i], Shared<JQ_EventDB>::Make(vID[i], ET{vType[i]}, vTarget[i], vValue[i], vDuration[i]));
    }
}

std::vector<Shared<JQ_EventDB>> JQ_EventMGR::GetEventData(JQ_EventType eType) const
{
    // The list holds handles to the live records, so a later RecvEventData for the same id changes
    // what the caller sees.
    std::vector<Shared<JQ_EventDB>> vEvents;
    for (const auto& [iID, vEvent] : m_dicEvent) {
        if (vEvent && vEvent->a_eType() == eType) {
            vEvents.push_back(vEvent);
        }
    }
    return vEvents;
}

std::optional<std::string> JQ_EventMGR::GetEventPickRateText(JQ_EventType eType, int iID) const
{
    auto vFound = m_dicEvent.find(iID);
    const int iValue = vFound != m_dicEvent.end() && vFound->second ? vFound->second->a_iValue() : 0;
    // The value is a percentage on top of the normal amount: 50 gives a rate of 0.5 and a
    // multiplier of 1.5. An unknown id counts as 0 and so gives no text.
    const float fRate = static_cast<float>(iValue) / 100.0f;
    if (fRate <= 0.0f) {
        return std::nullopt;
    }
    return engine::Format("X{0}", engine::ToText(fRate + 1.0f));
}

std::string JQ_EventMGR::GetEventContents(JQ_StageType eStageType, bool bStageUI) const
{
    // Maps each kind to the id of the event whose rate will be shown.
    engine::OrderedMap<ET, int> dicShown;
    for (const auto& [iID, vEvent] : m_dicEvent) {
        if (!vEvent || !vEvent->IsEvent(eStageType)) {
            continue;
        }
        const auto eType = vEvent->a_eType();
        // IsEvent alone isn't enough: a goldboost_free event can apply to a mission stage, yet has
        // no line in this text.
        const bool bBattle = IsBattleStage(eStageType) &&
                             std::any_of(kBattleLines.begin(), kBattleLines.end(),
                                         [eType](const HotTimeLine& vLine) { return vLine.eType == eType; });
        const bool bAdvanceStone = IsAdvanceStoneStage(eStageType) && eType == kAdvanceStoneLine.eType;
        if (bBattle || bAdvanceStone) {
            // Of several events of a kind, the last one visited is shown.
            dicShown.insert_or_assign(eType, iID);
        }
    }

    std::string strText;
    auto AppendLine = [&](const HotTimeLine& vLine) {
        auto vFound = dicShown.find(vLine.eType);
        // Only a positive id produces a line.
        if (vFound == dicShown.end() || vFound->second <= 0) {
            return;
        }
        const auto strRate = GetEventPickRateText(vLine.eType, vFound->second);
        // The grade line is built separately because its name can depend on the current stage's
        // highest drop grade.
        strText += vLine.eType == ET::hottime_itemgraderate ? GradeRateLine(strRate, bStageUI)
                                                            : NameLine(vLine.strNameKEY, strRate);
    };
    for (const auto& vLine : kBattleLines) {
        AppendLine(vLine);
    }
    AppendLine(kAdvanceStoneLine);
    // Removes the break after the last line. With no lines the text stays empty, which
    // JQ_HottimeCtrl takes as the sign to hide its label.
    while (!strText.empty() && strText.back() == '\n') {
        strText.pop_back();
    }
    return strText;
}

std::string JQ_EventMGR::GradeRateLine(const std::optional<std::string>& strRate, bool bStageUI) const
{
    auto vAccount = Account();
    auto vCharacter = vAccount ? vAccount->GetCharacterDB() : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    // With bStageUI set the current stage isn't consulted, so the grade stays -1 and the general
    // line is used. A missing account, manager or stage record ends the same way.
    auto vStage =
        !bStageUI && vCharacter && vResMGR ? vCharacter->GetStageDB(vResMGR->a_iCurrentStageID()) : nullptr;
    const int iGrade = vStage && vStage->a_vStageData() ? vStage->a_vStageData()->a_iDropGradeMAX() : -1;
    // A grade past the eight named ones has no name: the general line stands in.
    if (!engine::IsIndex(iGrade, static_cast<std::size_t>(JQ_ItemGradeType::count))) {
        return NameLine("text_key_ui_max_grade_earn_prob", strRate);
    }
    const auto eGrade = static_cast<JQ_ItemGradeType>(iGrade);
    // The bracketed colour code is closed by [-] right after the grade name, so the probability
    // text stays outside it.
    return engine::Format("[{0}]{1}[-] {2}{3}\n", JQ_ResMGR::GetRatingColorHex(eGrade),
                          engine::Localization::Get(JQ_ResMGR::GetGradeName(eGrade)),
                          engine::Localization::Get("text_key_ui_prob"), strRate.value_or(""));
}

// Unlike the text overload, this accepts events of kinds that have no line, so true doesn't
// promise a non-empty text. An empty list of stage types gives false.
bool JQ_EventMGR::GetEventContents(const std::vector<JQ_StageType>& vStageTypes) const
{
    for (const auto& [iID, vEvent] : m_dicEvent) {
        for (const auto eStageType : vStageTypes) {
            if (vEvent && vEvent->IsEvent(eStageType)) {
                return true;
            }
        }
    }
    return false;
}

void JQ_EventMGR::CheckEventTime()
{
    // Unscaled time keeps the events running at real speed when the game's time scale changes.
    const float fDelta = engine::Time::UnscaledDelta();
    for (auto vAt = m_dicEvent.begin(); vAt != m_dicEvent.end(); ++vAt) {
        auto& vEvent = vAt->second;
        if (!vEvent) {
            continue;
        }
        vEvent->a_fTimer(vEvent->a_fTimer() + fDelta);
        // The comparison is made in rounded milliseconds and must exceed the duration. With a
        // duration of 60, a timer of 60.0004 rounds to 60000 and the event stays; 60.001 gives
        // 60001 and ends it.
        const double dMilliseconds = std::round(static_cast<double>(vEvent->a_fTimer()) * 1000.0);
        if (dMilliseconds > static_cast<double>(vEvent->a_lRemainSecEnd()) * 1000.0) {
            // One expiry a frame; the events after it wait for the next frame.
            m_dicEvent.erase(vAt);
            // Leaving at once also means the loop never advances the iterator it has just erased.
            return;
        }
    }
}

void JQ_EventMGR::UpdateChargeResource()
{
    auto vAccount = Account();
    if (!vAccount) {
        return;
    }
    for (const auto eType : kChargedResources) {
        auto vRow = JQ_ResourceData::GetData(eType);
        if (!vRow || vRow->a_iCountMAX() < 1 || vRow->a_iChargeTime() < 1) {
            return;
        }
        // A resource at or above its maximum isn't charged, however long ago its last charge time
        // lies.
        if (vAccount->GetResources(eType) >= vRow->a_iCountMAX()) {
            continue;
        }
        // Both times come from the account, and the wait is measured against its server date. A
        // charge time of 5 is met once five full minutes have passed.
        const auto vWaited = vAccount->GetServerDateNow() - vAccount->GetResourceChargeTime(eType);
        if (vWaited.TotalMinutes() >= static_cast<double>(vRow->a_iChargeTime())) {
            vAccount->ChargeResource(eType);
        }
    }
}
