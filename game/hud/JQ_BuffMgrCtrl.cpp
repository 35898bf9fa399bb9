/*
 * Keeps the icons of the running buffs under a grid and answers questions about them from the
 * icons themselves; there is no separate list to keep in step. An update enters at UpdateBuffIcon,
 * passes the filter for the kind of screen on show, and ends in SetBUFF, which finds or makes the
 * icon and then refreshes or removes it. Percent values and the damage bonus are looked up in the
 * shop row tied to the buff type.
 */
#include "game/hud/JQ_BuffMgrCtrl.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_AfterEffectDebuffParamType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_StageUI.h"
#include "game/hud/JQ_BuffItemCtrl.h"
#include "game/hud/JQ_BuffState.h"
#include "game/hud/JQ_BuffType.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/stage/JQ_PlayUI.h"

ENGINE_DESCRIBE(JQ_BuffMgrCtrl, FIELD(m_vBuffMgrPanel), FIELD(m_vBuffMgrScrollView), FIELD(m_vBuffMgrGrid))

namespace {

constexpr int kDamageUpShopID = 400001;
constexpr int kGoldUpShopID = 6001;
constexpr int kRaidRewardShopID = 400002;

bool IsRaidReward(JQ_BuffType eType)
{
    // The range test needs the four raid reward values to stay contiguous, 6 to 9 in the enum.
    return eType >= JQ_BuffType::RTRaidRewardBuff1 && eType <= JQ_BuffType::RTRaidRewardBuff4;
}

// The shop row whose value a running buff of that type gives; 0 for types without one.
int ValueShopID(JQ_BuffType eType)
{
    if (eType == JQ_BuffType::SubjugateGoldUp) {
        return kGoldUpShopID;
    }
    if (eType == JQ_BuffType::DamageUp) {
        return kDamageUpShopID;
    }
    if (IsRaidReward(eType)) {
        // The four raid rows must follow each other in the same order as the enum:
        // RTRaidRewardBuff3 is 8, so its row is 400002 + 8 - 6 = 400004.
        return kRaidRewardShopID + static_cast<int>(eType) - static_cast<int>(JQ_BuffType::RTRaidRewardBuff1);
    }
    return 0;
}

Shared<JQ_ShopData> ShopRow(int iShopID)
{
    auto vShop = JQ_ShopMGR::a_inst();
    return vShop ? vShop->GetShopData(iShopID) : nullptr;
}

// The types a play scene lets through besides the ancient force, by stage type.
bool PlaySceneAllows(JQ_StageType eStage, JQ_BuffType eType)
{
    switch (eStage) {
    case JQ_StageType::mission:
        return eType == JQ_BuffType::DamageUp || IsRaidReward(eType);
    case JQ_StageType::subjugate:
        return eType == JQ_BuffType::SubjugateGoldDown || eType == JQ_BuffType::SubjugateGoldUp ||
               eType == JQ_BuffType::DamageUp || IsRaidReward(eType);
    default:
        return eType == JQ_BuffType::DamageUp;
    }
}

// Icons are made through the screen's AddDynamicUI, so they are taken down through the screen too;
// the direct destroy serves only when there is no current screen.
void DestroyThroughScreen(const Ref<engine::Object>& vObject)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->DestroyUI(vObject);
    } else {
        engine::Object::Destroy(vObject);
    }
}

} // namespace

std::vector<Ref<JQ_BuffItemCtrl>> JQ_BuffMgrCtrl::Icons() const
{
    std::vector<Ref<JQ_BuffItemCtrl>> vIcons;
    if (!m_vBuffMgrGrid) {
        return vIcons;
    }
    // Read from the grid at each call, so an icon destroyed earlier in the same frame can still be
    // found here until the frame ends.
    for (const auto& vChild : m_vBuffMgrGrid->GetObject()->Children()) {
        if (auto vIcon = vChild->GetComponent<JQ_BuffItemCtrl>()) {
            vIcons.push_back(vIcon);
        }
    }
    return vIcons;
}

