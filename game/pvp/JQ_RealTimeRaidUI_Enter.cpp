// Members of the raid room see each other through the snapshots they relay: the own
// character going out, and a member's character built from what comes in.
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CC_ENTER.h"
#include "game/pvp/JQ_RealTimeRaidUI.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/stage/JQ_TriggerCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

constexpr std::uint8_t kNoticeEnter = 1;
constexpr int kNoGuildSymbol = -1;

} // namespace

void JQ_RealTimeRaidUI::SendCC_ENTER(std::int64_t lTargetID)
{
    auto vHost = CheckSession(GROUP_TYPE::GAME_ROOM);
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vMainChar || !vHost || !vAccount) {
        return;
    }
    auto vTriggerCtrl = m_vMainChar->a_vTriggerCtrl();
    auto vMSG = vTriggerCtrl ? vTriggerCtrl->ToCC_ENTER(m_vMainChar)
                             : Shared<CC_ENTER>::Make(m_vMainChar->GetCC_UNIT_DATA());
    if (!vMSG) {
        return;
    }
    // Every receiver stands the character on its own pedestal.
    if (!vMSG->m_vDATA) {
        return;
    }
    vMSG->m_vDATA->m_fPosX = 0.0f;
    vMSG->m_vDATA->m_fPosY = 0.0f;
    vMSG->m_vDATA->m_fPosZ = 0.0f;
    vMSG->m_vDATA->m_fRotX = 0.0f;
    vMSG->m_vDATA->m_fRotY = 0.0f;
    vMSG->m_vDATA->m_fRotZ = 0.0f;

    vMSG->m_strGuildName.clear();
    vMSG->m_iGuildSymbolID = kNoGuildSymbol;
    vMSG->m_iGuildLeague = 0;
    if (auto vGuild = vAccount->a_vGuild()) {
        vMSG->m_iGuildLeague = static_cast<int>(vGuild->a_eLeague());
        const auto& vPersonal = vAccount->a_vGuildPersonalInfo();
        // A membership that has ended shows no guild, though its league still goes out.
        if (!vPersonal || vPersonal->a_iDeletedSecond() == 0) {
            vMSG->m_strGuildName = vGuild->a_strGuildName();
            vMSG->m_iGuildSymbolID = vGuild->a_iSymbolID();
        }
    }
    vMSG->m_strNickName = vAccount->a_strNickName();
    if (m_vMainChar->a_vTeam() != vHost->a_btTEAM()) {
        m_vMainChar->a_vTeam(vHost->a_btTEAM());
    }
    auto vDB = m_vMainChar->a_vCharacterDB();
    vMSG->m_iClassID = vDB && vDB->a_vClassData() ? vDB->a_vClassData()->a_iID() : 0;
    vMSG->m_lUnitID = m_vMainChar->a_lUnitID();
    vMSG->m_btTEAM = m_vMainChar->a_vTeam();
    vMSG->m_bReply = lTargetID <= 0;
    if (vDB) {
        FillEntryRecord(*vMSG, vDB);
    }
    vHost->SendCS_BROADCASTING(lTargetID, vMSG);
}

Shared<JQ_CharacterDB> JQ_RealTimeRaidUI::RecordFromSnapshot(const CC_ENTER& vMSG)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vClassData =
        vChartMGR ? vChartMGR->GetData<JQ_ClassData>(JQ_ChartType::Class, vMSG.m_iClassID) : nullptr;
    return vClassData ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassData) : nullptr;
}

void JQ_RealTimeRaidUI::OnCC_ENTER(Shared<CC_ENTER> vMSG)
{
    if (!vMSG || !m_vMainChar || vMSG->m_lUnitID == m_vMainChar->a_lUnitID()) {
        return;
    }
    const bool bKnown = m_dicCHARs.contains(vMSG->m_lUnitID);
    if (!bKnown && FreeSlot() < 0) {
        // Every pedestal is held: a fourth member would push the player off the first.
        return;
    }
    if (vMSG->m_bReply && !bKnown) {
        JQ_ChatCtrl::PlayNotice(kNoticeEnter, vMSG->m_strNickName);
    }
    RemoveCHAR(vMSG->m_lUnitID, false);

    // A class the charts do not know builds no character; the sender is still answered.
    auto vDB = RecordFromSnapshot(*vMSG);
    auto vCHAR = vDB ? BuildPeerChar(*vMSG, vDB) : nullptr;
    if (vCHAR) {
        vCHAR->a_eRelationType(JQ_RelationType::alliance);
        vCHAR->a_bUseNavMesh(false);
        const int iSlot = FreeSlot();
        PlaceOnSlot(iSlot < 0 ? 0 : static_cast<std::size_t>(iSlot), vCHAR);
    }
    if (vMSG->m_bReply) {
        SendCC_ENTER(vMSG->m_lUnitID);
    }
    CheckFullRoom();
}
