/*
 * Opens and closes the hub's preparation popups, and handles the arena matching answer, the hiding
 * of menus, the walk to an NPC and the guild shortcuts. A Begin method looks up its popup or
 * controller, switches the top bar to the style of the mode and starts the popup. Except for Kaya,
 * it also passes a delegate naming the matching End method, through which control comes back. The
 * End methods return the top bar to the Lobby style, turn touch input on and hide the popup. The
 * top menu and the touch controller are shared by all modes, so each Begin relies on its End to
 * restore them.
 */
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildInnerFrameKind.h"
#include "game/hub/JQ_ContentsMoveCtrl.h"
#include "game/hub/JQ_DayDungeonCtrl.h"
#include "game/hub/JQ_KayaPrepareCtrl.h"
#include "game/hub/JQ_NpcPrepareMenu.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_SubjugatePrepareCtrl.h"
#include "game/hub/JQ_UserRaycastCtrl.h"
#include "game/hud/JQ_BuffItemCtrl.h"
#include "game/hud/JQ_BuffMGR.h"
#include "game/hud/JQ_BuffMgrCtrl.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_GoldDebuffCtrl.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/missions/JQ_MissionCategoryType.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/net/packets/CS_PVP_ACK.h"
#include "game/pvp/JQ_ArenaPrepareCtrl.h"
#include "game/pvp/JQ_BattlefieldPrepareCtrl.h"
#include "game/pvp/JQ_RaidPrepareCtrl.h"
#include "game/shop/JQ_ADScreenCtrl.h"
#include "game/skills/JQ_AncientForcePopupCtrl.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/units/JQ_AnimatableUnit.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

constexpr const char* kContentsMoveUI = "Prefabs/UI/Common/popup_contents_move";

// Turns a null controller into a null object, so lists of widgets can be built without testing
// each controller first.
template <class T> Ref<engine::Object> ObjectOf(const Ref<T>& vCtrl)
{
    return vCtrl ? vCtrl->GetObject() : nullptr;
}

// The display of the running subjugation gold penalty; none while it does not run.
Ref<engine::Object> GoldDebuffDisplay()
{
    // Walks from the buff manager to its strip, the running buff and that buff's display. A gap at
    // any step gives null.
    auto vBuffMGR = JQ_BuffMGR::a_inst();
    auto vStrip = vBuffMGR ? vBuffMGR->a_vMGRCTRL() : nullptr;
    auto vBuff = vStrip ? vStrip->GetUsingBuff(JQ_BuffType::SubjugateGoldDown) : nullptr;
    return vBuff ? ObjectOf(vBuff->a_vGoldDebuffDisplayCTRL()) : nullptr;
}

} // namespace

// Opening and closing the preparation popups. A mode without its popup leaves the top
// bar and the touch input as they are, so its button changes nothing on screen.

void JQ_SquareUI::ResetPrepareMenu(JQ_MenuStyle eStyle, bool bPenalty)
{
    if (!m_vTopMenu) {
        return;
    }
    // ResetMenuStyle is given no style, so the menu type has to be stored before it is called. In
    // this file the Begin methods pass false for the penalty check and the End methods pass true.
    m_vTopMenu->a_eMenuType(eStyle);
    m_vTopMenu->ResetMenuStyle();
    m_vTopMenu->a_bPenaltyCheck(bPenalty);
}

void JQ_SquareUI::EnableTouchInput(bool bEnable)
{
    if (m_vUserRaycastCtrl) {
        m_vUserRaycastCtrl->a_bEnable(bEnable);
    }
}

void JQ_SquareUI::ReleaseTouchInput()
{
    // Separate from EnableTouchInput because the subjugation mode needs the release without the
    // switch-off.
    if (m_vUserRaycastCtrl) {
        m_vUserRaycastCtrl->ReleaseDIR();
    }
}

void JQ_SquareUI::DayDungeonPrepareBegin()
{
    auto vPopup = GetPopupMenu(JQ_NpcPrepareMenu::Dayli);
    if (!vPopup) {
        return;
    }
    ResetPrepareMenu(JQ_MenuStyle::DaliyDungeonPrepare, false);
    vPopup->SetActive(true);
    auto vCtrl = vPopup->GetComponent<JQ_DayDungeonCtrl>();
    // Without the controller there is nothing to hold the End delegate, so the method stops before
    // touch input is turned off.
    if (!vCtrl) {
        return;
    }
    ReleaseTouchInput();
    EnableTouchInput(false);
    // The End method is named by a string, so renaming it means changing this text as well. The
    // same holds for the other delegates here.
    vCtrl->Init(CreateEventDelegate(SelfAs<JQ_SquareUI>(), "DayDungeonPrepareEnd"));
}

