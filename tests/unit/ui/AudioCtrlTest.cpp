/*
 * Spawns short sounds from templates and reads the decision of JQ_AudioCtrl from the state of
 * their sources: a silenced sound has its source disabled. The decision depends on the distance to
 * the active listener and on how recently the same clip was started. The pitch is static state
 * shared by all sounds, so the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "game/foundation/JQ_AudioCtrl.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// A hit sound that plays when made, at a distance along x from the listener.
std::pair<std::string, std::string> Sound(const std::string& strPath, float fX, bool bUseTimeScale)
{
    return {strPath, R"({"name": "sound", "position": [)" + std::to_string(fX) + R"(, 0, 0], "components": [
        {"class": "AudioSource", "fields": {"m_clip": {"class": "AudioClip", "fields": {"m_name": "hit"}}}},
        {"class": "JQ_AudioCtrl", "fields": {"m_vAudio": "#", "m_bUseTimeScale": )" +
                         (bUseTimeScale ? "true" : "false") + "}}]}"};
}

class AudioCtrlTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The two distances sit on either side of the limit: 16.9 is heard and 17.0 is already too
        // far. All three templates name the same clip, so they also share its limit on repeated
        // starts.
        UseTemplates({Sound("Prefabs/Test/near", 16.9f, true), Sound("Prefabs/Test/far", 17.0f, true),
                      Sound("Prefabs/Test/own_pitch", 1.0f, false)});
        m_vListener = engine::Object::Create("camera");
        m_vListener->AddComponent<JQ_ListnerCtrl>();
    }
    void TearDown() override
    {
        // The pitch is static and would otherwise carry over into the next test.
        JQ_AudioCtrl::ResetPitch(1.0f);
        UiTest::TearDown();
    }

    Ref<engine::AudioSource> Play(const std::string& strPath)
    {
        auto vObject = Spawn(strPath);
        return vObject ? vObject->GetComponent<engine::AudioSource>() : nullptr;
    }

    Ref<engine::Object> m_vListener;
};

TEST_F(AudioCtrlTest, TheSameClipStartsOnceATenthOfASecond)
{
    auto vFirst = Play("Prefabs/Test/near");
    // Three frames make 0.05 s, so a frame is a sixtieth of a second. The third sound comes after
    // nine frames, 0.15 s from the first.
    Frames(3);
    auto vSoon = Play("Prefabs/Test/near");
    Frames(6);
    auto vLater = Play("Prefabs/Test/near");
    EXPECT_TRUE(vFirst->IsEnabled());
    EXPECT_FALSE(vSoon->IsEnabled()) << "0.05 s after the first";
    EXPECT_TRUE(vLater->IsEnabled()) << "0.15 s after the first";
}

TEST_F(AudioCtrlTest, FarSoundsAndSoundsWithoutAListenerStaySilent)
{
    EXPECT_FALSE(Play("Prefabs/Test/far")->IsEnabled()) << "17 units away";
    engine::Object::Destroy(m_vListener);
    // The destroyed listener is gone after a frame; from then on there is no active listener to
    // measure a distance to.
    Frames(1);
    EXPECT_FALSE(JQ_ListnerCtrl::a_vActiveListner());
    EXPECT_FALSE(Play("Prefabs/Test/near")->IsEnabled());
}

TEST_F(AudioCtrlTest, TheNextSoundPlaysAtOnceWhenTheHolderOfItsClipIsGone)
{
    auto vFirst = Play("Prefabs/Test/near");
    engine::Object::Destroy(vFirst->GetObject());
    // One frame is far less than the tenth of a second a repeat has to wait, so it is the missing
    // holder, not the time, that lets the next sound start.
    Frames(1);
    EXPECT_TRUE(Play("Prefabs/Test/near")->IsEnabled());
}

TEST_F(AudioCtrlTest, PitchReachesTheSourcesThatFollowIt)
{
    auto vFollows = Play("Prefabs/Test/near");
    auto vOwn = Play("Prefabs/Test/own_pitch");
    // The same name sets the pitch when given a value and reads it when given none. Setting
    // reaches the sources that exist at that moment.
    JQ_AudioCtrl::a_fPitch(0.5f);
    EXPECT_FLOAT_EQ(vFollows->Pitch(), 0.5f);
    EXPECT_FLOAT_EQ(vOwn->Pitch(), 1.0f);
    EXPECT_FLOAT_EQ(JQ_AudioCtrl::a_fPitch(), 0.5f);
    EXPECT_FLOAT_EQ(Play("Prefabs/Test/near")->Pitch(), 1.0f) << "a later source keeps its own";
}

} // namespace