void JQ_BuffMgrCtrl::UpdateBuffIcon(JQ_BuffType eTYPE, int iAction, int iSecond)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // The kind of screen decides the filter: the square lets every type through, the play scene
    // filters by stage type, the stage screen takes raid rewards only. On other screens the update
    // is dropped.
    if (auto vSquare = vUI.As<JQ_SquareUI>()) {
        DoUpdateForUI(eTYPE, iAction, iSecond, vSquare);
    } else if (auto vPlay = vUI.As<JQ_PlayUI>()) {
        DoUpdateForUI(eTYPE, iAction, iSecond, vPlay);
    } else if (auto vStage = vUI.As<JQ_StageUI>()) {
        DoUpdateForUI(eTYPE, iAction, iSecond, vStage);
    }
}

void JQ_BuffMgrCtrl::DoUpdateForUI(JQ_BuffType eTYPE, int iAction, int iSecond, Ref<JQ_SquareUI> vUI)
{
    SetBUFF(eTYPE, iSecond, iAction);
}

void JQ_BuffMgrCtrl::DoUpdateForUI(JQ_BuffType eTYPE, int iAction, int iSecond, Ref<JQ_PlayUI> vUI)
{
    auto vStageDB = vUI ? vUI->a_vStageDB() : nullptr;
    auto vRow = vStageDB ? vStageDB->a_vStageData() : nullptr;
    // Without a stage row the stage type is unknown, so even the ancient force is not applied.
    if (!vRow) {
        return;
    }
    if (eTYPE == JQ_BuffType::AncientForce || PlaySceneAllows(vRow->a_eType(), eTYPE)) {
        SetBUFF(eTYPE, iSecond, iAction);
    }
}

void JQ_BuffMgrCtrl::DoUpdateForUI(JQ_BuffType eTYPE, int iAction, int iSecond, Ref<JQ_StageUI> vUI)
{
    if (IsRaidReward(eTYPE)) {
        SetBUFF(eTYPE, iSecond, iAction);
    }
}

void JQ_BuffMgrCtrl::SetBUFF(JQ_BuffType eTYPE, int iSecond, int iAction)
{
    // Despite its name this call also creates: a type not on the strip gets a new icon, which
    // holds JQ_BuffType::None until it is reset below. IsUsingBuff is the test without that side
    // effect.
    auto vIcon = IsUseBuff(eTYPE);
    if (!vIcon) {
        return;
    }
    // The ancient force's icon stays: it is refreshed with 0 seconds and never counts down.
    if (eTYPE != JQ_BuffType::AncientForce &&
        (iSecond < 1 || iAction == static_cast<int>(JQ_BuffState::Release))) {
        // The seconds decide as much as the action does: DamageUp with Entry and 0 seconds is
        // removed, just like DamageUp with Release and 30 seconds.
        BuffMgrRemove(vIcon);
        return;
    }
    vIcon->ResetCTRL(eTYPE, static_cast<float>(iSecond));
    if (m_vBuffMgrGrid) {
        // A new icon has to be given its place in the grid.
        m_vBuffMgrGrid->Reposition();
    }
}

Ref<JQ_BuffItemCtrl> JQ_BuffMgrCtrl::IsUseBuff(JQ_BuffType eBuff)
{
    if (auto vIcon = GetUsingBuff(eBuff)) {
        return vIcon;
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !m_vBuffMgrGrid) {
        return nullptr;
    }
    auto vObject = vUI->AddDynamicUI(m_strBuffItemUI, m_vBuffMgrGrid->GetObject());
    if (!vObject) {
        return nullptr;
    }
    auto vIcon = vObject->GetComponent<JQ_BuffItemCtrl>();
    if (!vIcon) {
        // An object without the icon component is destroyed at once, so it does not stay on the
        // grid as a child that Icons() would pass over.
        vUI->DestroyUI(vObject);
    }
    return vIcon;
}

bool JQ_BuffMgrCtrl::IsUsingBuff(JQ_BuffType eBuff)
{
    return static_cast<bool>(GetUsingBuff(eBuff));
}