void JQ_SquareUI::RaidPrepareBegin()
{
    auto vPopup = GetPopupMenu(JQ_NpcPrepareMenu::Raid);
    if (!vPopup) {
        return;
    }
    ResetPrepareMenu(JQ_MenuStyle::RaidDungeonPrepare, false);
    vPopup->SetActive(true);
    auto vCtrl = vPopup->GetComponent<JQ_RaidPrepareCtrl>();
    if (!vCtrl) {
        return;
    }
    ReleaseTouchInput();
    EnableTouchInput(false);
    vCtrl->ResetScreen(CreateEventDelegate(SelfAs<JQ_SquareUI>(), "RaidPrepareEnd"));
}

void JQ_SquareUI::KayaPrepareBegin()
{
    auto vPopup = GetPopupMenu(JQ_NpcPrepareMenu::Kaya);
    auto vCtrl = GetPopupCtrl<JQ_KayaPrepareCtrl>(JQ_NpcPrepareMenu::Kaya);
    // Both the popup and its controller are checked before anything changes. Init takes no
    // delegate, so the call to KayaPrepareEnd has to come by another way.
    if (!vPopup || !vCtrl) {
        return;
    }
    ResetPrepareMenu(JQ_MenuStyle::KayaPrepare, false);
    vPopup->SetActive(true);
    ReleaseTouchInput();
    EnableTouchInput(false);
    vCtrl->Init();
}

void JQ_SquareUI::SubjugatePrepareBegin()
{
    auto vCtrl = GetPopupCtrl<JQ_SubjugatePrepareCtrl>(JQ_NpcPrepareMenu::Subjugate);
    if (!vCtrl) {
        return;
    }
    ResetPrepareMenu(JQ_MenuStyle::SubjugatePrepare, false);
    // Opening goes through the controller's own object, while SubjugatePrepareEnd hides what
    // GetPopupMenu returns. Both must lead to the same object.
    vCtrl->GetObject()->SetActive(true);
    vCtrl->ResetSubjugatePrepare(CreateEventDelegate(SelfAs<JQ_SquareUI>(), "SubjugatePrepareEnd"));
    // The one mode whose popup leaves the town's touch input on.
    ReleaseTouchInput();
}

void JQ_SquareUI::BattlefieldPrepareBegin()
{
    auto vCtrl = GetPopupCtrl<JQ_BattlefieldPrepareCtrl>(JQ_NpcPrepareMenu::Battlefield);
    if (!vCtrl) {
        return;
    }
    ResetPrepareMenu(JQ_MenuStyle::BattlefieldPrepare, false);
    // Touch input is released and turned off before the popup appears, so the town takes no input
    // once it is visible.
    ReleaseTouchInput();
    EnableTouchInput(false);
    vCtrl->GetObject()->SetActive(true);
    vCtrl->ResetBattlefieldPrepare(CreateEventDelegate(SelfAs<JQ_SquareUI>(), "BattlefieldPrepareEnd"));
}

void JQ_SquareUI::ArenaPrepareBegin()
{
    auto vPopup = GetPopupMenu(JQ_NpcPrepareMenu::Arena);
    if (!vPopup) {
        return;
    }
    ResetPrepareMenu(JQ_MenuStyle::ArenaPrepare, false);
    if (auto vCtrl = vPopup->GetComponent<JQ_ArenaPrepareCtrl>()) {
        // The controller receives the main character and the End delegate before the arena info
        // request below is started.
        vCtrl->InitRequestArenaDATA(m_vMainChar,
                                    CreateEventDelegate(SelfAs<JQ_SquareUI>(), "ArenaPrepareEnd"));
    }
    auto vAccount = hud::Account();
    auto vDB = m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr;
    // The request needs the serial numbers of both the account and the character. If either is
    // missing, only the request is left out.
    if (vAccount && vDB) {
        StartRoutine(vAccount->DoAPI_1VS1ARENA_INFO(vAccount->a_lSerialNO(), vDB->a_lSerialNO(), nullptr));
    }
    ReleaseTouchInput();
    EnableTouchInput(false);
}

void JQ_SquareUI::DayDungeonPrepareEnd()
{
    // The popup is not tested first, so the top bar and the touch input come back even when it
    // cannot be found.
    ResetPrepareMenu(JQ_MenuStyle::Lobby, true);
    SetActive(GetPopupMenu(JQ_NpcPrepareMenu::Dayli), false);
    EnableTouchInput(true);
}

