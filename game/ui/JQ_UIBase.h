#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/foundation/JQ_NetOBJType.h"
#include "game/foundation/JQ_OBJBase.h"
#include "game/foundation/JQ_RightTopNotify.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/net/SOCK_ERROR.h"
#include "game/ui/JQ_AutoExitType.h"
#include "game/ui/JQ_AutoUpdateMsgType.h"

namespace engine {
class InputCamera;
class Label;
class Sprite;
} // namespace engine

class JQ_PauseCtrl;
class JQ_SceneLoader;
class JQ_Session;
class JQ_AutoUpdateMsgCtrl;
class JQ_ChannelChangeCtrl;
class JQ_TotalRankingCtrl;
class JQ_EntranceCtrl;
class JQ_MailPreviewMsgCtrl;
class JQ_UserItemInfoCtrl;
class JQ_LetterBoxCtrl;
class JQ_LetterBoxListItemCtrl;
class JQ_MaterialBoxCtrl;
class JQ_MissionInfoCtrl;
class JQ_SettingMenuCtrl;
class JQ_SettingCtrl;
class JQ_SettingLanguageCtrl;
class JQ_ArchivePopupCtrl;
class JQ_ChatCtrl;
class JQ_SendItemtoPlayerCtrl;
class JQ_RecevieItemToPlayerConfirmCtrl;
class JQ_RewardPopupCtrl;
class JQ_MysteryBoxCtrl;
class JQ_GuildInfoPopupCtrl;
class JQ_GuildWarResultCtrl;
class JQ_GuildPlunderPopupCtrl;
class JQ_SculptureExplanCtrl;
class JQ_ADScreenCtrl;
class JQ_ChannelWaitingCtrl;
class JQ_ContinuityExploreResultCtrl;
class JQ_DirectValueCtrl;
class JQ_ReinforceDirectCtrl;
class JQ_RaidSelecterCtrl;
class JQ_ReinforceGainListCtrl;
class JQ_AncientForcePopupCtrl;
class JQ_UpgradeStoneSelectorCtrl;
class JQ_AutoSellPopupCtrl;
class JQ_GuildTeamInfoPopupCtrl;
class JQ_GuildWarStatePopupCtrl;
class JQ_InAppWebViewCtrl;
class JQ_ShopResultItemCtrl;
class JQ_MessageCtrl;
class JQ_DirectValueData;
class JQ_HottimeCtrl;
class JQ_GearItem;
class JQ_BattleSchedule;
class JQ_CutsceneCtrl;
class JQ_UserInformationCtrl;
class JQ_TopMenuCtrl;
class JQ_BMInfoMessageCtrl;
class JQ_ShopBannerCtrl;
class JQ_IndexCtrl;
class JQ_UnitBaseDB;
class JQ_UnitBase;
class JQ_ItemBase;
class JQ_ResourceData;
class JQ_CostumeItem;
class JQ_CharacterCtrl;
class CS_DEFEND_REQ;
class CS_OBJACTION;
class CS_BROADCASTING;
class CS_LEAVE_ACK;
class CS_OBJACT_LIST_ACK;
class CS_DEFEND_ACK;
class CS_MAINTAIN_ACK;
class CS_MONITEMDROP_ACK;
class CS_MONSPAWN_ACK;
class CS_BOSSSPAWN_ACK;
class CS_GAMEROOMLIST_ACK;
class CS_RAIDHOST_ACK;
class CS_BATTLEFIELDSTATUS_ACK;
class CS_ADVERTISEMENT_ACK;
class CS_TERRITORY_ACK;
class CC_CHAT;

enum class JQ_StageType : std::uint8_t;
enum class JQ_MBType : std::uint8_t;
enum class JQ_UseOption : std::uint8_t;
enum class JQ_MysteryBoxPriceType : std::uint8_t;
enum class JQ_CallLocaleType : std::uint8_t;
enum class JQ_DirectShowType : std::uint8_t;
enum class JQ_MissionConditionType : std::uint8_t;
enum class JQ_RealTimeRaidRewardType : std::int32_t;
enum class JQ_CostumeModifyType : std::uint8_t;
enum class JQ_ItemGradeType : std::uint8_t;
enum class JQ_BattleScheduleType : std::uint8_t;
enum class JQ_WebLinkDataType : std::uint8_t;
enum class CC_PROTOCOL : std::uint16_t;

using UIObject = Ref<engine::Object>;
using CallbackList = std::vector<Shared<Callback>>;

// The root UI of a scene. The most recently created one is the current screen; the
// rest of the game asks it about the scene in progress, hangs popups, message boxes
// and wait screens under it, and sends it connection and packet events.
//
// Every reference to a popup or controller is weak: a destroyed popup reads as closed.
class JQ_UIBase : public JQ_OBJBase {
    ENGINE_CLASS(JQ_UIBase, JQ_OBJBase)
public:
    static constexpr const char* m_strChemiKEY = "text_key_url_chemistry_explanation_global";
    // The stage type of a screen that is no stage: the count of stage types.
    static constexpr std::uint8_t kStageTypeCount = 13;

