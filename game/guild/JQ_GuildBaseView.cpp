/*
 * Switches the guild screen between inner frames, for players without a guild and for members.
 * ResetView stores the popup managers and calls the view's OpenFirstFrame, which turns the
 * remembered kind into a list position and passes that frame to OnInnerFrameChange. That method
 * hides the frames, records the new current frame and its kind, and ends by letting the frame fill
 * itself. The member view adds tabs, a closing call to the frame being left and the honor gauge.
 * The frame lists must follow the order of the kinds, because position and kind are computed from
 * each other.
 */
#include "game/guild/JQ_GuildBaseView.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildGradeData.h"
#include "game/guild/JQ_GuildInnerFrameKind.h"
#include "game/guild/JQ_GuildInviteMgrCtrl.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberMgrCtrl.h"
#include "game/guild/JQ_GuildSettingMgrCtrl.h"
#include "game/guild/JQ_GuildSignupRequestMgrCtrl.h"
#include "game/guild/JQ_GuildSkillMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryInviteMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryMemberMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryRewardMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryTargetSettingCtrl.h"
#include "game/guild/JQ_GuildViewInnerFrameBase.h"

ENGINE_DESCRIBE(JQ_GuildBaseView, METHOD(OnJustMemeberListUpdateReponse))
ENGINE_DESCRIBE(JQ_GuildBaseViewJoinNo, FIELD(m_vInnerFrames), METHOD(OnInnerFrameChange))
ENGINE_DESCRIBE(JQ_GuildBaseViewJoinOk, FIELD(m_vTab), FIELD(m_vInnerFrames), FIELD(m_vGuildExpLabel),
                FIELD(m_vGuildExpGauge), METHOD(OnInnerFrameChange))

namespace {

// From this grade on the gauge has no next grade to fill toward.
constexpr int kTopGrade = 10;
constexpr const char* kGuildExpFormat = "text_key_ui_format_guild_merit_value";

template <class T> void Hide(const Ref<T>& vCtrl)
{
    if (auto vLocked = vCtrl.TryLock()) {
        vLocked->GetObject()->SetActive(false);
    }
}

void HideFrames(const std::vector<Ref<JQ_GuildViewInnerFrameBase>>& vFrames)
{
    for (const auto& vFrame : vFrames) {
        Hide(vFrame);
    }
}

} // namespace

// The base view.

JQ_GuildBaseView::JQ_GuildBaseView() : m_eInnerFrameKind(JQ_GuildInnerFrameKind::InnerFrameNone) {}

