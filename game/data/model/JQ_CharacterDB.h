#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ArenaLeagueType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/model/JQ_AutoPlayType.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/skills/JQ_AncientPassiveFlag.h"

class JQ_StageDB;
class JQ_AncientForce;
class JQ_CostumeItem;
class JQ_ClassData;
class JQ_CoreLevelData;
class JQ_CharSkillBase;
class JQ_GearItem;

enum class JQ_CostumePart : std::uint8_t;
enum class JQ_EquipPart : std::uint8_t;
enum class JQ_MeshPart : std::uint8_t;
enum class JQ_LinkedSkillSLOT : std::uint8_t;
enum class JQ_SkillGroup : std::uint8_t;
enum class JQ_InfluenceType : std::uint8_t;
enum class JQ_ShopGoodsType : std::uint8_t;
enum class JQ_ArenaRewardGradeType : std::uint8_t;

using engine::Ref;
using engine::Shared;

// One playable character of the account: class, experience, three gear sets of worn
// items, owned items and costumes, skills and their slots, stage records, ancient
// forces and what it gains in the stage being played. Every operation that takes a gear
// set has a twin without it for the gear set in use; flat arrays are indexed gear set x
// size + slot.
class JQ_CharacterDB : public JQ_UnitBaseDB {
public:
    using SelectMap = engine::OrderedMap<std::int64_t, Shared<JQ_CostumeItem>>;
    using AncientMap = engine::OrderedMap<int, Shared<JQ_AncientForce>>;
    using RepeatAmounts = engine::OrderedMap<std::uint8_t, std::int64_t>;
    using ItemList = std::vector<Shared<JQ_ItemBase>>;
    using CharSkillList = std::vector<Shared<JQ_CharSkillBase>>;

    static inline const std::string m_strChapterKEY = "Chapter ID";
    static inline const std::string m_strGearSetKEY = "Gear SET";
    static inline const std::string m_strExpKEY = "EXP";
    static inline const std::string m_strInvenMAXKEY = "Inven MAX";
    static inline const std::string m_strInvenZiroKEY = "Inven Need Ziro";
    static inline const std::string m_strInvenNextCount = "Inven Next Count";
    static inline const std::string m_strAncientPassiveKEY = "Ancient Passive";
    // The standard chemistry set group of class ids 1, 2 and 3.
    static constexpr std::array<int, 3> m_vStdChemiGroupID = {10001, 10002, 10003};

    static constexpr int m_iGearSetCount = 3;
    static constexpr int m_iEquipPartCount = 10;
    static constexpr int m_iMeshPartCount = 7;
    static constexpr int m_iCostumePartCount = 3;
    static constexpr int m_iStatCount = 40;
    static constexpr int m_iElementCount = 5;
    static constexpr int m_iSkillSlotCount = 5;
    static constexpr int m_iLinkedSlotCount = 3;

    JQ_CharacterDB();

    // --- Record, reading and writing (character record) ---
    void Init(const Shared<JQ_UnitBaseData>& vData) override;
    // Reads the server's record; a null node changes nothing. Level and stats stay as
    // they were until the next UpdateSTATs.
    virtual void FromJSON(const engine::Json& vDATA);
    // The local snapshot form (values Base64); empty without a class row.
    virtual engine::Json ToJSON();
    // The save-call form "v5" to "v10" (plain text); empty without a class row.
    virtual engine::Json ToAPI();
    // Keeps one ancient-force row of this character, replacing one of the same group.
    virtual void ParseAncientForceData(const engine::Json& vDATA);
    virtual void NormalizeChapterID();

    // None while the ancient-force system is off.
    Shared<AncientMap> a_dicAncientForce() const;
    Shared<JQ_AncientForce> GetAncientByGroupID(int iGroupID) const;
    // The first applied ancient force; none when none applies or the system is off.
    Shared<JQ_AncientForce> a_vAncientForce() const;
    void ClearAncient();
    static JQ_AncientPassiveFlag AncientPassiveFlag(JQ_InfluenceType eType);
    bool IsAncientPassive(JQ_InfluenceType eType) const;

