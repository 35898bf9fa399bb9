#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/api/core/JQ_ResourceType.h"
#include "game/costume/JQ_CostumeHeader.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Object;
class PlayTween;
class Sprite;
} // namespace engine

class JQ_CostumeItem;

enum class JQ_ElementType : std::uint8_t;

// The costume advancement popup: the costume now and one grade up at level 1, the price
// in halcons of its element and gold, and the held minerals. Its button asks the server
// at once; the server alone judges the price.
class JQ_CostumeAdvancementCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeAdvancementCtrl, JQ_SimpleComp)
public:
    static constexpr const auto& m_strResourceName = kCostumeMineralNameKeys;

    JQ_CostumeAdvancementCtrl();

    // Fills the popup. The host fills slots 1 and 2 of the close callback (popup,
    // parent); the popup writes slot 0: whether the costume advanced.
    void ResetCTRL(Shared<JQ_CostumeItem> vITEM, Shared<Callback> vCloseDelegate);
    void ResetResources();

    // Buttons, and the end of the effect.
    void OnAdvancement();
    void OnExit();
    void OnFinishEffect();
    // The advance call succeeded.
    void AdvancementResponse();

    // The stone sprite of an element; empty for none.
    static std::string GetElementIMGName(JQ_ElementType eType);
    // The gold price of a grade-up cost at a sell rate: multiplied in single precision
    // and truncated toward zero.
    static int CalcGoldPrice(int iGradeupCost, float fSellRate);

    const Shared<JQ_CostumeItem>& a_vTargetITEM() const { return m_vTargetITEM; }

protected:
    virtual Ref<engine::Label> GetMineralNameSet(JQ_MineralType eType);
    virtual Ref<engine::Label> GetMineralValueSet(JQ_MineralType eType);

private:
    void CalcTargetITEM();
    void ResetCostumeName();
    void ResetCostumeIconSet();
    void ResetCostumeStatView();
    void ResetCostView();
    void CloseWith(bool bAdvanced);

    Shared<Callback> m_vCloseDelegate;
    Shared<JQ_CostumeItem> m_vITEM;
    Shared<JQ_CostumeItem> m_vTargetITEM;
    Ref<engine::Localize> m_vCostumeName;
    std::vector<Ref<engine::Sprite>> m_vEquipSlots;
    Ref<engine::Label> m_vUpgrade;
    Ref<engine::Sprite> m_vIcon;
    Ref<engine::Sprite> m_vIconBG;
    Ref<engine::Sprite> m_vElement;
    Ref<engine::Localize> m_vRarity;
    Ref<engine::Object> m_vLockState;
    Ref<engine::Label> m_vCurrGrade;
    std::vector<Ref<engine::Localize>> m_vCurrCostumeStatNames;
    std::vector<Ref<engine::Label>> m_vCurrCostumeStatValues;
    Ref<engine::Label> m_vAfterGrade;
    std::vector<Ref<engine::Localize>> m_vAfterCostumeStatNames;
    std::vector<Ref<engine::Label>> m_vAfterCostumeStatValues;
    Ref<engine::Sprite> m_vCostMaterialIcon;
    Ref<engine::Label> m_vCostMaterialValue;
    Ref<engine::Label> m_vCostMaterialName;
    Ref<engine::Label> m_vCostValue;
    std::vector<Ref<engine::Label>> m_vNameSet;
    std::vector<Ref<engine::Label>> m_vValueSet;
    Ref<engine::PlayTween> m_vPlayTween;
    std::array<std::string, 3> m_strEquipSlotSpriteNames;
};
