// Clips from WAV bytes and from code, and sources that play with and without a device.

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// Builds WAV bytes by hand, then checks how clips are decoded, refused, generated and found in
// bundles, and how sources report playback. Wav takes the 44-byte header of a real encoded clip,
// patches the format, channel count, bit depth and data size, and appends the caller's data. The
// other header fields keep the values of a 16-bit mono clip at 8000 Hz. The source tests share one
// scenario, run once with a null device in this process and once without a device in a child
// process, so both must report the same states.
std::vector<std::uint8_t> Wav(std::uint16_t format, std::uint16_t channels, std::uint16_t bits,
                              std::vector<std::uint8_t> data)
{
    Shared<AudioClip> shape = AudioClip::FromPcm({0, 0}, 1, 8000, "shape").Value();
    auto bytes = shape->EncodeWav();
    // Cuts the sample data and keeps the RIFF header (12 bytes), the format chunk (24) and the
    // data chunk's own header (8).
    bytes.resize(44);
    // Only the low byte of each 16-bit field is written, so arguments must stay below 256.
    bytes[20] = static_cast<std::uint8_t>(format);
    bytes[22] = static_cast<std::uint8_t>(channels);
    bytes[34] = static_cast<std::uint8_t>(bits);
    const auto size = static_cast<std::uint32_t>(data.size());
    // The data size is little-endian: 5 bytes of data give 5, 0, 0, 0.
    for (int i = 0; i < 4; ++i) {
        bytes[40 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    }
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

TEST(AudioClipTest, WavRoundTripAndEightBitSamples)
{
    // Six interleaved samples over two channels make three frames. The values include both ends of
    // the 16-bit range, so clamping or a sign error would show in the round trip.
    auto clip = AudioClip::FromPcm({0, 1000, -1000, 32767, -32768, 5}, 2, 22050, "pair").Value();
    EXPECT_EQ(clip->SampleFrames(), 3);
    auto back = AudioClip::FromWav(clip->EncodeWav(), "back");
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value()->Samples(), clip->Samples());
    EXPECT_EQ(back.Value()->Channels(), 2);
    EXPECT_EQ(back.Value()->Frequency(), 22050);

    // Eight-bit WAV samples are unsigned with silence at 128, so each becomes (byte - 128) * 256:
    // 255 gives 32512 and 0 gives -32768.
    auto eight = AudioClip::FromWav(Wav(1, 1, 8, {128, 255, 0}), "eight");
    ASSERT_TRUE(eight) << eight.Error();
    EXPECT_EQ(eight.Value()->Samples(), (std::vector<std::int16_t>{0, 127 * 256, -128 * 256}));

    // A data size past the end is cut to the bytes there; a half frame is dropped.
    auto cut = Wav(1, 1, 16, {1, 0, 2, 0, 3});
    // The header now claims 200 bytes while 5 follow: 1, 0 and 2, 0 make two samples and the lone
    // 3 is left over.
    cut[40] = 200;
    auto read = AudioClip::FromWav(cut, "cut");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value()->Samples(), (std::vector<std::int16_t>{1, 2}));
}

TEST(AudioClipTest, RefusesWhatItCannotPlay)
{
    auto good = Wav(1, 1, 16, {1, 0});
    auto notRiff = good;
    notRiff[0] = 'X';
    // The first 36 bytes end exactly after the format chunk, so only the data chunk is absent.
    auto noData = std::vector<std::uint8_t>(good.begin(), good.begin() + 36);
    // The format chunk's body starts at byte 20 and is 16 bytes long; 30 bytes leave 10 of them.
    auto fmtCut = std::vector<std::uint8_t>(good.begin(), good.begin() + 30);
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"not RIFF", notRiff},
        {"no data chunk", noData},
        {"format chunk cut off", fmtCut},
        {"compressed", Wav(2, 1, 16, {1, 0})},
        {"three channels", Wav(1, 3, 16, {1, 0, 1, 0, 1, 0})},
        {"24-bit", Wav(1, 1, 24, {1, 0, 0})},
    };
    for (const auto& [what, bytes] : cases) {
        EXPECT_FALSE(AudioClip::FromWav(bytes, what)) << what;
    }
    // Three samples cannot be divided into stereo frames; the next case has a whole frame but a
    // rate of zero.
    EXPECT_FALSE(AudioClip::FromPcm({1, 2, 3}, 2, 8000, "odd"));
    EXPECT_FALSE(AudioClip::FromPcm({1}, 1, 0, "no rate"));
}