    virtual void AddITEM(const Shared<JQ_ItemBase>& vITEM, bool bNew);
    virtual void AddCOSTUME(const Shared<JQ_CostumeItem>& vITEM, bool bNew);
    virtual void RemoveITEM(const Shared<JQ_ItemBase>& vITEM);
    // The inventory capacity; the formula's first capacity once it is known, else 0.
    virtual int GetInventoryMaxCount();
    virtual bool IsFullInventory();
    virtual bool IsFullInventory(int iItemCount);
    virtual void ClearInventory();
    virtual void ClearCostume();
    virtual void ClearCharSkill();

    // --- Stats ---
    float GetStatRate(const Shared<JQ_FormulaData>& vFormula) override;
    float GetBASIC(JQ_StatType eType) override;
    int GetCoreLevel() override;
    // Level row, own stats, skill, item and costume stats of the gear set in use, rating.
    void UpdateSTATs() override;
    // The total that fights: own + items + skills + costumes of the gear set in use.
    int GetSTAT(JQ_StatType eType) override;

    // Flat indexes; -1 for a gear set above 2 or a slot outside its range.
    virtual int GetElementIndex(JQ_GearSetType eGearSetID, JQ_ElementType eElement);
    virtual int GetGearIndex(JQ_GearSetType eGearSetID, int iPart);
    virtual int GetCostumeIndex(JQ_GearSetType eGearSetID, int iPart);
    virtual int GetItemStatIndex(JQ_GearSetType eGearSetID, JQ_StatType eStat);

    virtual void UpdateItemSTATs(JQ_GearSetType eGearSetID);
    virtual void UpdateItemSTATs();
    virtual void UpdateCostumeSTATs(JQ_GearSetType eGearSetID);
    virtual void UpdateCostumeSTATs();
    virtual void UpdateSkillSTATs();

    int GetElementAP(JQ_ElementType eType) override;
    int GetElementDP(JQ_ElementType eType) override;
    virtual int GetElementAP(JQ_ElementType eType, JQ_GearSetType eGearSetID);
    virtual int GetElementDP(JQ_ElementType eType, JQ_GearSetType eGearSetID);
    virtual int GetTotalSTAT(JQ_StatType eType, JQ_GearSetType eGearSetID);
    virtual int GetItemSTAT(JQ_StatType eType, JQ_GearSetType eGearSetID);
    virtual int GetCostumeSTAT(JQ_StatType eType, JQ_GearSetType eGearSetID);
    virtual int GetItemSTAT(JQ_StatType eType);
    virtual int GetCostumeSTAT(JQ_StatType eType);
    virtual int GetCharSTAT(JQ_StatType eType);
    virtual int GetCharSkillSTAT(JQ_StatType eType);
    // Gear rating 0 to 8 of one gear set, from the grades of its items.
    void SetCharItemRating(JQ_GearSetType eGearSetID);

    // --- Gear chemistry (of the gear set last computed) ---
    void SetCharChemiLineCount(JQ_GearSetType eGearSetID);
    virtual void SetCharChemiSetSTAT();
    virtual int GetCharChemiSetSTAT(JQ_StatType eType);
    int GetChemiSTAT(JQ_StatType eType, int iGroupID, float fRate);
    int GetChemiSetSTAT(JQ_StatType eType, int iGroupID);
    int GetChemiLineSTAT(JQ_StatType eType, JQ_ElementType eElement);
    int GetChemiElementSTAT(JQ_StatType eType, JQ_ElementType eElement);
    int GetCharChemiElementSTAT(JQ_StatType eType, JQ_ElementType eElement);
    // Whether every equip part of vCharacterDB's gear set in use holds an item of this
    // record's applied ancient force's set group.
    bool AncientForceCheck(const Shared<JQ_CharacterDB>& vCharacterDB);
    void AncientChemiSubOption();

