#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "game/net/JQ_UIBaseMMO.h"

namespace engine {
class Label;
class TextureWidget;
class Tween;
} // namespace engine

class JQ_ChampionSculptureCtrl;
class JQ_FriendScreenCtrl;
class JQ_UserRaycastCtrl;
class JQ_WebDownData;
class JQ_ADScreenItemDATA;
class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;
class CS_PVP_ACK;
class CS_RTDUEL_INVITE_ACK;
class CC_GUILD_LEAGUE;

enum class JQ_NpcPrepareMenu : std::int32_t;
enum class JQ_MissionCategoryType : std::uint8_t;
enum class JQ_MenuStyle : std::int32_t;
enum class JQ_BattleStatusType : std::uint8_t;

// The town hub: the player walks among the other online players, the town's NPCs open
// the preparation popups of the play modes, tapping a player shows that player's
// character, and invitations and duel challenges arrive here.
class JQ_SquareUI : public JQ_UIBaseMMO {
    ENGINE_CLASS(JQ_SquareUI, JQ_UIBaseMMO)
public:
    // The bottom content buttons.
    enum class JQ_BotButtonType : std::int32_t {
        arena = 0,
        battlefield = 1,
        kaya = 2,
        daily = 3,
        stage = 4,
        subjugate = 5,
        raid = 6,
        openbg = 7,
        count = 8,
    };
    enum class JQ_TownParticleType : std::int32_t { info = 0, hidemenu = 1, count = 2 };
    // Also the index of the town's NPC units among the scene units.
    enum class JQ_ContentsMoveNPCType : std::int32_t {
        dayli = 0,
        adventure = 1,
        guild = 2,
        kaya = 3,
        arena = 4,
        battlefield = 5,
        raid = 6,
        valor = 7,
    };
    // The named objects of the hub, by index into the scene's group list.
    enum class JQ_SquareUIGroupType : std::int32_t {
        battlefield_accept_invite = 0,
        hot_time = 1,
        sculpture_pos = 2,
        compass_icon = 3,
        compass_outline = 4,
        item_chest = 5,
        morning = 6,
        night = 7,
        mysterybox_price_label = 8,
        mysterybox_outline = 9,
        RTDuel_msgbox = 10,
        RTDuel_label = 11,
        Free_label = 12,
        Battle_outline = 13,
        Battle_new_icon = 14,
        Battle_label = 15,
        contents_group_set = 16,
        contents_group_arrow = 17,
        ui_group = 18,
        battle_hottime_icon = 19,
        challenge_show = 20,
        battle_in_icon = 21,
        battle_out_icon = 22,
        subjugate_shortcut_in = 23,
        subjugate_shortcut_out = 24,
        count = 25,
    };

    // The real-time duel stage every duel answer names.
    static constexpr int m_iRTDuelStageID = 10030100;

    JQ_SquareUI();

    // ---- The hub screen (JQ_SquareUI.cpp) ----
    bool a_bUseNET() override;
    bool OnSessionLogin(Shared<JQ_Session> vHOST) override;
    void OnSESSION_MSG(Shared<CS_BROADCASTING> vMSG, CC_PROTOCOL eMSG) override;
    void OnCS_BOSSSPAWN_ACK(Shared<CS_BOSSSPAWN_ACK> vMSG) override;
    void OnTouchBackButton() override;
    void ResetBattleFieldStatus(Shared<CS_BATTLEFIELDSTATUS_ACK> vMSG) override;
    void CalcRightTopNotify() override;
    void ResetGuildInfo() override;
    // Shows a peer's guild over its character; the player's own relay is ignored.
    virtual void OnCC_GUILD_LEAGUE(Shared<CC_GUILD_LEAGUE> vMSG);
    // Tells the players around the guild's league (to one player with lTargetID above 0).
    virtual void SendCC_GUILD_LEAGUE(std::int64_t lTargetID);

    // The group object at that index; none when the list is short.
    UIObject GetSquareUIObject(JQ_SquareUIGroupType eType) const;
    // The NPC preparation popup of that menu; none out of range.
    UIObject GetPopupMenu(JQ_NpcPrepareMenu eMenu) const;
    // The champion statue of the hub; none without one.
    Ref<JQ_ChampionSculptureCtrl> a_vChampionCTRL() const;
    const Ref<JQ_FriendScreenCtrl>& a_vFriendScreen() const { return m_vFriendScreen; }
    // The invitation boxes, shown one at a time in arrival order.
    std::vector<UIObject>& a_vInviteMessage() { return m_vInviteMessage; }
    // The game room has logged in on this screen.
    bool a_bLobbyfirstStarted() const { return m_bLobbyStarted; }
    // The player id of the current real-time duel invitation.
    std::int64_t a_lRTDuelTartgetID() const { return m_lRTDuelTartgetID; }
    void a_lRTDuelTartgetID(std::int64_t lTargetID) { m_lRTDuelTartgetID = lTargetID; }
    bool a_bUserInfoFlag() const { return m_bUserInfoFlag; }
    int a_iCurrentHideIndex() const { return m_iCurrentHideIndex; }
    const Ref<JQ_UserRaycastCtrl>& a_vUserRaycastCtrl() const { return m_vUserRaycastCtrl; }
    const Ref<JQ_JoystickCtrl>& a_vJoyStickCtrl() const { return m_vJoyStickCtrl; }
    void OpenOption();
    // ---- end of the hub screen ----

