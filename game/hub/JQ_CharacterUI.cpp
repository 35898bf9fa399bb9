/*
 * Runs the character selection screen: it seats a unit per slot, brings one to the front and
 * starts the game with it. m_btSlotIndex is the slot in front and m_btVirualIndex the one last
 * pressed; when a click finds them different, the front unit leaves, a timer runs and the new one
 * enters, with input off in between. The group ID kept per slot tells which ancient-force set a
 * character wears, and creation later passes it on. Starting is a chain of routines and callbacks
 * that ends in a scene load by OnAccountCreate or in AbortStart, which gives the player the screen
 * back.
 */
#include "game/hub/JQ_CharacterUI.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/device/Input.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UIForwardEvent.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/foundation/JQ_Util.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/units/JQ_CameraCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_CharacterUI, FIELD(m_vCharSLOTs), FIELD(m_vEnterPOSs), FIELD(m_vUIs),
                FIELD(m_fMainActionInterval), FIELD(m_fSitActionInterval), FIELD(m_fCamSpeed),
                FIELD(m_vSlotToChar), FIELD(m_vCharToSlot), FIELD(m_iMainActionRate), FIELD(m_iSitActionRate),
                FIELD(m_vMainBlends), FIELD(m_vSitBlends), FIELD(m_vCharInfos), FIELD(m_vColliderSet),
                FIELD(m_vUIForwardEventSet), FIELD(m_vStageCTRL), FIELD(m_vAncientChangeBTN),
                FIELD(m_vAncientChangeLock), METHOD(UpdateAccountAndLoadScene), METHOD(DoChangeAncientForce),
                METHOD(DoLoadData), METHOD(OnAccountCreate), METHOD(OnAPIComplete), METHOD(OnPress),
                METHOD(OnClick), METHOD(OnDrag), METHOD(OnEnterCHAR), METHOD(OnExitCHAR))

namespace {

constexpr int kIntroStageID = 10100;
// Influences that own ancient-force sets: Andarasa to FiveLegend.
constexpr int kFirstInfluence = 1;
// Exclusive, like kElementEnd: the draws give influences 1 to 4 and elements 0 to 4.
constexpr int kInfluenceEnd = 5;
constexpr int kElementEnd = 5;

// The engine's own integer draws, apart from the shared generator that peers agree on.
engine::Random& EngineRandom()
{
    static engine::Random vRandom;
    return vRandom;
}

void SetText(const Ref<engine::Object>& vUI, const std::string& strText)
{
    if (auto vLabel = vUI ? vUI->GetComponent<engine::Label>() : nullptr) {
        vLabel->SetText(strText);
    }
}

// An ID of zero or less means no group and gives null without a chart lookup.
Shared<JQ_ItemGroupData> ItemGroupRow(int iGroupID)
{
    if (iGroupID <= 0) {
        return nullptr;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->GetData<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, iGroupID) : nullptr;
}

} // namespace

// Both maps start as the identity and have to stay each other's inverse: SlotToChar turns a seat
// into the account's character index, and CharToSlot goes back.
JQ_CharacterUI::JQ_CharacterUI() : m_vSlotToChar(m_iSlotCount), m_vCharToSlot(m_iSlotCount)
{
    for (std::uint8_t i = 0; i < m_iSlotCount; ++i) {
        m_vSlotToChar[i] = i;
        m_vCharToSlot[i] = i;
    }
}

Ref<JQ_AccountCtrl> JQ_CharacterUI::a_vAccountCtrl() const
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

Ref<JQ_CharacterCtrl> JQ_CharacterUI::a_vCHAR() const
{
    return m_btSlotIndex < m_vCHARs.size() ? m_vCHARs[m_btSlotIndex] : nullptr;
}

int JQ_CharacterUI::a_iGroupIdByCharacter(std::uint8_t btSlot) const
{
    return btSlot < m_iGroupIdByCharacter.size() ? m_iGroupIdByCharacter[btSlot] : 0;
}

Ref<engine::Object> JQ_CharacterUI::GetUI(UIs eUI)
{
    return At(m_vUIs, static_cast<std::size_t>(eUI));
}

Ref<engine::Object> JQ_CharacterUI::GetCharInfos(CharacterInfo_Type eType)
{
    return At(m_vCharInfos, static_cast<std::size_t>(eType));
}

std::uint8_t JQ_CharacterUI::SlotToChar(std::uint8_t btSlotIndex)
{
    return btSlotIndex < m_vSlotToChar.size() ? m_vSlotToChar[btSlotIndex] : btSlotIndex;
}

