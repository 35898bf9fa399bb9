/*
 * Turns an item's state into JSON records and loads it back. FromJSON, with ReadValues, takes in
 * the named keys that ToJSON writes, while ToAPI and ToAPIOption write keys made of "v" and a
 * number. No reader sets the item row, and each writer returns an empty Json while the item has
 * none. Options have no key of their own stat in a record: their place in the option map decides
 * their slot, and unused slots get a filler, so a written record has a value in each of its option
 * slots.
 */
#include <string>

#include "engine/core/NumberText.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_JSONCtrl.h"

namespace {

// "OptionID" with index 2 gives "OptionID2".
std::string Indexed(const char* strKey, int iIndex)
{
    return strKey + std::to_string(iIndex);
}

std::string ApiKey(int iIndex)
{
    return "v" + std::to_string(iIndex);
}

// Null without the chart manager; FromJSON then skips the slot.
Shared<JQ_ItemOptionData> OptionRow(const engine::Json& vDATA, int iIndex)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return nullptr;
    }
    return vChartMGR->GetOption(
        JQ_JSONCtrl::GetINT(vDATA, Indexed(JQ_ItemBase::m_strOptionIDKEY, iIndex), 0));
}

// A grade outside the byte is no grade at all.
JQ_ItemGradeType ToGrade(int iGrade)
{
    // The enum is one byte wide, so an unchecked cast would turn 256 into 0, which is normal.
    return iGrade >= 0 && iGrade <= 255 ? static_cast<JQ_ItemGradeType>(iGrade) : JQ_ItemGradeType::none;
}

} // namespace

// Overwrites the plain values only. The lock, the options and the item row keep what they had, so
// a reader that needs them must set them itself.
void JQ_ItemBase::ReadValues(const engine::Json& vDATA)
{
    m_lGUID = JQ_JSONCtrl::GetLONG(vDATA, m_strGUIDKEY, 0);
    m_eGrade = ToGrade(JQ_JSONCtrl::GetINT(vDATA, m_strGradeKEY, 0));
    m_iUpgrade = JQ_JSONCtrl::GetINT(vDATA, m_strUpgradeKEY, 0);
    m_lEXP = JQ_JSONCtrl::GetLONG(vDATA, m_strEXPKEY, 0);
    m_iTranscendence = JQ_JSONCtrl::GetINT(vDATA, m_strTranscendenceKEY, 0);
    m_iReinforce = JQ_JSONCtrl::GetINT(vDATA, m_strReinforceKEY, 0);
}

// An empty record leaves the item as it was, options included. Any other record replaces the
// values, the lock and the options, but computes no stats: UpdateSTATs has to follow.
void JQ_ItemBase::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    ReadValues(vDATA);
    m_bLock = JQ_JSONCtrl::GetBYTE(vDATA, m_strLockKEY, 0) == 1;
    // This must come before the loop, because AddOption refuses a stat the item already has, and
    // an old option would keep out the recorded one.
    m_dicItemOptionBase.clear();
    for (int i = 0; i < m_iOptionCount; ++i) {
        auto vRow = OptionRow(vDATA, i);
        if (!vRow) {
            // A skipped slot leaves no gap in the map: options read from slots 0 and 2 are written
            // back to slots 0 and 1.
            continue;
        }
        // The new option draws a rating before the record's own replaces it: peers count
        // on that draw.
        auto vOption = CreateOptionBase(vRow);
        // When two slots hold the same stat, the first one stays and the second is dropped along
        // with its recorded rating.
        if (AddOption(vOption)) {
            vOption->a_fOptionRating(JQ_JSONCtrl::GetFLOAT(vDATA, Indexed(m_strOptionRateIDKEY, i), 0.0f));
        }
    }
}

// The record does not name the item row, so whoever stores it must keep the row's ID elsewhere.
// ToAPI does carry it, under "v6".
engine::Json JQ_ItemBase::ToJSON()
{
    if (!m_vItemData) {
        return engine::Json();
    }
    auto vDATA = engine::Json::Object();
    JQ_JSONCtrl::Set(vDATA, m_strGUIDKEY, engine::ToText(m_lGUID));
    JQ_JSONCtrl::Set(vDATA, m_strGradeKEY, engine::ToText(static_cast<int>(m_eGrade)));
    JQ_JSONCtrl::Set(vDATA, m_strUpgradeKEY, engine::ToText(m_iUpgrade));
    JQ_JSONCtrl::Set(vDATA, m_strEXPKEY, engine::ToText(m_lEXP));
    JQ_JSONCtrl::Set(vDATA, m_strTranscendenceKEY, engine::ToText(m_iTranscendence));
    JQ_JSONCtrl::Set(vDATA, m_strReinforceKEY, engine::ToText(m_iReinforce));
    JQ_JSONCtrl::Set(vDATA, m_strLockKEY, m_bLock ? "1" : "0");
    int k = 0;
    for (const auto& [eType, vOption] : m_dicItemOptionBase) {
        if (k >= m_iOptionCount) {
            break;
        }
        // An option without a row still takes up its slot, with ID 0, so the later options keep
        // their positions.
        const int iRowID =
            vOption && vOption->a_vItemOptionData() ? vOption->a_vItemOptionData()->a_iID() : 0;
        const float fRating = vOption ? vOption->a_fOptionRating() : 0.0f;
        JQ_JSONCtrl::Set(vDATA, Indexed(m_strOptionIDKEY, k), engine::ToText(iRowID));
        JQ_JSONCtrl::Set(vDATA, Indexed(m_strOptionRateIDKEY, k), engine::ToText(fRating));
        ++k;
    }
    // k goes on from the last option written: with one option, slots 1 and 2 are filled here.
    for (; k < m_iOptionCount; ++k) {
        JQ_JSONCtrl::Set(vDATA, Indexed(m_strOptionIDKEY, k), m_strFillerVALUE);
        JQ_JSONCtrl::Set(vDATA, Indexed(m_strOptionRateIDKEY, k), m_strFillerVALUE);
    }
    return vDATA;
}

