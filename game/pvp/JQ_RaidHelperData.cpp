#include "game/pvp/JQ_RaidHelperData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_JSONCtrl.h"

namespace {

// The engine's own generator: the name draw must not move the shared sequence.
engine::Random& NameRandom()
{
    static engine::Random vRandom;
    return vRandom;
}

std::vector<std::string> NameKeys(const char* strFormat, int iCount)
{
    std::vector<std::string> vKeys;
    for (int i = 0; i < iCount; ++i) {
        char strKey[48];
        std::snprintf(strKey, sizeof(strKey), strFormat, i);
        vKeys.emplace_back(strKey);
    }
    return vKeys;
}

} // namespace

JQ_RaidHelperData::JQ_RaidHelperData()
{
    const auto vEight = NameKeys("text_key_raid_bot_name_%02d", 8);
    m_strNameKEYs[1] = vEight;
    m_strNameKEYs[2] = NameKeys("text_key_raid_bot_name_%03d", 4);
    m_strNameKEYs[3] = vEight;
}

void JQ_RaidHelperData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    // Only the classes 1 to 3 have names; other rows keep none.
    const int iClass = a_iID();
    if (iClass >= 0 && static_cast<std::size_t>(iClass) < m_strNameKEYs.size()) {
        const auto& vKeys = m_strNameKEYs[static_cast<std::size_t>(iClass)];
        if (!vKeys.empty()) {
            const int iPick = NameRandom().Next(static_cast<int>(vKeys.size()));
            m_strNickNameKEY = vKeys[static_cast<std::size_t>(iPick)];
        }
    }
    m_lExp = JQ_JSONCtrl::GetLONG(vNode, "lExp", 0);
    m_iGEARIDs.clear();
    m_eGEARGRADEs.clear();
    for (int iPart = 0; iPart < iPartCount; ++iPart) {
        const auto strPart = std::to_string(iPart);
        m_iGEARIDs.push_back(JQ_JSONCtrl::GetINT(vNode, "iPart" + strPart, 0));
        m_eGEARGRADEs.push_back(
            static_cast<JQ_ItemGradeType>(JQ_JSONCtrl::GetBYTE(vNode, "btGrade" + strPart, 0)));
    }
}

void JQ_RaidHelperData::UpdateINFO(const engine::OrderedMap<int, Shared<JQ_ChartData>>& dicCharSkill)
{
    NotBuilt();
}

std::optional<std::vector<Shared<JQ_GearItem>>> JQ_RaidHelperData::a_vITEMs() const
{
    if (m_vITEMs.empty()) {
        return std::nullopt;
    }
    return m_vITEMs;
}

std::optional<std::vector<Shared<JQ_CharSkillBase>>> JQ_RaidHelperData::a_vSKILLs() const
{
    if (m_vSKILLs.empty()) {
        return std::nullopt;
    }
    return m_vSKILLs;
}
