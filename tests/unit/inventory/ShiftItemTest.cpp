// The better-item prompt: the gear comparison, the per-part candidates, the walk over
// the parts and what an equip records.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_ShiftItemCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/ui/JQ_DirectValueData.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// Answers the equip call at once, or not at all while bRefuse holds, as a failed
// call leaves its callback unrun.
class JQ_ShiftTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_ShiftTestAccount, JQ_AccountCtrl)
public:
    // Records the serials first, so a refused call is counted as well. A reply, when set, is read
    // before vFinish runs, so the callback already sees the character with the new gear on.
    engine::Routine DoAPI_SHIFTITEM_EQUIP(std::int64_t lEquipSerialNo, std::int64_t lReleaseSerialNo,
                                          Shared<Callback> vFinish) override
    {
        m_vEquipCalls.emplace_back(lEquipSerialNo, lReleaseSerialNo);
        if (m_vReply) {
            // The reply handler is entered directly here, so the step it belongs to and a cleared
            // failure flag have to be put in place by hand beforehand.
            a_eSTEP(STEP::API_ITEM_EQUIP);
            a_bAPIResultFail(false);
            OnAPI_ITEM_RESULT(m_vReply, false, {});
        }
        if (!m_bRefuse) {
            ExecDelegate(vFinish);
        }
        // Makes the function a coroutine. There is no co_await in the body, so once started it
        // runs to its end without pausing.
        co_return;
    }

    // One pair per call in call order: the serial to equip, then the serial to release.
    std::vector<std::pair<std::int64_t, std::int64_t>> m_vEquipCalls;
    bool m_bRefuse = false;
    // When set, the equip is answered with this reply, read as the server's would be.
    Shared<engine::Json> m_vReply;
};

// Notes that the prompt has walked every part.
class JQ_ShiftFinishProbe : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ShiftFinishProbe, JQ_SimpleComp)
public:
    // Counts instead of setting a flag, so a finish that ran twice would show.
    void OnFinish() { ++m_iFinished; }
    int m_iFinished = 0;
};

// Gear whose pure main stat is set directly, so the comparison is tested without the
// stat formulas.
class JQ_TestGear : public JQ_GearItem {
public:
    void SetMain(int iValue) { m_iPureMainSTAT = iValue; }
    // The stats as an item holds them after its pass, options included; a reply row
    // keeps them.
    void SetStat(JQ_StatType eStat, int iValue) { m_vSTAT[static_cast<std::size_t>(eStat)] = iValue; }
    // Left empty so that a stat pass reaching this item cannot overwrite the values set by hand.
    void UpdateSTATs() override {}
};

// An option with a stat value of its own, for the test that reads an option's figure on the
// prompt. Where just the rating matters, Gear uses the plain option class.
class JQ_TestOption : public JQ_ItemOptionBase {
public:
    void SetStat(JQ_StatType eStat, int iValue) { m_vSTAT[static_cast<std::size_t>(eStat)] = iValue; }
    void UpdateSTATs() override {}
};

} // namespace

// The descriptions stand outside the unnamed namespace, which is closed before them and reopened
// after. OnFinish is listed because a test binds it as a callback.
ENGINE_DESCRIBE(JQ_ShiftTestAccount)
ENGINE_DESCRIBE(JQ_ShiftFinishProbe, METHOD(OnFinish))

