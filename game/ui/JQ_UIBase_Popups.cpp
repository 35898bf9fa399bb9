// Dynamic UI, the pause registry, the feature popups and the scene shortcuts.

#include <algorithm>

#include <glm/vec3.hpp>

#include "engine/core/Format.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ContinuityReward.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/foundation/JQ_SettingCtrl.h"
#include "game/foundation/JQ_SettingLanguageCtrl.h"
#include "game/foundation/JQ_SettingMenuCtrl.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildPlunderPopupCtrl.h"
#include "game/guild/JQ_GuildWarResultCtrl.h"
#include "game/hub/JQ_ChannelChangeCtrl.h"
#include "game/hub/JQ_ContinuityExploreResultCtrl.h"
#include "game/hub/JQ_EntranceCtrl.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hud/JQ_RewardPopupCtrl.h"
#include "game/inventory/JQ_AutoSellPopupCtrl.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/inventory/JQ_MaterialBoxCtrl.h"
#include "game/inventory/JQ_ShiftItemCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/missions/JQ_ArchivePopupCtrl.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_GAMEROOMLIST_REQ.h"
#include "game/pvp/JQ_RaidSelecterCtrl.h"
#include "game/shop/JQ_JackPotCtrl.h"
#include "game/shop/JQ_MysteryBoxCtrl.h"
#include "game/shop/JQ_ShopBannerCtrl.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_UpgradeStoneSelectorCtrl.h"
#include "game/skills/JQ_AncientForcePopupCtrl.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/social/JQ_LetterBoxListItemCtrl.h"
#include "game/social/JQ_MailPreviewMsgCtrl.h"
#include "game/social/JQ_RecevieItemToPlayerConfirmCtrl.h"
#include "game/social/JQ_SculptureExplanCtrl.h"
#include "game/social/JQ_SendItemtoPlayerCtrl.h"
#include "game/social/JQ_TotalRankingCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_MessageCtrl.h"
#include "game/ui/JQ_DirectValueCtrl.h"
#include "game/ui/JQ_DirectValueData.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/ui/JQ_PauseCtrl.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// Paths of popups opened in this file. The other prefab paths used below come from JQ_Constant.
constexpr const char* kLanguageListUI = "Prefabs/UI/Common/popup_language_list";
constexpr const char* kLetterBoxUI = "Prefabs/UI/Common/popup_letterbox";
constexpr const char* kRewardInfoUI = "Prefabs/UI/Common/popup_reward_info";
constexpr const char* kGuildWarResultUI = "Prefabs/UI/Common/popup_guild_war_result";
constexpr const char* kGuildPlunderUI = "Prefabs/UI/Guild/popup_guild_plunder";
constexpr const char* kAncientForceSelectUI = "Prefabs/UI/Common/popup_ancientforce_select";
constexpr const char* kUpgradeStoneSelectorUI = "Prefabs/UI/Common/popup_upgrade_stone_selector";
constexpr const char* kAutoSellUI = "Prefabs/UI/Common/popup_set_autosell";
constexpr const char* kJackPotUI = "Prefabs/UI/Common/popup_jackpot_ui";
constexpr const char* kDirectValueUI = "Prefabs/UI/Common/popup_direct_value";
constexpr const char* kContinuityResultUI = "Prefabs/UI/Common/popup_continuity_result_info";
constexpr const char* kRaidSelectUI = "Prefabs/UI/NPCMenu/popup_raid_select";

// Handed to the mail preview together with the mail count in OpenMailPreviewCTRL.
constexpr float kMailPreviewSeconds = 5.0f;
// The raid selector opens once a character has cleared this stage.
constexpr int kRaidUnlockStageID = 30500;
// OpenRaidSelect walks the slots 0, 1 and 2 of the account.
constexpr int kCharacterSlotCount = 3;
constexpr int kMysteryBoxZiroShopID = 301002;
// Stands in for the price only when the shop has no entry for kMysteryBoxZiroShopID. It reaches
// the question text in OnClickItemChest and is not passed to the box.
constexpr int kMysteryBoxZiroPrice = 300;

// Values of enums whose full lists belong to other parts of the game.
constexpr auto kMissionDaily = JQ_MissionType{0};
constexpr auto kMissionLoop = JQ_MissionType{3};
constexpr auto kShopTabUpgradeStone = JQ_ShopTabType{1};
constexpr auto kShopTabAdvPoint = JQ_ShopTabType{2};
constexpr auto kShopTabSuppBoost = JQ_ShopTabType{3};
constexpr auto kShopTabPackage = JQ_ShopTabType{5};
constexpr auto kShopTabJewel = JQ_ShopTabType{6};
constexpr auto kGoodsUpgradeStoneBundle = JQ_ShopGoodsType{36};
constexpr auto kResourceMysteryBoxKey = JQ_ResourceType{501};
constexpr auto kMysteryBoxPriceKey = JQ_MysteryBoxPriceType{0};
constexpr auto kMysteryBoxPriceZiro = JQ_MysteryBoxPriceType{1};
constexpr auto kGuildFrameBattle = JQ_GuildInnerFrameKind{102};

// Does nothing when there is no resource manager, so the scene shortcuts below can call it without
// a check of their own.
void LoadSceneDirect(const std::string& strScene)
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadScene(strScene, {}, {}, glm::vec3(0.0f), glm::vec3(0.0f));
    }
}

// Leaves the wanted tab in the shop manager. The shortcuts call it before LoadSceneDirect, so the
// choice is already stored when the load of the shop scene is asked for.
void SetShopTab(JQ_ShopTabType eTab)
{
    if (auto vShopMGR = JQ_ShopMGR::a_inst()) {
        vShopMGR->a_eShopCallTabType(eTab);
    }
}

