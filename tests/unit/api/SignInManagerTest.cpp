/*
 * Drives the account manager through sign-in, sign-out and their failures, with a desktop sign-in
 * plug-in and an identity service whose answers the test chooses. Control runs from InitMGR, at
 * times through a question box, to the plug-in, then to the identity service, and ends in the
 * callback, a server call or an error box. The plug-in and the services are shared by the whole
 * process, so a test installs its own before the code that asks them runs. The last two tests
 * follow the signed-in ID and the push token into the server's query.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/DeviceId.h"
#include "engine/device/IdentityService.h"
#include "engine/device/PushToken.h"
#include "engine/device/SignInPlugin.h"
#include "engine/device/SystemLanguage.h"
#include "engine/io/Files.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_LoginUI.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_TerritoryConfig.h"
#include "game/pvp/JQ_RaidConfig.h"
#include "tests/unit/api/ApiTestSupport.h"

namespace {

// Counts how often the manager reports a finished sign-in, so a test can tell "not yet" from
// "once" and from "twice".
class JQ_SignInDone : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SignInDone, JQ_SimpleComp)
public:
    void Done() { ++m_iDone; }
    int m_iDone = 0;
};

// An identity service whose sign-in ends as the test says, or whose dependencies
// cannot be repaired.
class ScriptedIdentity : public engine::DesktopIdentityService {
public:
    // With bBroken set the dependency check already says Unavailable, so an empty result will do
    // for that case.
    explicit ScriptedIdentity(engine::IdentitySignIn vResult, bool bBroken = false)
        : m_vResult(std::move(vResult)), m_bBroken(bBroken)
    {
    }
    engine::DependencyStatus CheckDependencies() override
    {
        return m_bBroken ? engine::DependencyStatus::Unavailable : engine::DependencyStatus::Available;
    }
    void SignInWithIdToken(const std::string& strIDToken,
                           std::function<void(const engine::IdentitySignIn&)> done) override
    {
        // Answers before the method returns and whatever the token is. The failure cases count on
        // this, as they look for the box without running a frame.
        done(m_vResult);
    }

private:
    engine::IdentitySignIn m_vResult;
    bool m_bBroken = false;
};

} // namespace

// The unnamed namespace is closed around this line, so the macro expands at global scope. The
// class can still be named from there.
ENGINE_DESCRIBE(JQ_SignInDone, METHOD(Done))

namespace {

using solvane::testing::ReplyBody;
using solvane::testing::ScriptedServer;

class SignInManagerTest : public solvane::testing::ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        m_vDone = engine::Object::Create("Listener")->AddComponent<JQ_SignInDone>();
        // The controller is taken from the chart manager and not created here, so the tests set up
        // and read the same account the manager works on.
        m_vAccount = JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl();
        ASSERT_TRUE(m_vAccount);
    }

    // The plug-in answers as set; it must be in place before the manager hears it.
    static Ref<JQ_AccountMGR> MakeManager(engine::DesktopSignInAnswer eAnswer)
    {
        engine::SignInPlugin::Install(std::make_unique<engine::DesktopSignInPlugin>(eAnswer));
        return JQ_AccountMGR::a_inst();
    }

    Shared<Callback> DoneCallback() const { return ENGINE_CALLBACK(m_vDone, JQ_SignInDone, Done); }

    std::string BoxText(std::size_t iIndex = 0) const
    {
        const auto vBoxes = OpenBoxes();
        // Gives a text instead of reading out of range, so a test can poll for a box that has not
        // opened yet.
        if (iIndex >= vBoxes.size()) {
            return "<no box>";
        }
        return vBoxes[iIndex]->Find("Message")->GetComponent<engine::Label>()->Text();
    }

    Ref<JQ_SignInDone> m_vDone;
    Ref<JQ_AccountCtrl> m_vAccount;
};

TEST_F(SignInManagerTest, AGuestIsAskedFirstAndSignsInAsGuestOneFrameBeforeTheCallback)
{
    auto vMGR = MakeManager(engine::DesktopSignInAnswer::Decline);
    // The device type marks a guest, and a guest is asked before anything else happens.
    m_vAccount->a_eAccountType(JQ_AccountType::device);
    vMGR->InitMGR(DoneCallback());
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(), "text_key_ui_login_init");

    // Continue starts the account sign-in; the plug-in's decline calls the guest road.
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return BoxText() == "text_key_ui_login_guest"; }));
    // Nothing is saved while the question is open. The config file appears only after the guest
    // has chosen.
    EXPECT_FALSE(engine::FileExists(JQ_ResMGR::a_strConfigPath()));

    // Button 2 keeps the guest account, whose ID is the device ID. The callback does not run
    // inside the press: the count is still 0 here and 1 after the frames below.
    PressTwo(OpenBoxes()[0], 2);
    EXPECT_EQ(m_vAccount->a_eAccountType(), JQ_AccountType::device);
    EXPECT_EQ(m_vAccount->a_strAccountID(), engine::DeviceId::Instance().Get());
    EXPECT_EQ(m_vDone->m_iDone, 0);
    Frames(2);
    EXPECT_EQ(m_vDone->m_iDone, 1);
    EXPECT_TRUE(engine::FileExists(JQ_ResMGR::a_strConfigPath()));
}

TEST_F(SignInManagerTest, AnAccountThatDidNotSignOutSignsInWithoutAQuestionAndAsksAfterASignOut)
{
    auto vMGR = MakeManager(engine::DesktopSignInAnswer::Accept);
    m_vAccount->a_eAccountType(JQ_AccountType::google);
    // A value the identity service does not give, so the check below shows that the sign-in
    // replaced it.
    m_vAccount->a_strAccountID("old-id");
    vMGR->InitMGR(DoneCallback());
    ASSERT_TRUE(RunUntil([&] { return m_vDone->m_iDone == 1; }));
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_EQ(m_vAccount->a_eAccountType(), JQ_AccountType::google);
    EXPECT_FALSE(m_vAccount->a_strAccountID().empty());
    EXPECT_EQ(m_vAccount->a_strAccountID(), engine::IdentityService::Instance().CurrentUserId());
    // The account was of this type before, so there is no ID to change on the server.
    EXPECT_TRUE(m_vServer->Calls().empty());

    // Both are set only so that the sign-out can be seen to drop them.
    vMGR->a_vRaidConfig(Shared<JQ_RaidConfig>::Make());
    vMGR->a_vTerritoryConfig(Shared<JQ_TerritoryConfig>::Make());
    vMGR->SignoutFirebase();
    EXPECT_FALSE(vMGR->a_vRaidConfig());
    EXPECT_FALSE(vMGR->a_vTerritoryConfig());
    EXPECT_TRUE(engine::IdentityService::Instance().CurrentUserId().empty());
    // The sign-out is marked later, by the answer of the plug-in, so the test has to wait for it.
    ASSERT_TRUE(RunUntil([&] { return vMGR->a_bSignout(); }));
    // The way back to the login scene, which this world does not hold.
    Frames(5);
    // Takes the errors that the failed scene change has logged, as they are expected here.
    TakeErrors();

    SpawnScreen();
    vMGR->InitMGR(DoneCallback());
    // The account type is the same as at the first InitMGR, which asked nothing. The sign-out
    // alone brings the question back.
    EXPECT_EQ(BoxText(), "text_key_ui_login_init");
}

TEST_F(SignInManagerTest, AGuestThatSignsInWithAnAccountChangesItsIdOnTheServer)
{
    // The call is held without an answer, so the test can look at the account between request and
    // reply.
    m_vServer->Answer("jq_change_accid", {ScriptedServer::kHold});
    auto vMGR = MakeManager(engine::DesktopSignInAnswer::Accept);
    m_vAccount->a_eAccountType(JQ_AccountType::device);
    m_vAccount->a_strAccountID("device-1");
    vMGR->InitMGR(DoneCallback());
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return !m_vServer->Calls().empty(); }));
    EXPECT_EQ(m_vServer->Calls(), std::vector<std::string>{"jq_change_accid"});
    const std::string strUser = engine::IdentityService::Instance().CurrentUserId();
    EXPECT_NE(m_vServer->Requests()[0].target.find("strNewID=" + strUser), std::string::npos);
    // Not changed locally: the server's answer decides.
    EXPECT_EQ(m_vAccount->a_strAccountID(), "device-1");
    // The sign-in is not finished before the server has answered, so the callback must wait too.
    EXPECT_EQ(m_vDone->m_iDone, 0);
}

TEST_F(SignInManagerTest, FailuresShowTheirBoxWithTheDescriptionAppended)
{
    using State = engine::IdentitySignIn::State;
    struct Case {
        std::string strName;
        std::function<void(const Ref<JQ_AccountMGR>&)> fRun;
        std::string strText;
    };
    // Installs an identity service that ends with this state and error. It is called inside a
    // case, so each case replaces the service of the one before.
    const auto fIdentity = [](State eState, std::string strError) {
        engine::IdentitySignIn vResult;
        vResult.state = eState;
        vResult.error = std::move(strError);
        engine::IdentityService::Install(std::make_unique<ScriptedIdentity>(vResult));
    };
    // The box text is the key with the description put straight behind it:
    // "text_key_ui_login_faulted" and "expired" give "text_key_ui_login_faultedexpired". An empty
    // description switches to another key, so no text ends in a bare "faulted".
    const std::vector<Case> vCases = {
        {"sign-in failed, no description", [](auto& vMGR) { vMGR->onSigninFailed(""); },
         "text_key_ui_login_error"},
        {"sign-in failed", [](auto& vMGR) { vMGR->onSigninFailed("no network"); },
         "text_key_ui_login_faultedno network"},
        {"empty token", [](auto& vMGR) { vMGR->onSigninSuccess(""); }, "text_key_ui_login_error"},
        {"identity cancelled",
         [&](auto& vMGR) {
             fIdentity(State::Cancelled, "");
             vMGR->onSigninSuccess("token");
         },
         "text_key_ui_login_canceled"},
        {"identity failed",
         [&](auto& vMGR) {
             fIdentity(State::Failed, "expired");
             vMGR->onSigninSuccess("token");
         },
         "text_key_ui_login_faultedexpired"},
        {"dependencies not repaired",
         [&](auto& vMGR) {
             engine::IdentityService::Install(
                 std::make_unique<ScriptedIdentity>(engine::IdentitySignIn{}, true));
             vMGR->InitMGR(nullptr);
             // The dependency check answers over the next frames, unlike the direct calls of the
             // other cases.
             Frames(2);
         },
         "text_key_ui_login_error"},
        {"sign-out failed", [](auto& vMGR) { vMGR->onSignoutFailed(""); }, "text_key_ui_logout_error"},
        {"revoke failed", [](auto& vMGR) { vMGR->onRevokeFailed("busy"); },
         "text_key_ui_accountbreak_faultedbusy"},
    };
    auto vMGR = MakeManager(engine::DesktopSignInAnswer::Decline);
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        // Removes the box of the case before, so the count of one below belongs to this case
        // alone.
        for (const auto& vBox : OpenBoxes()) {
            engine::Object::Destroy(vBox);
        }
        Frames(1);
        vCase.fRun(vMGR);
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(), vCase.strText);
    }

    // The retry of a failed sign-out signs out again; its answer marks the sign-out.
    PressTwo(OpenBoxes()[0], 1);
    EXPECT_TRUE(RunUntil([&] { return vMGR->a_bSignout(); }));
    Frames(5);
    TakeErrors();
}

TEST_F(SignInManagerTest, TheLoginScreenAsksForTheServerListWithTheSignedInIdEncoded)
{
    // The provider's id is outside text; raw, "&" and "#" would reshape the query.
    m_vServer->Answer("jq_server_list", {ScriptedServer::kHold});
    engine::IdentitySignIn vResult;
    vResult.state = engine::IdentitySignIn::State::Completed;
    vResult.userId = "a&b#c d";
    engine::IdentityService::Install(std::make_unique<ScriptedIdentity>(vResult));
    MakeManager(engine::DesktopSignInAnswer::Accept);
    m_vAccount->a_eAccountType(JQ_AccountType::google);
    m_vAccount->a_strAccountID("old-id");

    // Creating the login screen is enough: it starts the sign-in and then asks for the server list
    // by itself.
    engine::Object::Create("LoginUI")->AddComponent<JQ_LoginUI>();
    ASSERT_TRUE(RunUntil([&] { return !m_vServer->Calls().empty(); }));
    EXPECT_EQ(m_vServer->Calls(), std::vector<std::string>{"jq_server_list"});
    // "a&b#c d" goes out as "a%26b%23c%20d". A raw "&" would start a new parameter, and a raw "#"
    // would cut off the rest, btAccType included.
    EXPECT_NE(m_vServer->Requests()[0].target.find("strAccID=a%26b%23c%20d&btAccType=1"), std::string::npos)
        << m_vServer->Requests()[0].target;
    // The account keeps the ID as it came. The encoding belongs to the request, and encoding a
    // stored form again would turn "%26" into "%2526".
    EXPECT_EQ(m_vAccount->a_strAccountID(), "a&b#c d");
}

TEST_F(SignInManagerTest, EveryPushTokenIsRegisteredEncodedWithTheAccountAndLanguage)
{
    m_vServer->Answer("jq_fcm", {ReplyBody(0, 0)});
    engine::SystemLanguage::Install(
        std::make_unique<engine::DesktopSystemLanguage>(engine::Language::Korean));
    // This number goes out as lAccNo.
    m_vAccount->a_lSerialNO(4242);
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    vChartMGR->InitFCM();
    // A second start replaces the first subscription.
    vChartMGR->InitFCM();
    ASSERT_TRUE(RunUntil([&] { return m_vServer->Requests().size() >= 1; }));
    // The extra frames give a second request time to arrive, had both subscriptions stayed alive.
    Frames(10);
    const std::string strFirst =
        "lAccNo=4242&strToken=desktop-push-" + engine::DeviceId::Instance().Get() + "&iLangCode=23";
    ASSERT_EQ(m_vServer->Requests().size(), 1u);
    EXPECT_NE(m_vServer->Requests()[0].target.find(strFirst), std::string::npos)
        << m_vServer->Requests()[0].target;

    const std::size_t iBefore = m_vServer->Requests().size();
    // The cast to a reference throws std::bad_cast if another kind of push service is installed,
    // so the test cannot go on with the wrong one.
    auto& vPush = dynamic_cast<engine::DesktopPushToken&>(engine::PushToken::Instance());
    // The same token twice is sent twice, as nothing filters repeats. With two live subscriptions
    // there would be four requests instead of two.
    vPush.Renew("a&b#c d");
    vPush.Renew("a&b#c d");
    ASSERT_TRUE(RunUntil([&] { return m_vServer->Requests().size() == iBefore + 2; }));
    Frames(10);
    EXPECT_EQ(m_vServer->Requests().size(), iBefore + 2);
    for (std::size_t i = iBefore; i < iBefore + 2; ++i) {
        EXPECT_NE(m_vServer->Requests()[i].target.find("&strToken=a%26b%23c%20d&iLangCode=23"),
                  std::string::npos)
            << m_vServer->Requests()[i].target;
    }
}

} // namespace
