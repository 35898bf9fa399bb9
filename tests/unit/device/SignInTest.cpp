// Language, permission, sign-in, identity and push token stand-ins.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/device/IdentityService.h"
#include "engine/device/Permission.h"
#include "engine/device/PushToken.h"
#include "engine/device/SignInPlugin.h"
#include "engine/device/SystemLanguage.h"
#include "engine/io/Files.h"
#include "engine/scene/Object.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/device/AnswerRecorder.h"

using namespace engine;

namespace {

class SignInTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        // Has to come first, as the object below is created in the world that the base class sets
        // up.
        WorldTest::SetUp();
        // The name matters: the permission test finds this object by it and not by a reference.
        m_listener = Object::Create("JQ_Listener");
        m_recorder = m_listener->AddComponent<DeviceAnswerRecorder>();
    }

    Ref<Object> m_listener;
    Ref<DeviceAnswerRecorder> m_recorder;
};

TEST(SystemLanguageTest, LocalesAndNames)
{
    // Both separators are accepted, and what follows a dot or an @ is ignored. For Chinese the
    // second part decides: TW gives traditional, Hans simplified, and none the plain language.
    // Full names also work in any case.
    const std::pair<const char*, Language> cases[] = {
        {"ko_KR.UTF-8", Language::Korean},
        {"en_US", Language::English},
        {"zh_TW.UTF-8", Language::ChineseTraditional},
        {"zh-Hans", Language::ChineseSimplified},
        {"zh", Language::Chinese},
        {"pt-BR", Language::Portuguese},
        {"nb_NO", Language::Norwegian},
        {"de@euro", Language::German},
        {"Korean", Language::Korean},
        {"serbocroatian", Language::SerboCroatian},
        {"C", Language::Unknown},
        {"POSIX", Language::Unknown},
        {"", Language::Unknown},
        {"xx_YY", Language::Unknown},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
    }
}

TEST(SystemLanguageTest, TheSettingWinsOverTheEnvironment)
{
    ::setenv("LANG", "en_US.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // Each step adds a stronger variable without removing the weaker ones: LANG, then LANGUAGE,
    // then SOLVANE_LANGUAGE. The three cleared above could otherwise hide LANG.
    EXPECT_EQ(DesktopSystemLanguage().Get(), Language::English);
    ::setenv("LANGUAGE", "xx:ko", 1);
    // LANGUAGE is a list. The unknown "xx" is skipped and "ko" is taken.
    EXPECT_EQ(DesktopSystemLanguage().Get(), Language::Korean);
    ::setenv("SOLVANE_LANGUAGE", "ja", 1);
    EXPECT_EQ(DesktopSystemLanguage().Get(), Language::Japanese);
    // Fixes the number behind the name, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(DesktopSystemLanguage().Get()), 22);
}

TEST_F(SignInTest, TheDesktopPluginDeclinesByCallingGuestLoginInALaterFrame)
{
    DesktopSignInPlugin plugin(DesktopSignInAnswer::Decline);
    plugin.SetListener(m_listener);
    plugin.Execute("client-id", static_cast<int>(SignInCommand::SignIn));
    // Nothing may arrive inside Execute itself; the answer comes through the next frame.
    EXPECT_TRUE(m_recorder->calls.empty());
    Frames(1);
    EXPECT_EQ(m_recorder->calls, (std::vector<std::string>{"GuestLogin"}));
}

TEST_F(SignInTest, SignOutRevokeAndFailureAnswerByName)
{
    DesktopSignInPlugin plugin(DesktopSignInAnswer::Fail);
    plugin.SetListener(m_listener);
    // 0 signs in, 1 signs out and 2 revokes. 7 is no command and gets no answer, so four calls
    // leave three entries, in the order they were asked for.
    plugin.Execute("client-id", 0);
    plugin.Execute("client-id", 1);
    plugin.Execute("client-id", 2);
    plugin.Execute("client-id", 7);
    Frames(1);
    ASSERT_EQ(m_recorder->calls.size(), 3u);
    EXPECT_TRUE(m_recorder->calls[0].starts_with("onSigninFailed:"));
    // Longer than the bare prefix, so a reason must have been passed along.
    EXPECT_GT(m_recorder->calls[0].size(), std::string("onSigninFailed:").size());
    EXPECT_EQ(m_recorder->calls[1], "onSignout");
    EXPECT_EQ(m_recorder->calls[2], "onRevoke");
}

TEST_F(SignInTest, AnAcceptedTokenSignsInToTheSameUserEveryTime)
{
    DesktopSignInPlugin plugin(DesktopSignInAnswer::Accept);
    plugin.SetListener(m_listener);
    plugin.Execute("client-id", 0);
    Frames(1);
    ASSERT_EQ(m_recorder->calls.size(), 1u);
    // Cuts off the name that the recorder puts in front, which leaves the token alone.
    const auto token = m_recorder->calls[0].substr(std::string("onSigninSuccess:").size());
    ASSERT_FALSE(token.empty());

    DesktopIdentityService identity;
    std::vector<IdentitySignIn> results;
    // Keeps its results by reference, so the frame that delivers them has to run while this test
    // is still active.
    auto keep = [&](const IdentitySignIn& result) { results.push_back(result); };
    identity.SignInWithIdToken(token, keep);
    identity.SignInWithIdToken(token, keep);
    // An empty token fails through the same queue and not at once, so its result still comes
    // third.
    identity.SignInWithIdToken("", keep);
    EXPECT_TRUE(results.empty());
    Frames(1);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].state, IdentitySignIn::State::Completed);
    EXPECT_FALSE(results[0].userId.empty());
    EXPECT_EQ(results[1].userId, results[0].userId);
    EXPECT_EQ(results[2].state, IdentitySignIn::State::Failed);
    identity.SignOut();
    EXPECT_TRUE(identity.CurrentUserId().empty());
}

TEST_F(SignInTest, PermissionIsGrantedOnTheObjectOfThatName)
{
    // Check and Request each answer on their own, so the granted method is called twice and the
    // denied one not at all.
    Permission::Instance().Check({"JQ_Listener", "OnGranted", "OnDenied", {"storage"}});
    Permission::Instance().Request({"JQ_Listener", "OnGranted", "OnDenied", {"storage"}});
    Frames(1);
    EXPECT_EQ(m_recorder->calls, (std::vector<std::string>{"OnGranted", "OnGranted"}));
}

TEST_F(SignInTest, EveryPushTokenReachesTheSubscribersStillListening)
{
    DesktopPushToken push;
    std::vector<std::string> first;
    std::vector<std::string> second;
    push.Subscribe([&](const std::string& token) { first.push_back(token); });
    const int leaving = push.Subscribe([&](const std::string& token) { second.push_back(token); });
    // Leaves before any frame has run, so even the first token must not reach this subscriber.
    push.Unsubscribe(leaving);
    // The first token comes by itself in the frame after subscribing, without a call to Renew.
    Frames(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(first[0].empty());
    EXPECT_TRUE(second.empty());
    push.Renew("renewed");
    Frames(1);
    // The first token's text is not fixed, so it is compared with itself. What this checks is that
    // exactly one more token came, and that it was "renewed".
    EXPECT_EQ(first, (std::vector<std::string>{first[0], "renewed"}));
}

} // namespace