    // Class-wide questions about the current screen; each has a fixed answer between
    // two scenes, when there is no current screen.
    static Ref<JQ_UIBase> a_vCurrentUI() { return m_vCurrentUI; }
    static JQ_StageType a_eStageTYPE();
    static bool a_bCanUseNET();
    static bool a_bCanWaitForNET();
    static bool a_bLockAction();
    // A current screen exists and its pause registry is empty.
    static bool a_bCanPlay();
    static float a_fActionDR();
    static bool a_bCannotBeTeamWithMonster();
    static bool a_bNewSkillCheckAtOnce() { return m_bNewSkillCheckAtOnce; }
    static void a_bNewSkillCheckAtOnce(bool bValue) { m_bNewSkillCheckAtOnce = bValue; }
    static bool a_bHasNewSKILL() { return m_bHasNewSKILL; }
    static void a_bHasNewSKILL(bool bValue) { m_bHasNewSKILL = bValue; }

    // Virtual properties.
    JQ_NetOBJType a_eNetHostTYPE() override;
    virtual JQ_StageType a_eStageType();
    virtual float a_fDR();
    virtual bool a_bWaitForNET();
    virtual bool a_bUseNET();
    virtual bool a_bUseBack();
    virtual bool a_bUsePrev();
    virtual Ref<JQ_TopMenuCtrl> a_vTopMenu();

    // Screen set-up, dynamic UI and the pause registry.

    virtual void InitUI();
    // Unregisters the object's pause control, then destroys it; absent does nothing.
    virtual void DestroyUI(UIObject vUI);
    virtual void UnregUI(UIObject vUI);
    // Registers the object's pause control; strIndex is for subclasses.
    virtual void RegUI(UIObject vUI, std::string strIndex);
    virtual void EnableINPUT(bool bEnable);
    void OnEnableUICamera();
    void OnDisableUICamera();

    // The template at that path copied under vParent (the root UI when absent).
    virtual UIObject AddDynamicUI(const std::string& strUI, UIObject vParent = nullptr,
                                  std::string strIndex = {});
    // A copy of the screen's dynamic template iDynamicUI; absent for a bad index.
    virtual UIObject AddDynamicUI(int iDynamicUI, UIObject vParent = nullptr, std::string strIndex = {});
    // Hangs a live object under vParent keeping its local placement, and registers it.
    // A popup that would draw with the screen's own widgets gets a panel above them.
    virtual void AddDynamicUI(UIObject vUI, UIObject vParent, std::string strIndex);
    void CloseUI(UIObject vUI) { DestroyUI(vUI); }
    // A window's own open message (or other object it put up): destroyed on the current
    // screen and forgotten. False when none was open.
    static bool CloseOpenUI(UIObject& vUI);
    // The back key on a message box: a box closed bare would leave the road that
    // opened it without the answer its buttons give, so its last button runs, as the
    // box's timer does, then the box goes. False when vPopup is no message box.
    bool AnswerBoxOnBack(const UIObject& vPopup);
    // Hides the edit box; it is kept for the next use.
    virtual void CloseEditBox(UIObject vUI);

    static void AddPauseCtrl(const Ref<JQ_PauseCtrl>& vCtrl);
    static void RemovePauseCtrl(const Ref<JQ_PauseCtrl>& vCtrl);
    static void RemovePauseCtrl(int iPauseID);

    // Waits, saves, quitting.

    virtual void SaveAccountAndLoadScene(Ref<JQ_SceneLoader> vLoader);
    virtual void OnFinishSAVE(Ref<JQ_SceneLoader> vLoader, UIObject vWaitUI);
    void GoBack(Ref<JQ_SceneLoader> vLoader);
    virtual void BeginAutoUpdate(JQ_AutoExitType eTYPE);
    virtual void QuitApplication();
    void QuitWithURL(std::string strURL);
    virtual void BeginNetworkWaitUI();
    virtual void CloseNetworkWaitUI();
    virtual UIObject BeginWaitUI(const std::string& strWaitUI);
    virtual void OnTouchBackButton();
    virtual void OnQuitApplication();
    virtual void CloseQuitMsgUI();
    void OpenURL(std::string strURL, CallbackList vOnClose);
    void CloseWebViewUI();
    void LinkChemi_URL();
    void HideMenus(bool bActive, UIObject vResultUI);

    // Connections.

