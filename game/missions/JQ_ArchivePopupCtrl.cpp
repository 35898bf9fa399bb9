/*
 * Drives the new marks and buttons of a small menu. On creation it hides each mark, then asks the
 * mission manager about five mission types and turns the matching marks on again. The button
 * handlers share one path: lock the current UI, let it open a window, then have it close this
 * menu. If that UI can't be locked, a button does nothing.
 */
#include "game/missions/JQ_ArchivePopupCtrl.h"

#include "engine/scene/Object.h"
#include "game/data/charts/JQ_MissionType.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ArchivePopupCtrl, FIELD(m_vNewObjects), METHOD(OnOpenMissionPopup),
                METHOD(OnOpenArchivePopup), METHOD(OnOpenChallengeMissionPopup), METHOD(OnDestroyPopup))

void JQ_ArchivePopupCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    // Hiding comes first, so without a mission manager no mark is left showing.
    for (const auto& vMark : m_vNewObjects) {
        if (vMark) {
            vMark->SetActive(false);
        }
    }
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    if (!vMissionMGR) {
        return;
    }
    // Three periodic types share one mark, so a single match among them is enough.
    if (vMissionMGR->IsCompleteArchive(JQ_MissionType::daily) ||
        vMissionMGR->IsCompleteArchive(JQ_MissionType::weekly) ||
        vMissionMGR->IsCompleteArchive(JQ_MissionType::monthly)) {
        ShowNewObject(JQ_NewObjects::Mission);
    }
    if (vMissionMGR->IsCompleteArchive(JQ_MissionType::loop)) {
        ShowNewObject(JQ_NewObjects::Archieve);
    }
    if (vMissionMGR->IsCompleteArchive(JQ_MissionType::challenge)) {
        ShowNewObject(JQ_NewObjects::Challenge);
    }
}

void JQ_ArchivePopupCtrl::ShowNewObject(JQ_NewObjects eIndex)
{
    const auto iIndex = static_cast<std::size_t>(eIndex);
    // The list is filled from outside this class, so a short list or an empty slot is skipped.
    if (iIndex < m_vNewObjects.size() && m_vNewObjects[iIndex]) {
        m_vNewObjects[iIndex]->SetActive(true);
    }
}

void JQ_ArchivePopupCtrl::OnOpenMissionPopup()
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrent->OpenMissionPopup();
        vCurrent->OnCloseArchive();
    }
}

void JQ_ArchivePopupCtrl::OnOpenArchivePopup()
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrent->OpenMissionArchivePopup();
        vCurrent->OnCloseArchive();
    }
}

void JQ_ArchivePopupCtrl::OnOpenChallengeMissionPopup()
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrent->OpenChallengeMissionPopup();
        vCurrent->OnCloseArchive();
    }
}

void JQ_ArchivePopupCtrl::OnDestroyPopup()
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrent->OnCloseArchive();
    }
}