// An index beyond the map comes back unchanged, so the result can lie outside the seats; OnCreate
// tests for that.
std::uint8_t JQ_CharacterUI::CharToSlot(std::uint8_t btCharIndex)
{
    return btCharIndex < m_vCharToSlot.size() ? m_vCharToSlot[btCharIndex] : btCharIndex;
}

// m_btSlotIndex is a seat, so it has to pass through SlotToChar before it can pick one of the
// account's characters.
Shared<JQ_CharacterDB> JQ_CharacterUI::SelectedDB()
{
    auto vAccount = a_vAccountCtrl();
    return vAccount ? vAccount->GetCharacterDB(SlotToChar(m_btSlotIndex)) : nullptr;
}

// ---- Creation, first frame, each frame ----

void JQ_CharacterUI::OnCreate()
{
    JQ_UIBaseEx::OnCreate();
    // Both idle timers start full, so no idle action plays before the first interval has passed.
    m_fMainActionTime = m_fMainActionInterval;
    m_fSitActionTime = m_fSitActionInterval;
    auto vAccount = a_vAccountCtrl();
    m_btSlotIndex = CharToSlot(vAccount ? vAccount->a_btSlotIndex() : 0);
    // A slot map may name a seat that the scene lacks; the first seat stands in.
    if (m_btSlotIndex >= m_iSlotCount) {
        m_btSlotIndex = 0;
    }
    // Equal indices mean that no change of character is pending; OnClick relies on that.
    m_btVirualIndex = m_btSlotIndex;
    InActiveDrag();
    m_iSpawnAnimID = JQ_AnimatableUnit::m_iAnimUISit;
    if (auto vAccountMGR = JQ_AccountMGR::a_inst()) {
        vAccountMGR->a_vRaidConfig(nullptr);
        vAccountMGR->a_vTerritoryConfig(nullptr);
    }
}

void JQ_CharacterUI::OnStart()
{
    JQ_UIBaseEx::OnStart();
    InitCamera3D();
    InitCHARs();
    EnableINPUT(false);
}

void JQ_CharacterUI::OnFrame()
{
    // Above zero only during the pause between one unit's exit and the next one's entry.
    if (m_fCamTime > 0.0f) {
        UpdateCamera();
    }
    UpdateMainAction();
    UpdateSitAction();
    JQ_UIBaseEx::OnFrame();
}

void JQ_CharacterUI::InitCamera3D()
{
    if (m_vCamera3D) {
        m_vCamera3D->GetObject()->SetActive(true);
    }
}

// Draws one influence and one element and returns the first group of that pair that the class can
// wear. 0 means that this pair has none, not that the class has none, so callers follow up with
// DrawOtherGroupID.
int JQ_CharacterUI::GetAncientForceGroupID(const Shared<JQ_CharacterDB>& vCHAR)
{
    const auto eInfluence =
        static_cast<JQ_InfluenceType>(EngineRandom().Next(kFirstInfluence, kInfluenceEnd));
    const auto eElement = static_cast<JQ_ElementType>(EngineRandom().Next(0, kElementEnd));
    if (!vCHAR) {
        return 0;
    }
    const auto& dicCategory = JQ_ItemGroupData::a_dicCategoryDATA();
    const auto vFound = dicCategory.find(eInfluence);
    if (vFound == dicCategory.end()) {
        return 0;
    }
    for (const auto& vRow : vFound->second) {
        if (vRow && vCHAR->CheckClassCode(vRow->a_iClassCode()) && vRow->a_eElement() == eElement) {
            return vRow->a_iID();
        }
    }
    return 0;
}