void JQ_SquareUI::RaidPrepareEnd()
{
    ResetPrepareMenu(JQ_MenuStyle::Lobby, true);
    SetActive(GetPopupMenu(JQ_NpcPrepareMenu::Raid), false);
    EnableTouchInput(true);
}

void JQ_SquareUI::KayaPrepareEnd()
{
    ResetPrepareMenu(JQ_MenuStyle::Lobby, true);
    SetActive(GetPopupMenu(JQ_NpcPrepareMenu::Kaya), false);
    EnableTouchInput(true);
}

void JQ_SquareUI::ArenaPrepareEnd()
{
    ResetPrepareMenu(JQ_MenuStyle::Lobby, true);
    SetActive(GetPopupMenu(JQ_NpcPrepareMenu::Arena), false);
    EnableTouchInput(true);
}

void JQ_SquareUI::SubjugatePrepareEnd()
{
    ResetPrepareMenu(JQ_MenuStyle::Lobby, true);
    auto vPopup = GetPopupMenu(JQ_NpcPrepareMenu::Subjugate);
    // With no popup the method ends after the top bar reset, and touch input stays as it is.
    if (!vPopup) {
        return;
    }
    // SubjugatePrepareBegin does not turn touch input off, so on the plain open and close path
    // this confirms the current state.
    EnableTouchInput(true);
    vPopup->SetActive(false);
}

void JQ_SquareUI::BattlefieldPrepareEnd()
{
    ResetPrepareMenu(JQ_MenuStyle::Lobby, true);
    auto vPopup = GetPopupMenu(JQ_NpcPrepareMenu::Battlefield);
    if (!vPopup) {
        return;
    }
    EnableTouchInput(true);
    vPopup->SetActive(false);
}

// The arena matching answer.

void JQ_SquareUI::ArenaMatchingResult(Shared<CS_PVP_ACK> vMSG)
{
    // Reset ahead of the null check, so an empty answer puts the waiting time back to -1 too.
    m_fArenaMatchWatingTime = -1.0f;
    if (!vMSG) {
        return;
    }
    auto vDB = m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr;
    // Any result but 0 is not a match: the waiting request is started for the character and the
    // method ends. Only 0 goes on to the serial number and the payment.
    if (vMSG->btResult != 0) {
        auto vAccount = hud::Account();
        if (vAccount && vDB) {
            StartRoutine(vAccount->DoAPI_1VS1ARENA_WAITING(vDB->a_lSerialNO(), nullptr));
        }
        return;
    }
    if (vDB) {
        // Stored before the payment routine starts, so the character already carries the arena
        // serial number while that routine runs.
        vDB->a_iArenaSerialNo(vMSG->iArenaSerialNo);
    }
    // On the account controller: a routine does not start on the screen while it is hidden.
    auto vArena = GetPopupCtrl<JQ_ArenaPrepareCtrl>(JQ_NpcPrepareMenu::Arena);
    if (auto vAccount = hud::Account(); vArena && vAccount) {
        vAccount->StartRoutine(vArena->ArenaPayment());
    }
}

// Hiding the hub's menus around a full-screen view.

void JQ_SquareUI::HideMenu(bool bActive)
{
    // bActive means that hiding is active: true hides the menus, false brings them back. The user
    // info calls take it as it is, while widgets and touch input take the inverted value.
    const bool bShow = !bActive;
    UserinfoLayer(bActive);
    UserInfoTweener(bActive);
    OnSwitchParticle(JQ_TownParticleType::hidemenu);

    std::vector<Ref<engine::Object>> vShown{
        ObjectOf(m_vJoyStickCtrl),  ObjectOf(m_vMissionCTRL),
        ObjectOf(m_vLetterBoxCTRL), GetSquareUIObject(JQ_SquareUIGroupType::contents_group_set),
        ObjectOf(m_vADScreenCTRL),  ObjectOf(m_vAncientForcePopupCTRL)};
    vShown.insert(vShown.end(), m_vHideMenu.begin(), m_vHideMenu.end());
    // Looked up anew on each call, so a penalty that began or ended between hiding and showing is
    // taken in its present state.
    vShown.push_back(GoldDebuffDisplay());
    for (const auto& vOBJ : vShown) {
        SetActive(vOBJ, bShow);
    }
    EnableTouchInput(bShow);

    // Hiding records the open popup and closes them all; showing reopens that one. With popup 2
    // open, hiding stores 2, and showing activates 2, sets the index back to -1 and stops. A
    // second hide in a row finds no open popup and keeps the stored index.
    for (int i = 0; i < static_cast<int>(m_vPopupMenus.size()); ++i) {
        auto vPopup = m_vPopupMenus[static_cast<std::size_t>(i)];
        if (!vPopup) {
            continue;
        }
        if (bActive) {
            // The last open popup is the one shown again.
            if (vPopup->IsActiveSelf()) {
                m_iCurrentHideIndex = i;
            }
            vPopup->SetActive(false);
        } else if (i == m_iCurrentHideIndex) {
            vPopup->SetActive(true);
            m_iCurrentHideIndex = -1;
            break;
        }
    }
}

