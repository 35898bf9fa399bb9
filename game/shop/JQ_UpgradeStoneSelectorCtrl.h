#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_ShopBase;
class JQ_UpgradeStoneItemCtrl;
enum class JQ_ShopTabType : std::int16_t;

// Picks one upgrade stone of a bundle: lists the bundle's element goods, shows the
// amount held of each element, previews the picked one after the purchase, and buys
// the pick (server or store) or claims a mail's bundle with it.
class JQ_UpgradeStoneSelectorCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_UpgradeStoneSelectorCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strGoodsItem = "Prefabs/UI/Common/ui_item_upgradestone";

    // Collects the element goods of bundle iShopID from tab eTabType and fills the
    // popup; with none the popup closes.
    void ResetCTRL(int iShopID, JQ_ShopTabType eTabType);
    void ResetHoldingSTONEs();
    void ResetGoodsList();
    void TemporaryHoldingSTONEs();
    void OnSelector(Ref<JQ_UpgradeStoneItemCtrl> vItem);
    void OnOK();
    void DoPurchase();
    void DoSelect();
    void DoPurchaseCancel();
    // The close button: closes the popup as the back key does, not while a purchase runs.
    void OnCloseButton();
    void OnCloseTimeStart();
    // The back key may close the selector.
    bool a_bBackButtonFlag() const { return m_bBackButtonFlag; }

    const std::vector<Shared<JQ_ShopBase>>& a_vPICKs() const { return m_vPICKs; }
    const Ref<JQ_UpgradeStoneItemCtrl>& a_vCurrSelectItem() const { return m_vCurrSelectItem; }
    bool a_bOkFlag() const { return m_bOkFlag; }

private:
    // Runs an in-game purchase or claim; a call that fails leaves the popup usable again.
    // bRoadOutcome: the call's success is the update road's, and its finish may come later.
    engine::Routine RunInGameCall(engine::Routine vCall, bool bRoadOutcome);
    // Back to a pick that can be confirmed again.
    void ReopenConfirm();

    bool m_bOkFlag = false;
    Ref<JQ_UpgradeStoneItemCtrl> m_vCurrSelectItem;
    std::vector<Shared<JQ_ShopBase>> m_vPICKs;
    bool m_bBackButtonFlag = true;
    engine::RoutineHandle m_vCalculation;
    std::vector<Ref<engine::Sprite>> m_vHoldingStoneICONs;
    std::vector<Ref<engine::Localize>> m_vHoldingStoneNameLOCALIZEs;
    std::vector<Ref<engine::Label>> m_vHoldingStoneVALUEs;
    std::vector<Ref<engine::Object>> m_vSLOTs;
    Ref<engine::Object> m_vNoSelect;
    Ref<engine::Object> m_vOKBtn;
    glm::vec4 m_vBaseColor{1.0f};
    glm::vec4 m_vCalcColor{1.0f};
    float m_fCalcTime = 0.25f;
    // Set once the call succeeded and the popup is on its way out.
    bool m_bClosing = false;
};
