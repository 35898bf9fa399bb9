// Reading journeys: every command's form, comments, and the errors with their line.

#include <gtest/gtest.h>
#include <map>

#include "tools/playtest/Journey.h"
#include "tools/playtest/WidgetFinder.h"

using namespace solvane::playtest;

namespace {

// Parses a line that must give exactly one step. On an error or another number of steps it records
// a failure and returns a default step, so the calling test goes on with its other lines instead
// of indexing into an empty list.
JourneyStep One(const std::string& line)
{
    auto steps = ParseJourney(line);
    EXPECT_TRUE(steps) << line << ": " << steps.Error();
    // The order matters: Value() is reached only after the result is known to hold steps.
    if (!steps || steps.Value().size() != 1) {
        ADD_FAILURE() << line << " did not give one step";
        return {};
    }
    return steps.Value()[0];
}

TEST(JourneyTest, EveryCommandReadsItsArguments)
{
    // A quoted argument is a target found by its shown text, and the quotes are not part of the
    // value.
    auto tap = One("tap \"Start game\"");
    EXPECT_EQ(tap.kind, StepKind::Tap);
    EXPECT_EQ(tap.target.kind, JourneyTarget::Kind::Text);
    EXPECT_EQ(tap.target.value, "Start game");

    // With a path before the quoted text, the path goes to within and the text stays the value.
    // Describe gives the target back in the form the journey line uses.
    auto scoped = One("tap #Root/List \"Start\"");
    EXPECT_EQ(scoped.target.within, "Root/List");
    EXPECT_EQ(scoped.target.value, "Start");
    EXPECT_EQ(scoped.target.Describe(), "#Root/List \"Start\"");

    // The condition at the end goes to onlyIfText and must not disturb the target, though both are
    // quoted texts.
    auto chance = One("tap \"Cancel\" if text \"Go there now?\"");
    EXPECT_EQ(chance.target.value, "Cancel");
    EXPECT_EQ(chance.onlyIfText, "Go there now?");

    // A # joined to a name starts a path, while a # followed by a space starts a comment. Both
    // stand on this line, and neither the comment nor the spaces before it may end up in the path.
    auto path = One("tap #Root/Menu/Start   # the big button");
    EXPECT_EQ(path.target.kind, JourneyTarget::Kind::Path);
    EXPECT_EQ(path.target.value, "Root/Menu/Start");

    // The word world changes the kind of target but not how the path is written. Describe keeps
    // the word, so the two kinds of path can be told apart in messages.
    auto world = One("tap world #World/Champion");
    EXPECT_EQ(world.target.kind, JourneyTarget::Kind::World);
    EXPECT_EQ(world.target.value, "World/Champion");
    EXPECT_EQ(world.target.Describe(), "world #World/Champion");

    // The two offsets may be negative or fractional. The third number is the duration and may be
    // left out, as the last check of this group shows.
    auto drag = One("drag #Root/List -20 300.5 1.5");
    EXPECT_EQ(drag.kind, StepKind::Drag);
    EXPECT_FLOAT_EQ(drag.delta.x, -20.0f);
    EXPECT_FLOAT_EQ(drag.delta.y, 300.5f);
    EXPECT_FLOAT_EQ(drag.seconds, 1.5f);
    EXPECT_FLOAT_EQ(One("drag \"Item\" 0 10").seconds, kDefaultDragSeconds);

    auto hold = One("hold w 2.5");
    EXPECT_EQ(hold.kind, StepKind::Hold);
    EXPECT_EQ(hold.text, "w");
    EXPECT_FLOAT_EQ(hold.seconds, 2.5f);

    EXPECT_EQ(One("background").kind, StepKind::Background);
    // The text holds the command word itself here, while press, type and shot put their argument
    // there.
    EXPECT_EQ(One("foreground").text, "foreground");
    EXPECT_EQ(One("press escape").text, "escape");
    EXPECT_EQ(One("type \"say \\\"hi\\\" \\\\ 안녕\"").text, "say \"hi\" \\ 안녕");
    EXPECT_FLOAT_EQ(One("wait 0.5").seconds, 0.5f);

    auto waitText = One("wait text \"Loading\" within 30");
    EXPECT_EQ(waitText.kind, StepKind::WaitText);
    EXPECT_EQ(waitText.text, "Loading");
    EXPECT_FLOAT_EQ(waitText.seconds, 30.0f);
    // The first alternative goes to text and the others to the second half of the pairs in fields.
    // Three texts therefore give two fields, with Retry at index 1.
    auto waitEither = One("wait text \"Done\" or \"Failed\" or \"Retry\" within 20");
    EXPECT_EQ(waitEither.kind, StepKind::WaitText);
    EXPECT_EQ(waitEither.text, "Done");
    ASSERT_EQ(waitEither.fields.size(), 2u);
    EXPECT_EQ(waitEither.fields[1].second, "Retry");
    EXPECT_FLOAT_EQ(waitEither.seconds, 20.0f);
    // Without a within part, a wait takes the default number of seconds. The # marks the path and
    // is not stored with it.
    auto waitNode = One("wait node #Root/Popup");
    EXPECT_EQ(waitNode.kind, StepKind::WaitNode);
    EXPECT_EQ(waitNode.text, "Root/Popup");
    EXPECT_FLOAT_EQ(waitNode.seconds, kDefaultWaitSeconds);
    EXPECT_EQ(One("wait scene ui_scene_login").kind, StepKind::WaitScene);

    EXPECT_EQ(One("expect text \"Gold\"").kind, StepKind::ExpectText);
    // The negated check is a kind of its own, not a flag on ExpectText, so code that handles steps
    // has to cover both.
    EXPECT_EQ(One("expect no text \"Error\"").kind, StepKind::ExpectNoText);
    EXPECT_EQ(One("shot hub").text, "hub");
    EXPECT_EQ(One("widgets").kind, StepKind::Widgets);
    EXPECT_EQ(One("restart").kind, StepKind::Restart);
    // The seed may be negative. An empty text means that no label was named after sparing.
    auto monkey = One("monkey -7 200");
    EXPECT_EQ(monkey.seed, -7);
    EXPECT_EQ(monkey.count, 200);
    EXPECT_EQ(monkey.text, "");
    EXPECT_EQ(One("monkey 1 5 sparing \"Quit\"").text, "Quit");

    // An empty text marks the plain kill, without a file to wait for. In the longer form the text
    // is the path and count carries the delay, which is 0 when it is not given.
    auto killNow = One("kill");
    EXPECT_EQ(killNow.kind, StepKind::Kill);
    EXPECT_EQ(killNow.text, "");
    auto killWrite = One("kill when \"Charts/a.vorp\" changes delay=1500");
    EXPECT_EQ(killWrite.kind, StepKind::Kill);
    EXPECT_EQ(killWrite.text, "Charts/a.vorp");
    EXPECT_EQ(killWrite.count, 1500);
    EXPECT_EQ(One("kill when \"Config.vorp\" changes").count, 0);
    auto waitKill = One("wait kill within 4");
    EXPECT_EQ(waitKill.kind, StepKind::WaitKill);
    EXPECT_FLOAT_EQ(waitKill.seconds, 4.0f);
    EXPECT_FLOAT_EQ(One("wait kill").seconds, kDefaultWaitSeconds);
    auto store = One("store cancel");
    EXPECT_EQ(store.kind, StepKind::Store);
    EXPECT_EQ(store.text, "cancel");
    // Expect stores its alternatives the same way as wait text does: the first in text, the rest
    // in fields.
    auto either = One("expect text \"99%\" or \"98%\" or \"97%\"");
    EXPECT_EQ(either.kind, StepKind::ExpectText);
    EXPECT_EQ(either.text, "99%");
    ASSERT_EQ(either.fields.size(), 2u);
    EXPECT_EQ(either.fields[1].second, "97%");
}

// A drag with a second finger, node checks and text checks under a node.
TEST(JourneyTest, TwoFingersAndScopedChecksReadTheirTargets)
{
    // The target after tapping goes to alsoTapped, which stays empty for a plain drag, so a step
    // without a second finger can be told from one with it.
    auto drag = One("drag #Root/Stick 0 120 3 tapping #Root/Attack");
    EXPECT_EQ(drag.kind, StepKind::Drag);
    EXPECT_EQ(drag.target.value, "Root/Stick");
    EXPECT_FLOAT_EQ(drag.seconds, 3.0f);
    ASSERT_TRUE(drag.alsoTapped);
    EXPECT_EQ(drag.alsoTapped->value, "Root/Attack");
    EXPECT_FALSE(One("drag #Root/Stick 0 120").alsoTapped);
    // The duration is optional before tapping too. The parser must not try to read the word as a
    // number of seconds.
    EXPECT_FLOAT_EQ(One("drag #Root/Stick 5 5 tapping \"Attack\"").seconds, kDefaultDragSeconds);

    auto node = One("expect node #Root/Popup");
    EXPECT_EQ(node.kind, StepKind::ExpectNode);
    EXPECT_EQ(node.text, "Root/Popup");
    EXPECT_EQ(One("expect no node #Root/Popup").kind, StepKind::ExpectNoNode);

    // In text checks the path goes to target.within but the wanted text goes to the step's text,
    // not to target.value as it does for a tap.
    auto scoped = One("expect no text #Root/Button \"3\"");
    EXPECT_EQ(scoped.kind, StepKind::ExpectNoText);
    EXPECT_EQ(scoped.target.within, "Root/Button");
    EXPECT_EQ(scoped.text, "3");
    auto waited = One("wait text #Root/Gains \"1/3\" within 90");
    EXPECT_EQ(waited.kind, StepKind::WaitText);
    EXPECT_EQ(waited.target.within, "Root/Gains");
    EXPECT_FLOAT_EQ(waited.seconds, 90.0f);

    // These fail for different reasons: an unknown word where tapping belongs, a quoted text where
    // a node path is needed, and a within that has no number after it.
    for (const char* line : {"drag #Root/Stick 0 1 2 holding #Root/Attack", "expect node \"Popup\"",
                             "wait text #Root/Gains \"1/3\" within"}) {
        EXPECT_FALSE(ParseJourney(line)) << line;
    }
}

TEST(JourneyTest, ServerLinesCarryTheirControlsAndChecks)
{
    // Arguments given by position get fixed names, here target and kind, and NAME=VALUE options
    // follow in the order they were written. Values stay strings, even numbers. The comparison
    // covers the order too, so a parser that sorts its fields would break this test.
    auto fault = One("server fault jq_save_nick refuse result=-3 times=2");
    EXPECT_EQ(fault.kind, StepKind::Server);
    EXPECT_EQ(fault.text, "fault");
    const std::vector<std::pair<std::string, std::string>> faultFields = {
        {"target", "jq_save_nick"}, {"kind", "refuse"}, {"result", "-3"}, {"times", "2"}};
    EXPECT_EQ(fault.fields, faultFields);
    EXPECT_EQ(One("server clock \"2026-12-28 10:00:00\"").fields.at(0).second, "2026-12-28 10:00:00");
    const std::vector<std::pair<std::string, std::string>> frozenFields = {{"now", "2026-12-28 10:00:00"},
                                                                           {"frozen", "1"}};
    EXPECT_EQ(One("server clock \"2026-12-28 10:00:00\" frozen").fields, frozenFields);
    // The time and the word frozen are independent: with frozen alone there is no now field at
    // all, not an empty one.
    EXPECT_EQ(One("server clock frozen").fields,
              (std::vector<std::pair<std::string, std::string>>{{"frozen", "1"}}));
    EXPECT_FALSE(ParseJourney("server clock \"2026-12-28 10:00:00\" stopped"));
    // Using at(0) makes a missing field throw and fail the test, where plain indexing would read
    // past the end.
    EXPECT_EQ(One("server worlds 2").fields.at(0), (std::pair<std::string, std::string>("count", "2")));
    // A JSON file name goes to the step's file member and not into the fields.
    EXPECT_EQ(One("server account prepared.json").file, "prepared.json");
    EXPECT_EQ(One("server guild oak.json").file, "oak.json");
    EXPECT_EQ(One("server war plunder").fields.at(0),
              (std::pair<std::string, std::string>("state", "plunder")));
    // The file is kept out of the fields, so times comes at index 1, right after the call's name.
    // Zero is accepted here, although server socket-drop refuses times=0.
    auto script = One("server script jq_load_shop shop.json times=0");
    EXPECT_EQ(script.file, "shop.json");
    EXPECT_EQ(script.fields.at(1), (std::pair<std::string, std::string>("times", "0")));
    // A quoted empty argument counts as given and is kept as an empty value. This holds for the
    // second argument; an empty first one is refused in the list of mistakes below.
    auto entry = One("server patch-entry Charts/a.vorp \"\"");
    EXPECT_EQ(entry.fields.at(1), (std::pair<std::string, std::string>("local", "")));
    EXPECT_TRUE(One("server clear").fields.empty());

    auto call = One("expect call jq_login world 2 times 1");
    EXPECT_EQ(call.kind, StepKind::ExpectCall);
    EXPECT_EQ(call.text, "jq_login");
    EXPECT_EQ(call.world, 2);
    EXPECT_EQ(call.times, 1);
    // A world of -1 means that the line named none. Journeys cannot write it themselves, since a
    // negative world is refused.
    auto none = One("expect no call jq_save_nick");
    EXPECT_EQ(none.kind, StepKind::ExpectNoCall);
    EXPECT_EQ(none.world, -1);
    // Here times is read before within, so the 2 must go to the count of calls and the 30 to the
    // seconds.
    auto waited = One("wait call jq_load_data times 2 within 30");
    EXPECT_EQ(waited.kind, StepKind::WaitCall);
    EXPECT_EQ(waited.times, 2);
    EXPECT_FLOAT_EQ(waited.seconds, 30.0f);
    EXPECT_FLOAT_EQ(One("wait call jq_login").seconds, kDefaultWaitSeconds);
    EXPECT_EQ(One("expect world 2").world, 2);
    EXPECT_EQ(One("expect no file \"../x\"").kind, StepKind::ExpectNoFile);
    EXPECT_EQ(One("wait log \"asked for\" within 5").kind, StepKind::WaitLog);
    EXPECT_EQ(One("expect log \"asked for\"").kind, StepKind::ExpectLog);
}

TEST(JourneyTest, SocketLinesCarryTheirControlsAndRoomChecks)
{
    // The control word becomes the step's text and its argument a field called state; server hits
    // uses the same layout.
    auto down = One("server socket down");
    EXPECT_EQ(down.text, "socket");
    EXPECT_EQ(down.fields, (std::vector<std::pair<std::string, std::string>>{{"state", "down"}}));
    EXPECT_EQ(One("server socket silent").fields.at(0).second, "silent");
    auto announce = One("server announce \"Maintenance at 10\"");
    EXPECT_EQ(announce.text, "announce");
    EXPECT_EQ(announce.fields.at(0), (std::pair<std::string, std::string>("text", "Maintenance at 10")));
    // A fault takes a packet name in the same place as a call name, and the parser stores both
    // alike.
    EXPECT_EQ(One("server fault CS_LOGIN_REQ refuse result=5").fields.at(0).second, "CS_LOGIN_REQ");
    EXPECT_EQ(One("server socket-drop CS_SAVESTAGEITEM_REQ times=2").fields,
              (std::vector<std::pair<std::string, std::string>>{{"packet", "CS_SAVESTAGEITEM_REQ"},
                                                                {"times", "2"}}));
    // Without times the field is left out rather than filled with a default, so whoever reads the
    // step has to handle its absence.
    EXPECT_EQ(One("server socket-drop CS_DEFEND_REQ").fields.size(), 1u);
    EXPECT_EQ(One("server hits hold").fields,
              (std::vector<std::pair<std::string, std::string>>{{"state", "hold"}}));
    EXPECT_EQ(One("server hits release").text, "hits");

    EXPECT_TRUE(One("expect unit \"Hero\" geared").unit.geared);
    // After near come three coordinates, and in view is a separate condition behind them. Describe
    // puts the conditions back into journey form without the leading expect.
    auto seen = One("expect unit \"Hero\" near 0 -11 1 in view");
    EXPECT_TRUE(seen.unit.inView);
    EXPECT_TRUE(seen.unit.near);
    EXPECT_EQ(seen.unit.Describe(), "unit \"Hero\" near 0 -11 1 in view");
    // The notches go to delta.y with their sign. The apostrophe in the label is ordinary text,
    // since only double quotes end it.
    auto wheel = One("scroll \"Kaya's tower\" -3");
    EXPECT_EQ(wheel.kind, StepKind::Wheel);
    EXPECT_FLOAT_EQ(wheel.delta.y, -3.0f);
    // Resize has no target and reuses delta for width and height.
    auto resized = One("resize 1000 800");
    EXPECT_EQ(resized.kind, StepKind::Resize);
    EXPECT_EQ(resized.delta, glm::vec2(1000.0f, 800.0f));
    // Conditions can be chained, and within belongs to the wait rather than to the unit, so
    // Describe leaves it out.
    auto acting = One("wait unit \"Hero\" using \"Crushing Blow\" dressed as worn within 2");
    EXPECT_EQ(acting.unit.skill, "Crushing Blow");
    EXPECT_EQ(acting.unit.dressedAs, "worn");
    EXPECT_EQ(acting.unit.Describe(), "unit \"Hero\" using \"Crushing Blow\" dressed as worn");
    auto worn = One("remember worn look \"Hero\"");
    EXPECT_EQ(worn.kind, StepKind::Remember);
    EXPECT_EQ(worn.count, 2);

    // The room type is stored as a number: game is 0 here, and further down chat is 1 and guild is
    // 2. The conditions that follow are each optional.
    auto room = One("expect room game map 3 group 1 members 2 with \"Hero\"");
    EXPECT_EQ(room.kind, StepKind::ExpectRoom);
    EXPECT_EQ(room.room.type, 0);
    EXPECT_EQ(room.room.map, 3);
    EXPECT_EQ(room.room.group, 1);
    EXPECT_EQ(room.room.members, 2);
    EXPECT_EQ(room.room.with, "Hero");
    EXPECT_EQ(room.room.Describe(), "room game map 3 group 1 members 2 with \"Hero\"");
    auto none = One("expect no room chat");
    EXPECT_EQ(none.kind, StepKind::ExpectNoRoom);
    EXPECT_EQ(none.room.type, 1);
    // As with the world of a call, -1 stands for a map that was not named, which keeps it apart
    // from map 0.
    EXPECT_EQ(none.room.map, -1);
    auto waited = One("wait room guild members 1 within 5");
    EXPECT_EQ(waited.kind, StepKind::WaitRoom);
    EXPECT_EQ(waited.room.type, 2);
    EXPECT_FLOAT_EQ(waited.seconds, 5.0f);
    // A wait for a room needs no conditions at all.
    EXPECT_FLOAT_EQ(One("wait room").seconds, kDefaultWaitSeconds);
}

TEST(JourneyTest, ClientLinesAddressTheLinesAfterThemOrOneLine)
{
    auto steps = ParseJourney("tap \"A\"\nclient 2\ntap \"B\"\n# still the second\nwait 1\n"
                              "client 1 shot one\nexpect text \"C\"\nclient 1\nrestart\n"
                              "client 2 restart\n");
    ASSERT_TRUE(steps) << steps.Error();
    std::vector<std::pair<int, int>> lineAndClient;
    for (const auto& step : steps.Value()) {
        lineAndClient.emplace_back(step.line, step.client);
    }
    EXPECT_EQ(lineAndClient,
              (std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {5, 2}, {6, 1}, {7, 2}, {9, 1}, {10, 2}}));
    EXPECT_EQ(steps.Value()[3].kind, StepKind::Shot);
    EXPECT_EQ(steps.Value()[3].text, "one");
    EXPECT_EQ(steps.Value()[6].kind, StepKind::Restart);
}