Ref<JQ_BuffItemCtrl> JQ_BuffMgrCtrl::GetUsingBuff(JQ_BuffType eBuff)
{
    for (const auto& vIcon : Icons()) {
        if (vIcon->a_eBuffType() == eBuff) {
            return vIcon;
        }
    }
    return nullptr;
}

float JQ_BuffMgrCtrl::GetUsingBuffValue(JQ_BuffType eBuff)
{
    for (const auto& vIcon : Icons()) {
        // Stricter than IsUsingBuff: an icon whose time has run out but which is still on the
        // strip gives no value.
        if (vIcon->a_eBuffType() != eBuff || vIcon->a_fRemainTime() <= 0.0f) {
            continue;
        }
        if (eBuff == JQ_BuffType::SubjugateGoldDown) {
            // The rate is negated so that the penalty has the opposite sign to the bonuses: a rate
            // of 20 is returned as -20.
            return -JQ_FormulaData::GetAfterEffectDebuffValue(
                JQ_AfterEffectDebuffParamType::AED_ReductionRate);
        }
        const int iShopID = ValueShopID(eBuff);
        // A type without a shop row, such as BonusZiro, ends at the 0 below even while its icon
        // runs.
        if (iShopID == 0) {
            continue;
        }
        // An icon whose shop row is missing is passed over.
        if (auto vRow = ShopRow(iShopID)) {
            return vRow->a_fBuffValue();
        }
    }
    return 0.0f;
}

int JQ_BuffMgrCtrl::CalcDamageBuff(int iDamage)
{
    // Only whether the icon exists counts, not its time left.
    if (!IsUsingBuff(JQ_BuffType::DamageUp)) {
        return iDamage;
    }
    auto vRow = ShopRow(kDamageUpShopID);
    if (!vRow) {
        return iDamage;
    }
    // The value is a percent and the fraction of the bonus is cut off: 250 damage with a value of
    // 15 gives 37.5, so 37 is added and the result is 287. The float rounds large damage, but only
    // in the bonus, since the sum starts from the integer.
    const float fBonus = static_cast<float>(iDamage) * vRow->a_fBuffValue() / 100.0f;
    return engine::WrapAdd(iDamage, engine::TruncToInt(fBonus));
}

void JQ_BuffMgrCtrl::BuffMgrRemove(Ref<JQ_BuffItemCtrl> vCTRL)
{
    if (!vCTRL) {
        return;
    }
    // The popup is an object of its own that the icon refers to, so it is destroyed while the icon
    // can still be asked to do it.
    vCTRL->DoTryRemove();
    DestroyThroughScreen(vCTRL->GetObject());
}

void JQ_BuffMgrCtrl::BuffMgrListClear()
{
    if (m_vBuffMgrGrid) {
        // Walks the raw children rather than Icons(), so that children without an icon component
        // are cleared as well.
        for (const auto& vChild : m_vBuffMgrGrid->GetObject()->Children()) {
            auto vIcon = vChild->GetComponent<JQ_BuffItemCtrl>();
            if (!vIcon) {
                DestroyThroughScreen(vChild);
            } else if (vIcon->a_eBuffType() != JQ_BuffType::AncientForce) {
                BuffMgrRemove(vIcon);
            }
        }
    }
    BuffMgrResetPosition();
}

void JQ_BuffMgrCtrl::BuffMgrResetPosition()
{
    // The position of the scrolled object and the clip offset of the panel are zeroed together, so
    // that the visible window matches the content again. The grid is laid out last.
    if (m_vBuffMgrScrollView) {
        m_vBuffMgrScrollView->GetObject()->SetLocalPosition(glm::vec3(0.0f));
    }
    if (m_vBuffMgrPanel) {
        m_vBuffMgrPanel->SetClipOffset(glm::vec2(0.0f));
    }
    if (m_vBuffMgrScrollView) {
        m_vBuffMgrScrollView->ResetPosition();
    }
    if (m_vBuffMgrGrid) {
        m_vBuffMgrGrid->Reposition();
    }
}

void JQ_BuffMgrCtrl::OnPauseTimeCorrection()
{
    for (const auto& vIcon : Icons()) {
        vIcon->OnPauseTimeCorrection();
    }
}
