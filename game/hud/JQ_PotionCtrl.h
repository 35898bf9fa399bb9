#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_ResMGR;
class JQ_StageData;

enum class JQ_StageType : std::uint8_t;

// The HP potion button of the in-stage panel: how many potions the stage allows, a use
// on a press or when HP falls below the saved threshold, the game room's answer in
// networked play, and the cool time and recharge between uses.
class JQ_PotionCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_PotionCtrl, JQ_Component)
public:
    static constexpr std::uint8_t kNoLimit = 255;

    // Called once by the play scene's set-up; hides the button where potions are off.
    void ResetCTRL(Shared<JQ_StageData> vStageData, Ref<JQ_CharacterCtrl> vMainChar);
    // A use request: nothing while one is pending, in a cool time or a recharge, with no
    // use or potion left, or at full HP.
    void DoUsingPotion();
    // Completes a use and answers the HP to recover.
    int UsingPotionResponse();
    void CalcAvailablePotion();
    void SetAutoPotionButtons();
    // Shows the automatic-use threshold again.
    void ResetAutoPotionLimitLabel();
    void DisablePotionBTN(bool bDisable);
    // A pending use that will never be answered (death, lost room) no longer blocks.
    void CancelUsing();

    // The automatic-use threshold of the stage's mode in percent of maximum HP.
    double a_dAutoUseLimitHP() const;
    int a_iHavePotion() const;
    void a_iHavePotion(int iValue);
    static Ref<JQ_ResMGR> a_vResMGR();

    std::uint8_t a_btCanUsePotion() const { return m_btCanUsePotion; }
    float a_fCoolTime() const { return m_fCoolTime; }
    float a_fChargeTime() const { return m_fChargeTime; }
    bool a_bUsingFlag() const { return m_bUsingFlag; }
    int a_iUsingAmount() const { return m_iUsingAmount; }

protected:
    void OnFrame() override;

private:
    bool IsSubjugateOrBattlefield() const;
    bool IsTimerRunning() const;
    // Potions that fill the missing HP, at most those held.
    int NeededPotions() const;
    void TickTimer(float& fTime, bool bRecharge);

    std::uint8_t m_btCanUsePotion = 0;
    Shared<JQ_StageData> m_vStageDATA;
    Ref<JQ_CharacterCtrl> m_vMainChar;
    JQ_StageType m_eStageType = static_cast<JQ_StageType>(13);
    float m_fCoolTime = 0.0f;
    float m_fChargeTime = 0.0f;
    bool m_bUsingFlag = false;
    int m_iUsingAmount = 0;
    std::vector<Ref<engine::Object>> m_vAutoPotionBTNs;
    std::vector<Ref<engine::Object>> m_vPotionSTATEs;
    Ref<engine::Label> m_vAvailablePotionQuantity;
    Ref<engine::Label> m_vTimeCountLabel;
    Ref<engine::Sprite> m_vChargeGauge;
    std::vector<Ref<engine::Label>> m_vAutoPotionLabels;
    Ref<engine::Label> m_vHoldingValue;
    std::vector<glm::vec4> m_vFontCOLORs{glm::vec4(1.0f), glm::vec4(1.0f)};
};
