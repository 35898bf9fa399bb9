/*
 * Holds the account's local state: resource amounts with their charge times, the character slots
 * and the server clock. Amounts live in one map keyed by resource type; the typed getters turn an
 * enum member into such a key by adding a block base, then read the low 32 bits. Changes go
 * straight into the maps, without a range check or a server call. Character records are made on
 * first request and then kept in their slot. The selected index starts at 3, outside the valid
 * slots, so ResetSlotIndex must succeed before the overload without a parameter gives a record.
 */
#include "game/api/core/JQ_AccountCtrl.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/World.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"

// Each group of calls brings its own describe function; a new group has to be listed here too, or
// its methods stay out of the class registry.
ENGINE_DESCRIBE(JQ_AccountCtrl, Self::DescribeRoad(info), Self::DescribeSaveAndDispatch(info),
                Self::DescribeLoad(info), Self::DescribeItemRows(info), Self::DescribeStage(info),
                Self::DescribeBuff(info), Self::DescribeCharacter(info), Self::DescribeCostume(info),
                Self::DescribeEquip(info), Self::DescribeGrowth(info), Self::DescribeShop(info),
                Self::DescribeMissions(info), Self::DescribeSkills(info), Self::DescribeAncient(info),
                Self::DescribeSocial(info), Self::DescribeCostumeModify(info), Self::DescribeStore(info),
                Self::DescribeChat(info), Self::DescribeArena(info), Self::DescribeGuildWar(info),
                Self::DescribeGuild(info))

namespace {

// The resource of a typed view: the member plus the base of its block, or none for a
// member at or past the end of the block.
template <class E> std::optional<JQ_ResourceType> MapResource(E eMember, int iCount, int iBase)
{
    const int iMember = static_cast<int>(eMember);
    // The upper bound also keeps the enum's own count member from reaching the first key after the
    // block.
    if (iMember < 0 || iMember >= iCount) {
        return std::nullopt;
    }
    return JQ_ResourceType{iBase + iMember};
}

} // namespace

JQ_AccountCtrl::JQ_AccountCtrl() : m_vGuildPersonalInfo(engine::Shared<JQ_GuildPersonalInfomation>::Make()) {}

JQ_AccountCtrl::~JQ_AccountCtrl() = default;

void JQ_AccountCtrl::OnCreate()
{
    // The device id serves as account id from the start, matching the default account type; it is
    // set before the base class's OnCreate runs.
    m_strAccountID = engine::DeviceId::Instance().Get();
    JQ_SimpleComp::OnCreate();
}

std::int64_t JQ_AccountCtrl::GetResources(JQ_ResourceType eType) const
{
    const auto vFound = m_vResources.find(eType);
    return vFound == m_vResources.end() ? 0 : vFound->second;
}

engine::DateTime JQ_AccountCtrl::GetResourceChargeTime(JQ_ResourceType eType) const
{
    const auto vFound = m_vKeyChargeTime.find(eType);
    return vFound == m_vKeyChargeTime.end() ? engine::DateTime::MaxValue() : vFound->second;
}

void JQ_AccountCtrl::SetResources(JQ_ResourceType eType, std::int64_t lValue)
{
    m_vResources.insert_or_assign(eType, lValue);
}

void JQ_AccountCtrl::AddResources(JQ_ResourceType eType, std::int64_t lValue)
{
    // A missing entry counts as 0, and a negative value subtracts; the sum is not held at zero, so
    // callers check the balance first.
    SetResources(eType, GetResources(eType) + lValue);
}

void JQ_AccountCtrl::ChargeResource(JQ_ResourceType eType)
{
    auto vFound = m_vResources.find(eType);
    if (vFound == m_vResources.end()) {
        // A first charge creates the entry with 1, whatever the type.
        m_vResources.insert_or_assign(eType, 1);
    } else if (eType == JQ_ResourceType::daily_key || eType == JQ_ResourceType::Territory_key) {
        // These keys refill completely.
        if (auto vRow = JQ_ResourceData::GetData(eType)) {
            vFound->second = vRow->a_iCountMAX();
        }
    } else {
        vFound->second += 1;
    }
    // Runs after every branch, so the time moves on even when the amount did not change.
    m_vKeyChargeTime.insert_or_assign(eType, GetServerDateNow());
}