// Gives each slot with a record its group ID and its unit, then lets the front one enter. A slot
// without a record keeps a null unit, which the other methods test for.
void JQ_CharacterUI::InitCHARs()
{
    auto vAccount = a_vAccountCtrl();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    for (std::uint8_t i = 0; i < m_iSlotCount; ++i) {
        m_vCHARs[i] = nullptr;
        auto vDB = vAccount ? vAccount->GetCharacterDB(SlotToChar(i)) : nullptr;
        if (!vDB) {
            continue;
        }
        // Serial number 0 marks a character that is not created yet. An existing one keeps the set
        // it has; a new one gets a drawn set, put on before CreateUnit so that the unit is made
        // from a record that already wears it.
        if (vDB->a_lSerialNO() != 0) {
            auto vAncient = vDB->a_vAncientForce();
            m_iGroupIdByCharacter[i] = vAncient ? vAncient->a_iSetGroupID() : 0;
        } else {
            // A new character: the first draw can find nothing, so it is tried again
            // among the groups the class can wear.
            int iGroupID = GetAncientForceGroupID(vDB);
            if (iGroupID == 0) {
                iGroupID = DrawOtherGroupID(vDB, 0);
            }
            m_iGroupIdByCharacter[i] = iGroupID;
            if (vChartMGR) {
                vChartMGR->EquipItemForAncientforce(vDB, iGroupID);
            }
        }
        auto vSeat = At(m_vCharSLOTs, i);
        if (!vSeat) {
            continue;
        }
        auto vUnit = CreateUnit(vDB, nullptr, JQ_UnitType::Char, glm::vec3(0.0f), glm::vec3(0.0f),
                                glm::vec3(0.0f), true, 0);
        auto vCHAR = vUnit.As<JQ_CharacterCtrl>();
        if (vCHAR) {
            // Parented to the seat, because ExitCHAR and OnExitCHAR find the way back through the
            // root's parent.
            vCHAR->a_vROOT()->SetParent(vSeat, false);
            ResetCharPOS(vCHAR, vSeat);
            vCHAR->a_bUseNavMesh(false);
        }
        m_vCHARs[i] = vCHAR;
    }
    EnterCHAR();
}

// Puts the unit's root exactly on the given object and freezes it there. EnterCHAR and ExitCHAR
// lift the freeze when they start an animation.
void JQ_CharacterUI::ResetCharPOS(Ref<JQ_CharacterCtrl> vCHAR, Ref<engine::Object> vPOS)
{
    if (!vCHAR || !vPOS) {
        return;
    }
    auto vRoot = vCHAR->a_vROOT() ? vCHAR->a_vROOT() : vCHAR->GetObject();
    vRoot->SetRotation(vPOS->Rotation());
    vRoot->SetPosition(vPOS->Position());
    vCHAR->FreezePOS(true, false, true);
}

// ---- Entering and leaving the front ----

void JQ_CharacterUI::EnterCHAR()
{
    auto vCHAR = a_vCHAR();
    // An empty slot has no animation to wait for, so the final step runs at once. With a unit,
    // input stays off until OnEnterCHAR is called.
    if (!vCHAR) {
        OnEnterCHAR();
        return;
    }
    vCHAR->ResetAnimation(JQ_AnimatableUnit::m_iAnimUIEnter, JQ_AnimatableUnit::m_iBlendNone);
    vCHAR->FreezePOS(false, false, false);
    if (auto vEnter = At(m_vEnterPOSs, m_btSlotIndex)) {
        // Only turns the unit towards its front position; OnEnterCHAR sets it there exactly,
        // wherever the animation left it.
        vCHAR.As<JQ_UnitBase>()->LookAt(vEnter->Position());
    }
}

void JQ_CharacterUI::OnEnterCHAR()
{
    EnableINPUT(true);
    auto vEnter = At(m_vEnterPOSs, m_btSlotIndex);
    if (auto vCHAR = a_vCHAR(); vEnter && vCHAR) {
        ResetCharPOS(vCHAR, vEnter);
    }
}

// Depends on OnPress having moved m_btVirualIndex to the touched seat. With seat 0 in front, a
// press on seat 2 makes the indices 0 and 2, so the click calls ExitCHAR(2) and both become 2;
// another click on that seat changes nothing.
void JQ_CharacterUI::OnClick(Ref<engine::Object> vTouchedObj)
{
    for (std::uint8_t i = 0; i < m_vCharSLOTs.size() && i < m_iSlotCount; ++i) {
        if (!vTouchedObj || m_vCharSLOTs[i] != vTouchedObj) {
            continue;
        }
        if (m_btSlotIndex != m_btVirualIndex) {
            m_btVirualIndex = i;
            ExitCHAR(i);
        }
    }
}

void JQ_CharacterUI::ExitCHAR(std::uint8_t btEnterSLOT)
{
    // The leaving unit is fetched before m_btSlotIndex changes, since a_vCHAR reads that index.
    // The drag forwarding and colliders set afterwards already belong to the new slot.
    auto vCHAR = a_vCHAR();
    m_btSlotIndex = btEnterSLOT;
    InActiveDrag();
    EnableINPUT(false);
    if (!vCHAR) {
        OnExitCHAR(nullptr);
        return;
    }
    vCHAR->ResetAnimation(JQ_AnimatableUnit::m_iAnimUIExit, JQ_AnimatableUnit::m_iBlendNone);
    vCHAR->FreezePOS(false, false, false);
    auto vRoot = vCHAR->a_vROOT() ? vCHAR->a_vROOT() : vCHAR->GetObject();
    if (auto vSeat = vRoot->Parent()) {
        vCHAR.As<JQ_UnitBase>()->LookAt(vSeat->Position());
    }
}

