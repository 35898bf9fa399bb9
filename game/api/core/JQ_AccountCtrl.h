#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Value.h"
#include "game/api/core/JQ_AccountType.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_Components.h"
#include "game/guild/JQ_BattleStatusType.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/missions/JQ_MissionCategoryType.h"
#include "game/pvp/JQ_RealTimeRaidState.h"

namespace engine {
class ClassInfo;
class Json;
class Object;
} // namespace engine

class JQ_CharacterDB;
class JQ_Guild;
class JQ_GuildPersonalInfomation;
class JQ_GuildMember;

enum class JQ_API : std::int32_t;
enum class JQ_ElementType : std::uint8_t;
enum class JQ_MBType : std::uint8_t;
// Account tables and item rows.
class JQ_ItemBase;
enum class JQ_TableType : std::uint8_t;
// Costume and item calls.
class JQ_CostumeItem;
class JQ_DetailinfoCtrl;
class JQ_GearItem;
enum class JQ_GearSetType : std::uint8_t;
// Social calls.
class JQ_LetterBoxCtrl;
// Guild, territory and plunder calls.
class JQ_GuildNotice;
enum class JQ_GuildNoticeAction : std::uint8_t;
enum class JQ_GuildType : std::uint8_t;
enum class JQ_FriendListRequestType : std::uint8_t;
enum class JQ_HallOfHonorCategoryType : std::uint8_t;
enum class JQ_MailType : std::int32_t;
// Stage, buff and character calls.
enum class JQ_BuffState : std::uint8_t;
enum class JQ_BuffType : std::uint8_t;
enum class JQ_InfluenceType : std::uint8_t;
enum class JQ_ShopGoodsType : std::uint8_t;
// Mission reward claim.
class JQ_MissionCtrl;
// Skill and ancient-force calls.
class JQ_CharSkillBase;
enum class JQ_AncientPartFlag : std::int32_t;
enum class JQ_AncientPassiveFlag : std::uint8_t;
// Arena calls.
class JQ_ArenaRankITEMINFO;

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

    // The steps of every call road: one per server call the roads make, then the
    // markers. `Wait`: held until a box button moves the step; `Next`: the call
    // succeeded and the road goes on; `Completed`: the road is over; `Count`: no road
    // has run yet.
    enum class STEP : std::int32_t {
        API_LOGIN = 0,
        API_LOAD_NICKNAME = 1,
        API_SAVE_NICKNAME = 2,
        API_LOAD_ACCOUNT = 3,
        API_CHANGE_DEVICE = 4,
        API_LOAD_DATA = 5,
        API_BEGIN_SAVE = 6,
        API_STEAL_DEVICE_FOR_BS = 7,
        API_SAVE_ACCOUNT = 8,
        API_SAVE_RESOURCEs = 9,
        API_SAVE_CHARs = 10,
        API_SAVE_ITEMs = 11,
        API_SAVE_STAGEs = 12,
        API_SAVE_SKILLs = 13,
        API_COMMIT_SAVE = 14,
        API_COMMIT_UPDATE_MISSION = 15,
        API_STEAL_DEVICE_FOR_CS = 16,
        API_RELOAD_DATA = 17,
        API_BEGIN_UPDATE = 18,
        API_STEAL_DEVICE_FOR_BU = 19,
        API_ITEM_GROW = 20,
        API_ITEM_MIX = 21,
        API_ITEM_ADVANCE = 22,
        API_ITEM_TRANS = 23,
        API_ITEM_SELL = 24,
        API_ITEM_EQUIP = 25,
        API_MISSIONS_UPDATE = 26,
        API_MISSION_GETREWARD = 27,
        API_SKILL_EQUIP = 28,
        API_SKILL_LEARN = 29,
        API_SKILL_STATUP = 30,
        API_LOAD_SHOP = 31,
        API_SHOP_PURCHASE = 32,
        API_CHARACTER_SELECT = 33,
        API_STAGE_START = 34,
        API_STAGE_RESULT = 35,
        API_PVE_STAGE_START = 36,
        API_PVE_STAGE_RESULT = 37,
        API_STAGE_RESULT_ITEM = 38,
        API_STAGE_RESULT_ITEM_COMMIT = 39,
        API_LOAD_FRIEND_GAME = 40,
        API_LOAD_FRIEND_INVITE = 41,
        API_FRIENDINVITE_GAME = 42,
        API_FRIEND = 43,
        API_FRIENDFIND = 44,
        API_FRIENDCHARLIST = 45,
        API_FRIENDDETAILINFO = 46,
        API_FRIENDRAID = 47,
        API_INVEN_LEVELUP = 48,
        API_ARENA_LOAD_CHARBASE = 49,
        API_ARENA_LOAD_CHARPOWERINFO = 50,
        API_1VS1ARENA_INFO = 51,
        API_1VS1ARENA_CHECK_FEE = 52,
        API_1VS1ARENA_START_PAYMENT = 53,
        API_1VS1ARENA_WAITING = 54,
        API_1VS1ARENA_BOT = 55,
        API_1VS1ARENA_CANCEL = 56,
        API_1VS1ARENA_RESULT = 57,
        API_1VS1ARENA_WIN_MAINTAIN = 58,
        API_LOAD_MAIL = 59,
        API_BOT_RIVIVAL = 60,
        API_CHARACTER_REVIVAL = 61,
        API_MAIL_GETREWARD = 62,
        API_SHOP_PURCHASE_PLATFORM = 63,
        API_LOAD_BANNER = 64,
        API_LOAD_BUTTON_IMG = 65,
        API_USE_ZIRO = 66,
        API_CHANGE_ACCID = 67,
        API_RANKING_CHARACTER = 68,
        API_RANKING_EQUIPMENT = 69,
        API_ITEM_LOCK = 70,
        API_GUILD_LOAD = 71,
        API_GUILD_RECOMMEND = 72,
        API_GUILD_SEARCH = 73,
        API_GUILD_LOAD_INVITE = 74,
        API_GUILD_SAVE_INVITE = 75,
        API_GUILD_CREATE = 76,
        API_GUILD_LOAD_MEMBER = 77,
        API_GUILD_SAVE_MEMBER = 78,
        API_GUILD_LOAD_CHARINFO = 79,
        API_GUILD_LOAD_RANK = 80,
        API_GUILD_LOAD_ASK = 81,
        API_GUILD_LOAD_USERINFO = 82,
        API_GUILD_LOAD_INVITE_FRIEND = 83,
        API_GUILD_LOAD_INVITE_FRIENDINFO = 84,
        API_GUILD_LOAD_REQUESTUSERINFO = 85,
        API_GUILD_LOAD_TERRITORYINFO = 86,
        API_GUILD_LOAD_TERRITORYRANK = 87,
        API_GUILD_LOAD_TERRIMEMBERRANK = 88,
        API_GUILD_LOAD_PLUNDERRESULT = 89,
        API_GUILD_SAVE_INFORMATION = 90,
        API_GUILD_TERRITORY_JOIN = 91,
        API_GUILD_TERRITORY_RESULT = 92,
        API_SAVE_STAGERESOURCE = 93,
        API_GUILD_PLUNDER_START = 94,
        API_GUILD_PLUNDER_RESULT = 95,
        API_GUILD_LOAD_SKILL = 96,
        API_LOAD_SENDGOLD_TARGETS = 97,
        API_LOAD_SENDGOLD_TARGET_INFO = 98,
        API_LOAD_SENDGOLD_TARGET_SEARCH = 99,
        API_LOAD_BUFF = 100,
        API_SAVE_BUFF = 101,
        API_SEND_GOLD = 102,
        API_LOAD_CHAT_GROUP = 103,
        API_LOAD_CHAT_MESSAGE = 104,
        API_LOAD_ARENA_CHAMPION = 105,
        API_LOAD_ARENA_CHAMPION_INFO = 106,
        API_ITEM_INFO = 107,
        API_SAVE_SCULPTURE_BUFF = 108,
        API_MYSTERY_LOAD_REWARD = 109,
        API_GUILD_SAVE_RECOMMANDTERRITORY = 110,
        API_DELETE_ACCOUNT = 111,
        API_SAVE_GUILD_NOTICE = 112,
        API_LOAD_GUILD_NOTICE = 113,
        API_CHEMI_PACKAGE = 114,
        API_LOAD_HALL_OF_HONOR = 115,
        API_HALL_OF_HONOR_DETAILINFO = 116,
        API_DAILY_PLUNDER_RANK = 117,
        API_PLUNDERPOINT_EXCHANGE = 118,
        API_OPTION_TRANS = 119,
        API_GEARSET_CHANGE = 120,
        API_LOAD_COSTUME = 121,
        API_COSTUME_EQUIP = 122,
        API_COSTUME_SELECT = 123,
        API_COSTUME_GROW = 124,
        API_COSTUME_MIX = 125,
        API_COSTUME_ADVANCE = 126,
        API_COSTUME_SELL = 127,
        API_COSTUME_PURCHASE = 128,
        API_COSTUME_PURCHASE_PLATFORM = 129,
        API_COSTUME_LOCK = 130,
        API_COSTUME_MODIFY = 131,
        API_COSTUME_MODIFY_ROLLBACK = 132,
        API_REINFORCE = 133,
        API_SAVE_CHAR_ANCIENT = 134,
        API_SAVE_ITEM_ANCIENT = 135,
        API_SAVE_RESOURCES_ANCIENT = 136,
        API_SAVE_LIBERATE_ANCIENT = 137,
        API_SAVE_PASSIVE_ANCIENT = 138,
        API_PLUNDER_DAILY_RANK = 139,
        API_PLUNDER_DAILY_TEAM_INFO = 140,
        API_PLUNDER_BATTLE_INFO = 141,
        API_CREATE_CHAR = 142,
        API_BEFOREHAND_LOAD_FRIEND = 143,
        API_CREATE_CHAR_LOAD_DATA = 144,
        API_ITEM_GROW_NEW = 145,
        Wait = 146,
        Next = 147,
        Completed = 148,
        Count = 149,
    };

    // The step's own name ("API_ITEM_GROW"); empty for a value outside the enumeration.
    static std::string_view GetStepName(STEP eSTEP);

    using ValueList = std::vector<engine::Value>;
    using CallbackList = std::vector<engine::Shared<engine::Callback>>;

    JQ_AccountCtrl();
    ~JQ_AccountCtrl() override;

    // The update road: every call that changes the account. A starter waits for it;
    // the road itself runs on the account controller and outlives the screen that
    // started it. Afterwards the call succeeded exactly when a_bDBSync() is true and
    // a_bAPIResultFail() is false, which is when onFinish ran. A call that waits behind
    // another road, or is refused before sending, leaves the running road's outcome
    // alone and writes its own only once no road runs.
    virtual engine::Routine APIUpdate(STEP eSTEP, engine::Shared<engine::Callback> onFinish,
                                      ValueList vPARAMs);
    // The begin-update call and then the road's own call; onFinish is not used.
    virtual engine::Routine BeginUpdate(STEP eSTEP, engine::Shared<engine::Callback> onFinish,
                                        ValueList vPARAMs);
    // Sends the call of the road's step and lets its handler move the step, until the
    // road is over or held; onFinish is not used.
    virtual engine::Routine UpdateToAPI(STEP eSTEP, engine::Shared<engine::Callback> onFinish,
                                        ValueList vPARAMs);
    virtual void OnAPI_BEGIN_UPDATE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // The take-over step's handler: the save road's reply check, retrying the same step.
    virtual void OnAPI_STEAL_DEVICE_FOR_BU(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                           std::string strERROR);
    // The two checks every update handler runs first, in this order; on failure each
    // holds the road in the retry box and answers false.
    bool OnAPI_UPATE_WWWRESULT_CHECK(const engine::Shared<engine::Json>& vRESULT, bool bERROR,
                                     const std::string& strERROR);
    bool OnAPI_UPATE_RESULT_CHECK(const engine::Shared<engine::Json>& vRESULT, bool bERROR,
                                  const std::string& strERROR);
    // Holds the road and shows the retry box: retry moves to eSTEP, ignore ends the
    // road (then runs vCancelDelegate). strMSG is already localized.
    void RetryUPDATE(const std::string& strMSG, STEP eSTEP, engine::Shared<engine::Callback> vCancelDelegate);
    // Button actions of the roads' boxes.
    void ResetSTEP(STEP eSTEP);
    void ResetStepSkip();
    // The usual completion callback of starters: tells the current screen.
    virtual void OnAPIUpdateComplete(STEP eSTEP, engine::Shared<engine::Callback> vResponseDelegate);
    bool IsSyncAPI() const;
    void PopupSyncAPI();
    void OnSyncAPI();
    // The sync box's cancel: the current screen undoes its pending change.
    void CancelSyncAPI();
    bool IsFullInventory(STEP eSTEP);
    void PopupFullInventory();
    void OnOpenInventory();
    void OnOpenConsecutivelyResult();

    // A box that holds the running road: input is switched on, the box opens on the
    // current screen and the step becomes `Wait`. Its buttons should be made with
    // RoadSTEP and RoadSkip; when it goes any other way (back key, scene change) while
    // the road still waits on it, the road ends as failed. None without a screen, and
    // then the road ends as failed at once.
    engine::Ref<engine::Object> HoldRoad(JQ_MBType eType, const std::string& strMSG,
                                         std::vector<std::string> vKEYs,
                                         std::vector<CallbackList> vDelegates);
    // Box buttons bound to the road running now: they move its step only while that
    // road is still held, so a box outliving its road just closes.
    engine::Shared<engine::Callback> RoadSTEP(STEP eSTEP);
    engine::Shared<engine::Callback> RoadSkip();
    void ResetRoadSTEP(int iRoadID, STEP eSTEP);
    void ResetRoadStepSkip(int iRoadID);
    // Switches the current screen's input on; every box a road opens comes after it.
    static void EnableScreenInput();

    // Road state.
    STEP a_eSTEP() const { return m_eSTEP; }
    void a_eSTEP(STEP eSTEP) { m_eSTEP = eSTEP; }
    bool a_bDBSync() const { return m_bDBSync; }
    void a_bDBSync(bool bValue) { m_bDBSync = bValue; }
    bool a_bAPIProcess() const { return m_bAPIProcess; }
    void a_bAPIProcess(bool bValue) { m_bAPIProcess = bValue; }
    bool a_bAPIResultFail() const { return m_bAPIResultFail; }
    // The last stage report was taken by the server (its experience stays credited).
    virtual bool a_bStageReportAccepted() const { return m_bStageReportAccepted; }
    void a_bAPIResultFail(bool bValue) { m_bAPIResultFail = bValue; }
    // Counts the roads that took the gate; the id of the one running now.
    int a_iRoadID() const { return m_iRoadID; }
    bool a_bAPI_STAGE_RESULT_MISSION() const { return m_bAPI_STAGE_RESULT_MISSION; }
    void a_bAPI_STAGE_RESULT_MISSION(bool bValue) { m_bAPI_STAGE_RESULT_MISSION = bValue; }
    bool a_bAPI_PVE_STAGE_RESULT() const { return m_bAPI_PVE_STAGE_RESULT; }
    void a_bAPI_PVE_STAGE_RESULT(bool bValue) { m_bAPI_PVE_STAGE_RESULT = bValue; }
    bool a_bAPI_STAGE_RESULT() const { return m_bAPI_STAGE_RESULT; }
    void a_bAPI_STAGE_RESULT(bool bValue) { m_bAPI_STAGE_RESULT = bValue; }
    std::int64_t a_lVerFILE() const { return m_lVerFILE; }
    std::int64_t a_lVerAPI() const { return m_lVerAPI; }

    // Roads of other parts, called by the screens.
    // The full account load; sets a_bDBSync() at its end.
    virtual engine::Routine Load(engine::Shared<engine::Callback> onFinish);
    engine::Routine Save(engine::Shared<engine::Callback> onFinish);
    virtual engine::Routine DoAPI_LOAD_MAIL(engine::Shared<engine::Callback> vDelegate);
    // Reports the missions' progress through the update road.
    virtual engine::Routine DoAPI_MISSIONS_UPDATE(engine::Shared<engine::Callback> vDelegate);
    engine::Routine DoAPI_DELETE_ACCOUNT();
    // Saves a stage's unsaved gold and experience through the update road; onFinish
    // runs whatever the outcome.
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

    // Resource properties; the 32-bit ones read the low 32 bits, which Low32 gives
    // already in int range.
    std::int64_t a_lGold() const { return GetResources(JQ_ResourceType::gold); }
    void a_lGold(std::int64_t lValue) { SetResources(JQ_ResourceType::gold, lValue); }
    std::int64_t a_lZiro() const { return GetResources(JQ_ResourceType::ziro); }
    void a_lZiro(std::int64_t lValue) { SetResources(JQ_ResourceType::ziro, lValue); }
    std::int64_t a_lFame() const { return GetResources(JQ_ResourceType::fame); }
    void a_lFame(std::int64_t lValue) { SetResources(JQ_ResourceType::fame, lValue); }
    std::int64_t a_lAdventurePoint() const { return GetResources(JQ_ResourceType::adv_point); }
    void a_lAdventurePoint(std::int64_t lValue) { SetResources(JQ_ResourceType::adv_point, lValue); }
    // Cut to 32 bits and widened again.
    std::int64_t a_lSuppressionPoint() const { return Low32(JQ_ResourceType::supp_point); }
    void a_lSuppressionPoint(std::int64_t lValue) { SetResources(JQ_ResourceType::supp_point, lValue); }
    int a_iFriendshipPoint() const { return static_cast<int>(Low32(JQ_ResourceType::friendship)); }
    void a_iFriendshipPoint(int iValue) { SetResources(JQ_ResourceType::friendship, iValue); }
    int a_iBoostGOLDPoint() const { return static_cast<int>(Low32(JQ_ResourceType::gold_boost)); }
    void a_iBoostGOLDPoint(int iValue) { SetResources(JQ_ResourceType::gold_boost, iValue); }
    int a_iBoostEXPPoint() const { return static_cast<int>(Low32(JQ_ResourceType::exp_boost)); }
    void a_iBoostEXPPoint(int iValue) { SetResources(JQ_ResourceType::exp_boost, iValue); }
    int a_iBoostITEMPoint() const { return static_cast<int>(Low32(JQ_ResourceType::item_boost)); }
    void a_iBoostITEMPoint(int iValue) { SetResources(JQ_ResourceType::item_boost, iValue); }
    int a_iBoostSUPPRESSIONPoint() const { return static_cast<int>(Low32(JQ_ResourceType::suppress_boost)); }
    void a_iBoostSUPPRESSIONPoint(int iValue) { SetResources(JQ_ResourceType::suppress_boost, iValue); }
    int a_iHPPotion() const { return static_cast<int>(Low32(JQ_ResourceType::hp_potion)); }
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
    static void a_eWeekEnd(std::array<engine::DayOfWeek, 2> eValue) { m_eWeekEnd = eValue; }

