// Notifications, the address opener, the web view, analytics, clipboard.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/device/Analytics.h"
#include "engine/device/Clipboard.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/UrlOpener.h"
#include "engine/device/WebView.h"
#include "engine/device/Window.h"
#include "engine/io/Files.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UiRoot.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/device/AnswerRecorder.h"

using namespace engine;

namespace {

class PlatformTest : public solvane::testing::WorldTest {};

std::filesystem::path Home()
{
    return std::getenv("SOLVANE_HOME");
}

// The delay is in seconds from the moment of scheduling: 86400 is a day and 21600 six hours.
LocalNotification Reminder(int id, std::int64_t delay, std::string text)
{
    LocalNotification notification;
    notification.id = id;
    notification.delaySeconds = delay;
    notification.message = std::move(text);
    notification.smallIcon = "push_icon";
    return notification;
}

TEST(LocalNotificationsTest, ScheduleReplacesTheSameIdAndCancelRemovesIt)
{
    DesktopLocalNotifications notifications;
    const auto before = DateTime::Now();
    notifications.Schedule(Reminder(0, 86400, "day"));
    notifications.Schedule(Reminder(1, 21600, "six hours"));
    notifications.Schedule(Reminder(0, 86400, "day again"));
    ASSERT_EQ(notifications.List().size(), 2u);
    // The list is ordered by due time, not by id or by order of scheduling: id 1 is due after six
    // hours and so stands before id 0, due after a day.
    EXPECT_EQ(notifications.List()[0].notification.id, 1);
    EXPECT_EQ(notifications.List()[1].notification.message, "day again");
    const auto delay = notifications.List()[1].due - before;
    EXPECT_GE(delay.TotalSeconds(), 86400.0);
    // The due time is counted from the clock inside Schedule, a little after before was read. A
    // minute of room keeps a slow machine from failing the test.
    EXPECT_LT(delay.TotalSeconds(), 86460.0);
    notifications.Cancel(1);
    // Cancelling an id that was never scheduled changes nothing.
    notifications.Cancel(5);
    ASSERT_EQ(notifications.List().size(), 1u);
    EXPECT_EQ(notifications.List()[0].notification.id, 0);
}

TEST(UrlOpenerTest, OnlyWebAddressesPass)
{
    // An address passes with http or https in either case, a host after the slashes, and no space
    // or line break. The one starting with a dash matters because a program could read it as an
    // option.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/notice?id=1", true},
        {"HTTP://example.org", true},
        {"http://127.0.0.1:8080", true},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"-https://example.org", false},
        {"", false},
    };
    for (const auto& [address, web] : cases) {
        EXPECT_EQ(IsWebAddress(address), web) << address;
    }
}

// A stand-in for the system opener that writes its arguments, one a line.
std::filesystem::path WriteRecorder(const std::filesystem::path& log)
{
    // Callers share this one script path, so each call rewrites the script for its own log.
    const auto script = Home() / "record-args";
    // The quoted "$@" keeps each argument whole. An address split into two would show up as two
    // lines in the log.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << log.string()
                          << "'; done\n";
    ::chmod(script.c_str(), 0755);
    // The script is started as a program, so it needs the execute permission.
    return script;
}

