/*
 * Drives one area of the territory list and the guild's choice of two target areas. ResetITEM
 * binds a map row, fills the stage, names, symbols and points, and ends with ResetTarget, which
 * shows the target widgets by the player's position. A click on the target button changes the
 * guild's target pair at once, then SaveTargets sends it and puts the old pair back if no success
 * is reported. A click on the item itself goes to the callback given to ResetITEM.
 */
#include "game/guild/JQ_GuildTerritoryAreaItemCtrl.h"

#include <string>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildTerritoryOccupyDATA.h"
#include "game/guild/JQ_GuildViewInnerFrameBase.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_GuildTerritoryAreaItemCtrl,
    FIELD(m_vTitleKEYs), FIELD(m_vStageCTRL), FIELD(m_vSelect), FIELD(m_vOccupyGuildName), FIELD(m_vSymbol),
    FIELD(m_vTerriPoint), FIELD(m_vPlunderWarning), FIELD(m_vTargets), FIELD(m_vTargetMark),
    METHOD(OnClickITEM), METHOD(OnClickTarget), METHOD(OnTargetSaved))
// clang-format on

namespace {

constexpr const char* kNoOccupyKEY = "text_key_ui_guild_territory_no_occupy";
constexpr const char* kValueFormat = "text_key_ui_format_val";
constexpr const char* kWealthFormat = "text_key_ui_format_wealth";
// Positions in m_vTargets, which therefore has to be wired in this order: the owner's button, then
// the indicator other members see.
constexpr std::size_t kTargetButton = 0;
constexpr std::size_t kTargetIndicator = 1;

} // namespace

void JQ_GuildTerritoryAreaItemCtrl::ResetITEM(Shared<JQ_GuildTerritoryMapData> vDATA,
                                              Shared<Callback> vReaction)
{
    // Both are required. On a null the item keeps its former row and callback, and the code below
    // can use m_vDATA unchecked.
    if (!vDATA || !vReaction) {
        return;
    }
    m_vDATA = std::move(vDATA);
    m_vItemReactionDelegate = std::move(vReaction);

    if (auto vStage = m_vStageCTRL.TryLock()) {
        // The same area leads to one stage while plundering and to another in the territory war.
        // In other states the stage control keeps the ID it had.
        switch (JQ_AccountCtrl::a_eWarState()) {
        case JQ_GuildWarState::Plunder:
            vStage->a_iStageID(m_vDATA->a_iPlunderStageID());
            break;
        case JQ_GuildWarState::Territory:
            vStage->a_iStageID(m_vDATA->a_iTerritoryStageID());
            break;
        default:
            break;
        }
    }
    for (const auto& vTitle : m_vTitleKEYs) {
        ResetLocalizeKEY(vTitle, m_vDATA->a_strMapNameKEY());
    }

    const auto& vOccupy = m_vDATA->a_vOccupyDATA();
    // An area without a record and one whose record names no holder are shown alike.
    if (!vOccupy || !vOccupy->IsOccupied()) {
        for (const auto& vName : m_vOccupyGuildName) {
            ResetFormatKEY(vName, kNoOccupyKEY, {});
        }
        for (const auto& vSymbol : m_vSymbol) {
            SetActive(vSymbol, false);
        }
        for (const auto& vPoint : m_vTerriPoint) {
            // The empty text leaves the value blank for an unheld area, where a number would show
            // as points.
            ResetFormatKEY(vPoint, kWealthFormat, {std::string()});
        }
    } else {
        for (const auto& vName : m_vOccupyGuildName) {
            ResetFormatKEY(vName, kValueFormat, {vOccupy->a_strGuildName()});
        }
        JQ_UIBase::ResetGuildSymbol(vOccupy->a_iSymbol(), At(m_vSymbol, JQ_SymbolByState::Mark_Active),
                                    At(m_vSymbol, JQ_SymbolByState::Frame_Active));
        JQ_UIBase::ResetGuildSymbol(vOccupy->a_iSymbol(), At(m_vSymbol, JQ_SymbolByState::Mark_InActive),
                                    At(m_vSymbol, JQ_SymbolByState::Frame_InActive));
        for (const auto& vPoint : m_vTerriPoint) {
            ResetFormatKEY(vPoint, kWealthFormat, {vOccupy->a_iTerriPoint()});
        }
    }
    ResetTarget();
}

void JQ_GuildTerritoryAreaItemCtrl::ResetTarget()
{
    // Hiding all of them first means each position below only has to turn on its own widget, and
    // an early return leaves none showing.
    for (const auto& vTarget : m_vTargets) {
        SetActive(vTarget, false);
    }
    auto vGuild = JQ_GuildViewInnerFrameBase::a_vGUILD();
    auto vPersonal = JQ_GuildViewInnerFrameBase::a_vGuildPersonalInfo();
    if (!m_vDATA || !vGuild || !vPersonal) {
        return;
    }
    const auto& iTargets = vGuild->a_iTargetTerritory();
    const int iID = m_vDATA->a_iID();
    // 0 marks a free place in the pair, so this test relies on areas having IDs other than 0.
    const bool bTarget = iTargets[0] == iID || iTargets[1] == iID;
    switch (vPersonal->a_ePosition()) {
    case JQ_GuildMemberPositionType::owner:
        SetActive(At(m_vTargets, kTargetButton), true);
        SetActive(m_vTargetMark, bTarget);
        break;
    case JQ_GuildMemberPositionType::member:
    case JQ_GuildMemberPositionType::elder:
    case JQ_GuildMemberPositionType::subowner:
        // Members who can not choose targets see the indicator, and only on an area that is one of
        // the two.
        SetActive(At(m_vTargets, kTargetIndicator), bTarget);
        break;
    default:
        break;
    }
}

