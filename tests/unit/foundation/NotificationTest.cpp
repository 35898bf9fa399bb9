// The two reminders that wait on the device while the player is away.

#include <vector>

#include <gtest/gtest.h>

#include "engine/device/LocalNotifications.h"
#include "engine/scene/World.h"
#include "game/foundation/JQ_ResMGR.h"
#include "tests/unit/foundation/ResMGRTestSetup.h"

namespace {

using solvane::testing::ResMGRTest;

class NotificationTest : public ResMGRTest {
protected:
    void SetUp() override
    {
        // The base installs English as the device language and WriteBuiltIn supplies the table
        // with the reminder texts. Both come before Initialize, so the messages expected below are
        // the table's English ones.
        ResMGRTest::SetUp();
        WriteBuiltIn();
        ResMGR()->Initialize();
    }

    static engine::DesktopLocalNotifications& Device()
    {
        // A cast to a reference throws std::bad_cast if another kind of service is installed, so
        // the test fails there instead of going on.
        return dynamic_cast<engine::DesktopLocalNotifications&>(engine::LocalNotifications::Instance());
    }

    static std::vector<int> PendingIDs()
    {
        // The IDs keep the order of the device's list, so comparing with {0, 1} checks order and
        // duplicates as well as presence.
        std::vector<int> vIDs;
        for (const auto& vPending : Device().List()) {
            vIDs.push_back(vPending.notification.id);
        }
        return vIDs;
    }
};

TEST_F(NotificationTest, APauseReplacesTheRemindersAndAResumeTakesThemAway)
{
    EXPECT_TRUE(Device().IsInitialized());
    engine::World::Pause(false);
    EXPECT_TRUE(PendingIDs().empty()) << "a resume without reminders is fine";

    engine::World::Pause(true);
    ASSERT_EQ(PendingIDs(), (std::vector<int>{0, 1})) << "no screen is needed";
    const auto& vDay = Device().List()[0].notification;
    // 24 hours of 3600 seconds; the second reminder's 21600 is 6 hours.
    EXPECT_EQ(vDay.delaySeconds, 86400);
    EXPECT_EQ(vDay.message, "A day has passed");
    EXPECT_EQ(vDay.title, "");
    EXPECT_EQ(vDay.smallIcon, "push_icon");
    EXPECT_TRUE(vDay.lights);
    EXPECT_FALSE(vDay.sound);
    EXPECT_FALSE(vDay.vibrate);
    EXPECT_EQ(vDay.alpha, 0);
    EXPECT_EQ(vDay.delivery, engine::NotificationDelivery::Inexact);
    const auto& vSixHours = Device().List()[1].notification;
    EXPECT_EQ(vSixHours.delaySeconds, 21600);
    EXPECT_EQ(vSixHours.message, "Six hours have passed");
    const auto dtFirstDue = Device().List()[0].due;

    engine::World::Pause(true);
    ASSERT_EQ(PendingIDs(), (std::vector<int>{0, 1})) << "a second pause leaves one of each";
    // Equal times are accepted because both pauses can fall on the same clock reading.
    EXPECT_GE(Device().List()[0].due, dtFirstDue);

    engine::World::Pause(false);
    EXPECT_TRUE(PendingIDs().empty());
}

TEST_F(NotificationTest, QuittingLeavesBothRemindersAndReleasesThePlugIn)
{
    engine::World::Quit();
    // The reminders have to outlive the plug-in's release, since they are due while the game is
    // not running.
    EXPECT_EQ(PendingIDs(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(Device().IsInitialized());
}

} // namespace
