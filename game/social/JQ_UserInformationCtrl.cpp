/*
 * Shows a character in a popup, with its model, stats, gear, guild symbol and chemi bonuses, and
 * can turn that character into an enemy bot for a stage. Begin stores the record and the unit,
 * dresses the model, and only then fills the side panels, which read the results. While the popup
 * is open, the item and stat panels take turns and a drag turns the model. BattleRequest hands the
 * shown character to the resource manager and then loads the stage. End destroys the unit and
 * drops both references, so Begin has to supply new ones before the popup is used again.
 */
#include "game/social/JQ_UserInformationCtrl.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Format.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemChemiData.h"
#include "game/data/charts/JQ_StageBotData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_Util.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/inventory/JQ_UserItemEquipStateCtrl.h"
#include "game/inventory/JQ_UserItemInfoCtrl.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/social/JQ_UserShortInfoCtrl.h"
#include "game/social/JQ_UserStatInfoCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_RelationType.h"

ENGINE_DESCRIBE(JQ_UserInformationCtrl, FIELD(m_vRatingColor), FIELD(m_vElementColor),
                FIELD(m_vUserStatInfoCtrl), FIELD(m_vUserItemEquipStateCtrl), FIELD(m_vUserItemInfoCtrl),
                FIELD(m_vUserShortInfoCtrl), FIELD(m_vCharSLOTs), FIELD(m_vSymbolMGR), FIELD(m_vSymbol),
                FIELD(m_vGuildName), FIELD(m_vChemiTitle), FIELD(m_vChemiIcon), FIELD(m_vChemiValue),
                FIELD(m_vChemiTransform), METHOD(BattleRequest), METHOD(CheckClose), METHOD(OnUserItemInfo),
                METHOD(OnUserItemInfoClose))

namespace {

constexpr std::size_t kRatingColorCount = 8;
constexpr std::size_t kElementColorCount = 5;
// The bot stands at the second placement of the stage.
constexpr std::size_t kBotPlacement = 1;
constexpr float kBotRange = 12.0f;

const glm::vec4 kDefaultRatingColor(0.29411f, 0.49803f, 0.53725f, 1.0f);
const glm::vec4 kDefaultElementColor(0.70588f, 0.0f, 0.0f, 0.58823f);

// Checks the scene object as well as the reference, because the popup can still hold a controller
// whose object has been destroyed elsewhere.
bool IsAlive(const Ref<JQ_CharacterCtrl>& vUnit)
{
    return vUnit && vUnit->GetObject() && !vUnit->GetObject()->IsDestroyed();
}

// The player's own record, not the one on show. It is null when the chart manager, the account or
// the character is missing.
Shared<JQ_CharacterDB> OwnCharacter()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    return vAccount ? vAccount->GetCharacterDB() : nullptr;
}

// An index outside the table gives the default colour: with eight entries, index 7 is read from
// the table and index 8 falls back. A negative enum value becomes a huge unsigned index and falls
// back as well.
glm::vec4 TableColor(const std::vector<glm::vec4>& vTable, std::size_t iIndex, const glm::vec4& vDefault)
{
    return iIndex < vTable.size() ? vTable[iIndex] : vDefault;
}

} // namespace

JQ_UserInformationCtrl::JQ_UserInformationCtrl()
    : m_vRatingColor(kRatingColorCount), m_vElementColor(kElementColorCount)
{
}

void JQ_UserInformationCtrl::OnCreate()
{
    // Stays enabled, unlike other simple components: touch notifications (the drag that
    // turns the model) reach enabled handlers only, and it has no per-frame hook.
    JQ_CompBase::OnCreate();
    // The colour tables are class-wide: the popup that woke last sets them.
    m_vRColor = m_vRatingColor;
    m_vEColor = m_vElementColor;
}

// Reads the class-wide copy and not this popup's own field, so the answer depends on which popup
// ran OnCreate last.
glm::vec4 JQ_UserInformationCtrl::GetRatingColor(JQ_ItemGradeType eType)
{
    return TableColor(m_vRColor, static_cast<std::size_t>(eType), kDefaultRatingColor);
}

glm::vec4 JQ_UserInformationCtrl::GetElementColor(JQ_ElementType eType)
{
    return TableColor(m_vEColor, static_cast<std::size_t>(eType), kDefaultElementColor);
}

