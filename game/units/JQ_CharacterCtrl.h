#pragma once

#include <vector>

#include "game/units/JQ_MoveableUnit.h"

namespace engine {
class CapsuleCollider;
struct Ray;
} // namespace engine

class JQ_CharacterDB;
class JQ_CostumeItem;
class JQ_GearItem;
class JQ_ItemBase;
enum class JQ_ElementType : std::uint8_t;
enum class JQ_ItemGradeType : std::uint8_t;
enum class JQ_MeshPart : std::uint8_t;

// A player's character: the own one, other players', bots and the models of the
// screens. It dresses its model from a character record (gear, costumes, grade and
// chemistry effects, hidden parts) and chains linked skills after skills of the
// take-down, airborne and stun groups.
class JQ_CharacterCtrl : public JQ_MoveableUnit {
    ENGINE_CLASS(JQ_CharacterCtrl, JQ_MoveableUnit)
public:
    JQ_CharacterCtrl();

    bool a_bTarget() const { return m_bTarget; }
    void a_bTarget(bool bTarget) { m_bTarget = bTarget; }

    // Destroys the effect object at that part and empties its slot.
    virtual void ClearGradeFX(std::vector<Ref<engine::Object>>& vOBJs, int iPart);
    // Replaces the effect object of the item's equip part by a copy of the template of
    // that grade (or of its element); returns the new object or none.
    virtual Ref<engine::Object> PrepareGradeFX(std::vector<Ref<engine::Object>>& vOBJs,
                                               const std::vector<Ref<engine::Object>>& vFXs,
                                               JQ_ItemGradeType eGrade, Shared<JQ_GearItem> vItem,
                                               Shared<JQ_CharacterDB> vRecord);
    virtual void OnEnterCHAR();
    virtual void OnExitCHAR();
    // Queues the linked skill of the active skill.
    virtual void DoLinkedSKILL();
    virtual Shared<JQ_SkillBase> GetLinkedSkill(Shared<JQ_SkillBase> vSkill);
    // Shows one gear item; the unit's own record without one.
    virtual void EquipGear(Shared<JQ_GearItem> vGear, JQ_ItemGradeType eChemiGrade,
                           Shared<JQ_CharacterDB> vRecord = nullptr);
    // Puts the costume on the unit's model.
    virtual void EquipCostume(Shared<JQ_CostumeItem> vCostume);
    // Rebuilds the gear and costume models from the unit's own record.
    virtual void ResetGEARs();
    virtual void ResetGEARs(Shared<JQ_CharacterDB> vRecord);
    virtual void ResetHideMesh(Shared<JQ_CharacterDB> vRecord);
    // Switches the set-wide chemistry effects; the chemistry grade of the set, none
    // when the set cannot be judged.
    virtual JQ_ItemGradeType ResetChemiFXs(Shared<JQ_CharacterDB> vRecord);
    using JQ_MoveableUnit::ResetAnimation;
    // Switches the unit's own component off.
    virtual void ResetAnimation();
    // The look of the ancient force screen: the weapon alone.
    virtual void ResetAncintChar();

    JQ_RelationType GetRelationType() override;
    using JQ_MoveableUnit::GetRelationType;
    void ResetDB(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, glm::vec3 vBasePOS, glm::vec3 vPOS,
                 glm::vec3 vROT, int iSpawnAnimID, int iSpawnBlend) override;
    // Always 100 for a character.
    int a_iAdvRate() const override;
    JQ_RelationType a_eRelationType() const override;
    // Also passed on to the overhead gauge.
    void a_eRelationType(JQ_RelationType eType) override;
    bool OnEndSKILL() override;
    void OnChangeLazeAnimState(int iLazeAnimState) override;
    int GetCurrentAnimState() override;
    // A character stays in the scene when it reaches Dead.
    void OnDEAD() override;

    // Whether the ray meets the character's pick volume.
    bool HitTest(const engine::Ray& vRay);
    // Runs the callback at the end of the frame.
    engine::Routine InitCharInfor(Shared<Callback> vDelegate);
    // Hands the weapon's renderer to the ancient force screen's weapon material.
    void ResetRenderer();
    // Every chemistry pair of the gear set holds the element and one set group.
    static bool CheckCompleteChemi(Shared<JQ_CharacterDB> vRecord, JQ_ElementType eElement);

private:
    JQ_RelationType m_eRelationType = JQ_RelationType::alliance;
    bool m_bTarget = false;
    Ref<engine::CapsuleCollider> m_vCharCapsuleCollider;
    std::vector<Ref<engine::Object>> m_vChemiGradeFXs;
    std::vector<Ref<engine::Object>> m_vCompleteChemiFXs;
    std::vector<Ref<engine::Object>> m_vInCompleteChemiFXs;
    std::vector<Ref<engine::Object>> m_vGradeFXs;
    std::vector<Ref<engine::Object>> m_vChemiGradeOBJs;
    std::vector<Ref<engine::Object>> m_vGradeOBJs;
};