    // ---- Mode entrances (JQ_SquareUI_Modes.cpp) ----
    // The preparation windows of the play modes; each End is its close callback.
    void DayDungeonPrepareBegin();
    void DayDungeonPrepareEnd();
    void RaidPrepareBegin();
    void RaidPrepareEnd();
    void KayaPrepareBegin();
    void KayaPrepareEnd();
    void SubjugatePrepareBegin();
    void SubjugatePrepareEnd();
    void BattlefieldPrepareBegin();
    void BattlefieldPrepareEnd();
    void ArenaPrepareBegin();
    void ArenaPrepareEnd();
    void ArenaMatchingResult(Shared<CS_PVP_ACK> vMSG);
    // Hides the screen's menus while a full-screen view shows; false shows them again.
    void HideMenu(bool bActive);
    // Runs the main character to the NPC of a mission's category.
    void InitMissionMoveNPC(JQ_MissionCategoryType eCategory);
    // Makes the compass outline blink while entry keys wait to be spent.
    void CheckContentsMove();
    void OpenContentsMove();
    void OnGotoGuild();
    void OnGotoGuildTerritory();
    // ---- end of mode entrances ----

    // ---- Invitations and duel answers (JQ_SquareUI_Invite.cpp) ----
    // An invitation box's answers (called by name).
    void AcceptInvite(int nGroupID, int nMapID, std::int64_t lTargetID);
    void ShowNextInviteMessage();
    // After an accepted invitation: starts the invited stage.
    void StartInvitedScene(int iMapID);
    // The hub for 0, the real-time raid room for 1 or 2, else the stage.
    void OnCompleteScene(int iStageID);
    void ShowRTDuelInviteMsg(Shared<CS_RTDUEL_INVITE_ACK> vMSG);
    // Answers a duel invitation through the game room.
    void AcceptRTDuelInvite(std::uint8_t btResult, std::int64_t lInvitorID, int iMapID);
    // A press in the invitation box: the box closes and the answer goes.
    void AnswerRTDuelBox(std::uint8_t btResult, std::int64_t lInvitorID, int iMapID);
    void CompleteRTDuel_ANSWER_MSG(std::uint8_t btResult);
    // Withdraws the duel invitation and tells the player it was refused.
    void ActiveRTDuelInviteMSG();
    // The top menu shows the duel waiting box.
    bool GetStateRTDuelMessage();
    // ---- end of invitations and duel answers ----

    // ---- Another player's information (JQ_SquareUI_UserInfo.cpp) ----
    // Opens the tapped character's information at the end of this frame.
    void CallUserinfoFunc(Ref<JQ_CharacterCtrl> vSelectCharCtrl);
    void UserInfoBEGIN(Ref<JQ_CharacterCtrl> vSelectCharCtrl);
    // A character built from server data; vDisableUI is the calling list, hidden meanwhile.
    void ShowUserInfo(std::vector<Shared<JQ_GearItem>> vGEARs, std::vector<Shared<JQ_CharSkillBase>> vSkill,
                      std::vector<Shared<JQ_CostumeItem>> m_vCOSTUMEs,
                      std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                      std::string strTargetName, std::string strGuildName, int iGuildSymbol,
                      JQ_GearSetType eGearSet, JQ_ClassType eType, JQ_MenuStyle eMenuStyle,
                      bool bTopMenuAction, UIObject vDisableUI);
    void UserInfoEnd();
    void CloseFriendInfo();
    void CloseRaidFriendInfo();
    void CloseArenaUserDetailInfo();
    void CloseRankingInfo();
    void CloseHallOfHonorUserInfo(UIObject vEnableGO);
    void ClosePersonalRankUserInfo(UIObject vEnableGO);
    void OpenFriendScreenButtonSet();
    void FriendScreenEnd();
    void FindFriend();
    void AddFriend(std::int64_t lFriendID);
    void UserinfoLayer(bool bActive);
    void UserInfoTweener(bool bInActive);
    void OnSwitchParticle(JQ_TownParticleType eType);
    void UserActionCheck(const std::string& strName);
    // ---- end of another player's information ----