// Decides which skills the bot takes along. Basic skills are always included, the attack groups
// only when equipped, and passives once learned; any other group is left out. The skill must not
// be null, which BattleRequest tests before the call.
bool JQ_UserInformationCtrl::BotUsesSkill(const Shared<JQ_CharSkillBase>& vSkill)
{
    switch (vSkill->GetSkillGROUP()) {
    case JQ_SkillGroup::Basic:
        return true;
    case JQ_SkillGroup::TakeDown:
    case JQ_SkillGroup::AirBorne:
    case JQ_SkillGroup::Stun:
    case JQ_SkillGroup::Linked_TakeDown:
    case JQ_SkillGroup::Linked_AirBorne:
    case JQ_SkillGroup::Linked_Stun:
        return vSkill->a_IsEquip();
    case JQ_SkillGroup::Passive_Attack:
    case JQ_SkillGroup::Passive_Defense:
    case JQ_SkillGroup::Passive_Assistant:
        return vSkill->a_IsLearning();
    default:
        return false;
    }
}

Shared<JQ_CharacterDB>
JQ_UserInformationCtrl::BuildShownRecord(JQ_ClassType eClass, JQ_GearSetType eGearSet,
                                         const std::vector<Shared<JQ_CharSkillBase>>& vSKILLs,
                                         const std::vector<Shared<JQ_CostumeItem>>& vCOSTUMEs,
                                         const std::vector<Shared<JQ_AncientForce>>& vANCIENTs)
{
    // The record is built from the class row, and the result is null when there is no such row or
    // the record can't be created.
    auto vClassRow = JQ_ClassData::GetClassData(eClass);
    auto vRecord = vClassRow ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassRow) : nullptr;
    if (!vRecord) {
        return nullptr;
    }
    // Set before the costumes are handled, because the set is read back below to decide which of
    // them are worn.
    vRecord->a_eGearSetID(eGearSet);
    for (const auto& vSkill : vSKILLs) {
        if (!vSkill) {
            continue;
        }
        // The flags are written to the caller's own skill objects. They also make these skills
        // pass the equipped and learned tests in BotUsesSkill.
        vSkill->a_IsEquip(true);
        vSkill->a_IsLearning(true);
        vRecord->AddSKILL(vSkill, false);
    }
    // The selections of the new record are cleared only when costumes were supplied; an empty list
    // leaves them as they were created.
    if (!vCOSTUMEs.empty()) {
        for (auto& dicSelect : vRecord->a_dicSelectCOSTUMEs()) {
            dicSelect.clear();
        }
        const auto eSet = vRecord->a_eGearSetID();
        const auto iSet = static_cast<std::size_t>(eSet);
        for (const auto& vCostume : vCOSTUMEs) {
            if (!vCostume) {
                continue;
            }
            vRecord->AddCOSTUME(vCostume, false);
            // The costume has one flag per gear set, and the size test guards that lookup. For set
            // index 1, a costume with the flags false and true is worn. The element slot is tested
            // separately, so one costume can fill both.
            if (iSet < vCostume->a_bGearSet().size() && vCostume->a_bGearSet()[iSet]) {
                vRecord->EquipCOSTUME(vCostume);
            }
            if (vCostume->GetElementEquipState(eSet)) {
                vRecord->EquipElementCOSTUME(vCostume);
            }
        }
    }
    if (auto dicForces = vRecord->a_dicAncientForce()) {
        // Each force is rebuilt as a new object, so later changes to the record's forces don't
        // reach the caller's. They are keyed by set group, and a later force of the same group
        // replaces an earlier one.
        for (const auto& vForce : vANCIENTs) {
            if (!vForce) {
                continue;
            }
            (*dicForces)[vForce->a_iSetGroupID()] = Shared<JQ_AncientForce>::Make(
                vForce->a_iSetGroupID(), vForce->a_bApplying(), vForce->a_bLiberate());
        }
    }
    return vRecord;
}