// A registry entry that no longer names a live control: its popup was destroyed
// without going through DestroyUI.
bool IsGone(const Ref<JQ_PauseCtrl>& vCtrl)
{
    auto vLive = vCtrl.TryLock();
    if (!vLive || vLive->IsDestroyed()) {
        return true;
    }
    // Destroy marks the object, and everything under it, at once; its components
    // follow at the end of the frame.
    auto vObject = vLive->GetObject().TryLock();
    // A control that can still be reached but has lost its object counts as gone too.
    return !vObject || vObject->IsDestroyed();
}

} // namespace

// Dynamic UI.

UIObject JQ_UIBase::AddDynamicUI(const std::string& strUI, UIObject vParent, std::string strIndex)
{
    // Returns null when there is no resource manager or the prefab can't be instantiated. On
    // success the object overload below has already parented and registered the new UI, so the
    // caller must not register it again.
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vUI = vResMGR ? vResMGR->InstantiateObject(strUI) : nullptr;
    if (vUI) {
        AddDynamicUI(vUI, std::move(vParent), std::move(strIndex));
    }
    return vUI;
}

// Makes a copy of an entry of m_vDynamicUIs instead of loading by path. The entry itself stays in
// the list as the template for later calls.
UIObject JQ_UIBase::AddDynamicUI(int iDynamicUI, UIObject vParent, std::string strIndex)
{
    // With three entries the valid indexes are 0 to 2, so -1 and 3 give null, and so does an entry
    // that was left empty. The range test has to come first, since it guards the element access
    // after it.
    if (iDynamicUI < 0 || iDynamicUI >= static_cast<int>(m_vDynamicUIs.size()) ||
        !m_vDynamicUIs[iDynamicUI]) {
        return nullptr;
    }
    auto vUI = engine::Object::Instantiate(m_vDynamicUIs[iDynamicUI]);
    if (vUI) {
        AddDynamicUI(vUI, std::move(vParent), std::move(strIndex));
    }
    return vUI;
}

// Both creating overloads end here. The parent is set first because the depth step reads it, and
// registration comes last, once the UI is in its place in the tree.
void JQ_UIBase::AddDynamicUI(UIObject vUI, UIObject vParent, std::string strIndex)
{
    if (!vUI) {
        return;
    }
    // Without a parent from the caller the UI hangs under this screen's root.
    vUI->SetParent(vParent ? vParent : m_vRootUI, false);
    // Only a direct child of the popup root gets a depth of its own. When the screen has no popup
    // root, m_vRootUI takes that part. A UI hung anywhere else, deeper in the tree, is left as its
    // prefab made it.
    if (vUI->Parent() && vUI->Parent() == (m_vPopupUIs ? m_vPopupUIs : m_vRootUI)) {
        KeepPopupAboveScreen(vUI);
    }
    RegUI(vUI, std::move(strIndex));
}

// Gives the popup a panel one above the deepest panel of the screen and lifts its inner panels
// above that. If the screen has panels at 0, 3 and 7, the popup gets 8; inner panels at 1 and 4
// are shifted by 8 to 9 and 12. The popup must already have a parent, because the popup root is
// read from it.
void JQ_UIBase::KeepPopupAboveScreen(const UIObject& vUI)
{
    // A popup that brings its own panel keeps the depth set in it.
    if (vUI->GetComponent<engine::Panel>()) {
        return;
    }
    // A popup root with a panel of its own draws its popups over the screen already.
    const UIObject vPopups = vUI->Parent();
    // The upward search can return a panel on the popup root itself, which is why the next test
    // compares the objects.
    auto vAbove = vPopups->GetComponentInParent<engine::Panel>();
    if (vAbove && vAbove->GetObject() == vPopups) {
        return;
    }
    const UIObject vScreen = vUI->Root();
    // The enclosing panel sets the starting value. With none the count starts at 0, so the popup
    // gets at least depth 1.
    int iDeepest = vAbove ? vAbove->Depth() : 0;
    for (const auto& vPanel : engine::Panel::AllInOrder()) {
        const UIObject vObject = vPanel ? vPanel->GetObject() : nullptr;
        // Only panels of the same tree count, and among them those on or under the popup root are
        // left out. Popups that are already open therefore don't push the depth up, and the result
        // depends on the screen alone.
        if (!vObject || (!(vObject == vScreen) && !vObject->IsChildOf(vScreen)) || vObject == vPopups ||
            vObject->IsChildOf(vPopups)) {
            continue;
        }
        iDeepest = std::max(iDeepest, vPanel->Depth());
    }
    const int iDepth = iDeepest + 1;
    // The popup's inner panels (its lists) keep their order, all above its own.
    const auto vInner = vUI->GetComponentsInChildren<engine::Panel>(true);
    // Starting at iDepth + 1 keeps the shift below from turning negative. With iDepth 8 and a
    // lowest inner panel at 12, iLowest stays 9, the shift is 0 and the inner panels keep their
    // depths.
    int iLowest = iDepth + 1;
    for (const auto& vPanel : vInner) {
        iLowest = std::min(iLowest, vPanel->Depth());
    }
    for (const auto& vPanel : vInner) {
        // The same shift is added to each inner panel, so the distances between them stay as they
        // were. The lowest one lands on iDepth + 1 when it was below that.
        vPanel->SetDepth(vPanel->Depth() + (iDepth + 1 - iLowest));
    }
    // Added only after the inner panels were collected and shifted. Added earlier, this panel
    // could be found by the search and moved along with them.
    vUI->AddComponent<engine::Panel>()->SetDepth(iDepth);
}

