#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Record.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/model/JQ_FormulaDB.h"
#include "game/data/model/JQ_ItemGradeType.h"

class JQ_CharacterDB;
class JQ_ItemData;
class JQ_ItemOptionBase;
class JQ_ItemOptionData;
class JQ_ItemSkill;

// One piece of equipment a character owns: identity, grade, upgrade, growth,
// transcendence, reinforce, lock, up to three options and, from grade legend on, an
// item skill. Stats are stored; the holder calls UpdateSTATs after every change. A
// record, so another player's gear rides a callback.
class JQ_ItemBase : public JQ_FormulaDB, public engine::Record {
    ENGINE_CLASS(JQ_ItemBase, engine::Record)
public:
    using OptionMap = engine::OrderedMap<JQ_StatType, Shared<JQ_ItemOptionBase>>;

    static constexpr const char* m_strGUIDKEY = "GUID";
    static constexpr const char* m_strGradeKEY = "Grade";
    static constexpr const char* m_strUpgradeKEY = "Upgrade";
    static constexpr const char* m_strEXPKEY = "EXP";
    static constexpr const char* m_strTranscendenceKEY = "Transcendence";
    static constexpr const char* m_strReinforceKEY = "Reinforce";
    static constexpr const char* m_strLockKEY = "Lock";
    static constexpr const char* m_strOptionIDKEY = "OptionID";
    static constexpr const char* m_strOptionRateIDKEY = "OptionRateID";
    static constexpr const char* m_strFillerVALUE = "0";
    static constexpr int m_iOptionPackPrecision = 1000;
    static constexpr int m_iOptionPackDivisor = 1000;
    static constexpr int m_iOptionApiIndex = 16;
    static constexpr int m_iOptionCount = 3;
    // Draws of option rows that one class may spend on a new drop before it keeps what
    // it has: a group may offer only stats the item already has.
    static constexpr int m_iOptionDrawMAX = 100;

    // A new item of the row, when the row makes gear and the item is a T; none
    // otherwise. Made for JQ_ItemBase and JQ_GearItem.
    template <class T> static Shared<T> CreateItem(const Shared<JQ_ItemData>& vItemData);

    float GetStatRate(const Shared<JQ_FormulaData>& vFormula) override;
    float GetBASIC(JQ_StatType eType) override;
    int GetCoreLevel() override;
    using JQ_FormulaDB::CalcSTAT;
    // The formula value for the first used stats that the grade counts; 0 otherwise.
    int CalcSTAT(JQ_StatType eType, int iCoreLevel) override;
    // The row's stats, then the options added in, then the item skill's own update.
    void UpdateSTATs() override;

    virtual int GetCoreLevel(JQ_ItemGradeType eGrade, int iUpgrade, int iCoreLevel, int iReinforce);
    // A preview for another grade, upgrade or reinforce.
    virtual int GetItemVirtualSTAT(JQ_StatType eType, JQ_ItemGradeType eGrade, int iUpgrade, int iReinforce);
    // The row's value at the current core level, without options.
    virtual int GetPureSTAT(JQ_StatType eType);
    virtual void Initialize(const Shared<JQ_ItemData>& vItemData);
    // The localized names of the classes that can wear the item.
    virtual std::string GetWearableClass();
    // The element of the current gear set's element costume when it applies to this
    // part, else the row's; None without a row.
    virtual JQ_ElementType GetElementType(bool bCostumeApply, const Shared<JQ_CharacterDB>& vCharacterDB);
    virtual void FromJSON(const engine::Json& vDATA);
    virtual void CreateItemSkill();
    // The local form, with Base64 values; none without a row.
    virtual engine::Json ToJSON();
    // The save-call form, with plain values; none without a row.
    virtual engine::Json ToAPI();
    virtual engine::Json ToAPIOption(engine::Json vDATA, int iVIndex);
    // Option row id + rate x 1000 (the wire's packing of one option).
    virtual int GetOptionPack(int iOptionID, int iOptionRate);

    // The options of a newly dropped item, drawn from the shared sequence.
    void CreateOption();
    Shared<JQ_ItemOptionBase> CreateOptionBase(const Shared<JQ_ItemOptionData>& vOptionData);
    // The core level with (true) or without (false) the row's core level and reinforce.
    int GetItemCoreLevel(bool bReinforce);
    bool GetReinforceEnableState();

    std::int64_t a_lGUID() const { return m_lGUID; }
    void a_lGUID(std::int64_t lGUID) { m_lGUID = lGUID; }
    JQ_ItemGradeType a_eGrade() const { return m_eGrade; }
    void a_eGrade(JQ_ItemGradeType eGrade) { m_eGrade = eGrade; }
    std::int64_t a_lEXP() const { return m_lEXP; }
    void a_lEXP(std::int64_t lEXP) { m_lEXP = lEXP; }
    int a_iUpgrade() const { return m_iUpgrade; }
    void a_iUpgrade(int iUpgrade) { m_iUpgrade = iUpgrade; }
    int a_iTranscendence() const { return m_iTranscendence; }
    void a_iTranscendence(int iTranscendence) { m_iTranscendence = iTranscendence; }
    int a_iReinforce() const { return m_iReinforce; }
    void a_iReinforce(int iReinforce) { m_iReinforce = iReinforce; }
    int a_iPureMainSTAT() const { return m_iPureMainSTAT; }
    bool a_bNew() const { return m_bNew; }
    void a_bNew(bool bNew) { m_bNew = bNew; }
    bool a_bLock() const { return m_bLock; }
    void a_bLock(bool bLock) { m_bLock = bLock; }
    int a_iSavedIndex() const { return m_iSavedIndex; }
    void a_iSavedIndex(int iSavedIndex) { m_iSavedIndex = iSavedIndex; }
    const Shared<JQ_ItemData>& a_vItemData() const { return m_vItemData; }
    const Shared<JQ_ItemSkill>& a_vItemSkill() const { return m_vItemSkill; }
    void a_vItemSkill(Shared<JQ_ItemSkill> vItemSkill) { m_vItemSkill = std::move(vItemSkill); }
    // In the order the options were added, which fixes their index in the record forms.
    OptionMap& a_dicItemOptions() { return m_dicItemOptionBase; }
    const OptionMap& a_dicItemOptions() const { return m_dicItemOptionBase; }
    void a_dicItemOptions(OptionMap dicOptions) { m_dicItemOptionBase = std::move(dicOptions); }
    int a_iMaxUpgrade() const { return m_iTranscendence * 2 + 20; }

protected:
    // Adds the option under its stat unless the item has one of that stat already.
    bool AddOption(const Shared<JQ_ItemOptionBase>& vOption);
    // Reads the values that both record readers share.
    void ReadValues(const engine::Json& vDATA);

    std::int64_t m_lGUID = 0;
    JQ_ItemGradeType m_eGrade = JQ_ItemGradeType::normal;
    std::int64_t m_lEXP = 0;
    int m_iUpgrade = 1;
    int m_iTranscendence = 0;
    int m_iReinforce = 0;
    int m_iPureMainSTAT = 0;
    bool m_bNew = false;
    bool m_bLock = false;
    int m_iSavedIndex = 0;
    Shared<JQ_ItemData> m_vItemData;
    Shared<JQ_ItemSkill> m_vItemSkill;
    OptionMap m_dicItemOptionBase;
};