namespace {

using solvane::testing::ChartRow;
using EP = JQ_EquipPart;

// Option ratings of the four tiers under the limits 0.7, 0.85 and 0.95.
constexpr float kTier0 = 0.5f;
// The ratings sit inside their bands, here 0.75 between 0.7 and 0.85, so no test depends on how a
// rating equal to a limit is classed.
constexpr float kTier1 = 0.75f;
constexpr float kTier2 = 0.9f;
constexpr float kTier3 = 0.97f;

// Sets up one character, charts with an item for each part, a current screen and an empty prompt
// manager. A test usually makes gear with Gear, puts some on with Wear, offers some through
// AddShiftITEM and then calls Open.
class ShiftItemTest : public solvane::testing::ChartTest {
protected:
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        WorldTest::SetUp();
        // The prompt's two option rows are MainStat and Option; the tests read the rise from
        // MainStat/Up and the best option from Option/Text. The direct value popup is there for
        // the banner that follows an equip.
        solvane::testing::WriteBuiltInTemplates(
            {{"Prefabs/Test/screen", R"({"name": "Screen", "components": [{"class": "JQ_UIBase",
               "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
               "children": [{"name": "Root"}, {"name": "Popups"}]})"},
             {"Prefabs/UI/Common/popup_shiftitem", R"({"name": "popup_shiftitem",
               "components": [{"class": "JQ_ShiftItemCtrl", "fields": {"m_vEquipItem": "", "m_vGainItem": "",
               "m_vMainStatTitle": "", "m_vOption": ["#MainStat", "#Option"]}}],
               "children": [{"name": "MainStat", "children": [{"name": "Up", "components": [{"class": "Label"}]}]},
                            {"name": "Option", "children": [{"name": "Text", "components": [{"class": "Label"}]}]}]})"},
             {"Prefabs/UI/Common/popup_direct_value",
              R"({"name": "popup_direct_value", "components": [{"class": "JQ_DirectValueCtrl"}]})"}});
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_ShiftTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);

        // The row's ID is the enum value plus one. Its three limits divide ratings into four
        // tiers.
        ChartRow vLimits = {{"iID", std::to_string(static_cast<int>(JQ_StatType::OptionRateLimit) + 1)},
                            {"iParamCount", "3"},
                            {"fParam0", "0.7"},
                            {"fParam1", "0.85"},
                            {"fParam2", "0.95"}};
        WritePatched("jq_class_chart", {{"JQ_CLASS_CHART", {{{"iID", "1"}}, {{"iID", "2"}}}},
                                        {"JQ_FORMULA_CHART", {vLimits}},
                                        {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}}}}});
        std::vector<ChartRow> vItems;
        // Item IDs are 1000 plus the part number, which lets Gear work out the chart row from the
        // part alone; part 9, for example, is item 1009.
        for (int iPart = 0; iPart < 10; ++iPart) {
            vItems.push_back({{"iID", std::to_string(1000 + iPart)},
                              {"btEquipPartID", std::to_string(iPart)},
                              {"btUseStat0", "1"},
                              {"iClass", "1"}});
        }
        // A medal whose main stat is health.
        vItems.push_back({{"iID", "2007"}, {"btEquipPartID", "7"}, {"btUseStat0", "3"}, {"iClass", "1"}});
        WritePatched("jq_item_chart", {{"JQ_ITEM_CHART", vItems}});
        ASSERT_TRUE(LoadAll());

        ASSERT_TRUE(solvane::testing::LoadOneCharacter(m_vAccount));
        ASSERT_TRUE(m_vAccount->GetCharacterDB());

        m_vScreen = solvane::testing::SpawnTemplate("Prefabs/Test/screen");
        Frames(1);
        // The change banner is later read from the current UI, so the setup makes sure that this
        // screen holds that place.
        ASSERT_EQ(JQ_UIBase::a_vCurrentUI().TryLock()->GetObject(), m_vScreen);
        m_vShift = JQ_ShiftItemMGR::a_inst();
        ASSERT_TRUE(m_vShift);
        // Candidates and recorded changes are both emptied, so a test sees just what it added
        // itself.
        m_vShift->ClearCache();
        m_vShift->a_vChangeDATA().clear();
    }

    // Gear of the part with that main stat and options of those tiers, owned by the
    // character when bOwned.
    Shared<JQ_GearItem> Gear(EP ePart, int iMain, std::initializer_list<float> vRatings = {},
                             bool bOwned = true)
    {
        auto vGear = Shared<JQ_TestGear>::Make();
        vGear->Initialize(
            m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, 1000 + static_cast<int>(ePart)));
        // Raised before use, so the first gear gets 501 and no two pieces in a test share a
        // serial.
        vGear->a_lGUID(++m_lNextGUID);
        vGear->SetMain(iMain);
        // The comparison goes by the pure main stat, while the rise shown on the prompt comes from
        // the character's stats. Both get the same number here, so 50 against 80 reads as a rise
        // of 30.
        vGear->SetStat(JQ_StatType::AP, iMain);
        int iStat = 0;
        // The options are keyed 0, 1, 2 by position because the map holds one option per stat;
        // with a shared key the later rating would replace the earlier one. The stat itself has no
        // meaning here.
        for (const float fRating : vRatings) {
            auto vOption = Shared<JQ_ItemOptionBase>::Make();
            vOption->a_fOptionRating(fRating);
            vGear->a_dicItemOptions().insert_or_assign(static_cast<JQ_StatType>(iStat++), vOption);
        }
        // Opening the prompt drops candidates the character no longer holds, so gear meant to be
        // offered must be owned. Unowned gear serves for plain comparisons and for filling the
        // change list.
        if (bOwned) {
            m_vAccount->GetCharacterDB()->AddITEM(vGear, true);
        }
        return vGear;
    }

    // Changes the character's data directly, without the account's equip call, so m_vEquipCalls
    // stays untouched.
    void Wear(const Shared<JQ_GearItem>& vGear) { m_vAccount->GetCharacterDB()->EquipGEAR(vGear); }

    Shared<JQ_GearItem> Candidate(EP ePart) const
    {
        // The cache has one slot per part, indexed by the enum value; an empty slot means there is
        // nothing to offer for that part.
        return (*m_vShift->a_vShiftCache())[static_cast<std::size_t>(ePart)];
    }

    Ref<JQ_ShiftItemCtrl> Open(Shared<Callback> vFinish = nullptr)
    {
        // The callback is handed on to the manager, which runs it once the walk over the parts has
        // ended, not when the prompt opens.
        m_vShift->DoOpenShiftCtrl(std::move(vFinish));
        return m_vShift->a_vCtrl();
    }

    Ref<JQ_ShiftTestAccount> m_vAccount;
    Ref<engine::Object> m_vScreen;
    Ref<JQ_ShiftItemMGR> m_vShift;
    std::int64_t m_lNextGUID = 500;
};