// A UI without a JQ_PauseCtrl passes through without effect, because AddPauseCtrl ignores an empty
// reference.
void JQ_UIBase::RegUI(UIObject vUI, std::string strIndex)
{
    if (vUI) {
        AddPauseCtrl(vUI->GetComponent<JQ_PauseCtrl>());
    }
}

void JQ_UIBase::UnregUI(UIObject vUI)
{
    if (vUI) {
        RemovePauseCtrl(vUI->GetComponent<JQ_PauseCtrl>());
    }
}

// The usual way to remove a dynamic UI. The pause entry goes first, while the control can still be
// looked up on the object. Without that step the entry would stay until a_bCanPlay next sweeps the
// registry.
void JQ_UIBase::DestroyUI(UIObject vUI)
{
    if (!vUI) {
        return;
    }
    UnregUI(vUI);
    engine::Object::Destroy(vUI);
}

// Returns true when the popup was a message box and has been dealt with here. False means that
// nothing was done and the caller still has to handle the back button for this popup.
bool JQ_UIBase::AnswerBoxOnBack(const UIObject& vPopup)
{
    auto vBox = vPopup ? vPopup->GetComponent<JQ_MessageBoxCtrl>() : nullptr;
    if (!vBox) {
        return false;
    }
    // Back counts as a press of the box's last button, so that button's callback runs.
    vBox->OnExcute(vBox->GetLastButton());
    // The callback may already have destroyed the box, and in that case there is nothing left to
    // remove.
    if (!vPopup->IsDestroyed()) {
        // Its button has answered it: going away must not dismiss it again.
        vBox->ResetDestroyFlag();
        DestroyUI(vPopup);
    }
    return true;
}

// Returns true if vUI held something. The caller's own handle is emptied, so a second call with
// the same handle returns false.
bool JQ_UIBase::CloseOpenUI(UIObject& vUI)
{
    if (!vUI) {
        return false;
    }
    if (auto vCurrent = a_vCurrentUI()) {
        vCurrent->DestroyUI(vUI);
    }
    vUI = nullptr;
    return true;
}

// Hides the box without destroying it, so the same object can be activated again later.
void JQ_UIBase::CloseEditBox(UIObject vUI)
{
    if (vUI) {
        vUI->SetActive(false);
    }
}

// The pause registry.

void JQ_UIBase::AddPauseCtrl(const Ref<JQ_PauseCtrl>& vCtrl)
{
    auto vCurrent = m_vCurrentUI.TryLock();
    auto vLive = vCtrl.TryLock();
    // There is nothing to register on without a current UI, and a control that is no longer alive
    // has no flags or ID to read.
    if (!vCurrent || !vLive) {
        return;
    }
    // A popup can pause in one mode and not in the other. One that pauses only in single play is
    // not entered while the network is in use, and so doesn't hold up play there. The choice is
    // made once, at registration.
    const bool bPauses = a_bCanUseNET() ? vLive->a_bPauseOnNetwork() : vLive->a_bPauseOnSingle();
    if (bPauses) {
        // The entry goes to the current UI's registry, even when another UI object made the popup.
        // Entries are keyed by pause ID: two controls with ID 7 leave one entry, held by the later
        // one, and a single removal of 7 clears it.
        vCurrent->m_dicPauseCtrl.insert_or_assign(vLive->GetPauseID(), vCtrl);
    }
}

void JQ_UIBase::RemovePauseCtrl(const Ref<JQ_PauseCtrl>& vCtrl)
{
    // The ID is read from the control, so it must still be alive. The entry of a dead control is
    // left for the sweep in a_bCanPlay.
    if (auto vLive = vCtrl.TryLock()) {
        RemovePauseCtrl(vLive->GetPauseID());
    }
}

void JQ_UIBase::RemovePauseCtrl(int iPauseID)
{
    if (auto vCurrent = m_vCurrentUI.TryLock()) {
        // Erasing an ID that isn't there does nothing, so a popup that was never entered because
        // it doesn't pause in this mode can be removed the same way.
        vCurrent->m_dicPauseCtrl.erase(iPauseID);
    }
}

// Play may go on only when there is a current UI and its registry is empty. The query also changes
// the registry, since it drops entries of destroyed popups before it answers.
bool JQ_UIBase::a_bCanPlay()
{
    auto vCurrent = m_vCurrentUI.TryLock();
    if (!vCurrent) {
        return false;
    }
    // A pausing popup destroyed by its own timer or with its parent never passed
    // through DestroyUI; its entry would otherwise pause play for good.
    auto& dicPause = vCurrent->m_dicPauseCtrl;
    for (auto vEntry = dicPause.begin(); vEntry != dicPause.end();) {
        // Erase returns the entry after the removed one, so the iterator is stepped by hand only
        // past a live entry. Stepping after an erase as well would skip an entry.
        vEntry = IsGone(vEntry->second) ? dicPause.erase(vEntry) : std::next(vEntry);
    }
    return dicPause.empty();
}

// Feature popups.

void JQ_UIBase::OpenOptionSettingMenu()
{
    // One menu at a time: a call while it is open changes nothing.
    if (m_vSettingMenuCTRL) {
        return;
    }
    m_vSettingMenuCTRL = AddFeaturePopup<JQ_SettingMenuCtrl>(JQ_Constant::m_strSettingMenuUI, true);
    if (m_vSettingMenuCTRL) {
        m_vSettingMenuCTRL->ResetHostUI(SelfAs<JQ_UIBase>());
    }
}