TEST(JourneyTest, IncludedLinesPlayInPlaceOnTheClientOfThatPoint)
{
    // The set covers an include inside an include, a file that includes itself and a file with a
    // mistake on its first line.
    const std::map<std::string, std::string> files = {
        {"town.steps", "wait 1\ninclude close.steps\n"},
        {"close.steps", "tap \"Close\"\nclient 1 shot closed\n"},
        {"loop.steps", "include loop.steps\n"},
        {"broken.steps", "wait\n"},
    };
    // The parser gets file contents through this function, so the test needs no files on disk. A
    // failure returned here becomes part of the parser's own error message.
    const JourneyIncludeReader reader = [&files](const std::string& name) -> engine::Result<std::string> {
        const auto found = files.find(name);
        if (found == files.end()) {
            return engine::Failure("no such file");
        }
        return found->second;
    };
    // An included file starts on the client chosen where it is included. The wait and the tap
    // therefore run on 2, the shot on 1 by its own prefix, and widgets on 2 again after the
    // include.
    auto steps = ParseJourney("client 2\ninclude town.steps\nwidgets\n", reader);
    ASSERT_TRUE(steps) << steps.Error();
    std::vector<std::pair<StepKind, int>> kindAndClient;
    for (const auto& step : steps.Value()) {
        kindAndClient.emplace_back(step.kind, step.client);
    }
    EXPECT_EQ(kindAndClient,
              (std::vector<std::pair<StepKind, int>>{
                  {StepKind::WaitTime, 2}, {StepKind::Tap, 2}, {StepKind::Shot, 1}, {StepKind::Widgets, 2}}));
    std::vector<std::pair<std::string, int>> fileAndLine;
    for (const auto& step : steps.Value()) {
        fileAndLine.emplace_back(step.includedFrom, step.line);
    }
    EXPECT_EQ(fileAndLine, (std::vector<std::pair<std::string, int>>{
                               {"town.steps", 1}, {"close.steps", 1}, {"close.steps", 2}, {"", 3}}));

    const std::pair<const char*, const char*> mistakes[] = {
        {"include", "line 1: include NAME"},
        {"include gone.steps", "line 1: include gone.steps: no such file"},
        {"include loop.steps", "nest deeper than"},
        {"\ninclude broken.steps", "line 2: include broken.steps, line 1:"},
    };
    for (const auto& [text, error] : mistakes) {
        auto failed = ParseJourney(text, reader);
        ASSERT_FALSE(failed) << text;
        // The expected words may stand anywhere in the message, since the nesting case gives only
        // a piece from it.
        EXPECT_NE(failed.Error().find(error), std::string::npos) << failed.Error();
    }
    // Without a reader an include is an error, even for a name that the reader above knows.
    EXPECT_FALSE(ParseJourney("include town.steps"));
}