    // --- Gear sets, costumes and skill slots ---
    // The worn item, or the class's default look for an empty visible part.
    virtual Shared<JQ_GearItem> GetGearItem(JQ_MeshPart ePart, JQ_GearSetType eGearSetID);
    virtual Shared<JQ_GearItem> GetGearItem(JQ_MeshPart ePart);
    // The worn item only.
    virtual Shared<JQ_GearItem> GetGearItem(JQ_EquipPart ePart, JQ_GearSetType eGearSetID);
    virtual Shared<JQ_GearItem> GetGearItem(JQ_EquipPart ePart);
    virtual void EquipGEAR(const Shared<JQ_GearItem>& vGEAR, JQ_GearSetType eGearSetID);
    virtual void EquipGEAR(const Shared<JQ_GearItem>& vGEAR);
    virtual void EquipGearAll(const Shared<JQ_GearItem>& vGEAR);
    virtual void ReleaseGEAR(JQ_EquipPart ePart, JQ_GearSetType eGearSetID);
    virtual void ReleaseGEAR(JQ_EquipPart ePart);
    virtual bool IsEquipped(const Shared<JQ_GearItem>& vGEAR, JQ_GearSetType eGearSetID);
    virtual bool IsEquipped(const Shared<JQ_GearItem>& vGEAR);
    // Empties the weapon of gear set 0 only.
    void AncitenWaeponClear();

    virtual Shared<JQ_CostumeItem> GetCostumeItem(JQ_CostumePart ePart, JQ_GearSetType eGearSetID);
    virtual Shared<JQ_CostumeItem> GetCostumeItem(JQ_CostumePart ePart);
    virtual void EquipCOSTUME(const Shared<JQ_CostumeItem>& vCOSTUME, JQ_GearSetType eGearSetID);
    virtual void EquipCOSTUME(const Shared<JQ_CostumeItem>& vCOSTUME);
    virtual void ReleaseCOSTUME(JQ_CostumePart ePart, JQ_GearSetType eGearSetID);
    virtual void ReleaseCOSTUME(JQ_CostumePart ePart);
    // False only when this very costume is already in its part of the gear set in use.
    virtual bool canEquipCostume(const Shared<JQ_CostumeItem>& vITEM);
    virtual bool IsCostumeEquipped(const Shared<JQ_CostumeItem>& vCOSTUME, JQ_GearSetType eGearSetID);
    virtual bool IsCostumeEquipped(const Shared<JQ_CostumeItem>& vCOSTUME);
    virtual void EquipElementCOSTUME(const Shared<JQ_CostumeItem>& vCOSTUME, JQ_GearSetType eGearSetID);
    virtual void EquipElementCOSTUME(const Shared<JQ_CostumeItem>& vCOSTUME);
    virtual void ReleaseElementCOSTUME();
    // Whether a costume of the gear set hides that part of the body model.
    virtual bool CheckHideMesh(JQ_MeshPart ePart, JQ_GearSetType eGearSetID);
    virtual bool CheckHideMesh(JQ_MeshPart ePart);

    virtual bool AddSKILL(const Shared<JQ_CharSkillBase>& vSKILL, bool bOverwrite);
    // Into the slot of the skill row's group; passives are not slotted.
    virtual void EquipSkill(const Shared<JQ_CharSkillBase>& vSkill);
    virtual void EquipSkill(const Shared<JQ_CharSkillBase>& vSkill, JQ_SkillSLOT eSlot);
    virtual void EquipLinkedSkill(const Shared<JQ_CharSkillBase>& vSkill, JQ_LinkedSkillSLOT eSlot);
    Shared<JQ_SkillBase> GetSKILL(JQ_SkillSLOT eSlot) override;
    virtual Shared<JQ_SkillBase> GetLinkedSkill(JQ_LinkedSkillSLOT eSlot);
    SkillList GetActiveSKILLs() override;
    virtual CharSkillList GetActiveCharSLOTSKILLs();
    SkillList GetAutoSKILLs() override;
    // The character's skill, else the item skill of the weapon in use, else a series or
    // common skill.
    Shared<JQ_SkillBase> FindSKILL(int iID) override;
    virtual bool IsEquippedSkills(const Shared<JQ_CharSkillBase>& vSkill);
    virtual CharSkillList GetBySkillGroups(JQ_SkillGroup eGroup);
    virtual bool CheckClassCode(int iClassCode);
    // A skill can be learned or raised at the current level.
    virtual bool CheckNewSkill();
    // Rising from iBeforeLevel to the current level opened a skill to learn or raise.
    virtual bool CheckNewSkillAtOnce(int iBeforeLevel);
    // Slots the ancient active skill when the full liberated ancient set is worn;
    // empties the slot otherwise.
    Shared<JQ_CharSkillBase> AncientActiveCheck(const Shared<JQ_CharacterDB>& vCharacterDB);
    virtual bool AncientForceItemCheck(const Shared<JQ_CharacterDB>& vCharacterDB);

