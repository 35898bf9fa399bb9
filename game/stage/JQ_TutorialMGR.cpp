/*
 * Chooses which tutorial the current screen should start and keeps at most one guide overlay
 * running. StartTutorial and ChoiceTutorial both test IsDue and then go through ResetTutorial,
 * which settles lessons the player has outgrown or opens the overlay and hands it the type.
 * Progress is read from the first step of each type in the JQ_TutorialData table, so those rows
 * must be loaded before a tutorial can be due. The held guide reference gates every start: while
 * it is set, no second overlay opens.
 */
#include "game/stage/JQ_TutorialMGR.h"

#include <algorithm>

#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_StageUI.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/skills/JQ_SkillUI.h"
#include "game/stage/JQ_TutorialCtrl.h"
#include "game/stage/JQ_TutorialData.h"
#include "game/stage/JQ_TutorialTYPE.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// DenyBackButton looks this method up by its string name, so a rename has to change both places.
ENGINE_DESCRIBE(JQ_TutorialMGR, METHOD(OnCloseDenyBackButtonMSG))

namespace {

using T = JQ_TutorialTYPE;

// The first step of a type; none when the table has no steps for it.
Shared<JQ_TutorialData> FirstRow(JQ_TutorialTYPE eType)
{
    const auto& dicTutorial = JQ_TutorialData::a_dicTutorial();
    const auto vFound = dicTutorial.find(eType);
    // An empty step list counts as no tutorial, since front() on an empty vector is undefined.
    if (vFound == dicTutorial.end() || vFound->second.empty()) {
        return nullptr;
    }
    return vFound->second.front();
}

bool IsExactly(const Ref<JQ_UIBase>& vUI, const engine::ClassInfo& vClass)
{
    // Compares the class objects themselves, so a screen derived from the given class does not
    // match, and a null screen gives false.
    return vUI && &vUI->GetClass() == &vClass;
}

// The tutorials each screen offers, in the order they are offered.
std::vector<JQ_TutorialTYPE> CandidatesOf(const Ref<JQ_UIBase>& vUI)
{
    // Order is priority: StartTutorial takes the first due entry, so JoinStage wins over a
    // PrepareReinforce that is due at the same time.
    if (IsExactly(vUI, JQ_SquareUI::StaticClass())) {
        return {T::JoinStage,           T::PrepareReinforce, T::PrepareSkillup,
                T::GotoNPC_Suppression, T::GotoNPC_Daily,    T::GotoNPC_Battlefield,
                T::GotoNPC_Arena,       T::GotoNPC_Raid,     T::GotoNPC_Guild};
    }
    if (IsExactly(vUI, JQ_StageUI::StaticClass())) {
        return {T::PrepareStage,        T::PrepareReinforce, T::PrepareSkillup,
                T::GotoNPC_Suppression, T::GotoNPC_Daily,    T::GotoNPC_Battlefield,
                T::GotoNPC_Arena,       T::GotoNPC_Raid,     T::GotoNPC_Guild};
    }
    if (IsExactly(vUI, JQ_InventoryUI::StaticClass())) {
        return {T::StartReinforce};
    }
    if (IsExactly(vUI, JQ_SkillUI::StaticClass())) {
        return {T::StartSkillup};
    }
    return {};
}

bool IsGotoNPC(JQ_TutorialTYPE eType)
{
    // Covers just the walk-to-NPC steps, which ResetTutorial replaces on the stage screen; the
    // Prepare_ types that follow them stay as they are.
    switch (eType) {
    case T::GotoNPC_Suppression:
    case T::GotoNPC_Daily:
    case T::GotoNPC_Raid:
    case T::GotoNPC_Arena:
    case T::GotoNPC_Battlefield:
    case T::GotoNPC_Guild:
        return true;
    default:
        return false;
    }
}

// The gift gear of the reinforce tutorial, one per character slot.
int PresentItemID(std::uint8_t btSlotIndex)
{
    switch (btSlotIndex) {
    case 0:
        return 400110;
    case 1:
        return 401004;
    case 2:
        return 410004;
    default:
        return 0;
    }
}

bool IsGrown(const Shared<JQ_ItemBase>& vITEM, JQ_ItemGradeType eMinGrade)
{
    // Upgrade 1 does not count as growth: an item at upgrade 1 below the minimum grade fails,
    // while upgrade 2 passes at any grade.
    return vITEM && (vITEM->a_iUpgrade() > 1 || vITEM->a_eGrade() >= eMinGrade);
}

} // namespace

