// The costume record and rows: reading the server row and a peer's entry, stats worked
// out by hand from the formula, core-level and item-group rows, price and wearing.

#include <limits>

#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumeMaxStat.h"
#include "game/costume/JQ_CostumePart.h"
#include "game/costume/JQ_CostumePriceData.h"
#include "game/costume/JQ_EquipType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_IconType.h"
#include "game/data/charts/JQ_ItemTabType.h"
#include "game/data/charts/JQ_MeshPart.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_StatType.h"
#include "game/net/packets/CC_COSTUME.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

// The id is shared by the patched chart row, the lookup in SetUp and the peer entry's costume id,
// so the three have to change together.
constexpr int kCostumeID = 900;

// The row's basic stat is written as stat + 1, 0 for none.
ChartRow FormulaRow(JQ_StatType eType, const std::vector<std::string>& vParams, int iBasicStat)
{
    // The id is one above the enum value, so AP, which is 0, is row 1. The count is taken from
    // vParams, so it agrees with the fParam keys written below.
    ChartRow vRow = {{"iID", std::to_string(static_cast<int>(eType) + 1)},
                     {"iParamCount", std::to_string(vParams.size())},
                     {"btBasicStat", std::to_string(iBasicStat + 1)}};
    for (std::size_t i = 0; i < vParams.size(); ++i) {
        vRow.emplace_back("fParam" + std::to_string(i), vParams[i]);
    }
    return vRow;
}

// Values go into the object as text, so the readers under test have to turn them into numbers,
// flags and enums themselves.
engine::Json Node(const ChartRow& vRow)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vRow) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    return vNode;
}

// Formula rows AP (p 1, 0.5), DP (2, 1), HP (0, 0), AS (1, 1) and the costume row
// (rate 0.5, max core 8, max count 2); LC(c) = c; grade rare: core 2, + 0.5 per upgrade;
// item group 500 gives AP 40 and DP 60; one body costume of core level 1.
class CostumeTest : public solvane::testing::ChartTest {
protected:
    // The order matters: the base fixture comes first, both charts are patched before LoadAll
    // reads them, and the row can be looked up only after that. A failed ASSERT here keeps the
    // test body from running, so the tests may use m_vRow without a check of their own.
    void SetUp() override
    {
        ChartTest::SetUp();
        std::vector<ChartRow> vLevels;
        // Twelve levels cover the highest one used below, core level 10 in the ceiling check. With
        // LC(c) = c the core level itself can be put into the hand-worked formulas.
        for (int i = 1; i <= 12; ++i) {
            vLevels.push_back({{"iID", std::to_string(i)}, {"fLC", std::to_string(i)}});
        }
        WritePatched(
            "jq_class_chart",
            {{"JQ_FORMULA_CHART",
              {FormulaRow(JQ_StatType::AP, {"1", "0.5"}, 0), FormulaRow(JQ_StatType::DP, {"2", "1"}, 1),
               FormulaRow(JQ_StatType::HP, {"0", "0"}, 2), FormulaRow(JQ_StatType::AS, {"1", "1"}, 5),
               FormulaRow(JQ_StatType::CostumeRate, {"0.5", "8", "2", "1"}, -1)}},
             {"JQ_CORE_LEVEL_CHART", vLevels}});
        // A price row is keyed by upgrade x 100 + grade, so 402 is upgrade 4 of grade 2. Grade
        // rows are keyed by grade + 1: id 3 is rare (2), and hero has no row on purpose of the
        // fallback check.
        WritePatched("jq_item_chart",
                     {{"JQ_COSTUME_CHART",
                       {{{"iID", std::to_string(kCostumeID)},
                         {"iCoreLevel", "1"},
                         {"iSetGroup", "500"},
                         {"btEquipPartID", "0"},
                         {"btMeshPartID", "1"}}}},
                      {"JQ_COSTUME_PRICE_CHART",
                       {{{"iID", "402"}, {"btGrade", "2"}, {"iUpLevel", "4"}, {"iPrice", "1234"}}}},
                      {"JQ_ITEM_GRADE_CHART",
                       {{{"iID", "1"}, {"iCoreLevel", "0"}, {"fCoreINC", "1"}},
                        {{"iID", "3"}, {"iCoreLevel", "2"}, {"fCoreINC", "0.5"}}}},
                      {"JQ_ITEM_GROUP_CHART", {{{"iID", "500"}, {"fStat0", "40"}, {"fStat1", "60"}}}}});
        ASSERT_TRUE(LoadAll());
        m_vRow = m_vChartMGR->GetData<JQ_CostumeItemData>(JQ_ChartType::CostumeItem, kCostumeID);
        ASSERT_TRUE(m_vRow);
    }

