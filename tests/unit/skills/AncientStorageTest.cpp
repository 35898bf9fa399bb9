// The ancient material storage: row bounds and views, the price, and the store.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Table.h"
#include "game/skills/JQ_AncientMaterialStorageCtrl.h"
#include "game/skills/JQ_AncientMaterialStorageItemCtrl.h"
#include "tests/unit/skills/AncientFixture.h"

namespace {

using solvane::testing::AncientTest;

// Opens the ancient material storage popup on one group and follows an amount from the row's
// buttons or slider to the price label, the message box and the account double. A liberate row
// gives the needs, the character record gives what is stored and the account gives what is held.
// Open reads these, so a test sets them first. The popup and its rows live on frames: rows appear,
// and a closed popup disappears, only after Frames has run. Boxes are collected by the screen
// double, and a test answers one by invoking its delegate.
constexpr int kGroup = 101;

class AncientStorageTest : public AncientTest {
protected:
    solvane::testing::TemplateList Templates() override
    {
        // Extends the base list, so the templates of the shared fixture stay available beside the
        // row.
        auto vList = AncientTest::Templates();
        // The path is the one the popup loads its rows from. The first view is the one with the
        // slider, the second the one with the warning. The slider's change event is wired to
        // OnSlider, so setting the slider's value in a test reaches the row as a drag would.
        vList.emplace_back("Prefabs/UI/Common/ui_ancient_material_item", R"({"name": "Row",
            "components": [{"class": "JQ_AncientMaterialStorageItemCtrl", "fields": {
              "m_vVIEWs": ["#Can", "#Cannot"], "m_vMaterialICON": "", "m_vMaterialNAME": "",
              "m_vHoldingVALUE": "#Holding", "m_vInfoVALUE": "#Info", "m_vSlider": "#Can/Slider",
              "m_vWarnnig": "#Cannot/Warning"}}],
            "children": [
              {"name": "Holding", "components": [{"class": "Label"}]},
              {"name": "Info", "components": [{"class": "Label"}]},
              {"name": "Can", "children": [{"name": "Slider", "components": [{"class": "Slider",
                "fields": {"m_foreground": "", "m_background": "", "m_thumb": "",
                           "m_onChange": [{"target": "#:JQ_AncientMaterialStorageItemCtrl", "method": "OnSlider"}]}}]}]},
              {"name": "Cannot", "children": [{"name": "Warning",
                "components": [{"class": "Label"}, {"class": "Localize"}]}]}]})");
        return vList;
    }

    void SetUp() override
    {
        AncientTest::SetUp();
        Materials(999);
        // One stored unit costs 1000 gold, so ten units show as 10,000.
        Formula(JQ_StatType::AncientResourceGold, {1000});
    }

    // The popup opened on the group, its rows made.
    void Open(std::int64_t lGold)
    {
        // The gold goes in first because the popup reads it while opening. A later change would
        // not count for this popup.
        m_vAccount->a_lGold(lGold);
        auto vPopup = engine::Object::Create("Storage", m_vScreen->GetObject()->Find("Popups"));
        // Kept apart from the component so that a test can ask whether the object still exists
        // after the popup has closed itself; the reference then tests false.
        m_vPopup = vPopup;
        m_vStorage = vPopup->AddComponent<JQ_AncientMaterialStorageCtrl>();
        m_vTable = engine::Object::Create("Rows", vPopup)->AddComponent<engine::Table>();
        m_vPrice = NewLabel("Price", vPopup);
        FieldOf<Ref<engine::Table>>(m_vStorage, "m_vTable") = m_vTable;
        FieldOf<Ref<engine::Label>>(m_vStorage, "lPriceGold") = m_vPrice;
        // The group's data is read here, so the table and the price label have to be set before
        // it.
        m_vStorage->ResetCTRL(kGroup);
        Frames(2);
    }

    Ref<JQ_AncientMaterialStorageItemCtrl> RowAt(std::size_t i)
    {
        // Rows are the table's children in material order. An index past the end gives a null
        // reference, which lets a test assert on it first.
        const auto vRows = m_vTable->GetObject()->Children();
        return i < vRows.size() ? vRows[i]->GetComponent<JQ_AncientMaterialStorageItemCtrl>() : nullptr;
    }

    static Ref<engine::Object> Child(const Ref<JQ_AncientMaterialStorageItemCtrl>& vRow,
                                     const std::string& strPath)
    {
        return vRow->GetObject()->Find(strPath);
    }

