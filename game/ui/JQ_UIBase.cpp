/*
 * Holds what the UI screens share: the handle to the current screen, wait screens and message
 * boxes, input blocking, the back button, quitting, web pages and menu hiding. OnCreate sets up
 * the screen and then makes it current; the queries at the top go through that handle and fall
 * back to a fixed answer when no screen is there. Wait screens and the update message switch the
 * UI camera off, so whatever ends them has to switch it on again. Scene changes go through a
 * loader, after an account save where one is asked for.
 */
#include "game/ui/JQ_UIBase.h"

#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "engine/device/UrlOpener.h"
#include "engine/scene/World.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_InAppWebViewCtrl.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/shop/JQ_ShopBannerCtrl.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/ui/JQ_AutoUpdateMsgCtrl.h"
#include "game/ui/JQ_DirectValueData.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_PauseCtrl.h"
#include "game/ui/JQ_TopMenuCtrl.h"

ENGINE_DESCRIBE(JQ_UIBase, FIELD(m_bUseBack), FIELD(m_bUsePrev), FIELD(m_vDynamicUIs), FIELD(m_vPopupUIs),
                FIELD(m_vRootUI), FIELD(m_vUICamera), FIELD(m_useDynamicGauge), FIELD(m_useSpeechBubble),
                FIELD(m_vHideMenu), FIELD(m_vHideCamera), FIELD(m_vBackLoader), FIELD(m_vBlackSprite),
                FIELD(m_vTopMenu), METHOD(OnEnableUICamera), METHOD(OnDisableUICamera), METHOD(OnFinishSAVE),
                METHOD(QuitApplication), METHOD(QuitWithURL), METHOD(OnQuitApplication),
                METHOD(CloseQuitMsgUI), METHOD(CloseIsYetReady), METHOD(CloseEditBox), METHOD(CloseWebViewUI),
                METHOD(LinkChemi_URL), METHOD(InitGameSession), METHOD(ResetLoginErrorUI),
                METHOD(ResetReConnectUI), METHOD(OpenOptionSettingMenu), METHOD(OnCloseOptionSettingMenu),
                METHOD(OnCloseOptionSetting), METHOD(OpenLanguageSet), METHOD(CloseLanguageSet),
                METHOD(OpenArchivePopup), METHOD(OnCloseArchive), METHOD(OpenChannelPopup),
                METHOD(CloseChannelPopup), METHOD(OpenMissionPopup), METHOD(OpenMissionArchivePopup),
                METHOD(OpenChallengeMissionPopup), METHOD(OpenAttendPopup), METHOD(OnCloseAttendPopup),
                METHOD(OpenMaterialsBoxPopup), METHOD(OnCloseMaterialBox), METHOD(OpenTotalRanking),
                METHOD(OnCloseTotalRanking), METHOD(OpenChattingCTRL), METHOD(CloseChattingCTRL),
                METHOD(CloseSendGoldCTRL), METHOD(OpenEntranceCTRL), METHOD(CloseMailPreviewCTRL),
                METHOD(OpenMail), METHOD(OnLoadMailComplete), METHOD(OnCloseLetterBox),
                METHOD(OpenRewardInfoCTRL), METHOD(OnCloseRewardInfoCTRL), METHOD(OnCloseSculptureExplanCTRL),
                METHOD(OnOpenGuildWarPopupCTRL), METHOD(OnCloseGuildWarPopupCTRL),
                METHOD(CloseAncientForcePopup), METHOD(CloseUpgradeStoneSelector),
                METHOD(CloseSuppressionAutoSellSetPopupUI), METHOD(CheckContinuityExploreRsult),
                METHOD(SendMysteryBoxAPI), METHOD(OnClickItemChest), METHOD(OpenRaidSelect),
                METHOD(CloseRaidSelect), METHOD(OpenInventory), METHOD(OpenShopUpgradeStone),
                METHOD(OpenShopZiro), METHOD(OpenShopLife), METHOD(OpenShopSuppress), METHOD(OpenShopPackage),
                METHOD(OpenGuild), METHOD(GotoCostumeShop), METHOD(OpenGuildTerritory),
                METHOD(OnClickInsertItemAtlas), METHOD(GoBack), METHOD(OpenAncientForcePopup),
                METHOD(OpenUpgradeStoneSelector), METHOD(CostumeProtected), METHOD(CostumeChemiPartSelect),
                METHOD(CostumeStatSelect), METHOD(CostumeModifyRollbackResponse), METHOD(CostumeModifyClose),
                METHOD(CloseCostumeAdvancementUI), METHOD(CloseCostumeAdvancementResultUI),
                METHOD(SellCostumeResponse), METHOD(CostumeEquip), METHOD(RequestDetailInfo))

