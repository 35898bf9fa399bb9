// Another player's character over the guild screen: the record built from what the
// caller read, the unit shown, and the way back to the guild layers.
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/social/JQ_UserInformationCtrl.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

// A layer is shown when the flag differs from "is a guild layer". With true, layers 0 to 3 are
// hidden and those from 4 on shown; with false it is the reverse. Layers that are gone still count
// as positions, so the list's order matters.
void JQ_GuildUI::UserInfoLayer(bool bActive)
{
    for (std::size_t i = 0; i < m_vUserInfoLayer.size(); ++i) {
        if (auto vLayer = m_vUserInfoLayer[i].TryLock()) {
            vLayer->SetActive(bActive != (i < kGuildLayerCount));
        }
    }
}

void JQ_GuildUI::DoUserInfomationBEGIN(std::int64_t lTargetNo, std::int64_t lExp, JQ_GearSetType eGearSet,
                                       JQ_ClassType eClass, std::vector<Shared<JQ_GearItem>> vGEARs,
                                       std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                       std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                       std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                                       std::string strNickName, std::string strGuildName, int iGuildSymbolID)
{
    // Both are checked before anything is built, so a missing one leaves the guild screen
    // untouched.
    auto vInfo = m_vUserInformationCtrl.TryLock();
    auto vTopMenu = m_vTopMenu.TryLock();
    if (!vInfo || !vTopMenu) {
        return;
    }
    // A class without a table row (a member whose class the server left out) has no
    // character to show.
    auto vRecord = JQ_UserInformationCtrl::BuildShownRecord(eClass, eGearSet, vSKILLs, vCOSTUMEs, vANCIENTs);
    if (!vRecord) {
        return;
    }
    // The unit is created with the spawn animation field changed for the moment. The old value
    // goes back before the null check, so a failed creation cannot leave 110 behind for later
    // units.
    const int iSpawnAnimID = m_iSpawnAnimID;
    m_iSpawnAnimID = kUserInfoSpawnAnimation;
    auto vUnit = CreateUnit(vRecord, nullptr, JQ_UnitType::Char, glm::vec3(0.0f), glm::vec3(0.0f),
                            glm::vec3(0.0f), true, 0)
                     .As<JQ_CharacterCtrl>();
    m_iSpawnAnimID = iSpawnAnimID;
    if (!vUnit) {
        return;
    }
    vUnit->a_bUseNavMesh(false);
    vRecord->a_lEXP(lExp);
    vUnit->a_strNickName(std::move(strNickName));
    vUnit->a_strGuildName(std::move(strGuildName));
    vUnit->a_iGuildSymbolID(iGuildSymbolID);

    // The layers switch only once the unit exists; every early return above leaves the guild
    // layers showing.
    UserInfoLayer(true);
    auto vSelf = SelfAs<JQ_GuildUI>();
    vInfo->Begin(std::move(vGEARs), eClass, vRecord, vUnit, 0,
                 CreateEventDelegate(vSelf, "DoUserInfomationEnd"));
    // Kept for AddFriend, which takes no argument and reads the player's number from here.
    m_lTargetNo = lTargetNo;

    vTopMenu->SetCharacterDetialInfoClose({CreateEventDelegate(vSelf, "DoUserInfomationEnd")});
    // The type is set before ResetMenuStyle applies it. It is also what OnTouchBackButton tests to
    // send the back key to DoUserInfomationEnd.
    vTopMenu->a_eMenuType(JQ_MenuStyle::GuildUserInfo);
    vTopMenu->a_vUserCtrl(vUnit);
    vTopMenu->ResetMenuStyle();
}

void JQ_GuildUI::DoUserInfomationEnd()
{
    // The guild layers come back first and without conditions, so the screen returns even if the
    // menu or the information popup is gone.
    UserInfoLayer(false);
    if (auto vTopMenu = m_vTopMenu.TryLock()) {
        vTopMenu->a_eMenuType(JQ_MenuStyle::Guild);
        vTopMenu->ResetMenuStyle();
    }
    if (auto vInfo = m_vUserInformationCtrl.TryLock()) {
        vInfo->End();
    }
}

void JQ_GuildUI::AddFriend()
{
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        // The invitation goes to the last player shown, since closing the information does not
        // reset the number.
        StartRoutine(vAccount->DoAPI_FRIENDINVITE_GAME(0, m_lTargetNo, nullptr));
    }
}