void JQ_UIBase::OnCloseOptionSettingMenu()
{
    CloseFeaturePopup(m_vSettingMenuCTRL);
}

void JQ_UIBase::OptionSettingOpen(JQ_UseOption eActive, std::vector<JQ_UseOption> vHIDEs)
{
    // While the popup is open a further call is ignored, and with it the new eActive and vHIDEs.
    if (m_vSettingCTRL) {
        return;
    }
    m_vSettingCTRL = AddFeaturePopup<JQ_SettingCtrl>(JQ_Constant::m_strSettingPopupUI, true);
    if (m_vSettingCTRL) {
        m_vSettingCTRL->InitializationSetting(eActive, std::move(vHIDEs));
    }
}

void JQ_UIBase::OnCloseOptionSetting()
{
    CloseFeaturePopup(m_vSettingCTRL);
}

void JQ_UIBase::OpenLanguageSet()
{
    if (!m_vSettingLanguageCTRL) {
        m_vSettingLanguageCTRL = AddFeaturePopup<JQ_SettingLanguageCtrl>(kLanguageListUI, true);
    }
}

void JQ_UIBase::CloseLanguageSet()
{
    CloseFeaturePopup(m_vSettingLanguageCTRL);
}

void JQ_UIBase::OpenArchivePopup()
{
    if (!m_vArchiveCTRL) {
        m_vArchiveCTRL = AddFeaturePopup<JQ_ArchivePopupCtrl>(JQ_Constant::m_strArchivePopupUI, false);
    }
}

void JQ_UIBase::OnCloseArchive()
{
    CloseFeaturePopup(m_vArchiveCTRL);
}

void JQ_UIBase::OpenChannelPopup()
{
    if (m_vChannelCTRL) {
        return;
    }
    m_vChannelCTRL = AddFeaturePopup<JQ_ChannelChangeCtrl>(JQ_Constant::m_strChannelPopupUI, false);
    if (!m_vChannelCTRL) {
        return;
    }
    // The reply fills the popup.
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetworkCtrl = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    // Without a host for the game rooms no request is sent, and the popup stays open without a
    // reply to fill it.
    if (auto vHost = vNetworkCtrl ? vNetworkCtrl->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr) {
        CS_GAMEROOMLIST_REQ().Send(vHost);
    }
}

void JQ_UIBase::CloseChannelPopup()
{
    CloseFeaturePopup(m_vChannelCTRL);
}

// The mission, mission archive, challenge and attendance popups all share m_vMissionCTRL and
// differ in the prefab or in the reset call that selects their content. Code that reads the field
// can't tell from it which of them is open.
void JQ_UIBase::OpenMissionPopup()
{
    auto vCtrl = AddFeaturePopup<JQ_MissionInfoCtrl>(JQ_Constant::m_strMissionPopupUI, false);
    if (vCtrl) {
        vCtrl->ResetINFO(kMissionDaily);
    }
    // Set even when the popup could not be made, so the field is then empty.
    m_vMissionCTRL = vCtrl;
}

void JQ_UIBase::OpenMissionArchivePopup()
{
    auto vCtrl = AddFeaturePopup<JQ_MissionInfoCtrl>(JQ_Constant::m_strMissionPopupUI, false);
    if (vCtrl) {
        vCtrl->ResetINFO(kMissionLoop);
    }
    m_vMissionCTRL = vCtrl;
}

void JQ_UIBase::OpenChallengeMissionPopup()
{
    auto vCtrl = AddFeaturePopup<JQ_MissionInfoCtrl>(JQ_Constant::m_strChallengeMissionPopupUI, false);
    if (vCtrl) {
        vCtrl->ResetChallengeINFO();
    }
    m_vMissionCTRL = vCtrl;
}

void JQ_UIBase::OpenAttendPopup()
{
    // The field is shared, so an open mission or challenge popup also keeps the attendance popup
    // from opening.
    if (m_vMissionCTRL) {
        return;
    }
    m_vMissionCTRL = AddFeaturePopup<JQ_MissionInfoCtrl>(JQ_Constant::m_strAttendPopupUI, false);
    if (m_vMissionCTRL) {
        m_vMissionCTRL->ResetAttendINFO();
    }
}

// Handles one layer per call, topmost first: a running item shift, then the reward info, then the
// popup itself. With the reward info over the attendance popup and no shift running, the first
// call closes the reward info and the second one reaches the attendance popup.
void JQ_UIBase::OnCloseAttendPopup()
{
    auto vShiftMGR = JQ_ShiftItemMGR::a_inst();
    if (auto vShift = vShiftMGR ? vShiftMGR->a_vCtrl() : nullptr) {
        vShift->DoNextStep(false);
        return;
    }
    if (m_vRewardInfoCTRL) {
        OnCloseRewardInfoCTRL();
        return;
    }
    // The popup has a say in its own closing. It stays open when OnCheckBackButton returns false.
    if (m_vMissionCTRL && m_vMissionCTRL->OnCheckBackButton()) {
        CloseFeaturePopup(m_vMissionCTRL);
    }
}

void JQ_UIBase::OpenMaterialsBoxPopup()
{
    if (m_vMaterialBoxCTRL) {
        return;
    }
    m_vMaterialBoxCTRL = AddFeaturePopup<JQ_MaterialBoxCtrl>(JQ_Constant::m_strMaterialsBox, false);
    if (m_vMaterialBoxCTRL) {
        m_vMaterialBoxCTRL->InitCtrl();
    }
}

void JQ_UIBase::OnCloseMaterialBox()
{
    CloseFeaturePopup(m_vMaterialBoxCTRL);
}

