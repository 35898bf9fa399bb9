// The account tables: the readers that write the server's account data and the local
// account file into the account record and its characters.

#include <exception>
#include <string>

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_TableType.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Log.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/missions/JQ_MissionMGR.h"

namespace {

// Slot assumed for a row that names none. It has to lie outside the real slots so that the range
// checks refuse such a row; if m_btSlotCount grew beyond 3, these rows would land in slot 3
// instead.
constexpr int iNoSlot = 3;

// A reader's rows: they throw on a value that is not Base64, which fails the table.
template <class F> bool ReadRows(const JQ_AccountCtrl& vAccount, const char* strTable, F&& fRead)
{
    // Nothing is rolled back: rows read before the bad one stay in the account, and the caller
    // learns of the failure only through false. A false from fRead itself passes through without a
    // warning.
    try {
        return fRead();
    } catch (const std::exception& e) {
        JQ_Log::Warning(&vAccount, std::string(strTable) + " table refused: " + e.what());
        return false;
    }
}

template <class T> Shared<T> ChartRow(JQ_ChartType eType, int iID)
{
    // Null when there is no chart manager, which the readers treat like an ID that the chart
    // lacks.
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->GetData<T>(eType, iID) : nullptr;
}

// "Gear SET" followed by the set's digit.
std::string GearSetKey(int iGearSet)
{
    return std::string(JQ_AccountCtrl::m_strGearSetKEY) + std::to_string(iGearSet);
}

} // namespace

std::string JQ_AccountCtrl::a_strDataPath()
{
    return JQ_ResMGR::a_strDataPath() + "/Data.vorp";
}

// Gives null both for a slot out of range and for a slot without a character. The characters must
// therefore be loaded before the tables that hang on them, or their rows find no owner.
Shared<JQ_CharacterDB> JQ_AccountCtrl::RowCharacter(const engine::Json& vRow) const
{
    const int iSlot = JQ_JSONCtrl::GetINT(vRow, m_strSlotIndex, iNoSlot);
    // Tested while still signed; a negative slot cast to size_t would become a huge index.
    if (iSlot < 0 || iSlot >= m_btSlotCount) {
        return nullptr;
    }
    return m_vCHARs[static_cast<std::size_t>(iSlot)];
}

// Picks the reader by table type. True means that the whole table was accepted; an unknown type
// counts as refused.
bool JQ_AccountCtrl::LoadFromJSON(JQ_TableType eType, const engine::Json& vDATA)
{
    switch (eType) {
    case JQ_TableType::Account:
        return LoadAccount(vDATA);
    case JQ_TableType::Resource:
        return LoadRESOURCEs(vDATA);
    case JQ_TableType::Character:
        return LoadCHARs(vDATA);
    case JQ_TableType::Inventory:
        return LoadITEMs(vDATA);
    case JQ_TableType::Stage:
        return LoadSTAGEs(vDATA);
    case JQ_TableType::Skill:
        return LoadSKILLs(vDATA);
    case JQ_TableType::Mission:
        return LoadMISSIONs(vDATA);
    case JQ_TableType::Ancient:
        return LoadAncient(vDATA);
    default:
        return false;
    }
}

void JQ_AccountCtrl::LoadFromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    // The table readers catch their own damaged values, so this outer guard is there for what is
    // thrown between them, such as a damaged table type.
    ReadRows(*this, "local", [&] {
        for (int k = 0;; ++k) {
            // Tables are numbered without gaps, and the first empty one ends the list: with
            // table0, table1 and table3, the last is not read.
            const auto& vTable = vDATA["table" + std::to_string(k)];
            if (vTable.IsEmpty()) {
                return true;
            }
            const auto eType = JQ_TableType{JQ_JSONCtrl::GetBYTE(vTable, m_strTableTypeKEY, 0)};
            // One refused table stops the rest, since later tables build on earlier ones. Those
            // already read stay applied.
            if (!LoadFromJSON(eType, vTable[m_strValuesKEY])) {
                return false;
            }
        }
    });
}

bool JQ_AccountCtrl::LoadAccount(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return false;
    }
    return ReadRows(*this, "account", [&] {
        // All three values are read before any is stored, so a damaged one leaves the account as
        // it was. A row without slot or file version keeps the current ones.
        const std::int64_t lVerAPI = JQ_JSONCtrl::GetLONG(vDATA, m_strVerAPI, 0);
        const std::uint8_t btSlotIndex = JQ_JSONCtrl::GetBYTE(vDATA, m_strSlotIndex, m_btSlotIndex);
        const std::int64_t lVerFILE = JQ_JSONCtrl::GetLONG(vDATA, m_strVerFILE, m_lVerFILE);
        // Zero means that no version has been taken yet. With 0 stored, a table of version 7 is
        // accepted and 7 remembered; a later table of version 8 is then refused and changes
        // nothing.
        if (m_lVerAPI == 0) {
            m_lVerAPI = lVerAPI;
        } else if (lVerAPI != m_lVerAPI) {
            return false;
        }
        ForgetOtherAccountResources();
        m_btSlotIndex = btSlotIndex;
        m_lVerFILE = lVerFILE;
        return true;
    });
}