    // ---- Touch input (JQ_SquareUI.cpp) ----
    // Plays the UI group's tweens forward while the player drags.
    void ResetTweenGroupUI(bool bState);
    // A tap on the town that opens the tapped player's information.
    void OnRelease();
    // ---- end of touch input ----

    // ---- Remote assets and status widgets (JQ_SquareUI_Remote.cpp, JQ_SquareUI_Status.cpp) ----
    // The button-image call has ended, well or not: loads what its records name.
    void OnLoadButtonImgComplete();
    // Loads the localization patch, the event-button pictures and the banners of the
    // town popup, then sets the package buttons and the free-pick label; holds vWaitUI
    // until then.
    engine::Routine LoadRemoteAssets(UIObject vWaitUI);
    // Shows one package button, drawn among the filled buttons of enabled packages.
    void ResetPackageBtn();
    // The shown rows of the buttons that hold a picture and name an enabled package, in
    // button order.
    static std::vector<int>
    FilledPackageKeys(const std::vector<Ref<engine::TextureWidget>>& vButtons,
                      const engine::OrderedMap<int, Shared<JQ_WebDownData>>& vEnabled);
    // Draws the package button again every 180 seconds for the life of the screen.
    engine::Routine ResetBanner();
    // Opens the banner popup with these banners; once in a process.
    void ResetTownPopup(std::vector<Shared<JQ_ADScreenItemDATA>> vDATA);
    // The free-pick label: the free text when a free row can be taken now, else a
    // countdown to the earliest one.
    void ResetFreePickTime();
    engine::Routine UpdateFreeItemTime(engine::DateTime vTime);
    // The countdown text: days, hours and minutes above 0, seconds below an hour.
    static std::string FormatRemainTime(engine::TimeSpan vSpan);
    // Waits for the banner popup to close, then offers the next stage.
    engine::Routine CheckCanClearNextStage();
    // The attendance calendar is the open mission window.
    bool IsAttendWindowOpen() const;
    // Arrival shows one window at a time: the news strip, once its banners are known,
    // then the attendance calendar, then the next-stage offer.
    engine::Routine OpenAttendAfterNews();
    // The better gear offer waits for the news strip and the attendance calendar too.
    engine::Routine OpenShiftAfterArrival();
    const engine::OrderedMap<int, Shared<JQ_WebDownData>>& a_vEnablePackage() const
    {
        return m_vEnablePackage;
    }
    static bool a_bGameFirstStart() { return m_bGameFirstStart; }
    static void a_bGameFirstStart(bool bValue) { m_bGameFirstStart = bValue; }

    // Hot-time marks of the mode buttons.
    void UpdateEVENT() override;
    void ResetButtonHottime();
    // The battlefield shortcut shows while a boss of the player's difficulty is out.
    void ResetBattleIcon(JQ_BattleStatusType eStatus);
    void ResetSubjugateIcon();
    // Outlines of the modes that daily missions ask for, or the compass when none.
    void DailyMissionCheck();
    // The challenge widget shows the first challenge not yet collected.
    void ResetChallengeUI();
    void ResetMysteryBoxLabel();
    // Dresses the statue as the arena champion (called by name by the champion call).
    void ResetChampionSculpture();
    // Day or night by the device clock.
    void ResetDayEffect();
    // Night is an hour below 7 or above 18.
    static bool IsNightHour(int iHour) { return iHour < 7 || iHour > 18; }
    void OpenRightButtonSet();
    // Turns the object half a turn about its z axis.
    void OnClickRightButtonSet(UIObject vObj);
    // Puts the right group out again 5 seconds after it was put back.
    engine::Routine ResetRightUI();
    void OpenBottomButtonSet();
    bool a_bRightEnableFlag() const { return m_bRightEnableFlag; }
    bool a_bBottomEnableFlag() const { return m_bBottomEnableFlag; }
    // The community site's pages.
    void OpenNaverCafe();
    void OpenNaverCafe_Notice();
    void OpenNaverCafe_Event();
    void OpenNaverCafe_Menu();
    // Switches the mark that a guildmate asks for plunder help.
    void OnPlunderOutlune(bool bActive);
    // Refreshes the plunder shortcut after a territory state change.
    void UpdatePlunderShortCut();
    // ---- end of remote assets and status widgets ----

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnFrame() override;
    // The NPC popups of every menu with a template path, made hidden under the root UI;
    // a template that cannot be found leaves its slot empty.
    void InitPopupMenus();

private:
    engine::Routine InitCallAPI();
    void InitDirectArchive();
    void InitChatPreView();
    void SuccessKickMessage();
    // The NPC popup's control of kind T; none without popup or control.
    template <class T> Ref<T> GetPopupCtrl(JQ_NpcPrepareMenu eMenu) const;
    // Top bar style and penalty mark of a popup opening (false) or closing (true).
    void ResetPrepareMenu(JQ_MenuStyle eStyle, bool bPenalty);
    void EnableTouchInput(bool bEnable);
    void ReleaseTouchInput();
    // The back key's cases of the NPC popups; false when none was open.
    bool CloseActiveNpcPopup();
    // A box of the queue closed by any button or the back key leaves it.
    void DropClosedInviteMessages();
    engine::Routine InitCharInfo(Shared<Callback> vCallback);
    // The user-information layer switched on but no view was made: the hub comes back.
    void AbortUserInfo(UIObject vDisableUI);
    void BeginUserInfoMenu(JQ_MenuStyle eStyle, Ref<JQ_CharacterCtrl> vUnit);
    // The display copy of a tapped character, handed to the information view; none when
    // its record or unit cannot be made.
    Ref<JQ_CharacterCtrl> BuildDisplayChar(Ref<JQ_CharacterCtrl> vSelectCharCtrl,
                                           Shared<JQ_CharacterDB> vSourceDB);
    // A unit of the display record in the display pose, off the navigation mesh; none
    // when it cannot be made.
    Ref<JQ_CharacterCtrl> SpawnDisplayUnit(const Shared<JQ_CharacterDB>& vCopy);
    void HideInfoIcons();