JQ_UIBase::JQ_UIBase() : m_vDirectValueData(Shared<JQ_DirectValueData>::Make()) {}

JQ_UIBase::~JQ_UIBase() = default;

// The value count stands for no stage. It is the answer both without a current screen and from a
// screen that keeps the base a_eStageType, so a caller can't tell the two apart.
JQ_StageType JQ_UIBase::a_eStageTYPE()
{
    auto vCurrent = m_vCurrentUI.TryLock();
    return vCurrent ? vCurrent->a_eStageType() : JQ_StageType::count;
}

bool JQ_UIBase::a_bCanUseNET()
{
    auto vCurrent = m_vCurrentUI.TryLock();
    return vCurrent && vCurrent->a_bUseNET();
}

bool JQ_UIBase::a_bCanWaitForNET()
{
    auto vCurrent = m_vCurrentUI.TryLock();
    return vCurrent && vCurrent->a_bWaitForNET();
}

bool JQ_UIBase::a_bLockAction()
{
    auto vCurrent = m_vCurrentUI.TryLock();
    return vCurrent && vCurrent->m_bLockAction;
}

// Without a screen the factor is 1, the same as the base a_fDR gives.
float JQ_UIBase::a_fActionDR()
{
    auto vCurrent = m_vCurrentUI.TryLock();
    return vCurrent ? vCurrent->a_fDR() : 1.0f;
}

// A missing screen answers true here, where the other yes-or-no queries answer false: the
// restriction holds until a current screen says otherwise.
bool JQ_UIBase::a_bCannotBeTeamWithMonster()
{
    auto vCurrent = m_vCurrentUI.TryLock();
    return !vCurrent || vCurrent->m_bCannotBeTeamWithMonster;
}

JQ_NetOBJType JQ_UIBase::a_eNetHostTYPE()
{
    return JQ_NetOBJType::MainUI;
}

JQ_StageType JQ_UIBase::a_eStageType()
{
    return JQ_StageType::count;
}

float JQ_UIBase::a_fDR()
{
    return 1.0f;
}

// Follows a_bUseNET instead of holding a value of its own, so the base class answers false to
// both.
bool JQ_UIBase::a_bWaitForNET()
{
    return a_bUseNET();
}

bool JQ_UIBase::a_bUseNET()
{
    return false;
}

bool JQ_UIBase::a_bUseBack()
{
    return m_bUseBack;
}

bool JQ_UIBase::a_bUsePrev()
{
    return m_bUsePrev;
}

Ref<JQ_TopMenuCtrl> JQ_UIBase::a_vTopMenu()
{
    return m_vTopMenu;
}

void JQ_UIBase::OnCreate()
{
    JQ_OBJBase::OnCreate();
    InitUI();
    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        vMissionMGR->CheckCompleteArchive();
    }
    // The screen becomes current only after InitUI has registered its root UI, so code that
    // reaches it through the handle finds the root in place. CheckCompleteArchive still runs with
    // the former handle.
    m_vCurrentUI = SelfAs<JQ_UIBase>();
    OpenMailPreviewCTRL();
}

void JQ_UIBase::OnDestroy()
{
    JQ_OBJBase::OnDestroy();
    // Only the screen that is current clears it: an older screen that goes later
    // leaves the newer one in place.
    if (m_vCurrentUI.TryLock().get() == this) {
        m_vCurrentUI = nullptr;
    }
    m_vHottimeCtrls.clear();
}

void JQ_UIBase::OnQuit()
{
    JQ_OBJBase::OnQuit();
    // The address is filled only by QuitWithURL, so an ordinary quit opens nothing. A failed open
    // is logged and doesn't hold up the quit.
    if (!m_strQuitURL.empty()) {
        if (auto vOpened = engine::UrlOpener::Instance().Open(m_strQuitURL); !vOpened) {
            engine::Log::Warning("JQ_UIBase", vOpened.Error());
        }
    }
}

