// Unit snapshots between the clients of a game room, and who drives a unit.
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_Util.h"
#include "game/net/packets/CC_ARENAGIVEUP.h"
#include "game/net/packets/CC_FIXLOCATION.h"
#include "game/net/packets/CC_UNIT_DATA.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_UnitBase.h"

namespace {

// The result is 0 while the charts or the account are missing.
std::int64_t OwnSerialNO()
{
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vCharts ? vCharts->a_vAccountCtrl() : nullptr;
    return vAccount ? vAccount->a_lSerialNO() : 0;
}

Ref<JQ_CharacterCtrl> PlaySceneMainChar()
{
    auto vPlayUI = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    return vPlayUI ? vPlayUI->a_vMainChar() : nullptr;
}

} // namespace

// Tells whether another client drives this unit. A unit hosted by this account is never followed.
// A foreign character always is, any other unit only while m_fHostTIME, renewed by each snapshot,
// is above zero.
bool JQ_UnitBase::CanREV()
{
    if (m_lHostID == OwnSerialNO()) {
        return false;
    }
    return m_eNetHostTYPE == JQ_NetOBJType::Char || m_fHostTIME > 0.0f;
}

void JQ_UnitBase::ResetHostID()
{
    // The unit becomes its own host, so CanREV sees it as this client's own when the unit ID
    // equals the account's serial number.
    m_lHostID = m_lUnitID;
}

void JQ_UnitBase::ResetHostID(std::int64_t lHostID)
{
    m_lHostID = lHostID;
}

// Packs the present placement, EXP and HP together with the m_iNext values, which hold the AI,
// skill and seed the other clients are to take over.
Shared<CC_UNIT_DATA> JQ_UnitBase::GetCC_UNIT_DATA()
{
    auto vData = Shared<CC_UNIT_DATA>::Make();
    const glm::vec3 vPOS = GetObject()->Position();
    const glm::vec3 vROT = GetObject()->EulerAngles();
    vData->m_fPosX = vPOS.x;
    vData->m_fPosY = vPOS.y;
    vData->m_fPosZ = vPOS.z;
    vData->m_fRotX = vROT.x;
    vData->m_fRotY = vROT.y;
    vData->m_fRotZ = vROT.z;
    // Without a database 0 is sent, which a receiver never takes as a gain.
    vData->m_lEXP = m_vUnitBaseDB ? m_vUnitBaseDB->a_lEXP() : 0;
    vData->m_iHP = m_iHP;
    vData->m_iAI = m_iNextAI;
    vData->m_btTargetTYPE = static_cast<std::uint8_t>(m_eNextTargetTYPE);
    vData->m_lTargetID = m_lNextTargetID;
    vData->m_iSKILL = m_iNextSKILL;
    vData->m_iSEED = m_iNextSEED;
    vData->m_iRevival = m_iNextRevival;
    vData->m_fOverforceRate = m_fNextOverforceRate;
    vData->m_fRevivalRemain = m_fRemainRevivalTime;
    // The sender enters itself as host, not the stored m_lHostID. The receiver copies this field,
    // so sending a snapshot claims the unit.
    vData->m_lHostID = OwnSerialNO();
    return vData;
}

// With bCheckREV set, a unit driven by another client is not sent. Without it the snapshot goes
// out regardless and names this client as host.
void JQ_UnitBase::SendCC_UNIT(bool bDeleted, bool bCheckREV)
{
    if (!JQ_UIBase::a_bCanUseNET() || (bCheckREV && CanREV())) {
        return;
    }
    if (m_eNetHostTYPE == JQ_NetOBJType::Char) {
        auto vMain = PlaySceneMainChar();
        // Of all characters, only this client's main character is sent, and bDeleted plays no part
        // for it.
        if (vMain && vMain->a_lUnitID() == m_lUnitID) {
            SendCC_CHAR_UNIT(GetCC_UNIT_DATA(), m_lUnitID, a_isAutoPlay());
        }
        return;
    }
    if (m_eNetHostTYPE == JQ_NetOBJType::Unit) {
        const int iSpawnID = m_vSpawnData ? m_vSpawnData->a_iID() : 0;
        JQ_OBJBase::SendCC_UNIT(GetCC_UNIT_DATA(), m_vBasePOS, m_lUnitID, iSpawnID, 0.0f, bDeleted);
    }
}

