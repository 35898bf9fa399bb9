// The network stick: facing steps both ways, received commands, the sampling rules of
// the local stick, and its commands and runs going out on the game room and coming
// back through the controller's dispatch.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Rotation.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/net/JQ_NetOBJ.h"
#include "game/net/JQ_Netstick.h"
#include "game/net/packets/CC_JOYCMD.h"
#include "game/net/packets/CC_PROTOCOL.h"
#include "game/net/packets/CC_RUN_TO.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/units/JQ_AnimatableUnit.h"
#include "game/units/JQ_CameraCtrl.h"
#include "tests/unit/net/GameRoomFixture.h"

namespace {

// A joystick whose stick and buttons the test sets.
class JQ_TestJoystick : public JQ_JoystickCtrl {
    ENGINE_CLASS(JQ_TestJoystick, JQ_JoystickCtrl)
public:
    // Buttons stay pressed until ResetTouched or the test removes their name, so one insert can be
    // seen by several samples.
    bool GetTouched(const std::string& strKey) override { return m_vPressed.contains(strKey); }
    void ResetTouched(const std::string& strKey) override { m_vPressed.erase(strKey); }
    void OnUPDATE(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_UnitBase> vUNIT) override {}
    void OnLateUPDATE() override {}
    void Hold(int iJoystickDIR, int iLocalDIR)
    {
        m_iJoystickDIR = iJoystickDIR;
        m_iLocalDIR = iLocalDIR;
    }
    // The local direction keeps its last value, which lets a test see what facing a release
    // carries.
    void Release() { m_iJoystickDIR = kDirectionNone; }

    std::set<std::string> m_vPressed;
};

} // namespace

ENGINE_DESCRIBE(JQ_TestJoystick)