    // --- Experience, levels and stage gains ---
    std::int64_t a_lEXP() const override { return m_lEXP; }
    void a_lEXP(std::int64_t lEXP) override { m_lEXP = lEXP; }
    std::int64_t a_lLevelEXP() const override;
    // The one road by which experience grows; true when the level row changed.
    virtual bool AddCharEXP(std::int64_t lEXP);
    bool AddEXP(float fEXP, float fEventExp) override;
    using JQ_UnitBaseDB::AddEXP;
    bool RewardEXP(std::int64_t lEXP) override;
    bool BoostEXP(std::int64_t lEXP) override;
    // The hot-time bonus of an amount; computes only, awards nothing.
    float EventEXP(float fEXP) override;
    using JQ_UnitBaseDB::EventEXP;
    // 0 when the amount with its bonus would not reach the next level (or no level is
    // left), else the whole amount + 1.
    int CanLevelup(float fEXP) override;
    void RewardGold(std::int64_t lGold) override;
    void AddGold(std::int64_t lGold) override;
    void BoostGold(std::int64_t lGold) override;
    void EventGold(float fGold) override;
    void AddPoint(std::int64_t lPoint) override;
    void AddPlunderPoint(std::int64_t lPoint) override;
    void AddBattlePoint(std::int64_t lPoint) override;
    void AddDropITEM(const Shared<JQ_ItemBase>& vITEM, std::uint8_t btSuppressionTime) override;
    void AddDropITEM(const Shared<JQ_ItemGroupData>& vDropGroup, std::uint8_t btSuppressionTime) override;
    bool CanTrigger() override { return true; }
    void ResetSTAGE(int iStageID) override;
    // Prepares the next repeat of a repeated run; the per-repeat figures stay.
    void ResetSuppressTime(int iStageID);
    std::int64_t GetTotalStageExp() const { return m_lStageEXP + m_lEventEXP; }
    std::int64_t GetTotalStageGold() const { return m_lStageGold + m_lEventGold; }

    // --- Stage records ---
    // The record of the stage, made on first use; none without a stage row.
    virtual Shared<JQ_StageDB> GetStageDB(int iStageID);
    // The highest cleared story stage id, 0 when none is cleared.
    virtual int GetFinalClearStageID();
    virtual Shared<JQ_StageDB> GetFinalClearStageDB();
    virtual int GetChapterTotalStarCnt(int iChapter);
    // The goods of today's daily dungeon, rotating daily through the five stones.
    virtual JQ_ShopGoodsType GetTodayReward();

