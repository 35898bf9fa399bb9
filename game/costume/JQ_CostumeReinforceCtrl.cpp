/*
 * Runs the costume level-up popup from choosing a level to reporting the result. ResetCTRL sets
 * the target one above the current level, and the arrow buttons move it through ChangeTargetLevel,
 * which rebuilds the preview copy and redraws stats and cost. AskReinforce leads to OnReinforce,
 * which takes a backup, turns the input off and starts the server call; ReinforceResponse then
 * plays the effects and FinishReinforceEffect reports to the host. The item, the current and
 * target levels and the backup are shared by all these steps, so the backup must be taken before
 * the call can change the item.
 */
#include "game/costume/JQ_CostumeReinforceCtrl.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/PlayTween.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_CostumeReinforceCtrl, FIELD(m_vCostumeName), FIELD(m_vEquipSlots), FIELD(m_vUpgrade),
                FIELD(m_vIcon), FIELD(m_vIconBG), FIELD(m_vElement), FIELD(m_vRarity), FIELD(m_vLockState),
                FIELD(m_vReinforceLevel), FIELD(m_vStatNames), FIELD(m_vStatCurrentValues),
                FIELD(m_vStatTargetValues), FIELD(m_vTargetLevel), FIELD(m_vReinforceCostValue),
                FIELD(m_vNameSet), FIELD(m_vValueSet), FIELD(m_vEffectParent), METHOD(OnTargetLevelDown),
                METHOD(OnTargetLevelUp), METHOD(AskReinforce), METHOD(OnExit), METHOD(OnReinforce),
                METHOD(ReinforceResponse), METHOD(FinishReinforceEffect))

JQ_CostumeReinforceCtrl::JQ_CostumeReinforceCtrl()
{
    // Each popup holds its own copy of the slot sprite names, which is later handed to the shared
    // costume header code.
    std::ranges::copy(kCostumeEquipSlotSprites, m_strEquipSlotSpriteNames.begin());
}

void JQ_CostumeReinforceCtrl::ResetCTRL(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                                        Shared<Callback> vCloseDelegate)
{
    m_vCloseDelegate = std::move(vCloseDelegate);
    m_vCharCTRL = std::move(vCharCTRL);
    m_vITEM = std::move(vITEM);
    if (!m_vITEM) {
        return;
    }
    m_iCurrentLevel = m_vITEM->a_iUpgrade();
    m_iTargetLevel = m_iCurrentLevel + 1;
    // The preview copy must exist before the stat view is drawn, because the target level and
    // target stat columns are read from it.
    CalcTargetITEM();
    ResetCostumeName();
    ResetCostumeIconSet();
    ResetCostumeStatView();
    ResetResources();
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        m_vEffect = vResMGR->Load(m_strEffectPath);
    }
}

void JQ_CostumeReinforceCtrl::ResetResources()
{
    // The enum value picks both the name label and the value label, so the two widget lists must
    // follow the order of JQ_MineralType.
    for (int i = 0; i < static_cast<int>(JQ_MineralType::count); ++i) {
        const auto eType = static_cast<JQ_MineralType>(i);
        ResetMineralRow(*this, eType, GetMineralNameSet(eType), GetMineralValueSet(eType));
    }
}

Ref<engine::Label> JQ_CostumeReinforceCtrl::GetMineralNameSet(JQ_MineralType eType)
{
    return At(m_vNameSet, eType);
}

Ref<engine::Label> JQ_CostumeReinforceCtrl::GetMineralValueSet(JQ_MineralType eType)
{
    return At(m_vValueSet, eType);
}

int JQ_CostumeReinforceCtrl::a_iReinforceCost() const
{
    if (!m_vITEM) {
        return 0;
    }
    // The stones per level depend on the grade alone.
    auto vGrade = JQ_ItemGradeData::GetItemGradeData(m_vITEM->a_eGrade());
    // A grade without a chart row costs 0 per level, so the popup then shows a price of 0.
    const int iPerLevel = vGrade ? vGrade->a_iCostumeStone() : 0;
    // With 30 stones per level, going from level 5 to level 8 costs 30 * 3 = 90.
    return iPerLevel * (m_iTargetLevel - m_iCurrentLevel);
}