// Walking to an NPC, the compass, the contents list and the guild shortcuts.

void JQ_SquareUI::InitMissionMoveNPC(JQ_MissionCategoryType eCategory)
{
    // Stays -1 for categories without an NPC. Otherwise the enum value is the position in
    // m_vSceneUNITs, so that list has to follow the order of JQ_ContentsMoveNPCType.
    int iUnit = -1;
    switch (eCategory) {
    case JQ_MissionCategoryType::daydungeon:
    case JQ_MissionCategoryType::earn_halcon:
        iUnit = static_cast<int>(JQ_ContentsMoveNPCType::dayli);
        break;
    case JQ_MissionCategoryType::arena:
        iUnit = static_cast<int>(JQ_ContentsMoveNPCType::arena);
        break;
    // Four categories share one NPC here, just as the two daily ones do above.
    case JQ_MissionCategoryType::suppresion:
    case JQ_MissionCategoryType::earn_gold:
    case JQ_MissionCategoryType::earn_gear:
    case JQ_MissionCategoryType::grow_char:
        iUnit = static_cast<int>(JQ_ContentsMoveNPCType::valor);
        break;
    case JQ_MissionCategoryType::warzone:
        iUnit = static_cast<int>(JQ_ContentsMoveNPCType::battlefield);
        break;
    case JQ_MissionCategoryType::kaya:
        iUnit = static_cast<int>(JQ_ContentsMoveNPCType::kaya);
        break;
    case JQ_MissionCategoryType::raid:
        iUnit = static_cast<int>(JQ_ContentsMoveNPCType::raid);
        break;
    default:
        break;
    }
    if (auto vNPC = hud::At(m_vSceneUNITs, iUnit)) {
        MoveMAIN(vNPC.As<JQ_AnimatableUnit>());
    }
    if (auto vAccount = hud::Account()) {
        // Set back to count whether or not an NPC was found, so the stored direction does not
        // outlast this call.
        vAccount->a_eMissionDirect(JQ_MissionCategoryType::count);
    }
}

void JQ_SquareUI::CheckContentsMove()
{
    auto vAccount = hud::Account();
    auto vOutline = GetSquareUIObject(JQ_SquareUIGroupType::compass_outline);
    if (!vAccount || !vOutline) {
        return;
    }
    // Adventure points count from 4 upward, each kind of key from 1. With 3 points and no key
    // nothing blinks; with 3 points and one raid key the outline does.
    bool bKeys = vAccount->GetResources(JQ_ResourceType::adv_point) >= 4;
    for (const auto eKey : {JQ_ResourceType::daily_key, JQ_ResourceType::arena_key, JQ_ResourceType::raid_key,
                            JQ_ResourceType::kaya_key, JQ_ResourceType::Territory_key}) {
        bKeys = bKeys || vAccount->GetResources(eKey) >= 1;
    }
    if (!bKeys) {
        return;
    }
    // This method only starts the blinking; it has no branch that turns it off.
    if (auto vBlink = vOutline->GetComponent<engine::TweenAlpha>()) {
        vBlink->SetEnabled(true);
    }
}

void JQ_SquareUI::OpenContentsMove()
{
    auto vUI = AddDynamicUI(kContentsMoveUI, m_vPopupUIs);
    if (!vUI) {
        return;
    }
    // A popup without its controller is removed again, and m_vContentsMoveObj keeps its earlier
    // value.
    if (!vUI->GetComponent<JQ_ContentsMoveCtrl>()) {
        DestroyUI(vUI);
        return;
    }
    m_vContentsMoveObj = vUI;
}

void JQ_SquareUI::OnGotoGuild()
{
    // Only records which inner frame the guild screen is to show. The value is static, so it
    // outlives this screen; opening the guild is not done here.
    JQ_GuildChartDataMgr::m_eShowInnerFrame = JQ_GuildInnerFrameKind::Search;
}

void JQ_SquareUI::OnGotoGuildTerritory()
{
    JQ_GuildChartDataMgr::m_eShowInnerFrame = JQ_GuildInnerFrameKind::Battle;
}
