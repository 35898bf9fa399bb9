#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/JQ_UIBaseEx.h"

class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;
class JQ_GuildBaseView;
class JQ_GuildInviteMgrCtrl;
class JQ_GuildMemberMgrCtrl;
class JQ_GuildSettingMgrCtrl;
class JQ_GuildSignupRequestMgrCtrl;
class JQ_GuildSkillMgrCtrl;
class JQ_GuildTerritoryInviteMgrCtrl;
class JQ_GuildTerritoryMemberMgrCtrl;
class JQ_GuildTerritoryRewardMgrCtrl;
class JQ_GuildTerritoryTargetSettingCtrl;
class JQ_HottimeCtrl;
enum class JQ_ClassType : std::uint8_t;
enum class JQ_GearSetType : std::uint8_t;
enum class JQ_GuildCSAction : std::uint8_t;
enum class JQ_GuildInnerFrameKind : std::uint8_t;

// The root screen of the guild scene: it loads the player's guild, shows one of the two
// views, owns the nine guild popup windows and shows another player's character.
class JQ_GuildUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_GuildUI, JQ_UIBaseEx)
public:
    // ---- Data model ----
    // Layers below this position are the guild's, the rest the character information.
    static constexpr std::size_t kGuildLayerCount = 4;
    static constexpr int kUserInfoSpawnAnimation = 110;
    static constexpr const char* m_strInfoKEY = "text_key_url_guild_explanation_global";

    // ---- Scene, view choice, back key (JQ_GuildUI.cpp) ----
    // Sends a guild notice on the guild chat, so the other members online refresh.
    static void SendCS_GUILD_REQ(JQ_GuildCSAction btAction, std::int64_t lTarget, int iValue,
                                 std::string strName);
    // Shows the view with that inner frame (the callback of every guild load here).
    void InitView(JQ_GuildInnerFrameKind eInnerFrame);
    // The view and frame kind InitView picks; keep the view when the answer is none.
    struct ViewChoice {
        bool bChange = false;
        bool bMemberView = false;
        JQ_GuildInnerFrameKind eKind{};
    };
    static ViewChoice ChooseView(JQ_GuildInnerFrameKind eInnerFrame, bool bHasGuild,
                                 JQ_GuildInnerFrameKind eShowInnerFrame);
    void UpdateGuildUI() override;
    void OnTouchBackButton() override;
    bool a_bWaitForNET() override;
    bool a_bUseNET() override;
    // Hides the screen's menus while a result popup covers the scene; false shows them.
    void HideMenu(bool bActive);
    // Opens the guild explanation page.
    void LinkGuild_URL();
    // Marks that a new chat line arrived.
    void OnNewChattingMsgNotify();
    // The game room moved to another group; the guild screen has nothing to redo.
    void OnChangeGroupAck();

    Ref<JQ_GuildBaseView> a_vCurrView() const { return m_vCurrView; }
    const std::vector<Ref<JQ_GuildBaseView>>& a_vGuildBaseViews() const { return m_vGuildBaseViews; }

    // ---- Another player's character (JQ_GuildUI_UserInfo.cpp) ----
    void DoUserInfomationBEGIN(std::int64_t lTargetNo, std::int64_t lExp, JQ_GearSetType eGearSet,
                               JQ_ClassType eClass, std::vector<Shared<JQ_GearItem>> vGEARs,
                               std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                               std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                               std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::string strNickName,
                               std::string strGuildName, int iGuildSymbolID);
    void DoUserInfomationEnd();
    // Invites the shown player as a friend.
    void AddFriend();
    // True shows the character information layers and hides the guild ones.
    void UserInfoLayer(bool bActive);
    std::int64_t a_lTargetNo() const { return m_lTargetNo; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ResetCurrentView();
    bool ClosePopupManager();
    bool CloseInfoPopups();

    std::int64_t m_lTargetNo = 0;
    Ref<JQ_GuildBaseView> m_vCurrView;
    std::vector<UIObject> m_vUserInfoLayer;
    Ref<JQ_HottimeCtrl> m_vHottimeCtrl;
    Ref<JQ_GuildSignupRequestMgrCtrl> m_vGuildSignupRequestMgrCtrl;
    Ref<JQ_GuildSettingMgrCtrl> m_vGuildSettingMgrCTRL;
    Ref<JQ_GuildSkillMgrCtrl> m_vGuildSkillMgrCTRL;
    Ref<JQ_GuildInviteMgrCtrl> m_vGuildInviteMgrCTRL;
    Ref<JQ_GuildMemberMgrCtrl> m_vGuildMemberMgrCTRL;
    Ref<JQ_GuildTerritoryRewardMgrCtrl> m_vGuildTerritoryRewardCTRL;
    Ref<JQ_GuildTerritoryInviteMgrCtrl> m_vGuildTerritoryInviteCTRL;
    Ref<JQ_GuildTerritoryTargetSettingCtrl> m_vGuildTerritoryTargetSettingCTRL;
    Ref<JQ_GuildTerritoryMemberMgrCtrl> m_vGuildTerritoryMemberPopupCtrl;
    std::vector<Ref<JQ_GuildBaseView>> m_vGuildBaseViews;
    UIObject m_vChatNewMsgNotify;
};