protected:
    void OnCreate() override;

    // The gate of the call roads: waits until no road runs, then takes it for a new
    // road (a new road id, a cleared outcome). Every road takes it before it moves the
    // step, so that no road ends or moves another.
    engine::Routine TakeRoad();
    // A call that never took the gate: waits until no road runs, then leaves its own
    // failed outcome for its starter.
    engine::Routine RefuseRoad();

private:
    // Registers the road's methods with the class registry.
    static void DescribeRoad(engine::ClassInfo& info);
    std::int64_t Low32(JQ_ResourceType eType) const;
    // The update road itself, always run on the account controller.
    engine::Routine UpdateRoad(STEP eSTEP, engine::Shared<engine::Callback> onFinish, ValueList vPARAMs);
    // The held road's box went without a button: the road ends as failed.
    bool IsRoadBoxDismissed() const;
    // After the take-over box: waits until the player has left this screen.
    engine::Routine HoldTakenOver();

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

    // Road state.
    STEP m_eSTEP = STEP::Count;
    bool m_bDBSync = true;
    bool m_bAPIProcess = false;
    bool m_bAPIResultFail = false;
    bool m_bAPI_STAGE_RESULT_MISSION = false;
    bool m_bAPI_PVE_STAGE_RESULT = false;
    bool m_bAPI_STAGE_RESULT = false;
    int m_iRoadID = 0;
    // The box the running road waits on, and whether it has had one.
    engine::Ref<engine::Object> m_vRoadBox;
    bool m_bRoadBoxOpen = false;

    // ---- Account tables, resource rows and item rows (JQ_AccountCtrl_Tables.cpp,
    // JQ_AccountCtrl_Resources.cpp, calls/JQ_AccountCtrl_ItemRows.cpp) ----
