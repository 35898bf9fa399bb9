/*
 * Fills one row for a play mode and carries out its button. ResetContentsItem stores the mode and
 * the popup object, then sets the entry resource, the icon and the title; it has to run before a
 * click can do anything, since OnClickMoveContents returns while the mode is count or the popup is
 * empty. A click looks up the mode's keeper in the hub's unit list, opens the mode's preparation
 * or walks the main character to the keeper, and then destroys the popup.
 */
#include "game/ui/JQ_WantResourcePopupItemCtrl.h"

#include <glm/geometric.hpp>

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/ui/JQ_WantResourcePopupCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_WantResourcePopupItemCtrl, FIELD(m_vParents), FIELD(m_vRewardIcon),
                FIELD(m_vResourceCountLabel), FIELD(m_vResourceMaxLabel), FIELD(m_vStageResourceSprite),
                FIELD(m_vStageTitleLabel), FIELD(m_vStageResourceBack), METHOD(OnClickMoveContents),
                METHOD(ResetItem))

namespace {

// Held amounts from here on are shown in thousands.
constexpr std::int64_t kThousandsFrom = 1'000'000;

// The title of each play mode; the modes past plunder have none.
const char* TitleKey(JQ_StageType eType)
{
    switch (eType) {
    case JQ_StageType::mission:
        return "text_key_ui_stage";
    case JQ_StageType::subjugate:
        return "text_key_ui_playlist_trialofvalor";
    case JQ_StageType::battlefield:
        return "text_key_ui_playlist_battlefield";
    case JQ_StageType::daily:
        return "text_key_ui_day_dungeon";
    case JQ_StageType::kaya:
        return "text_key_ui_kaya";
    case JQ_StageType::raid:
        return "text_key_ui_raid_title";
    case JQ_StageType::arena:
        return "text_key_ui_arena";
    case JQ_StageType::territory:
        return "text_key_ui_guild_territory";
    case JQ_StageType::plunder:
        return "text_key_ui_guild_looting";
    default:
        return nullptr;
    }
}

// The town keeper of each mode among the hub's scene units; -1 for none.
int KeeperIndex(JQ_StageType eType)
{
    // The numbers are positions in a_vSceneUNITs, so reordering that list would send the character
    // to the wrong unit.
    switch (eType) {
    case JQ_StageType::mission:
        return 1;
    case JQ_StageType::subjugate:
        return 7;
    case JQ_StageType::battlefield:
        return 5;
    case JQ_StageType::daily:
        return 0;
    case JQ_StageType::kaya:
        return 3;
    case JQ_StageType::raid:
        return 6;
    case JQ_StageType::arena:
        return 4;
    case JQ_StageType::territory:
    case JQ_StageType::plunder:
        return 2;
    default:
        return -1;
    }
}

// Opens the mode's preparation on the hub; false for the modes that only walk.
bool OpenPreparation(JQ_SquareUI& vSquare, JQ_StageType eType)
{
    switch (eType) {
    case JQ_StageType::subjugate:
        vSquare.SubjugatePrepareBegin();
        return true;
    case JQ_StageType::battlefield:
        vSquare.BattlefieldPrepareBegin();
        return true;
    case JQ_StageType::daily:
        vSquare.DayDungeonPrepareBegin();
        return true;
    case JQ_StageType::kaya:
        vSquare.KayaPrepareBegin();
        return true;
    case JQ_StageType::raid:
        vSquare.RaidPrepareBegin();
        return true;
    case JQ_StageType::arena:
        vSquare.ArenaPrepareBegin();
        return true;
    default:
        return false;
    }
}

} // namespace