// Resources are merged on loading, so the maps need an owner: serial number, game database and
// world together. While all three are unchanged the amounts stay. Both LoadAccount and
// LoadRESOURCEs call this; the second call finds the owner already noted and does nothing.
void JQ_AccountCtrl::ForgetOtherAccountResources()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    const int iWorldID = vResMGR ? vResMGR->a_iWorldServerID() : 0;
    if (m_lResourceSerialNO == m_lSerialNO && m_strResourceGameDB == m_strGameDB &&
        m_iResourceWorldID == iWorldID) {
        return;
    }
    // Another account or world: amounts it does not list must not stay from the last.
    m_vResources.clear();
    m_vKeyChargeTime.clear();
    m_lResourceSerialNO = m_lSerialNO;
    m_strResourceGameDB = m_strGameDB;
    m_iResourceWorldID = iWorldID;
}

bool JQ_AccountCtrl::LoadRESOURCEs(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return false;
    }
    // Has to come before the rows are read, because a row without a count falls back on the amount
    // in the map, which might still be another account's.
    ForgetOtherAccountResources();
    return ReadRows(*this, "resource", [&] {
        for (const auto& vRow : vDATA.Items()) {
            const auto eType = ReadResourceType(vRow);
            const std::int64_t lCount =
                JQ_JSONCtrl::GetLONG(vRow, m_strResourceCountKEY, GetResources(eType));
            const auto dtCharge = JQ_JSONCtrl::GetDateTime(vRow, m_strResourceTimeKEY, false);
            // Both values are read by now, so a damaged row leaves its own entries untouched. If a
            // type is listed twice, the later row stands.
            m_vResources.insert_or_assign(eType, lCount);
            m_vKeyChargeTime.insert_or_assign(eType, dtCharge);
        }
        return true;
    });
}

bool JQ_AccountCtrl::LoadCHARs(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return false;
    }
    // Moves the selection to slot 0 when the selected slot is not valid. Skipped when the table
    // lists no characters.
    if (!vDATA.Items().empty() && !IsValidSLOT(m_btSlotIndex)) {
        ResetSlotIndex(0);
    }
    // The characters go with their items, costumes, stages and skills; costumes come
    // back only through their own load call.
    for (auto& vSlot : m_vCHARs) {
        vSlot = nullptr;
    }
    return ReadRows(*this, "character", [&] {
        for (const auto& vRow : vDATA.Items()) {
            const int iSlot = JQ_JSONCtrl::GetINT(vRow, m_strSlotIndex, iNoSlot);
            const int iClassID = JQ_JSONCtrl::GetINT(vRow, m_strClassKEY, 0);
            // A class of 0 means that the row names none. Unlike an unknown item or stage, a bad
            // character row refuses the table; the slots were emptied above, so only the
            // characters read so far remain.
            if (iSlot < 0 || iSlot >= m_btSlotCount || iClassID == 0) {
                return false;
            }
            auto vClassRow = ChartRow<JQ_ClassData>(JQ_ChartType::Class, iClassID);
            if (!vClassRow) {
                return false;
            }
            auto vCHAR = JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassRow);
            if (!vCHAR) {
                return false;
            }
            // If two rows name the same slot, the later character replaces the earlier one.
            m_vCHARs[static_cast<std::size_t>(iSlot)] = vCHAR;
            vCHAR->FromJSON(vRow);
        }
        return true;
    });
}

bool JQ_AccountCtrl::LoadITEMs(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return false;
    }
    // All inventories are emptied first, so a character without rows ends up with no items, and a
    // reload does not double them.
    for (const auto& vCHAR : m_vCHARs) {
        if (vCHAR) {
            vCHAR->ClearInventory();
        }
    }
    return ReadRows(*this, "inventory", [&] {
        for (const auto& vRow : vDATA.Items()) {
            auto vCHAR = RowCharacter(vRow);
            // A row without an owner refuses the table, while an item that cannot be created is
            // only skipped below.
            if (!vCHAR) {
                return false;
            }
            const int iItemID = JQ_JSONCtrl::GetINT(vRow, m_strItemIDKEY, 0);
            auto vITEM =
                JQ_ItemBase::CreateItem<JQ_ItemBase>(ChartRow<JQ_ItemData>(JQ_ChartType::Item, iItemID));
            if (!vITEM) {
                continue;
            }
            vCHAR->AddITEM(vITEM, false);
            // The order counts: the saved record first, then the item's skill, then the stats that
            // are worked out from both.
            vITEM->FromJSON(vRow);
            vITEM->CreateItemSkill();
            vITEM->UpdateSTATs();
            auto vGEAR = vITEM.As<JQ_GearItem>();
            // Reads back the flag for each gear set, so one piece may be worn in several. A
            // missing flag counts as 0, and for an item that is not gear vGEAR is null and nothing
            // is equipped.
            for (int iSet = 0; iSet < JQ_CharacterDB::m_iGearSetCount; ++iSet) {
                if (vGEAR && JQ_JSONCtrl::GetBYTE(vRow, GearSetKey(iSet), 0) == 1) {
                    vCHAR->EquipGEAR(vGEAR, JQ_GearSetType{static_cast<std::uint8_t>(iSet)});
                }
            }
        }
        return true;
    });
}

