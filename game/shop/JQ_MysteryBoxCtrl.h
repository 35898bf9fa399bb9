#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_Components.h"
#include "game/shop/JQ_MysteryBoxPriceType.h"

namespace engine {
class AudioListener;
class AudioSource;
class Json;
class Label;
class PlayTween;
} // namespace engine

class JQ_GearItem;
class JQ_ItemCtrl;
class JQ_TopMenuCtrl;

// The mystery box popup: pays one draw in keys (odin only when no key is held), asks the
// server for it, lays out three fake drops and the real reward at random positions and
// plays the show the template chains: the fakes fall one by one, then the reward lands.
// Closing opens the better-item prompt and sends mission progress after a shown draw.
class JQ_MysteryBoxCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MysteryBoxCtrl, JQ_SimpleComp)
public:
    enum class STEP : std::uint8_t { None = 0, Init = 1, Ready = 2 };

    // Drop positions 0 to 3, then the final slot.
    static constexpr int m_iDropCount = 4;
    static constexpr int m_iFinalSlot = 4;
    static constexpr int m_iSlotCount = 5;
    static constexpr int m_iKeyShopID = 301001;
    static constexpr int m_iZiroShopID = 301002;

    void BeginBOX();
    JQ_MysteryBoxPriceType InitBOX();
    void PickPOSs();
    bool CheckPrice(JQ_MysteryBoxPriceType ePriceType);
    // Lays out the draw reply's result rows; the box is then ready for its show.
    void ResetRESULTs(Shared<engine::Json> vDATA);
    bool CanStart() const { return m_eSTEP == STEP::Ready; }
    void StartBOX();
    // Starts the next fake drop, or finishes the fakes when none is left.
    void DoNEXT();
    engine::Routine DropFake(Ref<engine::PlayTween> vTween, float fDelay);
    // Lands the real reward.
    void DoFINAL();
    void OnFinishBOX();
    // The box may close now (no draw is running).
    bool CanClose() const { return m_eSTEP == STEP::None; }
    void CloseBOX();
    void ResetPriceLabel();
    Ref<engine::Label> GetLabel(JQ_MysteryBoxLabelType eType) const;
    void CheckHitMSG();
    void ResetWealth(Ref<engine::Label> vLabel, std::int64_t iValue) override;

    STEP a_eSTEP() const { return m_eSTEP; }
    int a_iFakeIndex() const { return m_iFakeIndex; }
    const std::vector<int>& a_vRandomPOSs() const { return m_vRandomPOSs; }
    const std::vector<int>& a_vRandomDELAYs() const { return m_vRandomDELAYs; }
    JQ_ResourceType a_eHitRES() const { return m_eHitRES; }
    const Shared<JQ_GearItem>& a_vHitITEM() const { return m_vHitITEM; }
    int a_iHitCount() const { return m_iHitCount; }
    bool a_bMissionUpdate() const { return m_bMissionUpdate; }
    const std::vector<Ref<JQ_ItemCtrl>>& a_vItemCtrl() const { return m_vItemCtrl; }
    const std::vector<Ref<JQ_ItemCtrl>>& a_vHitItemCtrl() const { return m_vHitItemCtrl; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The screen's top bar keeps its amounts from the payment until the reward lands.
    void HoldTopBar();
    void ReleaseTopBar();
    // Lays out one result row; iOrder is 0 to 2 for the fakes in reply order, 3 for the reward.
    void ResetRESULT(const engine::Json& vRow, int iOrder);
    // The gear of a result row with its options, grade and stats; none without its item row.
    static Shared<JQ_GearItem> MakeGear(const engine::Json& vRow);

    std::vector<Ref<engine::PlayTween>> m_vFinalTweenCtrls;
    std::vector<Ref<engine::PlayTween>> m_vFakeTweenCtrls;
    std::vector<Shared<Callback>> m_vOnFinishFAKE;
    std::vector<Shared<Callback>> m_vOnStartBOX;
    std::vector<Shared<Callback>> m_vOnInitUI;
    std::vector<Ref<engine::Object>> m_vItemPOSs;
    std::vector<Ref<engine::Object>> m_vPriceIcon;
    Ref<engine::Object> m_vHitItemOBJ;
    Ref<engine::Object> m_vItemOBJ;
    Ref<engine::Object> m_vHitFinalOBJ;
    Ref<engine::Object> m_vFinalOBJ;
    Ref<engine::Object> m_vHitFinalFX;
    std::vector<Ref<engine::Label>> m_vLabels;
    Ref<engine::AudioSource> m_vFinalSND;
    Ref<engine::AudioSource> m_vFakeSND;
    std::vector<float> m_vFakeDELAYs;
    Ref<engine::AudioListener> m_vListener;
    std::vector<Ref<JQ_ItemCtrl>> m_vHitItemCtrl = std::vector<Ref<JQ_ItemCtrl>>(m_iSlotCount);
    std::vector<Ref<JQ_ItemCtrl>> m_vItemCtrl = std::vector<Ref<JQ_ItemCtrl>>(m_iSlotCount);
    std::vector<int> m_vRandomDELAYs = std::vector<int>(m_iDropCount, 0);
    std::vector<int> m_vRandomPOSs = std::vector<int>(m_iDropCount, 0);
    STEP m_eSTEP = STEP::None;
    int m_iFakeIndex = 0;
    JQ_ResourceType m_eHitRES = JQ_ResourceType::count;
    Shared<JQ_GearItem> m_vHitITEM;
    int m_iHitCount = 0;
    bool m_bMissionUpdate = false;
    Ref<JQ_TopMenuCtrl> m_vHeldTopMenu;
};