    // --- Properties ---
    JQ_GearSetType a_eGearSetID() const { return m_eGearSetID; }
    void a_eGearSetID(JQ_GearSetType eGearSetID) { m_eGearSetID = eGearSetID; }
    std::int64_t a_lSerialNO() const { return m_lSerialNO; }
    void a_lSerialNO(std::int64_t lSerialNO) { m_lSerialNO = lSerialNO; }
    int a_iRevCoreLevel() const { return m_iRevCoreLevel; }
    void a_iRevCoreLevel(int iRevCoreLevel) { m_iRevCoreLevel = iRevCoreLevel; }
    int a_iChapterID() const { return m_iChapterID; }
    void a_iChapterID(int iChapterID) { m_iChapterID = iChapterID; }
    int a_iInvenCountMAX() const { return m_iInvenCountMAX; }
    void a_iInvenCountMAX(int iCount) { m_iInvenCountMAX = iCount; }
    int a_iInvenNeedZiro() const { return m_iInvenNeedZiro; }
    void a_iInvenNeedZiro(int iZiro) { m_iInvenNeedZiro = iZiro; }
    int a_iInvenNextCount() const { return m_iInvenNextCount; }
    void a_iInvenNextCount(int iCount) { m_iInvenNextCount = iCount; }
    int a_iRevEXP() const { return m_iRevEXP; }
    void a_iRevEXP(int iRevEXP) { m_iRevEXP = iRevEXP; }
    JQ_AncientPassiveFlag a_eAncientPassive() const { return m_eAncientPassive; }
    void a_eAncientPassive(JQ_AncientPassiveFlag eFlag) { m_eAncientPassive = eFlag; }
    bool a_bNewItem() const { return m_bNewItem; }
    void a_bNewItem(bool bNewItem) { m_bNewItem = bNewItem; }
    JQ_AutoPlayType a_eAutoType() const { return m_eAutoType; }
    void a_eAutoType(JQ_AutoPlayType eAutoType) { m_eAutoType = eAutoType; }
    JQ_ArenaLeagueType a_eArenaleague() const { return m_eArenaLeague; }
    void a_eArenaleague(JQ_ArenaLeagueType eLeague) { m_eArenaLeague = eLeague; }
    int a_iArenaRanking() const { return m_iArenaRanking; }
    void a_iArenaRanking(int iRanking) { m_iArenaRanking = iRanking; }
    const std::array<int, 4>& a_iArenaRecord() const { return m_iArenaRecord; }
    std::array<int, 4>& a_iArenaRecord() { return m_iArenaRecord; }
    void a_iArenaRecord(const std::array<int, 4>& iRecord) { m_iArenaRecord = iRecord; }
    int a_iArenaPoint() const { return m_iArenaPoint; }
    void a_iArenaPoint(int iPoint) { m_iArenaPoint = iPoint; }
    JQ_ArenaRewardGradeType a_eArenaRewardGrade() const { return m_eArenaRewardGrade; }
    void a_eArenaRewardGrade(JQ_ArenaRewardGradeType eGrade) { m_eArenaRewardGrade = eGrade; }
    float a_fArenaRewardRemainTime() const { return m_fArenaRewardRemainTime; }
    void a_fArenaRewardRemainTime(float fTime) { m_fArenaRewardRemainTime = fTime; }
    int a_iArenaSerialNo() const { return m_iArenaSerialNo; }
    void a_iArenaSerialNo(int iSerialNo) { m_iArenaSerialNo = iSerialNo; }