    // A costume of the row, read from a server row with these extra keys.
    Shared<JQ_CostumeItem> Costume(const ChartRow& vKeys)
    {
        // The chart row supplies the core level and item group, and Parse then adds the grade,
        // upgrade and stat ids. UpdateSTATs has to come last because it works out the stats from
        // all of these.
        auto vCostume = JQ_CostumeItem::CreateCostume(m_vRow);
        vCostume->Parse(Node(vKeys));
        vCostume->UpdateSTATs();
        return vCostume;
    }

    // The gear set given here is the character's current one. Peer switches are stored under it,
    // and wearing is judged against it.
    static Shared<JQ_CharacterDB> Character(JQ_GearSetType eSet)
    {
        auto vCharacter = Shared<JQ_CharacterDB>::Make();
        vCharacter->Init(nullptr);
        vCharacter->a_eGearSetID(eSet);
        return vCharacter;
    }

    Shared<JQ_CostumeItemData> m_vRow;
};

// A missing key and a value that doesn't fit its field end the same way: the field keeps what the
// constructor gave it. The row is loaded directly from a node, so no chart is involved in the
// first half.
TEST_F(CostumeTest, RowKeepsTheConstructorValuesForMissingOrUnreadableBytes)
{
    auto vRow = Shared<JQ_CostumeItemData>::Make();
    vRow->Load(Node({{"iID", "7"},
                     {"strNameKey", "text_key_costume_7"},
                     {"btEquipPartID", "300"},
                     {"btIconType", "24"},
                     {"btHide3", "2"},
                     {"fSellRate", "1.5"}}));
    EXPECT_EQ(vRow->a_iID(), 7);
    EXPECT_EQ(vRow->a_strNameKey(), "text_key_costume_7");
    EXPECT_EQ(vRow->a_strIconSprite(), "");
    EXPECT_EQ(vRow->a_eBornGrade(), JQ_ItemGradeType::count);
    EXPECT_EQ(vRow->a_eCostumePartID(), JQ_CostumePart::none) << "300 is not a byte";
    EXPECT_EQ(vRow->a_eMeshPartID(), JQ_MeshPart::none);
    EXPECT_EQ(vRow->a_eIconType(), JQ_IconType{24});
    EXPECT_EQ(vRow->a_eTabType(), JQ_ItemTabType::count);
    // Hide flags count from zero, so btHide3 is entry 3. The value 2 turns this flag on, whereas
    // the server row's flags need exactly 1.
    EXPECT_TRUE(vRow->a_vHideMesh()[3]) << "any byte but 0 hides";
    EXPECT_FALSE(vRow->a_vHideMesh()[2]);
    EXPECT_FLOAT_EQ(vRow->a_fSellRate(), 1.5f);

    auto vPrice = m_vChartMGR->GetData<JQ_CostumePriceData>(JQ_ChartType::CostumePrice, 402);
    ASSERT_TRUE(vPrice);
    EXPECT_EQ(vPrice->a_eGrade(), JQ_ItemGradeType::rare);
    EXPECT_EQ(vPrice->a_iUpgrade(), 4);
    EXPECT_EQ(vPrice->a_iPrice(), 1234);
    // An empty price row has grade none, while the costume row above starts with its born grade at
    // count. The two defaults are not interchangeable.
    EXPECT_EQ(Shared<JQ_CostumePriceData>::Make()->a_eGrade(), JQ_ItemGradeType::none);
}