TEST_F(ShiftItemTest, TheMainStatDecidesFirstThenTheOptionsFromTheTopTierDown)
{
    struct Case {
        int iMain1;
        std::initializer_list<float> vOptions1;
        int iMain2;
        std::initializer_list<float> vOptions2;
        int iExpected;
    };
    // The expected value is the sign seen from the first item. In the fourth case both have one
    // tier 1 option, so the extra tier 0 option decides. In the fifth both have one of tier 2 and
    // one of tier 0, so the order in which options are held makes no difference.
    const Case vCases[] = {
        {120, {}, 100, {kTier3, kTier3, kTier3}, 1},
        {90, {kTier3}, 100, {}, -1},
        // One option of the top tier beats any number of lower ones.
        {100, {kTier3, kTier0}, 100, {kTier2, kTier2, kTier2}, 1},
        {100, {kTier1}, 100, {kTier1, kTier0}, -1},
        {100, {kTier2, kTier0}, 100, {kTier0, kTier2}, 0},
        {100, {}, 100, {}, 0},
    };
    for (const auto& vCase : vCases) {
        auto vItem1 = Gear(EP::weapon, vCase.iMain1, vCase.vOptions1, false);
        auto vItem2 = Gear(EP::weapon, vCase.iMain2, vCase.vOptions2, false);
        EXPECT_EQ(JQ_ShiftItemMGR::CompareITEM(vItem1, vItem2), vCase.iExpected)
            << vCase.iMain1 << " against " << vCase.iMain2;
        // Swapping the two items must flip the sign and leave a tie at 0.
        EXPECT_EQ(JQ_ShiftItemMGR::CompareITEM(vItem2, vItem1), -vCase.iExpected);
    }
}