std::int64_t JQ_AccountCtrl::Low32(JQ_ResourceType eType) const
{
    // Drops the upper half, then reads bit 31 as the sign: 4294967301 gives 5, and 3000000000
    // gives -1294967296.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetResources(eType)));
}

int JQ_AccountCtrl::GetMineral(JQ_MineralType eType) const
{
    // Member 2 reads resource 103. GetElementalHalcon uses the same base, so equal member numbers
    // in both enums read the same amount.
    const auto eResource = MapResource(eType, static_cast<int>(JQ_MineralType::count), 101);
    return eResource ? static_cast<int>(Low32(*eResource)) : 0;
}

int JQ_AccountCtrl::GetElementalHalcon(JQ_ElementType eType) const
{
    const auto eResource = MapResource(eType, static_cast<int>(JQ_ElementType::Count), 101);
    return eResource ? static_cast<int>(Low32(*eResource)) : 0;
}

int JQ_AccountCtrl::GetBoost(JQ_BoostType eType) const
{
    const auto eResource = MapResource(eType, static_cast<int>(JQ_BoostType::count), 201);
    return eResource ? static_cast<int>(Low32(*eResource)) : 0;
}

int JQ_AccountCtrl::GetAncientResources(JQ_AncientResourcesType eType) const
{
    const auto eResource = MapResource(eType, static_cast<int>(JQ_AncientResourcesType::count), 701);
    return eResource ? static_cast<int>(Low32(*eResource)) : 0;
}

int JQ_AccountCtrl::GetKey(JQ_KeyType eType) const
{
    // The real-time raid key has no place in the block; it is read as its resource.
    const auto eResource = MapResource(eType, static_cast<int>(JQ_KeyType::RealTimeRaid), 303);
    return eResource ? static_cast<int>(Low32(*eResource)) : 0;
}

engine::Shared<JQ_CharacterDB> JQ_AccountCtrl::GetCharacterDB(std::uint8_t btSlotIndex)
{
    if (!IsValidSLOT(btSlotIndex)) {
        return nullptr;
    }
    // A reference into the array, so the assignment below fills the slot itself. The failure
    // returns before it leave the slot empty, and the next call tries again.
    auto& vSlot = m_vCHARs[btSlotIndex];
    if (vSlot) {
        return vSlot;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return nullptr;
    }
    // Slot i always holds class i + 1.
    auto vClassRow = vChartMGR->GetData<JQ_ClassData>(JQ_ChartType::Class, btSlotIndex + 1);
    auto vCHAR = JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassRow);
    if (!vCHAR) {
        return nullptr;
    }
    // Stored before the set-up below, so a call from there back into this method finds this record
    // instead of making a second one.
    vSlot = vCHAR;
    if (!JQ_ResMGR::a_UsingAncientForce()) {
        vChartMGR->EquipStartPartsItem(vCHAR);
    }
    vChartMGR->AddAllSkill(vCHAR);
    // Comes last, once the starting parts and skills are on the record.
    vCHAR->UpdateSTATs();
    return vCHAR;
}

engine::Shared<JQ_CharacterDB> JQ_AccountCtrl::GetCharacterDB()
{
    return GetCharacterDB(m_btSlotIndex);
}

bool JQ_AccountCtrl::IsValidSLOT(std::uint8_t btSlotIndex) const
{
    return btSlotIndex < m_btSlotCount;
}

bool JQ_AccountCtrl::ResetSlotIndex(std::uint8_t btSlotIndex)
{
    if (!IsValidSLOT(btSlotIndex)) {
        return false;
    }
    m_btSlotIndex = btSlotIndex;
    return true;
}

engine::Shared<JQ_CharacterDB> JQ_AccountCtrl::GetCharDB(std::uint8_t btSelect) const
{
    // Unlike GetCharacterDB, this may give null for a valid slot whose record was not made yet.
    return IsValidSLOT(btSelect) ? m_vCHARs[btSelect] : nullptr;
}

void JQ_AccountCtrl::UpdateSTATs()
{
    for (const auto& vCHAR : m_vCHARs) {
        if (vCHAR) {
            vCHAR->UpdateSTATs();
        }
    }
}

engine::DateTime JQ_AccountCtrl::GetServerDateNow() const
{
    // With a server time of 12:00:00 taken at second 40, a call at second 100 gives 12:01:00.
    const double dElapsed = engine::Time::RealSinceStart() - static_cast<double>(m_fStartTIME);
    return m_dtServerNow + engine::TimeSpan::FromSeconds(dElapsed);
}