    Ref<JQ_JoystickCtrl> m_vJoyStickCtrl;
    Ref<JQ_FriendScreenCtrl> m_vFriendScreen;
    engine::OrderedMap<int, Shared<JQ_WebDownData>> m_vEnablePackage;
    std::vector<UIObject> m_vPopupMenus;
    std::int64_t m_lRTDuelTartgetID = 0;
    UIObject m_vChatPreview;
    std::vector<Ref<engine::Tween>> m_vUserInfoTweener;
    std::vector<UIObject> m_vUserInfoLayer;
    Ref<JQ_UserRaycastCtrl> m_vUserRaycastCtrl;
    std::vector<UIObject> m_vOutlineIcon;
    std::vector<UIObject> m_vOutlineIconCount;
    std::vector<Ref<engine::Label>> m_vOutlineIconCountLabel;
    std::vector<UIObject> m_vContentsButton;
    std::vector<Ref<engine::TextureWidget>> m_vEventBtnTexture;
    std::vector<Ref<engine::Label>> m_vEventBtnText;
    std::vector<UIObject> m_vRTDuelInviteEvent;
    std::vector<UIObject> m_vMysteryBoxPriceICONs;
    std::vector<UIObject> m_vParticleEffect;
    std::vector<UIObject> m_vSquareUIGroup;
    UIObject m_vAncientButton;
    UIObject m_vRTShortcutMainNotify;
    std::vector<UIObject> m_vRTShortcutNotifys;
    bool m_bContentsIconCheck = false;
    bool m_bChallengeIconCheck = false;
    bool m_bUserInfoFlag = false;
    bool m_bRightEnableFlag = false;
    bool m_bBottomEnableFlag = false;
    bool m_bLobbyStarted = false;
    // The remote assets have settled whether the news strip opens on this visit.
    bool m_bArrivalNewsDecided = false;
    // The attendance calendar is due and waits for the news strip.
    bool m_bAttendWaiting = false;
    // The better gear offer of this arrival is still to come.
    bool m_bShiftWaiting = false;
    static inline bool m_bGameFirstStart = true;
    std::string m_strTargetInfoName;
    int m_iCurrentHideIndex = -1;
    std::vector<UIObject> m_vInviteMessage;
    std::array<std::string, 8> m_strNpcPopupPrefabs;

    // ---- Fields of the remote assets and status widgets ----
    // The champion statue's scale and docking offset by class (none, burster, saber, blade).
    static constexpr std::array<float, 4> m_fChampionScale = {1.0f, 1.5f, 1.8f, 1.8f};
    static constexpr std::array<float, 4> m_fChampionDockingOffset = {0.3f, 0.0f, -0.2f, 0.0f};
    // ---- end of fields of the remote assets and status widgets ----
};

template <class T> Ref<T> JQ_SquareUI::GetPopupCtrl(JQ_NpcPrepareMenu eMenu) const
{
    auto vPopup = GetPopupMenu(eMenu);
    return vPopup ? vPopup->template GetComponent<T>() : nullptr;
}
