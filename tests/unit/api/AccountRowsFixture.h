/*
 * Builds account tables in the server's row form and a small chart world to load them into. SetUp
 * puts a recording mission manager in place, writes four chart files, loads them and only then
 * takes the account controller from the chart manager. A test makes its tables with Row and Rows,
 * hands them to the controller's readers and checks the slots through Char. Item, stage and skill
 * rows need a character in their slot, so such tests call LoadTwoCharacters first.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "tests/unit/data/ChartFixture.h"

namespace solvane::testing {

// Keys with their texts, as the server stores them (every value Base64).
using Fields = std::vector<std::pair<std::string, std::string>>;

// SetData does the encoding, so tests write plain texts. An empty list gives an object without
// keys, not a null value.
inline engine::Json Row(const Fields& vFields)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vFields) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    return vNode;
}

// An empty list gives an empty array. The readers tell this from a null value: LoadAncient takes
// Rows({}) as a table without rows but refuses engine::Json().
inline engine::Json Rows(const std::vector<Fields>& vRows)
{
    auto vArray = engine::Json::Array();
    for (const auto& vFields : vRows) {
        vArray.Add(Row(vFields));
    }
    return vArray;
}

// The mission manager of these tests: keeps what it is told.
class JQ_TestMissionMGR : public JQ_MissionMGR {
    ENGINE_CLASS(JQ_TestMissionMGR, JQ_MissionMGR)
public:
    void AddMissionValue(JQ_MissionConditionType eType, int iValue) override
    {
        m_vValues.emplace_back(eType, iValue);
    }
    // A set stays one entry, so a test can tell one call with many values from many calls with one
    // value.
    void AddMissionValue(const engine::OrderedMap<JQ_MissionConditionType, int>& vValues) override
    {
        m_vSets.push_back(vValues);
    }
    void AddMissionValue(const Shared<JQ_ItemBase>& vItem) override { m_vItems.push_back(vItem); }
    void ProgressMission() override { ++m_iProgressCount; }
    bool LoadMISSIONs(const engine::Json& vDATA) override
    {
        // The table is kept before it is judged, so a refused one can be inspected too. Each call
        // replaces the last.
        m_vLoaded = vDATA;
        return !vDATA.IsEmpty();
    }

    std::vector<std::pair<JQ_MissionConditionType, int>> m_vValues;
    std::vector<engine::OrderedMap<JQ_MissionConditionType, int>> m_vSets;
    std::vector<Shared<JQ_ItemBase>> m_vItems;
    int m_iProgressCount = 0;
    engine::Json m_vLoaded;
};

// These IDs tie the chart rows of SetUp to the table rows of the tests. An item ID outside them,
// such as 999, has no chart row.
constexpr int iWeaponID = 100;
constexpr int iSubWeaponID = 101;
constexpr int iHelmetID = 102;
constexpr int iPotionID = 103;
constexpr int iActiveSkillID = 3000003;
constexpr int iSecondSkillID = 3000004;

// A world with the global charts of three classes, a few gear rows, two skills and
// two story stages, the account controller and a recording mission manager.
class AccountRowsTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        auto vObject = engine::Object::Create("JQ_TestMissionMGR");
        m_vMissions = vObject->AddComponent<JQ_TestMissionMGR>();
        // Game code finds its mission manager through a_inst(), so the recorder sees calls only if
        // it is that instance.
        ASSERT_EQ(JQ_MissionMGR::a_inst(), m_vMissions.As<JQ_MissionMGR>());
        WritePatched("jq_class_chart",
                     {{"JQ_CLASS_CHART", {{{"iID", "1"}}, {{"iID", "2"}}, {{"iID", "3"}}}},
                      {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}, {"iCoreLevel", "1"}}}}});
        // The arguments after the ID are part and tab: the helmet is part 2 on tab 2. The potion
        // has btType 1 and no part.
        WritePatched("jq_item_chart", {{"JQ_ITEM_CHART",
                                        {Gear(iWeaponID, 0, 0),
                                         Gear(iSubWeaponID, 3, 1),
                                         Gear(iHelmetID, 2, 2),
                                         {{"iID", std::to_string(iPotionID)}, {"btType", "1"}}}}});
        WritePatched("jq_skill_chart",
                     {{"JQ_CHARSKILL_CHART", {Skill(iActiveSkillID), Skill(iSecondSkillID)}}});
        WritePatched("jq_stage_chart", {{"JQ_CHAPTER_CHART", {{{"iID", "1"}}}},
                                        {"JQ_STAGE_CHART",
                                         {{{"iID", "10101"}, {"btType", "0"}, {"iChapter", "1"}},
                                          {{"iID", "10102"}, {"btType", "0"}, {"iChapter", "1"}}}}});
        // The files must all be written by now, since this call reads them.
        ASSERT_TRUE(LoadAll());
        m_vAccount = m_vChartMGR->a_vAccountCtrl();
        ASSERT_TRUE(m_vAccount);
    }

    // A gear row of the part and tab; a weapon shows attack.
    static ChartRow Gear(int iID, int iPart, int iTab)
    {
        return {{"iID", std::to_string(iID)},
                {"btType", "0"},
                {"btEquipPartID", std::to_string(iPart)},
                {"btTabType", std::to_string(iTab)},
                {"btUseStat0", "1"},
                {"iClass", "7"}};
    }

    // An active skill of the take-down group.
    static ChartRow Skill(int iID)
    {
        return {{"iID", std::to_string(iID)}, {"btType", "1"}, {"btGroupType", "1"}, {"IsLearning", "1"}};
    }

    // Characters in slots 0 and 1 from a character table; slot 0 selected.
    void LoadTwoCharacters()
    {
        // Slot 2 stays empty for rows that must fail. The serials differ so that a row can be
        // matched to one character.
        ASSERT_TRUE(
            m_vAccount->LoadCHARs(Rows({{{"Slot Index", "0"}, {"Class ID", "1"}, {"Serial No", "11"}},
                                        {{"Slot Index", "1"}, {"Class ID", "2"}, {"Serial No", "12"}}})));
        ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
    }

    // Null for an empty slot. Unlike GetCharacterDB, GetCharDB does not make the missing
    // character, so a check leaves the slots as they were.
    Shared<JQ_CharacterDB> Char(std::uint8_t btSlot) { return m_vAccount->GetCharDB(btSlot); }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestMissionMGR> m_vMissions;
};

} // namespace solvane::testing