void JQ_UserInformationCtrl::Begin(std::vector<Shared<JQ_GearItem>> vGEARs, JQ_ClassType eClass,
                                   Shared<JQ_CharacterDB> vDB, Ref<JQ_CharacterCtrl> vUnit,
                                   std::int64_t lBackUpID, Shared<Callback> vClose)
{
    // Stored before anything is checked, since the early exit below calls CheckClose, which needs
    // the delegate.
    m_vCloseDelegate = std::move(vClose);
    m_eClassType = eClass;
    m_vEquipITEMs = std::move(vGEARs);
    m_vUserCharacterDB = std::move(vDB);
    m_vUserCharacterCtrl = std::move(vUnit);
    m_lBackUpID = lBackUpID;
    if (!m_vUserCharacterDB || !IsAlive(m_vUserCharacterCtrl)) {
        CheckClose();
        return;
    }
    // Has to run before the panels are filled: it equips the gear and recalculates the stats that
    // they show.
    InitCharacter();
    if (m_vUserStatInfoCtrl) {
        m_vUserStatInfoCtrl->ResetStatInfoCtrl(m_vUserCharacterDB);
    }
    if (m_vUserItemEquipStateCtrl) {
        m_vUserItemEquipStateCtrl->ResetEquipStateCtrl(m_vUserCharacterCtrl);
    }
    if (m_vUserShortInfoCtrl) {
        m_vUserShortInfoCtrl->Enable();
        m_vUserShortInfoCtrl->ResetValuse(m_vUserCharacterDB, m_vUserCharacterCtrl);
    }
    ResetSymbol(m_vUserCharacterCtrl->a_strGuildName(), m_vUserCharacterCtrl->a_iGuildSymbolID());
    UpdateChemiIcon();
}

// With a delegate set, the closing is left to it and End isn't called from here. Without one, the
// popup ends itself.
void JQ_UserInformationCtrl::CheckClose()
{
    if (m_vCloseDelegate) {
        ExecDelegate(m_vCloseDelegate);
    } else {
        End();
    }
}

void JQ_UserInformationCtrl::InitCharacter()
{
    if (!m_vUserCharacterDB || !IsAlive(m_vUserCharacterCtrl)) {
        return;
    }
    auto vUnitObject = m_vUserCharacterCtrl->GetObject();
    // Switched off so that navigation doesn't move the model away from its slot.
    if (auto vAgent = vUnitObject->GetComponentInChildren<engine::NavAgent>(true)) {
        vAgent->SetEnabled(false);
    }
    // Class values start at 1 and slots at 0, so class 1 stands in slot 0 and class 3 in slot 2.
    const auto iSlot = static_cast<int>(m_eClassType) - 1;
    if (auto vAnchor = At(m_vCharSLOTs, iSlot)) {
        vUnitObject->SetParent(vAnchor, false);
    }
    // Done after the unit has its new parent, because the world scale that sizes the particles
    // includes the parent's scale.
    m_vUserCharacterCtrl->ResetParticleSCALEs(JQ_Util::GetMAX(vUnitObject->LossyScale()));
    // Each gear item updates its own stats before the record adds up its totals below, so the
    // totals don't rest on old item values.
    for (const auto& vGear : m_vEquipITEMs) {
        if (!vGear) {
            continue;
        }
        m_vUserCharacterDB->EquipGEAR(vGear);
        vGear->UpdateSTATs();
    }
    m_vUserCharacterDB->UpdateSTATs();
    m_vUserCharacterCtrl->ResetGEARs(m_vUserCharacterDB);
    // Comes after ResetGEARs so that objects attached to the model by then get the popup's layer
    // too.
    Changelayers(vUnitObject, kLayerName);
}

// Goes through the whole tree below the object, since a layer set on the parent alone would leave
// the child objects on their old ones.
void JQ_UserInformationCtrl::Changelayers(const Ref<engine::Object>& vGO, const std::string& strName)
{
    if (!vGO) {
        return;
    }
    vGO->SetLayer(strName);
    for (const auto& vChild : vGO->Children()) {
        Changelayers(vChild, strName);
    }
}

void JQ_UserInformationCtrl::ResetSymbol(const std::string& strGuildName, int iGuildSymbol)
{
    // Symbol 0 is a valid symbol; only a negative one or an empty guild name counts as having no
    // guild and hides the whole block.
    if (iGuildSymbol < 0 || strGuildName.empty()) {
        SetActive(m_vSymbolMGR, false);
        return;
    }
    if (m_vGuildName) {
        m_vGuildName->SetText(
            engine::Format(engine::Localization::Get("text_key_ui_format_val"), strGuildName));
    }
    SetActive(m_vSymbolMGR, true);
    JQ_UIBase::ResetGuildSymbol(iGuildSymbol, At(m_vSymbol, 0), At(m_vSymbol, 1));
}

