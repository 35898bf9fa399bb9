// Another player's character over the raid room: asked for by an invitation row, built
// from the detail reply, and the way back to the room.
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/pvp/JQ_RealTimeRaidUI.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/social/JQ_UserInformationCtrl.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

constexpr int kNoGuildSymbol = -1;
constexpr std::uint8_t kNoGearSet = 255;

} // namespace

// Only starts the request; DoUserInfomationBEGIN runs later, through the delegate. It is looked up
// by name, so renaming it means changing the string here and its METHOD entry in
// JQ_RealTimeRaid_Describe.cpp. The ten arguments must keep the order of its parameters, with the
// nickname last.
void JQ_RealTimeRaidUI::RequestDetailInfo(std::int64_t lUserNo, std::uint8_t btGameDB,
                                          std::string strNickName)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // The reply fills the first nine; the nickname is the row's own.
    auto vCallback =
        CreateEventDelegate(Self(), "DoUserInfomationBEGIN",
                            {nullptr, nullptr, nullptr, nullptr, std::int64_t{0}, std::uint8_t{0},
                             std::string(), kNoGuildSymbol, kNoGearSet, std::move(strNickName)});
    StartRoutine(vAccount->DoAPI_FRIENDDETAILINFO(lUserNo, btGameDB, vCallback));
}

void JQ_RealTimeRaidUI::UserInfoLayer(bool bActive)
{
    // The first slot is the player's own, so its host flag decides which controls return; with no
    // slots the player counts as a guest.
    const bool bHost = !m_vCharSLOTs.empty() && m_vCharSLOTs.front().isHost();
    for (std::size_t i = 0; i < m_vUserInfoLayer.size(); ++i) {
        auto vLayer = m_vUserInfoLayer[i].TryLock();
        if (!vLayer) {
            continue;
        }
        // With kRoomLayerCount at 4, true hides positions 0 to 3 and shows 4 onward, and false
        // does the reverse. The order of the layers in the scene's list therefore matters.
        bool bShow = bActive != (i < kRoomLayerCount);
        // Of the host's and the guest's controls only the player's own side comes back.
        for (std::size_t j = 0; bShow && j < m_vHostAuthority.size() && j < 2; ++j) {
            if (m_vHostAuthority[j].TryLock() == vLayer) {
                // Entry 0 is the host's side, entry 1 the guest's. For a guest, a layer matching
                // entry 0 gives false == true and stays hidden, while one matching entry 1 gives
                // false == false and is shown.
                bShow = bHost == (j == 0);
            }
        }
        vLayer->SetActive(bShow);
    }
    // The invitation popup that asked for the view waits behind it, out of its way.
    for (const auto& vPopup : m_vPopupUIStack) {
        if (auto vLocked = vPopup.TryLock()) {
            vLocked->SetActive(!bActive);
        }
    }
}

// Everything that can stop the view is checked before the first layer is switched, so a missing
// control, record or unit returns with the room still on display.
void JQ_RealTimeRaidUI::DoUserInfomationBEGIN(std::vector<Shared<JQ_GearItem>> vGEARs,
                                              std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                              std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                              std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                                              std::int64_t lExp, JQ_ClassType eClass,
                                              std::string strGuildName, int iGuildSymbolID,
                                              JQ_GearSetType eGearSet, std::string strNickName)
{
    auto vInfo = m_vUserInformationCtrl.TryLock();
    auto vTopMenu = m_vTopMenu.TryLock();
    if (!vInfo || !vTopMenu) {
        return;
    }
    // A class without a table row has no character to show.
    auto vRecord = JQ_UserInformationCtrl::BuildShownRecord(eClass, eGearSet, vSKILLs, vCOSTUMEs, vANCIENTs);
    if (!vRecord) {
        return;
    }
    std::erase(vGEARs, nullptr);
    const glm::vec3 vZero{0.0f};
    auto vUnit =
        CreateUnit(vRecord, nullptr, JQ_UnitType::Char, vZero, vZero, vZero, true, 0).As<JQ_CharacterCtrl>();
    if (!vUnit) {
        return;
    }
    vUnit->a_bUseNavMesh(false);
    vRecord->a_lEXP(lExp);
    vUnit->a_strNickName(std::move(strNickName));
    vUnit->a_strGuildName(std::move(strGuildName));
    vUnit->a_iGuildSymbolID(iGuildSymbolID);

    UserInfoLayer(true);
    // The view's own end and the top menu's close button share one handler, so either way out
    // restores the room.
    vInfo->Begin(std::move(vGEARs), eClass, vRecord, vUnit, 0,
                 CreateEventDelegate(Self(), "DoUserInfomationEnd"));
    vTopMenu->SetUserAction(false);
    vTopMenu->SetCharacterDetialInfoClose({CreateEventDelegate(Self(), "DoUserInfomationEnd")});
    // DoUserInfomationEnd reads this type to tell that the view is open, so it must be set for the
    // way back to work.
    vTopMenu->a_eMenuType(JQ_MenuStyle::RealTimeRaidUserInfo);
    vTopMenu->a_vUserCtrl(vUnit);
    vTopMenu->ResetMenuStyle();
}

void JQ_RealTimeRaidUI::DoUserInfomationEnd()
{
    auto vTopMenu = m_vTopMenu.TryLock();
    // The first call changes the type, so a second one from the other way out stops here.
    if (!vTopMenu || vTopMenu->a_eMenuType() != JQ_MenuStyle::RealTimeRaidUserInfo) {
        return;
    }
    UserInfoLayer(false);
    // Changed before End(), so that a call coming back from it would already fail the check above.
    vTopMenu->a_eMenuType(JQ_MenuStyle::RealTimeRaid);
    vTopMenu->ResetMenuStyle();
    if (auto vInfo = m_vUserInformationCtrl.TryLock()) {
        vInfo->End();
    }
}