    // The server's stage table and the stage replies write these in place.
    const engine::OrderedMap<int, Shared<JQ_StageDB>>& a_dicSTAGEs() const { return m_dicSTAGEs; }
    engine::OrderedMap<int, Shared<JQ_StageDB>>& a_dicSTAGEs() { return m_dicSTAGEs; }
    const engine::OrderedMap<std::uint8_t, ItemList>& a_vStageITEMs() const { return m_vStageITEMs; }
    // The stage calls fill the drops from the start reply and empty them afterwards.
    engine::OrderedMap<std::uint8_t, ItemList>& a_vStageITEMs() { return m_vStageITEMs; }
    const ItemList& a_vITEMs() const { return m_vITEMs; }
    const std::vector<Shared<JQ_CostumeItem>>& a_vCOSTUMEITEMs() const { return m_vCOSTUMEITEMs; }
    const engine::OrderedMap<std::uint8_t, std::vector<std::uint8_t>>& a_vStageItemRates() const
    {
        return m_vStageItemRates;
    }
    engine::OrderedMap<std::uint8_t, std::vector<std::uint8_t>>& a_vStageItemRates()
    {
        return m_vStageItemRates;
    }
    const engine::OrderedMap<JQ_ShopGoodsType, std::vector<int>>& a_vStageAddRewards() const
    {
        return m_vStageAddRewards;
    }
    engine::OrderedMap<JQ_ShopGoodsType, std::vector<int>>& a_vStageAddRewards()
    {
        return m_vStageAddRewards;
    }
    // Per-repeat figures, filled by the repeat settlement.
    RepeatAmounts& a_vStageGOLDs() { return m_vStageGOLDs; }
    RepeatAmounts& a_vStageEXPs() { return m_vStageEXPs; }
    RepeatAmounts& a_vStageBoostGOLDs() { return m_vStageBoostGOLDs; }
    RepeatAmounts& a_vStageBoostEXPs() { return m_vStageBoostEXPs; }
    RepeatAmounts& a_vStageEventGOLDs() { return m_vStageEventGOLDs; }
    RepeatAmounts& a_vStageEventEXPs() { return m_vStageEventEXPs; }
    RepeatAmounts& a_vStageAutoSellCOSTs() { return m_vStageAutoSellCOSTs; }
    const RepeatAmounts& a_vStageGOLDs() const { return m_vStageGOLDs; }
    const RepeatAmounts& a_vStageEXPs() const { return m_vStageEXPs; }
    const RepeatAmounts& a_vStageBoostGOLDs() const { return m_vStageBoostGOLDs; }
    const RepeatAmounts& a_vStageBoostEXPs() const { return m_vStageBoostEXPs; }
    const RepeatAmounts& a_vStageEventGOLDs() const { return m_vStageEventGOLDs; }
    const RepeatAmounts& a_vStageEventEXPs() const { return m_vStageEventEXPs; }
    const RepeatAmounts& a_vStageAutoSellCOSTs() const { return m_vStageAutoSellCOSTs; }
    const std::array<SelectMap, 3>& a_dicSelectCOSTUMEs() const { return m_dicSelectCOSTUMEs; }
    const std::array<Shared<JQ_GearItem>, 30>& a_vGEARs() const { return m_vGEARs; }
    // A preview record takes another record's gear, items shared.
    std::array<Shared<JQ_GearItem>, 30>& a_vGEARs() { return m_vGEARs; }
    const std::array<Shared<JQ_CostumeItem>, 9>& a_vCOSTUMEs() const { return m_vCOSTUMEs; }
    const std::array<Shared<JQ_CostumeItem>, 3>& a_vEquipElementCOSTUMEs() const
    {
        return m_vEquipElementCOSTUMEs;
    }
    // The costume screens select and deselect in place.
    std::array<SelectMap, 3>& a_dicSelectCOSTUMEs() { return m_dicSelectCOSTUMEs; }
    const Shared<JQ_ClassData>& a_vClassData() const { return m_vClassData; }
    const std::array<Shared<JQ_CharSkillBase>, 3>& a_vLinkedskillSLOTs() const { return m_vLinkedskillSLOTs; }
    const std::array<Shared<JQ_CharSkillBase>, 5>& a_vSkillSLOTs() const { return m_vSkillSLOTs; }
    const engine::OrderedMap<JQ_StatType, int>& a_dicChemiSetSTATs() const { return m_dicChemiSetSTATs; }
    const engine::OrderedMap<int, Shared<JQ_CharSkillBase>>& a_dicSKILLs() const { return m_dicSKILLs; }
    int a_iItemRating() const { return m_iItemRating; }
    const std::array<int, 5>& a_vChemiLines() const { return m_vChemiLines; }
    const Shared<JQ_CoreLevelData>& a_vAverageRating() const { return m_vAverageRating; }
    std::int64_t a_lRewardGold() const { return m_lRewardGold; }
    std::int64_t a_lRewardEXP() const { return m_lRewardEXP; }
    std::int64_t a_lStageGold() const { return m_lStageGold; }
    std::int64_t a_lStageEXP() const { return m_lStageEXP; }
    std::int64_t a_lBoostGold() const { return m_lBoostGold; }
    std::int64_t a_lBoostEXP() const { return m_lBoostEXP; }
    std::int64_t a_lEventGold() const { return m_lEventGold; }
    std::int64_t a_lEventEXP() const { return m_lEventEXP; }
    std::int64_t a_lTerritoryPoint() const { return m_lTerritoryPoint; }
    std::int64_t a_lPlunderPoint() const { return m_lPlunderPoint; }
    std::int64_t a_lBattlePoint() const { return m_lBattlePoint; }
    int a_iStageItemMAX() const { return m_iStageItemMAX; }
    float a_fEXP() const { return m_fEXP; }

private:
    // This record as a shared handle (none when no handle holds it).
    Shared<JQ_CharacterDB> SelfChar() { return Self().As<JQ_CharacterDB>(); }
    // The stage counters, reset together.
    void ClearStageCounters();

