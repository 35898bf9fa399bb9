// The small records and rows that the play modes, the reinforce screens, the ancient
// forces and the tutorials read: stage record kinds, bots, day-dungeon prices, reinforce
// rows by position, ancient rows and records, tutorial steps, battle schedules.

#include <glm/vec3.hpp>

#include "engine/scene/Object.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/hub/JQ_BattleSchedule.h"
#include "game/hub/JQ_BattleScheduleType.h"
#include "game/hub/JQ_DayliDungeonDB.h"
#include "game/hub/JQ_DayliShopData.h"
#include "game/hub/JQ_KayaTowerDB.h"
#include "game/inventory/JQ_ReinforceData.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/skills/JQ_AncientSkillGroupData.h"
#include "game/skills/JQ_AncientSkillLiberateData.h"
#include "game/stage/JQ_StageRecords.h"
#include "game/stage/JQ_TutorialData.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_BOT.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

// The values go in as strings, so the loaders under test have to turn them into numbers
// themselves, including text that is no number.
engine::Json Node(const ChartRow& vRow)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vRow) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    return vNode;
}

// Loads a row by itself, without a sheet or the chart manager. Such a row can be read but is not
// there for a lookup by id.
template <class T> Shared<T> LoadRow(const ChartRow& vRow)
{
    auto vData = Shared<T>::Make();
    vData->Load(Node(vRow));
    return vData;
}

// Compares the dynamic type for equality, so a record of a derived class would fail where a cast
// would let it pass. The null check has to come first: typeid on a null pointer to a polymorphic
// class throws.
template <class T> bool IsExactly(const Shared<JQ_StageDB>& vRecord)
{
    const JQ_StageDB* vRaw = vRecord.Get();
    return vRaw && typeid(*vRaw) == typeid(T);
}

TEST(StageRecordTest, FactoryMakesTheRecordOfEachKindAndNothingForOthers)
{
    using Check = bool (*)(const Shared<JQ_StageDB>&);
    // Pairs each kind number, 0 to 12, with a check for the one class it must give. A new kind
    // needs a line here, and the first number in the list of refused kinds below has to move up.
    const std::vector<std::pair<int, Check>> vKinds = {
        {0, IsExactly<JQ_MissionDB>},       {1, IsExactly<JQ_ValorDB>},     {2, IsExactly<JQ_JudgmentDB>},
        {3, IsExactly<JQ_DayliDungeonDB>},  {4, IsExactly<JQ_KayaTowerDB>}, {5, IsExactly<JQ_RaidDB>},
        {6, IsExactly<JQ_ArenaDB>},         {7, IsExactly<JQ_TerritoryDB>}, {8, IsExactly<JQ_PlunderDB>},
        {9, IsExactly<JQ_DuelDB>},          {10, IsExactly<JQ_RTDuelDB>},   {11, IsExactly<JQ_MeleeDB>},
        {12, IsExactly<JQ_RealTimeRaidDB>},
    };
    for (const auto& [iType, Matches] : vKinds) {
        auto vRow = LoadRow<JQ_StageData>({{"iID", "30100"}, {"btType", std::to_string(iType)}});
        auto vRecord = JQ_StageDB::CreateStageDB(vRow);
        // A missing record already fails this check, with the kind in the message; the assertion
        // after it stops the test before the record is used.
        EXPECT_TRUE(Matches(vRecord)) << "stage kind " << iType;
        ASSERT_TRUE(vRecord);
        // Init has run: the record knows its row.
        EXPECT_EQ(vRecord->a_vStageData(), vRow);
    }

    // 13 is the first number past the known kinds, and 200 is far outside them but still fits a
    // byte.
    for (const char* strType : {"13", "200"}) {
        auto vRow = LoadRow<JQ_StageData>({{"iID", "30100"}, {"btType", strType}});
        EXPECT_FALSE(JQ_StageDB::CreateStageDB(vRow)) << "stage kind " << strType;
    }
    EXPECT_FALSE(JQ_StageDB::CreateStageDB(nullptr));
    // Asking for another kind than the row's gives nothing.
    auto vDaily = JQ_StageDB::CreateStageDB(LoadRow<JQ_StageData>({{"iID", "1"}, {"btType", "3"}}));
    EXPECT_TRUE(vDaily.As<JQ_DayliDungeonDB>());
    EXPECT_FALSE(vDaily.As<JQ_KayaTowerDB>());
}