// Starts the pause that ends in EnterCHAR and puts the unit that left back on its seat.
// m_fCamSpeed is used as a time in seconds and has to be above zero, because OnFrame calls
// UpdateCamera only while time is left.
void JQ_CharacterUI::OnExitCHAR(Ref<JQ_CharacterCtrl> vCharCtrl)
{
    m_fCamTime = m_fCamSpeed;
    if (vCharCtrl) {
        auto vRoot = vCharCtrl->a_vROOT() ? vCharCtrl->a_vROOT() : vCharCtrl->GetObject();
        ResetCharPOS(vCharCtrl, vRoot->Parent());
    }
}

void JQ_CharacterUI::UpdateCamera()
{
    m_fCamTime -= engine::Time::Delta();
    if (m_fCamTime <= 0.0f) {
        // Exactly zero stops the calls from OnFrame, so the entry happens once.
        m_fCamTime = 0.0f;
        EnterCHAR();
    }
}

// ---- Idle actions ----

void JQ_CharacterUI::UpdateMainAction()
{
    // A rate below 1 switches the action off and leaves its timer standing.
    if (m_iMainActionRate < 1) {
        return;
    }
    m_fMainActionTime -= engine::Time::Delta();
    if (m_fMainActionTime >= 0.0f) {
        return;
    }
    // The rate is a percentage: with 30, draws 0 to 29 play the action. The timer restarts whether
    // or not one was played, so there is one draw per interval.
    if (JQ_Util::Random(100) < m_iMainActionRate) {
        const int iBlend = m_vMainBlends.empty()
                               ? 0
                               : m_vMainBlends[JQ_Util::Random(static_cast<int>(m_vMainBlends.size()))];
        if (auto vCHAR = a_vCHAR()) {
            vCHAR->ResetAnimation(JQ_AnimatableUnit::m_iAnimUIAction, iBlend);
        }
    }
    m_fMainActionTime = m_fMainActionInterval;
}

void JQ_CharacterUI::UpdateSitAction()
{
    if (m_iSitActionRate < 1) {
        return;
    }
    m_fSitActionTime -= engine::Time::Delta();
    if (m_fSitActionTime >= 0.0f) {
        return;
    }
    if (JQ_Util::Random(100) < m_iSitActionRate) {
        const int iBlend =
            m_vSitBlends.empty() ? 0 : m_vSitBlends[JQ_Util::Random(static_cast<int>(m_vSitBlends.size()))];
        // Offsets 1 and 2 aim at the seats behind the front one. With 3 slots and slot 2 in front,
        // a draw of 1 gives (2 + 1 + 1) % 3 = 1.
        const int iSeat = (m_btSlotIndex + 1 + JQ_Util::Random(2)) % m_iSlotCount;
        if (auto vCHAR = m_vCHARs[iSeat]) {
            vCHAR->ResetAnimation(JQ_AnimatableUnit::m_iAnimUISitAction, iBlend);
        }
    }
    m_fSitActionTime = m_fSitActionInterval;
}

// ---- Touch and turning ----

void JQ_CharacterUI::InActiveDrag()
{
    // Drags are forwarded for the front slot alone. The loop reads m_btSlotIndex, so it has to run
    // again after each change of that index.
    for (std::size_t i = 0; i < m_vUIForwardEventSet.size(); ++i) {
        if (const auto& vForward = m_vUIForwardEventSet[i]) {
            vForward->SetForwardDrag(i == m_btSlotIndex);
        }
    }
}

void JQ_CharacterUI::OnPress(Ref<engine::Object> vTouchedObj)
{
    for (std::uint8_t i = 0; i < m_vCharSLOTs.size() && i < m_iSlotCount; ++i) {
        if (vTouchedObj && m_vCharSLOTs[i] == vTouchedObj) {
            m_btVirualIndex = i;
        }
    }
}