    std::int64_t m_lEXP = 0;
    JQ_GearSetType m_eGearSetID = JQ_GearSetType::set_0;
    std::int64_t m_lSerialNO = 0;
    int m_iRevCoreLevel = 0;
    int m_iChapterID = 1;
    int m_iInvenCountMAX = 0;
    int m_iInvenNeedZiro = 0;
    int m_iInvenNextCount = 0;
    int m_iRevEXP = 0;
    JQ_AncientPassiveFlag m_eAncientPassive = JQ_AncientPassiveFlag::none;
    engine::OrderedMap<int, Shared<JQ_CharSkillBase>> m_dicSKILLs;
    engine::OrderedMap<int, Shared<JQ_StageDB>> m_dicSTAGEs;
    engine::OrderedMap<std::uint8_t, ItemList> m_vStageITEMs;
    ItemList m_vITEMs;
    std::vector<Shared<JQ_CostumeItem>> m_vCOSTUMEITEMs;
    engine::OrderedMap<std::uint8_t, std::vector<std::uint8_t>> m_vStageItemRates;
    engine::OrderedMap<JQ_ShopGoodsType, std::vector<int>> m_vStageAddRewards;
    RepeatAmounts m_vStageGOLDs;
    RepeatAmounts m_vStageEXPs;
    RepeatAmounts m_vStageBoostGOLDs;
    RepeatAmounts m_vStageBoostEXPs;
    RepeatAmounts m_vStageEventGOLDs;
    RepeatAmounts m_vStageEventEXPs;
    RepeatAmounts m_vStageAutoSellCOSTs;
    std::array<Shared<JQ_GearItem>, 30> m_vGEARs;
    std::array<int, 120> m_vItemSTATs{};
    std::array<Shared<JQ_CostumeItem>, 3> m_vEquipElementCOSTUMEs;
    std::array<Shared<JQ_CostumeItem>, 9> m_vCOSTUMEs;
    std::array<SelectMap, 3> m_dicSelectCOSTUMEs;
    std::array<int, 120> m_vCostumeSTATs{};
    std::array<Shared<JQ_CharSkillBase>, 3> m_vLinkedskillSLOTs;
    std::array<Shared<JQ_CharSkillBase>, 5> m_vSkillSLOTs;
    std::array<int, 15> m_vElementAP{};
    std::array<int, 15> m_vElementDP{};
    std::array<int, 5> m_vChemiLines{};
    std::array<int, 40> m_vSkillSTATs{};
    engine::OrderedMap<int, JQ_ElementType> m_vChemiSetElements;
    engine::OrderedMap<JQ_StatType, int> m_dicChemiSetSTATs;
    engine::OrderedMap<int, int> m_vChemiSetLines;
    std::int64_t m_lRewardGold = 0;
    std::int64_t m_lRewardEXP = 0;
    std::int64_t m_lStageGold = 0;
    std::int64_t m_lStageEXP = 0;
    std::int64_t m_lBoostGold = 0;
    std::int64_t m_lBoostEXP = 0;
    std::int64_t m_lEventGold = 0;
    std::int64_t m_lEventEXP = 0;
    std::int64_t m_lTerritoryPoint = 0;
    std::int64_t m_lPlunderPoint = 0;
    std::int64_t m_lBattlePoint = 0;
    JQ_ArenaLeagueType m_eArenaLeague = JQ_ArenaLeagueType::None;
    int m_iArenaRanking = 0;
    int m_iArenaPoint = 0;
    std::array<int, 4> m_iArenaRecord{};
    // Count (10) until the arena code sets a grade.
    JQ_ArenaRewardGradeType m_eArenaRewardGrade;
    float m_fArenaRewardRemainTime = 0.0f;
    int m_iArenaSerialNo = 0;
    int m_iStageItemMAX = 0;
    int m_iItemRating = 0;
    Shared<JQ_ClassData> m_vClassData;
    float m_fEXP = 0.0f;
    bool m_bNewItem = false;
    JQ_AutoPlayType m_eAutoType = JQ_AutoPlayType::none;
    Shared<JQ_CoreLevelData> m_vAverageRating;
    Shared<AncientMap> m_dicAncientForce;
};
