/*
 * Keeps two pieces of state on the manager: a list of bots that is filled, read as a copy and
 * emptied, and a guild core timer. The timer is held as a start time and a waiting value, and its
 * reading is worked out on demand.
 */
#include "engine/core/NumberText.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_Util.h"
#include "game/units/JQ_BOT.h"

void JQ_ResMGR::AddBOT(std::vector<Shared<JQ_GearItem>> vBotITEMs,
                       std::vector<Shared<JQ_CharSkillBase>> vBOTSKILLs,
                       std::vector<Shared<JQ_CostumeItem>> vBOTCOSTUMEs,
                       std::vector<Shared<JQ_AncientForce>> vANCIENT, std::int64_t lExp,
                       JQ_GearSetType eGearSet, JQ_ClassType eClassType, std::string strNicName,
                       glm::vec3 vPos, glm::vec3 vRot, JQ_RelationType eRelationType, float fRange,
                       std::string strGuildName, int iGuildSymbolID)
{
    m_vBOT.push_back(Shared<JQ_BOT>::Make(std::move(vBotITEMs), std::move(vBOTSKILLs),
                                          std::move(vBOTCOSTUMEs), std::move(vANCIENT), lExp, eGearSet,
                                          eClassType, std::move(strNicName), vPos, vRot, eRelationType,
                                          fRange, std::move(strGuildName), iGuildSymbolID));
}

void JQ_ResMGR::ClearBOTs()
{
    m_vBOT.clear();
}

std::vector<Shared<JQ_BOT>> JQ_ResMGR::a_vBOTs() const
{
    // The caller's vector outlives a later ClearBOTs, but its handles point to the same bots.
    return JQ_Util::ListToArray(m_vBOT);
}

int JQ_ResMGR::a_iMyGuildCoreTime() const
{
    // The minimum date means that no start was recorded.
    if (m_dtPlunderMyGuildCoreTime == engine::DateTime::MinValue()) {
        return 0;
    }
    const double fElapsed = (engine::DateTime::Now() - m_dtPlunderMyGuildCoreTime).TotalSeconds();
    // The reading grows with time: 12.7 s after a start with 30 it is 12 + 30 = 42.
    return engine::WrapAdd(engine::TruncToInt(fElapsed), m_iPlunderMyGuildCoreWaiting);
}

void JQ_ResMGR::a_iMyGuildCoreTime(int iWaiting)
{
    m_dtPlunderMyGuildCoreTime = engine::DateTime::Now();
    m_iPlunderMyGuildCoreWaiting = iWaiting;
}