TEST_F(ShiftItemTest, APartKeepsTheBestGainThatBeatsTheWornGearAndTheFirstOfATie)
{
    Wear(Gear(EP::armor, 100));
    m_vShift->AddShiftITEM(Gear(EP::armor, 100));
    // A top tier option does not make up for a main stat of 80 against 100, since options count
    // only when the main stats are equal.
    m_vShift->AddShiftITEM(Gear(EP::armor, 80, {kTier3}));
    EXPECT_FALSE(Candidate(EP::armor)) << "no better than the worn armour";

    // Nothing is worn on the helmet: the first gain enters, an equal one does not
    // replace it, a better one does.
    auto vFirst = Gear(EP::helmet, 50);
    m_vShift->AddShiftITEM(vFirst);
    m_vShift->AddShiftITEM(Gear(EP::helmet, 50));
    // Compares the objects themselves, as the two helmets have equal stats and could not be told
    // apart by value.
    EXPECT_EQ(Candidate(EP::helmet), vFirst);
    // The main stat is 50 again, so the single tier 1 option is what makes this one better.
    auto vBetter = Gear(EP::helmet, 50, {kTier1});
    m_vShift->AddShiftITEM(vBetter);
    EXPECT_EQ(Candidate(EP::helmet), vBetter);
    // A null gain has to pass through without a crash.
    m_vShift->AddShiftITEM(nullptr);

    m_vShift->ClearCache();
    EXPECT_FALSE(Candidate(EP::helmet));
}

TEST_F(ShiftItemTest, TheGainRowNamesTheMainStatRiseOfEachOfferAgainstItsOwnPart)
{
    // Both language columns hold the same text, so the result does not depend on which language is
    // active.
    ASSERT_TRUE(engine::Localization::Load("KEY,한국어,English\n"
                                           "text_key_ui_shiftitem_up,+{0},+{0}\n")
                    .Ok());
    Wear(Gear(EP::helmet, 50));
    m_vShift->AddShiftITEM(Gear(EP::helmet, 80));
    m_vShift->AddShiftITEM(Gear(EP::ring, 10));
    auto vCtrl = Open();
    ASSERT_TRUE(vCtrl);
    auto vUp = vCtrl->GetObject()->Find("MainStat/Up");
    ASSERT_TRUE(vUp);
    EXPECT_EQ(vUp->GetComponent<engine::Label>()->Text(), "+30") << "against the worn helmet";
    // Skips the helmet. The prompt refills the same labels for the next part, so vUp can be read
    // again without a new lookup.
    vCtrl->DoNextStep(false);
    EXPECT_EQ(vCtrl->a_eCurrentPart(), EP::ring);
    // An empty part counts as 0, which makes the whole 10 of the ring the rise.
    EXPECT_EQ(vUp->GetComponent<engine::Label>()->Text(), "+10") << "no ring is worn";
}

