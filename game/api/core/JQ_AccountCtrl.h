#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"
#include "game/api/core/JQ_AccountType.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_Components.h"
#include "game/guild/JQ_BattleStatusType.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/missions/JQ_MissionCategoryType.h"
#include "game/pvp/JQ_RealTimeRaidState.h"

class JQ_CharacterDB;
class JQ_Guild;
class JQ_GuildPersonalInfomation;
class JQ_GuildMember;

enum class JQ_ElementType : std::uint8_t;

// The player's account on the client: who the player is, the server clock, the
// account-wide resources with their charge times and the three character slots. Every
// feature reaches it through the global chart manager. Main thread only.
class JQ_AccountCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AccountCtrl, JQ_SimpleComp)
public:
    static constexpr std::uint8_t m_btSlotCount = 3;
    static constexpr std::uint8_t m_btPlatformID = 2;

    // Keys of the account's replies and files.
    static constexpr const char* m_strIconSizeKEY = "Icon Size";
    static constexpr const char* m_strResourceTypeKEY = "Type";
    static constexpr const char* m_strResourceCountKEY = "Count";
    static constexpr const char* m_strResourceTimeKEY = "MaxTime";
    static constexpr const char* m_strStageIDKEY = "Stage ID";
    static constexpr const char* m_strSkillIDKEY = "Skill ID";
    static constexpr const char* m_strGearSetKEY = "Gear SET";
    static constexpr const char* m_strItemIDKEY = "Item ID";
    static constexpr const char* m_strMissionIDKEY = "Mission ID";
    static constexpr const char* m_strReleaseGUIDKEY = "Release GUID";
    static constexpr const char* m_strItemOptionID = "OptionID";
    static constexpr const char* m_strVerFILE = "File Version";
    static constexpr const char* m_strVerAPI = "API Version";
    static constexpr const char* m_strTableTypeKEY = "Table Type";
    static constexpr const char* m_strValuesKEY = "Values";
    static constexpr const char* m_strDeviceIDKEY = "Device ID";
    static constexpr const char* m_strGameDBKEY = "Game DB";
    static constexpr const char* m_strClassKEY = "Class ID";
    static constexpr const char* m_strExpKEY = "lEXP";
    static constexpr const char* m_strIsEquipSkill = "IsEquip";
    static constexpr const char* m_strSlotIndex = "Slot Index";

    JQ_AccountCtrl();
    ~JQ_AccountCtrl() override;

    // Roads of other parts, called by the screens.
    engine::Routine Save(engine::Shared<engine::Callback> onFinish);
    engine::Routine DoAPI_LOAD_MAIL(engine::Shared<engine::Callback> vDelegate);
    engine::Routine DoAPI_DELETE_ACCOUNT();
    // Saves a stage's unsaved gold and experience through the update road; onFinish
    // runs only when the call succeeds.
    engine::Routine DoAPI_STAGE_RESULT_MISSION(int iStageID, int iSecond, std::int64_t lExp,
                                               std::int64_t lGold, engine::Shared<engine::Callback> onFinish);

    // Resources. A type without an entry has amount 0 and the largest charge time.
    std::int64_t GetResources(JQ_ResourceType eType) const;
    engine::DateTime GetResourceChargeTime(JQ_ResourceType eType) const;
    void SetResources(JQ_ResourceType eType, std::int64_t lValue);
    void AddResources(JQ_ResourceType eType, std::int64_t lValue);
    // One charge of a regenerating resource, timed now on the server clock; the caller
    // decides that one is due.
    void ChargeResource(JQ_ResourceType eType);
    // The low 32 bits of the mapped resource; 0 for a member outside the mapping.
    virtual int GetMineral(JQ_MineralType eType) const;
    virtual int GetElementalHalcon(JQ_ElementType eType) const;
    virtual int GetBoost(JQ_BoostType eType) const;
    virtual int GetAncientResources(JQ_AncientResourcesType eType) const;
    virtual int GetKey(JQ_KeyType eType) const;

    // Character slots. The record of a valid slot is made on first use.
    virtual engine::Shared<JQ_CharacterDB> GetCharacterDB(std::uint8_t btSlotIndex);
    // The selected character; none while no slot is selected.
    virtual engine::Shared<JQ_CharacterDB> GetCharacterDB();
    virtual bool IsValidSLOT(std::uint8_t btSlotIndex) const;
    // Selects a valid slot; false (and no change) for another.
    virtual bool ResetSlotIndex(std::uint8_t btSlotIndex);
    // The slot's record without making one; none for an empty or invalid slot.
    engine::Shared<JQ_CharacterDB> GetCharDB(std::uint8_t btSelect) const;
    void UpdateSTATs();

    // The server's clock: its time at the login reply plus the real seconds since.
    engine::DateTime GetServerDateNow() const;

    // Resource properties; the 32-bit ones read the low 32 bits.
    std::int64_t a_lGold() const { return GetResources(JQ_ResourceType::gold); }
    void a_lGold(std::int64_t lValue) { SetResources(JQ_ResourceType::gold, lValue); }
    std::int64_t a_lZiro() const { return GetResources(JQ_ResourceType::odin); }
    void a_lZiro(std::int64_t lValue) { SetResources(JQ_ResourceType::odin, lValue); }
    std::int64_t a_lFame() const { return GetResources(JQ_ResourceType::fame); }
    void a_lFame(std::int64_t lValue) { SetResources(JQ_ResourceType::fame, lValue); }
    std::int64_t a_lAdventurePoint() const { return GetResources(JQ_ResourceType::adv_point); }
    void a_lAdventurePoint(std::int64_t lValue) { SetResources(JQ_ResourceType::adv_point, lValue); }
    // Cut to 32 bits and widened again.
    std::int64_t a_lSuppressionPoint() const { return Low32(JQ_ResourceType::supp_point); }
    void a_lSuppressionPoint(std::int64_t lValue) { SetResources(JQ_ResourceType::supp_point, lValue); }
    int a_iFriendshipPoint() const { return Low32(JQ_ResourceType::friendship); }
    void a_iFriendshipPoint(int iValue) { SetResources(JQ_ResourceType::friendship, iValue); }
    int a_iBoostGOLDPoint() const { return Low32(JQ_ResourceType::gold_boost); }
    void a_iBoostGOLDPoint(int iValue) { SetResources(JQ_ResourceType::gold_boost, iValue); }
    int a_iBoostEXPPoint() const { return Low32(JQ_ResourceType::exp_boost); }
    void a_iBoostEXPPoint(int iValue) { SetResources(JQ_ResourceType::exp_boost, iValue); }
    int a_iBoostITEMPoint() const { return Low32(JQ_ResourceType::item_boost); }
    void a_iBoostITEMPoint(int iValue) { SetResources(JQ_ResourceType::item_boost, iValue); }
    int a_iBoostSUPPRESSIONPoint() const { return Low32(JQ_ResourceType::suppress_boost); }
    void a_iBoostSUPPRESSIONPoint(int iValue) { SetResources(JQ_ResourceType::suppress_boost, iValue); }
    int a_iHPPotion() const { return Low32(JQ_ResourceType::hp_potion); }
    void a_iHPPotion(int iValue) { SetResources(JQ_ResourceType::hp_potion, iValue); }
    std::int64_t a_lCostumeUpgradeStone() const { return GetResources(JQ_ResourceType::costume_stone); }
    std::int64_t a_lAncientTicket() const { return GetResources(JQ_ResourceType::ancient_change_ticket); }

    // Identity.
    JQ_AccountType a_eAccountType() const { return m_eAccountType; }
    void a_eAccountType(JQ_AccountType eValue) { m_eAccountType = eValue; }
    const std::string& a_strAccountID() const { return m_strAccountID; }
    void a_strAccountID(std::string strValue) { m_strAccountID = std::move(strValue); }
    const std::string& a_strNickName() const { return m_strNickName; }
    void a_strNickName(std::string strValue) { m_strNickName = std::move(strValue); }
    std::int64_t a_lSerialNO() const { return m_lSerialNO; }
    void a_lSerialNO(std::int64_t lValue) { m_lSerialNO = lValue; }
    bool a_bVIP() const { return m_bVIP; }
    void a_bVIP(bool bValue) { m_bVIP = bValue; }
    static bool IsNewbie() { return m_IsNewbie; }
    static int iNewbieElapsedDays() { return m_iNewbieElapsedDays; }
    const std::string& a_strGameDB() const { return m_strGameDB; }
    std::uint8_t a_btPlatformID() const { return m_btPlatformID; }
    std::uint8_t a_btSlotIndex() const { return m_btSlotIndex; }

    // Screens and stages.
    JQ_InventoryIconType a_eInventoryIconType() const { return m_eInventoryIconType; }
    void a_eInventoryIconType(JQ_InventoryIconType eValue) { m_eInventoryIconType = eValue; }
    bool a_bMissionArchive() const { return m_bMissionArchive; }
    void a_bMissionArchive(bool bValue) { m_bMissionArchive = bValue; }
    JQ_MissionCategoryType a_eMissionDirect() const { return m_eMissionDirect; }
    void a_eMissionDirect(JQ_MissionCategoryType eValue) { m_eMissionDirect = eValue; }
    int a_iUsedBoostGold() const { return m_iUsedBoostGold; }
    void a_iUsedBoostGold(int iValue) { m_iUsedBoostGold = iValue; }
    int a_iUsedBoostEXP() const { return m_iUsedBoostEXP; }
    void a_iUsedBoostEXP(int iValue) { m_iUsedBoostEXP = iValue; }
    int a_iUsedBoostItem() const { return m_iUsedBoostItem; }
    void a_iUsedBoostItem(int iValue) { m_iUsedBoostItem = iValue; }
    int a_iUsePotionCount() const { return m_iUsePotionCount; }
    int a_iLevelupMail() const { return m_iLevelupMail; }

    // Held for the guild, territory and plunder calls, which replace them.
    const engine::Shared<JQ_Guild>& a_vGuild() const { return m_vGuild; }
    void a_vGuild(engine::Shared<JQ_Guild> vGuild) { m_vGuild = std::move(vGuild); }
    const engine::Shared<JQ_GuildPersonalInfomation>& a_vGuildPersonalInfo() const
    {
        return m_vGuildPersonalInfo;
    }
    void a_vGuildPersonalInfo(engine::Shared<JQ_GuildPersonalInfomation> vInfo)
    {
        m_vGuildPersonalInfo = std::move(vInfo);
    }
    const std::vector<engine::Shared<JQ_GuildMember>>& a_vGuildMembers() const { return m_vGuildMembers; }
    std::vector<engine::Shared<JQ_GuildMember>>& a_vGuildMembers() { return m_vGuildMembers; }
    int a_iTerritoryWeeklyTime() const { return m_iTerritoryWeeklyTime; }
    void a_iTerritoryWeeklyTime(int iValue) { m_iTerritoryWeeklyTime = iValue; }
    std::uint8_t a_btSelectedTerritoryID() const { return m_btSelectedTerritoryID; }
    void a_btSelectedTerritoryID(std::uint8_t btValue) { m_btSelectedTerritoryID = btValue; }
    std::int64_t a_lPlunderGuildID() const { return m_lPlunderGuildID; }
    void a_lPlunderGuildID(std::int64_t lValue) { m_lPlunderGuildID = lValue; }

    // Guild and raid states as the server last reported them.
    static JQ_BattleStatusType a_eBattleStatus() { return m_eBattleStatus; }
    static void a_eBattleStatus(JQ_BattleStatusType eValue) { m_eBattleStatus = eValue; }
    static JQ_GuildWarState a_eWarState() { return m_eWarState; }
    static void a_eWarState(JQ_GuildWarState eValue) { m_eWarState = eValue; }
    static JQ_RealTimeRaidState a_eRTRState() { return m_eRTRState; }
    static void a_eRTRState(JQ_RealTimeRaidState eValue) { m_eRTRState = eValue; }
    // The days that count as the weekend.
    static const std::array<engine::DayOfWeek, 2>& a_eWeekEnd() { return m_eWeekEnd; }