void JQ_UnitBase::OnCC_UNIT_DATA(Shared<CC_UNIT_DATA> vMSG, bool bCharEnter)
{
    if (!vMSG) {
        return;
    }
    // The host timer and host ID must be stored before CanREV is asked below, since it decides
    // from both.
    m_fHostTIME = m_fHostDELAY;
    m_lHostID = vMSG->m_lHostID;
    m_iNetSEED = vMSG->m_iSEED;
    m_fRemainRevivalTime = vMSG->m_fRevivalRemain;
    // Skills are rebuilt only when the AI changes, not with every snapshot.
    if (m_vUnitBaseDB && m_vUnitBaseDB->a_iAI() != vMSG->m_iAI) {
        m_vUnitBaseDB->ResetSKILLs(vMSG->m_iAI);
    }
    OnNetSKILL(vMSG);
    // A client never follows the snapshots of the units it drives itself.
    if (!CanREV()) {
        return;
    }
    const std::int64_t lOwnEXP = m_vUnitBaseDB ? m_vUnitBaseDB->a_lEXP() : 0;
    // EXP follows upwards only: 1000 in the message against 900 here gives a gap of 100, while 800
    // gives 0 and leaves the EXP as it is.
    const float fGap = vMSG->m_lEXP > lOwnEXP ? static_cast<float>(vMSG->m_lEXP - lOwnEXP) : 0.0f;
    RevPOS(vMSG->m_fPosX, vMSG->m_fPosY, vMSG->m_fPosZ);
    RevROT(vMSG->m_fRotX, vMSG->m_fRotY, vMSG->m_fRotZ);
    // Keeping these in step means that a snapshot sent from here later carries on with the same
    // seed and AI.
    m_iNextSEED = vMSG->m_iSEED;
    m_iNextAI = vMSG->m_iAI;
    if (fGap <= 0.0f || !m_vUnitBaseDB) {
        return;
    }
    // The gap is a difference of totals, so no event bonus is added to it.
    if (!m_vUnitBaseDB->AddEXP(fGap, 0.0f)) {
        UpdateGaugeEXP();
        return;
    }
    // A character that is just entering catches up on its levels without showing effects.
    OnUnitLevelUP(!bCharEnter);
    // HP travels only in defend acknowledgements, except with a character's entry.
    if (bCharEnter) {
        // This has to follow OnUnitLevelUP, which refills HP and would overwrite the value from
        // the message.
        m_iHP = vMSG->m_iHP;
        UpdateGaugeHP();
    }
}

bool JQ_UnitBase::OnNetSKILL(Shared<CC_UNIT_DATA> vMSG)
{
    if (!vMSG || vMSG->m_iSKILL < 1) {
        return false;
    }
    m_iNetSKILL = 0;
    return true;
}

// Seeds the generator with the received number and draws the next seed from it, so clients that
// hold the same seed go on with the same one. A seed of 0 means none has arrived.
void JQ_UnitBase::ApplyNetSEED()
{
    if (!JQ_UIBase::a_bCanUseNET() || m_iNetSEED == 0) {
        return;
    }
    JQ_Util::RandomSeed(m_iNetSEED);
    const int iSeed = JQ_Util::Random();
    m_iNetSEED = iSeed;
    m_iNextSEED = iSeed;
}

void JQ_UnitBase::RevPOS(float fX, float fY, float fZ)
{
    // CanRevPOS decides for position and rotation alike whether a followed unit may be moved by
    // messages.
    if (CanRevPOS()) {
        ResetPOS(glm::vec3(fX, fY, fZ));
    }
}

void JQ_UnitBase::RevROT(float fX, float fY, float fZ)
{
    if (CanRevPOS()) {
        ResetROT(glm::vec3(fX, fY, fZ));
    }
}

Shared<CC_FIXLOCATION> JQ_UnitBase::GetCC_FIXLOCATION()
{
    auto vMSG = Shared<CC_FIXLOCATION>::Make();
    // The ID field carries the host ID, and OnCC_FIXLOCATION compares it with the receiver's own
    // m_lHostID. Both sides must use the same one.
    vMSG->m_lUnitID = m_lHostID;
    vMSG->m_fBasePosX = m_vBasePOS.x;
    vMSG->m_fBasePosY = m_vBasePOS.y;
    vMSG->m_fBasePosZ = m_vBasePOS.z;
    return vMSG;
}

void JQ_UnitBase::OnCC_FIXLOCATION(Shared<CC_FIXLOCATION> vMSG)
{
    if (vMSG && vMSG->m_lUnitID == m_lHostID) {
        m_vBasePOS = glm::vec3(vMSG->m_fBasePosX, vMSG->m_fBasePosY, vMSG->m_fBasePosZ);
    }
}

Shared<CC_ARENAGIVEUP> JQ_UnitBase::GetCC_ARENAGIVEUP()
{
    auto vMSG = Shared<CC_ARENAGIVEUP>::Make();
    vMSG->m_lUnitID = m_lHostID;
    return vMSG;
}

void JQ_UnitBase::SendCC_ARENAGIVEUP()
{
    // A give-up is sent only for a character this client drives itself, and below only if it is
    // the main character of the play scene.
    if (!JQ_UIBase::a_bCanUseNET() || CanREV() || m_eNetHostTYPE != JQ_NetOBJType::Char) {
        return;
    }
    auto vMain = PlaySceneMainChar();
    if (vMain && vMain == SelfAs<JQ_UnitBase>()) {
        JQ_OBJBase::SendCC_ARENAGIVEUP(GetCC_ARENAGIVEUP());
    }
}