void JQ_GuildBaseView::ResetView(Ref<JQ_GuildSignupRequestMgrCtrl> vGuildSignupRequestCTRL,
                                 Ref<JQ_GuildSettingMgrCtrl> vGuildSettingCTRL,
                                 Ref<JQ_GuildSkillMgrCtrl> vGuildSkillCTRL,
                                 Ref<JQ_GuildInviteMgrCtrl> vGuildInviteCTRL,
                                 Ref<JQ_GuildMemberMgrCtrl> vGuildMemberCTRL,
                                 Ref<JQ_GuildTerritoryRewardMgrCtrl> vGuildTerritoryRewardCTRL,
                                 Ref<JQ_GuildTerritoryInviteMgrCtrl> vGuildTerritoryInviteCTRL,
                                 Ref<JQ_GuildTerritoryTargetSettingCtrl> vGuildTerrirotyTargetSetCTRL,
                                 Ref<JQ_GuildTerritoryMemberMgrCtrl> vGuildTerritoryMemberPopupCtrl)
{
    m_vGuildSignupRequestCTRL = std::move(vGuildSignupRequestCTRL);
    m_vGuildSettingCTRL = std::move(vGuildSettingCTRL);
    m_vGuildSkillCTRL = std::move(vGuildSkillCTRL);
    m_vGuildInviteCTRL = std::move(vGuildInviteCTRL);
    m_vGuildMemberCTRL = std::move(vGuildMemberCTRL);
    m_vGuildTerritoryRewardCTRL = std::move(vGuildTerritoryRewardCTRL);
    m_vGuildTerritoryInviteCTRL = std::move(vGuildTerritoryInviteCTRL);
    m_vGuildTerrirotyTargetSetCTRL = std::move(vGuildTerrirotyTargetSetCTRL);
    m_vGuildTerritoryMemberPopupCtrl = std::move(vGuildTerritoryMemberPopupCtrl);
    // With one manager missing none is hidden, yet the first frame still opens.
    const bool bAllPresent = m_vGuildSignupRequestCTRL && m_vGuildSettingCTRL && m_vGuildSkillCTRL &&
                             m_vGuildInviteCTRL && m_vGuildMemberCTRL && m_vGuildTerritoryRewardCTRL &&
                             m_vGuildTerritoryInviteCTRL && m_vGuildTerrirotyTargetSetCTRL &&
                             m_vGuildTerritoryMemberPopupCtrl;
    if (bAllPresent) {
        // The territory reward window keeps its state: it may be showing a week's result.
        Hide(m_vGuildSignupRequestCTRL);
        Hide(m_vGuildSettingCTRL);
        Hide(m_vGuildSkillCTRL);
        Hide(m_vGuildInviteCTRL);
        Hide(m_vGuildMemberCTRL);
        Hide(m_vGuildTerritoryInviteCTRL);
        Hide(m_vGuildTerrirotyTargetSetCTRL);
        Hide(m_vGuildTerritoryMemberPopupCtrl);
    }
    // Comes last because the opened frame receives this view and may ask it for the managers
    // stored above.
    OpenFirstFrame();
}

void JQ_GuildBaseView::OnJustMemeberListUpdateReponse(std::vector<Shared<JQ_GuildMember>> vMEMBERs) {}

void JQ_GuildBaseView::ResetInnerFrame()
{
    auto vFrame = m_vCurrInnerFrame.TryLock();
    if (!vFrame) {
        return;
    }
    vFrame->GetObject()->SetActive(true);
    vFrame->ResetInnerFrame(SelfAs<JQ_GuildBaseView>());
}

// The view without a guild.

void JQ_GuildBaseViewJoinNo::OpenFirstFrame()
{
    HideFrames(m_vInnerFrames);
    // Cleared so that OnInnerFrameChange does not take the frame shown last time for the current
    // one and return early, leaving it hidden by the call above.
    m_vCurrInnerFrame = nullptr;
    if (static_cast<int>(m_eInnerFrameKind) >= 1) {
        m_eInnerFrameKind = JQ_GuildInnerFrameKind::Search;
    }
    const auto iPosition = static_cast<std::size_t>(m_eInnerFrameKind);
    // A position outside the list passes null, which the change ignores, so the frames stay
    // hidden.
    OnInnerFrameChange(iPosition < m_vInnerFrames.size() ? m_vInnerFrames[iPosition] : nullptr);
}

void JQ_GuildBaseViewJoinNo::OnInnerFrameChange(Ref<JQ_GuildViewInnerFrameBase> vInnerFrame)
{
    if (!vInnerFrame || vInnerFrame == m_vCurrInnerFrame) {
        return;
    }
    HideFrames(m_vInnerFrames);
    for (std::size_t i = 0; i < m_vInnerFrames.size(); ++i) {
        if (m_vInnerFrames[i] == vInnerFrame) {
            m_vCurrInnerFrame = vInnerFrame;
            m_eInnerFrameKind = static_cast<JQ_GuildInnerFrameKind>(i);
        }
    }
    // A frame that is not in the list leaves m_vCurrInnerFrame alone, so the previous frame is
    // shown and filled again.
    ResetInnerFrame();
}

// The member view.

