/*
 * Fills one row of the content list and acts on its button. A constant table ties a stage type to
 * its resource, title key, town character and action, and the gate check, the count display and
 * the click all look their row up there. ResetContentsItem stores the type and the popup first,
 * because the count refresh and the click handler read them back from the row. Plunder stands
 * apart: it shows a start time instead of a resource, and its button only closes the list.
 */
#include "game/hub/JQ_ContentsMoveItemCtrl.h"

#include <fmt/format.h>

#include "engine/widgets/Atlas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/hub/JQ_BattleSchedule.h"
#include "game/hub/JQ_BattleScheduleType.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/units/JQ_AnimatableUnit.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_ContentsMoveItemCtrl, FIELD(m_vRewardIcon), FIELD(m_vResourceCountLabel),
                FIELD(m_vResourceMaxLabel), FIELD(m_vStageResourceSprite), FIELD(m_vStageTitleLabel),
                FIELD(m_vStageResourceBack), FIELD(m_vButtonLabel), METHOD(OnClickMoveContents))

namespace {

// What entering a content does.
enum class ContentsAction : std::uint8_t { Walk, PrepareOrWalk, None };

struct ContentsInfo {
    JQ_StageType eType;
    JQ_ResourceType eGate;
    // The resource whose amount and maximum the row shows; count means the row has none to show.
    JQ_ResourceType eShown;
    const char* strTitleKey;
    // Index into the square's list of scene units, so it depends on the order of that list; -1
    // means no character.
    int iNPC;
    ContentsAction eAction;
    // Called on the locked hub when the player is near. The PrepareOrWalk rows set it; the others
    // leave it null.
    void (JQ_SquareUI::*pPrepareBegin)();
};

using NPC = JQ_SquareUI::JQ_ContentsMoveNPCType;
using Res = JQ_ResourceType;

const ContentsInfo kContents[] = {
    {JQ_StageType::mission, Res::adv_point, Res::adv_point, "text_key_ui_stage",
     static_cast<int>(NPC::adventure), ContentsAction::Walk, nullptr},
    {JQ_StageType::subjugate, Res::count, Res::count, "text_key_ui_playlist_trialofvalor",
     static_cast<int>(NPC::valor), ContentsAction::PrepareOrWalk, &JQ_SquareUI::SubjugatePrepareBegin},
    {JQ_StageType::battlefield, Res::count, Res::count, "text_key_ui_playlist_battlefield",
     static_cast<int>(NPC::battlefield), ContentsAction::PrepareOrWalk,
     &JQ_SquareUI::BattlefieldPrepareBegin},
    {JQ_StageType::daily, Res::daily_key, Res::daily_key, "text_key_ui_day_dungeon",
     static_cast<int>(NPC::dayli), ContentsAction::PrepareOrWalk, &JQ_SquareUI::DayDungeonPrepareBegin},
    {JQ_StageType::kaya, Res::kaya_key, Res::kaya_key, "text_key_ui_kaya", static_cast<int>(NPC::kaya),
     ContentsAction::PrepareOrWalk, &JQ_SquareUI::KayaPrepareBegin},
    {JQ_StageType::raid, Res::raid_key, Res::raid_key, "text_key_ui_raid_title", static_cast<int>(NPC::raid),
     ContentsAction::PrepareOrWalk, &JQ_SquareUI::RaidPrepareBegin},
    {JQ_StageType::arena, Res::arena_key, Res::arena_key, "text_key_ui_arena", static_cast<int>(NPC::arena),
     ContentsAction::PrepareOrWalk, &JQ_SquareUI::ArenaPrepareBegin},
    {JQ_StageType::territory, Res::Territory_key, Res::Territory_key, "text_key_ui_guild_territory",
     static_cast<int>(NPC::guild), ContentsAction::Walk, nullptr},
    {JQ_StageType::plunder, Res::count, Res::count, "text_key_ui_guild_looting", -1, ContentsAction::None,
     nullptr},
};

// The result points into the constant table and stays valid for the whole run. Null means the type
// has no row, so callers test it before use.
const ContentsInfo* FindContents(JQ_StageType eType)
{
    for (const auto& vInfo : kContents) {
        if (vInfo.eType == eType) {
            return &vInfo;
        }
    }
    return nullptr;
}

Ref<engine::Object> ObjectOf(const Ref<engine::Label>& vLabel)
{
    return vLabel ? vLabel->GetObject() : nullptr;
}

} // namespace