protected:
    void OnCreate() override;

private:
    std::int64_t Low32(JQ_ResourceType eType) const;

    static inline bool m_IsNewbie = false;
    static inline int m_iNewbieElapsedDays = 0;
    static inline JQ_BattleStatusType m_eBattleStatus = JQ_BattleStatusType::normal;
    static inline JQ_GuildWarState m_eWarState = JQ_GuildWarState::Territory;
    static inline JQ_RealTimeRaidState m_eRTRState = JQ_RealTimeRaidState::Impossible;
    static inline std::array<engine::DayOfWeek, 2> m_eWeekEnd = {engine::DayOfWeek::Saturday,
                                                                 engine::DayOfWeek::Sunday};

    JQ_AccountType m_eAccountType = JQ_AccountType::device;
    std::string m_strAccountID;
    std::string m_strNickName;
    std::int64_t m_lSerialNO = 0;
    bool m_bVIP = false;
    engine::DateTime m_dtServerNow = engine::DateTime::MinValue();
    float m_fStartTIME = 0.0f;
    JQ_InventoryIconType m_eInventoryIconType = JQ_InventoryIconType::big;
    bool m_bMissionArchive = false;
    JQ_MissionCategoryType m_eMissionDirect = JQ_MissionCategoryType::count;
    int m_iUsedBoostGold = 0;
    int m_iUsedBoostEXP = 0;
    int m_iUsedBoostItem = 0;
    int m_iUsePotionCount = 0;
    std::array<float, 4> m_fPartyShareRate{};
    engine::OrderedMap<JQ_ResourceType, std::int64_t> m_vResources;
    engine::OrderedMap<JQ_ResourceType, engine::DateTime> m_vKeyChargeTime;
    std::uint8_t m_btSlotIndex = 3;
    std::string m_strGameDB;
    std::int64_t m_lVerFILE = 0;
    std::int64_t m_lVerAPI = 0;
    std::array<engine::Shared<JQ_CharacterDB>, m_btSlotCount> m_vCHARs;

    // Held for the guild, territory and plunder calls.
    engine::Shared<JQ_Guild> m_vGuild;
    engine::Shared<JQ_GuildPersonalInfomation> m_vGuildPersonalInfo;
    std::vector<engine::Shared<JQ_GuildMember>> m_vGuildMembers;
    int m_iTerritoryWeeklyTime = 0;
    std::uint8_t m_btSelectedTerritoryID = 0;
    std::int64_t m_lPlunderGuildID = 0;
    int m_iLevelupMail = 0;
};