void JQ_UIBase::OnStart() {}

void JQ_UIBase::OnFixedStep() {}

void JQ_UIBase::OnFrame()
{
    SetNewArchiveIcon();
    OnTouchBackButton();
}

void JQ_UIBase::OnLateFrame() {}

void JQ_UIBase::InitUI()
{
    RegUI(m_vRootUI, {});
}

// This sets a state and doesn't count requests: a single true undoes any number of earlier false
// calls. Code that closes one blocking element must therefore consider whether another still needs
// input off, as CloseQuitMsgUI does.
void JQ_UIBase::EnableINPUT(bool bEnable)
{
    if (m_vUICamera) {
        m_vUICamera->SetEnabled(bEnable);
    }
}

void JQ_UIBase::OnEnableUICamera()
{
    EnableINPUT(true);
}

void JQ_UIBase::OnDisableUICamera()
{
    EnableINPUT(false);
}

UIObject JQ_UIBase::BeginWaitUI(const std::string& strWaitUI)
{
    // Without a popup root AddDynamicUI takes the root UI.
    return AddDynamicUI(strWaitUI, m_vPopupUIs, {});
}

void JQ_UIBase::BeginNetworkWaitUI()
{
    // Only one network wait screen exists at a time. Three calls in a row create one, and a single
    // CloseNetworkWaitUI ends it, so the calls need not be paired.
    if (m_vNetworkWaitUI || !a_bUseNET()) {
        return;
    }
    m_vNetworkWaitUI = BeginWaitUI(JQ_Constant::m_strWaitUI);
    EnableINPUT(false);
}

void JQ_UIBase::CloseNetworkWaitUI()
{
    // The early return matters for input too: a close without an open wait screen must not switch
    // on the camera that something else has switched off.
    if (!m_vNetworkWaitUI) {
        return;
    }
    DestroyUI(m_vNetworkWaitUI);
    m_vNetworkWaitUI = nullptr;
    EnableINPUT(true);
}

void JQ_UIBase::SaveAccountAndLoadScene(Ref<JQ_SceneLoader> vLoader)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    // Without an account controller nothing happens at all: no wait screen appears and the scene
    // is not loaded.
    if (!vAccount) {
        return;
    }
    // This wait screen is kept in no member. It travels through the callback to OnFinishSAVE,
    // which closes it, so it stays apart from the one in m_vNetworkWaitUI.
    auto vWaitUI = BeginWaitUI(JQ_Constant::m_strWaitUI);
    StartRoutine(
        vAccount->Save(ENGINE_CALLBACK(SelfAs<JQ_UIBase>(), JQ_UIBase, OnFinishSAVE, vLoader, vWaitUI)));
}

void JQ_UIBase::OnFinishSAVE(Ref<JQ_SceneLoader> vLoader, UIObject vWaitUI)
{
    // The load is requested before the wait screen closes, so the screen stays covered up to that
    // point. A null loader makes this a plain save.
    if (vLoader) {
        vLoader->LoadScene();
    }
    CloseUI(vWaitUI);
}

void JQ_UIBase::GoBack(Ref<JQ_SceneLoader> vLoader)
{
    if (vLoader) {
        vLoader->GoBACK();
    }
}

void JQ_UIBase::BeginAutoUpdate(JQ_AutoExitType eTYPE)
{
    // While one update message is held, further calls are ignored, even with another exit type.
    if (m_vAutoUpdateMsgCTRL) {
        return;
    }
    auto vUI = AddDynamicUI(JQ_Constant::m_strAutoUpdateMsg, m_vPopupUIs, {});
    if (!vUI) {
        return;
    }
    auto vCtrl = vUI->GetComponent<JQ_AutoUpdateMsgCtrl>();
    if (!vCtrl) {
        DestroyUI(vUI);
        return;
    }
    // State and input change only once the popup and its controller are both there. An early
    // return above thus never leaves input off with no message to show for it.
    m_vAutoUpdateMsgCTRL = vCtrl;
    m_eAutoUpdate = JQ_AutoUpdateMsgType::General;
    EnableINPUT(false);
    vCtrl->ResetAutoUpdateMsg(eTYPE);
}

void JQ_UIBase::OnTouchBackButton()
{
    // An open quit box takes precedence: going back would leave the screen under the question.
    if (engine::Input::BackPressed() && !m_vQuitMsgUI && m_vBackLoader) {
        m_vBackLoader->GoBACK();
    }
}

