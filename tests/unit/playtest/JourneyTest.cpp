// Reading journeys: every command's form, comments, and the errors with their line.

#include <gtest/gtest.h>

#include "tools/playtest/Journey.h"
#include "tools/playtest/WidgetFinder.h"

using namespace solvane::playtest;

namespace {

JourneyStep One(const std::string& line)
{
    auto steps = ParseJourney(line);
    EXPECT_TRUE(steps) << line << ": " << steps.Error();
    if (!steps || steps.Value().size() != 1) {
        ADD_FAILURE() << line << " did not give one step";
        return {};
    }
    return steps.Value()[0];
}

TEST(JourneyTest, EveryCommandReadsItsArguments)
{
    auto tap = One("tap \"Start game\"");
    EXPECT_EQ(tap.kind, StepKind::Tap);
    EXPECT_EQ(tap.target.kind, JourneyTarget::Kind::Text);
    EXPECT_EQ(tap.target.value, "Start game");

    auto path = One("tap #Root/Menu/Start   # the big button");
    EXPECT_EQ(path.target.kind, JourneyTarget::Kind::Path);
    EXPECT_EQ(path.target.value, "Root/Menu/Start");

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

    EXPECT_EQ(One("press escape").text, "escape");
    EXPECT_EQ(One("type \"say \\\"hi\\\" \\\\ 안녕\"").text, "say \"hi\" \\ 안녕");
    EXPECT_FLOAT_EQ(One("wait 0.5").seconds, 0.5f);

    auto waitText = One("wait text \"Loading\" within 30");
    EXPECT_EQ(waitText.kind, StepKind::WaitText);
    EXPECT_EQ(waitText.text, "Loading");
    EXPECT_FLOAT_EQ(waitText.seconds, 30.0f);
    auto waitNode = One("wait node #Root/Popup");
    EXPECT_EQ(waitNode.kind, StepKind::WaitNode);
    EXPECT_EQ(waitNode.text, "Root/Popup");
    EXPECT_FLOAT_EQ(waitNode.seconds, kDefaultWaitSeconds);
    EXPECT_EQ(One("wait scene ui_scene_login").kind, StepKind::WaitScene);

    EXPECT_EQ(One("expect text \"Gold\"").kind, StepKind::ExpectText);
    EXPECT_EQ(One("expect no text \"Error\"").kind, StepKind::ExpectNoText);
    EXPECT_EQ(One("shot hub").text, "hub");
    EXPECT_EQ(One("widgets").kind, StepKind::Widgets);
    EXPECT_EQ(One("restart").kind, StepKind::Restart);
    auto monkey = One("monkey -7 200");
    EXPECT_EQ(monkey.seed, -7);
    EXPECT_EQ(monkey.count, 200);
}

TEST(JourneyTest, CommentsAndBlankLinesKeepTheLineNumbers)
{
    auto steps = ParseJourney("# a journey\n\n  # indented\nwidgets\r\n\nrestart # again\n");
    ASSERT_TRUE(steps) << steps.Error();
    ASSERT_EQ(steps.Value().size(), 2u);
    EXPECT_EQ(steps.Value()[0].line, 4);
    EXPECT_EQ(steps.Value()[1].line, 6);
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
        {"wait text Start", "line 1: a text goes in double quotes"},
        {"wait text \"a\" after 3", "line 1: a wait ends with"},
        {"wait node Root", "line 1: wait node takes"},
        {"wait forever", "line 1: wait SECONDS"},
        {"expect \"a\"", "line 1: expect text"},
        {"monkey 1 many", "line 1: monkey SEED COUNT"},
        {"monkey 99999999999 1", "line 1: monkey SEED COUNT"},
        {"widgets now", "line 1: unexpected \"now\""},
        {"\"tap\" x", "line 1: a line starts with a command"},
    };
    for (const auto& [text, error] : cases) {
        auto steps = ParseJourney(text);
        ASSERT_FALSE(steps) << text;
        EXPECT_TRUE(steps.Error().starts_with(error)) << text << " -> " << steps.Error();
    }
}

TEST(JourneyTest, ColourMarkupIsLeftOutOfTheShownText)
{
    EXPECT_EQ(StripColorMarkup("[ff0000]Red[-] and [00FF0080]half[-]"), "Red and half");
    EXPECT_EQ(StripColorMarkup("Score [3:2] [abc] [-"), "Score [3:2] [abc] [-");
    EXPECT_EQ(StripColorMarkup("[ffffff]unclosed"), "unclosed");
}

} // namespace