// Toggles this area in the guild's pair, with 0 as a free place. From {5, 0}, a click on area 7
// gives {5, 7}, and a click on area 5 gives {0, 0}. From {5, 7}, a click on area 9 changes nothing
// and sends no save.
void JQ_GuildTerritoryAreaItemCtrl::OnClickTarget()
{
    auto vMark = m_vTargetMark.TryLock();
    auto vGuild = JQ_GuildViewInnerFrameBase::a_vGUILD();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vMark || !vGuild || !m_vDATA || !vAccount) {
        return;
    }
    // A reference to the guild's own pair, so the edits below are seen by other readers before the
    // save has been answered. The two old values are taken first so they can be restored.
    auto& iTargets = vGuild->a_iTargetTerritory();
    const int iOld1 = iTargets[0];
    const int iOld2 = iTargets[1];
    const int iID = m_vDATA->a_iID();
    // A free first place is used only if the second does not hold this area already. With {0, 5},
    // a click on 5 fails this test and is cleared further down instead of being stored twice.
    if (iTargets[0] == 0 && iTargets[1] != iID) {
        vMark->SetActive(true);
        iTargets[0] = iID;
    } else if (iTargets[1] == 0 && iTargets[0] != iID) {
        vMark->SetActive(true);
        iTargets[1] = iID;
    } else if (iTargets[0] == iID) {
        vMark->SetActive(false);
        iTargets[0] = 0;
    } else if (iTargets[1] == iID) {
        vMark->SetActive(false);
        iTargets[1] = 0;
    } else {
        // Both targets hold other territories.
        return;
    }
    StartRoutine(SaveTargets(iTargets[0], iTargets[1], iOld1, iOld2));
}

// The IDs are passed by value, so the routine keeps the old pair for the whole wait even though
// the guild's own pair has changed.
engine::Routine JQ_GuildTerritoryAreaItemCtrl::SaveTargets(int iTerri1, int iTerri2, int iOldTerri1,
                                                           int iOldTerri2)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        co_return;
    }
    // Cleared before the request, so a success left from an earlier save can not pass for this
    // one.
    m_bTargetSaved = false;
    // The callback is given by name, so the text has to match the METHOD entry for OnTargetSaved.
    co_await vAccount->DoAPI_GUILD_SAVE_RECOMMANDTERRITORY(iTerri1, iTerri2,
                                                           CreateEventDelegate(Self(), "OnTargetSaved"));
    // On success the mark needs no refresh here, since OnClickTarget has already set it.
    if (m_bTargetSaved) {
        co_return;
    }
    // A failed or refused save leaves the guild's targets as the server still has them.
    if (auto vGuild = JQ_GuildViewInnerFrameBase::a_vGUILD()) {
        vGuild->a_iTargetTerritory()[0] = iOldTerri1;
        vGuild->a_iTargetTerritory()[1] = iOldTerri2;
    }
    // Redraws from the restored pair, which takes back the mark the click had set.
    ResetTarget();
}

void JQ_GuildTerritoryAreaItemCtrl::OnTargetSaved()
{
    m_bTargetSaved = true;
}

void JQ_GuildTerritoryAreaItemCtrl::OnClickITEM()
{
    if (!m_vItemReactionDelegate) {
        return;
    }
    // Slot 0 carries this item, so a callback shared by several areas can tell which was touched.
    m_vItemReactionDelegate->SetSlot(0, engine::Value(SelfAs<JQ_GuildTerritoryAreaItemCtrl>()));
    m_vItemReactionDelegate->Invoke();
}

void JQ_GuildTerritoryAreaItemCtrl::OnSelectNotify(bool bSelect)
{
    for (std::size_t i = 0; i < m_vSelect.size(); ++i) {
        if (m_vSelect[i]) {
            // Entries after the second also follow the "not selected" side.
            m_vSelect[i]->SetActive(i == 0 ? bSelect : !bSelect);
        }
    }
}

void JQ_GuildTerritoryAreaItemCtrl::OnPlunderWarningNotify(bool bEnable)
{
    SetActive(m_vPlunderWarning, bEnable);
}

// Reads the widget's state, not the guild's pair, so it depends on the last ResetTarget. For an
// owner that call leaves the indicator hidden and the result is 0.
int JQ_GuildTerritoryAreaItemCtrl::GetTargetState() const
{
    auto vIndicator = At(m_vTargets, kTargetIndicator).TryLock();
    if (!m_vDATA || !vIndicator || !vIndicator->IsActiveSelf()) {
        return 0;
    }
    return m_vDATA->a_iPlunderStageID();
}
