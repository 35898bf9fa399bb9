/*
 * Performs the real actions behind the guide's buttons: starting a stage, growing the cloak,
 * raising a skill, entering the hub's battle windows and filling the arena opponent and the raid
 * mock-up. The actions reach the current screen or the account, and many then call OnNextSTEP to
 * move the guide on. Calls that wait for a server reply run on the account, as the overlay may be
 * hidden or closed before the reply. The raid methods share m_vCHARs, which ResetRaidCHARs must
 * fill first, and the skill methods share m_vSelectSkill, chosen by SetupSkillWidgets.
 */
#include "game/stage/JQ_TutorialCtrl.h"

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageBotData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/hub/JQ_DayDungeonCtrl.h"
#include "game/hub/JQ_NpcPrepareMenu.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/hub/JQ_SubjugatePrepareCtrl.h"
#include "game/inventory/JQ_EventUIType.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/pvp/JQ_ArenaPrepareCtrl.h"
#include "game/pvp/JQ_BattlefieldPrepareCtrl.h"
#include "game/pvp/JQ_RaidDifficultyItemCtrl.h"
#include "game/pvp/JQ_RaidFriendItemCtrl.h"
#include "game/pvp/JQ_RaidStageDifficulty.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// Used when the template has no stage control; the same value as kFirstStageID in
// JQ_TryNextStageMGR.
constexpr int kDefaultTutorialStage = 10100;

Shared<JQ_CharacterDB> CurrentChar(const Ref<JQ_AccountCtrl>& vAccount)
{
    return vAccount ? vAccount->GetCharacterDB() : nullptr;
}

// The hub's window of that menu when it carries a T; none otherwise.
template <class T> Ref<T> HubWindow(JQ_NpcPrepareMenu eMenu)
{
    // Gives none when the current screen is not the hub, when the hub has no such popup, or when
    // the popup lacks the component. Callers then skip their action.
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    auto vPopup = vHub ? vHub->GetPopupMenu(eMenu) : nullptr;
    return vPopup ? vPopup->GetComponent<T>() : nullptr;
}

// A skill group that fights, links or passes: what a practice opponent may keep.
bool IsCombatGroup(JQ_SkillGroup eGroup)
{
    // Both tests are ranges over the enum's order, so a group added between the end points counts
    // as a combat group too. Basic is not covered here; SetTutorialArena accepts it separately.
    return (eGroup >= JQ_SkillGroup::TakeDown && eGroup <= JQ_SkillGroup::Linked_Stun) ||
           (eGroup >= JQ_SkillGroup::Passive_Attack && eGroup <= JQ_SkillGroup::Passive_Assistant);
}

void SetVal(const Ref<JQ_TutorialCtrl>& vSelf, const Ref<engine::Label>& vLabel, const std::string& strText)
{
    vSelf->ResetFormatKEY(vLabel, "text_key_ui_format_val", {strText});
}

} // namespace

// Takes the first source that has an answer: the resource manager's current stage, then the
// template's stage control, then the default. With a current stage of 0 and a control set to
// 10200, the result is 10200.
int JQ_TutorialCtrl::TutorialStageID() const
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (vResMGR && vResMGR->a_iCurrentStageID() >= 1) {
        return vResMGR->a_iCurrentStageID();
    }
    return m_vStageCtrl ? m_vStageCtrl->a_iStageID() : kDefaultTutorialStage;
}

// Stores the guide's stage as the current one, which TutorialStageID prefers from then on.
void JQ_TutorialCtrl::InitPrepareStage()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_iCurrentStageID(m_vStageCtrl ? m_vStageCtrl->a_iStageID() : kDefaultTutorialStage);
    }
}

// The stage ID is worked out here and again in OnAPIComplete. The resource manager's current stage
// must not change in between, or the reply would be matched to another stage than the one
// requested.
void JQ_TutorialCtrl::DoStartStage()
{
    if (!m_vAccountCtrl) {
        return;
    }
    // On the account, so that the call outlives the overlay hiding itself.
    m_vAccountCtrl->StartRoutine(
        m_vAccountCtrl->DoAPI_STAGE_START(TutorialStageID(), false, false, false, 0, 0, 0, 0, true,
                                          CreateEventDelegate(Self(), "OnAPIComplete")));
}