// The numbered keys follow two conventions. "Gear SET0" is set_0, but "Selected1" is also set_0
// and "Equip Element3" is set_2; StatID1 and PartID1 likewise fill entry 0 of their lists.
TEST_F(CostumeTest, ServerRowCountsGearSetsFromZeroAndSwitchesAndStatsFromOne)
{
    auto vCostume = Costume({{"GUID", "8000000001"},
                             {"Grade", "2"},
                             {"Upgrade", "4"},
                             {"Element", "3"},
                             {"Lock", "2"},
                             {"Gear SET0", "1"},
                             {"Gear SET2", "1"},
                             {"Selected1", "1"},
                             {"Selected2", "2"},
                             {"Equip Element3", "1"},
                             {"StatID1", "2"},
                             {"StatID2", "0"},
                             {"StatID3", "-4"},
                             {"PartID1", "5"},
                             {"PartID3", "9"}});
    // The id is above 4294967295, so it survives only if it is read and held in 64 bits.
    EXPECT_EQ(vCostume->a_lGUID(), 8000000001);
    EXPECT_EQ(vCostume->a_eGrade(), JQ_ItemGradeType::rare);
    EXPECT_EQ(vCostume->a_iUpgrade(), 4);
    EXPECT_EQ(vCostume->a_eElementType(), JQ_ElementType::Poison);
    EXPECT_FALSE(vCostume->a_bLock()) << "a flag is true only when 1";
    EXPECT_EQ(vCostume->a_bGearSet(), (JQ_CostumeItem::SetFlags{true, false, true}));
    EXPECT_TRUE(vCostume->GetSelect(JQ_GearSetType::set_0));
    // Selected2 was sent as 2, which is not 1, so the switch for set_1 stays off just as the lock
    // does.
    EXPECT_FALSE(vCostume->GetSelect(JQ_GearSetType::set_1));
    EXPECT_FALSE(vCostume->GetElementEquipState(JQ_GearSetType::set_0));
    EXPECT_TRUE(vCostume->GetElementEquipState(JQ_GearSetType::set_2));
    // The none set has no switch of its own; asking for it answers false.
    EXPECT_FALSE(vCostume->GetSelect(JQ_GearSetType::none));

    // Stat ids on the wire are type + 1; 0 stays AP and a negative id is kept as it is.
    EXPECT_EQ(vCostume->a_vUseSTATs()[0], JQ_StatType::DP);
    EXPECT_EQ(vCostume->a_vUseSTATs()[1], JQ_StatType::AP);
    // The id is held in a byte, so -4 comes back as 252. It is neither lowered by one nor replaced
    // with a default.
    EXPECT_EQ(static_cast<int>(vCostume->a_vUseSTATs()[2]), static_cast<std::uint8_t>(-4));
    // A missing part is none and lends no element.
    EXPECT_EQ(vCostume->a_eApplyParts()[1], JQ_EquipPart::none);
    // The element is lent only to parts in the apply list. Gauntlet and ring were sent as 5 and 9,
    // while weapon was not sent and gets None.
    EXPECT_EQ(vCostume->GetElementType(JQ_EquipPart::gauntlet), JQ_ElementType::Poison);
    EXPECT_EQ(vCostume->GetElementType(JQ_EquipPart::ring), JQ_ElementType::Poison);
    EXPECT_EQ(vCostume->GetElementType(JQ_EquipPart::weapon), JQ_ElementType::None);

    // A costume can't exist without its chart row, so the factory answers null for a null row.
    EXPECT_EQ(JQ_CostumeItem::CreateCostume(Shared<JQ_CostumeItemData>()), nullptr);
}