    virtual void InitNET();
    virtual void InitGameSession();
    virtual engine::Routine ReConnectSession(Shared<JQ_Session> vHOST);
    virtual bool OnSessionLogin(Shared<JQ_Session> vHOST);
    virtual bool OnSessionLoginError(int nError);
    virtual void OnSessionClose(Shared<JQ_Session> vHOST, SOCK_ERROR eError);
    // No connection-error box is shown.
    bool CanTryConnect();
    void DoVersionErrorMSG();
    void DoLoginErrorMSG();
    void DoMaintenanceMSG();
    void ResetLoginErrorUI();
    // The retry button of the connection-error box: the box is going, so a failure of
    // the new attempt may show it again.
    void ResetReConnectUI();

    // Message boxes.

    virtual UIObject IsYetReady();
    virtual void CloseIsYetReady();
    virtual UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                                std::vector<CallbackList> vDelegates, bool bTimer);
    virtual void SimpleMessageBox(const std::string& strMSG);
    virtual UIObject MessageBox_IsyetReady(JQ_MBType eType, const std::string& strMSG,
                                           std::vector<std::string> vKEYs,
                                           std::vector<CallbackList> vDelegates);
    virtual UIObject EditBox(const std::string& strMSG, const std::string& strKEY, Shared<Callback> vEventOK);

    // Feature popups. A popup is open while its reference is present.

    virtual void OpenOptionSettingMenu();
    void OnCloseOptionSettingMenu();
    virtual void OptionSettingOpen(JQ_UseOption eActive, std::vector<JQ_UseOption> vHIDEs);
    void OnCloseOptionSetting();
    void OpenLanguageSet();
    void CloseLanguageSet();
    virtual void OpenArchivePopup();
    void OnCloseArchive();
    virtual void OpenChannelPopup();
    virtual void CloseChannelPopup();
    virtual void OpenMissionPopup();
    virtual void OpenMissionArchivePopup();
    virtual void OpenChallengeMissionPopup();
    virtual void OpenAttendPopup();
    void OnCloseAttendPopup();
    virtual void OpenMaterialsBoxPopup();
    void OnCloseMaterialBox();
    virtual void OpenTotalRanking();
    void OnCloseTotalRanking();
    virtual void OpenChattingCTRL();
    virtual void CloseChattingCTRL();
    virtual void OpenSendGoldCTRL(Shared<Callback> vCloseDelegate);
    virtual void CloseSendGoldCTRL();
    virtual void OpenReceiveGoldCTRL(Ref<JQ_LetterBoxListItemCtrl> vITEM);
    virtual void OpenEntranceCTRL();
    virtual void OpenMailPreviewCTRL();
    void CloseMailPreviewCTRL();
    void OpenMail();
    void OnLoadMailComplete();
    void OnCloseLetterBox();
    void OpenRewardInfoCTRL();
    void OnCloseRewardInfoCTRL();
    virtual Ref<JQ_MessageCtrl> CheckMsgCtrl();
    bool OnOpenSculptureExplanCTRL(Shared<Callback> vDelegate);
    bool OnCloseSculptureExplanCTRL();
    void OnOpenGuildWarPopupCTRL();
    bool OnCloseGuildWarPopupCTRL();
    static void ResetPlunderMGR();
    void OpenAncientForcePopup(Ref<JQ_SceneLoader> vSceneLoader);
    void CloseAncientForcePopup();
    bool OpenUpgradeStoneSelector(int iShopID);
    void CloseUpgradeStoneSelector();
    // The back key's turn on the popup layer while it holds anything: it closes the
    // first of the stone selector (when that lets go), a message box (answered first
    // with bAnswerBox, see AnswerBoxOnBack), the mission, mail and archive popups.
    // True when the press was spent there, a selector that holds on included; false
    // when the screen should go back instead.
    bool CloseTopPopupOnBack(bool bAnswerBox = false);
    virtual void OpenSuppressionAutoSellSetPopupUI(JQ_CallLocaleType eCallLocaleType,
                                                   Shared<Callback> vResponse);
    virtual void CloseSuppressionAutoSellSetPopupUI();
    virtual void AddJackPotUI(Shared<JQ_ResourceData> vResourceData, int iCount);
    void AddDirectValueCtrl(JQ_DirectShowType eType);
    void CheckContinuityExploreRsult();
    void SendMysteryBoxAPI(JQ_MysteryBoxPriceType eType);
    void OnClickItemChest();
    void OpenRaidSelect();
    void CloseRaidSelect();
    static void BeginLevelupLabelUI();

    // Scene shortcuts.

    virtual void OpenInventory();
    virtual void OpenShopUpgradeStone();
    virtual void OpenShopZiro();
    virtual void OpenShopLife();
    virtual void OpenShopSuppress();
    virtual void OpenShopPackage(Ref<JQ_ShopBannerCtrl> vCtrl);
    virtual void OpenGuild();
    virtual void GotoCostumeShop();
    virtual void OpenGuildTerritory(JQ_StageType eType);
    void OnClickInsertItemAtlas(Ref<JQ_SceneLoader> vSceneLoader, Ref<JQ_IndexCtrl> vCtrl);

    // Hooks for subclasses; nothing in the base.

    virtual void OnSTAGE(int iStageID, bool bActive);
    virtual void AddMissionValue(Shared<JQ_UnitBaseDB> vHostDB, JQ_MissionConditionType eType, int iValue);
    virtual void OnRewardGold(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue);
    virtual void OnRewardEXP(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue);
    virtual void OnAddGold(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue);
    virtual void OnAddEXP(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue);
    virtual void OnBoostGold(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue);
    virtual void OnBoostEXP(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue);
    virtual void OnEventGold(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue);
    virtual void OnEventEXP(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue);
    virtual void OnAddPoint(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lPoint);
    virtual void OnAddPlunderPoint(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lPoint);
    virtual void OnAddBattlePoint(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lPoint);
    virtual void OnAddDropITEM(Shared<JQ_UnitBaseDB> vHostDB, Shared<JQ_ItemBase> vITEM);
    virtual void OnAddRealTimeReward(JQ_RealTimeRaidRewardType eRewardType);
    virtual void CalcLevelOfContribution(int iDamage, Ref<JQ_UnitBase> vATTACKER);
    virtual void UpdateEVENT();
    virtual void UpdateGuildUI();
    virtual void SetUserIDinSquare(std::vector<std::int64_t> vUserIDs);
    virtual void CostumeProtected();
    virtual void CostumeChemiPartSelect();
    virtual void CostumeStatSelect();
    virtual void CostumeModifyResponse(Shared<JQ_CostumeItem> vCostume, JQ_CostumeModifyType eModifyType);
    virtual void CostumeModifyRollbackResponse();
    virtual void CostumeModifyClose(UIObject vUI);
    virtual void OpenCostumeReinforceUI(Shared<JQ_CostumeItem> vCostume, UIObject vParentUI);
    virtual void CloseCostumeReinforceUI(UIObject vUI, UIObject vParentUI, bool bClose,
                                         Shared<JQ_CostumeItem> vBeforeCostume);
    virtual void OpenCostumeAdvencementUI(Shared<JQ_CostumeItem> vCostume, UIObject vParentUI);
    virtual void CloseCostumeAdvancementUI(bool bUseAdvancement, UIObject vUI, UIObject vParentUI);
    virtual void CloseCostumeAdvancementResultUI(UIObject vUI);
    virtual void SellCostumeResponse(std::vector<std::int64_t> vSellCostumeIDs);
    virtual void CostumeEquip();
    virtual void RequestDetailInfo(std::int64_t lUserNo, std::uint8_t btGameDB, std::string strNickName);

    // Socket messages.

    virtual void OnOBJACTION_MSG(Shared<CS_OBJACTION> vMSG, CC_PROTOCOL eMSG, JQ_NetOBJType eNetObjTYPE,
                                 std::int64_t lNetObjID);
    virtual void OnSESSION_MSG(Shared<CS_BROADCASTING> vMSG, CC_PROTOCOL eMSG);
    virtual void OnCS_LEAVE_ACK(Shared<JQ_Session> vHOST, Shared<CS_LEAVE_ACK> vMSG);
    virtual void OnCS_OBJACT_LIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_OBJACT_LIST_ACK> vMSG);
    virtual void OnCS_DEFEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_DEFEND_ACK> vMSG);
    virtual void OnCS_MAINTAIN_ACK(Shared<JQ_Session> vHOST, Shared<CS_MAINTAIN_ACK> vMSG);
    virtual void OnCS_MONITEMDROP_ACK(Shared<CS_MONITEMDROP_ACK> vMSG);
    virtual void OnCS_MONSPAWN_ACK(Shared<CS_MONSPAWN_ACK> vMSG);
    virtual void OnCS_BOSSSPAWN_ACK(Shared<CS_BOSSSPAWN_ACK> vMSG);
    virtual void OnCS_GAMEROOMLIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_GAMEROOMLIST_ACK> vMSG);
    virtual void OnCC_CHAT(Shared<CC_CHAT> vMSG);
    virtual void CheckServerADMessage();
    virtual void RealTimeRaidStartREQ();
    virtual void RealTimeRaidStartACK();
    virtual void RealTimeRaidHostACK(Shared<CS_RAIDHOST_ACK> vMSG);
    virtual void ResetBattleFieldStatus(Shared<CS_BATTLEFIELDSTATUS_ACK> vMSG);
    virtual void AddCS_DEFEND_REQ(Shared<CS_DEFEND_REQ> vDefend);
    virtual void AddCS_OBJACTION(Shared<CS_OBJACTION> vObjAction);
    virtual void OnRealTimeInviteAgree(int nGroupID, int nMapID, std::int64_t lTargetID);
    virtual void OnBattleSchedule(std::vector<int> iStart, std::vector<int> iDuration);
    void OnChangeBattleFieldStatus(Shared<CS_BATTLEFIELDSTATUS_ACK> vMSG);
    Shared<JQ_BattleSchedule> GetBattleScheduleByType(JQ_BattleScheduleType eType);
    void PlunderReq(int nMapID, int nTerriGuildID, Shared<Callback> onPlunderReq);
    void OnPlunderReq(std::uint8_t btResult);
    // A closed guild-chat session never answers: its pending plunder request goes, so
    // that it blocks no later one. Other sessions change nothing.
    void DropPlunderReq(const Shared<JQ_Session>& vHOST);
    // Replaces the notice log by the backslash-separated lines of the packet, less the
    // lines the player deleted; an empty text clears both logs.
    void OnReceiveBMInfoMessage(Shared<CS_ADVERTISEMENT_ACK> vMSG);
    // The territory state changed: the hub or the stage panel refreshes its plunder
    // shortcut.
    void UpdatePlunderShortCut(Shared<CS_TERRITORY_ACK> vMSG);

    // Display helpers.

    virtual void OnSyncAPICancel();
    virtual void ResetEquipCostume(Ref<JQ_CharacterCtrl> vCharCTRL);
    virtual void CalcRightTopNotify();
    static engine::Routine OnRealtimeChangeLabelValue(Ref<engine::Label> vLabel, std::string strFormat,
                                                      std::int64_t lCurrentValue, std::int64_t lGoalValue,
                                                      float fMaxTime);
    static std::string GetGradeColorCode(JQ_ItemGradeType eType);
    static std::string GetClassSprite(JQ_ClassType eType);
    static std::string ResetReinforceColor(int iReinforce, bool bRound);
    static void ResetGuildSymbol(int iSymbol, Ref<engine::Sprite> vMark, Ref<engine::Sprite> vFrame);
    static std::map<JQ_WebLinkDataType, int> GetWebLinkData(int iLinkData);
    static bool GetClearStage(int iID);
    void SkillNewCheck();
    void SetNewArchiveIcon();
    void ResetMailIcon();
    void AddHotTimeCtrl(Ref<JQ_HottimeCtrl> vHottimeCtrl);
    void CheckEVENT();
    void DoRightTopNotify(JQ_RightTopNotify eNotify, bool IsON);
    static int RTNotifyToIndex(JQ_RightTopNotify eNotify);
    bool useDynamicGauge(JQ_UnitType eTYPE);
    bool useSpeechBubble() { return m_useSpeechBubble; }

    // Plain accessors.

    const UIObject& a_vPopupUIs() const { return m_vPopupUIs; }
    const UIObject& a_vRootUI() const { return m_vRootUI; }
    const Ref<engine::InputCamera>& a_vUICamera() const { return m_vUICamera; }
    const Ref<JQ_UserInformationCtrl>& a_vUserInformationCTRL() const { return m_vUserInformationCtrl; }
    const Ref<JQ_ChatCtrl>& a_vChattingCTRL() const { return m_vChattingCTRL; }
    void a_vChattingCTRL(Ref<JQ_ChatCtrl> vCtrl) { m_vChattingCTRL = std::move(vCtrl); }
    const Ref<JQ_TotalRankingCtrl>& a_vTotalRankingCTRL() const { return m_vRankingCTRL; }
    const Ref<JQ_SendItemtoPlayerCtrl>& a_SendGoldCTRL() const { return m_SendGoldCTRL; }
    const Ref<JQ_MissionInfoCtrl>& a_vMissionCTRL() const { return m_vMissionCTRL; }
    void a_vMissionCTRL(Ref<JQ_MissionInfoCtrl> vCtrl) { m_vMissionCTRL = std::move(vCtrl); }
    const Ref<JQ_RecevieItemToPlayerConfirmCtrl>& a_vReceiveGoldCTRL() const { return m_vReceiveGoldCTRL; }
    const Ref<JQ_RewardPopupCtrl>& a_vRewardInfoCTRL() const { return m_vRewardInfoCTRL; }
    const Ref<JQ_MysteryBoxCtrl>& a_vMysteryBoxCTRL() const { return m_vMysteryBoxCTRL; }
    void a_vMysteryBoxCTRL(Ref<JQ_MysteryBoxCtrl> vCtrl) { m_vMysteryBoxCTRL = std::move(vCtrl); }
    const Ref<JQ_ShopResultItemCtrl>& a_vShopResultCTRL() const { return m_vShopResultCtrl; }
    void a_vShopResultCTRL(Ref<JQ_ShopResultItemCtrl> vCtrl) { m_vShopResultCtrl = std::move(vCtrl); }
    const Ref<JQ_UserItemInfoCtrl>& a_vUserItemInfoCTRL() const { return m_vUserItemInfoCTRL; }
    void a_vUserItemInfoCTRL(Ref<JQ_UserItemInfoCtrl> vCtrl) { m_vUserItemInfoCTRL = std::move(vCtrl); }
    const Ref<JQ_GuildInfoPopupCtrl>& a_vGuildInfoCTRL() const { return m_vGuildInfoCTRL; }
    void a_vGuildInfoCTRL(Ref<JQ_GuildInfoPopupCtrl> vCtrl) { m_vGuildInfoCTRL = std::move(vCtrl); }
    const Ref<JQ_GuildPlunderPopupCtrl>& a_vPlunderMgrCTRL() const { return m_vPlunderMgrCTRL; }
    void a_vPlunderMgrCTRL(Ref<JQ_GuildPlunderPopupCtrl> vCtrl) { m_vPlunderMgrCTRL = std::move(vCtrl); }
    const Ref<JQ_GuildWarResultCtrl>& a_vGuildWarPopupCTRL() const { return m_vGuildWarResultCTRL; }
    void a_vGuildWarPopupCTRL(Ref<JQ_GuildWarResultCtrl> vCtrl) { m_vGuildWarResultCTRL = std::move(vCtrl); }
    const Ref<JQ_SculptureExplanCtrl>& a_vSculptureExplanCTRL() const { return m_vSculptureExplanCTRL; }
    void a_vSculptureExplanCTRL(Ref<JQ_SculptureExplanCtrl> vCtrl)
    {
        m_vSculptureExplanCTRL = std::move(vCtrl);
    }
    const Ref<JQ_ADScreenCtrl>& a_vADScreenCTRL() const { return m_vADScreenCTRL; }
    void a_vADScreenCTRL(Ref<JQ_ADScreenCtrl> vCtrl) { m_vADScreenCTRL = std::move(vCtrl); }
    const Ref<JQ_ChannelWaitingCtrl>& a_vChannelWaitingCTRL() const { return m_vChannelWaitingCTRL; }
    void a_vChannelWaitingCTRL(Ref<JQ_ChannelWaitingCtrl> vCtrl) { m_vChannelWaitingCTRL = std::move(vCtrl); }
    const Ref<JQ_BMInfoMessageCtrl>& a_vBMInfoCTRL() const { return m_vBMInfoCtrl; }
    void a_vBMInfoCTRL(Ref<JQ_BMInfoMessageCtrl> vCtrl) { m_vBMInfoCtrl = std::move(vCtrl); }
    const Shared<JQ_DirectValueData>& a_vDirectValueData() const { return m_vDirectValueData; }
    JQ_AutoUpdateMsgType a_eAutoUpdate() const { return m_eAutoUpdate; }
    void a_eAutoUpdate(JQ_AutoUpdateMsgType eValue) { m_eAutoUpdate = eValue; }
    // The plunder of the stage has ended.
    bool a_bEndPlunder() const { return m_bEndPlunder; }
    void a_bEndPlunder(bool bEnd) { m_bEndPlunder = bEnd; }
    const Ref<JQ_DirectValueCtrl>& a_vDirectValueCtrl() const { return m_vDirectValueCtrl; }
    void a_vDirectValueCtrl(Ref<JQ_DirectValueCtrl> vCtrl) { m_vDirectValueCtrl = std::move(vCtrl); }
    const Ref<JQ_ReinforceDirectCtrl>& a_vReinforceDirectCtrl() const { return m_vReinforceDirectCtrl; }
    void a_vReinforceDirectCtrl(Ref<JQ_ReinforceDirectCtrl> vCtrl)
    {
        m_vReinforceDirectCtrl = std::move(vCtrl);
    }
    const Ref<JQ_RaidSelecterCtrl>& a_vRaidSelectCTRL() const { return m_vRaidSelectCTRL; }
    const Ref<JQ_ReinforceGainListCtrl>& a_vReinforceGainListCtrl() const { return m_vReinforceGainListCtrl; }
    void a_vReinforceGainListCtrl(Ref<JQ_ReinforceGainListCtrl> vCtrl)
    {
        m_vReinforceGainListCtrl = std::move(vCtrl);
    }
    const Ref<JQ_AncientForcePopupCtrl>& a_vAncientForcePopupCTRL() const { return m_vAncientForcePopupCTRL; }
    void a_vAncientForcePopupCTRL(Ref<JQ_AncientForcePopupCtrl> vCtrl)
    {
        m_vAncientForcePopupCTRL = std::move(vCtrl);
    }
    const Ref<JQ_UpgradeStoneSelectorCtrl>& a_vUpgradeStoneSelectorCTRL() const
    {
        return m_vUpgradeStoneSelectorCTRL;
    }
    void a_vUpgradeStoneSelectorCTRL(Ref<JQ_UpgradeStoneSelectorCtrl> vCtrl)
    {
        m_vUpgradeStoneSelectorCTRL = std::move(vCtrl);
    }
    const Ref<JQ_LetterBoxCtrl>& a_vLetterBoxCTRL() const { return m_vLetterBoxCTRL; }
    const Ref<JQ_SettingLanguageCtrl>& a_vSettingLanguageCTRL() const { return m_vSettingLanguageCTRL; }
    void a_vSettingLanguageCTRL(Ref<JQ_SettingLanguageCtrl> vCtrl)
    {
        m_vSettingLanguageCTRL = std::move(vCtrl);
    }
    std::vector<Shared<JQ_GearItem>>& a_vSuppressionResultITEMs() { return m_vSuppressionResultITEMs; }
    const Ref<JQ_GuildTeamInfoPopupCtrl>& a_vGuildTeamInfoPopupCtrl() const
    {
        return m_vGuildTeamInfoPopupCtrl;
    }
    void a_vGuildTeamInfoPopupCtrl(Ref<JQ_GuildTeamInfoPopupCtrl> vCtrl)
    {
        m_vGuildTeamInfoPopupCtrl = std::move(vCtrl);
    }
    const Ref<JQ_GuildWarStatePopupCtrl>& a_vGuildWarStatePopupCtrl() const
    {
        return m_vGuildWarStatePopupCtrl;
    }
    void a_vGuildWarStatePopupCtrl(Ref<JQ_GuildWarStatePopupCtrl> vCtrl)
    {
        m_vGuildWarStatePopupCtrl = std::move(vCtrl);
    }
    // The screen runs a tutorial; the raid tutorial clears it part-way.
    bool a_bCheckTutorialProceeding() const { return m_bCheckTutorialProceeding; }
    void a_bCheckTutorialProceeding(bool bValue) { m_bCheckTutorialProceeding = bValue; }
    bool a_isMoveTutorial() const { return m_IsMoveTutorial; }
    void a_isMoveTutorial(bool bValue) { m_IsMoveTutorial = bValue; }
    const std::array<int, 3>& a_iBattleFieldBossCount() const { return m_iBattleFieldBossCount; }
    // The registry of the screen itself; the class-wide operations use the current one.
    const engine::OrderedMap<int, Ref<JQ_PauseCtrl>>& a_dicPauseCtrl() const { return m_dicPauseCtrl; }

    JQ_UIBase();
    ~JQ_UIBase() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnQuit() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // Opens a feature popup under the popup root (the root UI without one) and answers
    // its controller of kind T; a popup without one is destroyed again when
    // bDestroyWithout, else kept with an absent answer.
    template <class T> Ref<T> AddFeaturePopup(const std::string& strUI, bool bDestroyWithout);
    // Destroys the popup of a present controller and clears the reference.
    template <class T> void CloseFeaturePopup(Ref<T>& vCtrl);
    // The parent of popups: the popup root, or none so that AddDynamicUI takes the root UI.
    UIObject PopupParent() const { return m_vPopupUIs; }
    // Gives a popup without a panel, whose parent draws it with the screen, a panel over
    // every layer the screen draws outside the popups.
    void KeepPopupAboveScreen(const UIObject& vUI);

    static inline Ref<JQ_UIBase> m_vCurrentUI;
    static inline bool m_bNewSkillCheckAtOnce = false;
    static inline bool m_bHasNewSKILL = false;

    bool m_bUseBack = false;
    bool m_bUsePrev = true;
    bool m_bLockAction = false;
    bool m_bChatActive = false;
    bool m_bCannotBeTeamWithMonster = true;
    bool m_IsMoveTutorial = false;
    std::array<int, 3> m_iBattleFieldBossCount{};
    UIObject m_vContentsMoveObj;
    UIObject m_vIsYetReadyMSG;
    Ref<JQ_AutoUpdateMsgCtrl> m_vAutoUpdateMsgCTRL;
    Ref<JQ_ChannelChangeCtrl> m_vChannelCTRL;
    Ref<JQ_TotalRankingCtrl> m_vRankingCTRL;
    Ref<JQ_EntranceCtrl> m_vEntranceCTRL;
    Ref<JQ_MailPreviewMsgCtrl> m_vMailPreviewCTRL;
    Ref<JQ_UserItemInfoCtrl> m_vUserItemInfoCTRL;
    Ref<JQ_LetterBoxCtrl> m_vLetterBoxCTRL;
    Ref<JQ_MaterialBoxCtrl> m_vMaterialBoxCTRL;
    Ref<JQ_MissionInfoCtrl> m_vMissionCTRL;
    Ref<JQ_SettingMenuCtrl> m_vSettingMenuCTRL;
    Ref<JQ_SettingCtrl> m_vSettingCTRL;
    Ref<JQ_SettingLanguageCtrl> m_vSettingLanguageCTRL;
    Ref<JQ_ArchivePopupCtrl> m_vArchiveCTRL;
    Ref<JQ_ChatCtrl> m_vChattingCTRL;
    Ref<JQ_SendItemtoPlayerCtrl> m_SendGoldCTRL;
    Ref<JQ_RecevieItemToPlayerConfirmCtrl> m_vReceiveGoldCTRL;
    Ref<JQ_RewardPopupCtrl> m_vRewardInfoCTRL;
    Ref<JQ_MysteryBoxCtrl> m_vMysteryBoxCTRL;
    Ref<JQ_GuildInfoPopupCtrl> m_vGuildInfoCTRL;
    Ref<JQ_GuildWarResultCtrl> m_vGuildWarResultCTRL;
    Ref<JQ_GuildPlunderPopupCtrl> m_vPlunderMgrCTRL;
    Ref<JQ_SculptureExplanCtrl> m_vSculptureExplanCTRL;
    Ref<JQ_ADScreenCtrl> m_vADScreenCTRL;
    Ref<JQ_ChannelWaitingCtrl> m_vChannelWaitingCTRL;
    Ref<JQ_ContinuityExploreResultCtrl> m_vContinuityExploreResultCTRL;
    Ref<JQ_DirectValueCtrl> m_vDirectValueCtrl;
    Ref<JQ_ReinforceDirectCtrl> m_vReinforceDirectCtrl;
    Ref<JQ_RaidSelecterCtrl> m_vRaidSelectCTRL;
    Ref<JQ_ReinforceGainListCtrl> m_vReinforceGainListCtrl;
    Ref<JQ_AncientForcePopupCtrl> m_vAncientForcePopupCTRL;
    Ref<JQ_UpgradeStoneSelectorCtrl> m_vUpgradeStoneSelectorCTRL;
    Ref<JQ_AutoSellPopupCtrl> m_vSuppressionAutoSellSetCTRL;
    Ref<JQ_GuildTeamInfoPopupCtrl> m_vGuildTeamInfoPopupCtrl;
    Ref<JQ_GuildWarStatePopupCtrl> m_vGuildWarStatePopupCtrl;
    std::vector<Shared<CS_DEFEND_REQ>> m_vDefendPackets;
    std::vector<Shared<CS_OBJACTION>> m_vObjActPackets;
    Shared<Callback> m_OnPlunderReq;
    Ref<JQ_InAppWebViewCtrl> m_vWebViewCtrl;
    UIObject m_vVersionErrorUI;
    UIObject m_vNetworkWaitUI;
    UIObject m_vLevelLabelUI;
    UIObject m_vLoginErrorUI;
    UIObject m_vReConnectUI;
    UIObject m_vQuitMsgUI;
    Ref<JQ_ShopResultItemCtrl> m_vShopResultCtrl;
    Ref<JQ_MessageCtrl> m_vMsgCTRL;
    UIObject m_vResultCtrl;
    Shared<JQ_DirectValueData> m_vDirectValueData;
    JQ_AutoUpdateMsgType m_eAutoUpdate = JQ_AutoUpdateMsgType::None;
    std::vector<Ref<JQ_HottimeCtrl>> m_vHottimeCtrls;
    std::vector<Shared<JQ_GearItem>> m_vSuppressionResultITEMs;
    std::array<Shared<JQ_BattleSchedule>, 2> m_vBattleSCHEDULEs;
    bool m_bEndPlunder = false;
    bool m_bCheckTutorialProceeding = false;
    std::vector<UIObject> m_vDynamicUIs;
    UIObject m_vPopupUIs;
    UIObject m_vRootUI;
    Ref<engine::InputCamera> m_vUICamera;
    std::vector<bool> m_useDynamicGauge;
    bool m_useSpeechBubble = true;
    Ref<JQ_CutsceneCtrl> m_vCutScene;
    std::vector<UIObject> m_vHideMenu;
    UIObject m_vHideCamera;
    Ref<JQ_SceneLoader> m_vBackLoader;
    UIObject m_vBlackSprite;
    Ref<JQ_UserInformationCtrl> m_vUserInformationCtrl;
    Ref<JQ_TopMenuCtrl> m_vTopMenu;
    Ref<JQ_BMInfoMessageCtrl> m_vBMInfoCtrl;
    engine::OrderedMap<int, Ref<JQ_PauseCtrl>> m_dicPauseCtrl;
    std::string m_strQuitURL;
};

template <class T> Ref<T> JQ_UIBase::AddFeaturePopup(const std::string& strUI, bool bDestroyWithout)
{
    auto vUI = AddDynamicUI(strUI, PopupParent(), {});
    if (!vUI) {
        return nullptr;
    }
    auto vCtrl = vUI->template GetComponent<T>();
    if (!vCtrl && bDestroyWithout) {
        DestroyUI(vUI);
    }
    return vCtrl;
}

template <class T> void JQ_UIBase::CloseFeaturePopup(Ref<T>& vCtrl)
{
    if (auto vOpen = vCtrl.TryLock()) {
        DestroyUI(vOpen->GetObject());
    }
    vCtrl = nullptr;
}