void JQ_WantResourcePopupItemCtrl::ResetContentsItem(JQ_StageType eType, Ref<engine::Object> vPopup)
{
    const auto iStage = static_cast<std::size_t>(eType);
    // m_vRewardIcon is indexed by the mode's enum value, so a list shorter than the enum is caught
    // here, before the lookup below. The row then removes itself through the current UI.
    if (eType >= JQ_StageType::count || !vPopup || iStage >= m_vRewardIcon.size()) {
        if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
            vCurrent->DestroyUI(GetObject());
        }
        return;
    }
    m_eStageType = eType;
    m_vParents = vPopup;
    // Reads m_eStageType, so the mode has to be stored first.
    ResetUseAdvPoint();
    if (const auto& vIcon = m_vRewardIcon[iStage]) {
        vIcon->SetActive(true);
    }
    // StageEntryResource gives count for these two modes, so ResetUseAdvPoint has returned without
    // touching the counter; its background and the max label are hidden instead.
    if (eType == JQ_StageType::subjugate || eType == JQ_StageType::battlefield) {
        if (m_vStageResourceBack) {
            m_vStageResourceBack->SetActive(false);
        }
        if (m_vResourceMaxLabel) {
            m_vResourceMaxLabel->GetObject()->SetActive(false);
        }
    }
    if (const char* strTitle = TitleKey(eType)) {
        ResetLocalizeKEY(m_vStageTitleLabel, strTitle);
    }
}

void JQ_WantResourcePopupItemCtrl::ResetUseAdvPoint()
{
    const auto eResource = StageEntryResource(m_eStageType);
    auto vRow = eResource != JQ_ResourceType::count ? JQ_ResourceData::GetData(eResource) : nullptr;
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    if (!vRow || !vAccount) {
        return;
    }
    if (m_vStageResourceSprite) {
        m_vStageResourceSprite->SetSpriteName(vRow->a_strIconKey());
    }
    const std::int64_t lHeld = vAccount->GetResources(eResource);
    const int iMax = vRow->a_iCountMAX();
    // 999,999 held is written in full, while 1,234,567 becomes 1234 by integer division. The
    // maximum is passed undivided in both cases.
    if (lHeld < kThousandsFrom) {
        ResetFormatKEY(m_vResourceCountLabel, "text_key_ui_format_val_per_val", {lHeld, iMax});
    } else {
        ResetFormatKEY(m_vResourceCountLabel, "text_key_ui_million_K", {lHeld / 1000, iMax});
    }
    // Reaching the maximum exactly already shows the label.
    if (m_vResourceMaxLabel) {
        m_vResourceMaxLabel->GetObject()->SetActive(lHeld >= iMax);
    }
}

void JQ_WantResourcePopupItemCtrl::OnClickMoveContents()
{
    // Empty when the current UI is not the hub, and the click then does nothing.
    auto vSquare = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    auto vMainChar = vSquare ? vSquare->a_vMainChar() : nullptr;
    if (!vMainChar || m_eStageType == JQ_StageType::count || !m_vParents) {
        return;
    }
    const int iKeeper = KeeperIndex(m_eStageType);
    const auto& vUnits = vSquare->a_vSceneUNITs();
    // An index outside the list, -1 included, or a unit of another type gives no keeper; the click
    // then merely closes the popup.
    auto vKeeper = iKeeper >= 0 && iKeeper < static_cast<int>(vUnits.size())
                       ? vUnits[static_cast<std::size_t>(iKeeper)].As<JQ_AnimatableUnit>()
                       : nullptr;
    if (vKeeper) {
        const bool bNear =
            GetDistance(vKeeper->GetObject()->Position(), vMainChar->GetObject()->Position(), m_fDistance);
        // OpenPreparation runs only when the character is near. For mission, territory and plunder
        // it returns false, so those modes call MoveMAIN even from close by.
        if (!bNear || !OpenPreparation(*vSquare.Lock(), m_eStageType)) {
            vSquare->MoveMAIN(vKeeper);
        }
    }
    vSquare->DestroyUI(m_vParents);
}

bool JQ_WantResourcePopupItemCtrl::GetDistance(glm::vec3 vTargetPos, glm::vec3 vMainCharPos, float fRadius)
{
    const auto vDelta = vTargetPos - vMainCharPos;
    // The limit is compared with a square, so 8 means a reach of about 2.83 units: an offset of
    // (2, 0, 1) gives 5 and is near, while (2, 0, 2) gives 8 and is not.
    return glm::dot(vDelta, vDelta) < fRadius;
}

void JQ_WantResourcePopupItemCtrl::ResetItem() {}