void JQ_UserInformationCtrl::UpdateChemiIcon()
{
    if (!m_vUserCharacterDB) {
        return;
    }
    // Hidden first and shown again by the first line that gets an icon, so the title doesn't stand
    // over an empty list.
    SetActive(m_vChemiTitle, false);
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    const auto& vLines = m_vUserCharacterDB->a_vChemiLines();
    int j = 0;
    for (int k = 0; k < static_cast<int>(vLines.size()); ++k) {
        auto vIcon = At(m_vChemiIcon, k);
        auto vRow =
            vChartMGR ? vChartMGR->GetData<JQ_ItemChemiData>(JQ_ChartType::ItemChemi, vLines[k]) : nullptr;
        // A line of 0 is an empty slot and is hidden even if the chart returns a row for it.
        if (!vRow || vLines[k] == 0) {
            SetActive(vIcon, false);
            continue;
        }
        // Icons beyond the layout's anchors are left out.
        auto vAnchor = At(m_vChemiTransform, j);
        if (!vIcon || !vAnchor) {
            SetActive(vIcon, false);
            continue;
        }
        vIcon->SetActive(true);
        SetActive(m_vChemiTitle, true);
        vIcon->SetLocalPosition(vAnchor->LocalPosition());
        if (auto vValue = At(m_vChemiValue, k)) {
            // Kept a float: widened to a double, a rate such as 0.6 reads 60.0000023841858.
            vValue->SetText(engine::Format(engine::Localization::Get("text_key_ui_format_val_rate"),
                                           vRow->a_fChemiRate() * 100.0f));
        }
        // Advances only for a shown icon; the skipped cases above leave the anchor free for the
        // next one.
        ++j;
    }
}

void JQ_UserInformationCtrl::End()
{
    // Must come first: it needs the unit reference that is set to null further down.
    ClearSLOTs();
    if (m_vUserStatInfoCtrl) {
        m_vUserStatInfoCtrl->Close();
    }
    if (m_vUserItemEquipStateCtrl) {
        m_vUserItemEquipStateCtrl->Close();
    }
    if (m_vUserShortInfoCtrl) {
        m_vUserShortInfoCtrl->Close();
    }
    if (m_vUserItemInfoCtrl) {
        m_vUserItemInfoCtrl->Close();
    }
    m_vUserCharacterDB = nullptr;
    m_vUserCharacterCtrl = nullptr;
    SetActive(m_vSymbolMGR, false);
    SetActive(m_vChemiTitle, false);
    for (const auto& vIcon : m_vChemiIcon) {
        SetActive(vIcon, false);
    }
}

void JQ_UserInformationCtrl::ClearSLOTs()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vScreen = vCurrent ? vCurrent->SelfAs<JQ_UIBaseEx>() : nullptr;
    if (!vScreen || !IsAlive(m_vUserCharacterCtrl)) {
        return;
    }
    // The unit is taken off the screen's register while its id can still be read; destroying the
    // object comes after that.
    vScreen->UnRegUNIT(m_vUserCharacterCtrl->a_iID());
    engine::Object::Destroy(m_vUserCharacterCtrl->GetObject());
}

void JQ_UserInformationCtrl::OnUserItemInfo(Ref<engine::Object> vGO)
{
    if (!m_vUserItemEquipStateCtrl || !m_vUserCharacterDB) {
        return;
    }
    const auto ePart = m_vUserItemEquipStateCtrl->GetPartsIndex(vGO);
    // The value count stands for an object that isn't one of the equipment slots.
    if (ePart == JQ_EquipPart::count) {
        return;
    }
    auto vGear = m_vUserCharacterDB->GetGearItem(ePart);
    if (!vGear) {
        return;
    }
    // The item panel takes the place of the stat panel, and OnUserItemInfoClose brings the stat
    // panel back.
    if (m_vUserStatInfoCtrl) {
        m_vUserStatInfoCtrl->Close();
    }
    if (m_vUserItemInfoCtrl) {
        // The owner's nickname comes from the unit, so it is empty once the unit has been
        // destroyed, while the gear can still be shown from the record.
        m_vUserItemInfoCtrl->ResetItemInfo(
            vGear, IsAlive(m_vUserCharacterCtrl) ? m_vUserCharacterCtrl->a_strNickName() : std::string(),
            nullptr);
    }
}

