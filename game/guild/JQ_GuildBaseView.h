#pragma once

#include <memory>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
class Toggle;
} // namespace engine

class JQ_GuildInviteMgrCtrl;
class JQ_GuildMember;
class JQ_GuildMemberMgrCtrl;
class JQ_GuildSettingMgrCtrl;
class JQ_GuildSignupRequestMgrCtrl;
class JQ_GuildSkillMgrCtrl;
class JQ_GuildTerritoryInviteMgrCtrl;
class JQ_GuildTerritoryMemberMgrCtrl;
class JQ_GuildTerritoryRewardMgrCtrl;
class JQ_GuildTerritoryTargetSettingCtrl;
class JQ_GuildViewInnerFrameBase;
enum class JQ_GuildInnerFrameKind : std::uint8_t;

// A view of the guild screen: one inner frame at a time, and the scene's nine popup
// managers, which the frames reach through the view that shows them.
class JQ_GuildBaseView : public JQ_Component {
    ENGINE_CLASS(JQ_GuildBaseView, JQ_Component)
public:
    JQ_GuildBaseView();

    // Called whenever the scene chooses this view. The managers belong to the scene;
    // with all nine present every one but the territory reward window is hidden.
    void ResetView(Ref<JQ_GuildSignupRequestMgrCtrl> vGuildSignupRequestCTRL,
                   Ref<JQ_GuildSettingMgrCtrl> vGuildSettingCTRL, Ref<JQ_GuildSkillMgrCtrl> vGuildSkillCTRL,
                   Ref<JQ_GuildInviteMgrCtrl> vGuildInviteCTRL, Ref<JQ_GuildMemberMgrCtrl> vGuildMemberCTRL,
                   Ref<JQ_GuildTerritoryRewardMgrCtrl> vGuildTerritoryRewardCTRL,
                   Ref<JQ_GuildTerritoryInviteMgrCtrl> vGuildTerritoryInviteCTRL,
                   Ref<JQ_GuildTerritoryTargetSettingCtrl> vGuildTerrirotyTargetSetCTRL,
                   Ref<JQ_GuildTerritoryMemberMgrCtrl> vGuildTerritoryMemberPopupCtrl);
    // Target of a member reload that only refreshes the account's list.
    void OnJustMemeberListUpdateReponse(std::vector<Shared<JQ_GuildMember>> vMEMBERs);

    JQ_GuildInnerFrameKind a_eInnerFrame() const { return m_eInnerFrameKind; }
    void a_eInnerFrame(JQ_GuildInnerFrameKind eKind) { m_eInnerFrameKind = eKind; }
    Ref<JQ_GuildViewInnerFrameBase> a_vCurrInnerFrame() const { return m_vCurrInnerFrame; }
    Ref<JQ_GuildSignupRequestMgrCtrl> a_vGuildSignupRequestCTRL() const { return m_vGuildSignupRequestCTRL; }
    Ref<JQ_GuildSettingMgrCtrl> a_vGuildSettingCTRL() const { return m_vGuildSettingCTRL; }
    Ref<JQ_GuildSkillMgrCtrl> a_vGuildSkillCTRL() const { return m_vGuildSkillCTRL; }
    Ref<JQ_GuildInviteMgrCtrl> a_vGuildInviteCTRL() const { return m_vGuildInviteCTRL; }
    Ref<JQ_GuildMemberMgrCtrl> a_vGuildMemberCTRL() const { return m_vGuildMemberCTRL; }
    Ref<JQ_GuildTerritoryRewardMgrCtrl> a_vGuildTerritoryRewardCTRL() const
    {
        return m_vGuildTerritoryRewardCTRL;
    }
    Ref<JQ_GuildTerritoryInviteMgrCtrl> a_vGuildTerritoryInviteCTRL() const
    {
        return m_vGuildTerritoryInviteCTRL;
    }
    Ref<JQ_GuildTerritoryTargetSettingCtrl> a_vGuildTerrirotyTargetSetCTRL() const
    {
        return m_vGuildTerrirotyTargetSetCTRL;
    }
    Ref<JQ_GuildTerritoryMemberMgrCtrl> a_vGuildTerritoryMemberPopupCtrl() const
    {
        return m_vGuildTerritoryMemberPopupCtrl;
    }
    // Shows the current inner frame and lets it fill itself for this view.
    void ResetInnerFrame();

protected:
    // Each view's choice of the frame it opens on, after ResetView has taken the managers.
    virtual void OpenFirstFrame() {}

    Ref<JQ_GuildViewInnerFrameBase> m_vCurrInnerFrame;
    Ref<JQ_GuildSignupRequestMgrCtrl> m_vGuildSignupRequestCTRL;
    Ref<JQ_GuildSettingMgrCtrl> m_vGuildSettingCTRL;
    Ref<JQ_GuildSkillMgrCtrl> m_vGuildSkillCTRL;
    Ref<JQ_GuildInviteMgrCtrl> m_vGuildInviteCTRL;
    Ref<JQ_GuildMemberMgrCtrl> m_vGuildMemberCTRL;
    Ref<JQ_GuildTerritoryRewardMgrCtrl> m_vGuildTerritoryRewardCTRL;
    Ref<JQ_GuildTerritoryInviteMgrCtrl> m_vGuildTerritoryInviteCTRL;
    Ref<JQ_GuildTerritoryTargetSettingCtrl> m_vGuildTerrirotyTargetSetCTRL;
    Ref<JQ_GuildTerritoryMemberMgrCtrl> m_vGuildTerritoryMemberPopupCtrl;
    JQ_GuildInnerFrameKind m_eInnerFrameKind;
};

// The view of a player without a guild: the search and create frames.
class JQ_GuildBaseViewJoinNo : public JQ_GuildBaseView {
    ENGINE_CLASS(JQ_GuildBaseViewJoinNo, JQ_GuildBaseView)
public:
    // Always opens on the search frame.
    void OpenFirstFrame() override;
    // Shows that frame (search or create); bound to the view's buttons.
    void OnInnerFrameChange(Ref<JQ_GuildViewInnerFrameBase> vInnerFrame);

    const std::vector<Ref<JQ_GuildViewInnerFrameBase>>& a_vInnerFrames() const { return m_vInnerFrames; }

private:
    std::vector<Ref<JQ_GuildViewInnerFrameBase>> m_vInnerFrames;
};

// The view of a member: management, notices, battle and ranking behind tabs, and the
// guild's honor gauge toward the next grade.
class JQ_GuildBaseViewJoinOk : public JQ_GuildBaseView {
    ENGINE_CLASS(JQ_GuildBaseViewJoinOk, JQ_GuildBaseView)
public:
    static constexpr int kFramePositionBase = 100;

    void OpenFirstFrame() override;
    // Shows that frame and its tab; bound to the tabs.
    void OnInnerFrameChange(Ref<JQ_GuildViewInnerFrameBase> vInnerFrame);
    void ResetGuildExp();

    // The gauge's fill for that honor: honor over the next grade's threshold, full
    // from the top grade on and past the end of the grade list.
    static float GuildExpFill(int iHonor);

    const std::vector<Ref<JQ_GuildViewInnerFrameBase>>& a_vInnerFrames() const { return m_vInnerFrames; }

private:
    std::vector<Ref<engine::Toggle>> m_vTab;
    std::vector<Ref<JQ_GuildViewInnerFrameBase>> m_vInnerFrames;
    Ref<engine::Label> m_vGuildExpLabel;
    Ref<engine::Sprite> m_vGuildExpGauge;
};