void JQ_CostumeReinforceCtrl::CalcTargetITEM()
{
    if (m_vITEM) {
        // The preview keeps the item's own grade and differs in level only, so the stat columns
        // show the gain from levelling alone.
        WriteCostumeCopy(m_vTargetITEM, *m_vITEM, m_vITEM->a_eGrade(), m_iTargetLevel);
    }
}

void JQ_CostumeReinforceCtrl::MakeBackup()
{
    // A new copy each time: the host keeps the last one for its result popup.
    m_vBackup = nullptr;
    if (m_vITEM) {
        WriteCostumeCopy(m_vBackup, *m_vITEM, m_vITEM->a_eGrade(), m_vITEM->a_iUpgrade());
    }
}

void JQ_CostumeReinforceCtrl::ResetCostumeName()
{
    if (m_vITEM && m_vITEM->a_vCostumeItemData()) {
        ResetLocalizeKEY(m_vCostumeName, m_vITEM->a_vCostumeItemData()->a_strNameKey());
    }
}

void JQ_CostumeReinforceCtrl::ResetCostumeIconSet()
{
    if (!m_vITEM) {
        return;
    }
    ResetCostumeHeader(*this,
                       {m_vEquipSlots, m_strEquipSlotSpriteNames, m_vUpgrade, m_vIcon, m_vIconBG, m_vElement,
                        m_vRarity, m_vLockState},
                       *m_vITEM);
}

void JQ_CostumeReinforceCtrl::ResetCostumeStatView()
{
    if (!m_vITEM) {
        return;
    }
    ResetFormatKEY(At(m_vReinforceLevel, 0), "text_key_ui_format_level", {m_vITEM->a_iUpgrade()});
    if (m_vTargetITEM) {
        ResetFormatKEY(At(m_vReinforceLevel, 1), "text_key_ui_format_level", {m_vTargetITEM->a_iUpgrade()});
    }
    const auto& vUseSTATs = m_vITEM->a_vUseSTATs();
    for (std::size_t i = 0; i < vUseSTATs.size(); ++i) {
        // Current and target values use the same stat type and row, so the two columns can be
        // compared side by side.
        const auto eStat = vUseSTATs[i];
        ResetLocalizeKEY(At(m_vStatNames, i), JQ_FormulaData::GetStatTypename(eStat));
        ResetWealth(At(m_vStatCurrentValues, i), m_vITEM->GetSTAT(eStat));
        if (m_vTargetITEM) {
            ResetWealth(At(m_vStatTargetValues, i), m_vTargetITEM->GetSTAT(eStat));
        }
    }
    ResetTargetLevelValue();
    ResetReinforceCostValue();
}

void JQ_CostumeReinforceCtrl::ResetTargetLevelValue()
{
    ResetFormatKEY(m_vTargetLevel, "text_key_ui_format_level", {m_iTargetLevel});
}

void JQ_CostumeReinforceCtrl::ResetReinforceCostValue()
{
    ResetWealth(m_vReinforceCostValue, a_iReinforceCost());
}

void JQ_CostumeReinforceCtrl::ChangeTargetLevel(int iTargetLevel)
{
    // A press at either limit gives the same target again, and this return saves rebuilding the
    // copy and the view.
    if (iTargetLevel == m_iTargetLevel) {
        return;
    }
    // The level must change before CalcTargetITEM, which builds the copy from it, and the view
    // must be redrawn last, since it reads both.
    m_iTargetLevel = iTargetLevel;
    CalcTargetITEM();
    ResetCostumeStatView();
}

void JQ_CostumeReinforceCtrl::OnTargetLevelDown()
{
    // The target stays at least one above the current level: at level 5 with target 6, max(6, 5)
    // leaves 6.
    ChangeTargetLevel(std::max(m_iCurrentLevel + 1, m_iTargetLevel - 1));
}

void JQ_CostumeReinforceCtrl::OnTargetLevelUp()
{
    // The target stops at the highest level: at 20, min(20, 21) leaves 20.
    ChangeTargetLevel(std::min(m_iMaxLevel, m_iTargetLevel + 1));
}

