// The mystery box draw call over the scripted loopback server: after its road the screen's
// box starts its show when the draw was laid out, and closes otherwise.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Components.h"
#include "game/shop/JQ_MysteryBoxCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

using solvane::testing::LogIn;
using solvane::testing::QueryValue;
using solvane::testing::Reply;
using solvane::testing::ReplyBody;
using solvane::testing::ResultRow;
using solvane::testing::SeatCharacter;
using solvane::testing::StoredRows;

constexpr std::int64_t kAccNo = 77;
constexpr std::int64_t kCharNo = 11;

// Each test starts from a logged-in account with a seated character, three keys and one shop row,
// and with a box already handed to the screen. The draw finds that box through m_vScreen, so a
// test that swaps the box must register the new one there too.
class MysteryBoxCallTest : public solvane::testing::AccountRoadTest {
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        m_vStarter = engine::Object::Create("Starter")->AddComponent<JQ_TestCallStarter>();
        ASSERT_NO_FATAL_FAILURE(LogIn(m_vAccount, kAccNo));
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, kCharNo));
        m_vAccount->GetCharDB(0)->a_iInvenCountMAX(50);
        m_vAccount->SetResources(JQ_ResourceType::mysterybox_key, 3);
        // 301001 is the only shop row loaded here, so a draw for any other ID, such as 301009,
        // stops before a request is sent.
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(
            StoredRows({{{"ID", "301001"}, {"TabIndex", "1"}, {"PriceValue", "1"}, {"Count", "1"}}})));
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
        // A box without slots: only its steps matter here.
        m_vBox = engine::Object::Create("Box")->AddComponent<JQ_MysteryBoxCtrl>();
        m_vScreen->a_vMysteryBoxCTRL(m_vBox);
        m_vBox->InitBOX();
    }

    // Runs the draw until its routine, road and after-road step have ended.
    void Draw(int iShopID)
    {
        // The lambda polls the handle each time round, and the extra frame afterwards lets the
        // step behind the routine finish before a test looks at the box.
        auto vRun = m_vStarter->StartRoutine(m_vAccount->DoAPI_MYSTERY_LOAD_REWARD(iShopID));
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        Frames(1);
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestCallStarter> m_vStarter;
    Ref<JQ_MysteryBoxCtrl> m_vBox;
};

TEST_F(MysteryBoxCallTest, ALaidOutDrawStartsTheShowAndTheResourcesArrive)
{
    // Keys must go from the 3 of SetUp to 2, the Count in table2's row; adding that row to the
    // balance would give 5 instead.
    m_vServer->Answer(
        "jq_mystery_reward",
        {Reply({{"table0", ResultRow(0)},
                {"table1", StoredRows({{{"Fake", "0"}, {"Type", "0"}, {"ID", "106"}, {"Count", "5"}}})},
                {"table2", StoredRows({{{"Type", "501"}, {"Count", "2"}}})}})});
    Draw(301001);
    ASSERT_TRUE(m_vBox);
    EXPECT_TRUE(m_vBox->a_bMissionUpdate()) << "the show started";
    EXPECT_EQ(m_vBox->a_eSTEP(), JQ_MysteryBoxCtrl::STEP::Ready);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::mysterybox_key), 2);
    const auto vTargets = Targets("jq_mystery_reward");
    // Exactly one request is asserted before the first target is indexed.
    ASSERT_EQ(vTargets.size(), 1u);
    EXPECT_EQ(QueryValue(vTargets[0], "iShopID"), "301001");
}

TEST_F(MysteryBoxCallTest, ARefusedOrUnsentDrawClosesTheBox)
{
    // nSent is the number of requests a case adds: 1 when the server refuses the draw, 0 when the
    // missing shop row stops it on the client.
    struct Case {
        std::string strCase;
        int iShopID;
        std::size_t nSent;
    };
    const std::vector<Case> vCases = {
        {"keys short", 301001, 1},
        {"no such row", 301009, 0},
    };
    // One scripted reply is enough, because only the first case reaches the server.
    m_vServer->Answer("jq_mystery_reward", {Reply({{"table0", ResultRow(-12)}})});
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strCase);
        // Targets keeps the requests of earlier passes, so each case compares the growth and not
        // the total.
        const auto nBefore = Targets("jq_mystery_reward").size();
        // Every pass needs a new box, since the draw before it closed the old one; the first pass
        // replaces the box from SetUp.
        m_vBox = engine::Object::Create("Box")->AddComponent<JQ_MysteryBoxCtrl>();
        m_vScreen->a_vMysteryBoxCTRL(m_vBox);
        m_vBox->InitBOX();
        Draw(vCase.iShopID);
        // The Ref itself turns false once its box is gone, and the screen must have let go of it
        // as well.
        EXPECT_FALSE(m_vBox);
        EXPECT_FALSE(m_vScreen->a_vMysteryBoxCTRL());
        EXPECT_EQ(Targets("jq_mystery_reward").size() - nBefore, vCase.nSent);
        // Neither way of failing may cost a key.
        EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::mysterybox_key), 3);
        // Boxes this case left open are removed, and a frame is run, so that they can't leak into
        // the next case.
        for (const auto& vBox : OpenBoxes()) {
            engine::Object::Destroy(vBox);
        }
        Frames(1);
    }
}

} // namespace