// count comes back both for a type without a table row and for a row without a gate; the caller
// cannot tell the two apart.
JQ_ResourceType JQ_ContentsMoveItemCtrl::GetGateResource(JQ_StageType eType)
{
    const auto* pInfo = FindContents(eType);
    return pInfo ? pInfo->eGate : JQ_ResourceType::count;
}

void JQ_ContentsMoveItemCtrl::ResetContentsItem(JQ_StageType eType, Ref<engine::Object> vObj)
{
    const auto iType = static_cast<std::size_t>(eType);
    // The type indexes m_vRewardIcon below, so it must lie inside that list as well as inside the
    // enum. A fresh row that fails here still has the type count, which makes a click on it do
    // nothing.
    if (iType >= static_cast<std::size_t>(JQ_StageType::count) || !vObj || iType >= m_vRewardIcon.size()) {
        engine::Object::Destroy(GetObject());
        return;
    }
    m_eStageType = eType;
    m_vParents = vObj;
    // Reads m_eStageType, so the type has to be stored before this call.
    ResetUseAdvPoint();
    SetActive(m_vRewardIcon[iType], true);
    // Every row starts with the enter text; a plunder row replaces it further down once its
    // schedule and the account are found.
    ResetFormatKEY(m_vButtonLabel, "text_key_ui_format_val",
                   {engine::Localization::Get("text_key_ui_button_enter")});
    // These two have no resource to show, and ResetUseAdvPoint returns for them before touching
    // the widgets, so the count's background and the maximum mark are hidden here.
    if (eType == JQ_StageType::subjugate || eType == JQ_StageType::battlefield) {
        SetActive(m_vStageResourceBack, false);
        SetActive(ObjectOf(m_vResourceMaxLabel), false);
    }
    const auto* pInfo = FindContents(eType);
    if (!pInfo || iType >= static_cast<std::size_t>(JQ_StageType::duel)) {
        return;
    }
    if (eType != JQ_StageType::plunder) {
        ResetLocalizeKEY(m_vStageTitleLabel, pInfo->strTitleKey);
        return;
    }
    auto vSquare = JQ_UIBase::a_vCurrentUI();
    auto vSchedule = vSquare ? vSquare->GetBattleScheduleByType(JQ_BattleScheduleType::plunder) : nullptr;
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    if (!vSchedule || !vAccount) {
        return;
    }
    // Shown on the device clock.
    const engine::DateTime dtNow = vAccount->GetServerDateNow();
    // Adding the gap between device and server clock turns server time into device time. With the
    // server at 10:00, the device at 12:00 and a start at 21:00, the row shows 23:00.
    const engine::DateTime dtShown = PlunderStartTime(dtNow, vSchedule->m_iStart, vSchedule->m_iDuration) +
                                     (engine::DateTime::Now() - dtNow);
    ResetFormatKEY(m_vButtonLabel, "text_key_ui_contents_move_plunder_time",
                   {fmt::format("{:02}:{:02}", dtShown.Hour(), dtShown.Minute())});
    ResetLocalizeKEY(m_vStageTitleLabel, "text_key_ui_guild_looting");
}

engine::DateTime JQ_ContentsMoveItemCtrl::PlunderStartTime(engine::DateTime dtServerNow, int iStart,
                                                           int iDuration)
{
    // iStart counts seconds from the server's midnight. With iStart 72000 and iDuration 3600 the
    // window runs from 20:00 to 21:00: at 20:30 today's 20:00 is returned, at exactly 21:00 the
    // window counts as over and tomorrow's 20:00 is returned.
    engine::DateTime dtStart = dtServerNow.Date().AddSeconds(iStart);
    if (dtServerNow > dtStart && !(dtServerNow < dtStart.AddSeconds(iDuration))) {
        dtStart = dtStart.AddDays(1);
    }
    return dtStart;
}