void JQ_CostumeReinforceCtrl::AskReinforce()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // The stones are not counted here: the server answers a shortage. The question names them.
    vUI->MessageBox(
        JQ_MBType::TwoButton,
        engine::Format(engine::Localization::Get("text_key_ui_ask_do_upgrade_costume"), a_iReinforceCost()),
        {"text_key_ui_ok", "text_key_ui_cancel"},
        {{ENGINE_CALLBACK(SelfAs<JQ_CostumeReinforceCtrl>(), JQ_CostumeReinforceCtrl, OnReinforce)}, {}},
        false);
}

void JQ_CostumeReinforceCtrl::OnReinforce()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    // This check comes before the input is turned off, so a missing item or account leaves the
    // popup usable.
    if (!m_vITEM || !vAccount) {
        return;
    }
    // The level count is fixed here because it is both the amount sent to the server and the
    // number of effects played later. From level 5 to target 8 it is 3.
    m_iIntervalLevel = m_iTargetLevel - m_iCurrentLevel;
    MakeBackup();
    // Blocks further presses while the call and the effects run. This class does not turn the
    // input on again; JQ_CostumeRemodelingResultCtrl::ResetCTRL does.
    SetCurrentUIInput(false);
    StartRoutine(vAccount->DoAPI_COSTUME_GROW(
        m_iIntervalLevel, m_vITEM->a_lGUID(),
        ENGINE_CALLBACK(SelfAs<JQ_CostumeReinforceCtrl>(), JQ_CostumeReinforceCtrl, ReinforceResponse)));
}

void JQ_CostumeReinforceCtrl::ReinforceResponse()
{
    StartRoutine(AddReinforceEffect());
}

// A coroutine, so the waits between effects do not block the frame. For three levels the effects
// start at about 0, 0.2 and 0.4 seconds.
engine::Routine JQ_CostumeReinforceCtrl::AddReinforceEffect()
{
    Ref<engine::PlayTween> vLastTween;
    for (int i = 0; i < m_iIntervalLevel; ++i) {
        if (m_vEffect) {
            auto vEffect =
                engine::Object::Instantiate(m_vEffect, m_vEffectParent ? m_vEffectParent : GetObject());
            if (auto vTween = ComponentIn<engine::PlayTween>(vEffect)) {
                vTween->PlayForward();
                // Only the most recent tween is remembered, so the finish callback is attached
                // once and not once per effect.
                vLastTween = vTween;
            }
        }
        co_await engine::WaitSeconds{m_fEffectInterval};
    }
    if (vLastTween) {
        vLastTween->AddOnFinished(ENGINE_CALLBACK(SelfAs<JQ_CostumeReinforceCtrl>(), JQ_CostumeReinforceCtrl,
                                                  FinishReinforceEffect));
    } else {
        // Without an effect to wait for, the input would stay off for good.
        FinishReinforceEffect();
    }
}

void JQ_CostumeReinforceCtrl::FinishReinforceEffect()
{
    if (!m_vITEM) {
        return;
    }
    // The level is read again from the item rather than worked out from the request, so the popup
    // shows what the item really holds now.
    m_iCurrentLevel = m_vITEM->a_iUpgrade();
    m_iTargetLevel = m_iCurrentLevel + 1;
    if (m_vCloseDelegate) {
        // The slots must be written before ExecDelegate. Slot 2 asks the host to close when no
        // level is left: true at 20, false at 19. Slot 3 hands over the costume as it was before
        // the call.
        m_vCloseDelegate->SetSlot(2, m_iCurrentLevel >= m_iMaxLevel);
        m_vCloseDelegate->SetSlot(3, m_vBackup);
        ExecDelegate(m_vCloseDelegate);
    }
    // A popup that stays open is ready for the next request.
    CalcTargetITEM();
    ResetCostumeName();
    ResetCostumeIconSet();
    ResetCostumeStatView();
    ResetResources();
}

void JQ_CostumeReinforceCtrl::OnExit()
{
    if (!m_vCloseDelegate) {
        return;
    }
    // Leaving by the exit button always asks for a close and clears slot 3, so a backup from an
    // earlier level-up is not reported again.
    m_vCloseDelegate->SetSlot(2, true);
    m_vCloseDelegate->SetSlot(3, Value());
    ExecDelegate(m_vCloseDelegate);
}