TEST_F(ShiftItemTest, ThePromptWalksOnlyThePartsWithACandidateAndSkippingRecordsNothing)
{
    m_vShift->AddShiftITEM(Gear(EP::helmet, 10));
    m_vShift->AddShiftITEM(Gear(EP::ring, 10));
    // The probe sits on the screen, so it is still there to be read after the prompt has closed.
    auto vProbe = m_vScreen->AddComponent<JQ_ShiftFinishProbe>();
    auto vCtrl = Open(ENGINE_CALLBACK(vProbe, JQ_ShiftFinishProbe, OnFinish));
    ASSERT_TRUE(vCtrl);
    EXPECT_EQ(vCtrl->a_eCurrentPart(), EP::helmet);

    // The skipped part loses its candidate at once, and the walk goes from the helmet straight to
    // the ring, passing over the parts without one.
    vCtrl->DoNextStep(false);
    EXPECT_EQ(vCtrl->a_eCurrentPart(), EP::ring);
    EXPECT_FALSE(Candidate(EP::helmet));
    EXPECT_EQ(vProbe->m_iFinished, 0);

    // The finish callback runs within this last step, while the prompt itself is gone only a frame
    // later.
    vCtrl->DoNextStep(false);
    EXPECT_EQ(vProbe->m_iFinished, 1);
    Frames(1);
    EXPECT_FALSE(m_vShift->a_vCtrl()) << "the prompt closes after the last part";
    EXPECT_FALSE(Candidate(EP::ring));
    EXPECT_TRUE(m_vShift->a_vChangeDATA().empty());
    EXPECT_TRUE(m_vAccount->m_vEquipCalls.empty());
}

TEST_F(ShiftItemTest, AnEquipIsRecordedOnlyOnceTheServerHasWornIt)
{
    auto vWorn = Gear(EP::weapon, 20);
    Wear(vWorn);
    auto vGain = Gear(EP::weapon, 30, {kTier2});
    // The upgrade has no part in the comparison; it is set so that the copy in the change list can
    // be checked for it below.
    vGain->a_iUpgrade(4);
    m_vShift->AddShiftITEM(vGain);
    auto vCtrl = Open();
    ASSERT_TRUE(vCtrl);

    m_vAccount->m_bRefuse = true;
    vCtrl->OnShiftITEM();
    ASSERT_EQ(m_vAccount->m_vEquipCalls.size(), 1u);
    // The gain's serial comes first and that of the worn weapon, which is to be released, second.
    EXPECT_EQ(m_vAccount->m_vEquipCalls[0], std::make_pair(vGain->a_lGUID(), vWorn->a_lGUID()));
    EXPECT_EQ(Candidate(EP::weapon), vGain) << "a failed call keeps the part on show";
    EXPECT_TRUE(m_vShift->a_vChangeDATA().empty());

    // The second try uses the same open prompt, which shows that a refused call leaves it ready to
    // send the equip again.
    m_vAccount->m_bRefuse = false;
    vCtrl->OnShiftITEM();
    EXPECT_FALSE(Candidate(EP::weapon));
    // One entry after two tries: the refused one added nothing.
    ASSERT_EQ(m_vShift->a_vChangeDATA().size(), 1u);
    const auto& vCopy = m_vShift->a_vChangeDATA().front();
    EXPECT_NE(vCopy, vGain) << "the change list holds a copy";
    // Serial, upgrade and options must all come across, since the copy stands for the item in the
    // change list.
    EXPECT_EQ(vCopy->a_lGUID(), vGain->a_lGUID());
    EXPECT_EQ(vCopy->a_iUpgrade(), 4);
    EXPECT_EQ(vCopy->a_dicItemOptions().size(), 1u);
}

TEST_F(ShiftItemTest, OpeningDropsCandidatesSoldOrWornSinceAndANewPromptEmptiesTheChangeList)
{
    auto vSold = Gear(EP::cape, 10);
    // The cape enters the cache while it is still owned and is removed from the character
    // afterwards, so its slot stays filled until opening checks it.
    m_vShift->AddShiftITEM(vSold);
    m_vAccount->GetCharacterDB()->RemoveITEM(vSold);
    auto vWornSince = Gear(EP::shoes, 10);
    m_vShift->AddShiftITEM(vWornSince);
    Wear(vWornSince);
    // Stands for a change left over from an earlier prompt, which the new one must not show as its
    // own.
    m_vShift->a_vChangeDATA().push_back(Gear(EP::ring, 1, {}, false));

    auto vCtrl = Open();
    EXPECT_FALSE(Candidate(EP::cape));
    EXPECT_FALSE(Candidate(EP::shoes));
    EXPECT_TRUE(m_vShift->a_vChangeDATA().empty());
    Frames(1);
    EXPECT_FALSE(m_vShift->a_vCtrl()) << "with nothing to offer the prompt closes at once";
}

