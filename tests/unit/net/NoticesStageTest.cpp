/*
 * Checks two groups of notices: events switched on and off, and the answers to saving the items
 * and resources won in a stage. The event tests read the event manager's map and the refresh
 * counter of the recording screen. The save tests put a play scene in that screen's place, because
 * the error box goes to the current play scene, and record the box instead of opening it. Saved
 * items are found again by the index that their request carried.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_MBType.h"

#include "game/missions/JQ_EventDB.h"
#include "game/missions/JQ_EventMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_ENABLEEVENT_ACK.h"
#include "game/net/packets/CS_EVENT_ACK.h"
#include "game/net/packets/CS_SAVESTAGEITEM_ACK.h"
#include "game/net/packets/CS_SAVESTAGERESOURCE_ACK.h"
#include "tests/unit/net/NoticesFixture.h"

// A play scene whose message boxes are only recorded.
class JQ_NoticesTestPlay : public JQ_PlayUI {
    ENGINE_CLASS(JQ_NoticesTestPlay, JQ_PlayUI)
public:
    // Texts pile up over all calls, but callbacks and timer flag are overwritten, so these two
    // describe the last box only. The null return means that the caller gets no box object.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vTexts.push_back(strMSG);
        m_vDelegates = std::move(vDelegates);
        m_bTimer = bTimer;
        return nullptr;
    }

    std::vector<std::string> m_vTexts;
    std::vector<CallbackList> m_vDelegates;
    bool m_bTimer = false;
};

ENGINE_DESCRIBE(JQ_NoticesTestPlay)

namespace {

using solvane::testing::NoticesTest;

class NoticesStageTest : public NoticesTest {
protected:
    // Only number and switch vary; type, value and duration are fixed, because the tests look at
    // which events exist and not at what they hold.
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

    // Takes the keys in the order the manager's map yields them. The checks list them ascending,
    // so they depend on an ordered map.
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
    // Three notices, three refreshes: switching an event off refreshes the screen just as
    // switching one on does.
    EXPECT_EQ(m_vScreen->m_iUpdateEvents, 3);

    // Without the session nothing changes.
    auto vMSG = Shared<CS_EVENT_ACK>::Make();
    vMSG->iID = 4;
    m_vNet->OnCS_EVENT_ACK(nullptr, vMSG);
    EXPECT_EQ(EventIDs(), std::vector<int>{4});
}

TEST_F(NoticesStageTest, TheEventListReplacesTheEventsAsFarAsItsShortestList)
{
    // Event 9 is not in the list sent below, so its absence afterwards shows that the list
    // replaces the events and is not merged into them.
    Event(9, true);
    auto vMSG = Shared<CS_ENABLEEVENT_ACK>::Make();
    // The lists run in parallel, entry n of each describing one event. With lengths 3, 3, 3, 3 and
    // 2 only two events are complete, so event 3 is left out and nothing is read past the end of
    // dDuration.
    vMSG->iID = {1, 2, 3};
    vMSG->btType = {1, 1, 1};
    vMSG->btTarget = {0, 0, 0};
    vMSG->iValue = {10, 20, 30};
    // A cut body: the last list ends early.
    vMSG->dDuration = {60.0, 60.0};
    m_vNet->OnCS_ENABLEEVENT_ACK(Host(GROUP_TYPE::GAME_ROOM), vMSG);
    EXPECT_EQ(EventIDs(), (std::vector<int>{1, 2}));
    // One refresh comes from Event(9, true) and one from the whole list, not one per event in it.
    EXPECT_EQ(m_vScreen->m_iUpdateEvents, 2);
}

class NoticesStageSaveTest : public NoticesStageTest {
protected:
    void SetUp() override
    {
        NoticesStageTest::SetUp();
        // Added after the fixture's screen, so it takes over as the current UI; the ASSERT makes
        // sure of that, since the box tests mean nothing otherwise.
        m_vPlay = engine::Object::Create("Play")->AddComponent<JQ_NoticesTestPlay>();
        ASSERT_TRUE(JQ_UIBase::a_vCurrentUI().As<JQ_NoticesTestPlay>());
    }

    // The selected character, made from a class row, with won items under their request indexes.
    std::vector<Shared<JQ_ItemBase>> WinItems(const std::vector<int>& vSavedIndexes)
    {
        auto vClassRows = engine::Json::Array();
        auto vClassRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vClassRow, "iID", "1");
        vClassRows.Add(std::move(vClassRow));
        // The class row has to be loaded before LoadCHARs, because the character refers to it by
        // its class key "1".
        JQ_GlobalChartMGR::a_inst()->GetChartDB(JQ_ChartType::Class)->Load(vClassRows, JQ_ChartType::Class);
        auto vChars = engine::Json::Array();
        auto vChar = engine::Json::Object();
        JQ_JSONCtrl::SetData(vChar, JQ_AccountCtrl::m_strSlotIndex, "0");
        JQ_JSONCtrl::SetData(vChar, JQ_AccountCtrl::m_strClassKEY, "1");
        vChars.Add(std::move(vChar));
        EXPECT_TRUE(m_vAccount->LoadCHARs(vChars));
        auto vCharDB = m_vAccount->GetCharacterDB();
        // ASSERT cannot be used in a function that returns a value, so the failure is noted here
        // and an empty list is returned, which the caller's size check catches.
        EXPECT_TRUE(vCharDB);
        std::vector<Shared<JQ_ItemBase>> vItems;
        if (!vCharDB) {
            return vItems;
        }
        for (const int iIndex : vSavedIndexes) {
            vItems.push_back(Shared<JQ_ItemBase>::Make());
            vItems.back()->a_iSavedIndex(iIndex);
        }
        // The character's list and the returned one point to the same items, so a test sees the
        // IDs that the handler writes.
        vCharDB->a_vStageITEMs().insert_or_assign(0, vItems);
        return vItems;
    }

    Ref<JQ_NoticesTestPlay> m_vPlay;
};

TEST_F(NoticesStageSaveTest, AnItemAnswerGivesEveryItemOfItsRequestTheUniqueID)
{
    // Two items share request index 4. Stopping at the first match would leave the third item
    // without its ID; the item with index 5 must keep its initial 0.
    auto vItems = WinItems({4, 5, 4});
    ASSERT_EQ(vItems.size(), 3u);
    auto vMSG = Shared<CS_SAVESTAGEITEM_ACK>::Make();
    vMSG->nIndex = 4;
    vMSG->lGUID = 9001;
    m_vNet->OnCS_SAVE_STAGE_ITEM(Host(GROUP_TYPE::GAME_ROOM), vMSG);
    EXPECT_EQ(vItems[0]->a_lGUID(), 9001);
    EXPECT_EQ(vItems[1]->a_lGUID(), 0);
    EXPECT_EQ(vItems[2]->a_lGUID(), 9001);
    EXPECT_TRUE(m_vPlay->m_vTexts.empty());
}

TEST_F(NoticesStageSaveTest, AFailedSaveOffersOnlyTheWayOutThroughTheResultWindow)
{
    auto vMSG = Shared<CS_SAVESTAGERESOURCE_ACK>::Make();
    vMSG->nResult = 2;
    m_vNet->OnCS_SAVE_STAGE_RESOURCE(Host(GROUP_TYPE::GAME_ROOM), vMSG);

    ASSERT_EQ(m_vPlay->m_vTexts, std::vector<std::string>{"No connection"});
    EXPECT_TRUE(m_vPlay->m_bTimer);
    // One list with one callback: the box offers a single action, with no retry beside it.
    ASSERT_EQ(m_vPlay->m_vDelegates.size(), 1u);
    ASSERT_EQ(m_vPlay->m_vDelegates[0].size(), 1u);
    const auto& vDelegate = m_vPlay->m_vDelegates[0][0];
    // The callback keeps its method as a name, so renaming the method on the play scene has to be
    // followed here.
    EXPECT_EQ(vDelegate->Method(), "ShowExitResultWindow");
    EXPECT_TRUE(vDelegate->Target().As<JQ_PlayUI>());

    // The same answers reach no box once another screen is current, nor without a session.
    auto vItem = Shared<CS_SAVESTAGEITEM_ACK>::Make();
    vItem->nResult = 2;
    m_vNet->OnCS_SAVE_STAGE_ITEM(nullptr, vItem);
    // This screen takes over as the current UI, while m_vPlay lives on and can still be asked
    // whether a box reached it.
    engine::Object::Create("Screen")->AddComponent<JQ_NoticesTestScreen>();
    m_vNet->OnCS_SAVE_STAGE_ITEM(Host(GROUP_TYPE::GAME_ROOM), vItem);
    m_vNet->OnCS_SAVE_STAGE_RESOURCE(Host(GROUP_TYPE::GAME_ROOM), vMSG);
    EXPECT_EQ(m_vPlay->m_vTexts.size(), 1u);
}

} // namespace
