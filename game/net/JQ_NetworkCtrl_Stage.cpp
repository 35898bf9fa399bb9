// Stage save answers, events and battle schedules.

#include <cstdint>
#include <limits>

#include "engine/scene/Callback.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/missions/JQ_EventMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_BATTLEFIELDSTATUS_ACK.h"
#include "game/net/packets/CS_BATTLESCHEDULE_ACK.h"
#include "game/net/packets/CS_ENABLEEVENT_ACK.h"
#include "game/net/packets/CS_EVENT_ACK.h"
#include "game/net/packets/CS_SAVESTAGEITEM_ACK.h"
#include "game/net/packets/CS_SAVESTAGERESOURCE_ACK.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// The won items of a stage are kept under this key.
constexpr std::uint8_t kStageItemsKey = 0;

// The stage can no longer be saved: the box's button ends it through its result window.
void SaveFailureBox(JQ_NetworkCtrl& vCtrl, const Ref<JQ_PlayUI>& vPlay)
{
    vPlay->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_error_connect"),
                      {"text_key_ui_ok"}, {{vCtrl.CreateEventDelegate(vPlay, "ShowExitResultWindow")}}, true);
}

} // namespace

void JQ_NetworkCtrl::OnCS_SAVE_STAGE_RESOURCE(Shared<JQ_Session> vHOST, Shared<CS_SAVESTAGERESOURCE_ACK> vMSG)
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    if (!vHOST || !vPlay) {
        return;
    }
    auto vPanel = vPlay->a_vGamePanel();
    if (vMSG->nResult != 0) {
        // Nothing counts as unsaved any more, so no further resource save goes out.
        if (vPanel) {
            constexpr auto lAll = std::numeric_limits<std::int64_t>::max();
            vPanel->SetSavedResource(lAll, lAll);
        }
        SaveFailureBox(*this, vPlay);
        return;
    }
    if (vPanel) {
        vPanel->a_dicSavePacket().erase(vMSG->nIndex);
        vPanel->SetSavedResource(vMSG->lExp, vMSG->lGold);
    }
}

void JQ_NetworkCtrl::OnCS_SAVE_STAGE_ITEM(Shared<JQ_Session> vHOST, Shared<CS_SAVESTAGEITEM_ACK> vMSG)
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    if (!vHOST || !vPlay) {
        return;
    }
    if (vMSG->nResult != 0) {
        SaveFailureBox(*this, vPlay);
        return;
    }
    // The request is answered even when its item has left the list meanwhile; a
    // pending entry would hold back every later resource record.
    if (auto vPanel = vPlay->a_vGamePanel()) {
        vPanel->a_dicSavePacket().erase(vMSG->nIndex);
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    auto vChar = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vChar) {
        return;
    }
    const auto& dicStageItems = vChar->a_vStageITEMs();
    const auto found = dicStageItems.find(kStageItemsKey);
    if (found == dicStageItems.end()) {
        return;
    }
    for (const auto& vItem : found->second) {
        if (vItem && vItem->a_iSavedIndex() == vMSG->nIndex) {
            vItem->a_lGUID(vMSG->lGUID);
        }
    }
}

void JQ_NetworkCtrl::OnCS_EVENT_ACK(Shared<JQ_Session> vHOST, Shared<CS_EVENT_ACK> vMSG)
{
    auto vEventMGR = JQ_EventMGR::a_inst();
    if (!vHOST || !vEventMGR) {
        return;
    }
    vEventMGR->RecvEventData(vMSG->iID, vMSG->btType, vMSG->btTarget, vMSG->iValue, vMSG->bEnable,
                             vMSG->dDuration);
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->UpdateEVENT();
        vUI->CheckEVENT();
    }
}

void JQ_NetworkCtrl::OnCS_ENABLEEVENT_ACK(Shared<JQ_Session> vHOST, Shared<CS_ENABLEEVENT_ACK> vMSG)
{
    auto vEventMGR = JQ_EventMGR::a_inst();
    if (!vHOST || !vEventMGR) {
        return;
    }
    // The event manager takes the lists only as far as the shortest reaches, since a
    // cut body leaves the later ones short.
    vEventMGR->InitEventData(vMSG->iID, vMSG->btType, vMSG->btTarget, vMSG->iValue, vMSG->dDuration);
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->UpdateEVENT();
    }
}

void JQ_NetworkCtrl::OnCS_BATTLEFIELDSTATUS_ACK(Shared<JQ_Session> vHOST,
                                                Shared<CS_BATTLEFIELDSTATUS_ACK> vMSG)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (vHOST && vUI) {
        vUI->ResetBattleFieldStatus(vMSG);
    }
}

void JQ_NetworkCtrl::OnCS_BATTLESCHEDULE_ACK(Shared<JQ_Session> vHOST, Shared<CS_BATTLESCHEDULE_ACK> vMSG)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OnBattleSchedule(vMSG->iStart, vMSG->iDuration);
    }
}