TEST(BotRecordTest, ConstructorsKeepTheirDefaultsAndTheCopySharesItsItems)
{
    // The default record has to be recognisable as empty: relation and class are none, the guild
    // symbol is -1 and there are no items.
    const JQ_BOT vEmpty;
    EXPECT_EQ(vEmpty.a_eRelationType(), JQ_RelationType::none);
    EXPECT_EQ(vEmpty.a_iGuildSymbolID(), -1);
    EXPECT_EQ(vEmpty.a_eBotClassType(), JQ_ClassType::none);
    EXPECT_EQ(vEmpty.a_lAccNo(), 0);
    EXPECT_TRUE(vEmpty.a_vBotITEMs().empty());

    // A null item goes in beside the real one. It keeps its place, so the list has two entries,
    // and readers must expect a null among them.
    auto vGear = Shared<JQ_GearItem>::Make();
    JQ_BOT vFull({vGear, nullptr}, {}, {}, {}, 4200, JQ_GearSetType::set_2, JQ_ClassType::blade, "Rook",
                 glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(0.0f, 90.0f, 0.0f), JQ_RelationType::enemy, 12.0f,
                 "Ashen Hall", 7);
    // The constructor takes no account number, so it starts at 0 and is set through the setter,
    // which shares its name with the getter.
    EXPECT_EQ(vFull.a_lAccNo(), 0);
    vFull.a_lAccNo(900001);
    EXPECT_EQ(vFull.a_vBotITEMs().size(), 2u);
    EXPECT_EQ(vFull.a_lBotExp(), 4200);
    EXPECT_EQ(vFull.a_eGearSet(), JQ_GearSetType::set_2);
    EXPECT_EQ(vFull.a_strBotNickName(), "Rook");
    EXPECT_EQ(vFull.a_vPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(vFull.a_vRotation().y, 90.0f);
    EXPECT_EQ(vFull.a_fRange(), 12.0f);
    EXPECT_EQ(vFull.a_strGuildName(), "Ashen Hall");
    EXPECT_EQ(vFull.a_iGuildSymbolID(), 7);

    // The copy is made after the account number was set to 900001, so the 0 shows that it was left
    // out and not merely unset.
    const JQ_BOT vCopy(vFull);
    EXPECT_EQ(vCopy.a_lAccNo(), 0) << "the account number is not copied";
    EXPECT_EQ(vCopy.a_eRelationType(), JQ_RelationType::enemy);
    EXPECT_EQ(vCopy.a_strBotNickName(), "Rook");
    ASSERT_EQ(vCopy.a_vBotITEMs().size(), 2u);
    EXPECT_EQ(vCopy.a_vBotITEMs()[0], vGear) << "the items are shared, not copied";
    // The change is made through the original pointer and read through the copy's list: 5 there
    // proves both hold the same item.
    vGear->a_iReinforce(5);
    EXPECT_EQ(vCopy.a_vBotITEMs()[0]->a_iReinforce(), 5);
}

TEST(DayliShopDataTest, EachKeyReadsAsZeroWhenMissingAndNoneChangesNothing)
{
    JQ_DayliShopData vPrice;
    // An empty JSON value leaves the record as it was, here at its zeros. The same call further
    // down shows that it does not reset a filled record either: the price stays 150.
    vPrice.FromJSON(engine::Json());
    EXPECT_EQ(vPrice.a_btDifficulty(), 0);
    EXPECT_EQ(vPrice.a_iRate(), 0);
    EXPECT_EQ(vPrice.a_iPrice(), 0);

    vPrice.FromJSON(Node({{"Difficulty", "2"}, {"Rate", "3"}, {"Price", "150"}}));
    EXPECT_EQ(vPrice.a_btDifficulty(), 2);
    EXPECT_EQ(vPrice.a_iRate(), 3);
    EXPECT_EQ(vPrice.a_iPrice(), 150);

    vPrice.FromJSON(engine::Json());
    EXPECT_EQ(vPrice.a_iPrice(), 150);
    // A row without a rate matches no magnification: the old value is not kept.
    vPrice.FromJSON(Node({{"Difficulty", "1"}, {"Price", "x"}}));
    EXPECT_EQ(vPrice.a_btDifficulty(), 1);
    // An object, unlike an empty value, overwrites all three fields. The missing rate turns the 3
    // into 0, and the price, present but no number, turns the 150 into 0.
    EXPECT_EQ(vPrice.a_iRate(), 0);
    EXPECT_EQ(vPrice.a_iPrice(), 0);
}

// Builds on the world fixture because the screen is a component and needs a scene object to sit
// on.
class BattleScheduleTest : public solvane::testing::WorldTest {};

TEST_F(BattleScheduleTest, EachAnnouncementOverwritesBothWindowsInPlace)
{
    // Before the first announcement the screen has no schedule to give.
    auto vScreen = engine::Object::Create("screen")->AddComponent<JQ_UIBase>();
    EXPECT_FALSE(vScreen->GetBattleScheduleByType(JQ_BattleScheduleType::battlefield));

    // The first list holds the starts and the second the durations, both with the battlefield
    // first and plunder second. The battlefield so gets 72000 with 3600, and plunder 75600 with
    // 1800.
    vScreen->OnBattleSchedule({72000, 75600}, {3600, 1800});
    auto vField = vScreen->GetBattleScheduleByType(JQ_BattleScheduleType::battlefield);
    auto vPlunder = vScreen->GetBattleScheduleByType(JQ_BattleScheduleType::plunder);
    ASSERT_TRUE(vField && vPlunder);
    EXPECT_EQ(vField->m_iStart, 72000);
    EXPECT_EQ(vField->m_iDuration, 3600);
    EXPECT_EQ(vPlunder->m_iStart, 75600);
    EXPECT_EQ(vPlunder->m_iDuration, 1800);

    // A shortcut that kept the schedule sees the new window.
    vScreen->OnBattleSchedule({0, 43200}, {600, 0});
    // The pointer must stay the same one, not just hold equal values. If each announcement made
    // new schedules, whoever kept the old pointer would go on showing 72000.
    EXPECT_EQ(vScreen->GetBattleScheduleByType(JQ_BattleScheduleType::battlefield), vField);
    EXPECT_EQ(vField->m_iStart, 0);
    EXPECT_EQ(vField->m_iDuration, 600);
    EXPECT_EQ(vPlunder->m_iStart, 43200);
    EXPECT_EQ(vPlunder->m_iDuration, 0);
    // 7 is neither of the two announced types, so the lookup gives nothing.
    EXPECT_FALSE(vScreen->GetBattleScheduleByType(static_cast<JQ_BattleScheduleType>(7)));
}

class ReinforceDataTest : public solvane::testing::ChartTest {};

// The rows are also kept in a class-wide list, and GetData takes a level that starts at 1: level n
// is the entry at n - 1.
TEST_F(ReinforceDataTest, LevelsAreListPositionsNotRowIds)
{
    // This has to run ahead of LoadAll, which fills the list.
    EXPECT_FALSE(JQ_ReinforceData::GetData(1)) << "nothing before the tables are in";

    // The ids 7, 3 and 12 are out of order and differ from the positions 1, 2 and 3, so a lookup
    // by id could not pass by chance. The second row carries bad bytes and the third is nearly
    // empty.
    WritePatched("jq_item_chart",
                 {{"JQ_REINFORCE_CHART",
                   {
                       {{"iID", "7"},
                        {"iGoldCost", "1000"},
                        {"btTicket_P", "1"},
                        {"btTicket_B", "2"},
                        {"btTicket_C", "3"},
                        {"btRate", "90"},
                        {"btMinGrade", "1"},
                        {"strErrorMsg", "text_key_reinforce_grade_low"},
                        {"btPremium", "0"},
                        {"btLevelInc", "1"},
                        {"strReinforceFormat1", "text_key_reinforce_plain"},
                        {"strReinforceFormat2", "text_key_reinforce_round"},
                        {"btColorIndex", "2"}},
                       {{"iID", "3"}, {"iGoldCost", "5000"}, {"btRate", "300"}, {"btTicket_P", "many"}},
                       {{"iID", "12"}, {"btPremium", "1"}},
                   }}});
    ASSERT_TRUE(LoadAll());

    ASSERT_EQ(JQ_ReinforceData::a_vDATA().size(), 3u);
    auto vFirst = JQ_ReinforceData::GetData(1);
    ASSERT_TRUE(vFirst);
    EXPECT_EQ(vFirst->a_iID(), 7);
    EXPECT_EQ(vFirst->a_iGoldCost(), 1000);
    EXPECT_EQ(vFirst->a_btTicket_P(), 1);
    EXPECT_EQ(vFirst->a_btTicket_B(), 2);
    EXPECT_EQ(vFirst->a_btTicket_C(), 3);
    EXPECT_EQ(vFirst->a_btRate(), 90);
    EXPECT_EQ(vFirst->a_btMinGrade(), 1);
    EXPECT_EQ(vFirst->a_strErrorMSG(), "text_key_reinforce_grade_low");
    EXPECT_EQ(vFirst->a_btLevelInc(), 1);
    EXPECT_EQ(vFirst->a_strReinforceFormatKey1(), "text_key_reinforce_plain");
    EXPECT_EQ(vFirst->a_strReinforceFormatKey2(), "text_key_reinforce_round");
    EXPECT_EQ(vFirst->a_btColorIndex(), 2);

    auto vSecond = JQ_ReinforceData::GetData(2);
    ASSERT_TRUE(vSecond);
    EXPECT_EQ(vSecond->a_iID(), 3) << "level 2 is the second row, whatever its id";
    EXPECT_EQ(vSecond->a_iGoldCost(), 5000);
    // Cutting 300 down to a byte would give 44, a believable rate. A value out of range reads as 0
    // instead.
    EXPECT_EQ(vSecond->a_btRate(), 0) << "a byte above 255";
    EXPECT_EQ(vSecond->a_btTicket_P(), 0) << "a byte that is no number";
    EXPECT_EQ(vSecond->a_btPremium(), 0);
    EXPECT_TRUE(vSecond->a_strErrorMSG().empty());

    EXPECT_EQ(JQ_ReinforceData::GetData(3)->a_btPremium(), 1);
    // With three rows, levels 1 to 3 are valid. Level 4 is past the end, and 0 and -1 would be
    // places before the start, so the range has to be checked on both sides.
    EXPECT_FALSE(JQ_ReinforceData::GetData(4)) << "the top level has no next row";
    EXPECT_FALSE(JQ_ReinforceData::GetData(0));
    EXPECT_FALSE(JQ_ReinforceData::GetData(-1));
    EXPECT_FALSE(JQ_ReinforceData::GetData(7)) << "the row id is no level";
}

TEST(AncientForceTest, ServerRowFlagsAreTrueOnlyAtOne)
{
    // Applying is 2 and must not count as set: the flag is true for 1 alone, not for any non-zero
    // number. Resource1 is left out to show that a gap reads 0 and does not pull Resource2
    // forward.
    const JQ_AncientForce vForce(Node({{"Serial No", "55"},
                                       {"SetGroupID", "12"},
                                       {"Applying", "2"},
                                       {"RegPart", "1023"},
                                       {"Resource0", "40"},
                                       {"Resource2", "7"},
                                       {"Liberate", "1"}}));
    EXPECT_EQ(vForce.a_iSetGroupID(), 12);
    EXPECT_FALSE(vForce.a_bApplying());
    EXPECT_TRUE(vForce.a_bLiberate());
    EXPECT_EQ(vForce.a_lResources()[0], 40);
    EXPECT_EQ(vForce.a_lResources()[1], 0);
    EXPECT_EQ(vForce.a_lResources()[2], 7);
    // 1023 has its ten lowest bits set, one for each of the parts 0 to 9, so each part counts as
    // registered.
    for (int iPart = 0; iPart < 10; ++iPart) {
        EXPECT_TRUE(JQ_AncientForce::IsRegPart(static_cast<JQ_EquipPart>(iPart), vForce.a_eRegPart()))
            << "part " << iPart;
    }
    // Count and none are no real parts. They have no flag, so they are not registered even when
    // the bits of all ten parts are set.
    EXPECT_FALSE(JQ_AncientForce::IsRegPart(JQ_EquipPart::count, vForce.a_eRegPart()));
    EXPECT_FALSE(JQ_AncientForce::IsRegPart(JQ_EquipPart::none, vForce.a_eRegPart()));

    // The two flags are swapped against the first record, so each is seen both at 1 and at 2.
    // Without a RegPart key no part is registered.
    const JQ_AncientForce vOther(Node({{"SetGroupID", "3"}, {"Applying", "1"}, {"Liberate", "2"}}));
    EXPECT_TRUE(vOther.a_bApplying());
    EXPECT_FALSE(vOther.a_bLiberate());
    EXPECT_EQ(vOther.a_eRegPart(), JQ_AncientPartFlag::none);
}

TEST(AncientForceTest, EmptyAndSnapshotRecordsHaveNoPartsAndNoMaterials)
{
    // The constructor with a group id alone leaves both flags off and the three materials at 0.
    const JQ_AncientForce vEmpty(9);
    EXPECT_EQ(vEmpty.a_iSetGroupID(), 9);
    EXPECT_FALSE(vEmpty.a_bApplying());
    EXPECT_FALSE(vEmpty.a_bLiberate());
    EXPECT_EQ(vEmpty.a_lResources(), (std::array<int, 3>{0, 0, 0}));

    // The form with two flags sets both but registers no part; parts come through the setter. With
    // the cape flag set, the cape is registered and the shoes are not.
    JQ_AncientForce vSnapshot(10001, true, true);
    EXPECT_TRUE(vSnapshot.a_bApplying());
    EXPECT_TRUE(vSnapshot.a_bLiberate());
    EXPECT_FALSE(JQ_AncientForce::IsRegPart(JQ_EquipPart::weapon, vSnapshot.a_eRegPart()));
    vSnapshot.a_eRegPart(JQ_AncientPartFlag::cape);
    EXPECT_TRUE(JQ_AncientForce::IsRegPart(JQ_EquipPart::cape, vSnapshot.a_eRegPart()));
    EXPECT_FALSE(JQ_AncientForce::IsRegPart(JQ_EquipPart::shoes, vSnapshot.a_eRegPart()));

    EXPECT_EQ(JQ_AncientForce::EquipPartToAncientPartFlag(JQ_EquipPart::weapon), JQ_AncientPartFlag::weapon);
    EXPECT_EQ(JQ_AncientForce::EquipPartToAncientPartFlag(JQ_EquipPart::ring), JQ_AncientPartFlag::ring);
    // The two values that are no real part map to the empty flag instead of a shifted bit outside
    // the ten.
    EXPECT_EQ(JQ_AncientForce::EquipPartToAncientPartFlag(JQ_EquipPart::none), JQ_AncientPartFlag::none);
    EXPECT_EQ(JQ_AncientForce::EquipPartToAncientPartFlag(JQ_EquipPart::count), JQ_AncientPartFlag::none);
}

TEST(AncientRowTest, LiberateRowReadsItsMaterialsFromIndexZero)
{
    auto vRow = LoadRow<JQ_AncientSkillLiberateData>({{"iID", "10001"},
                                                      {"iMaterialCount", "3"},
                                                      {"iMaterialID0", "101"},
                                                      {"lNeed0", "30"},
                                                      {"iMaterialID1", "102"},
                                                      {"lNeed1", "6000000000"},
                                                      {"iMaterialID2", "103"},
                                                      {"lLiberateCost", "250000"}});
    EXPECT_EQ(vRow->a_iID(), 10001);
    ASSERT_EQ(vRow->a_eMaterialIDs().size(), 3u);
    ASSERT_EQ(vRow->a_lNeeds().size(), 3u);
    EXPECT_EQ(static_cast<int>(vRow->a_eMaterialIDs()[0]), 101);
    EXPECT_EQ(static_cast<int>(vRow->a_eMaterialIDs()[2]), 103);
    EXPECT_EQ(vRow->a_lNeeds()[0], 30);
    // Too large for 32 bits, so the needs have to be read as 64-bit numbers.
    EXPECT_EQ(vRow->a_lNeeds()[1], 6000000000);
    // lNeed2 is missing from the row. Its place is still filled, with 0, so that a need and its
    // material id share one index.
    EXPECT_EQ(vRow->a_lNeeds()[2], 0);
    EXPECT_EQ(vRow->a_lLiberateCost(), 250000);

    auto vNone = LoadRow<JQ_AncientSkillLiberateData>({{"iID", "2"}});
    EXPECT_EQ(vNone->a_iMaterialCount(), 0);
    EXPECT_TRUE(vNone->a_eMaterialIDs().empty());
    // A damaged count makes no endless or huge lists.
    auto vDamaged = LoadRow<JQ_AncientSkillLiberateData>({{"iID", "3"}, {"iMaterialCount", "2000000000"}});
    // The row has two keys, and that bounds the list, however large the count claims to be.
    EXPECT_LE(vDamaged->a_eMaterialIDs().size(), 2u);
    EXPECT_EQ(vDamaged->a_lNeeds().size(), vDamaged->a_eMaterialIDs().size());
    // The stored count follows the lists, not the cell. A loop up to the count therefore stays
    // inside both of them.
    EXPECT_EQ(static_cast<std::size_t>(vDamaged->a_iMaterialCount()), vDamaged->a_lNeeds().size());
    // A negative count gives empty lists, as a missing one does.
    auto vNegative = LoadRow<JQ_AncientSkillLiberateData>({{"iID", "4"}, {"iMaterialCount", "-3"}});
    EXPECT_TRUE(vNegative->a_lNeeds().empty());

    // The two bytes are read as enum values: category 5 is Final and element 4 is Dark.
    auto vGroup =
        LoadRow<JQ_AncientSkillGroupData>({{"iID", "1000005"}, {"btCategoryID", "5"}, {"btElement", "4"}});
    EXPECT_EQ(vGroup->a_iID(), 1000005);
    EXPECT_EQ(vGroup->a_eCategoryID(), JQ_InfluenceType::Final);
    EXPECT_EQ(vGroup->a_eElementType(), JQ_ElementType::Dark);
}

TEST(TutorialDataTest, StepsAreFiledByTypeInOrderAndAMissingRequirementIsTheFirstTutorial)
{
    auto vFirst = LoadRow<JQ_TutorialData>({{"iID", "1"}, {"iMsgID", "-1"}, {"btTutorialType", "3"}});
    // A missing requirement reads as 0, and 0 is JoinStage, a real tutorial. To require nothing, a
    // row has to say 255, as the second one does.
    EXPECT_EQ(vFirst->a_eRequiredT(), JQ_TutorialTYPE::JoinStage);
    EXPECT_EQ(vFirst->a_eTutorialType(), JQ_TutorialTYPE::PrepareReinforce);
    EXPECT_EQ(vFirst->a_iMsgID(), -1);
    EXPECT_EQ(vFirst->a_iTargetNpcID(), 0);
    EXPECT_TRUE(vFirst->a_strGroupName().empty());
    EXPECT_TRUE(vFirst->a_UseSave());
    // Being storable and being used are separate: the step may be saved, yet a freshly loaded one
    // does not count as used.
    EXPECT_FALSE(vFirst->a_USE());

    auto vSecond = LoadRow<JQ_TutorialData>({{"iID", "2"},
                                             {"iTargetNpcID", "4001"},
                                             {"strGroupName", "reinforce"},
                                             {"btRequiredT", "255"},
                                             {"btTutorialType", "3"}});
    EXPECT_EQ(vSecond->a_eRequiredT(), JQ_TutorialTYPE::None);
    EXPECT_EQ(vSecond->a_iTargetNpcID(), 4001);
    EXPECT_EQ(vSecond->a_strGroupName(), "reinforce");
    auto vLobby = LoadRow<JQ_TutorialData>({{"iID", "3"}, {"btTutorialType", "254"}});
    EXPECT_FALSE(vLobby->a_UseSave()) << "the go-to-lobby steps are never stored";

    // The table is class-wide; start from an empty one.
    JQ_TutorialData::ClearTutorialGroup();
    // The lobby step goes in between the two steps of type 3. They must still end up in one list,
    // in the order they were entered, and the null entry must add nothing.
    JQ_TutorialData::EntryTutorialGroup(vFirst);
    JQ_TutorialData::EntryTutorialGroup(vLobby);
    JQ_TutorialData::EntryTutorialGroup(vSecond);
    JQ_TutorialData::EntryTutorialGroup(nullptr);
    const auto& dicTutorial = JQ_TutorialData::a_dicTutorial();
    // Four calls make two types: type 3 with two steps and type 254 with one.
    ASSERT_EQ(dicTutorial.size(), 2u);
    EXPECT_EQ(dicTutorial.at(JQ_TutorialTYPE::PrepareReinforce),
              (std::vector<Shared<JQ_TutorialData>>{vFirst, vSecond}));
    EXPECT_EQ(dicTutorial.Keys().front(), JQ_TutorialTYPE::PrepareReinforce);

    // Cleared again at the end, because the steps would otherwise stay in the class-wide table for
    // whatever test runs next in the same process.
    JQ_TutorialData::ClearTutorialGroup();
    EXPECT_TRUE(JQ_TutorialData::a_dicTutorial().empty());
}

} // namespace
