#pragma once

#include <array>
#include <string>

#include "game/foundation/JQ_Components.h"
#include "game/skills/JQ_CanLearningMarkCtrl.h"
#include "game/skills/JQ_StrengthenSTAT.h"

namespace engine {
class Localize;
} // namespace engine

class JQ_CharacterDB;
class JQ_GameObjCtrl;
class JQ_TopMenuCtrl;
enum class JQ_StatType : std::uint8_t;

// The content of one skill tab (active, linked, passive) and of the ancient force's
// skill panel: what every content shares, and the stat-text keys by stat type.
class JQ_SkillComponentBase : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SkillComponentBase, JQ_SimpleComp)
public:
    static constexpr int m_iStatKeyCount = 40;

    // Keeps the top menu and takes the character of the account's current slot.
    virtual void InitSkillData(Ref<JQ_TopMenuCtrl> vTopmenu);
    // Refills the content from the character's records; nothing here.
    virtual void ResetComponent();
    virtual void UpdateTotalLearning(JQ_CanLearningMarkCtrl vCanLearning);
    // Shows or hides the content through its show-and-hide component.
    virtual void Enable(bool bEnalbe);
    virtual void OnStrengthenSTATUseGold();
    virtual void OnStrengthenSTATUseZiro();
    // A skill call failed or was given up; the content re-arms its buttons.
    virtual void OnAPI_SKILL_UPDATE_FAILED();
    virtual void OnAPI_SKILL_EQUIP_COMPLETE();
    // Both refresh the top menu's currency labels.
    virtual void OnAPI_SKILL_LEARN_COMPLETE();
    virtual void OnAPI_SKILL_STATUP_COMPOLETE();

    // Whether the content's own object is active.
    bool a_IsEnable() const;
    void ResetLocalizeKey(Ref<engine::Localize> vLabel, const std::string& strKey);

    // The text keys of a stat type's current and next effect; empty past the table.
    static std::string GetCurrentStatTypePerformance(JQ_StatType eType);
    static std::string GetNextStatTypePerformance(JQ_StatType eType);

    // Entry i belongs to the stat type of value i; filled on first use.
    static const std::array<std::string, m_iStatKeyCount>& a_vCurrentSTATKeys();
    static const std::array<std::string, m_iStatKeyCount>& a_vNextSTATKeys();

    const Ref<JQ_TopMenuCtrl>& a_vTopmenu() const { return m_vTopmenu; }
    const Shared<JQ_CharacterDB>& a_vMainChar() const { return m_vMainChar; }
    const JQ_StrengthenSTAT& a_vStrengthenSTAT() const { return m_vStrengthenSTAT; }

protected:
    Ref<JQ_TopMenuCtrl> m_vTopmenu;
    Shared<JQ_CharacterDB> m_vMainChar;
    JQ_CanLearningMarkCtrl m_vTotalLearning;
    Ref<JQ_GameObjCtrl> m_vObjectCtrl;
    JQ_StrengthenSTAT m_vStrengthenSTAT;
};