// One equip reply row of an item: its slot, serial and whether gear set 0 wears it.
engine::Json EquipRow(std::int64_t lGUID, bool bWorn)
{
    auto vRow = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRow, "Slot Index", "0");
    JQ_JSONCtrl::SetData(vRow, "GUID", std::to_string(lGUID));
    // Written as text, "1" for worn and "0" for not worn, like the other fields of the row.
    JQ_JSONCtrl::SetData(vRow, "Gear SET0", bWorn ? "1" : "0");
    return vRow;
}

// Builds a whole successful equip reply: table0 carries the overall result, table1 is empty,
// table2 holds the changed items and table3 the equip result with the released serial.
Shared<engine::Json> EquipReply(std::int64_t lEquip, std::int64_t lRelease)
{
    auto vTable = [](std::vector<engine::Json> vRows) {
        auto vArray = engine::Json::Array();
        for (auto& vRow : vRows) {
            vArray.Add(std::move(vRow));
        }
        return vArray;
    };
    auto vResult = engine::Json::Object();
    JQ_JSONCtrl::SetData(vResult, "Result", "0");
    auto vEquip = engine::Json::Object();
    JQ_JSONCtrl::SetData(vEquip, "Result", "0");
    JQ_JSONCtrl::SetData(vEquip, "Release GUID", std::to_string(lRelease));
    auto vReply = Shared<engine::Json>::Make(engine::Json::Object());
    JQ_JSONCtrl::SetData(*vReply, "result", "0");
    vReply->Set("table0", vTable({std::move(vResult)}));
    vReply->Set("table1", engine::Json::Array());
    // The released item's row says not worn and the equipped one's says worn, so reading this
    // table takes the one off and puts the other on.
    vReply->Set("table2", vTable({EquipRow(lRelease, false), EquipRow(lEquip, true)}));
    vReply->Set("table3", vTable({std::move(vEquip)}));
    return vReply;
}