// Waits at most 500 times 10 ms, about five seconds, for the opener's process to create the file.
// If it never appears the result is empty, and the caller's comparison fails.
std::string WaitForFile(const std::filesystem::path& path)
{
    for (int i = 0; i < 500 && !FileExists(path); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The file exists as soon as the script opens it, a moment before its line is written, so a
    // short pause lets the text arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(UrlOpenerTest, TheAddressReachesTheOpenerAsOneArgumentUnread)
{
    const auto log = Home() / "args.txt";
    const auto marker = Home() / "marker";
    DesktopUrlOpener opener(WriteRecorder(log).string());
    // Holds characters that a shell would act on: a semicolon, ${IFS}, $(...), a pipe and
    // backquotes. Read by a shell, the part after the semicolon would create the marker file.
    const std::string address = "https://example.org/a;touch${IFS}" + marker.string() + "&b=$(id)|`id`";
    ASSERT_TRUE(opener.Open(address));
    // One line equal to the whole address shows that it came as a single argument with nothing
    // expanded.
    EXPECT_EQ(WaitForFile(log), address + "\n");
    EXPECT_FALSE(FileExists(marker));
}

TEST(UrlOpenerTest, RefusedAddressesAndMissingProgramsFail)
{
    const auto log = Home() / "refused.txt";
    DesktopUrlOpener opener(WriteRecorder(log).string());
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_FALSE(opener.Open("--help"));
    // Open has to report a program that cannot be found, even though the address itself is fine.
    DesktopUrlOpener missing("solvane-no-such-opener");
    EXPECT_FALSE(missing.Open("https://example.org"));
    // The opener works in a process of its own. The pause gives one started by mistake the time to
    // write its log before the check that there is none.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(FileExists(log));
}

// Short pages by name; any other address is missing.
void ServePages(const ReceivedRequest& request, Connection& connection)
{
    if (request.target == "/missing") {
        connection.Send(Reply(404, "Not Found", "<p>no such page</p>"));
    } else if (request.target == "/blank") {
        // The body holds only a script, so no text is left to draw. The view must treat this as an
        // error although the status is 200.
        connection.Send(Reply(200, "OK", "<html><body><script>var shown = 1;</script></body></html>"));
    } else {
        // Drops the leading slash: "/one" gives the title "Page one" and the text "About one.".
        const std::string name = request.target.substr(1);
        connection.Send(Reply(200, "OK",
                              "<html><head><title>Page " + name + "</title></head><body><p>About " + name +
                                  ".</p></body></html>"));
    }
}

TEST_F(PlatformTest, WebViewKeepsItsHistoryAndAnswersWhenEachPageHasCome)
{
    LoopbackServer server(ServePages);
    auto object = Object::Create("popup");
    auto recorder = object->AddComponent<DeviceAnswerRecorder>();
    auto view = object->AddComponent<WebView>();
    // The second callback gets errors, the third the address of a loaded page, and the fourth is
    // called when a page starts to load.
    view->Init(Callback::Make(recorder, "OnText"), Callback::Make(recorder, "OnText"),
               Callback::Make(recorder, "OnText"), Callback::Make(recorder, "OnNavigation"));
    // Counts the OnText answers since the start of the test, not since the last step, so each step
    // below waits for one more than the step before.
    const auto loaded = [&](std::size_t count) {
        return FramesUntil([&] {
            return std::count_if(recorder->calls.begin(), recorder->calls.end(), [](const std::string& call) {
                       return call.starts_with("OnText:");
                   }) >= static_cast<std::ptrdiff_t>(count);
        });
    };
    view->LoadUrl(server.Url("/one"));
    ASSERT_TRUE(loaded(1));
    // The history changes at once in LoadUrl, so going back is possible before the second page has
    // come.
    view->LoadUrl(server.Url("/two"));
    EXPECT_TRUE(view->CanGoBack());
    EXPECT_FALSE(view->CanGoForward());
    ASSERT_TRUE(loaded(2));
    // Going back loads the page again, with its own OnNavigation and OnText, and keeps "/two"
    // ahead for going forward.
    view->GoBack();
    EXPECT_EQ(view->Address(), server.Url("/one"));
    EXPECT_TRUE(view->CanGoForward());
    ASSERT_TRUE(loaded(3));
    // A new page drops the pages ahead of the current one.
    view->LoadUrl(server.Url("/three"));
    EXPECT_FALSE(view->CanGoForward());
    ASSERT_TRUE(loaded(4));
    // A refused address is answered without an OnNavigation and does not enter the history, so the
    // current address stays at "/three".
    view->LoadUrl("file:///etc/passwd");
    EXPECT_EQ(view->Address(), server.Url("/three"));
    ASSERT_TRUE(loaded(5));
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{
                                   "OnNavigation",
                                   "OnText:" + server.Url("/one"),
                                   "OnNavigation",
                                   "OnText:" + server.Url("/two"),
                                   "OnNavigation",
                                   "OnText:" + server.Url("/one"),
                                   "OnNavigation",
                                   "OnText:" + server.Url("/three"),
                                   "OnText:cannot open file:///etc/passwd",
                               }));
}

TEST_F(PlatformTest, AWebPageThatCannotBeHadAnswersWithAnErrorInsteadOfLoaded)
{
    LoopbackServer server(ServePages);
    auto object = Object::Create("popup");
    auto recorder = object->AddComponent<DeviceAnswerRecorder>();
    auto view = object->AddComponent<WebView>();
    // Only errors and loaded pages are recorded, under different names, so a failed page that was
    // also reported as loaded could not go unseen.
    view->Init(nullptr, Callback::Make(recorder, "OnText"), Callback::Make(recorder, "OnNavigation"),
               nullptr);
    struct Case {
        std::string address;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {server.Url("/missing"), "404"},
        {server.Url("/blank"), "nothing to show"},
        // Nothing listens on port 9 of the loopback.
        {"http://127.0.0.1:9/guide", "could not be opened"},
    };
    for (const auto& page : cases) {
        // Starts each case with an empty list, so that the wait below ends on this page's own
        // answer.
        recorder->calls.clear();
        view->LoadUrl(page.address);
        ASSERT_TRUE(FramesUntil([&] { return !recorder->calls.empty(); })) << page.address;
        ASSERT_EQ(recorder->calls.size(), 1u);
        // The message names the address first and then the reason, so both can be checked without
        // fixing the whole wording.
        EXPECT_TRUE(recorder->calls[0].starts_with("OnText:The page " + page.address)) << recorder->calls[0];
        EXPECT_NE(recorder->calls[0].find(page.reason), std::string::npos) << recorder->calls[0];
    }
}