void JQ_UIBase::OpenTotalRanking()
{
    if (m_vRankingCTRL) {
        return;
    }
    m_vRankingCTRL = AddFeaturePopup<JQ_TotalRankingCtrl>(JQ_Constant::m_strTotalRankingPopupUI, false);
    if (m_vRankingCTRL) {
        m_vRankingCTRL->InitRanking();
    }
}

void JQ_UIBase::OnCloseTotalRanking()
{
    CloseFeaturePopup(m_vRankingCTRL);
}

void JQ_UIBase::OpenChattingCTRL()
{
    // The chat popup registers itself through a_vChattingCTRL.
    if (!m_vChattingCTRL) {
        AddDynamicUI(JQ_Constant::m_strChatPopupUI, PopupParent(), {});
    }
}

void JQ_UIBase::CloseChattingCTRL()
{
    // ChildPopupClose gets the first turn. When it returns true the call has been used up and the
    // chat itself stays open until the next one.
    if (!m_vChattingCTRL || m_vChattingCTRL->ChildPopupClose()) {
        return;
    }
    CloseFeaturePopup(m_vChattingCTRL);
}

void JQ_UIBase::OpenSendGoldCTRL(Shared<Callback> vCloseDelegate)
{
    // The close delegate belongs to the popup made by this call. If one is already open, that
    // popup keeps its own delegate and the new one is dropped.
    if (m_SendGoldCTRL) {
        return;
    }
    m_SendGoldCTRL =
        AddFeaturePopup<JQ_SendItemtoPlayerCtrl>(JQ_Constant::m_strSendItemToPlayerPopupUI, false);
    if (m_SendGoldCTRL) {
        m_SendGoldCTRL->ResetCTRL(std::move(vCloseDelegate));
    }
}

void JQ_UIBase::CloseSendGoldCTRL()
{
    CloseFeaturePopup(m_SendGoldCTRL);
}

void JQ_UIBase::OpenReceiveGoldCTRL(Ref<JQ_LetterBoxListItemCtrl> vITEM)
{
    if (m_vReceiveGoldCTRL || !m_vPopupUIs) {
        return;
    }
    m_vReceiveGoldCTRL = AddFeaturePopup<JQ_RecevieItemToPlayerConfirmCtrl>(
        JQ_Constant::m_strReceiveItemToPlayerpopupUI, false);
    if (!m_vReceiveGoldCTRL || !m_vLetterBoxCTRL) {
        return;
    }
    // The letter box's JQ_GameObjCtrl is disabled before the confirmation popup is set up over it.
    if (auto vGameObjCtrl = m_vLetterBoxCTRL->GetObject()->GetComponent<JQ_GameObjCtrl>()) {
        vGameObjCtrl->Disable();
    }
    // The callback is bound to the letter box and not to this UI, so the letter box is the one
    // told through DoRecevieGoldInfoPopupClose.
    auto vClose = ENGINE_CALLBACK(m_vLetterBoxCTRL, JQ_LetterBoxCtrl, DoRecevieGoldInfoPopupClose);
    m_vReceiveGoldCTRL->ResetCTRL(vClose, vITEM ? vITEM->a_vMail() : nullptr, vITEM, m_vLetterBoxCTRL);
}

void JQ_UIBase::OpenEntranceCTRL()
{
    if (m_vEntranceCTRL || !m_vPopupUIs) {
        return;
    }
    m_vEntranceCTRL = AddFeaturePopup<JQ_EntranceCtrl>(JQ_Constant::m_strEntrancePopupUI, false);
    if (m_vEntranceCTRL) {
        m_vEntranceCTRL->ResetCTRL();
    }
}

void JQ_UIBase::OpenMailPreviewCTRL()
{
    if (m_vMailPreviewCTRL) {
        return;
    }
    auto vCurrent = m_vCurrentUI.TryLock();
    auto vTopMenu = vCurrent ? vCurrent->a_vTopMenu() : nullptr;
    auto vMailSlot = vTopMenu ? vTopMenu->GetMailTransform() : nullptr;
    // The preview hangs on the mail slot of the current UI's top menu and not on the popup root. A
    // screen without that slot shows no preview.
    if (!vMailSlot) {
        return;
    }
    auto vUI = AddDynamicUI(JQ_Constant::m_strMailPreviewPopupUI, vMailSlot, {});
    m_vMailPreviewCTRL = vUI ? vUI->GetComponent<JQ_MailPreviewMsgCtrl>() : nullptr;
    if (m_vMailPreviewCTRL) {
        auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
        // Without an account the preview is set up with a count of 0.
        m_vMailPreviewCTRL->ResetCTRL(vAccount ? vAccount->a_iLevelupMail() : 0, kMailPreviewSeconds);
    }
}

void JQ_UIBase::CloseMailPreviewCTRL()
{
    CloseFeaturePopup(m_vMailPreviewCTRL);
}

// Only starts the loading of the mail. The letter box is opened later by OnLoadMailComplete, which
// the account calls back. The preview is closed at once, without waiting for the reply and even
// when there is no account.
void JQ_UIBase::OpenMail()
{
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        StartRoutine(
            vAccount->DoAPI_LOAD_MAIL(ENGINE_CALLBACK(SelfAs<JQ_UIBase>(), JQ_UIBase, OnLoadMailComplete)));
    }
    CloseMailPreviewCTRL();
}

void JQ_UIBase::OnLoadMailComplete()
{
    // Checked here and not in OpenMail because the reply comes later. Two quick taps start two
    // loads, but the second reply finds the letter box open and adds nothing.
    if (!m_vLetterBoxCTRL && m_vPopupUIs) {
        m_vLetterBoxCTRL = AddFeaturePopup<JQ_LetterBoxCtrl>(kLetterBoxUI, false);
    }
}