// Item values take "v5" to "v12" and the options "v16" to "v18", one packed number for each
// option.
engine::Json JQ_ItemBase::ToAPI()
{
    if (!m_vItemData) {
        return engine::Json();
    }
    auto vDATA = engine::Json::Object();
    JQ_JSONCtrl::SetString(vDATA, "v5", engine::ToText(m_lGUID));
    JQ_JSONCtrl::SetString(vDATA, "v6", engine::ToText(m_vItemData->a_iID()));
    JQ_JSONCtrl::SetString(vDATA, "v7", engine::ToText(m_lEXP));
    JQ_JSONCtrl::SetString(vDATA, "v8", engine::ToText(static_cast<int>(m_eGrade)));
    JQ_JSONCtrl::SetString(vDATA, "v9", engine::ToText(m_iUpgrade));
    JQ_JSONCtrl::SetString(vDATA, "v10", engine::ToText(m_iTranscendence));
    JQ_JSONCtrl::SetString(vDATA, "v11", engine::ToText(m_iReinforce));
    JQ_JSONCtrl::SetString(vDATA, "v12", m_bLock ? "1" : "0");
    int k = 0;
    for (const auto& [eType, vOption] : m_dicItemOptionBase) {
        if (k >= m_iOptionCount) {
            break;
        }
        const int iRowID =
            vOption && vOption->a_vItemOptionData() ? vOption->a_vItemOptionData()->a_iID() : 0;
        const float fRating = vOption ? vOption->a_fOptionRating() : 0.0f;
        // The rating is cut, not rounded, to three decimals: 0.8767 becomes 876.
        const int iRate = engine::TruncToInt(fRating * static_cast<float>(m_iOptionPackPrecision));
        JQ_JSONCtrl::SetString(vDATA, ApiKey(m_iOptionApiIndex + k),
                               engine::ToText(GetOptionPack(iRowID, iRate)));
        ++k;
    }
    for (; k < m_iOptionCount; ++k) {
        JQ_JSONCtrl::SetString(vDATA, ApiKey(m_iOptionApiIndex + k), m_strFillerVALUE);
    }
    return vDATA;
}

// Adds the options to the given record, two keys each: the row ID, then the rating uncut. With
// iVIndex 20, the first option takes "v20" and "v21" and the third "v24" and "v25". Callers must
// use the returned Json, which is empty, without the values passed in, when the item has no row.
engine::Json JQ_ItemBase::ToAPIOption(engine::Json vDATA, int iVIndex)
{
    if (!m_vItemData) {
        return engine::Json();
    }
    int k = 0;
    for (const auto& [eType, vOption] : m_dicItemOptionBase) {
        if (k >= m_iOptionCount) {
            break;
        }
        const int iRowID =
            vOption && vOption->a_vItemOptionData() ? vOption->a_vItemOptionData()->a_iID() : 0;
        const float fRating = vOption ? vOption->a_fOptionRating() : 0.0f;
        JQ_JSONCtrl::SetString(vDATA, ApiKey(iVIndex + 2 * k), engine::ToText(iRowID));
        JQ_JSONCtrl::SetString(vDATA, ApiKey(iVIndex + 2 * k + 1), engine::ToText(fRating));
        ++k;
    }
    for (; k < m_iOptionCount; ++k) {
        JQ_JSONCtrl::SetString(vDATA, ApiKey(iVIndex + 2 * k), m_strFillerVALUE);
        JQ_JSONCtrl::SetString(vDATA, ApiKey(iVIndex + 2 * k + 1), m_strFillerVALUE);
    }
    return vDATA;
}

// ID 12 with rate 876 gives 876012. The two parts can be told apart only while the ID is below
// 1000, since a larger one runs into the digits of the rate.
int JQ_ItemBase::GetOptionPack(int iOptionID, int iOptionRate)
{
    return engine::WrapAdd(iOptionID, engine::WrapMul(iOptionRate, m_iOptionPackDivisor));
}
