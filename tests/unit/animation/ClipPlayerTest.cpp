// The plain clip player: clips by name, speed, rewind, and transforms moved by them.

#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Object.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// Moves `bone` along x from 0 to 10 over one second, at an even speed.
Shared<AnimationClip> Fly(std::string name, std::string bone, bool loop = false)
{
    auto clip = Shared<AnimationClip>::Make(std::move(name), 1.0f, loop);
    BoneTrack track;
    track.bone = std::move(bone);
    // A key is time, value, tangent in, tangent out. Tangents of 10 match the slope between the
    // keys, so x is 10 t: 3 at 0.3 s.
    track.position.x = Curve({{0.0f, 0.0f, 10.0f, 10.0f}, {1.0f, 10.0f, 10.0f, 10.0f}});
    clip->AddTrack(track);
    return clip;
}

} // namespace

class ClipPlayerTest : public solvane::testing::WorldTest {
protected:
    // The host is a child of the carrier, so "fly" moves the host alone, while the empty bone name
    // of "drift" means the carrier itself. "fly" comes first, which makes it the default clip.
    void SetUp() override
    {
        WorldTest::SetUp();
        carrier = Object::Create("missile");
        host = Object::Create("host", carrier);
        player = carrier->AddComponent<ClipPlayer>();
        player->SetClips({Fly("fly", "host"), Fly("drift", "", true)});
    }

    Ref<Object> carrier;
    Ref<Object> host;
    Ref<ClipPlayer> player;
};

TEST_F(ClipPlayerTest, PlaysAClipByNameOnATransformAndStopsAtItsEnd)
{
    EXPECT_FALSE(player->IsPlaying()) << "clips set after creation wait for Play";
    EXPECT_TRUE(player->Play("fly"));
    Frames(5, 0.1f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(host->LocalPosition().x, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(carrier->Position().x, 0.0f);
    // Eleven frames make 1.1 s, past the clip's one second, so it ends and keeps x at 10.
    Frames(6, 0.1f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(host->LocalPosition().x, 10.0f) << "held on its last pose";
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(host->LocalPosition().x, 10.0f);

    EXPECT_TRUE(player->Play("fly")) << "an ended clip plays again from its start";
    Frames(1, 0.1f);
    EXPECT_NEAR(host->LocalPosition().x, 1.0f, 1e-4f);
}

// At speed 2 a frame of 0.1 s moves the clip by 0.2 s, so two frames reach x = 4. Rewind goes back
// to the start but keeps both the speed and the playing state: one frame gives 2, and five more
// pass the end at 1.2 s.
TEST_F(ClipPlayerTest, SpeedRewindAndUnknownNames)
{
    EXPECT_FALSE(player->HasClip("none"));
    EXPECT_FALSE(player->Play("none"));
    EXPECT_FLOAT_EQ(player->Speed("fly"), 1.0f);
    player->SetSpeed("fly", 2.0f);
    player->Play("fly");
    Frames(2, 0.1f);
    EXPECT_NEAR(host->LocalPosition().x, 4.0f, 1e-4f);
    player->Rewind();
    Frames(1, 0.1f);
    EXPECT_NEAR(host->LocalPosition().x, 2.0f, 1e-4f);
    Frames(5, 0.1f);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, PlayingOneClipStopsTheOtherAndLoopsGoOn)
{
    player->Play("fly");
    Frames(3, 0.1f);
    player->Play("drift"); // moves the carrier itself, round and round
    // 1.5 s of a looping one-second clip is 0.5 s into the second round, so x is 5. The host stays
    // at 3, where "fly" had brought it after 0.3 s.
    Frames(15, 0.1f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(carrier->LocalPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(host->LocalPosition().x, 3.0f, 1e-4f) << "the stopped clip no longer moves its bone";
    // Stopping leaves the carrier where it is and does not put it back to its start.
    player->Stop();
    Frames(2, 0.1f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(carrier->LocalPosition().x, 5.0f, 1e-3f);
}

TEST_F(ClipPlayerTest, PlaysItsDefaultClipWhenSwitchedOn)
{
    // The carrier got its clips after creation and waits for Play, but the copy has them from the
    // outset and starts at once. Two frames of 0.1 s bring its own host to 2.
    auto copy = Object::Instantiate(carrier);
    auto copied = copy->GetComponent<ClipPlayer>();
    EXPECT_TRUE(copied->IsPlaying()) << "the copy was made with its clips and starts the first";
    Frames(2, 0.1f);
    EXPECT_NEAR(copy->Find("host")->LocalPosition().x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(host->LocalPosition().x, 0.0f) << "the original does not play";
}