TEST_F(PlatformTest, AWebViewDestroyedBeforeItsAnswerStaysSilent)
{
    auto object = Object::Create("popup");
    // The recorder sits on a second object that outlives the popup. On the popup itself it would
    // be destroyed with the view, and the test would show nothing.
    auto recorder = Object::Create("screen")->AddComponent<DeviceAnswerRecorder>();
    auto view = object->AddComponent<WebView>();
    view->Init(nullptr, nullptr, Callback::Make(recorder, "OnText"), nullptr);
    LoopbackServer server(ServePages);
    view->LoadUrl(server.Url("/one"));
    Object::Destroy(object);
    // Leaves half a second for the local server's reply to arrive, so that silence means the
    // answer was dropped and not merely late.
    FramesFor(0.5);
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(PlatformTest, WebViewDrawsThePageOverItsAreaInUiUnits)
{
    LoopbackServer server(ServePages);
    // Fixes the scale: 1080 pixels of height become 720 UI units, so each pixel is two thirds of a
    // unit.
    Window::SetSize(1920, 1080);
    auto root = Object::Create("Root");
    root->SetLayer("UI");
    root->AddComponent<UiRoot>();
    auto popup = Object::Create("Popup", root);
    popup->SetLayer("UI");
    auto view = popup->AddComponent<WebView>();
    // A quarter of the screen right and up from the centre, half of it in size.
    view->SetArea({480.0f, -270.0f}, {960.0f, 540.0f});
    view->LoadUrl(server.Url("/tower"));
    view->SetVisible(true);
    auto panel = popup->Find("WebViewPanel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsActiveInHierarchy());
    // 960 by 540 pixels times two thirds gives 640 by 360 units.
    EXPECT_EQ(panel->GetComponent<TextureWidget>()->Width(), 640);
    EXPECT_EQ(panel->GetComponent<TextureWidget>()->Height(), 360);
    // The offset scales in the same way, 480 to 320 and 270 to 180. The sign of y turns over,
    // because the area counts downwards and the UI upwards.
    EXPECT_NEAR(panel->Position().x, 320.0f, 0.01f);
    EXPECT_NEAR(panel->Position().y, 180.0f, 0.01f);
    // The address stands alone until the page has come.
    auto address = panel->Find("Address");
    EXPECT_EQ(address->GetComponent<Label>()->Text(), server.Url("/tower"));
    EXPECT_TRUE(address->IsActiveSelf());
    EXPECT_FALSE(panel->Find("Title")->IsActiveSelf());

    // The title becomes active only once the page has come, which makes it the sign to wait for.
    // The address line must be hidden by then.
    ASSERT_TRUE(FramesUntil([&] { return panel->Find("Title")->IsActiveSelf(); }));
    EXPECT_FALSE(address->IsActiveSelf());
    EXPECT_EQ(panel->Find("Title")->GetComponent<Label>()->Text(), "Page tower");
    auto body = panel->Find("Body");
    EXPECT_EQ(body->GetComponent<Label>()->Text(), "About tower.");
    // The text starts at the area's top left, inside its margin.
    EXPECT_LT(body->LocalPosition().x, -280.0f);
    EXPECT_LT(body->LocalPosition().y, panel->Find("Title")->LocalPosition().y);
    view->SetVisible(false);
    EXPECT_FALSE(panel->IsActiveInHierarchy());
}

TEST(AnalyticsTest, TheKeyNeverReachesTheLog)
{
    const std::string key = "0123456789abcdef0123456789abcdef";
    std::vector<std::string> lines;
    // The listener writes into lines by reference, so it is removed again below, before that
    // vector goes out of scope.
    const int listener = Log::AddListener(
        [&](LogLevel, std::string_view, std::string_view message) { lines.emplace_back(message); });
    DesktopAnalytics analytics;
    analytics.Start("9233", key);
    analytics.ReportPayment("Gem pack", 1, "KRW", 1200.0);
    Log::RemoveListener(listener);
    EXPECT_TRUE(analytics.IsStarted());
    // One line for the start and one for the payment. Fixing the number keeps the search for the
    // key from passing on an empty list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("9233"), std::string::npos);
    // Every logged line is searched, as the key must not show up later with a payment either.
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(key), std::string::npos) << line;
    }
}

TEST(ClipboardTest, WithoutAWindowTheTextIsKeptInMemory)
{
    DesktopClipboard clipboard;
    // A new clipboard starts out empty.
    EXPECT_EQ(clipboard.Text(), "");
    // Korean text checks that characters of several bytes come back unchanged.
    clipboard.SetText("친구 코드 1234");
    EXPECT_EQ(clipboard.Text(), "친구 코드 1234");
}

} // namespace
