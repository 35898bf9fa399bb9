// The costume modify and rollback calls over the scripted loopback server.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Components.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

// The call starter that also hears the costume's new values and its roll-back.
class JQ_ModifyTestStarter : public JQ_TestCallStarter {
    ENGINE_CLASS(JQ_ModifyTestStarter, JQ_TestCallStarter)
public:
    // Each call adds one entry, so the size of m_vHeard is also the number of times the callback
    // ran. The failure test relies on it staying empty.
    void Modified(engine::Value vNew) { m_vHeard.push_back(vNew); }
    void RolledBack() { ++m_iRolledBack; }
    std::vector<engine::Value> m_vHeard;
    int m_iRolledBack = 0;
};

} // namespace

ENGINE_DESCRIBE(JQ_ModifyTestStarter, METHOD(Modified), METHOD(RolledBack))

namespace {

using solvane::testing::B64;
using solvane::testing::QueryValue;
using solvane::testing::Reply;
using solvane::testing::ReplyBody;
using solvane::testing::ResultRow;
using solvane::testing::SeatCharacter;
using solvane::testing::StoredRows;
using solvane::testing::TextFields;

// A modify row of slot 0 for that costume, with its "New" values.
TextFields ModifyRow(const std::string& strGUID, int iType, std::vector<int> vNew, const char* strNewKEY)
{
    // Numbers the keys from the given prefix: {5, 0, 12} under "New StatID" becomes "New StatID0"
    // = 5, "New StatID1" = 0 and "New StatID2" = 12. The prefix is not derived from iType, so the
    // caller passes the one that fits: "New PartID" for type 0, "New StatID" for type 1.
    TextFields vRow = {{"Slot Index", "0"}, {"GUID", strGUID}, {"ModifyType", std::to_string(iType)}};
    for (std::size_t n = 0; n < vNew.size(); ++n) {
        vRow.emplace_back(strNewKEY + std::to_string(n), std::to_string(vNew[n]));
    }
    return vRow;
}

class CostumeModifyCallsTest : public solvane::testing::AccountRoadTest {
protected:
    void SetUp() override
    {
        // The base goes first, because m_vServer and the other inherited members used below belong
        // to it.
        AccountRoadTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        m_vStarter = engine::Object::Create("Starter")->AddComponent<JQ_ModifyTestStarter>();
        m_vAccount->a_lSerialNO(77);
        // A fatal assertion inside a helper only leaves that helper. The wrapper makes SetUp stop
        // as well, so the lines below do not run on an account without a character.
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, 11));
        // Room in the inventory, or the road refuses these calls.
        m_vAccount->GetCharDB(0)->a_iInvenCountMAX(50);
        // 801 is the costume the calls name, 802 a second one that reply rows can reach. The id
        // 999 in the tests' rows is not added here and so stands for a costume the account does
        // not hold.
        for (const std::int64_t lGUID : {801, 802}) {
            auto vCostume = Shared<JQ_CostumeItem>::Make();
            vCostume->Initialize(Shared<JQ_CostumeItemData>::Make());
            vCostume->a_lGUID(lGUID);
            m_vAccount->GetCharDB(0)->AddCOSTUME(vCostume, false);
        }
        ASSERT_TRUE(m_vAccount->GetCostume(801));
        // The balance the tests measure against: an applied reply replaces it, and after the
        // failures it must still be 50.
        m_vAccount->SetResources(JQ_ResourceType::ziro, 50);
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    }

    void Run(engine::Routine vCall) { RunCall(m_vStarter, std::move(vCall), m_vAccount); }

    Shared<engine::Callback> Modified()
    {
        return ENGINE_CALLBACK(m_vStarter, JQ_ModifyTestStarter, Modified);
    }

    std::vector<int> Heard(std::size_t i) const
    {
        // A value that is not a list gives an empty vector, which then fails the caller's
        // comparison. An index past the callbacks heard throws from at().
        std::vector<int> vValues;
        if (auto vList = m_vStarter->m_vHeard.at(i).AsList()) {
            for (const auto& vValue : *vList) {
                vValues.push_back(static_cast<int>(vValue.AsInt()));
            }
        }
        return vValues;
    }

    static std::vector<int> Stats(const Shared<JQ_CostumeItem>& vCostume)
    {
        std::vector<int> vStats;
        for (const auto eType : vCostume->a_vUseSTATs()) {
            vStats.push_back(static_cast<int>(eType));
        }
        return vStats;
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_ModifyTestStarter> m_vStarter;
};

