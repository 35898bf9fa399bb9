// Journeys played against a small screen built in code: taps through the real hit
// test, waits, expectations, keys, drags and the failures they report; a second client
// in a process of its own; the stand-in server's socket controls and room list.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "engine/device/NetworkActivity.h"
#include "engine/device/Window.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoad.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/TouchHandler.h"
#include "engine/widgets/UiRoot.h"
#include "tests/support/WorldTest.h"
#include "tools/playtest/ClientKiller.h"
#include "tools/playtest/JourneyRunner.h"
#include "tools/playtest/SecondClient.h"
#include "tools/playtest/ServerProcess.h"

using namespace engine;
using namespace solvane::playtest;

namespace {

// What the screen's buttons and keys did.
class RunnerProbe : public Component, public TouchHandler {
    ENGINE_CLASS(RunnerProbe, Component)
public:
    // MakeButton binds the button's own object name as the argument, so the order and content of
    // clicks tell which buttons were hit. On the root's probe the call also activates the "Later"
    // label, which lets a journey wait for something a tap causes.
    void Clicked(std::string name)
    {
        clicks.push_back(name);
        if (reveal) {
            reveal->SetActive(true);
        }
    }
    // Takes a string it ignores because MakeButton passes the button's name to whichever method it
    // binds. The logged error is what the runner has to notice: the tap itself succeeds, yet the
    // step must fail.
    void Fail(std::string) { Log::Error("RunnerProbe", "broken on purpose"); }
    // Sums the movement over the whole drag, so a test can compare the total without knowing how
    // many frames the drag was spread over.
    void OnDrag(glm::vec2 delta) override { dragged += delta; }
    void OnPause(bool paused) override { pauses.push_back(paused); }

    std::vector<std::string> clicks;
    std::vector<bool> pauses;
    std::string typed;
    std::vector<std::string> keys;
    glm::vec2 dragged{0.0f};
    // Set on the root's probe in SetUp. The probe on "Stick" leaves it null, hence the check in
    // Clicked.
    Ref<Object> reveal;
    int frames = 0;
    // Logs an error in that frame (0: never).
    int failInFrame = 0;

protected:
    void OnFrame() override
    {
        // The count is raised before the comparison, so the first frame is number 1 and a
        // failInFrame of 0 matches no frame. With frames at 2 and failInFrame at 32, the error
        // comes in the 30th frame from then.
        if (++frames == failInFrame) {
            Log::Error("RunnerProbe", "broken later");
        }
        // Text arrives in portions by frame, so it is appended; a journey's typed string is
        // complete once its frames have run.
        typed += Input::TypedText();
        // Other keys leave no trace in the list. Down is looked at before up, so a key that does
        // both in one frame is still recorded in that order.
        for (const char* key : {"escape", "w"}) {
            if (Input::GetKeyDown(key)) {
                keys.push_back(std::string(key) + " down");
            }
            if (Input::GetKeyUp(key)) {
                keys.push_back(std::string(key) + " up");
            }
        }
    }
};

// Builds one fixed screen for each test and plays journeys against it with the runner in this
// process. Tests add objects or change labels before calling Play. The second client and the
// server stay unused unless a test asks for them.
class RunnerTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The window takes the UI's design size, so the positions below and the distances in a
        // drag line can be read as the same units.
        Window::SetSize(UiRoot::kDesignWidth, UiRoot::kDesignHeight);
        Input::Install();
        Input::Reset();
        m_root = Object::Create("Root");
        m_root->SetLayer("UI");
        m_root->AddComponent<UiRoot>();
        m_root->AddComponent<Panel>();
        // The camera stands 500 units off the plane z = 0 that holds the widgets, which is inside
        // its clip range of 0.1 to 2000. It shows just the "UI" layer, so an object left on
        // another layer is not seen by it.
        auto cameraObject = Child("Camera", m_root, {0.0f, 0.0f, -500.0f});
        auto camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetLayers({"UI"});
        camera->SetClipPlanes(0.1f, 2000.0f);
        cameraObject->AddComponent<InputCamera>();
        // Must come before the MakeButton calls, since they bind m_probe as the target of their
        // callbacks.
        m_probe = m_root->AddComponent<RunnerProbe>();