namespace {

using solvane::testing::GameRoomTest;

constexpr short kRelay = static_cast<short>(CS_PROTOCOL::CS_BROADCASTING);

// An iMoveDIR of -1 stands for a stick at rest, and vCMDs may hold fewer flags than there are
// commands.
Shared<CC_JOYCMD> Command(std::vector<bool> vCMDs, std::uint8_t btCamTYPE, float fCamDIR, float fCenterDIR,
                          int iLocalDIR, int iMoveDIR)
{
    auto vMSG = Shared<CC_JOYCMD>::Make();
    vMSG->m_vCMDs = std::move(vCMDs);
    vMSG->m_btCamTYPE = btCamTYPE;
    vMSG->m_fCamDIR = fCamDIR;
    vMSG->m_fCenterDIR = fCenterDIR;
    vMSG->m_iLocalDIR = iLocalDIR;
    vMSG->m_iMoveDIR = iMoveDIR;
    return vMSG;
}

float YawOf(glm::quat vROT)
{
    return engine::EulerFromRotation(vROT).y;
}

TEST(NetObjectTest, AnObjectWithoutAHostKindIsNone)
{
    JQ_NetOBJ vOBJ;
    EXPECT_EQ(vOBJ.a_eNetHostTYPE(), JQ_NetOBJType::None);
}

TEST(NetstickTest, FacingStepsRoundToTheNearestFiveDegreesPastTheSendersCamera)
{
    JQ_Netstick vStick;
    // A remote stick turns by the sender's camera: 30 + 10 degrees in free mode.
    vStick.OnCC_JOYCMD(nullptr, Command({}, 0, 30.0f, 10.0f, 0, -1));
    struct Case {
        float fPastBase;
        int iStep;
    };
    // Steps are the angle past the base divided by five, rounded, and wrapped at 72. So 2.4 gives
    // 0.48 and step 0, 2.6 gives 0.52 and step 1, 357.6 gives 71.52, which rounds to 72 and wraps
    // to 0, and -5 counts as 355, step 71.
    for (const auto& vCase : {Case{0.0f, 0}, Case{2.4f, 0}, Case{2.6f, 1}, Case{90.0f, 18}, Case{357.4f, 71},
                              Case{357.6f, 0}, Case{-5.0f, 71}}) {
        // The base of 40 is the sum of the sender's two angles, so fPastBase is what remains once
        // the stick has taken it off.
        const auto vROT = engine::RotationFromEuler({0.0f, 40.0f + vCase.fPastBase, 0.0f});
        EXPECT_EQ(vStick.CalcLocalDIR(vROT, glm::vec3(0.0f)), vCase.iStep) << vCase.fPastBase;
    }
}

TEST(NetstickTest, TheFacingRotationTurnsTheReceivedStepFromTheCameraOrFromTheCentre)
{
    JQ_Netstick vStick;
    vStick.OnCC_JOYCMD(nullptr, Command({}, 0, 30.0f, 10.0f, 5, -1));
    // 30 + 10 for the camera plus five steps of five degrees gives 65; the position plays no part
    // in this mode.
    EXPECT_NEAR(YawOf(vStick.GetDIR(glm::vec3(4.0f, 0.0f, 4.0f))), 65.0f, 1e-3f);

    // Centred without a centre unit: the centre is the origin, seen from the unit at
    // x = 1 straight to the left (-90 degrees).
    vStick.OnCC_JOYCMD(nullptr, Command({}, 1, 30.0f, 10.0f, 5, -1));
    // Here the direction to the centre replaces the camera angle: -90 + 10 + 25 = -55, which reads
    // as 305.
    EXPECT_NEAR(YawOf(vStick.GetDIR(glm::vec3(1.0f, 0.0f, 0.0f))), 305.0f, 1e-3f);
    // The step of a rotation comes back from the rotation it gives.
    const glm::vec3 vPOS(1.0f, 0.0f, 0.0f);
    // CalcLocalDIR and GetDIR must use the same base for a position; otherwise a facing would
    // drift on its way through the network.
    EXPECT_EQ(vStick.CalcLocalDIR(vStick.GetDIR(vPOS), vPOS), 5);
}

TEST(NetstickTest, AReceivedCommandClearsMissingFlagsButKeepsAPendingDodge)
{
    JQ_Netstick vStick;
    // Flags go by position: index 1 is Skill1 and index 6 is Dodge.
    vStick.OnCC_JOYCMD(nullptr, Command({false, true, false, false, false, false, true}, 0, 0, 0, 0, 9));
    EXPECT_TRUE(vStick.GetTouched(JQ_JoyCMD::Skill1));
    EXPECT_TRUE(vStick.GetTouched(JQ_JoyCMD::Dodge));
    EXPECT_EQ(vStick.GetMoveDIR(), 9);

    // Only two flags arrive, so Skill1 is cleared by an explicit false and Craze is false because
    // its flag is absent. Dodge is absent too but survives, since a later command must not swallow
    // a dodge that the unit has yet to perform.
    vStick.OnCC_JOYCMD(nullptr, Command({true, false}, 0, 0, 0, 0, -1));
    EXPECT_TRUE(vStick.GetTouched(JQ_JoyCMD::Attack));
    EXPECT_FALSE(vStick.GetTouched(JQ_JoyCMD::Skill1));
    EXPECT_FALSE(vStick.GetTouched(JQ_JoyCMD::Craze));
    // The dodge waits until the unit has acted on it.
    EXPECT_TRUE(vStick.GetTouched(JQ_JoyCMD::Dodge));
    vStick.ResetTouched(JQ_JoyCMD::Dodge);
    EXPECT_FALSE(vStick.GetTouched(JQ_JoyCMD::Dodge));
    EXPECT_EQ(vStick.GetMoveDIR(), -1);
    // Count and None name no flag, and asking for them has to answer false rather than read
    // outside the flags.
    EXPECT_FALSE(vStick.GetTouched(JQ_JoyCMD::Count));
    EXPECT_FALSE(vStick.GetTouched(JQ_JoyCMD::None));
}

// Wires a local stick to a scripted joystick, a camera and a unit on top of the game room fixture.
// Sampling is done by hand through Sample, so a test decides exactly when the stick looks at its
// input. Each test logs in first, because commands leave through the game room session.
class NetstickSendTest : public GameRoomTest {
protected:
    void SetUp() override
    {
        GameRoomTest::SetUp();
        auto vUI = engine::Object::Create("Stick");
        m_vJoystick = vUI->AddComponent<JQ_TestJoystick>();
        m_vCamera = engine::Object::Create("Camera")->AddComponent<JQ_CameraCtrl>();
        m_vUnit = engine::Object::Create("Unit")->AddComponent<JQ_AnimatableUnit>();
        m_vStick.ResetJoystickCtrl(m_vJoystick);
        m_vStick.ResetCamera(m_vCamera);
        // Sending is switched by two separate settings, the network use here and the command flag
        // on the next line; tests turn them off one at a time.
        m_vStick.ResetUseNET(true);
        m_vStick.a_bEnableCMD(true);
    }

