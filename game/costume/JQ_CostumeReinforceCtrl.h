#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/costume/JQ_CostumeHeader.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Object;
class Sprite;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_CostumeItem;

// The costume level-up popup: picks a target level up to 20, shows the stats now and
// there and the stone cost, and asks the server for the levels. One effect plays per
// level gained; the host is then told, with a copy of the costume as it was.
class JQ_CostumeReinforceCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeReinforceCtrl, JQ_SimpleComp)
public:
    static constexpr int m_iMaxLevel = 20;
    static constexpr float m_fEffectInterval = 0.2f;
    static constexpr const char* m_strEffectPath = "Prefabs/UI/Common/costume_reinforce_effect";
    static constexpr const auto& m_strResourceName = kCostumeMineralNameKeys;

    JQ_CostumeReinforceCtrl();

    // Fills the popup for an owned costume below level 20. The host fills slots 0 and 1
    // of the close callback (popup, parent); the popup writes 2 (close) and 3 (the
    // before-copy, or nothing).
    void ResetCTRL(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                   Shared<Callback> vCloseDelegate);
    // Refills the mineral panel from the account.
    void ResetResources();

    // Buttons.
    void OnTargetLevelDown();
    void OnTargetLevelUp();
    void AskReinforce();
    void OnExit();
    // The confirmation box's OK.
    void OnReinforce();
    // The grow call succeeded.
    void ReinforceResponse();
    // The last effect's tweens ended.
    void FinishReinforceEffect();
    // One effect per level asked, 0.2 seconds apart.
    engine::Routine AddReinforceEffect();

    int a_iCurrentLevel() const { return m_iCurrentLevel; }
    int a_iTargetLevel() const { return m_iTargetLevel; }
    int a_iIntervalLevel() const { return m_iIntervalLevel; }
    // The stone cost of the chosen target.
    int a_iReinforceCost() const;
    const Shared<JQ_CostumeItem>& a_vTargetITEM() const { return m_vTargetITEM; }
    const Shared<JQ_CostumeItem>& a_vBackup() const { return m_vBackup; }

protected:
    virtual Ref<engine::Label> GetMineralNameSet(JQ_MineralType eType);
    virtual Ref<engine::Label> GetMineralValueSet(JQ_MineralType eType);

private:
    void CalcTargetITEM();
    void MakeBackup();
    void ResetCostumeName();
    void ResetCostumeIconSet();
    void ResetCostumeStatView();
    void ResetTargetLevelValue();
    void ResetReinforceCostValue();
    void ChangeTargetLevel(int iTargetLevel);

    int m_iCurrentLevel = 0;
    int m_iTargetLevel = 0;
    int m_iIntervalLevel = 0;
    Shared<Callback> m_vCloseDelegate;
    Ref<JQ_CharacterCtrl> m_vCharCTRL;
    Shared<JQ_CostumeItem> m_vITEM;
    Shared<JQ_CostumeItem> m_vBackup;
    Shared<JQ_CostumeItem> m_vTargetITEM;
    Ref<engine::Object> m_vEffect;
    Ref<engine::Localize> m_vCostumeName;
    std::vector<Ref<engine::Sprite>> m_vEquipSlots;
    Ref<engine::Label> m_vUpgrade;
    Ref<engine::Sprite> m_vIcon;
    Ref<engine::Sprite> m_vIconBG;
    Ref<engine::Sprite> m_vElement;
    Ref<engine::Localize> m_vRarity;
    Ref<engine::Object> m_vLockState;
    std::vector<Ref<engine::Label>> m_vReinforceLevel;
    std::vector<Ref<engine::Localize>> m_vStatNames;
    std::vector<Ref<engine::Label>> m_vStatCurrentValues;
    std::vector<Ref<engine::Label>> m_vStatTargetValues;
    Ref<engine::Label> m_vTargetLevel;
    Ref<engine::Label> m_vReinforceCostValue;
    std::vector<Ref<engine::Label>> m_vNameSet;
    std::vector<Ref<engine::Label>> m_vValueSet;
    Ref<engine::Object> m_vEffectParent;
    std::array<std::string, 3> m_strEquipSlotSpriteNames;
};
