#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/skills/JQ_SkillComponentBase.h"

namespace engine {
class Label;
class Localize;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_IndexCtrl;

// The skill panel of the ancient force screen: for the selected group it shows either
// what liberating it still needs, its liberated active skill with both stats, or a
// passive group's opening conditions or passive skill; it starts the shown skill's
// stat-up and answers questions about any group's skill.
class JQ_AncientForceSkillCtrl : public JQ_SkillComponentBase {
    ENGINE_CLASS(JQ_AncientForceSkillCtrl, JQ_SkillComponentBase)
public:
    // An item set group's skill id is the group id times the first, a passive group's
    // the group id plus the second.
    static constexpr int m_iAncientActiveSkillBaseID = 10;
    static constexpr int m_iAncientPassiveSkillBaseID = 1000000;

    // Indexes of the effect labels, of the two stats and of the two info blocks.
    enum class JQ_ActiveSkillType : int {
        current_skill = 0,
        next_skill = 1,
        stat_0 = 0,
        stat_1 = 1,
        active_info = 0,
        passive_info = 1,
        count = 2,
    };
    // Rows of a group's liberation conditions.
    enum class JQ_ActiveConditionType : int {
        resources_1 = 0,
        resources_2 = 1,
        resources_3 = 2,
        count = 3,
        registitem = 3,
    };
    // Rows of a category passive's conditions.
    enum class JQ_CategoryPassiveConditionType : int {
        thunder = 0,
        fire = 1,
        ice = 2,
        dark = 3,
        poison = 4,
        count = 5,
    };
    // Rows of the final passive's conditions.
    enum class JQ_FinalPassiveConditionType : int {
        andarasa = 0,
        britrah = 1,
        deva = 2,
        fiveLegend = 3,
        Count = 4,
    };
    // The three info buttons.
    enum class JQ_SkillInfoButtonType : int {
        resources = 0,
        item = 1,
        skill = 2,
        count = 3,
    };
    // The two kinds of price.
    enum class JQ_SkillGoldType : int {
        learn = 0,
        up = 1,
    };

    // Takes the account's current character and clears the panel.
    void ResetComponent() override;
    // An item set group with stat iIndex selected; a group id below 1 changes nothing.
    void ResetActive(int iGroupID, int iIndex);
    // A passive group (1 to 5).
    void ResetPassive(int iGroupID);
    // The stat-up button.
    void AncientSkillUpgrade();
    // The screen forwards the stat-up call's completion here.
    void OnAPI_SKILL_STATUP_COMPLETE();
    // A stat icon was clicked; the control carries the stat index.
    void ClickStatIconSelect(Ref<JQ_IndexCtrl> vIndexCtrl);

    // Facts about a group's ancient skill, also for groups not shown; empty or 0
    // without a skill.
    std::string GetSkilNameKey(int iGroupID);
    std::string GetSkillICONName(int iGroupID);
    std::string GetSkillIExplainKEY(int iGroupID);
    float GetSkillIReuseTime(int iGroupID);
    // The ancient skill id of a group; 0 below 1.
    static int GetSkillID(int iGroupID);

    bool a_bAncentItme() const { return m_bAncentItme; }
    void a_bAncentItme(bool bAncentItme) { m_bAncentItme = bAncentItme; }
    int a_iAncicentiGroupID() const { return m_iAncicentiGroupID; }
    std::uint8_t a_btIndex() const { return m_btIndex; }
    bool a_bActive() const { return m_bActive; }
    const Shared<JQ_CharSkillBase>& a_vSkillBase() const { return m_vSkillBase; }
    // The info button of that type, or none.
    Ref<engine::Object> GetInfoButton(JQ_SkillInfoButtonType eType) const;
    // Whether the stat-up button takes taps.
    bool IsUpgradeEnabled() const;

private:
    void InitInfo();
    void CheckButton(const Shared<JQ_AncientForce>& vAncient);
    void CheckActiveButton(const Shared<JQ_AncientForce>& vAncient);
    void CheckPassiveButton();
    void CheckSkillGold(JQ_SkillGoldType eType);
    std::int64_t GetNextGold();
    void ResetSkillOpenGold(std::int64_t lGold);
    void ResetSkillExplain(int iIndex);
    engine::Routine ResetExplainPosition();
    void ResetActiveCondition(const Shared<JQ_AncientForce>& vAncient);
    void ResetPassiveCondition();
    int CheckRegistItem(const Shared<JQ_AncientForce>& vAncient);
    void ResetOpenConditionNameLabel();
    void ResetOpenConditionValueLabel();
    // Runs the stat-up call and switches the button on again when the call ends
    // without its completion (a refusal, an ignored retry box, a cancelled sync box).
    engine::Routine RunSkillUpgrade(Shared<JQ_CharSkillBase> vSkillBase, std::uint8_t btIndex);
    // The character's learned-or-not record of a skill id, or none.
    Shared<JQ_CharSkillBase> FindSkillBase(int iSkillID) const;
    // Writes the next-effect label with the selected stat one level up.
    void ResetNextPreview(JQ_StatType eStat);