        MakeButton("OkButton", "OK", {-400.0f, 200.0f, 0.0f}, "Clicked");
        MakeButton("BrokenButton", "Broken", {-400.0f, 0.0f, 0.0f}, "Fail");
        // Shares its centre with "Popup" below. The popup's 400 by 300 sprite with its own
        // collider spans the whole 200 by 80 button, so a tap on the button's middle meets the
        // popup first.
        MakeButton("Covered", "Covered", {200.0f, 0.0f, 0.0f}, "Clicked");
        auto off = MakeButton("OffButton", "Off", {-400.0f, -200.0f, 0.0f}, "Clicked");
        // The button is disabled while its object stays active, so its label is still shown. A tap
        // therefore finds the target and fails for being disabled, not for being missing.
        off->GetComponent<Button>()->SetIsEnabled(false);
        auto popup = Child("Popup", m_root, {200.0f, 0.0f, 0.0f});
        popup->AddComponent<Sprite>()->SetSize(400, 300);
        // Depth 20 puts the popup above the buttons, whose labels have depth 2.
        popup->GetComponent<Sprite>()->SetDepth(20);
        popup->AddComponent<TouchCollider>();
        auto later = Child("Later", m_root, {0.0f, -300.0f, 0.0f});
        // The colour markup is there to be stripped: journeys have to match "Later on", not the
        // raw string.
        later->AddComponent<Label>()->SetText("[00ff00]Later[-] on");
        later->SetActive(false);
        m_probe->reveal = later;
        auto stick = Child("Stick", m_root, {400.0f, -250.0f, 0.0f});
        stick->AddComponent<Sprite>()->SetSize(150, 150);
        stick->AddComponent<TouchCollider>();
        // A second probe, separate from m_probe. It sits on the object with the collider so that
        // it receives the drag itself; its own dragged sum is the one to read.
        stick->AddComponent<RunnerProbe>();
        Frames(2);
    }

    // The layer has to be "UI" for the camera to show the object. The position is relative to the
    // parent, so a label at zero lies in the middle of its button.
    Ref<Object> Child(const std::string& name, const Ref<Object>& parent, glm::vec3 position)
    {
        auto object = Object::Create(name, parent);
        object->SetLayer("UI");
        object->SetLocalPosition(position);
        return object;
    }

    // The collider takes the tap, the Button turns it into the callback, and the label child
    // carries the text that journeys look for. The label has no collider of its own, so a tap
    // aimed at it lands on the button behind it.
    Ref<Object> MakeButton(const std::string& name, const std::string& text, glm::vec3 position,
                           const std::string& method)
    {
        auto object = Child(name, m_root, position);
        object->AddComponent<Sprite>()->SetSize(200, 80);
        object->AddComponent<TouchCollider>();
        // The method is given by name, so it must be listed in the ENGINE_DESCRIBE of RunnerProbe
        // at the end of the namespace.
        object->AddComponent<Button>()->Append(Callback::Make(m_probe, method, {Value(name)}));
        auto label = Child("Label", object, {0.0f, 0.0f, 0.0f});
        label->AddComponent<Label>()->SetText(text);
        label->GetComponent<Label>()->SetDepth(2);
        return object;
    }

    // Runs the journey from its first step on the screen as it stands. Nothing is reset between
    // calls, so clicks, revealed labels, remembered figures and the runner's settings carry over
    // to the next Play in the same test.
    JourneyRunner::Outcome Play(const std::string& journey)
    {
        auto steps = ParseJourney(journey);
        EXPECT_TRUE(steps) << steps.Error();
        // Kept in a member so that a test can turn outcome.step, an index into the steps, back
        // into a line of the journey. A journey that does not parse has already failed the
        // expectation above and is run as an empty list.
        m_steps = steps.ValueOr({});
        return m_runner.Run(m_steps, 0);
    }

    // Plays a journey whose `client 2` lines go to a second client: the game itself, in
    // a process of its own, against a stand-in server that this test starts.
    JourneyRunner::Outcome PlayWithSecond(const std::string& journey)
    {
        const auto home = std::filesystem::path(std::getenv("SOLVANE_HOME"));
        const auto file = home / "two.journey";
        // This process parses the string, while the second client is handed the same journey as a
        // file, so the file has to be written before that client is set up.
        EXPECT_TRUE(WriteFileAtomic(file, std::string_view(journey)));
        // A port of 0 means the server has not been started. A test that calls this function
        // several times keeps using the one server from its first call.
        if (m_server.HttpPort() == 0) {
            auto started = m_server.Start(home / "server");
            EXPECT_TRUE(started) << started.Error();
        }
        // emplace destroys a client left from an earlier call before it builds the new one. The
        // client gets a data folder of its own, "client2", while the runner below gets "client1",
        // so file checks tell the two apart.
        m_second.emplace(SecondClient::Setup{file, home / "client2", home / "shots", m_server.HttpPort(),
                                             "two.journey#2"});
        m_runner.SetPlace({&m_server, home / "client1", home});
        m_runner.SetSecondClient(&*m_second);
        return Play(journey);
    }

    void TearDown() override
    {
        // The client is stopped before the world it played beside goes down, and a failed stop
        // fails the test. A test may have stopped it already, so a second Stop has to succeed too.
        if (m_second) {
            auto stopped = m_second->Stop();
            EXPECT_TRUE(stopped) << stopped.Error();
        }
        WorldTest::TearDown();
    }

    Ref<Object> m_root;
    Ref<RunnerProbe> m_probe;
    // The runner is built anew with each fixture. SOLVANE_HOME must be set by then, because a path
    // cannot be built from the null pointer that getenv returns otherwise.
    JourneyRunner m_runner{"runner", std::filesystem::path(std::getenv("SOLVANE_HOME")) / "shots"};
    std::vector<JourneyStep> m_steps;
    ServerProcess m_server;
    std::optional<SecondClient> m_second;
};