TEST_F(CostumeModifyCallsTest, AStatReRollStoresTypesLessOneAndHandsTheLastRowsNewValues)
{
    // Three rows, three outcomes. Type 1 stores stats less one with 0 staying 0, so {5, 0, 12}
    // becomes {4, 0, 11}; type 0 stores parts unchanged as {2, 3, 4}; 999 is not held. The
    // resource row carries the new balance and not a difference: 50 becomes 20.
    m_vServer->Answer("jq_costume_modify",
                      {Reply({{"table0", ResultRow(0)},
                              {"table1", StoredRows({ModifyRow("801", 1, {5, 0, 12}, "New StatID"),
                                                     ModifyRow("802", 0, {2, 3, 4}, "New PartID"),
                                                     ModifyRow("999", 1, {7, 7, 7}, "New StatID")})},
                              {"table2", StoredRows({{{"Type", "2"}, {"Count", "20"}}})}})});
    Run(m_vAccount->DoAPI_COSTUME_MODIFY(801, 1, Modified()));
    ASSERT_EQ(m_vStarter->m_iOutcome, 1);
    EXPECT_EQ(Stats(m_vAccount->GetCostume(801)), (std::vector<int>{4, 0, 11}));
    const auto& vParts = m_vAccount->GetCostume(802)->a_eApplyParts();
    EXPECT_EQ(vParts[0], JQ_EquipPart{2});
    EXPECT_EQ(vParts[2], JQ_EquipPart{4});
    EXPECT_EQ(m_vAccount->a_lZiro(), 20);
    // The row of a costume not held is skipped; the last applied row is handed on.
    ASSERT_EQ(m_vStarter->m_vHeard.size(), 1u);
    EXPECT_EQ(Heard(0), (std::vector<int>{2, 3, 4}));
    // The list is kept in a local because strSent refers into it. The modify request is the last
    // one, after the jq_begin_update that opens the road.
    const auto vTargets = m_vServer->Requests();
    const auto& strSent = vTargets.back().target;
    EXPECT_EQ(QueryValue(strSent, "lAccNo"), "77");
    EXPECT_EQ(QueryValue(strSent, "lTargetID"), "801");
    EXPECT_EQ(QueryValue(strSent, "btModifyType"), "1");
}