void JQ_UIBase::OnQuitApplication()
{
    if (m_vQuitMsgUI) {
        return;
    }
    auto vSelf = SelfAs<JQ_UIBase>();
    // Captions and callback lists match by position. Continue comes first and only clears the box
    // handle; quit clears it and then ends the application.
    m_vQuitMsgUI = MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_quit_game"),
                              {"text_key_ui_continue", "text_key_ui_quit"},
                              {{ENGINE_CALLBACK(vSelf, JQ_UIBase, CloseQuitMsgUI)},
                               {ENGINE_CALLBACK(vSelf, JQ_UIBase, CloseQuitMsgUI),
                                ENGINE_CALLBACK(vSelf, JQ_UIBase, QuitApplication)}},
                              true);
}

void JQ_UIBase::CloseQuitMsgUI()
{
    // The box's closing turns input back on; the network wait screen still wants it off.
    if (m_vNetworkWaitUI) {
        EnableINPUT(false);
    }
    // With the handle empty, the back button works again and OnQuitApplication can open a new box.
    m_vQuitMsgUI = nullptr;
}

void JQ_UIBase::QuitApplication()
{
    engine::World::Quit();
}

void JQ_UIBase::QuitWithURL(std::string strURL)
{
    // The address has to be stored before quitting starts, since OnQuit reads it.
    m_strQuitURL = std::move(strURL);
    QuitApplication();
}

void JQ_UIBase::OpenURL(std::string strURL, CallbackList vOnClose)
{
    // The web view is created once, under the popup root of the current screen, and reused: later
    // calls only give it a new address and close list. When there is no screen, popup or
    // controller, the method returns without running vOnClose.
    if (!m_vWebViewCtrl) {
        auto vCurrent = m_vCurrentUI.TryLock();
        if (!vCurrent) {
            return;
        }
        auto vUI = vCurrent->AddDynamicUI(JQ_Constant::m_strInAppWebView, vCurrent->m_vPopupUIs, {});
        if (!vUI) {
            return;
        }
        auto vCtrl = vUI->GetComponent<JQ_InAppWebViewCtrl>();
        if (!vCtrl) {
            vCurrent->DestroyUI(vUI);
            return;
        }
        m_vWebViewCtrl = vCtrl;
    }
    m_vWebViewCtrl->ResetWebView(std::move(strURL), std::move(vOnClose));
}

void JQ_UIBase::CloseWebViewUI()
{
    if (m_vWebViewCtrl) {
        m_vWebViewCtrl->DoCLOSE();
        // Letting go of the controller makes the next OpenURL create a fresh web view.
        m_vWebViewCtrl = nullptr;
    }
}

void JQ_UIBase::LinkChemi_URL()
{
    if (auto vCurrent = m_vCurrentUI.TryLock()) {
        // The address comes from the localization table, so it can differ by language.
        vCurrent->OpenURL(engine::Localization::Get(m_strChemiKEY), {});
    }
}

// True hides the listed menus and the result UI and turns on m_vHideCamera; false does the
// reverse.
void JQ_UIBase::HideMenus(bool bActive, UIObject vResultUI)
{
    for (const auto& vMenu : m_vHideMenu) {
        if (vMenu) {
            vMenu->SetActive(!bActive);
        }
    }
    if (m_vHideCamera) {
        m_vHideCamera->SetActive(bActive);
    }
    // The first result UI passed is kept and later ones are ignored while it is held. After a call
    // with A, a call with B still switches A.
    if (!m_vResultCtrl) {
        m_vResultCtrl = vResultUI;
    }
    if (m_vResultCtrl) {
        m_vResultCtrl->SetActive(!bActive);
    }
    if (!m_vChattingCTRL) {
        return;
    }
    auto vChat = m_vChattingCTRL->GetObject();
    // The flag records that an open chat was hidden here. With it unset, a chat that was already
    // closed is left alone, so a later call with false doesn't open it. Once set, the chat follows
    // the menus through the second branch.
    if (!m_bChatActive && bActive && vChat->IsActiveSelf()) {
        m_bChatActive = true;
        vChat->SetActive(false);
    } else if (m_bChatActive) {
        vChat->SetActive(!bActive);
    }
}