TEST(AudioClipTest, GeneratedClipsAreMadeOnceWithTheirOwnIds)
{
    const GeneratedClip kinds[] = {GeneratedClip::Click, GeneratedClip::Hit, GeneratedClip::Coin,
                                   GeneratedClip::MusicLoop};
    std::vector<int> ids;
    for (const auto kind : kinds) {
        auto clip = AudioClip::Generate(kind);
        ASSERT_TRUE(clip);
        // Compares the shared pointers, so an equal but newly made clip would fail.
        EXPECT_EQ(AudioClip::Generate(kind), clip);
        EXPECT_EQ(clip->Name(), AudioClip::GeneratedName(kind));
        EXPECT_GT(clip->Length(), 0.01f);
        int loudest = 0;
        for (const auto sample : clip->Samples()) {
            // Widening to int lets the magnitude of -32768 fit and gives std::max two arguments of
            // one type.
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        EXPECT_GT(loudest, 3000) << clip->Name();
        ids.push_back(clip->InstanceId());
    }
    // std::unique only finds neighbouring duplicates, so the ids must be sorted first. It returns
    // the end when none repeat.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    auto music = AudioClip::Generate(GeneratedClip::MusicLoop);
    EXPECT_NEAR(music->Length(), 8.0f, 0.01f);
    // The loop's seam is quiet, so it does not click.
    EXPECT_LT(std::abs(music->Samples().front()), 200);
    EXPECT_LT(std::abs(music->Samples().back()), 200);
}

TEST(AudioClipTest, ClipsFromBundlesAndFromContentNames)
{
    BundleWriter writer;
    writer.AddAsset("Sounds/coin", AssetKind::Bytes, AudioClip::Generate(GeneratedClip::Coin)->EncodeWav());
    writer.AddAsset("Sounds/noise", AssetKind::Bytes, ByteVector{1, 2, 3});
    auto bundle = Bundle::FromBytes(writer.ToBytes().Value(), "sound").Value();
    // The short name finds the asset stored as Sounds/coin, and its bytes are decoded as WAV.
    auto coin = AudioClip::FromBundle(*bundle, "coin");
    ASSERT_TRUE(coin) << coin.Error();
    EXPECT_EQ(coin.Value()->Samples(), AudioClip::Generate(GeneratedClip::Coin)->Samples());
    // This asset exists but its three bytes are no WAV file, while the next name has no asset at
    // all. Both give a failed result.
    EXPECT_FALSE(AudioClip::FromBundle(*bundle, "noise"));
    EXPECT_FALSE(AudioClip::FromBundle(*bundle, "missing"));

    // As the template reader makes it: the record with its name field set.
    auto named = AudioClip::StaticClass().CreateRecord();
    *static_cast<std::string*>(AudioClip::StaticClass().FindField("m_name")->address(named.get())) = "hit";
    auto clip = Shared<Record>(named).As<AudioClip>();
    ASSERT_TRUE(clip);
    // Setting the name alone creates no samples; Prepare fills them from the generated clip of
    // that name.
    EXPECT_EQ(clip->SampleFrames(), 0);
    clip->Prepare();
    EXPECT_EQ(clip->Samples(), AudioClip::Generate(GeneratedClip::Hit)->Samples());
}

class AudioSourceTest : public solvane::testing::WorldTest {
protected:
    // Adds a source to a new object and sets it up before any frame has run, so callers can still
    // change it before play-on-create takes effect.
    Ref<AudioSource> Source(GeneratedClip kind, bool playOnCreate = true)
    {
        auto object = Object::Create("sound");
        auto source = object->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Generate(kind));
        source->SetPlayOnCreate(playOnCreate);
        return source;
    }

    // Plays a hit, a loop and a source switched off before its first frame; checks
    // what each reports over real time.
    void PlayTheUsualSounds()
    {
        auto ears = Object::Create("camera");
        ears->AddComponent<AudioListener>();
        EXPECT_TRUE(AudioListener::Active());

        auto hit = Source(GeneratedClip::Hit);
        hit->SetSpatial(true);
        hit->GetObject()->SetPosition({3, 0, 4});
        auto music = Source(GeneratedClip::MusicLoop);
        music->SetLoop(true);
        music->SetVolume(0.5f);
        auto muted = Source(GeneratedClip::Coin);
        muted->SetEnabled(false);
        // Play-on-create waits for the first frame; creating the source starts nothing.
        EXPECT_FALSE(hit->IsPlaying());

        Frames(1);
        EXPECT_TRUE(hit->IsPlaying());
        EXPECT_TRUE(music->IsPlaying());
        EXPECT_FALSE(muted->IsPlaying());
        // Moves the spatial source from one side to the other while it plays, so a position change
        // is also handled in mid-sound.
        hit->GetObject()->SetPosition({-3, 0, 4});
        Frames(1);

        // The hit lasts 0.18 s; the clock runs for the silent device, the device for
        // itself.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // Both the real sleep and this half-second step exceed the hit's 0.18 s, so it has ended
        // by either clock. The looping music goes on.
        Frames(1, 0.5f);
        EXPECT_FALSE(hit->IsPlaying());
        EXPECT_TRUE(music->IsPlaying());

        // An explicit Play counts at once, without a frame in between.
        hit->Play();
        EXPECT_TRUE(hit->IsPlaying());
        music->GetObject()->SetActive(false);
        EXPECT_FALSE(music->IsPlaying());
        hit->Stop();
        EXPECT_FALSE(hit->IsPlaying());
        ears->SetActive(false);
        EXPECT_FALSE(AudioListener::Active());
    }
};

// The environment call does not overwrite an existing value, so a driver chosen by the launcher
// stays in force.
TEST_F(AudioSourceTest, PlaysSilentlyUnderTheNullDriver)
{
    // The test launcher sets it; a direct run gets it here, before the device opens.
    setenv("ALSOFT_DRIVERS", "null", 0);
    int warnings = 0;
    const int listener = Log::AddListener([&](LogLevel level, std::string_view, std::string_view) {
        warnings += level == LogLevel::Warning ? 1 : 0;
    });
    PlayTheUsualSounds();
    // The callback holds a reference to the local counter, so it must be removed before this test
    // returns.
    Log::RemoveListener(listener);
    // The null driver is a device: nothing says it is missing.
    EXPECT_EQ(warnings, 0);
}

// The threadsafe style runs the statement in a freshly started process, so the driver setting
// there precedes the device's opening and does not reach other tests.
TEST_F(AudioSourceTest, PlaysOnWithoutADevice)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Failed expectations in the child do not reach the parent by themselves, so the exit code
    // carries them. It is 0 only with exactly one warning, no failed check and no logged error.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "none-such", 1);
            int warnings = 0;
            Log::AddListener([&](LogLevel level, std::string_view, std::string_view) {
                warnings += level == LogLevel::Warning ? 1 : 0;
            });
            PlayTheUsualSounds();
            std::exit(warnings == 1 && !::testing::Test::HasFailure() && Log::ErrorCount() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
