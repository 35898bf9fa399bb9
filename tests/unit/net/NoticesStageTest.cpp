#include <gtest/gtest.h>

#include "game/missions/JQ_EventDB.h"
#include "game/missions/JQ_EventMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_ENABLEEVENT_ACK.h"
#include "game/net/packets/CS_EVENT_ACK.h"
#include "tests/unit/net/NoticesFixture.h"

namespace {

using solvane::testing::NoticesTest;

class NoticesStageTest : public NoticesTest {
protected:
    void Event(int iID, bool bEnable)
    {
        auto vMSG = Shared<CS_EVENT_ACK>::Make();
        vMSG->iID = iID;
        vMSG->btType = 1;
        vMSG->iValue = 50;
        vMSG->bEnable = bEnable;
        vMSG->dDuration = 600.0;
        m_vNet->OnCS_EVENT_ACK(Host(GROUP_TYPE::GAME_ROOM), vMSG);
    }

    static std::vector<int> EventIDs()
    {
        std::vector<int> vIDs;
        for (const auto& [iID, vEvent] : JQ_EventMGR::a_inst()->a_dicEvent()) {
            vIDs.push_back(iID);
        }
        return vIDs;
    }
};

TEST_F(NoticesStageTest, OneEventIsSwitchedOnAndOffAndTheScreenRefreshes)
{
    Event(3, true);
    Event(4, true);
    EXPECT_EQ(EventIDs(), (std::vector<int>{3, 4}));
    Event(3, false);
    EXPECT_EQ(EventIDs(), std::vector<int>{4});
    EXPECT_EQ(m_vScreen->m_iUpdateEvents, 3);

    // Without the session nothing changes.
    auto vMSG = Shared<CS_EVENT_ACK>::Make();
    vMSG->iID = 4;
    m_vNet->OnCS_EVENT_ACK(nullptr, vMSG);
    EXPECT_EQ(EventIDs(), std::vector<int>{4});
}

TEST_F(NoticesStageTest, TheEventListReplacesTheEventsAsFarAsItsShortestList)
{
    Event(9, true);
    auto vMSG = Shared<CS_ENABLEEVENT_ACK>::Make();
    vMSG->iID = {1, 2, 3};
    vMSG->btType = {1, 1, 1};
    vMSG->btTarget = {0, 0, 0};
    vMSG->iValue = {10, 20, 30};
    // A cut body: the last list ends early.
    vMSG->dDuration = {60.0, 60.0};
    m_vNet->OnCS_ENABLEEVENT_ACK(Host(GROUP_TYPE::GAME_ROOM), vMSG);
    EXPECT_EQ(EventIDs(), (std::vector<int>{1, 2}));
    EXPECT_EQ(m_vScreen->m_iUpdateEvents, 2);
}

} // namespace