TEST_F(CostumeModifyCallsTest, FailuresTurnInputOnAndRunNoCallback)
{
    struct Case {
        std::string strReply;
        std::size_t iBoxes;
    };
    const std::vector<Case> vCases = {
        {Reply({{"table0", ResultRow(-20)}}), 1},
        {Reply({{"table0", ResultRow(-3)}}), 0},
        // Another modify type: the rows before it stay, no resources.
        {Reply({{"table1", StoredRows({ModifyRow("801", 1, {3, 3, 3}, "New StatID"),
                                       ModifyRow("802", 2, {1, 1, 1}, "New StatID")})},
                {"table2", StoredRows({{{"Type", "2"}, {"Count", "1"}}})}}),
         0},
    };
    for (const auto& vCase : vCases) {
        m_vServer->Answer("jq_costume_modify", {vCase.strReply});
        // Input is switched off before each case, so finding the camera enabled afterwards shows
        // that this failure turned it on again.
        m_vScreen->OnDisableUICamera();
        Run(m_vAccount->DoAPI_COSTUME_MODIFY(801, 1, Modified()));
        ASSERT_TRUE(RunUntil([&] { return m_vStarter->m_iOutcome != -1; }));
        EXPECT_EQ(m_vStarter->m_iOutcome, 0);
        EXPECT_TRUE(m_vScreen->a_vUICamera()->IsEnabled());
        EXPECT_EQ(OpenBoxes().size(), vCase.iBoxes);
        for (const auto& vBox : OpenBoxes()) {
            // Boxes left open would be counted again in the next case; the frame after the loop
            // lets the destruction take effect.
            engine::Object::Destroy(vBox);
        }
        Frames(1);
    }
    EXPECT_TRUE(m_vStarter->m_vHeard.empty());
    // These stats come from the third case alone: its first row {3, 3, 3} was stored less one
    // before the row of type 2 ended the reply. The balance of 1 in that same reply was not taken
    // over.
    EXPECT_EQ(Stats(m_vAccount->GetCostume(801)), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(m_vAccount->a_lZiro(), 50);
}

TEST_F(CostumeModifyCallsTest, ARollbackNeedsThreeValuesAndAnOwnedCostume)
{
    // With two values the call ends before its road opens, so not even jq_begin_update reaches the
    // server.
    Run(m_vAccount->DoAPI_COSTUME_MODIFY_ROLLBACK(
        801, 0, {1, 2}, ENGINE_CALLBACK(m_vStarter, JQ_ModifyTestStarter, RolledBack)));
    EXPECT_TRUE(m_vServer->Calls().empty());

    // The replies are used in order: the first serves the successful roll-back, the second the
    // last call of this test. The refused call between them sends nothing and so uses up neither.
    // Roll-back rows name their values "PartID0" to "PartID2", without the "New" of a modify row.
    m_vServer->Answer(
        "jq_costume_modify_rollback",
        {Reply({{"table1", StoredRows({{{"Slot Index", "0"},
                                        {"GUID", "801"},
                                        {"ModifyType", "0"},
                                        {"PartID0", "5"},
                                        {"PartID1", "6"},
                                        {"PartID2", "7"}}})}}),
         Reply({{"table1", StoredRows({{{"Slot Index", "0"}, {"GUID", "999"}, {"ModifyType", "0"}}})}})});
    Run(m_vAccount->DoAPI_COSTUME_MODIFY_ROLLBACK(
        801, 0, {5, 6, 7}, ENGINE_CALLBACK(m_vStarter, JQ_ModifyTestStarter, RolledBack)));
    ASSERT_EQ(m_vStarter->m_iOutcome, 1);
    EXPECT_EQ(m_vStarter->m_iRolledBack, 1);
    EXPECT_EQ(m_vAccount->GetCostume(801)->a_eApplyParts()[1], JQ_EquipPart{6});
    EXPECT_EQ(QueryValue(m_vServer->Requests().back().target, "ID3"), "7");
    // Refused before sending, after that success: still a failed outcome, nothing sent.
    const auto iSent = m_vServer->Requests().size();
    Run(m_vAccount->DoAPI_COSTUME_MODIFY_ROLLBACK(
        801, 0, {5, 6}, ENGINE_CALLBACK(m_vStarter, JQ_ModifyTestStarter, RolledBack)));
    EXPECT_EQ(m_vStarter->m_iOutcome, 0);
    EXPECT_EQ(m_vServer->Requests().size(), iSent);

    // This reply names costume 999, so the call fails after sending: the callback count stays at
    // the 1 of the earlier success, and no box opens.
    Run(m_vAccount->DoAPI_COSTUME_MODIFY_ROLLBACK(
        801, 0, {5, 6, 7}, ENGINE_CALLBACK(m_vStarter, JQ_ModifyTestStarter, RolledBack)));
    EXPECT_EQ(m_vStarter->m_iOutcome, 0);
    EXPECT_EQ(m_vStarter->m_iRolledBack, 1);
    EXPECT_TRUE(OpenBoxes().empty());
}

} // namespace