// Runs when the stage start call completes. If the character has no entry for the stage, the
// tutorial is not saved and no scene loads, so the guide can come up again.
void JQ_TutorialCtrl::OnAPIComplete()
{
    const int iStageID = TutorialStageID();
    auto vCharDB = CurrentChar(m_vAccountCtrl);
    auto vStageDB = vCharDB ? vCharDB->GetStageDB(iStageID) : nullptr;
    if (!vStageDB) {
        return;
    }
    // Done before the scene changes: the guide goes with the scene.
    MarkDone();
    auto vRow = vStageDB->a_vStageData();
    if (!m_vSceneLoader || !vRow) {
        return;
    }
    // The loader takes its target, chart and start placement from these fields, so all of them are
    // set before LoadScene.
    m_vSceneLoader->a_strTargetScene(vRow->a_strScenePath());
    m_vSceneLoader->a_strChartData(vRow->a_strChartPath());
    m_vSceneLoader->a_vStartPOS(vRow->a_vStartPOS());
    m_vSceneLoader->a_vStartDIR(vRow->a_vStartROT());
    m_vSceneLoader->LoadScene();
}

// Opens the cloak's details and moves the highlight from the slot to the reinforce button. The
// step stays the same; OnGrowCloak is what advances it.
void JQ_TutorialCtrl::OnCloakSlot()
{
    if (auto vInventory = JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>()) {
        vInventory->SendMessage("OnCloakSlotDetail");
    }
    if (auto vSlot = GetExplainObject(JQ_ExplainObject::cloak_equip_slot)) {
        vSlot->SetActive(false);
    }
    if (auto vGrow = GetExplainObject(JQ_ExplainObject::prepare_reinforce_btn)) {
        vGrow->SetActive(true);
    }
}

void JQ_TutorialCtrl::OnGrowCloak()
{
    if (auto vInventory = JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>()) {
        vInventory->SendMessage("OnGrowCloak");
    }
    if (auto vHighlight = GetExplainObject(JQ_ExplainObject::prepare_reinforce_btn)) {
        vHighlight->SetActive(false);
    }
    // Last, because it may close the overlay; PrepareReinforce has only one handler in its list.
    OnNextSTEP();
}

// Second step of StartReinforce: shows the material list with the item kept by the tutorial
// manager. When a part is missing, the overlay is visible but no material is highlighted.
void JQ_TutorialCtrl::SetMaterialChoice()
{
    ShowOverlay(true);
    auto vHighlight = GetExplainObject(JQ_ExplainObject::MaterialList);
    auto vInventory = JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>();
    if (!vHighlight || !m_vPresentItemCTRL || !vInventory) {
        return;
    }
    // The inventory's own list stays off during the choice; StartGrowCloak turns it on again.
    vInventory->OnActiveItemScrollView(false);
    vHighlight->SetActive(true);
    m_vPresentItemCTRL->a_eUIType(JQ_EventUIType::growlist);
    auto vMGR = JQ_TutorialMGR::a_inst();
    m_vPresentItemCTRL->ResetITEM(vMGR ? vMGR->a_vPresentITEM() : nullptr, JQ_InventoryIconType::small);
}

// The scroll view and the tapped collider are switched off before advancing. A second tap on the
// same material would otherwise call OnNextSTEP again and skip a step. Without a scroll view the
// tap is ignored.
void JQ_TutorialCtrl::OnMaterialChoice(Ref<engine::TouchCollider> vCollier)
{
    auto vHighlight = GetExplainObject(JQ_ExplainObject::MaterialList);
    auto vScroll = vHighlight ? vHighlight->GetComponentInChildren<engine::ScrollView>(true) : nullptr;
    if (!vScroll) {
        return;
    }
    vScroll->SetEnabled(false);
    if (vCollier) {
        vCollier->SetEnabled(false);
    }
    OnNextSTEP();
}

// Highlights the reinforce button and waits; the step is left through StartGrowCloak.
void JQ_TutorialCtrl::ReadyGrowCloak()
{
    ShowOverlay(true);
    if (auto vHighlight = GetExplainObject(JQ_ExplainObject::do_reinforce_btn)) {
        vHighlight->SetActive(true);
    }
}

void JQ_TutorialCtrl::StartGrowCloak()
{
    auto vInventory = JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>();
    if (!vInventory) {
        return;
    }
    // Undoes the lock set by SetMaterialChoice before the item grows. OnNextSTEP follows at the
    // end and brings up the next message or closes the guide.
    vInventory->OnActiveItemScrollView(true);
    vInventory->OnTutorialItemGrow();
    OnNextSTEP();
}