void JQ_TutorialMGR::OnCreate()
{
    JQ_SimpleMGR::OnCreate();
    InitStageGroups();
    InitClearHistorys();
}

void JQ_TutorialMGR::InitStageGroups()
{
    m_vStageGroups.clear();
    m_vStageGroups[T::Game_Intro] = {T::Game_Intro};
    // StageBasic1_2 belongs to this list and also has a list of its own, so it can be looked up
    // with the joining steps or alone.
    m_vStageGroups[T::JoinStage] = {T::JoinStage, T::PrepareStage, T::StageBasic1_2};
    m_vStageGroups[T::StageBasic1_2] = {T::StageBasic1_2};
    m_vStageGroups[T::StageClear1_5] = {T::StageClear1_5, T::PrepareReinforce, T::StartReinforce};
    m_vStageGroups[T::StageClear1_7] = {T::StageClear1_7, T::PrepareSkillup, T::StartSkillup};
    m_vStageGroups[T::StageClear1_12] = {T::StageClear1_12, T::GotoNPC_Suppression, T::Prepare_Suppression};
    m_vStageGroups[T::StageClear2_3] = {T::StageClear2_3, T::GotoNPC_Daily, T::Prepare_Daily};
    m_vStageGroups[T::StageClear5_12] = {T::StageClear5_12, T::GotoNPC_Battlefield, T::Prepare_Battlefield};
    m_vStageGroups[T::StageClear3_12] = {T::StageClear3_12, T::GotoNPC_Arena, T::Prepare_Arena};
    m_vStageGroups[T::StageClear3_5] = {T::StageClear3_5, T::GotoNPC_Raid, T::Prepare_Raid};
    // The head of this group is not one of its members: the guild tutorials are
    // settled, the stage clear itself is not.
    m_vStageGroups[T::StageClear2_12] = {T::GotoNPC_Guild, T::Prepare_Guild};
}

void JQ_TutorialMGR::InitClearHistorys()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // Without an account the slots keep their present values, false at first. This runs from
    // OnCreate alone, so later clears have to come in through the setters.
    if (!vAccount) {
        return;
    }
    for (std::size_t i = 0; i < m_vClearHistorys.size(); ++i) {
        // One character's clear is enough for the whole account, so the loop stops at the first
        // slot that sets the flag.
        for (std::uint8_t btSlot = 0; btSlot < 3 && !m_vClearHistorys[i]; ++btSlot) {
            auto vCharDB = vAccount->GetCharDB(btSlot);
            if (!vCharDB) {
                continue;
            }
            const auto& dicSTAGEs = vCharDB->a_dicSTAGEs();
            // Slot and stage id pair up by index: i = 7 looks up stage 10200, and a_vFirstClear1_2
            // reads that same slot. Reordering either side breaks the pairing.
            const auto vFound = dicSTAGEs.find(kClearHistorySTAGEs[i]);
            if (vFound == dicSTAGEs.end() || !vFound->second) {
                continue;
            }
            const auto eResult = vFound->second->a_eResult();
            // A stage entry alone is not a clear; a result other than these three leaves the flag
            // false and lets the next character be tried.
            m_vClearHistorys[i] = eResult == JQ_StageResult::Perfect || eResult == JQ_StageResult::Good ||
                                  eResult == JQ_StageResult::NotBad;
        }
    }
}

