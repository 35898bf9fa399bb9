// The reload that the out-of-step prompt offers, while another road still runs.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Reachability.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "tests/unit/api/LoadRoadFixture.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;
using Calls = std::vector<std::string>;
using solvane::testing::ReplyBody;

// Adds a helper that starts an update on the account's own routine. The tag is what the listener
// would record on completion, so an empty list later proves that neither call ran its callback.
class SyncReloadTest : public solvane::testing::LoadRoadTest {
protected:
    engine::RoutineHandle Update(const std::string& strTag)
    {
        return m_vAccount->StartRoutine(m_vAccount->APIUpdate(
            STEP::API_DELETE_ACCOUNT, ENGINE_CALLBACK(m_vDone, JQ_TestTagListener, Done, strTag),
            {std::int64_t{42}}));
    }
};

TEST_F(SyncReloadTest, ContinueReloadsOnlyOnceTheRunningRoadHasEnded)
{
    // Without reach, an out-of-step call is sent instead of asking, so the prompt needs a network
    // that reports itself as reachable.
    engine::Reachability::Install(
        std::make_unique<engine::DesktopReachability>(engine::NetworkReach::LocalNetwork));
    m_vAccount->a_lSerialNO(42);
    // A begin-update result of -1 stops the first road at its retry box, and there it keeps the
    // gate.
    AnswerFirst("jq_begin_update", {ReplyBody(0, -1)});
    auto vHeld = Update("held");
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
    const auto vRetryBox = OpenBoxes()[0];

    // Out of step, the next call asks to reload instead of sending.
    m_vAccount->a_bDBSync(false);
    auto vRefused = Update("refused");
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 2; }));
    // Nothing here relies on the order of OpenBoxes: the new box is whichever entry is not the
    // retry box.
    const auto vSyncBox = OpenBoxes()[0] == vRetryBox ? OpenBoxes()[1] : OpenBoxes()[0];
    ASSERT_EQ(BoxText(vSyncBox), engine::Localization::Get("text_key_error_dbsync"));
    // Taken before the press, so that CallsSince lists only what follows it.
    const auto iMark = m_vServer->Calls().size();
    PressTwo(vSyncBox, 1);
    Frames(20);
    EXPECT_TRUE(m_vAccount->a_bAPIProcess()) << "the held road keeps the gate";
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    EXPECT_EQ(m_vServer->Calls().size(), iMark) << "the reload waits for the held road";

    // Ignored, the held road ends as failed; then the reload runs whole.
    PressTwo(vRetryBox, 2);
    ASSERT_TRUE(RunAnswering([&] { return m_vAccount->a_bDBSync() && !m_vAccount->a_bAPIProcess(); }));
    ASSERT_TRUE(RunUntil([&] { return vHeld.IsDone() && vRefused.IsDone(); }));
    // The list is exact and in order, so sending either update again would add a jq_begin_update
    // and fail here.
    EXPECT_EQ(CallsSince(iMark),
              (Calls{"jq_login", "jq_load_nick", "jq_load_acc", "jq_load_data", "jq_guild_load",
                     "jq_load_shop", "jq_load_mail", "jq_load_costume", "jq_load_chat_group"}));
    EXPECT_TRUE(m_vDone->m_vDone.empty()) << "neither call completes";
    EXPECT_TRUE(OpenBoxes().empty());
}

} // namespace