// The rule traced here is basic value x rate x (LC x p1 + p0), cut to an integer and raised to at
// least 1. It applies only to stats the costume grants, and the basic value comes from the item
// group. AP has basic 40, rate 0.5, p0 = 1 and p1 = 0.5.
TEST_F(CostumeTest, StatsFollowTheFormulaAtTheCostumesCoreLevel)
{
    // Rare, upgrade 4: 1 + 2 + 3 x 0.5 = 4.5, truncated to 4.
    auto vCostume =
        Costume({{"Grade", "2"}, {"Upgrade", "4"}, {"StatID1", "1"}, {"StatID2", "2"}, {"StatID3", "3"}});
    EXPECT_EQ(vCostume->GetCoreLevel(), 4);
    EXPECT_EQ(vCostume->GetSTAT(JQ_StatType::AP), 60) << "40 x 0.5 x (4 x 0.5 + 1)";
    EXPECT_EQ(vCostume->GetSTAT(JQ_StatType::DP), 180) << "60 x 0.5 x (4 x 1 + 2)";
    // The HP row holds 0 and 0, so the formula gives 0 and the floor lifts it to 1. Because AS
    // isn't among the three granted stats, it stays at 0 without reaching that floor.
    EXPECT_EQ(vCostume->GetSTAT(JQ_StatType::HP), 1) << "a granted stat is at least 1";
    EXPECT_EQ(vCostume->CalcSTAT(JQ_StatType::AS), 0) << "not granted";
    EXPECT_EQ(vCostume->a_Price(), 1234) << "row 402";

    // AS takes the third place from HP and is now granted, yet it still gives 0: being granted
    // doesn't override the formula's own list of stats it leaves out.
    vCostume->SetUseSTAT(2, JQ_StatType::AS);
    EXPECT_EQ(vCostume->CalcSTAT(JQ_StatType::AS), 0) << "stat 5 has no formula value";
    // The count limits how many entries of the list are read. With 1 only AP in entry 0 still
    // grants, though DP remains stored in entry 1.
    vCostume->a_iUseSTATs(1);
    EXPECT_EQ(vCostume->CalcSTAT(JQ_StatType::DP), 0) << "only the first counted stats grant";

    // Upgrade 1 adds nothing; a grade without a row is core level 1. Basic values come
    // from the item group for the nine basic stats, else 100.
    EXPECT_EQ(vCostume->GetCoreLevel(JQ_ItemGradeType::rare, 1, 1), 3);
    EXPECT_EQ(vCostume->GetCoreLevel(JQ_ItemGradeType::hero, 9, 1), 1);
    // AS is one of the nine basic stats, so the group is asked, and its row has no value for AS.
    // That 0 is used as it stands; the 100 is for stats outside the nine or for a costume with no
    // group.
    EXPECT_FLOAT_EQ(vCostume->GetBASIC(JQ_StatType::AS), 0.0f) << "the group's own value";
    EXPECT_FLOAT_EQ(vCostume->GetBASIC(JQ_StatType::None), 100.0f);
    EXPECT_FLOAT_EQ(JQ_CostumeItem().GetBASIC(JQ_StatType::AP), 100.0f) << "no item group";
    vCostume->a_iUpgrade(3);
    EXPECT_EQ(vCostume->a_Price(), 0) << "no row 302";
    // An upgrade from a damaged reply neither wraps nor finds a row.
    vCostume->a_iUpgrade(std::numeric_limits<int>::min());
    EXPECT_LT(vCostume->GetCoreLevel(), 0);
    vCostume->a_iUpgrade(std::numeric_limits<int>::max());
    EXPECT_EQ(vCostume->a_Price(), 0);

    // Ceiling: AP at core level 8 + 2, times the maximum count 2.
    EXPECT_EQ(vCostume->GetMaxCoreStat(JQ_StatType::AP), 240);
    JQ_CostumeMaxStat vGauge(vCostume->GetMaxCoreStat(JQ_StatType::AP));
    EXPECT_EQ(vGauge.a_iMaximumSTAT(), 240);
    EXPECT_EQ(vGauge.a_iTotalSTAT(), 0);
}

TEST_F(CostumeTest, CopyBaseTakesLooksAndGrowthButNotIdentityOrSwitches)
{
    auto vOwned = Costume({{"GUID", "5"},
                           {"Grade", "2"},
                           {"Upgrade", "4"},
                           {"Element", "1"},
                           {"Selected1", "1"},
                           {"Lock", "1"},
                           {"PartID1", "3"},
                           {"StatID1", "2"}});
    // The copy comes from the same chart row, so any difference below is due to CopyBase alone. It
    // is called on the target with the source as its argument.
    auto vCopy = JQ_CostumeItem::CreateCostume(m_vRow);
    vCopy->CopyBase(*vOwned);
    EXPECT_EQ(vCopy->a_eGrade(), JQ_ItemGradeType::rare);
    EXPECT_EQ(vCopy->a_iUpgrade(), 4);
    EXPECT_EQ(vCopy->a_eElementType(), JQ_ElementType::Ice);
    EXPECT_EQ(vCopy->a_eApplyParts()[0], JQ_EquipPart::shoulder);
    EXPECT_EQ(vCopy->a_lGUID(), 0);
    EXPECT_FALSE(vCopy->a_bLock());
    EXPECT_FALSE(vCopy->GetSelect(JQ_GearSetType::set_0));
    // The source grants DP in this entry, so AP here is the copy's untouched default. Granted
    // stats are not carried over along with grade and upgrade.
    EXPECT_EQ(vCopy->a_vUseSTATs()[0], JQ_StatType::AP);
}