bool JQ_TutorialMGR::IsDue(JQ_TutorialTYPE eType) const
{
    auto vRow = FirstRow(eType);
    if (!vRow || vRow->a_USE()) {
        return false;
    }
    // A row needs 255 here to have no requirement. A missing value reads as 0, which is JoinStage,
    // and on JoinStage's own row that would make it wait for itself.
    const auto eRequired = vRow->a_eRequiredT();
    if (eRequired == T::None) {
        return true;
    }
    auto vRequired = FirstRow(eRequired);
    // A requirement that has no steps in the table can never be met, so the tutorial is not due.
    return vRequired && vRequired->a_USE();
}

bool JQ_TutorialMGR::StartTutorial()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !vUI->a_vPopupUIs()) {
        return false;
    }
    // A screen may ask twice on its first visit; the guide already running answers.
    if (m_vTutorialCTRL) {
        return true;
    }
    const auto vCandidates = CandidatesOf(vUI);
    const auto vChosen = std::find_if(vCandidates.begin(), vCandidates.end(),
                                      [this](JQ_TutorialTYPE eType) { return IsDue(eType); });
    if (vChosen == vCandidates.end()) {
        return false;
    }
    // The gift is made before the guide opens, so it is already in place when the guide starts. It
    // is kept between calls; a failed chart lookup leaves it null and the next start tries again.
    if (IsExactly(vUI, JQ_InventoryUI::StaticClass()) && !m_vPresentITEM) {
        auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
        auto vChartMGR = JQ_GlobalChartMGR::a_inst();
        if (vAccount && vChartMGR) {
            const int iItemID = PresentItemID(vAccount->a_btSlotIndex());
            auto vItemData = vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, iItemID);
            m_vPresentITEM = vItemData ? JQ_ItemBase::CreateItem<JQ_GearItem>(vItemData) : nullptr;
        }
    }
    // This can still be false for a due type, for example JoinStage once 1-2 is cleared. The
    // remaining candidates are not tried in the same call.
    return ResetTutorial(*vChosen);
}

void JQ_TutorialMGR::ChoiceTutorial(JQ_TutorialTYPE eTutorial)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !vUI->a_vPopupUIs() || !IsDue(eTutorial)) {
        return;
    }
    // A guide that is already running is not checked above; ResetTutorial leaves it in place.
    ResetTutorial(eTutorial);
}

bool JQ_TutorialMGR::ResetTutorial(JQ_TutorialTYPE eTutorialType)
{
    // One guide at a time: a second overlay of the same lesson would stack on the first.
    if (m_vTutorialCTRL) {
        return true;
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vResMGR = JQ_ResMGR::a_inst();
    // The swap comes before the row lookup, so the done flag and steps used below are those of
    // GotoLobby, not of the NPC tutorial that was asked for.
    if (IsGotoNPC(eTutorialType) && IsExactly(vUI, JQ_StageUI::StaticClass())) {
        eTutorialType = T::GotoLobby;
    } else if (eTutorialType == T::JoinStage && a_vFirstClear1_2()) {
        if (vResMGR) {
            vResMGR->SaveTutorialGroup(T::JoinStage);
        }
        return false;
    }
    auto vRow = FirstRow(eTutorialType);
    // Only the done flag is tested here, not the requirement; callers that care about order must
    // ask IsDue first.
    if (!vRow || vRow->a_USE()) {
        return false;
    }
    // Both halves are saved because the skill screen offers StartSkillup by itself and would
    // otherwise still teach it.
    if (eTutorialType == T::PrepareSkillup && IsSKILLUP()) {
        if (vResMGR) {
            vResMGR->SaveTutorial(T::PrepareSkillup);
            vResMGR->SaveTutorial(T::StartSkillup);
        }
        return false;
    }
    // Despite the name, true means the lesson is not needed, so both halves are settled and no
    // guide opens.
    if (eTutorialType == T::PrepareReinforce && canReinforceTutorial()) {
        if (vResMGR) {
            vResMGR->SaveTutorial(T::PrepareReinforce);
            vResMGR->SaveTutorial(T::StartReinforce);
        }
        return false;
    }
    m_vTutorialCTRL = AddTutorialBase();
    if (!m_vTutorialCTRL) {
        return false;
    }
    // The guide is stored before it is set up, so a start request made during setup finds it and
    // does not open another.
    m_vTutorialCTRL->ResetTutorialCtrl(eTutorialType);
    return true;
}

Ref<JQ_TutorialCtrl> JQ_TutorialMGR::AddTutorialBase()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return nullptr;
    }
    auto vOBJ = vUI->AddDynamicUI(JQ_Constant::m_strTutorialbasePopupUI, vUI->a_vPopupUIs(), {});
    if (!vOBJ) {
        return nullptr;
    }
    auto vCtrl = vOBJ->GetComponent<JQ_TutorialCtrl>();
    if (!vCtrl) {
        // An overlay without its controller could not be driven, so it is removed, and the null
        // result tells ResetTutorial that nothing runs.
        vUI->DestroyUI(vOBJ);
    }
    return vCtrl;
}