void JQ_CharacterUI::OnDrag(float fDeltaX, float fDeltaY)
{
    if (m_btVirualIndex >= m_iSlotCount) {
        return;
    }
    if (auto vCHAR = m_vCHARs[m_btVirualIndex]) {
        auto vRoot = vCHAR->a_vROOT() ? vCHAR->a_vROOT() : vCHAR->GetObject();
        // Turns the unit last pressed around its own vertical axis, one degree per unit of
        // horizontal drag: an fDeltaX of 30 turns it by -30 degrees.
        vRoot->SetRotation(vRoot->Rotation() *
                           glm::angleAxis(glm::radians(-fDeltaX), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

void JQ_CharacterUI::SetCharColliderPOS()
{
    for (std::size_t i = 0; i < m_vColliderSet.size(); ++i) {
        if (const auto& vCollider = m_vColliderSet[i]) {
            auto vPOS = vCollider->LocalPosition();
            // The front slot's collider is set apart at -100 and the others return to 0; x and y
            // stay.
            vPOS.z = i == m_btSlotIndex ? -100.0f : 0.0f;
            vCollider->SetLocalPosition(vPOS);
        }
    }
}

// Switches the buttons and the info panel together with the base class's input. The texts are
// rewritten only when switching on, when m_btSlotIndex already names the character that arrived.
void JQ_CharacterUI::EnableINPUT(bool bEnable)
{
    SetActive(GetUI(UIs::button_set), bEnable);
    SetActive(GetUI(UIs::character_info), bEnable);
    if (bEnable) {
        ResetCharInfo();
    }
    SetCharColliderPOS();
    JQ_UIBaseEx::EnableINPUT(bEnable);
}

// ---- Character information ----

void JQ_CharacterUI::ResetCharInfo()
{
    auto vDB = SelectedDB();
    if (!vDB) {
        return;
    }
    // These three parts go off first, and the end of the method turns on those that suit this
    // character.
    SetActive(GetCharInfos(CharacterInfo_Type::statset), false);
    SetActive(GetCharInfos(CharacterInfo_Type::diagram), false);
    SetActive(GetCharInfos(CharacterInfo_Type::sel_ancientforce), false);

    SetText(GetCharInfos(CharacterInfo_Type::name), engine::Localization::Get(vDB->a_strNameKey()));
    const auto& vClass = vDB->a_vClassData();
    if (vClass) {
        SetText(GetCharInfos(CharacterInfo_Type::detail),
                engine::Localization::Get(vClass->a_strDetailInfoKey()));
    }
    SetText(GetCharInfos(CharacterInfo_Type::lv), "Lv. " + engine::ToText(vDB->a_iLevel()));

    const std::int64_t lMaxEXP = vDB->a_lMaxEXP();
    // Multiplying before dividing keeps the whole percent: 90 of 400 gives 22, and a maximum of
    // zero or less gives 0.
    const std::int64_t lRate = lMaxEXP > 0 ? vDB->a_lLevelEXP() * 100 / lMaxEXP : 0;
    if (auto vBar = GetCharInfos(CharacterInfo_Type::expbar)) {
        if (auto vProgress = vBar->GetComponent<engine::ProgressBar>()) {
            vProgress->SetValue(static_cast<float>(lRate) / 100.0f);
        }
    }
    SetText(GetCharInfos(CharacterInfo_Type::exp),
            engine::Format(engine::Localization::Get("text_key_ui_format_val_rate"), lRate));
    SetText(GetCharInfos(CharacterInfo_Type::ap), InsertComma(engine::ToText(vDB->GetSTAT(JQ_StatType::AP))));
    SetText(GetCharInfos(CharacterInfo_Type::dp), InsertComma(engine::ToText(vDB->GetSTAT(JQ_StatType::DP))));
    SetText(GetCharInfos(CharacterInfo_Type::hp), InsertComma(engine::ToText(vDB->GetMaxHP())));

    ResetAncientForceInfo(vDB);

    // A character that exists or has passed level 1 shows its stats; one with serial number 0 at
    // level 1 gets the class diagram. The set selection needs a group in the first case but not in
    // the second.
    if (vDB->a_iLevel() > 1 || vDB->a_lSerialNO() != 0) {
        SetActive(GetCharInfos(CharacterInfo_Type::statset), true);
        if (JQ_ResMGR::a_UsingAncientForce() && a_iGroupIdByCharacter(m_btSlotIndex) > 0) {
            SetActive(GetCharInfos(CharacterInfo_Type::sel_ancientforce), true);
        }
        return;
    }
    auto vDiagram = GetCharInfos(CharacterInfo_Type::diagram);
    SetActive(vDiagram, true);
    if (JQ_ResMGR::a_UsingAncientForce()) {
        SetActive(GetCharInfos(CharacterInfo_Type::sel_ancientforce), true);
    }
    auto vSprite = vDiagram ? vDiagram->GetComponent<engine::Sprite>() : nullptr;
    if (vSprite && vClass) {
        switch (vClass->a_iID()) {
        case 1:
            vSprite->SetSpriteName("Buster");
            break;
        case 2:
            vSprite->SetSpriteName("Saber");
            break;
        case 3:
            vSprite->SetSpriteName("Pain");
            break;
        default:
            break;
        }
    }
}

void JQ_CharacterUI::ResetAncientForceInfo(const Shared<JQ_CharacterDB>& vDB)
{
    if (!JQ_ResMGR::a_UsingAncientForce() || !vDB) {
        return;
    }
    const bool bHasAncient = vDB->a_vAncientForce() != nullptr;
    if (m_vAncientChangeBTN) {
        m_vAncientChangeBTN->SetAlpha(bHasAncient ? 0.5f : 1.0f);
    }
    SetActive(m_vAncientChangeLock, bHasAncient);
    // Looked up after the button and the lock are updated, so those two are right even for a slot
    // without a group; the set's texts then keep what they had.
    auto vRow = ItemGroupRow(a_iGroupIdByCharacter(m_btSlotIndex));
    if (!vRow) {
        return;
    }
    const std::string strSetName = engine::Localization::Get(vRow->a_strNameSetKey());
    SetText(GetCharInfos(CharacterInfo_Type::ancientforce_title),
            engine::Format(engine::Localization::Get("text_key_ui_ancient_force_descendants"), strSetName));
    SetText(GetCharInfos(CharacterInfo_Type::ancientforce_ap), JQ_ResMGR::GetElementAP(vRow->a_eElement()));
    SetText(GetCharInfos(CharacterInfo_Type::ancientforce_dp), JQ_ResMGR::GetElementDP(vRow->a_eElement()));
    SetText(GetCharInfos(CharacterInfo_Type::ancientforce_stat1),
            engine::Localization::Get(JQ_FormulaData::GetStatTypename(vRow->a_eSetStat1())));
    SetText(GetCharInfos(CharacterInfo_Type::ancientforce_stat2),
            engine::Localization::Get(JQ_FormulaData::GetStatTypename(vRow->a_eSetStat2())));
    SetText(GetCharInfos(CharacterInfo_Type::ancientforce_notice),
            engine::Format(engine::Localization::Get("text_key_ui_create_char_ancient_info"), strSetName,
                           JQ_FormulaData::GetChemiStatByAncientForce(0)));
}

int JQ_CharacterUI::DrawOtherGroupID(const Shared<JQ_CharacterDB>& vDB, int iCurrentID)
{
    // Every group the class can wear, in table order: one draw among those other than
    // the current one always ends, and finds one whenever one exists.
    std::vector<int> vChoices;
    for (const auto& [eInfluence, vRows] : JQ_ItemGroupData::a_dicCategoryDATA()) {
        const int iInfluence = static_cast<int>(eInfluence);
        if (iInfluence < kFirstInfluence || iInfluence >= kInfluenceEnd) {
            continue;
        }
        for (const auto& vRow : vRows) {
            // With groups 11, 12 and 13 wearable and 12 as the current one, 11 and 13 are left to
            // draw from. A null record matches nothing.
            if (vRow && vDB && vDB->CheckClassCode(vRow->a_iClassCode()) &&
                static_cast<int>(vRow->a_eElement()) < kElementEnd && vRow->a_iID() != iCurrentID) {
                vChoices.push_back(vRow->a_iID());
            }
        }
    }
    // With nothing else to wear the current ID comes back, so a caller that passed 0 can get 0
    // again, meaning no group.
    if (vChoices.empty()) {
        return iCurrentID;
    }
    return vChoices[EngineRandom().Next(0, static_cast<int>(vChoices.size()))];
}

// Replaces the set of the character in front. The first draw may miss or repeat the current group,
// so the second picks a different one where there is one. The record is equipped before
// ResetGEARs, so that the unit's gear is reset with the new set already on the record.
void JQ_CharacterUI::DoChangeAncientForce()
{
    auto vCHAR = a_vCHAR();
    auto vDB = SelectedDB();
    if (!vCHAR || !vDB || m_btSlotIndex >= m_iSlotCount) {
        return;
    }
    const int iCurrent = m_iGroupIdByCharacter[m_btSlotIndex];
    int iGroupID = GetAncientForceGroupID(vDB);
    if (iGroupID == 0 || iGroupID == iCurrent) {
        iGroupID = DrawOtherGroupID(vDB, iCurrent);
    }
    m_iGroupIdByCharacter[m_btSlotIndex] = iGroupID;
    if (auto vChartMGR = JQ_GlobalChartMGR::a_inst()) {
        vChartMGR->EquipItemForAncientforce(vDB, iGroupID);
    }
    vCHAR->ResetGEARs();
    ResetAncientForceInfo(vDB);
}

// ---- Starting the game ----

void JQ_CharacterUI::UpdateAccountAndLoadScene()
{
    auto vAccount = a_vAccountCtrl();
    if (!vAccount) {
        return;
    }
    // Keeps the back button from starting a second time; AbortStart clears it, while a successful
    // start leaves it set.
    m_bBackBtnCheck = true;
    // Read before ResetSlotIndex overwrites it; the difference decides whether OnAccountCreate
    // clears the shift-item cache.
    const std::uint8_t btBefore = vAccount->a_btSlotIndex();
    auto vUI = BeginWaitUI(JQ_Constant::m_strWaitUI);
    const std::uint8_t btChar = SlotToChar(m_btSlotIndex);
    vAccount->ResetSlotIndex(btChar);
    auto vDB = vAccount->GetCharacterDB(btChar);
    if (!vDB) {
        AbortStart(vUI);
        return;
    }
    const bool bChanged = btBefore != btChar;
    auto vSelf = SelfAs<JQ_CharacterUI>();
    // The serial number picks the road: a positive one goes to SelectRoad, and 0 means creation,
    // either through CreateRoad with the drawn set or through a plain save when ancient forces are
    // not in use.
    if (vDB->a_lSerialNO() > 0) {
        StartRoutine(SelectRoad(btChar, vUI, bChanged));
    } else if (vDB->a_lSerialNO() == 0) {
        if (JQ_ResMGR::a_UsingAncientForce()) {
            auto vRow = ItemGroupRow(a_iGroupIdByCharacter(m_btSlotIndex));
            // Creation takes its influence and element from the group row, so a slot without a
            // group cannot go on.
            if (!vRow) {
                AbortStart(vUI);
                return;
            }
            StartRoutine(CreateRoad(btChar, vRow->a_eCategoryID(), vRow->a_eElement(), vUI, bChanged));
        } else {
            StartRoutine(vAccount->Save(ENGINE_CALLBACK(vSelf, JQ_CharacterUI, DoLoadData, vUI, bChanged)));
        }
    } else {
        // A damaged serial number starts no road: the player stays here.
        AbortStart(vUI);
    }
}

// m_bRoadAnswered tells success from failure: it is cleared before the request and set by the
// callback. If the await ends with the flag still false, the callback did not run, and the wait
// window has to be removed here.
engine::Routine JQ_CharacterUI::SelectRoad(std::uint8_t btChar, Ref<engine::Object> vUI, bool bChanged)
{
    auto vAccount = a_vAccountCtrl();
    m_bRoadAnswered = false;
    co_await vAccount->DoAPI_CHARACTER_SELECT(
        btChar, ENGINE_CALLBACK(SelfAs<JQ_CharacterUI>(), JQ_CharacterUI, OnAccountCreate, vUI, bChanged));
    if (!m_bRoadAnswered) {
        AbortStart(vUI);
    }
}

// The same check as in SelectRoad, but the answer goes to DoLoadData, because a new character has
// its set to save and its data to load before the scene.
engine::Routine JQ_CharacterUI::CreateRoad(std::uint8_t btChar, JQ_InfluenceType eInfluence,
                                           JQ_ElementType eElement, Ref<engine::Object> vUI, bool bChanged)
{
    auto vAccount = a_vAccountCtrl();
    m_bRoadAnswered = false;
    co_await vAccount->DoAPI_CREATE_CHAR(
        btChar, eInfluence, eElement,
        ENGINE_CALLBACK(SelfAs<JQ_CharacterUI>(), JQ_CharacterUI, DoLoadData, vUI, bChanged));
    if (!m_bRoadAnswered) {
        AbortStart(vUI);
    }
}

// Takes back the wait window and the back-button lock of UpdateAccountAndLoadScene, so the player
// can try again.
void JQ_CharacterUI::AbortStart(Ref<engine::Object> vUI)
{
    DestroyUI(vUI);
    m_bBackBtnCheck = false;
}

void JQ_CharacterUI::DoLoadData(Ref<engine::Object> vUI, bool bActive)
{
    // Set first, for the road that tests it after its await.
    m_bRoadAnswered = true;
    if (JQ_ResMGR::a_UsingAncientForce()) {
        StartRoutine(CallAPIs(vUI, bActive));
    } else {
        OnAccountCreate(vUI, bActive);
    }
}

// The set is saved and awaited before the character data is requested, so the load comes after the
// save. The flag is cleared only then, since from here it stands for the load request alone.
engine::Routine JQ_CharacterUI::CallAPIs(Ref<engine::Object> vUI, bool bActive)
{
    co_await SaveAncientForce();
    auto vAccount = a_vAccountCtrl();
    if (!vAccount) {
        AbortStart(vUI);
        co_return;
    }
    m_bRoadAnswered = false;
    co_await vAccount->DoAPI_CREATE_CHAR_LOAD_DATA(
        ENGINE_CALLBACK(SelfAs<JQ_CharacterUI>(), JQ_CharacterUI, OnAccountCreate, vUI, bActive));
    if (!m_bRoadAnswered) {
        AbortStart(vUI);
    }
}

engine::Routine JQ_CharacterUI::SaveAncientForce()
{
    if (auto vAccount = a_vAccountCtrl()) {
        co_await vAccount->DoAPI_SAVE_CHAR_ANCIENT(a_iGroupIdByCharacter(m_btSlotIndex), false, nullptr);
    }
}

// The common end of the roads. A finished intro leads to town; otherwise the stage controller
// loads its stage. When none is assigned, one is searched for under the root UI or added to
// m_vGameUIs and given the intro stage.
void JQ_CharacterUI::OnAccountCreate(Ref<engine::Object> vUI, bool bACtive)
{
    m_bRoadAnswered = true;
    DestroyUI(vUI);
    auto vTutorialMGR = JQ_TutorialMGR::a_inst();
    if (vTutorialMGR && vTutorialMGR->a_vIntroClear()) {
        if (auto vResMGR = JQ_ResMGR::a_inst()) {
            vResMGR->LoadScene(JQ_Constant::m_strSceneTown, "", "", glm::vec3(0.0f), glm::vec3(0.0f));
        }
    } else if (m_vStageCTRL) {
        m_vStageCTRL->LoadScene();
    } else {
        auto vStageCtrl = m_vRootUI ? m_vRootUI->GetComponentInChildren<JQ_StageCtrl>(true) : nullptr;
        if (!vStageCtrl && m_vGameUIs) {
            vStageCtrl = m_vGameUIs->AddComponent<JQ_StageCtrl>();
        }
        if (vStageCtrl) {
            // The loader and the stage ID have to be in place before LoadScene; a loader that the
            // controller already has is kept.
            if (!vStageCtrl->a_vLoader()) {
                auto vLoader = m_vRootUI ? m_vRootUI->GetComponentInChildren<JQ_SceneLoader>(true) : nullptr;
                if (!vLoader && m_vGameUIs) {
                    vLoader = m_vGameUIs->AddComponent<JQ_SceneLoader>();
                }
                vStageCtrl->a_vLoader(vLoader);
            }
            vStageCtrl->a_iStageID(kIntroStageID);
            vStageCtrl->LoadScene();
        }
    }
    // Carries bChanged from UpdateAccountAndLoadScene, so the cache survives when the same
    // character is played again.
    if (bACtive) {
        if (auto vShiftItemMGR = JQ_ShiftItemMGR::a_inst()) {
            vShiftItemMGR->ClearCache();
        }
    }
}

// Goes to town without looking at the intro. It does not set m_bRoadAnswered, so a road given this
// as its callback would still end in AbortStart.
void JQ_CharacterUI::OnAPIComplete(Ref<engine::Object> vUI, bool bACtive)
{
    DestroyUI(vUI);
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadScene(JQ_Constant::m_strSceneTown, "", "", glm::vec3(0.0f), glm::vec3(0.0f));
    }
    if (bACtive) {
        if (auto vShiftItemMGR = JQ_ShiftItemMGR::a_inst()) {
            vShiftItemMGR->ClearCache();
        }
    }
}

// Back closes an open message box first, one per press; with none open it starts the game with the
// front character. The method returns right after DestroyUI, because the child list being walked
// may have changed.
void JQ_CharacterUI::OnTouchBackButton()
{
    if (!engine::Input::BackPressed() || m_bBackBtnCheck) {
        return;
    }
    if (m_vPopupUIs && !m_vPopupUIs->Children().empty()) {
        for (const auto& vChild : m_vPopupUIs->Children()) {
            if (vChild && vChild->GetComponentInChildren<JQ_MessageBoxCtrl>(true)) {
                DestroyUI(vChild);
                return;
            }
        }
    }
    UpdateAccountAndLoadScene();
}