TEST_F(RunnerTest, TapsReachButtonsByTextAndByPath)
{
    // The same button is named in three ways: by its text, by the path of its label, and by its
    // own path. Each must give one click under the button's name.
    const auto outcome = Play("tap \"OK\"\ntap #Root/OkButton/Label\ntap #Root/OkButton\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;
    EXPECT_EQ(m_probe->clicks, (std::vector<std::string>{"OkButton", "OkButton", "OkButton"}));
}

TEST_F(RunnerTest, AConditionalTapIsMadeOnlyWhileItsTextShows)
{
    // "Later on" is hidden at this point, so the first tap is skipped and its step still passes.
    // The second condition holds, which leaves exactly one click.
    const auto outcome = Play("tap \"OK\" if text \"Later on\"\ntap \"OK\" if text \"OK\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;
    EXPECT_EQ(m_probe->clicks, (std::vector<std::string>{"OkButton"}));
}

TEST_F(RunnerTest, ATapFailsOnACoveredADisabledOrAMissingTarget)
{
    // Four reasons for refusing a tap. The first two name the object that was found, and the
    // covered case also names what lies on top; in the last two nothing active was found. An
    // inactive label counts as absent.
    const std::pair<const char*, const char*> cases[] = {
        {"tap \"Covered\"", "cannot tap \"Covered\": Root/Covered is covered by Root/Popup"},
        {"tap \"Off\"", "cannot tap \"Off\": Root/OffButton is disabled"},
        {"tap \"Later on\"", "no visible label reads \"Later on\""},
        {"tap #Root/Nothing", "no active node #Root/Nothing"},
    };
    for (const auto& [journey, message] : cases) {
        const auto outcome = Play(journey);
        EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed) << journey;
        EXPECT_EQ(outcome.message, message) << journey;
    }
    EXPECT_TRUE(m_probe->clicks.empty());
}

TEST_F(RunnerTest, WaitsAndExpectationsReadTheShownTextWithoutMarkup)
{
    // The first line must run before the tap, which is what reveals "Later on". "ate" passes
    // because a text check accepts a part of the label's text, and with "or" one of the texts is
    // enough.
    auto outcome = Play("expect no text \"Later\"\n"
                        "tap \"OK\"\n"
                        "wait text \"Later on\" within 1\n"
                        "expect text \"ate\"\n"
                        "expect text \"Sooner\" or \"Later on\"\n"
                        "wait text \"Sooner\" or \"Later on\" within 0.1\n"
                        "wait node #Root/Later\n"
                        "expect no text \"Sooner\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;

    outcome = Play("expect text \"Sooner\" or \"Never\"\n");
    EXPECT_EQ(outcome.message, "no visible label reads \"Sooner\" or \"Never\"");

    outcome = Play("# nothing shows this\n\nwait text \"Sooner\" within 0.5\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
    EXPECT_EQ(m_steps[outcome.step].line, 3);
    // A wait that runs out reports its time limit and the scene, while a failed expect, as above,
    // says just what is not there.
    EXPECT_EQ(outcome.message, "no text \"Sooner\" within 0.5 s (scene: test)");

    outcome = Play("wait text \"Sooner\" or \"Never\" within 0.5\n");
    EXPECT_EQ(outcome.message, "no text \"Sooner\" or \"Never\" within 0.5 s (scene: test)");
}

TEST_F(RunnerTest, NodeAndScopedTextChecksLookUnderTheirNode)
{
    // Two labels now read "OK", so a check without a path could not tell them apart. The scoped
    // wait on "Covered" passes although the popup lies over it: text checks ask whether a label is
    // active, not whether it could be tapped.
    m_root->Find("Covered/Label")->GetComponent<Label>()->SetText("OK");
    auto outcome = Play("expect node #Root/OkButton\n"
                        "expect no node #Root/Nowhere\n"
                        "expect text #Root/OkButton \"OK\"\n"
                        "wait text #Root/Covered \"OK\" within 0.1\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;
    outcome = Play("expect no text #Root/Covered \"OK\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
    outcome = Play("expect node #Root/Nowhere\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
    EXPECT_EQ(outcome.message, "no active node #Root/Nowhere");
}

TEST_F(RunnerTest, ANumberedPathPartNamesOneOfSeveralActiveCopies)
{
    // Three copies of one button, as a grid of template copies holds them; the first is off.
    for (int i = 0; i < 3; ++i) {
        // The copies stand at y 250, 140 and 30. With a height of 80 that leaves gaps of 30, so a
        // tap on one cannot hit its neighbour, and x -100 keeps them clear of the other buttons
        // and the popup.
        auto copy = Child("Twin", m_root, {-100.0f, 250.0f - 110.0f * static_cast<float>(i), 0.0f});
        copy->AddComponent<Sprite>()->SetSize(120, 80);
        copy->AddComponent<TouchCollider>();
        copy->AddComponent<Button>()->Append(
            Callback::Make(m_probe, "Clicked", {Value("twin " + std::to_string(i))}));
        Child("Mark", copy, {0.0f, 0.0f, 0.0f});
        // Numbers count active copies from 1, so the copy with i = 1 answers to Twin[1] and the
        // one with i = 2 to Twin[2]. There is no Twin[3], although three objects bear the name.
        copy->SetActive(i != 0);
    }
    Frames(1);
    // A tap without a number takes the first active copy, the same as Twin[1]. The number may also
    // stand in the middle of a path, as the "Mark" lines check.
    auto outcome = Play("tap #Root/Twin\n"
                        "tap #Root/Twin[2]\n"
                        "tap #Root/Twin[1]\n"
                        "expect node #Root/Twin[2]/Mark\n"
                        "expect no node #Root/Twin[3]\n"
                        "expect no node #Root/Twin[3]/Mark\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;
    EXPECT_EQ(m_probe->clicks, (std::vector<std::string>{"twin 1", "twin 2", "twin 1"}));
    outcome = Play("tap #Root/Twin[3]\n");
    EXPECT_EQ(outcome.message, "no active node #Root/Twin[3]");
}

TEST_F(RunnerTest, ScopedTextChecksTakeTheNamedLabelAndOneNumberedCopy)
{
    // Two rows of one template, each with a name label; only the second reads "Bo".
    for (int i = 0; i < 2; ++i) {
        auto row = Child("Row", m_root, {300.0f, 200.0f - 100.0f * static_cast<float>(i), 0.0f});
        auto name = Child("Name", row, {0.0f, 0.0f, 0.0f});
        name->AddComponent<Label>()->SetText(i == 0 ? "Ann" : "Bo");
    }
    Frames(1);
    // The path may name the label itself or a node above it. Unlike a tap, a text check with an
    // unnumbered path is not bound to the first copy: "Row" finds "Bo" in the second row, while
    // Row[1] looks at the first alone.
    auto outcome = Play("expect text #Root/OkButton/Label \"OK\"\n"
                        "expect text #Root/Row \"Bo\"\n"
                        "expect text #Root/Row[2]/Name \"Bo\"\n"
                        "expect no text #Root/Row[1] \"Bo\"\n"
                        "wait text #Root/Row[1]/Name \"Ann\" within 0.1\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;
    outcome = Play("expect text #Root/Row[1]/Name \"Bo\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
    // A copy that does not exist fails the check, since no label can be read there.
    outcome = Play("expect text #Root/Row[3] \"Bo\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
}

TEST_F(RunnerTest, FramesKeepRealTimeWhileAnAnswerOrAReadIsDue)
{
    // Measures the real time that half a second of journey takes. Just a lower bound is checked,
    // with 20 ms of slack under the 500, because a busy machine may well take longer.
    auto lasts = [this] {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Play("wait 0.5\n").kind, JourneyRunner::Outcome::Kind::Passed);
        return std::chrono::steady_clock::now() - start;
    };
    {
        // The scope marks an answer as due until the block ends, so it covers the whole journey.
        // It closes before the next block, which lets the pending read be tested by itself.
        const NetworkActivity::Scope answer;
        EXPECT_GE(lasts(), std::chrono::milliseconds(480));
    }
    {
        const LoadActivity::Scope read;
        EXPECT_GE(lasts(), std::chrono::milliseconds(480));
    }
}

TEST_F(RunnerTest, ALoggedErrorFailsTheStepThatCausedIt)
{
    // Steps count from 0, so the broken button is step 1. The single recorded click shows that the
    // journey stops there and the third line is not played.
    const auto outcome = Play("tap \"OK\"\ntap \"Broken\"\ntap \"OK\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
    EXPECT_EQ(outcome.step, 1u);
    EXPECT_EQ(outcome.message, "logged error: RunnerProbe: broken on purpose");
    EXPECT_EQ(m_probe->clicks, (std::vector<std::string>{"OkButton"}));
    // The error was logged on purpose in this process, so the test takes it back out once it has
    // been checked.
    TakeErrors();
}

TEST_F(RunnerTest, ATapUnderANodeTakesThatNodesLabel)
{
    // "OK" also stands on the covered button; under it, the tap names that one.
    m_root->Find("Covered/Label")->GetComponent<Label>()->SetText("OK");
    auto outcome = Play("tap #Root/OkButton \"OK\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;
    EXPECT_EQ(m_probe->clicks, (std::vector<std::string>{"OkButton"}));
    outcome = Play("tap #Root/Covered \"OK\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
    EXPECT_EQ(outcome.message, "cannot tap #Root/Covered \"OK\": Root/Covered is covered by Root/Popup");
}

TEST_F(RunnerTest, ServerLinesFailWithoutAServer)
{
    // No SetPlace is called here, so the runner has no server. A control line and both kinds of
    // expectation must fail with that reason and not pass unchecked.
    for (const char* line : {"server worlds 2\n", "expect call jq_login\n", "expect world 1\n"}) {
        const auto outcome = Play(line);
        EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed) << line;
        EXPECT_EQ(outcome.message, "no stand-in server runs beside this client") << line;
    }
}

TEST_F(RunnerTest, FileAndLogChecksReadTheDataFolderAndTheLog)
{
    const auto folder = std::filesystem::path(std::getenv("SOLVANE_HOME")) / "checked";
    std::filesystem::create_directories(folder / "Charts");
    (void)WriteFileAtomic(folder / "Charts" / "a.vorp", std::string_view("x"));
    // There is no server here, which file and log checks do not need. The paths in the file lines
    // are read relative to this folder.
    m_runner.SetPlace({nullptr, folder, folder});
    // Logged before the journey starts: both the expect and the wait below must find lines that
    // are already in the log.
    Log::Trace("RunnerProbe", "asked for the scene hub");
    auto outcome = Play("expect file \"Charts/a.vorp\"\nexpect no file \"../beside.vorp\"\n"
                        "expect log \"scene hub\"\nwait log \"scene hub\" within 0.1\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;

    // "Charts" is a folder, and a folder counts as present too, so the check for no file fails.
    outcome = Play("expect no file \"Charts\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
    EXPECT_EQ(outcome.message, "there is a file " + (folder / "Charts").string());
    outcome = Play("wait log \"scene town\" within 0.2\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
    EXPECT_EQ(outcome.message, "no log line holding \"scene town\" within 0.2 s (scene: test)");

    // A '*' stands for the process id and random number of a temporary file's name.
    (void)WriteFileAtomic(folder / "Charts" / ".a.vorp.41.977.tmp", std::string_view("x"));
    // The '*' has to cover "41.977", so it matches across a dot. The other two patterns differ
    // from the name outside the '*', in ".b" and ".part", and must find nothing.
    outcome = Play("expect file \"Charts/.a.vorp.*.tmp\"\nexpect no file \"Charts/.b.vorp.*.tmp\"\n"
                   "expect no file \"Charts/.a.vorp.*.part\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;
    // Here the '*' must also match a name that begins with a dot, which shell patterns commonly
    // leave out.
    outcome = Play("expect no file \"Charts/*.tmp\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
}

// A kill that waits for a write fails the journey when the write never comes, and takes
// its word to the supervisor back; a kill lands in the write it waits for.
TEST_F(RunnerTest, AKillWaitsForItsWriteAndLeavesWordWhereToGoOn)
{
    const auto folder = std::filesystem::path(std::getenv("SOLVANE_HOME")) / "killed";
    std::filesystem::create_directories(folder);
    // The file that carries the word lies beside the data folder, not inside it.
    const auto handOn = folder.string() + "-kill";
    m_runner.SetPlace({nullptr, folder, folder, handOn, folder.string() + "-log"});
    // In order: the wait runs out, a restart comes before the write, no "wait kill" follows, the
    // folder to watch does not exist, and a wait has no kill armed. The third journey still
    // parses, as Play expects, so it is the runner that turns it down.
    const std::pair<const char*, std::string> unlanded[] = {
        {"kill when \"Config.vorp\" changes\nwait kill within 0.2\n",
         "the kill did not land within 0.2 s: nothing wrote Config.vorp"},
        {"kill when \"Config.vorp\" changes\nrestart\nwait kill\n",
         "the kill armed at line 1 never landed: nothing wrote Config.vorp"},
        {"kill when \"Config.vorp\" changes\nwait 0.1\n", "needs a later \"wait kill\" line"},
        {"kill when \"Absent/Config.vorp\" changes\nwait kill\n", "cannot watch"},
        {"wait kill\n", "no kill waits for a write"},
    };
    for (const auto& [journey, message] : unlanded) {
        auto outcome = Play(journey);
        EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed) << journey;
        EXPECT_NE(outcome.message.find(message), std::string::npos) << journey << " -> " << outcome.message;
        // Checked after each case, so a failed journey leaves no word behind and the next one
        // starts without it.
        EXPECT_FALSE(std::filesystem::exists(handOn)) << journey;
    }

    // In a process of its own, which the kill ends in the middle of its atomic write.
    const pid_t child = ::fork();
    // The child must not return from this block, or a second copy of the test program would carry
    // on with the tests. _exit also skips the exit handlers and static destructors copied from the
    // parent.
    if (child == 0) {
        ClientKiller killer;
        // The kill has to be armed before the write that sets it off. 7 and 9 are the line and the
        // next step that the parent reads back below. If the kill fails to land, the child sleeps,
        // exits normally and fails the parent's signal check.
        const bool armed =
            static_cast<bool>(killer.Arm({handOn, 7, 9, "Config.vorp"}, folder / "Config.vorp", 0));
        (void)WriteFileAtomic(folder / "Config.vorp", std::string_view("new"));
        ::sleep(5);
        ::_exit(armed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells death by a signal from a normal exit; WTERMSIG has a meaning only in the first case.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    // The killed process could not report anything after its end, so the word must already be
    // complete in the file, with the same line, step and target that were given to Arm.
    auto word = ClientKiller::ReadWord(handOn);
    ASSERT_TRUE(word) << word.Error();
    EXPECT_EQ(word.Value().line, 7);
    EXPECT_EQ(word.Value().next, 9u);
    EXPECT_EQ(word.Value().target, "Config.vorp");
    std::filesystem::remove(handOn);
}

TEST_F(RunnerTest, ARawTextKeyOnTheScreenFailsTheJourney)
{
    // The label is still hidden, so the first wait passes. The tap on "OK" reveals it, and the
    // failure belongs to that step, index 1, even though the tap itself worked.
    m_root->Find("Later")->GetComponent<Label>()->SetText("text_key_ui_later");
    auto outcome = Play("wait 0.2\ntap \"OK\"\nwait 1\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
    EXPECT_EQ(outcome.step, 1u);
    EXPECT_EQ(outcome.message, "#Root/Later shows the raw text key \"text_key_ui_later\"");

    // A key that is not shown fails nothing.
    m_root->Find("Later")->SetActive(false);
    outcome = Play("wait 0.2\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;
}

TEST_F(RunnerTest, KeysTextAndDragsGoThroughTheInputQueue)
{
    auto stick = m_root->Find("Stick")->GetComponent<RunnerProbe>();
    // Holding w for half a second must give one down and one up, with no repeats between them. The
    // drag is spread over 0.25 s, so its distance is checked as the sum of its parts, within half
    // a unit.
    const auto outcome = Play("type \"안녕 hi\"\npress escape\nhold w 0.5\ndrag #Root/Stick 120 -40 0.25\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;
    EXPECT_EQ(m_probe->typed, "안녕 hi");
    EXPECT_EQ(m_probe->keys, (std::vector<std::string>{"escape down", "escape up", "w down", "w up"}));
    EXPECT_NEAR(stick->dragged.x, 120.0f, 0.5f);
    EXPECT_NEAR(stick->dragged.y, -40.0f, 0.5f);
}

TEST_F(RunnerTest, TheAppGoesToTheBackgroundAndComesBackOnce)
{
    // Each line is given twice, but OnPause may be called just once for each real change.
    const auto outcome = Play("background\nbackground\nwait 0.2\nforeground\nforeground\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;
    EXPECT_EQ(m_probe->pauses, (std::vector<bool>{true, false}));
}

TEST_F(RunnerTest, WidgetsListsWhatIsShownAndRestartHandsOver)
{
    ::testing::internal::CaptureStdout();
    const auto outcome = Play("widgets\nrestart\ntap \"OK\"\n");
    // Reading the output also ends the capture, so this comes before the checks that may print.
    const auto printed = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Label        #Root/OkButton/Label \"OK\""), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Later"), std::string::npos) << printed;
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Restart);
    // A restart is an outcome of its own, neither passed nor failed. Its step is the one to go on
    // with: "restart" is step 1, so 2 names the tap, which has not been played yet.
    EXPECT_EQ(outcome.step, 2u);
    EXPECT_TRUE(m_probe->clicks.empty());
}

TEST_F(RunnerTest, AMonkeyTapsAndPressesWithoutBreakingTheScreen)
{
    // A random tap on this button would log an error and fail the journey, so it is taken off the
    // screen first.
    m_root->Find("BrokenButton")->SetActive(false);
    const auto outcome = Play("monkey 42 60\nexpect text \"OK\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;
    EXPECT_FALSE(m_probe->clicks.empty());
}

TEST_F(RunnerTest, SocketControlsReachTheServerAndRoomChecksReadIt)
{
    const auto home = std::filesystem::path(std::getenv("SOLVANE_HOME"));
    ASSERT_TRUE(m_server.Start(home / "server"));
    m_runner.SetPlace({&m_server, home, home});
    // No client is connected to this server, so it has no rooms. "expect no room" also has to pass
    // while the socket is down, and the journey brings the socket up again before it announces
    // anything.
    auto outcome = Play("server socket down\nexpect no room\nserver socket silent\nserver socket up\n"
                        "server announce \"Doors open\"\nserver fault CS_LOGIN_REQ refuse result=5\n"
                        "expect no room game map 0\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;

    // An unmet check lists the rooms that were found, here none. For the unknown fault just the
    // prefix is compared, as the rest of the message is not laid down here.
    const std::pair<const char*, const char*> failing[] = {
        {"expect room map 0", "no room map 0 on the socket port (rooms: none)"},
        {"wait room members 2 within 0.3", "no room members 2 on the socket port within 0.3 s (rooms: none)"},
        {"server fault CS_LOGIN_REQ melt", "server fault: "},
    };
    for (const auto& [journey, message] : failing) {
        outcome = Play(journey);
        EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed) << journey;
        EXPECT_TRUE(outcome.message.starts_with(message)) << journey << " -> " << outcome.message;
    }
}

// FindRoom is static and works on the list's text alone, so this needs neither the screen nor a
// server.
TEST(RoomListTest, ARoomMeetsEveryConditionGiven)
{
    const char* list = R"([{"type": "0", "map": "0", "group": "1", "objects": "0",
                            "members": [{"user": "7", "name": "Hero", "team": "0"},
                                        {"user": "8", "name": "Ann", "team": "0"}]},
                           {"type": "1", "map": "0", "group": "3", "objects": "0",
                            "members": [{"user": "7", "name": "Hero", "team": "0"}]}])";
    // The fields are type, map, group, member count and a member's name; -1 or an empty name sets
    // no condition. One room has to meet them all: group 3 with 2 members fails, although both
    // values occur in the list. Members are not added up over rooms either, so 3 fails.
    const std::pair<RoomCheck, bool> cases[] = {
        {{}, true},
        {{0, 0, 1, 2, "Ann"}, true},
        {{1, -1, -1, 1, "Hero"}, true},
        {{1, -1, -1, -1, "Ann"}, false},
        {{-1, 3, -1, -1, {}}, false},
        {{-1, -1, 3, 2, {}}, false},
        {{-1, -1, -1, 3, {}}, false},
    };
    for (const auto& [check, met] : cases) {
        std::string rooms;
        auto found = JourneyRunner::FindRoom(list, check, rooms);
        ASSERT_TRUE(found) << found.Error();
        EXPECT_EQ(found.Value(), met) << check.Describe();
        // The description covers both rooms whether or not the check was met, so that a failure
        // can show what was there.
        EXPECT_EQ(rooms, "room game map 0 group 1 [Hero, Ann]; room chat map 0 group 3 [Hero]");
    }
    std::string rooms;
    // An error object is no list and gives an error. An empty list is a valid answer: the call
    // succeeds, its value is false and the rooms read "none".
    EXPECT_FALSE(JourneyRunner::FindRoom("{\"error\": \"x\"}", {}, rooms));
    EXPECT_FALSE(JourneyRunner::FindRoom("[]", {}, rooms).Value());
    EXPECT_EQ(rooms, "none");
}

TEST_F(RunnerTest, TwoClientsEachPlayTheLinesAddressedToThem)
{
    // "client 2" on a line of its own addresses the lines after it, while "client 1" before a
    // command holds for that line alone. So "Continue" is looked for on the second client's screen
    // again after the first client's tap. The DeviceId checks differ because the two clients have
    // separate data folders.
    const auto outcome = PlayWithSecond("client 2\n"
                                        "wait text \"Sign in to keep your progress. Continue?\" within 90\n"
                                        "expect no text \"OK\"\n"
                                        "expect file \"DeviceId\"\n"
                                        "client 1 expect text \"OK\"\n"
                                        "client 1 tap \"OK\"\n"
                                        "expect text \"Continue\"\n"
                                        "shot second\n"
                                        "wait 1\n"
                                        "client 1\n"
                                        "expect no text \"Continue\"\n"
                                        "expect no file \"DeviceId\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;
    EXPECT_EQ(m_probe->clicks, (std::vector<std::string>{"OkButton"}));
    // The first client took a frame with each of the second's while it waited.
    EXPECT_GE(m_probe->frames, 60);
    const auto home = std::filesystem::path(std::getenv("SOLVANE_HOME"));
    EXPECT_TRUE(std::filesystem::exists(home / "shots" / "second.png"));
    auto device = ReadFile(home / "client2" / "DeviceId");
    ASSERT_TRUE(device);
    EXPECT_EQ(device.Value().size(), 32u);
}

TEST_F(RunnerTest, AnErrorOfTheFirstClientWhileTheSecondPlaysFailsTheLine)
{
    // The first client's error, in a frame it took while the second played its line.
    m_probe->failInFrame = m_probe->frames + 30;
    // Two seconds are long enough for the first client to reach its 30th frame from now, although
    // no line is addressed to it.
    auto outcome = PlayWithSecond("client 2 wait 2\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
    // The prefix names the client because the error came from the one that was not playing the
    // line.
    EXPECT_EQ(outcome.message, "client 1: logged error: RunnerProbe: broken later");
    TakeErrors();
}

TEST_F(RunnerTest, AnErrorOfTheSecondClientFailsTheLineOfEither)
{
    // The second client shows the screen that logs an error half a second after it opens.
    std::error_code error;
    // The package is found relative to the running test program, one folder above its own. Both
    // variables are set before PlayWithSecond starts the client, which is to open the broken
    // screen.
    const auto bin = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    ::setenv("SOLVANE_PACKAGE", (bin.parent_path() / "journey-package").c_str(), 1);
    ::setenv("SOLVANE_FIRST_SCENE", "brokenscreen", 1);
    // Both cases fail at step 1. In the first, "client 2" holds for its own line, so the wait is
    // the first client's and the message needs the prefix. In the second, the failing client plays
    // the line itself and no prefix is given.
    const std::pair<const char*, JourneyRunner::Outcome> cases[] = {
        // In a frame it took while the first client played a line.
        {"client 2 expect no text \"OK\"\nwait 2\n",
         {JourneyRunner::Outcome::Kind::Failed, 1,
          "client 2: logged error: BrokenScreen: broken on purpose"}},
        // In a line of its own.
        {"wait 0.1\nclient 2 wait 2\n",
         {JourneyRunner::Outcome::Kind::Failed, 1, "logged error: BrokenScreen: broken on purpose"}},
    };
    for (const auto& [journey, expected] : cases) {
        const auto outcome = PlayWithSecond(journey);
        EXPECT_EQ(outcome.kind, expected.kind) << journey;
        EXPECT_EQ(outcome.step, expected.step) << journey;
        EXPECT_EQ(outcome.message, expected.message) << journey;
        // Stops this case's client before the next case replaces it; the server runs on.
        ASSERT_TRUE(m_second->Stop());
    }
}

TEST_F(RunnerTest, LinesForASecondClientFailWithoutOne)
{
    // The missing client is noticed when its line is reached, not at the start: step 0 is played
    // and step 1 fails.
    const auto outcome = Play("tap \"OK\"\nclient 2 tap \"OK\"\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
    EXPECT_EQ(outcome.step, 1u);
    EXPECT_EQ(outcome.message, "this journey has no second client");
}

} // namespace

// Makes the two methods reachable by name for Callback::Make. A further method passed to
// MakeButton has to be added here too.
ENGINE_DESCRIBE(RunnerProbe, METHOD(Clicked), METHOD(Fail))

TEST_F(RunnerTest, AGrownFigureIsTheFigureReadThenPlusTheTermsWithoutCommas)
{
    auto purse = Child("Purse", m_root, {0.0f, 300.0f, 0.0f})->AddComponent<Label>();
    purse->SetText("Gold 1,200");
    auto gains = Child("Gains", m_root, {0.0f, 250.0f, 0.0f})->AddComponent<Label>();
    gains->SetText("624 (+1,350)");
    Frames(1);
    // Stores 1200 for purse, read without its comma, and 624 for picked, the first figure of "624
    // (+1,350)". The runner keeps both for the later Play calls.
    auto outcome = Play("remember purse #Root/Purse\nremember picked #Root/Gains\n");
    ASSERT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;

    // The figure to reach is 1200 + 624 + 1350 = 3174; a term may be a remembered name or a plain
    // number.
    purse->SetText("Gold 3,174");
    Frames(1);
    outcome = Play("expect grown purse by picked 1350\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Passed) << outcome.message;

    // Only the first figure of a term counts, and a missing term or figure fails the line.
    for (const auto& [journey, message] : std::vector<std::pair<std::string, std::string>>{
             {"expect grown purse by picked\n",
              "purse read \"Gold 1,200\" and now reads \"Gold 3,174\", not 1824"},
             {"expect grown purse by lost 1350\n", "no figure was remembered as lost"},
         }) {
        // Without the 1350 the sum is 1200 + 624 = 1824, which the message gives beside the old
        // and the new text.
        outcome = Play(journey);
        EXPECT_EQ(outcome.message, message) << journey;
    }
    purse->SetText("Gold");
    Frames(1);
    // The label is still there but no longer holds a figure, and that must fail the line as well.
    outcome = Play("expect grown purse by picked\n");
    EXPECT_EQ(outcome.kind, JourneyRunner::Outcome::Kind::Failed);
}
