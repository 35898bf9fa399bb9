#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"
#include "game/inventory/JQ_ReinforceCostType.h"

namespace engine {
class Label;
class Object;
class Sprite;
class TweenAlpha;
class TweenPosition;
} // namespace engine

class JQ_ColorCtrl;
class JQ_GearItem;
class JQ_IndexCtrl;
class JQ_ItemCtrl;
class JQ_ReinforceData;
class JQ_UIBase;
enum class JQ_ShopTabType : std::int16_t;

// The reinforce tab of the inventory screen: the item with its level, stats and options,
// the tickets and gold held against the next level's costs, three kinds of reinforce with
// their checks and confirmation, and a rare hidden effect while the tab is shown.
class JQ_ReinforceItemCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ReinforceItemCtrl, JQ_Component)
public:
    enum class JQ_ReinforceLabelType : std::uint8_t {
        name = 0,
        have_ticketB = 1,
        have_ticketC = 2,
        have_gold = 3,
        need_gold = 4,
        need_ticketB = 5,
        need_ticketC = 6,
        have_ticketP = 7,
        need_ticketP = 8,
        need_ticketBack = 9,
        count = 10,
    };

    const Shared<JQ_GearItem>& a_vItem() const { return m_vItem; }
    void a_vItem(Shared<JQ_GearItem> vItem) { m_vItem = std::move(vItem); }
    // The row of the level after the item's; none at the table's highest level.
    const Shared<JQ_ReinforceData>& a_vDATA() const { return m_vDATA; }
    JQ_ReinforceCostType a_eCostType() const { return m_eCostType; }

    // Redraws everything for the item; iChange is the level change just applied.
    void ResetINFO(bool bEffect, int iChange);
    // Redraws holdings and costs and picks the next level's row.
    void ResetCost();
    // A start button: checks, the confirmation box unless switched off, then the start.
    void OnClickReinforceStart(Ref<JQ_IndexCtrl> vCtrl);
    // Starts the server call of one kind (0 normal, 1 premium, 2 back).
    void OnItemReinforceStartBtnClick(int iType);
    void MoveShop(JQ_ShopTabType eType);
    void OnClickRatePopup();
    // The value-change popup of the level, opened only below level 1.
    void CheckEffectSub();
    // The value-change popup of the level and the roll's result sound.
    void EnableEffectSub();
    void ResetHideObject(bool bActive);
    // The option rows, then the stat rows, against a comparison item.
    void ResetLeftINFO(Shared<JQ_GearItem> vGearItem, bool bEffect);
    static void ResetEnableLabel(const std::vector<Ref<engine::Label>>& vLabels, bool bActive);
    static void ResetEnableObject(const std::vector<Ref<engine::Object>>& vObjects, bool bActive);
    // Each shows its own message and answers false when its check fails.
    bool GetCleaningState();
    bool GetPremiumState();
    bool GetEnableCost(JQ_ReinforceCostType eType);

    virtual Ref<engine::Label> GetLabel(JQ_ReinforceLabelType eType);
    virtual glm::vec4 GetItemOptionRateColor(int iTier);

protected:
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    Shared<JQ_GearItem> m_vItem;
    Shared<JQ_ReinforceData> m_vDATA;
    JQ_ReinforceCostType m_eCostType = JQ_ReinforceCostType::normal;
    int m_iReinforceGrade = 0;
    float m_fHiddenTime = 2.0f;
    Ref<JQ_ItemCtrl> m_vItemCtrl;
    Ref<engine::Label> m_vGradeLabel;
    Ref<engine::Label> m_vAfterGradeLabel;
    Ref<engine::TweenAlpha> m_vEffect;
    Ref<engine::Sprite> m_vHiddenMark;
    std::vector<Ref<engine::TweenPosition>> m_vHiddenMovers;
    std::vector<Ref<engine::Label>> m_vStatNameLabel;
    std::vector<Ref<engine::Label>> m_vStatValueLabel;
    std::vector<Ref<engine::Label>> m_vStatAfterValueLabel;
    std::vector<Ref<engine::Label>> m_vOptionNameLabel;
    std::vector<Ref<engine::Label>> m_vOptionValueLabel;
    std::vector<Ref<engine::Label>> m_vOptionAfterValueLabel;
    std::vector<Ref<engine::Object>> m_vStatLock;
    std::vector<Ref<engine::Object>> m_vOptionLock;
    std::vector<Ref<engine::Label>> m_vLabel;
    std::vector<Ref<JQ_ColorCtrl>> m_vOptionColor;
    std::vector<Ref<engine::Object>> m_vHideObject;
    // Where the chat opened with the tab stands, beside the panel rather than over it:
    // the chat's object takes this object's place and scale.
    Ref<engine::Object> m_vChatDock;

private:
    Ref<JQ_UIBase> OwnScreen() const;
    void ResetItemINFO(int iChange);
    void ResetResources(bool bEffect, int iChange);
    void ResetStatINFO(const Shared<JQ_GearItem>& vGearItem, bool bEffect);
    void ResetOptionINFO(const Shared<JQ_GearItem>& vGearItem, bool bEffect);
    void EnableEffect();
    bool GetGradeState();
    // One-button box of that text key, or of a text already localized.
    void OneButtonBox(const std::string& strMSG);
    void ShopBox(const std::string& strKEY, JQ_ShopTabType eTab);
    void ShowHiddenEffect(const Shared<JQ_ReinforceData>& vData);
    void ResetMark();
    void OnDefaultHiddenEffect();
};