bool JQ_AccountCtrl::LoadSTAGEs(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return false;
    }
    for (const auto& vCHAR : m_vCHARs) {
        if (vCHAR) {
            vCHAR->a_dicSTAGEs().clear();
        }
    }
    const bool bRead = ReadRows(*this, "stage", [&] {
        for (const auto& vRow : vDATA.Items()) {
            auto vCHAR = RowCharacter(vRow);
            if (!vCHAR) {
                return false;
            }
            const int iStageID = JQ_JSONCtrl::GetINT(vRow, m_strStageIDKEY, 0);
            auto vStageRow = ChartRow<JQ_StageData>(JQ_ChartType::Stage, iStageID);
            auto vSTAGE = JQ_StageDB::CreateStageDB(vStageRow);
            // The insert below reads vStageRow without a test of its own. It relies on
            // CreateStageDB giving nothing when the chart has no such stage.
            if (!vSTAGE) {
                continue;
            }
            // A stage listed twice for one character keeps its later record.
            vCHAR->a_dicSTAGEs().insert_or_assign(vStageRow->a_iID(), vSTAGE);
            vSTAGE->FromJSON(vRow);
        }
        return true;
    });
    // A refused table skips the calculation below, which is meant for complete stage lists.
    if (!bRead) {
        return false;
    }
    if (auto vAccountMGR = JQ_AccountMGR::a_inst()) {
        for (const auto& vCHAR : m_vCHARs) {
            if (vCHAR) {
                vAccountMGR->CalcClearStage(vCHAR);
            }
        }
    }
    return true;
}

bool JQ_AccountCtrl::LoadSKILLs(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return false;
    }
    // Cleared for all characters, so skills that the server no longer lists do not survive a
    // reload.
    for (const auto& vCHAR : m_vCHARs) {
        if (vCHAR) {
            vCHAR->ClearCharSkill();
        }
    }
    return ReadRows(*this, "skill", [&] {
        for (const auto& vRow : vDATA.Items()) {
            auto vCHAR = RowCharacter(vRow);
            if (!vCHAR) {
                return false;
            }
            const int iSkillID = JQ_JSONCtrl::GetINT(vRow, m_strSkillIDKEY, 0);
            auto vSKILL = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(
                ChartRow<JQ_CharSkillData>(JQ_ChartType::CharSkill, iSkillID));
            if (!vSKILL) {
                continue;
            }
            vCHAR->AddSKILL(vSKILL, true);
            vSKILL->FromJSON(vRow);
            // Only a 1 counts as equipped. The flag is set on the skill first, and then the skill
            // is entered among the character's equipped ones.
            vSKILL->a_IsEquip(JQ_JSONCtrl::GetINT(vRow, m_strIsEquipSkill, 0) == 1);
            if (vSKILL->a_IsEquip()) {
                vCHAR->EquipSkill(vSKILL);
            }
            // Comes last, so that the stats are worked out with the saved record and the equipped
            // state in place.
            vSKILL->UpdateSTATs();
        }
        return true;
    });
}

bool JQ_AccountCtrl::LoadMISSIONs(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return false;
    }
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    // Missions are kept by their own manager, not in this account. Without that manager the table
    // counts as refused.
    return vMissionMGR && ReadRows(*this, "mission", [&] { return vMissionMGR->LoadMISSIONs(vDATA); });
}

bool JQ_AccountCtrl::LoadAncient(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return false;
    }
    for (const auto& vCHAR : m_vCHARs) {
        if (vCHAR) {
            vCHAR->ClearAncient();
        }
    }
    const bool bRead = ReadRows(*this, "ancient", [&] {
        for (const auto& vRow : vDATA.Items()) {
            // A row that names no character (also a slot out of range) is passed over.
            if (auto vCHAR = RowCharacter(vRow)) {
                vCHAR->ParseAncientForceData(vRow);
            }
        }
        return true;
    });
    // Runs even when the reading failed, because the old data was cleared above and the active
    // state must match whatever is there now. The outcome of the reading is returned only
    // afterwards.
    for (const auto& vCHAR : m_vCHARs) {
        if (vCHAR) {
            vCHAR->AncientActiveCheck(vCHAR);
        }
    }
    return bRead;
}

void JQ_AccountCtrl::LoadFromFILE()
{
    const std::string strPath = a_strDataPath();
    // A missing file is a normal case and passes without a warning; a file that exists but cannot
    // be read is logged. Both leave the account unchanged.
    if (!engine::FileExists(strPath)) {
        return;
    }
    auto vRoot = JQ_JSONCtrl::LoadFromFile(strPath);
    if (!vRoot) {
        JQ_Log::Warning(this, "local account file not read: " + vRoot.Error());
        return;
    }
    LoadFromJSON(vRoot.Value());
}

void JQ_AccountCtrl::SaveToFILE(std::int64_t lNewVersion)
{
    // The client keeps no copy of the account; the server's is the only one.
}