// Fills the skill guide from the character's Stun skills: skill i uses entry i of each template
// array, and skills beyond an array's end simply have no widget. An unlearned skill shows its
// lock, a learned one its mark, effect and icon.
void JQ_TutorialCtrl::SetupSkillWidgets()
{
    auto vCharDB = CurrentChar(m_vAccountCtrl);
    if (!vCharDB) {
        return;
    }
    const auto vSKILLs = vCharDB->GetBySkillGroups(JQ_SkillGroup::Stun);
    for (int i = 0; i < static_cast<int>(vSKILLs.size()); ++i) {
        const auto& vSkill = vSKILLs[i];
        auto vData = vSkill ? vSkill->a_vCharSkillData() : nullptr;
        const bool bLearned = vSkill && vSkill->a_IsLearning();
        auto vLock = At(m_vSkillLock, i);
        auto vMark = At(m_vSelectMarks, i);
        auto vEffect = At(m_vLearnEffects, i);
        if (vLock) {
            vLock->SetActive(!bLearned);
        }
        if (vMark) {
            vMark->SetActive(bLearned);
        }
        if (vEffect) {
            vEffect->SetActive(bLearned);
        }
        if (!bLearned) {
            continue;
        }
        if (auto vIcon = At(m_vSkillICONs, i); vIcon && vData) {
            vIcon->SetSpriteName(vData->a_strIconSprite());
        }
        if (m_vStatICON && vData) {
            const auto& vSTATs = vData->a_vSTATs();
            // The index in the list is the stat type, and the first value that isn't zero decides
            // the icon: {0, 0, 12.5} gives type 2. There is one icon for all skills, so a later
            // learned skill replaces it.
            for (std::size_t iStat = 0; iStat < vSTATs.size(); ++iStat) {
                if (vSTATs[iStat] != 0.0f) {
                    m_vStatICON->SetSpriteName(JQ_FormulaData::GetStatIcon(static_cast<JQ_StatType>(iStat)));
                    break;
                }
            }
        }
        // The last learned skill wins: with skills 0 and 2 learned, DoSkillUp raises skill 2. When
        // none is learned, the selection is left as it was, which is empty at first.
        m_vSelectSkill = vSkill;
    }
}

void JQ_TutorialCtrl::DoSkillUp()
{
    // Runs on the account because the OnNextSTEP below may close the overlay while the request is
    // still under way. Without a selected skill no request is sent, but the guide still moves on.
    if (m_vSelectSkill && m_vAccountCtrl) {
        m_vAccountCtrl->StartRoutine(m_vAccountCtrl->DoAPI_SKILL_STATUP(m_vSelectSkill, 0, 0, true));
    }
    // The guide goes on whatever the reply says.
    OnNextSTEP();
}

// Only hands over to the hub's window; the guide's step is not advanced here.
void JQ_TutorialCtrl::DoSuppressionStart()
{
    if (auto vWindow = HubWindow<JQ_SubjugatePrepareCtrl>(JQ_NpcPrepareMenu::Subjugate)) {
        vWindow->OnStartSubjugate();
    }
}

void JQ_TutorialCtrl::DoDailyStart()
{
    if (auto vWindow = HubWindow<JQ_DayDungeonCtrl>(JQ_NpcPrepareMenu::Dayli)) {
        // The window starts first and the step follows. DoBattleStart does it the other way round.
        vWindow->Tutorial_startDaily();
        OnNextSTEP();
    }
}

void JQ_TutorialCtrl::DoBattleStart()
{
    if (auto vWindow = HubWindow<JQ_BattlefieldPrepareCtrl>(JQ_NpcPrepareMenu::Battlefield)) {
        // The guide moves on, and on its last step is closed and saved, before the battlefield
        // starts. The window was looked up beforehand, so it doesn't depend on the overlay still
        // being open.
        OnNextSTEP();
        vWindow->OnStartBattlefield();
    }
}