public:
    // The local account file: the data folder followed by "/Data.vorp".
    static std::string a_strDataPath();
    // Table readers: false for a missing table or a row that cannot be applied, after
    // the rows before it are applied.
    virtual bool LoadFromJSON(JQ_TableType eType, const engine::Json& vDATA);
    virtual bool LoadAccount(const engine::Json& vDATA);
    virtual bool LoadRESOURCEs(const engine::Json& vDATA);
    virtual bool LoadCHARs(const engine::Json& vDATA);
    virtual bool LoadITEMs(const engine::Json& vDATA);
    virtual bool LoadSTAGEs(const engine::Json& vDATA);
    virtual bool LoadSKILLs(const engine::Json& vDATA);
    virtual bool LoadMISSIONs(const engine::Json& vDATA);
    virtual bool LoadAncient(const engine::Json& vDATA);
    // A local file root: "table0", "table1" ... until one is missing or refused.
    virtual void LoadFromJSON(const engine::Json& vDATA);
    virtual void LoadFromFILE();
    // The local file is never written.
    virtual void SaveToFILE(std::int64_t lNewVersion);
    // Resource rows: replaces (or adds to) the amounts and charge times, then feeds
    // the gains of gold and halcon to the missions. A value that is not Base64 throws
    // before anything is applied.
    void OnAPI_RESOURCE_UPDATE(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR,
                               bool bAddResource);
    // Item rows; false when the update road's retry box has been opened.
    bool OnAPI_ITEM_UPDATE(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR,
                           bool bAllRelease, std::int64_t lReleaseGUID);
    bool OnAPI_ITEM_ADD(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR);
    bool OnAPI_ITEM_DELETE(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR);
    // The shared handler of grow, mix, advance, transcend and equip, by the road step.
    void OnAPI_ITEM_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_ITEM_GROW(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_ITEM_MIX(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_ITEM_ADVANCE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_ITEM_TRANS(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_ITEM_EQUIP(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // The selected character's item with that serial number; none without one.
    engine::Shared<JQ_ItemBase> GetItem(std::int64_t lGUID) const;
    void DeleteItem(std::int64_t lGUID);
    // Registers the item handlers with the class registry.
    static void DescribeItemRows(engine::ClassInfo& info);
    // The "Type" of a resource row: read whole, its low 32 bits.
    static JQ_ResourceType ReadResourceType(const engine::Json& vRow);

private:
    // The character of a row's "Slot Index"; none for a slot out of range or empty.
    engine::Shared<JQ_CharacterDB> RowCharacter(const engine::Json& vRow) const;
    // Empties both resource maps once the login names another account or world.
    void ForgetOtherAccountResources();
    void RetryItemRows();
    void ReportItemRow(const engine::Shared<JQ_ItemBase>& vITEM, bool bLastRow);

    std::int64_t m_lResourceSerialNO = 0;
    std::string m_strResourceGameDB;
    int m_iResourceWorldID = 0;
    // ---- end of account tables and rows ----

    // ---- Save road and update road dispatch (JQ_AccountCtrl_Save.cpp,
    // JQ_AccountCtrl_Dispatch.cpp) ----
public:
    // Walks the save's steps; only Save calls it. Sends nothing while offline.
    virtual engine::Routine SaveToAPI(std::int64_t lNewVersion);
    // One table upload each, built once and resent as it stands; SaveToAPI calls them.
    virtual engine::Routine DoAPI_SAVE_RESOURCEs();
    virtual engine::Routine DoAPI_SAVE_CHARs();
    virtual engine::Routine DoAPI_SAVE_ITEMs();
    virtual engine::Routine DoAPI_SAVE_STAGEs();
    virtual engine::Routine DoAPI_SAVE_SKILLs();
    // Hands the server clock to the local-file hook; sends nothing.
    void SaveToLocal();
    virtual void OnAPI_BEGIN_SAVE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_COMMIT_SAVE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_STEAL_DEVICE_FOR_BS(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                           std::string strERROR);
    virtual void OnAPI_STEAL_DEVICE_FOR_CS(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                           std::string strERROR);
    virtual void OnAPI_SAVE_ACCOUNT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_SAVE_RESOURCEs(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                      std::string strERROR);
    virtual void OnAPI_SAVE_CHARs(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_SAVE_ITEMs(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_SAVE_STAGEs(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_SAVE_SKILLs(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // The save road's check of one reply (an empty node is a missing one): false when it
    // passed and the step is eNEXT, true when the save retry box holds the road at eRetry.
    bool OnAPI_SAVE(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR, STEP eRetry,
                    STEP eNEXT);
    // The same for every reply under "DATA" of a table reply, up to the first failure.
    void OnAPI_SAVE_JSON(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR, STEP eRetry,
                         STEP eNEXT);
    // Holds the road in the save retry box (strMSG already localized): retry moves to
    // eSTEP, ignore ends the road and marks the account out of step.
    void RetrySAVE(const std::string& strMSG, STEP eSTEP);
    // Costume mix and costume store purchase: both reply checks, then the road goes on.
    void OnAPI_COSTUME_MIX(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_COSTUME_PURCHASE_PLATFORM(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR);

private:
    // Registers the save road's and the dispatch's handlers with the class registry.
    static void DescribeSaveAndDispatch(engine::ClassInfo& info);
    // Save past its clock reading, run on the account so it outlives its starter.
    engine::Routine SaveRoad(std::int64_t lNewVersion, engine::Shared<engine::Callback> onFinish);
    engine::Routine SaveTable(STEP eSTEP, engine::Shared<engine::Callback> vHandler, engine::Json vROWs);
    // The device box of begin save and commit save; continue moves to eSTEAL.
    void PopupSaveDevice(STEP eSTEAL);
    // Forgets a box that no longer holds the road; ends the save when its box went
    // without a button.
    void CheckSaveHold();
    // ---- end of save road and dispatch ----

    // ---- Load road, login sequence, account deletion and id change (JQ_AccountCtrl_Load.cpp,
    // JQ_AccountCtrl_Login.cpp, JQ_AccountCtrl_Account.cpp, calls/JQ_AccountCtrl_Chat.cpp) ----
public:
    // The load road's engine: sends the call of the current step and lets its handler
    // move the step, until the step is Completed. Entered from outside any road it waits
    // for the gate and holds it for its run, so it never moves another road's step; a
    // road that holds the gate runs it through RunInRoad (the save road's reload step
    // hands its gate over by itself, and a road that has handed it over may do so again
    // between its runs). Nothing happens offline.
    virtual engine::Routine LoadFromAPI(STEP eSTEP, engine::Ref<engine::Object> vWaitUI, ValueList vPARAMs);
    // The guarded entry of one load-road call: waits while another road runs (hiding
    // vWaitUI while the last call is marked failed), then runs the engine holding the gate.
    virtual engine::Routine LoadStepFromAPI(STEP eSTEP, engine::Ref<engine::Object> vWaitUI,
                                            ValueList vPARAMs);
    // Starts a routine of the road that holds the gate now, on the account: a load-road
    // engine that it enters at once runs inside that road instead of waiting for it.
    engine::RoutineHandle RunInRoad(engine::Routine vRoutine);
    // The load road's retry boxes (strMSG already localized). Both mark the call failed
    // until it is sent again; retry resends eSTEP, quit quits, ignore ends the call.
    void RetryLOAD(const std::string& strMSG, STEP eSTEP);
    void RetryLOAD_UI(const std::string& strMSG, STEP eSTEP);
    // The nickname prompt; its OK hands the prompt's input label to ResetNICKNAME, which
    // sends the name while the road still waits on that prompt.
    void RetryNICKNAME(const std::string& strMSG);
    void OnFilterNICKNAME(const std::string& strMSG);
    void ResetNICKNAME(engine::Ref<engine::Component> vINPUT);
    // Reloads the account data and the costumes after a character was created, then
    // runs vResponse when the data were read.
    virtual engine::Routine DoAPI_CREATE_CHAR_LOAD_DATA(engine::Shared<engine::Callback> vResponse);
    // The shop data load and the store set-up that the login runs.
    virtual engine::Routine LoadShopDataFromAPI(engine::Ref<engine::Object> vWaitUI);
    virtual engine::Routine InitIAP();
    // The chat groups, through the engine; onFinish runs afterwards when given.
    engine::Routine DoAPI_LOAD_CHAT_GROUP(engine::Shared<engine::Callback> onFinish);
    // Handlers of the login sequence.
    virtual void OnAPI_LOGIN(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_LOAD_NICKNAME(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_SAVE_NICKNAME(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_LOAD_ACCOUNT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_CHANGE_DEVICE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_LOAD_DATA(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_CREATE_CHAR_LOAD_DATA(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR,
                                             engine::Shared<engine::Callback> vResponse);
    // Account deletion's handler, run by the update road.
    virtual void OnAPI_DELETE_ACCOUNT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                      std::string strERROR);
    // Binds the guest account to a sign-in provider's id; the server's answer becomes
    // the identity, and the sign-in manager goes on once it has answered.
    engine::Routine DoAPI_CHANGE_ACCID(std::string strNewID, JQ_AccountType eNewType);
    void OnAPI_CHANGE_ACCID(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);

private:
    // Frees the gate a road took when its routine is unwound before it ends.
    class RoadGate;
    // Registers the load road's and the account calls' methods with the class registry.
    static void DescribeLoad(engine::ClassInfo& info);
    // LoadStepFromAPI and LoadFromAPI past their start; run on the account when entered
    // from outside a road, so that they outlive their starter.
    engine::Routine LoadStepRoad(STEP eSTEP, engine::Ref<engine::Object> vWaitUI, ValueList vPARAMs);
    engine::Routine LoadRun(STEP eSTEP, engine::Ref<engine::Object> vWaitUI, ValueList vPARAMs, bool bInRoad);
    // Sends the call of one load-road step and runs its handler; a step whose handler
    // is not there, or does not move the step, ends as failed.
    engine::Routine SendLoadStep(STEP eSTEP, ValueList vPARAMs);
    // The data reply's table pairs, read in order; false at the first refused pair.
    bool LoadTablePairs(const engine::Json& vRESULT);
    // Holds the road on a box that is not a message box of its own (maintenance box,
    // nickname prompt): the road ends as failed when vBox goes without an answer.
    void HoldRoadOn(engine::Ref<engine::Object> vBox);
    void OpenNicknamePrompt(const std::string& strMSG);

    // Set by RunInRoad for the engine run it starts at once.
    bool m_bLendRoad = false;
    // The road that last handed its gate to an engine run; it may hand it again
    // between its runs.
    int m_iLoadRoadID = 0;
    // The last load-road run ended because its box went without an answer.
    bool m_bLoadAbandoned = false;
    // The response of the creation reload, kept once its data were read.
    engine::Shared<engine::Callback> m_vReloadResponse;
    // ---- end of load road and account calls ----

    // ---- Store purchase forwarding (calls/JQ_AccountCtrl_StorePurchase.cpp) ----
public:
    // Forward a paid store purchase with the values of its pending entry; the entry
    // leaves the pending-purchase file only when the server has answered for it.
    // vFinishResponse runs only when the shop-row purchase was granted.
    virtual engine::Routine DoAPI_SHOP_PURCHASE_PLATFORM(std::string strGameDB, std::int64_t lSerialNo,
                                                         std::int64_t lCharNo, int iClassCode, int iShopID,
                                                         int iGroupID, std::string strSKU,
                                                         std::string strAppID, std::string strTXID,
                                                         std::string strReceipt,
                                                         engine::Shared<engine::Callback> vFinishResponse);
    virtual engine::Routine DoAPI_SETITEM(std::string strGameDB, std::int64_t lCharNo, int iShopID,
                                          int iSetGroup, std::uint8_t btSetID, std::string strSKU,
                                          std::string strTXID, std::string strReceipt);
    // Reply of the set-package call: the granted gear, or the box of a refusal.
    void OnAPI_SETITEM(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // The closing box's button: offers the next pending purchase of this player.
    void OnLoadLocalReceipt();

private:
    static void DescribeStore(engine::ClassInfo& info);
    // After a forwarded purchase was granted: the payment report, the pending entry
    // removed and the closing box.
    void CloseStorePurchase(int iShopID, const std::string& strSKU, bool bPackage);
    // ---- end of store purchase forwarding ----

    // ---- Stage, buff and character calls (calls/JQ_AccountCtrl_Stage.cpp,
    // calls/JQ_AccountCtrl_Buff.cpp, calls/JQ_AccountCtrl_Character.cpp) ----
public:
    // Admits the selected character to a stage and charges its costs; onFinish runs
    // only when the call succeeded.
    virtual engine::Routine DoAPI_STAGE_START(int iStageID, bool bGoldBoost, bool bEXPBoost, bool bItemBoost,
                                              int iSuppBoost, int iHPCost, int iAPCost, int iDPCost,
                                              bool bTutorial, engine::Shared<engine::Callback> onFinish);
    virtual engine::Routine DoAPI_PVE_STAGE_START(int iStageID, JQ_ShopGoodsType eType, int iRate,
                                                  bool bTutorial, engine::Shared<engine::Callback> onFinish);
    // Reports a story stage or a sweep; onFinish runs after a failed report too, once
    // the experience the server did not take is taken back.
    virtual engine::Routine DoAPI_STAGE_RESULT(bool bSubjugateType, bool bSuccess, int iStageID,
                                               int iRepeatCount, int iSecond, std::int64_t lGold,
                                               std::int64_t lEXP, bool bTutorial,
                                               engine::Shared<engine::Callback> onFinish);
    virtual engine::Routine DoAPI_PVE_STAGE_RESULT(int iStageID, bool bSuccess,
                                                   engine::Shared<engine::Callback> onFinish);
    void OnAPI_STAGE_START(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_PVE_STAGE_START(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_STAGE_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_STAGE_RESULT_ITEM(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_STAGE_RESULT_ITEM_COMMIT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR);
    void OnAPI_SAVE_STAGERESOURCE_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR);
    void OnAPI_PVE_STAGE_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    const std::array<float, 4>& a_fPartyShareRate() const { return m_fPartyShareRate; }
    void a_iUsePotionCount(int iValue) { m_iUsePotionCount = iValue; }

    // Buffs ride the load road; onFinish runs only when the call's own reply was good.
    virtual engine::Routine DoAPI_LOAD_BUFF(engine::Shared<engine::Callback> onFinish);
    virtual engine::Routine DoAPI_SAVE_BUFF(JQ_BuffState eAction, JQ_BuffType eBuff, int iValue,
                                            engine::Shared<engine::Callback> onFinish);
    virtual engine::Routine DoAPI_SCULPTURE_BUFF(int iShopID);
    virtual engine::Routine DoAPI_CHARACTER_REVIVAL(std::int64_t lPay);
    void OnAPI_LOAD_BUFF(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_SAVE_BUFF(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_SAVE_SCULPTURE_BUFF(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_CHARACTER_REVIVAL(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);

    // onFinish runs only when the call succeeded; a failure releases the character
    // screen's back key.
    virtual engine::Routine DoAPI_CHARACTER_SELECT(std::uint8_t btSlotID,
                                                   engine::Shared<engine::Callback> onFinish);
    virtual engine::Routine DoAPI_CREATE_CHAR(std::uint8_t btSlotID, JQ_InfluenceType eInfluenceType,
                                              JQ_ElementType eElement,
                                              engine::Shared<engine::Callback> onFinish);
    void OnAPI_CHARACTER_SELECT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_CREATE_CHAR(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);

private:
    static void DescribeStage(engine::ClassInfo& info);
    static void DescribeBuff(engine::ClassInfo& info);
    static void DescribeCharacter(engine::ClassInfo& info);
    // A refusal with a box of its own: the road waits for its OK.
    void HoldRefusal(const char* strKEY, bool bTimer);

    // The stage report itself was accepted in the running stage result road.
    bool m_bStageReportAccepted = false;
    // ---- end of stage, buff and character calls ----

    // ---- Costume load, costume rows and costume calls; item equipment, lock, sale,
    // inventory and growth calls (calls/JQ_AccountCtrl_Costume.cpp,
    // calls/JQ_AccountCtrl_CostumeCalls.cpp, calls/JQ_AccountCtrl_Equip.cpp,
    // calls/JQ_AccountCtrl_Growth.cpp) ----
public:
    // Reloads every costume of the account behind a wait popup; onFinish runs
    // afterwards whatever the outcome.
    virtual engine::Routine DoAPI_LOAD_COSTUME(engine::Shared<engine::Callback> onFinish);
    void OnAPI_LOAD_COSTUME(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // Costume rows of replies. False (or none) when the update road's retry box has
    // been opened; the rows before the failing one stay applied.
    bool OnAPI_COSTUME_UPDATE(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR);
    std::optional<std::vector<engine::Shared<JQ_CostumeItem>>>
    OnAPI_COSTUME_ADD(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR);
    bool OnAPI_COSTUME_DELETE(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR);
    // The first costume of slots 0 to 2 with that GUID; none without one.
    engine::Shared<JQ_CostumeItem> GetCostume(std::int64_t lGUID) const;
    void DeleteCostume(std::int64_t lGUID);
    // A finished text in a one-button box; the road ends.
    void OnCostumeAPIErrorMSG(const std::string& strMSG);
    // Result checks of "table0" for the select and grow calls; false once reported.
    bool CheckCostumeSelectResult(const engine::Json& vRESULT);
    bool CheckCostumeReinforce(const engine::Json& vRESULT);

    virtual engine::Routine DoAPI_COSTUME_EQUIP(JQ_GearSetType eGearSetType, std::int64_t lEquipSerialNo,
                                                std::int64_t lReleaseSerialNo, std::uint8_t btSlotIndex,
                                                engine::Shared<engine::Callback> onFinish);
    virtual engine::Routine DoAPI_COSTUME_SELECT(std::uint8_t btIndex, std::int64_t lSelectSerialNo,
                                                 std::int64_t lReleaseSerialNo, std::uint8_t btSelectType,
                                                 engine::Shared<engine::Callback> onFinish);
    virtual engine::Routine DoAPI_COSTUME_GROW(int iUpgrade, std::int64_t lSerialNo,
                                               engine::Shared<engine::Callback> vResponse);
    virtual engine::Routine DoAPI_COSTUME_MIX(std::int64_t lBaseSerialNo, std::int64_t lMatSerialNo,
                                              engine::Shared<engine::Callback> onFinish);
    virtual engine::Routine DoAPI_COSTUME_ADVANCE(std::int64_t lBaseSerialNo,
                                                  engine::Shared<engine::Callback> onFinish);
    virtual engine::Routine DoAPI_COSTUME_SELL(std::vector<std::int64_t> lBaseSerialNo,
                                               engine::Shared<engine::Callback> onFinish);
    virtual engine::Routine DoAPI_COSTUME_PURCHASE(int iShopID, engine::Shared<JQ_CharacterDB> vCharDB,
                                                   engine::Shared<engine::Callback> vPurchaseResponse);
    virtual engine::Routine DoAPI_COSTUME_PURCHASE_PLATFORM(std::string strGameDB, std::int64_t lSerialNo,
                                                            std::int64_t lCharNo, int iClassCode, int iShopID,
                                                            int iGroupID, std::string strSKU,
                                                            std::string strAppID, std::string strTXID,
                                                            std::string strReceipt);
    virtual engine::Routine DoAPI_COSTUME_LOCK(std::int64_t lGUID, std::uint8_t btLocked,
                                               engine::Shared<engine::Callback> vOnFinish);
    void OnAPI_COSTUME_EQUIP(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_COSTUME_SELECT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_COSTUME_GROW(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                            engine::Shared<engine::Callback> vResponse);
    void OnAPI_COSTUME_ADVANCE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_COSTUME_SELL(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                            engine::Shared<engine::Callback> vResponse);
    void OnAPI_COSTUME_PURCHASE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                engine::Shared<engine::Callback> vResponse);
    void OnAPI_COSTUME_LOCK(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);

    // Item sale, equipment, lock, inventory enlargement and gear-set change.
    virtual engine::Routine DoAPI_ITEM_SELL(int iMatCount, std::vector<std::int64_t> vMatSerialNo);
    virtual engine::Routine DoAPI_ITEM_EQUIP(bool bAllRelease, std::int64_t lEquipSerialNo,
                                             std::int64_t lReleaseSerialNo);
    virtual engine::Routine DoAPI_SHIFTITEM_EQUIP(std::int64_t lEquipSerialNo, std::int64_t lReleaseSerialNo,
                                                  engine::Shared<engine::Callback> vFinish);
    virtual engine::Routine DoAPI_ITEM_LOCK(engine::Ref<JQ_DetailinfoCtrl> vCtrl,
                                            engine::Ref<engine::Object> vObj,
                                            engine::Shared<JQ_GearItem> vITEM);
    virtual engine::Routine DoAPI_INVEN_LEVELUP(engine::Shared<engine::Callback> onFinish);
    virtual engine::Routine DoAPI_GEARSET_CHANGE(std::uint8_t btIndex, std::uint8_t btCostumeCharIndex,
                                                 engine::Shared<engine::Callback> onFinish);
    virtual engine::Routine DoAPI_GEARSET_CHANGE(std::uint8_t btIndex,
                                                 engine::Shared<engine::Callback> onFinish);
    void OnAPI_ITEM_SELL(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // lSerialNo is the item the call named; a reply about another item changes nothing.
    void OnAPI_ITEM_LOCK(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                         std::int64_t lSerialNo);
    void OnAPI_INVEN_LEVELUP(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_GEARSET_CHANGE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);

    // Item growth.
    virtual engine::Routine DoAPI_ITEM_GROW(bool bCash, bool bTutorial, std::int64_t lBaseSerialNo,
                                            int iMatCnt, std::vector<std::int64_t> vMatSerialNo);
    virtual engine::Routine DoAPI_ITEM_GORW_NEW(bool bCash, bool bTutorial, std::int64_t lBaseSerialNo,
                                                int iMatCnt, std::string strMatIDs,
                                                engine::Ref<engine::Object> vWaitUI);
    virtual engine::Routine DoAPI_ITEM_MIX(std::int64_t lBaseSerialNo, std::int64_t lMatSerialNo);
    virtual engine::Routine DoAPI_ITEM_ADVANCE(std::int64_t lBaseSerialNo, std::int64_t lMatSerialNo);
    virtual engine::Routine DoAPI_ITEM_TRANS(std::int64_t lBaseSerialNo, std::int64_t lMatSerialNo);
    virtual engine::Routine DoAPI_REINFORCE(std::int64_t lGUID, int iTicket1, int iTicket2,
                                            std::uint8_t btBack);
    virtual engine::Routine DoAPI_OPTION_TRANS(std::int64_t lBaseSerialNo, std::int64_t lMatSerialNo,
                                               std::uint8_t btBaseOption, std::uint8_t btMatOption);
    void OnAPI_ITEM_GROW_NEW(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_REINFORCE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_OPTION_TRANS(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);

private:
    static void DescribeCostume(engine::ClassInfo& info);
    static void DescribeEquip(engine::ClassInfo& info);
    static void DescribeGrowth(engine::ClassInfo& info);
    void RetryCostumeRows();
    // The starters' shared tail: the road, then the callback when the call's own
    // outcome allows it.
    engine::Routine RunCostumeCall(STEP eSTEP, ValueList vPARAMs, engine::Shared<engine::Callback> onFinish,
                                   bool bAlways);
    // ---- end of costume and item calls ----

    // ---- Shop, mission, skill, ancient-force and costume modify calls
    // (calls/JQ_AccountCtrl_Shop.cpp, calls/JQ_AccountCtrl_Missions.cpp,
    // calls/JQ_AccountCtrl_Skill.cpp, calls/JQ_AccountCtrl_Ancient.cpp,
    // calls/JQ_AccountCtrl_CostumeModify.cpp) ----
public:
    void OnAPI_LOAD_SHOP(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // Buys a shop row with in-game currency; OnFinish reaches the shop screen only
    // when the purchase was granted.
    virtual engine::Routine DoAPI_SHOP_PURCHASE(int iShopID, engine::Shared<engine::Callback> OnFinish);
    // Also the reply of a forwarded store purchase.
    void OnAPI_SHOP_PURCHASE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // Draws a mystery box; the draw goes to the current screen's box.
    virtual engine::Routine DoAPI_MYSTERY_LOAD_REWARD(int iShopID);
    void OnAPI_MYSTERY_LOAD_REWARD(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_MISSIONS_UPDATE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_COMMIT_UPDATE_MISSION(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // Mission rows of a reply; false when it opened the update road's retry box.
    bool OnAPI_MISSION_UPDATE(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR);

    // Skill calls of the selected character; each ends when its road has ended.
    virtual engine::Routine DoAPI_SKILL_LEARN(engine::Shared<JQ_CharSkillBase> vSkillBase,
                                              std::uint8_t btUseCost);
    virtual engine::Routine DoAPI_SKILL_EQUIP(engine::Shared<JQ_CharSkillBase> vSkillBase, bool isEquip);
    virtual engine::Routine DoAPI_SKILL_STATUP(engine::Shared<JQ_CharSkillBase> vSkillBase,
                                               std::uint8_t btStatIndex, std::uint8_t btCostType,
                                               bool bTutorial);
    void OnAPI_SKILL_EQUIP(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_SKILL_LEARN(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_SKILL_STATUP(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // The shared handler of the three, by the road's step.
    void OnAPI_SKILL_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // Skill rows; true when every row was applied, else the retry box is open and the
    // rows before the bad one stay applied.
    bool OnAPI_SKILL_EQUIP_UPDATE(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR);
    bool OnAPI_SKILL_LEARN_UPDATE(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR);
    bool OnAPI_SKILL_STATUP_UPDATE(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR);

    // Ancient-force calls of the selected character. vResponse runs from the reply
    // handler, only after a success with rows, once they are written; the road is
    // given no completion of its own.
    virtual engine::Routine DoAPI_SAVE_CHAR_ANCIENT(int iSetGroupID, bool useTicket,
                                                    engine::Shared<engine::Callback> vResponse);
    // Ten item GUIDs, one per equip part.
    virtual engine::Routine DoAPI_SAVE_ITEM_ANCIENT(int iSetGroupID, JQ_AncientPartFlag eRegPart,
                                                    std::vector<std::int64_t> iReleaseGroupID,
                                                    engine::Shared<engine::Callback> vResponse);
    // Three amounts.
    virtual engine::Routine DoAPI_SAVE_RESOURCES_ANCIENT(int iSetGroupID,
                                                         std::vector<std::int64_t> lResourcesValue,
                                                         engine::Shared<engine::Callback> vResponse);
    virtual engine::Routine DoAPI_SAVE_LIBERATE_ANCIENT(int iSetGroupID,
                                                        engine::Shared<engine::Callback> vResponse);
    // Five group ids.
    virtual engine::Routine DoAPI_SAVE_PASSIVE_ANCIENT(JQ_AncientPassiveFlag btAncientPassive,
                                                       std::vector<int> iGroupIDs,
                                                       JQ_InfluenceType eCategoryType,
                                                       engine::Shared<engine::Callback> vResponse);
    void OnAPI_SAVE_CHAR_ANCIENT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                 engine::Shared<engine::Callback> vResponse);
    void OnAPI_SAVE_ITEM_ANCIENT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                 engine::Shared<engine::Callback> vResponse);
    void OnAPI_SAVE_RESOURCES_ANCIENT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                      engine::Shared<engine::Callback> vResponse);
    void OnAPI_SAVE_LIBERATE_ANCIENT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                     engine::Shared<engine::Callback> vResponse);
    void OnAPI_SAVE_PASSIVE_ANCIENT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                    engine::Shared<engine::Callback> vResponse);

    // Re-rolls (modify) or restores (rollback, with the three values to restore) the
    // applied parts or the stat types of a costume. vResponse runs only on success: after
    // a modify with the three new values as its first parameter.
    virtual engine::Routine DoAPI_COSTUME_MODIFY(std::int64_t lTargetID, std::uint8_t btModifyType,
                                                 engine::Shared<engine::Callback> vResponse);
    virtual engine::Routine DoAPI_COSTUME_MODIFY_ROLLBACK(std::int64_t lTargetID, std::uint8_t btModifyType,
                                                          std::vector<int> iIDs,
                                                          engine::Shared<engine::Callback> vResponse);
    void OnAPI_COSTUME_MODIFY(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                              engine::Shared<engine::Callback> vResponse);
    void OnAPI_COSTUME_MODIFY_ROLLBACK(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR, engine::Shared<engine::Callback> vResponse);

private:
    enum class SkillRowKind : std::uint8_t { Equip, Learn, StatUp };

    static void DescribeCostumeModify(engine::ClassInfo& info);
    // The result handling both modify replies share; true when the rows are to be read.
    bool CostumeModifyCheck(const engine::Shared<engine::Json>& vRESULT, bool bERROR,
                            const std::string& strERROR);
    // The call failed: the road ends and the screen takes input again.
    void CostumeModifyFail();

    static void DescribeAncient(engine::ClassInfo& info);
    // The checks every ancient-force reply runs first; true when its rows are to be
    // written, else the road is over or held and the screen's input is on.
    bool AncientReplyCheck(const engine::Shared<engine::Json>& vRESULT, bool bERROR, STEP eSTEP);
    // Ends the road of a written reply and runs the caller's callback.
    void AncientReplyDone(const engine::Shared<engine::Callback>& vResponse);

    static void DescribeShop(engine::ClassInfo& info);
    static void DescribeMissions(engine::ClassInfo& info);
    static void DescribeSkills(engine::ClassInfo& info);
    // Holds the road on a box of a refused call: input on, the call failed, step Wait
    // until a button moves it. Without a screen the road ends at once.
    void HoldCallBox(JQ_MBType eType, const char* strKEY, std::vector<std::string> vKEYs,
                     std::vector<CallbackList> vDelegates, bool bTimer);
    bool ApplySkillRows(const engine::Json& vRows, SkillRowKind eKind);
    // ---- end of shop, mission, skill, ancient-force and costume modify calls ----

    // ---- Social calls: call frame, guild load, friend lists, mail, banners
    // (calls/JQ_AccountCtrl_Social.cpp, _Guild.cpp, _Friend.cpp, _Mail.cpp, _Banner.cpp) ----
public:
    // Text the player typed, form-encoded for a request value (a blank as "+").
    static std::string EscapeUserText(std::string_view strText);
    // The same for a text of several lines: each line feed goes as backslash and "n",
    // carriage returns are dropped.
    static std::string EscapeMultiLineText(std::string_view strText);
    // The member of the player's own guild list with that account number; none
    // without one or before any member load.
    engine::Shared<JQ_GuildMember> GetGuildMember(std::int64_t lSerialNo) const;
    engine::Shared<JQ_GuildMember> a_vMyGuildMember() const { return GetGuildMember(m_lSerialNO); }
    // The guild load through the update road; vResultDelegate runs after a good reply.
    engine::Routine DoAPI_GUILD_LOAD(engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_LOAD(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                          engine::Shared<engine::Callback> vResultDelegate);
    // The one-button box of a refused guild call; it ends the call.
    void OnGuildErrorMessage(const std::string& strMsgKEY);
    // The friend list; vResponse gets the friends (slot 0) once their classes are in.
    virtual engine::Routine DoAPI_LOAD_FRIEND_GAME(engine::Shared<engine::Callback> onFinish,
                                                   engine::Shared<engine::Callback> vResponse);
    // Received and sent requests and recommended players, for the open friend screen.
    virtual engine::Routine DoAPI_LOAD_FRIEND_INVITE(engine::Shared<engine::Callback> onFinish);
    // The hub's check for pending requests.
    engine::Routine DoAPI_BEFOREHAND_LOAD_FRIEND();
    // Finds a player by nickname; the reply offers the friend invitation.
    virtual engine::Routine DoAPI_FRIENDFIND(std::string strGameDB, std::string strNickName,
                                             engine::Shared<engine::Callback> onFinish);
    // A game-friend invitation (action 0) or its answer to that account.
    virtual engine::Routine DoAPI_FRIENDINVITE_GAME(std::uint8_t btAction, std::int64_t lFriendAccNo,
                                                    engine::Shared<engine::Callback> onFinish);
    // A friendship point (btAction 0) to, or the deletion (1) of, friend lFriendID;
    // onResponse is the reply's response callback, onFinish runs when the road ends.
    virtual engine::Routine DoAPI_FRIEND(std::uint8_t btAction, std::uint8_t btType, std::int64_t lFriendID,
                                         std::uint8_t btFriendType, std::string strFriendSnsID,
                                         engine::Shared<engine::Callback> onResponse,
                                         engine::Shared<engine::Callback> onFinish);
    // Another player's current character in full; onFinish gets the nine values
    // (gear, skills, costumes, ancient forces, EXP, class, guild name, guild symbol,
    // gear set) and runs only for a good reply.
    virtual engine::Routine DoAPI_FRIENDDETAILINFO(std::int64_t lFriendNo, int iGameDB,
                                                   engine::Shared<engine::Callback> onFinish);
    // The raid companion notice; nothing reads its reply.
    virtual engine::Routine DoAPI_FRIEND_RAID(std::int64_t lFriendNo,
                                              engine::Shared<engine::Callback> onFinish);
    // Receives the selected mails; vCtrl shows the result.
    engine::Routine DoAPI_MAIL_GETREWARD(engine::Ref<JQ_LetterBoxCtrl> vCtrl,
                                         engine::Shared<engine::Callback> onFinish);
    // The players gold can be sent to; onFinish gets them (slot 0) once per game
    // database as their levels come in.
    virtual engine::Routine DoAPI_LOAD_SENDGOLD_TARGETS(engine::Shared<engine::Callback> onFinish);
    // One player by nickname on strGameDB (or the database the server names);
    // onFinish gets a one-row list (slot 0) when found.
    virtual engine::Routine DoAPI_LOAD_SENDGOLD_TARGET_SEARCH(std::string strGameDB,
                                                              std::string strSearchUserName,
                                                              engine::Shared<engine::Callback> onFinish);
    // Sends a gold gift (kinds 100, 101) or returns a received one (102, 103, lMailNo
    // naming it); onFinish runs when the call did not fail.
    virtual engine::Routine DoAPI_SEND_GOLD(JQ_MailType eMailType, std::string strMailType,
                                            std::int64_t lTargetNo, std::string strTitle, std::string strMSG,
                                            int iResourceID, int iShopID, int iCount, std::int64_t lMailNo,
                                            engine::Shared<engine::Callback> onFinish);
    // One page of the character ranking (btType 0: all classes, else that class) into
    // the open ranking window.
    engine::Routine DoAPI_RANKING_CHARACTER(std::int64_t lCharNo, std::uint8_t btType, int iPage);
    // One page of the ranking of equipment part btType into the open ranking window.
    engine::Routine DoAPI_RANKING_EQUIPMENT(std::int64_t lCharNo, std::int64_t lItemNo, std::uint8_t btType,
                                            int iPage);
    // One item of another player (strGameDB its owner's database), shown in its popup.
    engine::Routine DoAPI_ITEM_INFO(std::string strGameDB, std::int64_t lItemNo);
    // The hall of honor of a category; vResponse gets the own row (slot 1) and the rows
    // (slot 2).
    engine::Routine DoAPI_LOAD_HALL_OF_HONOR(JQ_HallOfHonorCategoryType eTYPE,
                                             engine::Shared<engine::Callback> vResponse);
    // An honored character in full; vResponse gets gear, skills, costumes, ancient
    // forces, guild name, guild symbol and gear set (slots 0 to 6).
    engine::Routine DoAPI_HALL_OF_HONOR_DETAILINFO(std::string strGameDB, std::int64_t lCharNo,
                                                   engine::Shared<engine::Callback> vResponse);
    // One page of the guild ranking; vResultDelegate gets the rows, the own guild's
    // rank, its honor, the player's honor, the seconds to the refresh and the member
    // count (slots 0 to 5).
    virtual engine::Routine DoAPI_GUILD_LOAD_RANK(int iPage,
                                                  engine::Shared<engine::Callback> vResultDelegate);
    void a_iLevelupMail(int iValue) { m_iLevelupMail = iValue; }
    // Web records of the shop's banners and package pictures, after the shop data.
    virtual engine::Routine DoAPI_LOAD_BANNER(engine::Shared<engine::Callback> onFinish);
    // Web records of the hub's buttons, popups, packages, links and text table.
    virtual engine::Routine DoAPI_LOAD_BUTTON_IMG(engine::Shared<engine::Callback> onFinish, bool bUseWaitUI);

protected:
    virtual void OnAPI_LOAD_FRIEND_GAME(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR, engine::Shared<engine::Callback> vResponse);
    virtual void OnAPI_LOAD_FRIEND_INVITE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                          std::string strERROR);
    // One database's character list; iRequestID names the request its box resends.
    virtual void OnAPI_FRIENDCHARLIST(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                      engine::Shared<engine::Callback> onFinish, int iRequestID);
    virtual void OnAPI_FRIENDINVITE_GAME(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR, engine::Shared<engine::Callback> vResponse);
    virtual void OnAPI_FRIEND(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                              engine::Shared<engine::Callback> vResponse);
    virtual void OnAPI_FRIENDFIND(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_FRIENDDETAILINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR, engine::Shared<engine::Callback> vResponse);
    virtual void OnAPI_FRIENDRAID(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_LOAD_MAIL(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_MAIL_GETREWARD(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                      std::string strERROR);
    void OnAPI_LOAD_SENDGOLD_TARGETS(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                     engine::Shared<engine::Callback> vResponse);
    // iRequestID names the request its failure box resends.
    void OnAPI_LOAD_SENDGOLD_TARGET_INFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR, engine::Shared<engine::Callback> vResponse,
                                         int iRequestID);
    void OnAPI_LOAD_SENDGOLD_TARGET_SEARCH(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                           std::string strERROR, int iRequestGameDB, std::string strUserName,
                                           engine::Shared<engine::Callback> vResponse);
    void OnAPI_SEND_GOLD(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_RANKING_CHARACTER(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_RANKING_EQUIPMENT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_ITEM_INFO(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_LOAD_HALL_OF_HONOR(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                  JQ_HallOfHonorCategoryType eTYPE,
                                  engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_HALL_OF_HONOR_DETAILINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR,
                                        engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_LOAD_RANK(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                               engine::Shared<engine::Callback> vResultDelegate);
    virtual void OnAPI_LOAD_BANNER(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    virtual void OnAPI_LOAD_BUTTON_IMG(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR);

private:
    // Where a request that no road carries stands: sent, answered, held by its failure
    // box, or to be sent again.
    enum class SideRequestState : std::uint8_t { Sent, Done, Box, Retry };
    struct SideRequest {
        SideRequestState eState = SideRequestState::Sent;
        engine::Ref<engine::Object> vBox;
    };

    static void DescribeSocial(engine::ClassInfo& info);
    // Asks the character list once per game database, in order, then runs onFinish.
    engine::Routine UpdateFriendInfo(std::vector<int> vGAMEDBs, JQ_FriendListRequestType eType,
                                     engine::Shared<engine::Callback> onFinish);
    void OnAPI_BEFOREHAND_LOAD_FRIEND(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                      std::string strERROR);
    // The friend replies' worker by the road's step, then the road's end.
    void OnAPI_FRIEND_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                             engine::Shared<engine::Callback> vResponse);
    // False, with the road held in its retry box, when a row cannot be read.
    bool OnAPI_ADD_FRIEND_ITEM(const engine::Json& vRESULT, engine::Shared<engine::Callback> vResponse);
    // False, with nothing applied, when a row cannot be read.
    bool OnAPI_FRIEND_CHAR_LIST(const engine::Json& vRESULT, engine::Shared<engine::Callback> vResponse);
    // The request lists and recommendations into the open friend screen.
    void OnAPI_INVITE_FRIEND(const engine::Json& vRESULT);
    void OnAPI_SENTINVITE(const engine::Json& vRESULT, engine::Shared<engine::Callback> vResponse);
    void OnAPI_UPDATE_FRIEND(const engine::Json& vRESULT, engine::Shared<engine::Callback> vResponse);
    // A find reply from database iAskedGameDB; one from another database than asked is
    // asked once more there, outside the road.
    void OnAPI_FINDFRIEND(const engine::Json& vRESULT, int iAskedGameDB, bool bRepeated);
    // The repeated find's reply; iRequestID names the request its failure box resends.
    void OnAPI_FINDFRIEND_AGAIN(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                int iAskedGameDB, int iRequestID);
    void OnAPI_FRIEND_DETAIL_INFO(const engine::Json& vRESULT, engine::Shared<engine::Callback> vResponse);
    // Asks each database's target details in order, then leaves vResponse to the replies.
    engine::Routine UpdateSendGoldTargetInfo(std::vector<int> vGAMEDBs,
                                             engine::Shared<engine::Callback> vResponse);
    // Sends one request that no road carries through the API caller and waits while a
    // failure box of it is open; its retry sends only it again.
    engine::Routine ExecSideRequest(JQ_API eAPI, std::vector<engine::Value> vParams,
                                    std::function<engine::Shared<engine::Callback>(int)> makeHandler);
    // A side request's reply arrived: bGood ends it, else its retry box opens.
    void EndSideRequest(int iRequestID, bool bGood);
    // A side request's box buttons; the request has no road, so they move no step.
    void RetrySideRequest(int iRequestID);
    void SkipSideRequest(int iRequestID);

    engine::OrderedMap<int, SideRequest> m_dicSideRequests;
    int m_iSideRequestID = 0;
    // The database the find on the road asked.
    int m_iFriendFindGameDB = 0;
    // The gift search's databases asked so far for the search the road holds.
    std::vector<int> m_vGoldSearchGameDBs;
    // ---- end of social calls ----

    // ---- Mission reward claim (calls/JQ_AccountCtrl_Missions.cpp) ----
public:
    // Sends the pending progress, claims the reward of vCtrl's mission, shows what it
    // gave and sends the progress that follows. Started on the entry, it ends when the
    // entry goes; the road itself runs on the account.
    virtual engine::Routine DoAPI_MISSION_GETREWARD(engine::Ref<JQ_MissionCtrl> vCtrl);
    virtual void OnAPI_MISSION_GETREWARD(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR);
    // Tells the entry that its reward arrived, then shows the reward popup.
    void OnAPIMissionGetRewardComplete(engine::Ref<JQ_MissionCtrl> vCtrl);
    // The result popup of the claimed gear and random resources; none without either.
    void Mission_GetReward(engine::Ref<JQ_MissionCtrl> vMissionCtrl);
    // ---- end of mission reward claim ----

    // ---- Chat calls (calls/JQ_AccountCtrl_Chat.cpp) ----
public:
    // One page of the stored messages with the partner lTargetNo (0: the newest page,
    // else the page before that serial number) behind a wait popup; onFinish runs
    // once the call has ended, whatever the outcome.
    engine::Routine DoAPI_LOAD_CHAT_MESSAGE(std::int64_t lTargetNo, std::int64_t lSerialNo,
                                            engine::Shared<engine::Callback> onFinish);
    // Spends odin on a server-wide chat message; onFinish runs only when it was paid.
    engine::Routine DoAPI_USE_ZIRO(std::int64_t lZiro, engine::Shared<engine::Callback> onFinish);
    void OnAPI_LOAD_CHAT_GROUP(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // The page goes only into the room of lTargetNo, and only while that room is open.
    void OnAPI_LOAD_CHAT_MESSAGE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                 std::int64_t lTargetNo);
    void OnAPI_USE_ZIRO(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);

private:
    static void DescribeChat(engine::ClassInfo& info);
    // The last odin reply refused the payment.
    bool m_bZiroRefused = false;
    // ---- end of chat calls ----

    // ---- Arena calls (calls/JQ_AccountCtrl_Arena.cpp: champion and dispatcher;
    // _ArenaInfo.cpp: record and rankings; _ArenaPower.cpp; _ArenaMatch.cpp: fee,
    // matching, bot, cancel, payment; _ArenaResult.cpp: result, win maintain, revival) ----
public:
    // The champion's header and its details for the hub's statue, on the load road;
    // vRepsonse runs afterwards when the call did not fail.
    virtual engine::Routine DoAPI_LOAD_ARENA_CHAMPION(engine::Shared<engine::Callback> vRepsonse);
    virtual engine::Routine DoAPI_LOAD_ARENA_CHAMPION_INFO(std::string strGameDB, std::int64_t lCharNo,
                                                           engine::Shared<engine::Callback> vRepsonse);
    // Another character's power information, shown by the ranking window or the arena
    // screen that asked (the hub's top-menu style tells which).
    virtual engine::Routine DoAPI_ARENA_LOAD_CHARPOWERINFO(std::string strGameDB, std::int64_t lCharNo,
                                                           engine::Shared<engine::Callback> onFinish);
    // The player's arena record and both ranking lists for the arena screen.
    virtual engine::Routine DoAPI_1VS1ARENA_INFO(std::int64_t lAccNo, std::int64_t lCharNo,
                                                 engine::Shared<engine::Callback> onFinish);
    // Experience and class of a ranked character (strGameDB: its database as decimal
    // text), written into the arena screen's ranking rows.
    virtual engine::Routine DoAPI_ARENA_LOAD_CHARBASE(std::string strGameDB, std::int64_t lCharNo,
                                                      engine::Shared<engine::Callback> onFinish);
    // Checks that the entry can be paid (btPayType 1 key, 0 odin) and asks for an opponent.
    virtual engine::Routine DoAPI_1VS1ARENA_CHECK_FEE(std::int64_t lCharNo, std::uint8_t btPayType,
                                                      std::uint8_t btTutorial,
                                                      engine::Shared<engine::Callback> onFinish);
    // Asks again for an opponent after a failed match; forgets the match first.
    virtual engine::Routine DoAPI_1VS1ARENA_WAITING(std::int64_t lCharNo,
                                                    engine::Shared<engine::Callback> onFinish);
    // Asks for a bot once the wait ran out; nothing while a match is fixed.
    virtual engine::Routine DoAPI_1VS1ARENA_BOT(std::int64_t lAccNo, std::int64_t lCharNo,
                                                engine::Shared<engine::Callback> onFinish);
    // Withdraws the request; nothing (and no onFinish) while a match is fixed.
    virtual engine::Routine DoAPI_1VS1ARENA_CANCEL(engine::Shared<engine::Callback> onFinish);
    // Pays the entry of the fixed match on the update road; its reply loads the stage.
    virtual engine::Routine DoAPI_1VS1ARENA_START_PAYMENT(std::int64_t lCharNo, std::uint8_t btPayType,
                                                          int iArenaSerialNo, std::uint8_t btTutorial);
    // Reports a fight (btWIN 1 won, 0 lost); the reply builds the result window's arena view.
    virtual engine::Routine DoAPI_1VS1ARENA_REULT(std::int64_t lAccNo, std::int64_t lCharNo,
                                                  int iArenaSerialNo, std::uint8_t btWIN,
                                                  engine::Shared<engine::Callback> onFinish);
    // Pays lZiro to keep a broken win streak.
    virtual engine::Routine DoAPI_1VS1ARENA_WIN_MAINTAIN(std::int64_t lAccNo, int iArenaSerialNo,
                                                         std::int64_t lZiro);
    // Revives the stage's fallen bot for that much odin; the reply revives it on the panel.
    virtual engine::Routine DoAPI_BOT_RIVIVAL(std::int64_t lZiro);

    // The arena load steps' handler: checks the reply, runs the step's own handler, then
    // ends the road.
    virtual void OnAPI_ARENA(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_ARENA_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_LOAD_ARENA_CHAMPION(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_LOAD_ARENA_CHAMPION_INFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR);
    // The update road's arena handlers.
    void OnAPI_1VS1ARENA_START_PAYMENT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR);
    void OnAPI_1VS1ARENA_WIN_MAINTAIN(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                      std::string strERROR);
    void OnAPI_BOT_RIVIVAL(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // Takes the matching display back to idle: the hub's arena screen, or the play
    // screen's result window and its countdown.
    void CancelArena();
    // The rows of a ranking table in reply order; empty for a missing or empty table.
    // A value that is not Base64 throws.
    static std::vector<engine::Shared<JQ_ArenaRankITEMINFO>> ReadRankParser(const engine::Json& vTable);

private:
    static void DescribeArena(engine::ClassInfo& info);
    // The per-call handlers the arena dispatcher runs.
    void OnAPI_ARENA_LOAD_CHARBASE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_ARENA_LOAD_CHARPOWERINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR);
    void OnAPI_1VS1ARENA_INFO(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_1VS1ARENA_CHECK_FEE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_1VS1ARENA_WAITING(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_1VS1ARENA_BOT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_1VS1ARENA_CANCEL(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_1VS1ARENA_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    // A box shown under an arena road that its dispatcher ends: its buttons only close it.
    void ShowArenaReplyError();
    // The one-button box of a refused arena call: it holds the road until OK, which only
    // ends a road that still waits on it.
    void ShowArenaRefusal(const char* strKEY);
    // Ignoring a failed arena reply goes back to the town.
    void LoadTownScene();
    // ---- end of arena calls ----

    // ---- Guild-war territory calls (calls/JQ_AccountCtrl_GuildWar.cpp) ----
public:
    // The territory overview; vResultDelegate gets the territories of this week's war
    // (slot 0), and runs only when there is one.
    virtual engine::Routine DoAPI_GUILD_LOAD_TERRITORYINFO(engine::Shared<engine::Callback> vResultDelegate,
                                                           std::uint8_t btType);
    // One page of a territory's guild ranking (-1: the recommendation view);
    // vResultDelegate gets the rows, the page and the weekly time (slots 0 to 2).
    virtual engine::Routine DoAPI_GUILD_LOAD_TERRITORYRANK(std::uint8_t btTerritoryID, int iPage,
                                                           engine::Shared<engine::Callback> vResultDelegate);
    // The member ranking of the player's guild; vResultDelegate gets the rows (slot 0)
    // once the members' character information is attached.
    virtual engine::Routine
    DoAPI_GUILD_LOAD_TERRIMEMBERRANK(std::uint8_t btTerritoryID,
                                     engine::Shared<engine::Callback> vResultDelegate);
    // Saves the guild's two target territories (-1 and -1: the server chooses); the
    // chosen ones replace the guild's, then vResponse runs.
    virtual engine::Routine DoAPI_GUILD_SAVE_RECOMMANDTERRITORY(int iTerri1, int iTerri2,
                                                                engine::Shared<engine::Callback> vResponse);
    // The character information of a guild's members, attached to the rows in the first
    // slot of vResultDelegate, which then runs.
    virtual engine::Routine DoAPI_GUILD_LOAD_MEMBERINFO(int iGuildNo,
                                                        engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_LOAD_TERRITORYINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR,
                                        engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_LOAD_TERRITORYRANK(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR,
                                        engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_LOAD_TERRIMEMBERRANK(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                          std::string strERROR,
                                          engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_SAVE_RECOMMANDTERRITORY(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR,
                                             engine::Shared<engine::Callback> vResponse);
    // Attaches the character information to the rows in slot 0 of vResultDelegate and
    // runs it; iRoadID names the update road that the request holds (0: none).
    void OnAPI_GUILD_LOAD_CHARINFO(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                   engine::Shared<engine::Callback> vResultDelegate, int iRoadID);

private:
    static void DescribeGuildWar(engine::ClassInfo& info);
    // ---- end of guild-war territory calls ----

    // ---- Guild, territory and plunder calls (calls/JQ_AccountCtrl_GuildJoin.cpp,
    // _GuildMember.cpp, _GuildRequest.cpp, _GuildNotice.cpp, _Territory.cpp, _Plunder.cpp) ----
public:
    // Guilds to join; vResultDelegate gets them (slot 0: the player's invitations first)
    // when there is one and the guild screen is open.
    virtual engine::Routine DoAPI_GUILD_RECOMMEND(engine::Shared<engine::Callback> vResultDelegate);
    // The guild whose name holds the text; vResultDelegate gets the first found (slot 0).
    // None found: a box, and the open search frame gets the recommendations again.
    virtual engine::Routine DoAPI_GUILD_SEARCH(std::string strGuildName,
                                               engine::Shared<engine::Callback> vResultDelegate);
    // The player's pending join requests; vResultDelegate gets them (slot 0, maybe empty).
    virtual engine::Routine DoAPI_GUILD_LOAD_INVITE(engine::Shared<engine::Callback> vResultDelegate);
    // A join request, invitation or answer for account lAccNo (btAction: 0 refuse or
    // cancel, 1 ask or join, 2 invite, 3 accept); vResultDelegate gets "Status" in its
    // last slot.
    virtual engine::Routine DoAPI_GUILD_SAVE_INVITE(std::uint8_t btAction, std::int64_t lAccNo, int iGuildNo,
                                                    engine::Shared<engine::Callback> vResultDelegate);
    // The same for the player's own account.
    virtual engine::Routine DoAPI_GUILD_SAVE_INVITE(std::uint8_t btAction, int iGuildNo,
                                                    engine::Shared<engine::Callback> vResultDelegate);
    // Founds a guild for iGold; on success the guild is loaded and the guild screen
    // opens its management frame.
    virtual engine::Routine DoAPI_CREATE_GUILD(int iGold, std::string strGuildName, JQ_GuildType eGuildType,
                                               int iSymbol, int iCountry, std::uint8_t btRecruitType,
                                               std::uint8_t btRecruitLevel);
    // A guild's members (lAccountNo is the player's own number, or 0 for another guild),
    // then its skills; each callback runs after its reply.
    virtual engine::Routine DoAPI_GUILD_LOAD_MEMBER(int iGuildNo, std::int64_t lAccountNo, int iGuildHonor,
                                                    engine::Shared<engine::Callback> vResultDelegate,
                                                    engine::Shared<engine::Callback> vGuildSkillDelegate);
    // A member action (btAction: 1 position, 2 raise skill iSkillID, 3 remove or leave,
    // 4 reset skills, 5 takeover); vResultDelegate runs on success.
    virtual engine::Routine DoAPI_GUILD_SAVE_MEMBER(std::uint8_t btAction, int iGuildNo, std::int64_t lAccNo,
                                                    std::uint8_t btGrade, int iSkillID,
                                                    engine::Shared<engine::Callback> vResultDelegate);
    // The players asking to join iGuildNo; vResultDelegate gets them (slot 0) with level
    // and class, and never runs for none.
    virtual engine::Routine DoAPI_GUILD_LOAD_ASK(int iGuildNo,
                                                 engine::Shared<engine::Callback> vResultDelegate);
    // Completes the players in slot 0 of vResultDelegate with experience and class, one
    // request per game database, then runs it; btType is not sent.
    virtual engine::Routine
    DoAPI_GUILD_LOAD_REQUESTUSERINFO(std::uint8_t btType, engine::Shared<engine::Callback> vResultDelegate);
    // The player's friends who can be invited; vResultDelegate gets them (slot 0, null
    // for none) with level and class.
    virtual engine::Routine DoAPI_GUILD_LOAD_INVITE_FRIEND(engine::Shared<engine::Callback> vResultDelegate);
    // The friend list's counterpart of DoAPI_GUILD_LOAD_REQUESTUSERINFO.
    virtual engine::Routine
    DoAPI_GUILD_LOAD_INVITE_FIRENDINFO(engine::Shared<engine::Callback> vResultDelegate);
    // Another player's character in full from its game database; vResultDelegate gets
    // EXP, class, gear, skills, costumes (or null), ancient forces (or null) and gear set
    // (slots 0 to 6).
    virtual engine::Routine DoAPI_GUILD_LOAD_USERINFO(std::uint8_t btGameDB, std::int64_t lAccNo,
                                                      engine::Shared<engine::Callback> vResultDelegate);
    // Saves the guild's recruiting and description; the guild record follows on success.
    virtual engine::Routine DoAPI_GUILD_SAVE_INFORMATION(int iRecruitRegion, std::uint8_t btRecruitType,
                                                         std::uint8_t btRecruitLevel,
                                                         std::string strDescription);
    // Writes or removes a notice; vResult gets the board after the change (slot 0).
    virtual engine::Routine DoAPI_SAVE_GUILD_NOTICE(engine::Shared<JQ_GuildNotice> vNotice,
                                                    JQ_GuildNoticeAction eAction,
                                                    engine::Shared<engine::Callback> vResult);
    // One page of notices below iRequestNo; vResult gets them in slot 1 (slot 0 is the
    // caller's).
    virtual engine::Routine DoAPI_LOAD_GUILD_NOTICE(int iRequestNo, engine::Shared<engine::Callback> vResult);
    // Enters territory stage iStageID with up to five companions (0: none), paying a key,
    // or odin with bZiro; onFinish runs when the call did not fail.
    virtual engine::Routine DoAPI_GUILD_TERRITORY_JOIN(int iStageID, bool bZiro, std::int64_t lMemberID1,
                                                       std::int64_t lMemberID2, std::int64_t lMemberID3,
                                                       std::int64_t lMemberID4, std::int64_t lMemberID5,
                                                       engine::Shared<engine::Callback> onFinish);
    // Reports a territory stage's points; onFinish runs when the reply did not fail.
    virtual engine::Routine DoAPI_GUILD_TERRITORY_RESULT(int iStageID, std::int64_t lTerritoryPoint,
                                                         engine::Shared<engine::Callback> onFinish);
    // Enters the day's plunder stage to attack or defend; onFinish runs when the call
    // did not fail, else the hub scene is loaded.
    virtual engine::Routine DoAPI_GUILD_PLUNDER_START(int iStageID, bool bZiro, bool bAttack,
                                                      engine::Shared<engine::Callback> onFinish);
    // Reports a plunder's outcome with its points, only in the plunder phase; onFinish
    // runs when the reply did not fail.
    virtual engine::Routine DoAPI_GUILD_PLUNDER_RESULT(bool bSuccess, std::int64_t lTerritoryPoint,
                                                       std::int64_t lPlunderPoint, std::int64_t lBattlePoint,
                                                       engine::Shared<engine::Callback> onFinish);
    // The plunder results around a territory; vResultDelegate gets the rows (slot 0,
    // null for none).
    virtual engine::Routine DoAPI_GUILD_LOAD_PLUNDERRESULT(std::uint8_t btTerritoryID,
                                                           engine::Shared<engine::Callback> vResultDelegate);
    // The daily plunder ranking of guilds; vResponse gets the rows (slot 0, null for none).
    virtual engine::Routine DoAPI_DAILY_PLUNDER_RANK(engine::Shared<engine::Callback> vResponse);
    // The league's plunder ranking of the day; vResultDelegate gets the rows (slot 0,
    // null for none) and the map id (slot 1).
    virtual engine::Routine DoAPI_PLUNDER_DAILY_RANK(std::int64_t lSerialNO, std::uint8_t btType,
                                                     engine::Shared<engine::Callback> vResultDelegate);
    // The guilds of league team iTeam; vResultDelegate gets them (slot 0, null for none).
    virtual engine::Routine DoAPI_PLUNDER_DAILY_TEAM_INFO(int iTeam,
                                                          engine::Shared<engine::Callback> vResultDelegate);
    // The plunder battles of guild iGuildNo; vResultDelegate gets them (slot 0, null for
    // none).
    virtual engine::Routine DoAPI_PLUNDER_BATTLE_INFO(int iGuildNo,
                                                      engine::Shared<engine::Callback> vResultDelegate);
    // Exchanges the player's plunder points; vResponse (may be none) runs on success.
    virtual engine::Routine DoAPI_PLUNDERPOINT_EXCHANGE(engine::Shared<engine::Callback> vResponse);
    // The rest of the day's wait after leaving a guild, in a one-button box; the step is
    // left alone.
    void OnGuildWaitTimeMessage();

    void OnAPI_GUILD_RECOMMEND(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                               engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_SEARCH(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                            std::string strGuildName, engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_LOAD_INVITE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                 engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_SAVE_INVITE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                 engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_CREATE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_GUILD_LOAD_MEMBER(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                 int iGuildNo, engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_LOAD_SKILL(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                int iGuildNo, int iHonor, engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_SAVE_MEMBER(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                 engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_LOAD_ASK(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                              engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_LOAD_REQUESTUSERINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                          std::string strERROR,
                                          engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_LOAD_INVITE_FRIEND(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR,
                                        engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_LOAD_INVITE_FRIENDINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                            std::string strERROR,
                                            engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_LOAD_USERINFO(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                   engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_GUILD_SAVE_INFORMATION(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                      std::string strERROR);
    void OnAPI_SAVE_GUILD_NOTICE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                 engine::Shared<engine::Callback> vResult);
    void OnAPI_LOAD_GUILD_NOTICE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                 engine::Shared<engine::Callback> vResult);
    void OnAPI_GUILD_TERRITORY_JOIN(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_GUILD_TERRITORY_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                      std::string strERROR);
    void OnAPI_GUILD_PLUNDER_START(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_GUILD_PLUNDER_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_GUILD_LOAD_PLUNDERRESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR,
                                        engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_DAILY_PLUNDER_RANK(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                  engine::Shared<engine::Callback> vResponse);
    void OnAPI_PLUNDER_DAILY_RANK(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                  engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_PLUNDER_DAILY_TEAM_INFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR,
                                       engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_PLUNDER_BATTLE_INFO(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                   engine::Shared<engine::Callback> vResultDelegate);
    void OnAPI_PLUNDERPOINT_EXCHANGE(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                     engine::Shared<engine::Callback> vResponse);

private:
    static void DescribeGuild(engine::ClassInfo& info);
    // The player-list stage of the join requests and friend invitations: one update
    // road per game database of the players in slot 0, then the callback when the last
    // one did not fail.
    engine::Routine LoadGuildUserInfo(STEP eSTEP, engine::Shared<engine::Callback> vResultDelegate);
    // The player-list stage's replies: experience and class onto the players in slot 0.
    void ApplyGuildUserInfo(const engine::Json& vRESULT, const char* strIdKEY,
                            const engine::Shared<engine::Callback>& vResultDelegate);
    // The need-key (-102) or need-odin (-101) box of the war calls; the call fails and
    // the box's button ends the road.
    void OnGuildWarPaymentMessage(int iResult);
    // ---- end of guild, territory and plunder calls ----
};