bool JQ_TutorialMGR::IsSKILLUP(const std::vector<Shared<JQ_CharSkillBase>>* vSKILLs)
{
    if (!vSKILLs) {
        return false;
    }
    for (const auto& vSkill : *vSKILLs) {
        if (!vSkill) {
            continue;
        }
        const auto eGroup = vSkill->GetSkillGROUP();
        // Both ends of the range are included, and the test relies on the order of the
        // JQ_SkillGroup values.
        if (eGroup < JQ_SkillGroup::TakeDown || eGroup > JQ_SkillGroup::Linked_Stun) {
            continue;
        }
        const auto& iLevels = vSkill->a_iSkillLevel();
        // Level 1 is the untouched state: levels 1, 1, 2 count as raised, 1, 1, 1 do not.
        if (std::any_of(iLevels.begin(), iLevels.end(), [](int iLevel) { return iLevel > 1; })) {
            return true;
        }
    }
    return false;
}

bool JQ_TutorialMGR::IsSKILLUP()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vCharDB) {
        return false;
    }
    // The other overload takes a vector, so the map's values are copied over; null entries are
    // skipped there.
    std::vector<Shared<JQ_CharSkillBase>> vSKILLs;
    for (const auto& [iID, vSkill] : vCharDB->a_dicSKILLs()) {
        vSKILLs.push_back(vSkill);
    }
    return IsSKILLUP(&vSKILLs);
}

bool JQ_TutorialMGR::canReinforceTutorial()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vCharDB) {
        return false;
    }
    auto vCape = vCharDB->GetGearItem(JQ_EquipPart::cape);
    // An empty cape slot also answers true, so a character without a cape skips the lesson.
    if (!vCape || IsGrown(vCape, JQ_ItemGradeType::rare)) {
        return true;
    }
    const auto& vITEMs = vCharDB->a_vITEMs();
    // Carried items count too, so one grown item in the bag is enough even when the worn cape is
    // plain.
    return std::any_of(vITEMs.begin(), vITEMs.end(),
                       [](const auto& vITEM) { return IsGrown(vITEM, JQ_ItemGradeType::rare); });
}

void JQ_TutorialMGR::DenyBackButton(Shared<Callback> vOK)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // While a box is held, further back presses are dropped, along with their vOK, so boxes do not
    // pile up.
    if (!vUI || m_vDenyBackButtonMSG) {
        return;
    }
    // The close handler is on the button even when vOK is null; without it the held reference
    // would block every later box.
    CallbackList vButton{CreateEventDelegate(Self(), "OnCloseDenyBackButtonMSG")};
    if (vOK) {
        vButton.push_back(vOK);
    }
    m_vDenyBackButtonMSG = vUI->MessageBox(
        JQ_MBType::OneButton, engine::Localization::Get(JQ_Constant::m_strCannotCancelTutorialMSG),
        {"text_key_ui_ok"}, {vButton}, true);
}

void JQ_TutorialMGR::OnCloseDenyBackButtonMSG()
{
    // Dropping the reference is what lets the next back press show the message again.
    m_vDenyBackButtonMSG = nullptr;
}