// Prepares a practice opponent modelled on the player's own character: same gear, costumes, skill
// levels and experience, with a name made from the nickname. If the window, the character, the
// stage control or the resource manager is missing, the guide moves on without an opponent.
void JQ_TutorialCtrl::SetTutorialArena()
{
    auto vWindow = HubWindow<JQ_ArenaPrepareCtrl>(JQ_NpcPrepareMenu::Arena);
    auto vCharDB = CurrentChar(m_vAccountCtrl);
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vArenaRow =
        vChartMGR && m_vArenaStageCTRL
            ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, m_vArenaStageCTRL->a_iStageID())
            : nullptr;
    if (!vWindow || !vCharDB || !m_vArenaStageCTRL || !vResMGR) {
        OnNextSTEP();
        return;
    }
    vWindow->IsTutorial(true);
    // The guide waits here; the arena window receives OnNextSTEP as its end event.
    vWindow->a_vTutorialEnd(CreateEventDelegate(Self(), "OnNextSTEP"));
    const std::string strName = engine::Format(engine::Localization::Get("text_key_tutorial_character_bot"),
                                               m_vAccountCtrl->a_strNickName());

    glm::vec3 vPOS(0.0f);
    glm::vec3 vROT(0.0f);
    JQ_RelationType eRelation = JQ_RelationType::enemy;
    float fRange = 0.0f;
    // The placement comes from the entry at index 1, so the stage needs at least two. Otherwise
    // the opponent keeps the defaults above: the origin, no rotation, enemy and range 0.
    if (vArenaRow && vArenaRow->a_vStageBotData().size() > 1 && vArenaRow->a_vStageBotData()[1]) {
        const auto& vBotRow = vArenaRow->a_vStageBotData()[1];
        vPOS = vBotRow->a_vPosition();
        vROT = vBotRow->a_vRotation();
        eRelation = vBotRow->a_eRelation();
        fRange = vBotRow->a_fRange();
    }

    std::vector<Shared<JQ_CharSkillBase>> vSKILLs;
    for (const auto& [iID, vSkill] : vCharDB->a_dicSKILLs()) {
        // Each skill is built anew from its chart row, so that setting the level and updating act
        // on the copy and not on the player's skill. The dictionary key serves as the ID when the
        // skill has no chart data of its own.
        auto vData = vSkill ? vChartMGR->GetData<JQ_CharSkillData>(
                                  JQ_ChartType::CharSkill,
                                  vSkill->a_vCharSkillData() ? vSkill->a_vCharSkillData()->a_iID() : iID)
                            : nullptr;
        auto vCopy = vData ? JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(vData) : nullptr;
        if (!vCopy) {
            continue;
        }
        vCopy->a_iSkillLevel(vSkill->a_iSkillLevel());
        vCopy->Update();
        const auto eGroup = vCopy->GetSkillGROUP();
        // Basic skills are kept whether equipped or not; combat skills only when the player has
        // them equipped. The equipped state is read from the player's skill, as only the level was
        // carried over to the copy.
        if (eGroup == JQ_SkillGroup::Basic || (IsCombatGroup(eGroup) && vSkill->a_IsEquip())) {
            vSKILLs.push_back(vCopy);
        }
    }
    std::vector<Shared<JQ_AncientForce>> vANCIENT;
    if (auto dicAncient = vCharDB->a_dicAncientForce()) {
        for (const auto& [iGroup, vForce] : *dicAncient) {
            vANCIENT.push_back(vForce);
        }
    }
    // Unlike the skills, the gear, costumes and ancient forces are not rebuilt: the lists hold the
    // player's own objects.
    std::vector<Shared<JQ_GearItem>> vGEARs;
    for (int iPart = 0; iPart < static_cast<int>(JQ_EquipPart::count); ++iPart) {
        if (auto vGear = vCharDB->GetGearItem(static_cast<JQ_EquipPart>(iPart))) {
            vGEARs.push_back(vGear);
        }
    }
    std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs;
    for (int iPart = 0; iPart < JQ_CharacterDB::m_iCostumePartCount; ++iPart) {
        const int iIndex = vCharDB->GetCostumeIndex(vCharDB->a_eGearSetID(), iPart);
        // A costume index outside the list, or an empty entry, means that this part is left out.
        if (iIndex >= 0 && iIndex < static_cast<int>(vCharDB->a_vCOSTUMEs().size()) &&
            vCharDB->a_vCOSTUMEs()[iIndex]) {
            vCOSTUMEs.push_back(vCharDB->a_vCOSTUMEs()[iIndex]);
        }
    }
    // Cleared first, so that running the step again leaves one opponent instead of two.
    vResMGR->ClearBOTs();
    // The class is derived from the character slot: slot 0 becomes class 1, slot 2 becomes class
    // 3.
    vResMGR->AddBOT(vGEARs, vSKILLs, vCOSTUMEs, vANCIENT, vCharDB->a_lEXP(), vCharDB->a_eGearSetID(),
                    static_cast<JQ_ClassType>(m_vAccountCtrl->a_btSlotIndex() + 1), strName, vPOS, vROT,
                    eRelation, fRange, std::string(), -1);
}

void JQ_TutorialCtrl::DoTutorialArenaStart()
{
    // Comes before the scene change, so that on the last step the tutorial is already saved when
    // the arena loads.
    OnNextSTEP();
    if (m_vArenaStageCTRL) {
        m_vArenaStageCTRL->LoadScene();
    }
}