void JQ_UIBase::OnCloseLetterBox()
{
    CloseFeaturePopup(m_vLetterBoxCTRL);
}

void JQ_UIBase::OpenRewardInfoCTRL()
{
    if (!m_vRewardInfoCTRL && m_vPopupUIs) {
        m_vRewardInfoCTRL = AddFeaturePopup<JQ_RewardPopupCtrl>(kRewardInfoUI, false);
    }
}

void JQ_UIBase::OnCloseRewardInfoCTRL()
{
    CloseFeaturePopup(m_vRewardInfoCTRL);
}

// Makes the message control on first use and hands back the same one afterwards. The result is
// empty when there is no popup root or the popup could not be made, so callers have to check it.
Ref<JQ_MessageCtrl> JQ_UIBase::CheckMsgCtrl()
{
    if (!m_vMsgCTRL && m_vPopupUIs) {
        m_vMsgCTRL = AddFeaturePopup<JQ_MessageCtrl>(JQ_Constant::m_strMessageCtrlUI, false);
    }
    return m_vMsgCTRL;
}

bool JQ_UIBase::OnOpenSculptureExplanCTRL(Shared<Callback> vDelegate)
{
    if (!m_vSculptureExplanCTRL) {
        if (!m_vPopupUIs) {
            return false;
        }
        m_vSculptureExplanCTRL =
            AddFeaturePopup<JQ_SculptureExplanCtrl>(JQ_Constant::m_strSculptureExplanPopupUI, true);
        if (!m_vSculptureExplanCTRL) {
            return false;
        }
    }
    // An open popup is used again and gets the new delegate, unlike OpenSendGoldCTRL, which
    // ignores a call while its popup is open. True tells the caller that the delegate was handed
    // over.
    m_vSculptureExplanCTRL->ResetSculptureExplan(std::move(vDelegate));
    return true;
}

bool JQ_UIBase::OnCloseSculptureExplanCTRL()
{
    if (!m_vSculptureExplanCTRL) {
        return false;
    }
    CloseFeaturePopup(m_vSculptureExplanCTRL);
    return true;
}

void JQ_UIBase::OnOpenGuildWarPopupCTRL()
{
    if (!m_vGuildWarResultCTRL) {
        if (!m_vPopupUIs) {
            return;
        }
        m_vGuildWarResultCTRL = AddFeaturePopup<JQ_GuildWarResultCtrl>(kGuildWarResultUI, true);
        if (!m_vGuildWarResultCTRL) {
            return;
        }
    }
    // Runs for a new popup and for one that was already open, so calling this again refreshes the
    // result.
    m_vGuildWarResultCTRL->ResetGuildWarResult();
}

// Returns true whenever the popup was open at the call, also when only its inner panel was closed.
// With both open it takes two calls to close everything.
bool JQ_UIBase::OnCloseGuildWarPopupCTRL()
{
    if (!m_vGuildWarResultCTRL) {
        return false;
    }
    // First the inner information panel, when one is open.
    if (!m_vGuildWarResultCTRL->OnCloseGuildInformationCTRL()) {
        CloseFeaturePopup(m_vGuildWarResultCTRL);
    }
    return true;
}

void JQ_UIBase::ResetPlunderMGR()
{
    // Works on the fields of the current UI, which need not be the object the call was made on.
    auto vCurrent = m_vCurrentUI.TryLock();
    if (!vCurrent || !vCurrent->m_vPopupUIs) {
        return;
    }
    // Taken by reference, so the assignment below stores the new popup in the current UI's own
    // field.
    auto& vPlunder = vCurrent->m_vPlunderMgrCTRL;
    if (!vPlunder) {
        vPlunder = vCurrent->AddFeaturePopup<JQ_GuildPlunderPopupCtrl>(kGuildPlunderUI, true);
        if (!vPlunder) {
            return;
        }
    }
    vPlunder->Activate();
}

void JQ_UIBase::OpenAncientForcePopup(Ref<JQ_SceneLoader> vSceneLoader)
{
    // A popup left from an earlier call holds that call's scene loader, so it is closed before
    // anything else, also when no new one will follow.
    CloseAncientForcePopup();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharacter = vAccount ? vAccount->GetCharacterDB() : nullptr;
    // A character that already has an ancient force goes on without choosing.
    if (vCharacter && vCharacter->a_vAncientForce()) {
        // Here the scene is loaded directly. On the other path the loader is handed to the popup.
        // A missing account or character counts as having no ancient force and leads to the popup.
        if (vSceneLoader) {
            vSceneLoader->LoadScene();
        }
        return;
    }
    if (!m_vPopupUIs) {
        return;
    }
    m_vAncientForcePopupCTRL = AddFeaturePopup<JQ_AncientForcePopupCtrl>(kAncientForceSelectUI, true);
    if (m_vAncientForcePopupCTRL) {
        m_vAncientForcePopupCTRL->ResetCTRL(vSceneLoader);
    }
}

void JQ_UIBase::CloseAncientForcePopup()
{
    CloseFeaturePopup(m_vAncientForcePopupCTRL);
}