    // Samples once, as the scene does after the joystick's frame update.
    void Sample() { m_vStick.OnUPDATE(m_vScreen, m_vUnit); }

    std::vector<Shared<CC_JOYCMD>> SentCommands()
    {
        std::vector<Shared<CC_JOYCMD>> vSent;
        for (auto& vFrame : m_peer.Frames(kRelay)) {
            // Runs go out in the same carrier as commands, so the sub id has to be checked before
            // the body is cast.
            if (vFrame.vPacket.GetSubData() == static_cast<short>(CC_PROTOCOL::CC_JOYCMD)) {
                vSent.push_back(ReadRelay(vFrame.vPacket)->sub.As<CC_JOYCMD>());
            }
        }
        return vSent;
    }

    // Waits until the peer holds that many commands; a little longer to see no more.
    std::size_t SettledCommands(std::size_t iExpected)
    {
        // The result of the wait is ignored because the returned count is what the test compares.
        // With 0 expected the condition holds at once, and the frames that follow are what would
        // reveal an unwanted command.
        WaitUntil([&] { return SentCommands().size() >= iExpected; }, 2.0);
        Frames(5);
        return SentCommands().size();
    }

    JQ_Netstick m_vStick;
    Ref<JQ_TestJoystick> m_vJoystick;
    Ref<JQ_CameraCtrl> m_vCamera;
    Ref<JQ_AnimatableUnit> m_vUnit;
};

TEST_F(NetstickSendTest, AHeldStickSendsOncePerUnitWalkedAndAReleaseOrAPressAtOnce)
{
    LogInGameRoom();
    m_vJoystick->Hold(4, 18);
    Sample();
    // Held and not yet moved from the last sent place: nothing.
    EXPECT_EQ(SettledCommands(0), 0u);

    // The move from the origin is exactly one unit long, as 0.6 squared plus 0.8 squared is 1,
    // which is enough for a send.
    m_vUnit->GetObject()->SetPosition({0.6f, 0.0f, 0.8f});
    Sample();
    ASSERT_EQ(SettledCommands(1), 1u);

    m_vJoystick->Hold(4, 19);
    // From the last sent place this is 0.4 and 0.2 away, about 0.45 units, so nothing goes out
    // even though the facing has changed from 18 to 19.
    m_vUnit->GetObject()->SetPosition({1.0f, 0.0f, 1.0f});
    Sample();
    EXPECT_EQ(SettledCommands(1), 1u);

    // Letting go is sent without regard to distance, since peers would otherwise see the unit walk
    // on.
    m_vJoystick->Release();
    Sample();
    ASSERT_EQ(SettledCommands(2), 2u);

    m_vJoystick->m_vPressed.insert("Dodge");
    Sample();
    ASSERT_EQ(SettledCommands(3), 3u);
    // Nothing changed since: nothing more.
    Sample();
    EXPECT_EQ(SettledCommands(3), 3u);

    const auto vSent = SentCommands();
    EXPECT_EQ(vSent[0]->m_iLocalDIR, 18);
    EXPECT_EQ(vSent[0]->m_iMoveDIR, 4);
    EXPECT_FLOAT_EQ(vSent[0]->m_fPosX, 0.6f);
    EXPECT_FLOAT_EQ(vSent[0]->m_fPosZ, 0.8f);
    // The release carries facing 19, which was held back while the unit had walked less than one
    // unit.
    EXPECT_EQ(vSent[1]->m_iLocalDIR, 19);
    EXPECT_EQ(vSent[1]->m_iMoveDIR, -1);
    ASSERT_EQ(vSent[2]->m_vCMDs.size(), 7u);
    // Index 6 is the dodge, the same position the receiving side reads.
    EXPECT_TRUE(vSent[2]->m_vCMDs[6]);

    // A peer's stick answers from the relayed command as the local one did.
    JQ_Netstick vRemote;
    vRemote.OnCC_JOYCMD(nullptr, vSent[2]);
    EXPECT_TRUE(vRemote.GetTouched(JQ_JoyCMD::Dodge));
    EXPECT_FALSE(vRemote.GetTouched(JQ_JoyCMD::Attack));
    EXPECT_EQ(vRemote.GetMoveDIR(), m_vStick.GetMoveDIR());
}

TEST_F(NetstickSendTest, APausedOrDisabledStickSendsNothing)
{
    LogInGameRoom();
    // The press stays in the joystick through both blocked samples, so the third sample, with the
    // stick enabled again, sends it as the one command expected.
    m_vJoystick->m_vPressed.insert("Attack");
    m_vStick.a_bPaused(true);
    Sample();
    m_vStick.a_bPaused(false);
    m_vStick.a_bEnableCMD(false);
    Sample();
    EXPECT_EQ(SettledCommands(0), 0u);
    m_vStick.a_bEnableCMD(true);
    Sample();
    EXPECT_EQ(SettledCommands(1), 1u);
}

TEST_F(NetstickSendTest, TheRelayedCommandReachesTheSceneThroughTheDispatch)
{
    LogInGameRoom();
    m_vJoystick->m_vPressed.insert("Skill2");
    Sample();
    ASSERT_TRUE(WaitUntil([&] { return !m_peer.Frames(kRelay).empty(); }));
    // The room relays the body to the whole group, the sender included.
    ASSERT_TRUE(m_peer.SendFrame(GROUP_TYPE::GAME_ROOM, m_peer.Frames(kRelay)[0].vPacket));
    ASSERT_TRUE(WaitUntil([&] { return !m_vScreen->m_vJoyCMDs.empty(); }));
    const auto& vCMDs = m_vScreen->m_vJoyCMDs[0]->m_vCMDs;
    // Skill2 sits at index 2, and the full list of seven flags comes back through the dispatch.
    EXPECT_EQ(vCMDs, (std::vector<bool>{false, false, true, false, false, false, false}));
}

TEST_F(NetstickSendTest, ARunOverTheNetworkGoesToTheRoomWithoutAGoalAsTypeThree)
{
    LogInGameRoom();
    m_vUnit->GetObject()->SetPosition({2.0f, 0.5f, -3.0f});
    // A null goal is sent as goal type 3 with id 0, so the position in the message, taken from the
    // unit, is what tells receivers where the run belongs.
    m_vStick.RunTO(m_vUnit, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return !m_peer.Frames(kRelay).empty(); }));
    auto vRelay = m_peer.Frames(kRelay)[0].vPacket;
    ASSERT_EQ(vRelay.GetSubData(), static_cast<short>(CC_PROTOCOL::CC_RUN_TO));
    // The recorded frame is already unscrambled; sending it scrambles it again with the peer's own
    // counter for that direction.
    ASSERT_TRUE(m_peer.SendFrame(GROUP_TYPE::GAME_ROOM, vRelay));
    ASSERT_TRUE(WaitUntil([&] { return !m_vScreen->m_vRunTOs.empty(); }));
    const auto& vRun = *m_vScreen->m_vRunTOs[0];
    EXPECT_EQ(vRun.m_btGoalType, 3);
    EXPECT_EQ(vRun.m_lGoalID, 0);
    EXPECT_FLOAT_EQ(vRun.m_fPosX, 2.0f);
    EXPECT_FLOAT_EQ(vRun.m_fPosY, 0.5f);
    EXPECT_FLOAT_EQ(vRun.m_fPosZ, -3.0f);
}

TEST_F(NetstickSendTest, ARunWithTheNetworkOffSendsNothing)
{
    LogInGameRoom();
    m_vStick.ResetUseNET(false);
    // Both argument forms are tried, a unit without a goal and a goal without a unit, and neither
    // may reach the peer.
    m_vStick.RunTO(m_vUnit, nullptr);
    m_vStick.RunTO(nullptr, m_vUnit);
    // Absence cannot be waited for, so a fixed number of frames gives a stray message time to
    // arrive.
    Frames(10);
    EXPECT_TRUE(m_peer.Frames(kRelay).empty());
}

} // namespace
