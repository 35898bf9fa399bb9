/*
 * Fills one guild skill row from its JSON node, with zero or an empty name for what the node
 * lacks.
 */
#include "game/guild/JQ_GuildSkillData.h"

#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildSkillData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    // On the fallback the type becomes 0, not the 2 the member starts with.
    m_eSkillType = static_cast<JQ_GuildSkillType>(JQ_JSONCtrl::GetBYTE(vNode, "btSkillType", 0));
    // The name is looked up once, in the language of the load.
    const auto strNounKEY = JQ_JSONCtrl::Get(vNode, "strNounKEY");
    m_strNoun = strNounKEY ? engine::Localization::Get(*strNounKEY) : std::string();
    m_fPerLevel = JQ_JSONCtrl::GetFLOAT(vNode, "fPerLevel", 0.0f);
    m_iNeedSkillPoint = JQ_JSONCtrl::GetINT(vNode, "iNeedPoint", 0);
    m_iMaxLevel = JQ_JSONCtrl::GetINT(vNode, "iMaxLevel", 0);
}
