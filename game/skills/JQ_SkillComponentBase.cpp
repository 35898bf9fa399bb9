/*
 * Gives the skill contents their shared state and default handlers, and maps a stat type to its
 * text keys. InitSkillData() has to come before work that needs the character, since it fills
 * m_vMainChar and the top menu that the learn and stat-up handlers refresh. The key tables are
 * static, shared by all contents and built from one word list and a suffix.
 */
#include "game/skills/JQ_SkillComponentBase.h"

#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/ui/JQ_TopMenuCtrl.h"

ENGINE_DESCRIBE(JQ_SkillComponentBase, FIELD(m_vObjectCtrl), FIELD(m_vStrengthenSTAT),
                METHOD(OnStrengthenSTATUseGold), METHOD(OnStrengthenSTATUseZiro))

namespace {

// The words of the stat-text keys, by stat type; some differ from the type's name.
constexpr const char* kStatWords[JQ_SkillComponentBase::m_iStatKeyCount - 2] = {
    "AP",          "DP",         "HP",         "AR",          "DR",         "AS",        "CriticalAR",
    "CriticalDR",  "MS",         "CriticalAP", "CriticalDP",  "ElementAP",  "ExtraAP",   "PierceAP",
    "BloodAP",     "ElementDP",  "ExtraDP",    "PierceDP",    "BloodDP",    "Recover",   "ExtraHP",
    "ExtraMS",     "ExtraAS",    "SS",         "SkillAP",     "SkillDP",    "ReflectAP", "ReflectDP",
    "KnockDownAP", "DisorderAP", "StunAP",     "KnockDownDP", "DisorderDP", "StunDP",    "PvpAP",
    "PvpDP",       "PveAP",      "PveDP",
};

// The two ancient passives have one text for both tables.
constexpr const char* kAncientCategoryKey = "text_key_ui_skillstat_maxLvup_curr";
constexpr const char* kAncientFinalKey = "text_key_ui_skillstat_cooldown_curr";

// The list has 38 words for 40 slots. Word 0, AP, with the suffix _curr gives
// text_key_ui_skillstat_AP_curr. A word's position is its stat type's value, so an insertion or a
// swap in the list moves keys to other stats.
std::array<std::string, JQ_SkillComponentBase::m_iStatKeyCount> MakeKeys(const char* strSuffix)
{
    std::array<std::string, JQ_SkillComponentBase::m_iStatKeyCount> vKeys;
    for (std::size_t i = 0; i < std::size(kStatWords); ++i) {
        vKeys[i] = std::string("text_key_ui_skillstat_") + kStatWords[i] + strSuffix;
    }
    // Both slots are indexed by the enum value without a bounds check, so these two values must
    // stay below 40.
    vKeys[static_cast<std::size_t>(JQ_StatType::AncientCategoryPassive)] = kAncientCategoryKey;
    vKeys[static_cast<std::size_t>(JQ_StatType::AncientFinalPassive)] = kAncientFinalKey;
    return vKeys;
}

std::string KeyOf(const std::array<std::string, JQ_SkillComponentBase::m_iStatKeyCount>& vKeys,
                  JQ_StatType eType)
{
    // A type value of 40 or more gives an empty key instead of a read past the table.
    const auto iIndex = static_cast<std::size_t>(eType);
    return iIndex < vKeys.size() ? vKeys[iIndex] : std::string();
}

} // namespace

const std::array<std::string, JQ_SkillComponentBase::m_iStatKeyCount>&
JQ_SkillComponentBase::a_vCurrentSTATKeys()
{
    static const auto vKeys = MakeKeys("_curr");
    return vKeys;
}

const std::array<std::string, JQ_SkillComponentBase::m_iStatKeyCount>&
JQ_SkillComponentBase::a_vNextSTATKeys()
{
    static const auto vKeys = MakeKeys("_next");
    return vKeys;
}

std::string JQ_SkillComponentBase::GetCurrentStatTypePerformance(JQ_StatType eType)
{
    return KeyOf(a_vCurrentSTATKeys(), eType);
}

std::string JQ_SkillComponentBase::GetNextStatTypePerformance(JQ_StatType eType)
{
    return KeyOf(a_vNextSTATKeys(), eType);
}

void JQ_SkillComponentBase::InitSkillData(Ref<JQ_TopMenuCtrl> vTopmenu)
{
    m_vTopmenu = std::move(vTopmenu);
    // The chart manager or the account may be missing, and then the character is null; users of
    // m_vMainChar have to allow for that.
    auto vChart = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChart ? vChart->a_vAccountCtrl() : nullptr;
    m_vMainChar = vAccount ? vAccount->GetCharacterDB() : nullptr;
}

void JQ_SkillComponentBase::ResetComponent() {}

void JQ_SkillComponentBase::UpdateTotalLearning(JQ_CanLearningMarkCtrl vCanLearning)
{
    m_vTotalLearning = std::move(vCanLearning);
}

void JQ_SkillComponentBase::Enable(bool bEnalbe)
{
    if (!m_vObjectCtrl) {
        return;
    }
    if (bEnalbe) {
        m_vObjectCtrl->Enable();
    } else {
        m_vObjectCtrl->Disable();
    }
}

void JQ_SkillComponentBase::OnStrengthenSTATUseGold() {}

void JQ_SkillComponentBase::OnStrengthenSTATUseZiro() {}

void JQ_SkillComponentBase::OnAPI_SKILL_UPDATE_FAILED() {}

void JQ_SkillComponentBase::OnAPI_SKILL_EQUIP_COMPLETE() {}

// The passive tab's override calls this first, so the top menu is refreshed even when no category
// is on show.
void JQ_SkillComponentBase::OnAPI_SKILL_LEARN_COMPLETE()
{
    if (m_vTopmenu) {
        m_vTopmenu->ResetTopValue();
    }
}

void JQ_SkillComponentBase::OnAPI_SKILL_STATUP_COMPOLETE()
{
    if (m_vTopmenu) {
        m_vTopmenu->ResetTopValue();
    }
}

// Reads the object's own flag at each call, not a value kept by Enable().
bool JQ_SkillComponentBase::a_IsEnable() const
{
    return GetObject() && GetObject()->IsActiveSelf();
}

void JQ_SkillComponentBase::ResetLocalizeKey(Ref<engine::Localize> vLabel, const std::string& strKey)
{
    // The called name differs only in the case of its last two letters, so this is not a recursive
    // call.
    ResetLocalizeKEY(std::move(vLabel), strKey);
}