    Ref<engine::Object> m_vPopup;
    Ref<JQ_AncientMaterialStorageCtrl> m_vStorage;
    Ref<engine::Table> m_vTable;
    Ref<engine::Label> m_vPrice;
};

TEST_F(AncientStorageTest, RowsAreBoundByHoldingMissingAmountAndCountMaximum)
{
    // The three materials cover three different limits: the missing amount, a full store and an
    // empty holding.
    Liberate(kGroup, {100, 5, 10}, 50000);
    Ancient(kGroup, 0, {90, 5, 0}, false);
    m_vAccount->SetResources(static_cast<JQ_ResourceType>(701), 50);
    m_vAccount->SetResources(static_cast<JQ_ResourceType>(702), 2500000);
    Open(100000);
    ASSERT_EQ(m_vTable->GetObject()->Children().size(), 3u);

    // Need 100, 90 stored, 50 held: up to 10; plus eleven times stops there.
    auto vFirst = RowAt(0);
    // The limit is the smaller of what is missing and what is held: 100 - 90 = 10 against 50 held.
    EXPECT_EQ(vFirst->a_lSilderMaxValue(), 10);
    EXPECT_TRUE(Child(vFirst, "Can")->IsActiveSelf());
    for (int i = 0; i < 11; ++i) {
        vFirst->OnIncrease();
    }
    EXPECT_EQ(vFirst->a_lAmount(), 10);
    // The info text counts the chosen amount as already stored: 90 + 10 out of 100.
    EXPECT_EQ(TextOf(Child(vFirst, "Info")->GetComponent<engine::Label>()), "100/100");
    EXPECT_FLOAT_EQ(Child(vFirst, "Can/Slider")->GetComponent<engine::Slider>()->Value(), 1.0f);
    // The price is that of the whole popup, ten units at 1000, and at this point only the first
    // row has an amount.
    EXPECT_EQ(m_vStorage->a_lPriceGold(), 10000);
    EXPECT_EQ(TextOf(m_vPrice), "Gold 10,000");
    vFirst->OnDecrease();
    EXPECT_EQ(vFirst->a_lAmount(), 9);

    // Fully stored: the full view in the full colour, nothing to move; the large
    // holding is shown in thousands.
    auto vSecond = RowAt(1);
    // 5 of 5 are stored, so the missing amount is 0 and the large holding makes no difference.
    EXPECT_EQ(vSecond->a_lSilderMaxValue(), 0);
    EXPECT_FALSE(Child(vSecond, "Can")->IsActiveSelf());
    auto vWarning = Child(vSecond, "Cannot/Warning");
    EXPECT_EQ(vWarning->GetComponent<engine::Localize>()->Key(), "text_key_ui_material_full_storage");
    EXPECT_EQ(vWarning->GetComponent<engine::Label>()->Color(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(TextOf(Child(vSecond, "Holding")->GetComponent<engine::Label>()), "2500K");

    // Not held: the empty warning in the empty colour.
    auto vThird = RowAt(2);
    vWarning = Child(vThird, "Cannot/Warning");
    EXPECT_EQ(vWarning->GetComponent<engine::Localize>()->Key(), "text_key_ui_material_empty");
    EXPECT_EQ(vWarning->GetComponent<engine::Label>()->Color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // No holding was set for the third material. Its limit is 0, and the button has to leave the
    // amount there.
    vThird->OnIncrease();
    EXPECT_EQ(vThird->a_lAmount(), 0);
}

TEST_F(AncientStorageTest, StoredAboveTheNeedLeavesTheSliderAtZero)
{
    Liberate(kGroup, {10, 5, 1}, 50000);
    // 12 stored against a need of 10 makes the missing amount -2. The limit must stop at 0, or the
    // slider would work with a negative range.
    Ancient(kGroup, 0, {12, 0, 0}, false);
    m_vAccount->SetResources(static_cast<JQ_ResourceType>(701), 50);
    Open(100000);
    auto vRow = RowAt(0);
    ASSERT_TRUE(vRow);
    EXPECT_EQ(vRow->a_lSilderMaxValue(), 0);
    vRow->OnIncrease();
    EXPECT_EQ(vRow->a_lAmount(), 0);
    auto vSlider = Child(vRow, "Can/Slider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(vSlider->Value(), 0.0f);
    // Moves the slider to its end, which runs OnSlider. With a limit of 0 even the full position
    // means 0 units.
    vSlider->SetValue(1.0f);
    EXPECT_EQ(vRow->a_lAmount(), 0);

    // The over-stored material goes out as 0, not as the negative shortfall.
    m_vStorage->OnSaveAncientResources(kGroup, {0, 1, 0});
    Frames(1);
    ASSERT_EQ(m_vAccount->m_vStores.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vStores[0].second, (std::vector<std::int64_t>{0, 1, 0}));
}

TEST_F(AncientStorageTest, StoringAsksThenSendsAmountsCutToTheNeed)
{
    Liberate(kGroup, {10, 5, 1}, 50000);
    // 20 of each material is more than any of the three needs, so in this test the needs set the
    // limit.
    for (int i = 0; i < 3; ++i) {
        m_vAccount->SetResources(static_cast<JQ_ResourceType>(701 + i), 20);
    }
    Open(2500);
    RowAt(0)->OnIncrease();
    RowAt(0)->OnIncrease();
    RowAt(2)->OnIncrease();
    // 3 units at 1000: more than the 2,500 read on opening.
    EXPECT_EQ(m_vStorage->a_lPriceGold(), 3000);
    m_vStorage->TryMaterialStorage();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].eType, JQ_MBType::OneButton);
    // The shortage is found before the question is asked, so the box has a single button and
    // nothing is stored.
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, engine::Localization::Get("text_key_ui_gold_shortage"));
    EXPECT_TRUE(m_vAccount->m_vStores.empty());
    // The shortage leaves the popup open. It is removed by hand, with a frame to carry that out,
    // before Open makes the next one.
    m_vStorage->GetObject()->Destroy(m_vStorage->GetObject());
    Frames(1);

    Open(100000);
    RowAt(0)->OnIncrease();
    RowAt(2)->OnIncrease();
    m_vStorage->TryMaterialStorage();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 2u);
    const auto& vBox = m_vScreen->m_vBoxes[1];
    EXPECT_EQ(vBox.eType, JQ_MBType::TwoButton);
    // Two units at 1000. Only the number is looked for, so the wording around it is free to
    // change.
    EXPECT_NE(vBox.strMSG.find("2,000"), std::string::npos) << vBox.strMSG;
    ASSERT_EQ(vBox.vDelegates.size(), 2u);
    // The first delegate list belongs to the OK button, which is the one invoked further down.
    ASSERT_EQ(vBox.vDelegates[0].size(), 1u);
    EXPECT_TRUE(m_vAccount->m_vStores.empty()) << "nothing goes out before OK";

    // An amount above the need is cut before it goes out; success closes the popup.
    auto vPopup = m_vStorage->GetObject();
    // Calls the save directly, past the rows, because a row would never let 9 be chosen for a need
    // of 5. The amounts are checked again at this step.
    m_vStorage->OnSaveAncientResources(kGroup, {1, 9, 1});
    Frames(1);
    ASSERT_EQ(m_vAccount->m_vStores.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vStores[0].first, kGroup);
    EXPECT_EQ(m_vAccount->m_vStores[0].second, (std::vector<std::int64_t>{1, 5, 1}));
    // The local reference was taken before the save and turns false once the popup's object is
    // gone.
    EXPECT_FALSE(vPopup);

    // The OK of the box sends the chosen amounts.
    Open(100000);
    RowAt(1)->OnIncrease();
    m_vStorage->TryMaterialStorage();
    // Pressing OK means invoking the delegate of the newest box. The amounts come from the rows:
    // one unit in the second and 0 in the others.
    m_vScreen->m_vBoxes.back().vDelegates[0][0]->Invoke();
    Frames(1);
    ASSERT_EQ(m_vAccount->m_vStores.size(), 2u);
    EXPECT_EQ(m_vAccount->m_vStores[1].second, (std::vector<std::int64_t>{0, 1, 0}));
}

TEST_F(AncientStorageTest, APopupWithNothingToStoreOrNoRowOfThreeCloses)
{
    Liberate(kGroup, {10, 5, 1}, 50000);
    Open(100000);
    auto vPopup = m_vStorage->GetObject();
    m_vStorage->TryMaterialStorage();
    Frames(1);
    EXPECT_FALSE(vPopup) << "every amount at 0 closes without a box";
    EXPECT_TRUE(m_vScreen->m_vBoxes.empty());

    // With two materials there is no set of three rows to show, so the popup closes during
    // opening, without TryMaterialStorage.
    Liberate(kGroup, {10, 5}, 50000);
    Open(100000);
    // Open has already run its two frames, so the object is gone by now. The fixture's reference
    // is the one left to ask.
    EXPECT_FALSE(m_vPopup);
}

} // namespace