void JQ_GuildBaseViewJoinOk::OpenFirstFrame()
{
    HideFrames(m_vInnerFrames);
    // Cleared so that the same frame can open again; with no previous frame the change also calls
    // no EndInnerFrame.
    m_vCurrInnerFrame = nullptr;
    // 0 is a position in the view without a guild and names no member frame.
    if (static_cast<int>(m_eInnerFrameKind) <= 0) {
        m_eInnerFrameKind = JQ_GuildInnerFrameKind::Management;
    }
    // A kind below the member frames (Create) or past them (none) names no frame.
    const int iPosition = static_cast<int>(m_eInnerFrameKind) - kFramePositionBase;
    // Kind 102 gives position 2. Kind 1 gives -99, which the first test stops before the cast to
    // unsigned.
    const bool bInside = iPosition >= 0 && static_cast<std::size_t>(iPosition) < m_vInnerFrames.size();
    OnInnerFrameChange(bInside ? m_vInnerFrames[static_cast<std::size_t>(iPosition)] : nullptr);
}

void JQ_GuildBaseViewJoinOk::OnInnerFrameChange(Ref<JQ_GuildViewInnerFrameBase> vInnerFrame)
{
    if (!vInnerFrame || vInnerFrame == m_vCurrInnerFrame) {
        return;
    }
    for (std::size_t i = 0; i < m_vInnerFrames.size(); ++i) {
        Hide(m_vInnerFrames[i]);
        // Tabs and frames pair up by index; a frame past the end of the tab list opens without a
        // tab.
        auto vTab = i < m_vTab.size() ? m_vTab[i].TryLock() : nullptr;
        if (vTab) {
            vTab->Set(false, true);
        }
        if (m_vInnerFrames[i] != vInnerFrame) {
            continue;
        }
        if (vTab) {
            vTab->Set(true, true);
        }
        // Must run before m_vCurrInnerFrame is overwritten. Going from frame 0 to 2 the old frame
        // is already hidden here, from 2 to 0 it is not yet, so EndInnerFrame cannot count on
        // either state.
        if (auto vPrevious = m_vCurrInnerFrame.TryLock()) {
            vPrevious->EndInnerFrame();
        }
        m_vCurrInnerFrame = vInnerFrame;
        m_eInnerFrameKind = static_cast<JQ_GuildInnerFrameKind>(kFramePositionBase + static_cast<int>(i));
    }
    ResetInnerFrame();
    ResetGuildExp();
}

float JQ_GuildBaseViewJoinOk::GuildExpFill(int iHonor)
{
    const int iGrade = JQ_GuildChartDataMgr::GetGrade(iHonor);
    const auto& vGrades = JQ_GuildChartDataMgr::m_vGuildGradeDATA;
    // From the top grade on the grade number itself is the divisor: honor 5000 at grade 10 gives
    // 500, which the clamp turns into a full gauge.
    int iDivisor = iGrade;
    if (iGrade < kTopGrade) {
        // The next grade's threshold; a grade list shorter than ten rows has none
        // past its end, where the guild stands at its top grade.
        const auto iNext = static_cast<std::size_t>(std::max(iGrade, 0));
        if (iNext >= vGrades.size() || !vGrades[iNext]) {
            return 1.0f;
        }
        // Honor 450 at grade 3, with 600 in vGrades[3], fills 0.75. The ratio counts from zero
        // honor, not from the current grade's threshold, so the gauge need not be empty when a
        // grade begins.
        iDivisor = vGrades[iNext]->a_iHonor();
    }
    // A threshold of 0 would divide by zero and a negative one would turn the ratio's sign.
    if (iDivisor <= 0) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>(iHonor) / static_cast<float>(iDivisor), 0.0f, 1.0f);
}

void JQ_GuildBaseViewJoinOk::ResetGuildExp()
{
    // Without a guild the honor counts as 0, and the gauge and label are still refreshed.
    auto vGuild = JQ_GuildViewInnerFrameBase::a_vGUILD();
    const float fFill = GuildExpFill(vGuild ? vGuild->a_iHonor() : 0);
    if (auto vGauge = m_vGuildExpGauge.TryLock()) {
        vGauge->SetFillAmount(fFill);
    }
    // The label takes percent, so a fill of 0.75 is passed as 75.
    ResetFormatKEY(m_vGuildExpLabel, kGuildExpFormat, {fFill * 100.0f});
}