void JQ_ContentsMoveItemCtrl::ResetUseAdvPoint()
{
    // Works from the stored type alone, so it can be called again to refresh the amount without
    // filling the whole row anew.
    const auto* pInfo = FindContents(m_eStageType);
    if (m_eStageType == JQ_StageType::plunder) {
        SetActive(m_vStageResourceBack, false);
        SetActive(ObjectOf(m_vResourceMaxLabel), false);
        return;
    }
    if (!pInfo || pInfo->eShown == JQ_ResourceType::count) {
        return;
    }
    auto vResource = JQ_ResourceData::GetData(pInfo->eShown);
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    if (!vResource || !vAccount) {
        return;
    }
    // A resource without a picture in the row's atlas keeps the template's icon.
    if (m_vStageResourceSprite) {
        auto vAtlas = m_vStageResourceSprite->GetAtlas();
        if (!vAtlas) {
            vAtlas = engine::Atlas::Default();
        }
        if (vAtlas && vAtlas->Has(vResource->a_strIconKey())) {
            m_vStageResourceSprite->SetSpriteName(vResource->a_strIconKey());
        }
    }
    const std::int64_t lCount = vAccount->GetResources(pInfo->eShown);
    const int iMax = vResource->a_iCountMAX();
    // From a million on, the amount is cut to whole thousands so that it fits the label: 999,999
    // is shown in full, 1,234,567 as 1234 with the other format. The maximum is never shortened.
    if (lCount < 1'000'000) {
        ResetFormatKEY(m_vResourceCountLabel, "text_key_ui_format_val_per_val", {lCount, iMax});
    } else {
        ResetFormatKEY(m_vResourceCountLabel, "text_key_ui_million_K", {lCount / 1000, iMax});
    }
    SetActive(ObjectOf(m_vResourceMaxLabel), lCount >= iMax);
}

void JQ_ContentsMoveItemCtrl::OnClickMoveContents()
{
    auto vSquare = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vSquare || !vSquare->a_vMainChar() || m_eStageType == JQ_StageType::count || !m_vParents) {
        return;
    }
    const auto* pInfo = FindContents(m_eStageType);
    if (pInfo && pInfo->eAction != ContentsAction::None) {
        const auto& vUnits = vSquare->a_vSceneUNITs();
        const auto vNPC = pInfo->iNPC >= 0 && pInfo->iNPC < static_cast<int>(vUnits.size())
                              ? vUnits[static_cast<std::size_t>(pInfo->iNPC)].As<JQ_AnimatableUnit>()
                              : nullptr;
        // Walk rows never count as near, so a click on them sends the player to the character even
        // when already beside it.
        const bool bNear = vNPC && pInfo->eAction == ContentsAction::PrepareOrWalk &&
                           GetDistance(vNPC->GetObject()->Position(),
                                       vSquare->a_vMainChar()->GetObject()->Position(), m_fDistance);
        // If the hub cannot be locked, no preparation opens and no walk starts; the list still
        // closes.
        if (bNear && pInfo->pPrepareBegin) {
            if (auto vHub = vSquare.TryLock()) {
                ((*vHub).*(pInfo->pPrepareBegin))();
            }
        } else if (vNPC) {
            vSquare->MoveMAIN(vNPC);
        }
    }
    // Closing comes last and happens for every action, including None and a character that was not
    // found.
    vSquare->DestroyUI(m_vParents);
}

bool JQ_ContentsMoveItemCtrl::GetDistance(glm::vec3 vTargetPos, glm::vec3 vMainCharPos, float fRadius)
{
    // No square root is taken, so fRadius is a squared reach. With 8, offsets of 2 and 1 give 5
    // and count as near, while 2 and 2 give 8, which is not below 8, and the player walks.
    const glm::vec3 vDelta = vTargetPos - vMainCharPos;
    return vDelta.x * vDelta.x + vDelta.y * vDelta.y + vDelta.z * vDelta.z < fRadius;
}