TEST(JourneyTest, CommentsAndBlankLinesKeepTheLineNumbers)
{
    auto steps = ParseJourney("# a journey\n\n  # indented\nwidgets\r\n\nrestart # again\n");
    ASSERT_TRUE(steps) << steps.Error();
    ASSERT_EQ(steps.Value().size(), 2u);
    EXPECT_EQ(steps.Value()[0].line, 4);
    EXPECT_EQ(steps.Value()[1].line, 6);
    // An empty journey is valid and has no steps; it is not an error.
    EXPECT_TRUE(ParseJourney("").Value().empty());
}

TEST(JourneyTest, MistakesNameTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"tap Start", "line 1: a target"},
        {"widgets\ntap \"Start", "line 2: a text is not closed"},
        {"\n\njump", "line 3: unknown command jump"},
        {"hold w", "line 1: too few"},
        {"hold w -1", "line 1: not a number"},
        {"background 2", "line 1: unexpected"},
        {"wait text Start", "line 1: a text goes in double quotes"},
        {"wait text \"a\" after 3", "line 1: a wait ends with"},
        {"wait text \"a\" or b within 3", "line 1: wait text \"A\" or \"B\""},
        {"wait node Root", "line 1: wait node takes"},
        {"wait forever", "line 1: wait SECONDS"},
        {"expect \"a\"", "line 1: expect [no] text"},
        {"monkey 1 many", "line 1: monkey SEED COUNT"},
        {"monkey 99999999999 1", "line 1: monkey SEED COUNT"},
        {"monkey 1 5 sparing Quit", "line 1: a text goes in double quotes"},
        {"monkey 1 5 keeping \"Quit\"", "line 1: monkey SEED COUNT [sparing"},
        {"widgets now", "line 1: unexpected \"now\""},
        {"\"tap\" x", "line 1: a line starts with a command"},
        {"tap \"Start\" #Root/List", "line 1: tap #node/path \"Label text\""},
        {"tap world \"Champion\"", "line 1: tap world takes a #node/path"},
        {"server script jq_load_shop", "line 1: server script CALL FILE"},
        {"server script jq_load_shop a.json times=x", "line 1: a script takes"},
        {"server reboot", "line 1: unknown server control reboot"},
        {"server fault jq_login refuse result=x", "line 1: a fault takes"},
        {"server fault jq_login refuse seconds=3", "line 1: a fault takes"},
        {"server worlds many", "line 1: not a whole number"},
        {"server patch-entry \"\" Charts/a.vorp", "line 1: the name is empty"},
        {"expect call jq_login with 2", "line 1: after the call's name"},
        {"expect no call jq_login times 2", "line 1: after the call's name"},
        {"expect call jq_login world -1", "line 1: not a whole number"},
        {"wait call", "line 1: wait call NAME"},
        {"server socket", "line 1: server socket up|down|silent"},
        {"server socket off", "line 1: server socket up|down|silent"},
        {"server socket-drop", "line 1: server socket-drop PACKET"},
        {"server socket-drop CS_DEFEND_REQ times=0", "line 1: server socket-drop PACKET [times=N]: times"},
        {"server hits", "line 1: server hits hold|release"},
        {"server hits later", "line 1: server hits hold|release"},
        {"expect unit \"Hero\" using Blow", "line 1: using takes the skill's name"},
        {"expect unit \"Hero\" dressed like worn", "line 1: a unit is told by"},
        {"remember worn look #Root", "line 1: unit takes the unit's name in double quotes"},
        {"expect grown purse picked", "line 1: expect grown NAME by NAME|NUMBER ..."},
        {"expect grown purse by #Root/Gains", "line 1: expect grown NAME by NAME|NUMBER ..."},
        {"server announce hello", "line 1: server announce \"text\""},
        {"server announce \"\"", "line 1: server announce \"text\""},
        {"expect room map", "line 1: a room is told by"},
        {"expect room map x", "line 1: not a whole number"},
        {"expect room town", "line 1: a room is told by"},
        {"expect room within 3", "line 1: a room is told by"},
        {"expect room with Hero", "line 1: with takes"},
        {"wait room map 0 within soon", "line 1: not a number of seconds"},
        {"client 3", "line 1: client N [COMMAND ...], N from 1 to 2"},
        {"client", "line 1: client N"},
        {"\nclient two", "line 2: client N"},
        {"client 2 \"tap\"", "line 1: a command follows client N"},
        {"client 2 jump", "line 1: unknown command jump"},
        {"kill now", "line 1: kill, or kill when"},
        {"kill when Config.vorp changes", "line 1: a text goes in double quotes"},
        {"kill when \"Charts/\" changes", "line 1: kill when \"PATH\" changes: the path names a file"},
        {"kill when \"a\" changes delay=-1", "line 1: kill, or kill when \"PATH\" changes [delay"},
        {"kill when \"a\" written", "line 1: kill, or kill when"},
        {"wait kill soon", "line 1: a wait ends with"},
        {"expect text \"a\" and \"b\"", "line 1: expect text \"A\" or \"B\""},
        {"expect unit \"Hero\" in sight", "line 1: a unit is told by"},
        {"scroll #List", "line 1: scroll"},
        {"scroll #List far", "line 1: scroll TARGET NOTCHES"},
        {"resize 0 720", "line 1: resize WIDTH HEIGHT"},
        {"store", "line 1: store complete|fail|cancel"},
        {"store refund", "line 1: store complete|fail|cancel"},
    };
    for (const auto& [text, error] : cases) {
        auto steps = ParseJourney(text);
        // This stops the test at the first mistake that is accepted, because there is no error to
        // read below. A wrong message is only noted, and the loop goes on to the next row.
        ASSERT_FALSE(steps) << text;
        EXPECT_TRUE(steps.Error().starts_with(error)) << text << " -> " << steps.Error();
    }
}

TEST(JourneyTest, ColourMarkupIsLeftOutOfTheShownText)
{
    // Color tags are six or eight hex digits in brackets, in either case, and [-] ends a color.
    // The eight-digit form is covered by 00FF0080.
    EXPECT_EQ(StripColorMarkup("[ff0000]Red[-] and [00FF0080]half[-]"), "Red and half");
    // Other brackets are part of the shown text and must stay: a score, a tag of only three hex
    // digits, and an end mark whose bracket is never closed.
    EXPECT_EQ(StripColorMarkup("Score [3:2] [abc] [-"), "Score [3:2] [abc] [-");
    // An opening tag is removed even if no end mark follows it.
    EXPECT_EQ(StripColorMarkup("[ffffff]unclosed"), "unclosed");
}

} // namespace