// Opens the selector only for a shop entry whose goods type is the upgrade stone bundle. True
// means that the selector is open and set up for that ID.
bool JQ_UIBase::OpenUpgradeStoneSelector(int iShopID)
{
    if (iShopID <= 0) {
        return false;
    }
    auto vShopMGR = JQ_ShopMGR::a_inst();
    auto vShopData = vShopMGR ? vShopMGR->GetShopData(iShopID) : nullptr;
    if (!vShopData || vShopData->a_eGoodsType() != kGoodsUpgradeStoneBundle) {
        return false;
    }
    // Comes after the checks on the ID, so a call with an unsuitable one leaves an open selector
    // alone. A valid ID replaces it.
    CloseUpgradeStoneSelector();
    if (!m_vPopupUIs) {
        return false;
    }
    m_vUpgradeStoneSelectorCTRL = AddFeaturePopup<JQ_UpgradeStoneSelectorCtrl>(kUpgradeStoneSelectorUI, true);
    if (!m_vUpgradeStoneSelectorCTRL) {
        return false;
    }
    m_vUpgradeStoneSelectorCTRL->ResetCTRL(iShopID, vShopData->a_eTabType());
    return true;
}

void JQ_UIBase::CloseUpgradeStoneSelector()
{
    CloseFeaturePopup(m_vUpgradeStoneSelectorCTRL);
}

void JQ_UIBase::OpenSuppressionAutoSellSetPopupUI(JQ_CallLocaleType eCallLocaleType,
                                                  Shared<Callback> vResponse)
{
    // Closes and opens again instead of keeping the open popup, so the locale type and the
    // response callback are those of the latest call.
    CloseSuppressionAutoSellSetPopupUI();
    if (!m_vPopupUIs) {
        return;
    }
    m_vSuppressionAutoSellSetCTRL = AddFeaturePopup<JQ_AutoSellPopupCtrl>(kAutoSellUI, true);
    if (m_vSuppressionAutoSellSetCTRL) {
        m_vSuppressionAutoSellSetCTRL->ResetCTRL(eCallLocaleType, std::move(vResponse));
    }
}

void JQ_UIBase::CloseSuppressionAutoSellSetPopupUI()
{
    CloseFeaturePopup(m_vSuppressionAutoSellSetCTRL);
}

// Keeps no reference to the popup, so several can be open together, one for each call.
void JQ_UIBase::AddJackPotUI(Shared<JQ_ResourceData> vResourceData, int iCount)
{
    if (!m_vPopupUIs) {
        return;
    }
    if (auto vCtrl = AddFeaturePopup<JQ_JackPotCtrl>(kJackPotUI, true)) {
        vCtrl->ResetUI(std::move(vResourceData), iCount);
    }
}

void JQ_UIBase::AddDirectValueCtrl(JQ_DirectShowType eType)
{
    // The values must have been stored in m_vDirectValueData beforehand. Without them no popup is
    // made.
    if (!m_vDirectValueData || !m_vPopupUIs) {
        return;
    }
    auto vCtrl = AddFeaturePopup<JQ_DirectValueCtrl>(kDirectValueUI, true);
    if (!vCtrl) {
        return;
    }
    vCtrl->ResetValues(m_vDirectValueData);
    vCtrl->a_eDirectType(eType);
    m_vDirectValueCtrl = vCtrl;
}

// Shows what a series of explorations brought in, once the series is over. While
// a_bConsecutivelyFlag is set the result is held back.
void JQ_UIBase::CheckContinuityExploreRsult()
{
    if (JQ_GameMGR::a_bConsecutivelyFlag() || !m_vPopupUIs) {
        return;
    }
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    auto vReward = vAccountMGR ? vAccountMGR->a_vContinuityReward() : nullptr;
    // Both sums have to be above zero: 500 gold with 0 experience shows nothing.
    if (!vReward || vReward->m_lGold <= 0 || vReward->m_lExp <= 0) {
        return;
    }
    m_vContinuityExploreResultCTRL =
        AddFeaturePopup<JQ_ContinuityExploreResultCtrl>(kContinuityResultUI, true);
    if (m_vContinuityExploreResultCTRL) {
        m_vContinuityExploreResultCTRL->ShowContentsLabel();
    }
}

// Runs as the first button's callback of the question asked in OnClickItemChest.
void JQ_UIBase::SendMysteryBoxAPI(JQ_MysteryBoxPriceType eType)
{
    // The box works out the price type from the account by itself.
    m_vMysteryBoxCTRL = AddFeaturePopup<JQ_MysteryBoxCtrl>(JQ_Constant::m_strMysteryBoxPopupUI, true);
    if (m_vMysteryBoxCTRL) {
        m_vMysteryBoxCTRL->BeginBOX();
    }
}

// Asks before a mystery box is opened. With at least one key the question names 1 key; with none
// it names the ziro price from the shop entry, or 300 when that entry is missing. No account
// counts as no keys.
void JQ_UIBase::OnClickItemChest()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const std::int64_t lKeys = vAccount ? vAccount->GetResources(kResourceMysteryBoxKey) : 0;
    std::string strMSG;
    JQ_MysteryBoxPriceType ePrice = kMysteryBoxPriceKey;
    if (lKeys < 1) {
        auto vShopMGR = JQ_ShopMGR::a_inst();
        auto vShopData = vShopMGR ? vShopMGR->GetShopData(kMysteryBoxZiroShopID) : nullptr;
        const int iPrice = vShopData ? vShopData->a_iPriceValue() : kMysteryBoxZiroPrice;
        strMSG =
            engine::Format(engine::Localization::Get("text_key_ui_format_mystery_box_ask_open_ziro"), iPrice);
        ePrice = kMysteryBoxPriceZiro;
    } else {
        strMSG = engine::Format(engine::Localization::Get("text_key_ui_format_mystery_box_ask_open_key"), 1);
    }
    // The texts and callbacks are paired by position: ok runs SendMysteryBoxAPI and cancel has an
    // empty callback. The price type is bound when the question is asked, not when it is answered.
    MessageBox(JQ_MBType::TwoButton, strMSG, {"text_key_ui_ok", "text_key_ui_cancel"},
               {{ENGINE_CALLBACK(SelfAs<JQ_UIBase>(), JQ_UIBase, SendMysteryBoxAPI, ePrice)}, {}}, false);
}