TEST_F(CostumeTest, PeerEntryFillsTheCostumeAndHandsItToTheCharacter)
{
    auto vCharacter = Character(JQ_GearSetType::set_1);
    CC_COSTUME vEntry;
    vEntry.m_lGUID = 77;
    vEntry.m_iCosutmeID = kCostumeID;
    vEntry.m_iUpgrade = 4;
    vEntry.m_btGrade = 2;
    vEntry.m_btElementType = 0;
    // A peer's stat ids are the plain enum values, so 0 is AP and 1 is DP. The server row would
    // send the same two as 1 and 2.
    vEntry.m_iSTATs = {0, 1, 2};
    vEntry.m_iPARTs = {0, 1, 2};
    vEntry.usePART = true;
    vEntry.useSTAT = true;

    auto vCostume = JQ_CostumeItem::CreateCostume(m_vRow);
    // Two functions share this name: the static one builds a costume from a chart row, and this
    // member fills it from a peer's entry and says whether the entry was used. It also works out
    // the stats, since nothing here calls UpdateSTATs before they are read.
    EXPECT_TRUE(vCostume->CreateCostume(vEntry, vCharacter));
    EXPECT_EQ(vCostume->a_lGUID(), 77);
    EXPECT_EQ(vCostume->GetSTAT(JQ_StatType::AP), 60);
    EXPECT_EQ(vCostume->GetSTAT(JQ_StatType::DP), 180);
    EXPECT_EQ(vCostume->a_eApplyParts()[2], JQ_EquipPart::helmet);
    // The switches are stored under the character's current set, set_1, and set_0 stays off. The
    // character's own selection table has the costume under the same set, keyed by its GUID.
    EXPECT_TRUE(vCostume->GetSelect(JQ_GearSetType::set_1));
    EXPECT_FALSE(vCostume->GetSelect(JQ_GearSetType::set_0));
    EXPECT_TRUE(vCostume->a_bNew());
    ASSERT_EQ(vCharacter->a_vCOSTUMEITEMs().size(), 1u);
    EXPECT_TRUE(vCharacter->a_dicSelectCOSTUMEs()[1].contains(77));
    // Element switch on, not worn: the element costume of the set, but no model change.
    EXPECT_EQ(vCharacter->a_vEquipElementCOSTUMEs()[1], vCostume);
    EXPECT_EQ(vCharacter->GetCostumeItem(JQ_CostumePart::body), nullptr);
    EXPECT_EQ(vCostume->IsEquip(vCharacter), JQ_EquipType::none);

    // A worn entry is skipped whole when either list is short of three.
    for (const auto& [vSTATs, vPARTs] : {std::pair<std::vector<int>, std::vector<int>>{{1}, {0, 1, 2}},
                                         std::pair<std::vector<int>, std::vector<int>>{{0, 1, 2}, {}}}) {
        // The copy differs from the accepted entry only in its id, its lists and the worn flag.
        // GUID 78 keeps it apart from 77, so a wrongly accepted entry would show up as a second
        // costume.
        CC_COSTUME vShort = vEntry;
        vShort.m_lGUID = 78;
        vShort.m_iSTATs = vSTATs;
        vShort.m_iPARTs = vPARTs;
        vShort.isEquip = true;
        auto vSkipped = JQ_CostumeItem::CreateCostume(m_vRow);
        EXPECT_FALSE(vSkipped->CreateCostume(vShort, vCharacter));
        // The lists have to be checked before anything is written: the id, stats and switches are
        // all still at their starting values after the refusal.
        EXPECT_EQ(vSkipped->a_lGUID(), 0);
        EXPECT_EQ(vSkipped->GetSTAT(JQ_StatType::AP), 0);
        EXPECT_FALSE(vSkipped->GetSelect(JQ_GearSetType::set_1));
    }
    // The refused entries left the character alone too. The body part is still empty although they
    // were marked as worn, and the first costume is still the element costume of set_1.
    EXPECT_EQ(vCharacter->a_vCOSTUMEITEMs().size(), 1u);
    EXPECT_EQ(vCharacter->GetCostumeItem(JQ_CostumePart::body), nullptr);
    EXPECT_EQ(vCharacter->a_vEquipElementCOSTUMEs()[1], vCostume);
}

TEST_F(CostumeTest, WearingComesFromTheCharactersTableNotTheFlags)
{
    auto vCharacter = Character(JQ_GearSetType::set_0);
    auto vCostume = Costume({{"Gear SET0", "1"}});
    EXPECT_EQ(vCostume->IsEquip(nullptr), JQ_EquipType::none);
    EXPECT_EQ(vCostume->IsEquip(vCharacter), JQ_EquipType::none) << "flag set, table empty";

    // The character's current set is set_0, so a costume put into set_2 is worn in another slot.
    // The call without a set puts it into the current one, which then takes precedence over set_2.
    vCharacter->EquipCOSTUME(vCostume, JQ_GearSetType::set_2);
    EXPECT_EQ(vCostume->IsEquip(vCharacter), JQ_EquipType::anotherslot);
    vCharacter->EquipCOSTUME(vCostume);
    EXPECT_EQ(vCostume->IsEquip(vCharacter), JQ_EquipType::currentslot);
    // Only the current set changes here, not the costume. It is still in the tables of set_0 and
    // set_2 but not in set_1, so the answer moves back to anotherslot.
    vCharacter->a_eGearSetID(JQ_GearSetType::set_1);
    EXPECT_EQ(vCostume->IsEquip(vCharacter), JQ_EquipType::anotherslot);
}

} // namespace