// Follows one figure through three places: the rise on the offer, the difference on the banner and
// the character's stat after a fresh pass. The gain's main stat option has to count in all of
// them.
TEST_F(ShiftItemTest, TheOfferTheChangeBannerAndTheBagNameOneFigure)
{
    ASSERT_TRUE(engine::Localization::Load("KEY,한국어,English\n"
                                           "text_key_ui_shiftitem_up,+{0},+{0}\n"
                                           "text_key_status_DP,Defence,Defence\n"
                                           "text_key_ui_shiftitem_best_option,{0} {1} +{2},{0} {1} +{2}\n")
                    .Ok());
    struct Case {
        int iItemID;
        JQ_StatType eMain;
        int iWornMain;
        int iGainMain;
        // The gain's own option on its main stat, which the pure main stat leaves out.
        int iGainMainOption;
        const char* strRise;
    };
    // The ring rises by 654 + 12 - 600 = 66 and the medal by 4161 + 118 - 4000 = 279. Leaving out
    // the option would give 54 and 161.
    const Case vCases[] = {
        // A ring: attack 600 against 654 and an attack option of 12.
        {1009, JQ_StatType::AP, 600, 654, 12, "+66"},
        // A medal of health, while other gear gives extra health that screens count in.
        {2007, JQ_StatType::HP, 4000, 4161, 118, "+279"},
    };
    auto vCHAR = m_vAccount->GetCharacterDB();
    auto vExtra = Gear(EP::weapon, 10);
    // The 500 is in the shown health both before and after the swap, so it must cancel out of the
    // rise.
    vExtra.As<JQ_TestGear>()->SetStat(JQ_StatType::ExtraHP, 500);
    Wear(vExtra);
    for (const auto& vCase : vCases) {
        // Looks the item up by its ID and not by part as Gear does, because items 1007 and 2007
        // share part 7. The pure main stat gets iMain alone, the stat table gets the option on
        // top.
        auto vMake = [&](int iMain, int iOption) {
            auto vGear = Shared<JQ_TestGear>::Make();
            vGear->Initialize(m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, vCase.iItemID));
            vGear->a_lGUID(++m_lNextGUID);
            vGear->SetMain(iMain);
            vGear->SetStat(vCase.eMain, iMain + iOption);
            vCHAR->AddITEM(vGear, true);
            return vGear;
        };
        auto vWorn = vMake(vCase.iWornMain, 0);
        Wear(vWorn);
        auto vGain = vMake(vCase.iGainMain, vCase.iGainMainOption);
        // Its best option adds defence, which the offer names with its figure.
        auto vDefence = Shared<JQ_TestOption>::Make();
        vDefence->a_fOptionRating(kTier3);
        vDefence->SetStat(JQ_StatType::DP, 50);
        vGain->a_dicItemOptions().insert_or_assign(JQ_StatType::DP, vDefence);
        // The item's own table has to hold the 50 as well, because it stands for the stats with
        // options included and the empty UpdateSTATs will not add them.
        vGain->SetStat(JQ_StatType::DP, 50);
        // A fresh pass with the old gear on, so iBefore is the value the banner must start from.
        vCHAR->UpdateSTATs();
        const int iBefore = vCHAR->GetShownSTAT(vCase.eMain);

        m_vShift->AddShiftITEM(vGain);
        auto vCtrl = Open();
        ASSERT_TRUE(vCtrl);
        auto vUp = vCtrl->GetObject()->Find("MainStat/Up");
        ASSERT_TRUE(vUp);
        EXPECT_EQ(vUp->GetComponent<engine::Label>()->Text(), vCase.strRise);
        auto vOption = vCtrl->GetObject()->Find("Option/Text");
        ASSERT_TRUE(vOption);
        // Searches for part of the text because the pattern puts another value in front of the
        // stat's name.
        EXPECT_NE(vOption->GetComponent<engine::Label>()->Text().find("Defence +50"), std::string::npos)
            << vOption->GetComponent<engine::Label>()->Text();
        // The offer is worked out with the gain counted in, so the worn item and the shown stat
        // are checked to be as they were before.
        EXPECT_EQ(vCHAR->GetGearItem(vGain->a_vItemData()->a_eEquipPartID()), vWorn)
            << "counting the offer wears nothing";
        EXPECT_EQ(vCHAR->GetShownSTAT(vCase.eMain), iBefore);

        // The reply is set for this one equip and cleared right after it. It carries the serials
        // of the current case, which would be wrong for the next.
        m_vAccount->m_vReply = EquipReply(vGain->a_lGUID(), vWorn->a_lGUID());
        vCtrl->OnShiftITEM();
        m_vAccount->m_vReply = nullptr;
        const auto& vBanner = JQ_UIBase::a_vCurrentUI().TryLock()->a_vDirectValueData();
        ASSERT_TRUE(vBanner);
        EXPECT_EQ(vBanner->a_lBeforeValue(), iBefore);
        // Compared as text with the same string the offer showed, so the two figures cannot drift
        // apart unnoticed.
        EXPECT_EQ("+" + std::to_string(vBanner->a_lAfterValue() - vBanner->a_lBeforeValue()), vCase.strRise);
        EXPECT_EQ(vCHAR->GetGearItem(vGain->a_vItemData()->a_eEquipPartID()), vGain);
        // The bag reads the character after a fresh stat pass.
        vCHAR->UpdateSTATs();
        // The banner's end value has to hold after a full recalculation too: the ring's is iBefore
        // + 66.
        EXPECT_EQ(vCHAR->GetShownSTAT(vCase.eMain), vBanner->a_lAfterValue());
        // Lets the finished prompt close before the next case opens its own.
        Frames(1);
    }
}

} // namespace