void JQ_UIBase::OpenRaidSelect()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    bool bFound = false;
    // Stops at the first character that qualifies, so one clear in any of the slots is enough for
    // the whole account.
    for (int iSlot = 0; vAccount && iSlot < kCharacterSlotCount && !bFound; ++iSlot) {
        auto vCharacter = vAccount->GetCharacterDB(static_cast<std::uint8_t>(iSlot));
        auto vStage = vCharacter ? vCharacter->GetStageDB(kRaidUnlockStageID) : nullptr;
        // A last clear time equal to MinValue means the stage was never cleared, so having a stage
        // entry is not enough.
        bFound = vStage && vStage->a_timeLastClear() > engine::DateTime::MinValue();
    }
    // A running tutorial takes the player to the raid preparation instead.
    if (bFound && !m_bCheckTutorialProceeding) {
        CloseRaidSelect();
        if (m_vPopupUIs) {
            m_vRaidSelectCTRL = AddFeaturePopup<JQ_RaidSelecterCtrl>(kRaidSelectUI, true);
        }
        // Returns even when there was no popup root to open the selector in, so an unlocked
        // account outside the tutorial never falls through to the preparation below.
        return;
    }
    // Reached when no character has cleared the stage or when the tutorial is running. Only the
    // square screen has this step; on another screen the call ends without effect.
    if (auto vSquare = m_vCurrentUI.As<JQ_SquareUI>()) {
        vSquare->RaidPrepareBegin();
    }
}

void JQ_UIBase::CloseRaidSelect()
{
    CloseFeaturePopup(m_vRaidSelectCTRL);
}

void JQ_UIBase::BeginLevelupLabelUI()
{
    auto vCurrent = m_vCurrentUI.TryLock();
    if (!vCurrent || !vCurrent->m_vPopupUIs) {
        return;
    }
    // The label is made once and kept in the current UI's field. A second level-up while it is
    // there makes no second label but restarts the timer of the first.
    if (!vCurrent->m_vLevelLabelUI) {
        vCurrent->m_vLevelLabelUI =
            vCurrent->AddDynamicUI(JQ_Constant::m_strLevelupNotice, vCurrent->m_vPopupUIs, {});
    }
    if (vCurrent->m_vLevelLabelUI) {
        if (auto vTimer = vCurrent->m_vLevelLabelUI->GetComponent<JQ_TimerCtrl>()) {
            vTimer->ResetTimer();
        }
    }
}

// Scene shortcuts.

void JQ_UIBase::OpenInventory()
{
    LoadSceneDirect(JQ_Constant::m_strSceneInven);
}

void JQ_UIBase::OpenShopUpgradeStone()
{
    SetShopTab(kShopTabUpgradeStone);
    LoadSceneDirect(JQ_Constant::m_strSceneShop);
}

void JQ_UIBase::OpenShopZiro()
{
    SetShopTab(kShopTabJewel);
    LoadSceneDirect(JQ_Constant::m_strSceneShop);
}

void JQ_UIBase::OpenShopLife()
{
    SetShopTab(kShopTabAdvPoint);
    LoadSceneDirect(JQ_Constant::m_strSceneShop);
}

void JQ_UIBase::OpenShopSuppress()
{
    SetShopTab(kShopTabSuppBoost);
    LoadSceneDirect(JQ_Constant::m_strSceneShop);
}

void JQ_UIBase::OpenShopPackage(Ref<JQ_ShopBannerCtrl> vCtrl)
{
    // Without a banner the index in the shop manager stays as it was, and the shop still opens on
    // the package tab.
    if (auto vShopMGR = JQ_ShopMGR::a_inst(); vShopMGR && vCtrl) {
        vShopMGR->a_iShopPakegeIndex(vCtrl->a_iBannerIndex());
    }
    SetShopTab(kShopTabPackage);
    LoadSceneDirect(JQ_Constant::m_strSceneShop);
}

void JQ_UIBase::OpenGuild()
{
    LoadSceneDirect(JQ_Constant::m_strSceneGuild);
}

void JQ_UIBase::GotoCostumeShop()
{
    LoadSceneDirect(JQ_Constant::m_strSceneCostumeShop);
}

void JQ_UIBase::OpenGuildTerritory(JQ_StageType eType)
{
    // A static value, set before the load so that it outlives the change of scene. It is set for
    // both targets, although only the territory stage type goes to the guild scene and the others
    // go to town.
    JQ_GuildChartDataMgr::m_eShowInnerFrame = kGuildFrameBattle;
    LoadSceneDirect(eType == JQ_StageType::territory ? JQ_Constant::m_strSceneGuild
                                                     : JQ_Constant::m_strSceneTown);
}

void JQ_UIBase::OnClickInsertItemAtlas(Ref<JQ_SceneLoader> vSceneLoader, Ref<JQ_IndexCtrl> vCtrl)
{
    if (!vSceneLoader || !vCtrl) {
        return;
    }
    // The index is cast straight to JQ_AtlasType, so the number on the index control has to be a
    // value of that enum. The type is static and is set before the scene load begins.
    JQ_ItemAtlasUI::a_eAtlasType(static_cast<JQ_AtlasType>(vCtrl->a_iIndex()));
    vSceneLoader->LoadScene();
}