    void SetActiveSelectEnabled(int iIndex, bool bEnabled);
    void SetvActiveSelectColliderEnabled(int iIndex, bool bEnabled);
    void SetActiveCanLearnEnabled(int iIndex, bool bEnabled);
    void SetSkillUpgradeInfoEnabled(int iIndex, bool bEnabled);
    void SetInfoButtonEnabled(JQ_SkillInfoButtonType eType, bool bEnabled);
    void SetSkillExplainObjEnabled(bool bEnabled);
    void SetItemListObjEnabled(bool bEnabled);
    void SetNoneItemTextObjEnabled(bool bEnabled);
    void SetActiveIconKEY(int iIndex, const std::string& strKEY);
    Ref<engine::Localize> GetActiveTitleLocalize(int iIndex) const;
    Ref<engine::Label> GetActiveLevelLabel(int iIndex) const;
    Ref<engine::Label> GetActiveColumnValueLabel(int iIndex) const;
    Ref<engine::Label> GetPassiveColumnValueLabel(int iIndex) const;
    Ref<engine::Label> GetOpenConditionNameLabel(int iIndex) const;
    Ref<engine::Label> GetOpenConditionValueLabel(int iIndex) const;
    Ref<engine::Localize> GetmSkillGoldTYPE() const;
    Ref<engine::Label> GetSkillGoldValueLabel() const;
    Ref<engine::Object> GetSkillGoldICON() const;

    Shared<JQ_CharacterDB> m_vCharacterDB;
    Shared<JQ_CharSkillBase> m_vSkillBase;
    int m_iAncicentiGroupID = 0;
    std::uint8_t m_btIndex = 0;
    bool m_bActive = true;
    bool m_bAncentItme = false;
    // Set by the completion, so that the call's routine knows whether to re-arm.
    bool m_bStatUpCompleted = false;

    std::vector<Ref<engine::Object>> m_vSkillUpgradeInfo;
    std::vector<Ref<engine::Sprite>> m_vActiveIcon;
    std::vector<Ref<engine::Label>> m_vActiveLevelLabel;
    std::vector<Ref<engine::Localize>> m_vActiveTitleLocalize;
    std::vector<Ref<engine::Object>> m_vActiveSelect;
    std::vector<Ref<engine::TouchCollider>> m_vActiveSelectCollider;
    std::vector<Ref<engine::Object>> m_vActiveCanLearn;
    std::vector<Ref<engine::Label>> m_vActiveColumnValueLabel;
    Ref<engine::Sprite> m_vSkillIcon;
    Ref<engine::Label> m_vPassiveLevelLabel;
    std::vector<Ref<engine::Label>> m_vPassiveColumnValueLabel;
    Ref<engine::TouchCollider> m_vUpgradeButtonCollider;
    Ref<engine::Object> m_vSkillOpenCondition;
    Ref<engine::Localize> m_vSkillExplain;
    std::vector<Ref<engine::Label>> m_vSkillSubExplain;
    Ref<engine::Object> m_ActiveSubExplain;
    Ref<engine::Object> m_PassiveLevel;
    std::vector<Ref<engine::Label>> m_vSkillOpenConditionNameLabel;
    std::vector<Ref<engine::Label>> m_vOpenConditionValueLabel;
    std::vector<Ref<engine::Object>> m_vSkillInfoButtons;
    Ref<engine::Localize> m_vSkillGoldTYPE;
    Ref<engine::Label> m_vSkillGoldValueLabel;
    Ref<engine::Object> m_vSkillGoldICON;
    Ref<engine::Object> m_vSkillExplainObj;
    Ref<engine::Object> m_vItemListObj;
    Ref<engine::Object> m_vNoneItemTextObj;
    Ref<engine::Label> m_vActiveSkillUpExplain;
};
