// The gold penalty popup: its time, its price and the removal call.
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/hud/JQ_GoldDebuffCtrl.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "tests/unit/hud/PanelFixture.h"

namespace solvane::testing {

// Opens the gold penalty popup over a subjugation panel and checks its clock, the price it reads
// from the shop and the call that buys the removal. SetUp loads the one goods row before it adds
// the popup to the play scene. The tests then set the account's balance, press the delete button
// and look in the test account's m_vBuffSaves to see whether a call went out. ResetInfo has to run
// before a press can succeed, because it brings in the price.
class GoldDebuffTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        ASSERT_TRUE(OpenPanel(kSubjugate));
        // The removal's goods in the archive tab (stored one above its number), at 50 odin.
        auto vRows = engine::Json::Array();
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strIDKEY, "9001");
        JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strTabIndexKEY, "201");
        JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strGoodsTypeKEY, "23");
        JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strPriceValueKEY, "50");
        // The row is moved into the array, so all its fields have to be set before this line.
        vRows.Add(std::move(vRow));
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(vRows));
        // Loaded once on its own, so a template that can't be found fails here and not inside
        // AddDynamicUI.
        auto vTemplate = engine::Resources::LoadTemplate("Prefabs/UI/Common/popup_gold_debuff_display");
        ASSERT_TRUE(vTemplate);
        m_vPopupOBJ =
            m_vPlay->AddDynamicUI("Prefabs/UI/Common/popup_gold_debuff_display", m_vPlay->a_vGameUIs());
        ASSERT_TRUE(m_vPopupOBJ);
        m_vPopup = m_vPopupOBJ->GetComponent<JQ_GoldDebuffCtrl>();
        Frames(1);
    }

    std::string PopupText(const std::string& strPath) const
    {
        return m_vPopupOBJ->Find(strPath)->GetComponent<engine::Label>()->Text();
    }

    Ref<engine::Object> m_vPopupOBJ;
    // Turns false once the popup is destroyed, which is how the last test sees it close.
    Ref<JQ_GoldDebuffCtrl> m_vPopup;
};

TEST_F(GoldDebuffTest, TheTimeShowsMinutesWithinTheHourFromTheBuffIcon)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The hour is dropped, 3725 - 3600 = 125,
    // which gives "02:05".
    m_vPopup->a_fDebuffRemainTime(3725.0f);
    Frames(1);
    EXPECT_EQ(PopupText("Time"), "02:05");
    EXPECT_EQ(PopupText("Ask/Time"), "") << "the confirmation view is closed";
    EXPECT_EQ(m_vPopupOBJ->GetComponent<engine::Panel>()->Depth(), 102) << "above the play scene's game UIs";
}

TEST_F(GoldDebuffTest, RemovalWaitsForThePriceAndAsksForEnoughOdin)
{
    // The balance already covers the price, so the missing call can only be due to the price not
    // having been read.
    m_vAccount->SetResources(JQ_ResourceType::ziro, 50);
    m_vPopup->OnClickDeletePenaltyButton();
    EXPECT_TRUE(m_vTestAccount->m_vBuffSaves.empty()) << "no price read yet";

    m_vPopup->ResetInfo();
    EXPECT_EQ(PopupText("Cost"), "50");
    EXPECT_EQ(PopupText("Explain"), "-0.3");
    m_vAccount->SetResources(JQ_ResourceType::ziro, 49);
    m_vPopup->OnClickDeletePenaltyButton();
    EXPECT_TRUE(m_vTestAccount->m_vBuffSaves.empty()) << "one odin short";

    // A balance equal to the price is enough. The single entry of 50 shows that the price went out
    // with the call and that neither refused press left one behind.
    m_vAccount->SetResources(JQ_ResourceType::ziro, 50);
    m_vPopup->OnClickDeletePenaltyButton();
    EXPECT_EQ(m_vTestAccount->m_vBuffSaves, (std::vector<int>{50}));
    // The popup closes when the call has finished, so frames must pass before its reference is
    // checked.
    Frames(2);
    EXPECT_FALSE(m_vPopup) << "the finished call closes the popup";
}

} // namespace solvane::testing