void JQ_TutorialCtrl::DoRaidStart()
{
    OnNextSTEP();
}

// Puts the selected character first and the other slots after it in ascending order: with slot 1
// selected the list is 1, 0, 2. The later raid steps rely on index 0 being the player and on 1 and
// 2 being the invited friends.
void JQ_TutorialCtrl::ResetRaidCHARs()
{
    m_vCHARs.clear();
    if (!m_vAccountCtrl) {
        return;
    }
    const std::uint8_t btSelected = m_vAccountCtrl->a_btSlotIndex();
    m_vCHARs.push_back(m_vAccountCtrl->GetCharDB(btSelected));
    for (std::uint8_t btSlot = 0; btSlot < 3; ++btSlot) {
        if (btSlot != btSelected) {
            // Added even when the slot gives no character, so the positions stay fixed; readers
            // test the entry.
            m_vCHARs.push_back(m_vAccountCtrl->GetCharDB(btSlot));
        }
    }
}

// Shows the first raid stage with mission 0 that the chart's dictionary yields, as the very_easy
// entry, and stops there.
void JQ_TutorialCtrl::FillRaidDifficulty()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vStages = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::Stage) : nullptr;
    if (!m_vRaidDifficulty || !vStages) {
        return;
    }
    for (const auto& [iID, vData] : vStages->GetDIC()) {
        auto vRow = vData.As<JQ_StageData>();
        if (vRow && vRow->a_eType() == JQ_StageType::raid && vRow->a_iMission() == 0) {
            m_vRaidDifficulty->ResetITEM(JQ_RaidStageDifficulty::very_easy, vRow, nullptr);
            return;
        }
    }
}

bool JQ_TutorialCtrl::ShowRaidChar(int iChar, JQ_RaidStepClassIcon eIcon, JQ_RaidStepLabel eName,
                                   JQ_RaidStepLabel eRating)
{
    auto vIcon = GetRaidClassIcon(eIcon);
    auto vName = GetRaidLabel(eName);
    if (!vIcon || !vName) {
        return false;
    }
    auto vChar = At(m_vCHARs, iChar);
    // Still true: the widgets exist, and they keep the text and icon they had.
    if (!vChar) {
        return true;
    }
    if (vChar->a_vClassData()) {
        vIcon->SetSpriteName(
            JQ_UIBase::GetClassSprite(static_cast<JQ_ClassType>(vChar->a_vClassData()->a_iID())));
    }
    auto vSelf = SelfAs<JQ_TutorialCtrl>();
    // The mock-up's friends are the account's own characters, so all of them carry the same
    // nickname.
    SetVal(vSelf, vName, m_vAccountCtrl ? m_vAccountCtrl->a_strNickName() : std::string());
    SetVal(vSelf, GetRaidLabel(eRating), GetRating(vChar->a_vAverageRating()));
    return true;
}

void JQ_TutorialCtrl::OnInviteFriendSlot1() {}

// Places character 1, the first one that isn't selected, in the second seat of the mock-up. It
// shows nothing unless RaidGoStep2 has filled the list.
void JQ_TutorialCtrl::OnInviteFriendFinish1()
{
    ShowRaidChar(1, JQ_RaidStepClassIcon::step4_icon2, JQ_RaidStepLabel::step4_nickname2,
                 JQ_RaidStepLabel::step4_rating2);
}

void JQ_TutorialCtrl::OnInviteFriendSlot2()
{
    const std::string strNick = m_vAccountCtrl ? m_vAccountCtrl->a_strNickName() : std::string();
    for (int i = 0; i < 2; ++i) {
        auto vEntry = At(m_vRaidStep4Slot2ITEMs, i);
        // The offset skips the selected character: rows 0 and 1 show characters 1 and 2.
        auto vChar = At(m_vCHARs, i + 1);
        if (vEntry && vChar) {
            vEntry->ResetSummaryInfo(strNick, vChar, GetRating(vChar->a_vAverageRating()));
        }
    }
}

void JQ_TutorialCtrl::OnInviteFriendFinish2()
{
    ShowRaidChar(2, JQ_RaidStepClassIcon::step4_icon3, JQ_RaidStepLabel::step4_nickname3,
                 JQ_RaidStepLabel::step4_rating3);
}

// A character without a rating row gets an empty text.
std::string JQ_TutorialCtrl::GetRating(const Shared<JQ_CoreLevelData>& vData)
{
    if (!vData) {
        return {};
    }
    return vData->GetRatingText();
}