void JQ_UserInformationCtrl::OnUserItemInfoClose()
{
    if (m_vUserItemInfoCtrl) {
        m_vUserItemInfoCtrl->Close();
    }
    if (m_vUserStatInfoCtrl) {
        m_vUserStatInfoCtrl->Enable();
    }
}

void JQ_UserInformationCtrl::OnDrag(glm::vec2 vDelta)
{
    if (!IsAlive(m_vUserCharacterCtrl)) {
        return;
    }
    // The model turns under the unit, whose own turn follows its movement.
    auto vObject =
        m_vUserCharacterCtrl->a_vROOT() ? m_vUserCharacterCtrl->a_vROOT() : m_vUserCharacterCtrl->GetObject();
    // One unit of horizontal drag turns the model by one degree, with the sign reversed: a delta
    // of 30 gives a turn of -30 degrees around the vertical axis. Vertical movement is ignored.
    const auto vTurn = glm::angleAxis(glm::radians(-vDelta.x), glm::vec3(0.0f, 1.0f, 0.0f));
    vObject->SetLocalRotation(vObject->LocalRotation() * vTurn);
}

void JQ_UserInformationCtrl::BattleRequest(Ref<JQ_StageCtrl> vStageCtrl)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    // Bots from an earlier request are cleared before the other checks, so they are gone even when
    // this request stops early.
    if (vResMGR) {
        vResMGR->ClearBOTs();
    }
    if (!m_vUserCharacterDB || !vStageCtrl || !vResMGR) {
        return;
    }
    std::vector<Shared<JQ_CharSkillBase>> vSkills;
    for (const auto& [iID, vSkill] : m_vUserCharacterDB->a_dicSKILLs()) {
        if (vSkill && BotUsesSkill(vSkill)) {
            vSkills.push_back(vSkill);
        }
    }
    // The stage is looked up in the player's own record, because it is the player who enters it;
    // the shown character only supplies the opponent.
    auto vOwn = OwnCharacter();
    auto vStageDB = vOwn ? vOwn->GetStageDB(vStageCtrl->a_iStageID()) : nullptr;
    auto vStageData = vStageDB ? vStageDB->a_vStageData() : nullptr;
    // The bot stands at the second placement: a stage with fewer loads nothing.
    if (!vStageData || vStageData->a_vStageBotData().size() <= kBotPlacement) {
        return;
    }
    const auto& vPlacement = vStageData->a_vStageBotData()[kBotPlacement];
    if (!vPlacement) {
        return;
    }
    std::vector<Shared<JQ_AncientForce>> vANCIENTs;
    if (auto dicAncient = m_vUserCharacterDB->a_dicAncientForce()) {
        for (const auto& [iGroupID, vForce] : *dicAncient) {
            vANCIENTs.push_back(vForce);
        }
    }
    // The active ancient skill is added directly, without passing through BotUsesSkill, and its
    // stats are refreshed before the bot is created.
    if (auto vAncientSkill = m_vUserCharacterDB->AncientActiveCheck(m_vUserCharacterDB)) {
        vSkills.push_back(vAncientSkill);
        vAncientSkill->UpdateSTATs();
    }
    const auto& vGEARs = m_vUserCharacterDB->a_vGEARs();
    // If the unit is gone, the bot is still made from the record, with empty names and symbol 0.
    const bool bUnit = IsAlive(m_vUserCharacterCtrl);
    vResMGR->AddBOT(std::vector<Shared<JQ_GearItem>>(vGEARs.begin(), vGEARs.end()), vSkills,
                    m_vUserCharacterDB->a_vCOSTUMEITEMs(), vANCIENTs, m_vUserCharacterDB->a_lEXP(),
                    m_vUserCharacterDB->a_eGearSetID(), m_eClassType,
                    bUnit ? m_vUserCharacterCtrl->a_strNickName() : std::string(), vPlacement->a_vPosition(),
                    vPlacement->a_vRotation(), JQ_RelationType::enemy, kBotRange,
                    bUnit ? m_vUserCharacterCtrl->a_strGuildName() : std::string(),
                    bUnit ? m_vUserCharacterCtrl->a_iGuildSymbolID() : 0);
    // Comes last, so the bot has been handed to the resource manager before the stage starts to
    // load.
    vStageCtrl->LoadScene();
}
