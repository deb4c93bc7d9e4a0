// Videos written by the test played through the client's video library: pictures due on
// the program clock at the video's own pace, late ones dropped, the end of a play-once
// video and the wrap of a looping one, pause, opening from the disk and from the
// archives, the picture copied into a texture, the sound handed to the mixer at the
// player's volume, and the error box of a video that does not open.
#include "ui/CAvVideoStream.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "platform/sound/AudioDriver.h"
#include "platform/time/Clock.h"
#include "platform/video/VideoSource.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/AudioDriverAccess.h"
#include "tests/support/CBinkPlayerAccess.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VideoFixture.h"
#include "ui/CAvVideoLibrary.h"
#include "ui/CBinkPlayer.h"
#include "ui/CNoVideoLibrary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

using testsupport::TestVideo;
using testsupport::TestVideoFrameOf;
using testsupport::WriteTestVideo;

// Waits until the stream's decoding thread has its pictures ready ahead, as it always
// comes to have: what a step shows then does not hang on how fast the machine decodes.
void AwaitDecodedAhead(IVideoStream* stream)
{
    auto* decoded = dynamic_cast<CAvVideoStream*>(stream);
    if (!decoded)
        return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (decoded->ReadyPictures() < CAvVideoStream::kAhead && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class VideoPlaybackThreads : public ::testing::Test
{
protected:
    VideoPlaybackThreads() { TestAccess<CBinkPlayer>::SetLibrary(&library); }
    ~VideoPlaybackThreads() override { TestAccess<CBinkPlayer>::SetLibrary(nullptr); }

    // Writes a 10-frames-a-second video of n pictures and opens it from the disk.
    void OpenVideo(CBinkPlayer& player, uint32_t frames, int loopMode)
    {
        TestVideo video;
        video.frames = frames;
        ASSERT_TRUE(folder.Write("clip.bik", WriteTestVideo(video)));
        ASSERT_TRUE(player.Open((folder / "clip.bik").c_str(), loopMode, false)) << library.GetError();
    }

    // The picture the player holds now.
    static uint32_t Shown(const CBinkPlayer& player, uint32_t frames)
    {
        const IVideoStream* stream = player.GetHandle();
        return stream && stream->FramePixels() ? TestVideoFrameOf(stream->FramePixels()[0], frames) : 0;
    }

    // Moves the clock on and advances once: the picture reported, or 0 for none.
    uint32_t StepAfter(CBinkPlayer& player, uint32_t ms, uint32_t frames)
    {
        AwaitDecodedAhead(player.GetHandle());
        clock.Advance(ms);
        return player.Advance() ? Shown(player, frames) : 0;
    }

    testsupport::ManualClock clock{5000};
    testsupport::MessageBoxRecorder boxes;
    ScopedTempFolder folder;
    CAvVideoLibrary library;
};

TEST_F(VideoPlaybackThreads, PicturesFallDueAtTheVideosPaceAndAPlayOnceVideoEndsAtItsLast)
{
    CBinkPlayer player;
    OpenVideo(player, 3, 0);
    EXPECT_EQ(StepAfter(player, 0, 3), 1u);
    EXPECT_EQ(StepAfter(player, 0, 3), 0u);
    EXPECT_EQ(StepAfter(player, 99, 3), 0u);
    EXPECT_EQ(StepAfter(player, 1, 3), 2u);
    EXPECT_EQ(player.GetState(), CBinkPlayer::kPlaying);
    EXPECT_EQ(StepAfter(player, 100, 3), 0u);
    EXPECT_EQ(player.GetState(), CBinkPlayer::kFinished);
    EXPECT_EQ(player.GetHandle(), nullptr);
    EXPECT_EQ(StepAfter(player, 100, 3), 0u);
}

TEST_F(VideoPlaybackThreads, ALoopingVideoGoesOnAtItsFirstPictureWithoutAGap)
{
    CBinkPlayer player;
    OpenVideo(player, 3, 1);
    std::vector<uint32_t> shown{StepAfter(player, 0, 3)};
    for (int i = 0; i < 7; ++i)
        shown.push_back(StepAfter(player, 100, 3));
    EXPECT_EQ(shown, (std::vector<uint32_t>{1, 2, 3, 1, 2, 3, 1, 2}));
    EXPECT_EQ(player.GetState(), CBinkPlayer::kPlaying);
}

TEST_F(VideoPlaybackThreads, LatePicturesAreDroppedAndAStandstillGoesOnFromNow)
{
    CBinkPlayer player;
    OpenVideo(player, 8, 0);
    EXPECT_EQ(StepAfter(player, 0, 8), 1u);
    // 250 ms on: the second picture is late, the third due.
    EXPECT_EQ(StepAfter(player, 250, 8), 3u);
    EXPECT_EQ(StepAfter(player, 49, 8), 0u);
    EXPECT_EQ(StepAfter(player, 1, 8), 4u);
    // After five seconds without a frame the video goes on with its next picture.
    EXPECT_EQ(StepAfter(player, 5000, 8), 5u);
    EXPECT_EQ(StepAfter(player, 99, 8), 0u);
    EXPECT_EQ(StepAfter(player, 1, 8), 6u);
    // The last picture is never dropped: a play-once video always reaches its end.
    EXPECT_EQ(StepAfter(player, 900, 8), 0u);
    EXPECT_EQ(player.GetState(), CBinkPlayer::kFinished);
}

TEST_F(VideoPlaybackThreads, APausedVideoHoldsItsPictureAndGoesOnWhereItStopped)
{
    CBinkPlayer player;
    OpenVideo(player, 5, 0);
    EXPECT_EQ(StepAfter(player, 0, 5), 1u);
    clock.Advance(50);
    player.GetHandle()->Pause(true);
    EXPECT_TRUE(player.GetHandle()->Paused());
    EXPECT_EQ(StepAfter(player, 500, 5), 0u);
    player.GetHandle()->Pause(false);
    EXPECT_EQ(StepAfter(player, 49, 5), 0u);
    EXPECT_EQ(StepAfter(player, 1, 5), 2u);
}

TEST_F(VideoPlaybackThreads, FromTheArchivesTheVideoPlaysFromMemoryIntoTheTexture)
{
    RenderRig rig(0);
    ASSERT_EQ(rig.result, 0);
    ScopedDataFolder data;
    const std::vector<uint8_t> bytes = WriteTestVideo(TestVideo{});
    ASSERT_TRUE(data.Write("data\\video\\screen.bik", std::string(bytes.begin(), bytes.end())));
    CBinkPlayer player;
    ASSERT_TRUE(player.Open("video\\screen.bik", 1, true)) << library.GetError();
    ASSERT_EQ(player.GetHandle()->Width(), 32);
    ASSERT_EQ(player.GetHandle()->FrameCount(), 5u);
    AwaitDecodedAhead(player.GetHandle());
    ASSERT_TRUE(player.Advance());
    std::unique_ptr<CTexture> texture(CreateRawTexture(32, 16, PF_A8R8G8B8, false, false));
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(player.CopyToTexture(texture.get()));
    SSurfaceLockInfo lock = texture->Lock();
    ASSERT_TRUE(lock.locked);
    for (uint32_t y = 0; y < lock.height; y += 5)
        for (uint32_t x = 0; x < lock.width; x += 7)
        {
            const uint32_t got = reinterpret_cast<const uint32_t*>(lock.bits + y * static_cast<uint32_t>(lock.pitch))[x];
            EXPECT_EQ(TestVideoFrameOf(got, 5), 1u) << std::hex << got << " at " << x << "," << y;
            EXPECT_EQ(got >> 24, 0xFFu);
        }
    texture->Unlock();
}

TEST_F(VideoPlaybackThreads, AVideoThatDoesNotOpenShowsTheLibrarysReason)
{
    std::vector<uint8_t> damaged = WriteTestVideo(TestVideo{});
    ASSERT_GT(damaged.size(), 24u);
    damaged.resize(24);
    ASSERT_TRUE(folder.Write("damaged.bik", damaged));
    CBinkPlayer player;
    OpenVideo(player, 3, 1);
    EXPECT_FALSE(player.Open((folder / "damaged.bik").c_str(), 0, false));
    EXPECT_EQ(player.GetHandle(), nullptr);
    EXPECT_FALSE(player.Open((folder / "missing.bik").c_str(), 0, false));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    for (const auto& box : boxes.Boxes())
    {
        EXPECT_EQ(box.title, "Error");
        EXPECT_EQ(box.text.rfind("The video", 0), 0u) << box.text;
    }
    // The library that plays nothing still says so.
    CNoVideoLibrary none;
    EXPECT_EQ(none.Open("clip.bik", 0), nullptr);
    EXPECT_EQ(none.GetError(), CNoVideoLibrary::kErrorText);
}

// A video source that counts the pictures its decoder asks for between two rewinds.
class CountingVideoSource final : public platform::VideoSource
{
public:
    bool DecodeNext(uint32_t* out) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        ++m_sinceRewind;
        return VideoSource::DecodeNext(out);
    }
    bool Rewind() override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_passes.push_back(m_sinceRewind);
        m_sinceRewind = 0;
        return VideoSource::Rewind();
    }
    // The decodes of each pass that a rewind ended.
    std::vector<int> Passes()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_passes;
    }

private:
    std::mutex m_lock;
    int m_sinceRewind = 0;
    std::vector<int> m_passes;
};

TEST(VideoDecodeThreads, ALoopDecodesEachPictureOnceBetweenRewinds)
{
    TestVideo video;
    video.frames = 3;
    const std::vector<uint8_t> bytes = WriteTestVideo(video);
    auto source = std::make_unique<CountingVideoSource>();
    ASSERT_TRUE(source->OpenMemory(bytes.data(), bytes.size())) << source->Error();
    CountingVideoSource& counted = *source;
    CAvVideoStream stream(std::move(source), nullptr);
    ASSERT_EQ(stream.FrameCount(), 3u);
    // Ten pictures shown: the loop has started over three times.
    std::vector<uint32_t> shown;
    for (int i = 0; i < 10; ++i)
    {
        AwaitDecodedAhead(&stream);
        stream.DoFrame();
        shown.push_back(stream.FramePixels() ? TestVideoFrameOf(stream.FramePixels()[0], 3) : 0);
        stream.NextFrame();
    }
    EXPECT_EQ(shown, (std::vector<uint32_t>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1}));
    const std::vector<int> passes = counted.Passes();
    ASSERT_GE(passes.size(), 3u);
    for (size_t i = 0; i < passes.size(); ++i)
        EXPECT_EQ(passes[i], 3) << "pass " << i;
}

// A decoder far slower than its video: each picture waits until the test lets one more
// through, as a picture too large to decode at the video's pace keeps the decoder busy.
class GatedVideoSource final : public platform::VideoSource
{
public:
    struct Gate
    {
        std::mutex lock;
        std::condition_variable opened;
        int allowed = 0;
        int decoded = 0;
    };

    explicit GatedVideoSource(std::shared_ptr<Gate> gate) : m_gate(std::move(gate)) {}

    bool DecodeNext(uint32_t* out) override
    {
        {
            std::unique_lock<std::mutex> lock(m_gate->lock);
            m_gate->opened.wait(lock, [this] { return m_gate->allowed > 0; });
            --m_gate->allowed;
            ++m_gate->decoded;
        }
        return VideoSource::DecodeNext(out);
    }

private:
    std::shared_ptr<Gate> m_gate;
};

// Plays the one gated video it was given.
class GatedVideoLibrary final : public IVideoLibrary
{
public:
    std::unique_ptr<platform::VideoSource> source;
    std::unique_ptr<IVideoStream> Open(const char*, uint32_t) override
    {
        return source ? std::make_unique<CAvVideoStream>(std::move(source), nullptr) : nullptr;
    }
    std::unique_ptr<IVideoStream> OpenMemory(const uint8_t*, size_t, uint32_t) override { return nullptr; }
    std::string GetError() const override { return "none"; }
};

// Runs the call on a thread of its own; true when it came back within a minute. The
// gate is opened wide when it did not, so that the call can end at all.
bool ComesBack(const std::function<void()>& call, GatedVideoSource::Gate& gate)
{
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(60)) == std::future_status::ready)
        return true;
    {
        std::lock_guard<std::mutex> guard(gate.lock);
        gate.allowed = 1 << 30;
    }
    gate.opened.notify_all();
    done.wait();
    return false;
}

TEST(VideoDecodeThreads, ADecoderSlowerThanItsVideoNeverHoldsUpTheFrameNorTheClose)
{
    testsupport::ManualClock clock{1000};
    TestVideo video;
    video.fps = 240;
    video.frames = 40;
    const std::vector<uint8_t> bytes = WriteTestVideo(video);
    auto gate = std::make_shared<GatedVideoSource::Gate>();
    gate->allowed = 1;
    auto source = std::make_unique<GatedVideoSource>(gate);
    ASSERT_TRUE(source->OpenMemory(bytes.data(), bytes.size())) << source->Error();
    GatedVideoLibrary library;
    library.source = std::move(source);
    TestAccess<CBinkPlayer>::SetLibrary(&library);
    const ScopeExit restore([] { TestAccess<CBinkPlayer>::SetLibrary(nullptr); });
    CBinkPlayer player;
    ASSERT_TRUE(player.Open("slow.bik", 1, false));
    auto* stream = dynamic_cast<CAvVideoStream*>(player.GetHandle());
    ASSERT_NE(stream, nullptr);
    while (stream->ReadyPictures() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // Half a second on, 120 pictures are late and one is decoded: it is shown, and the
    // step does not wait for the ones the decoder has not got to.
    clock.Advance(500);
    bool shown = false;
    EXPECT_TRUE(ComesBack([&] { shown = player.Advance(); }, *gate));
    EXPECT_TRUE(shown);
    EXPECT_EQ(TestVideoFrameOf(stream->FramePixels()[0], 8), 1u);
    // With nothing decoded the picture stays and the step goes on.
    clock.Advance(500);
    EXPECT_TRUE(ComesBack([&] { shown = player.Advance(); }, *gate));
    EXPECT_FALSE(shown);
    EXPECT_EQ(player.GetState(), CBinkPlayer::kPlaying);

    // Three more decoded: the late ones among them are dropped, the newest is shown.
    {
        std::lock_guard<std::mutex> guard(gate->lock);
        gate->allowed = 3;
    }
    gate->opened.notify_all();
    while (stream->ReadyPictures() < 3)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(ComesBack([&] { shown = player.Advance(); }, *gate));
    EXPECT_TRUE(shown);
    EXPECT_EQ(TestVideoFrameOf(stream->FramePixels()[0], 8), 4u);

    // Closed while the decoder is still at a picture: the close does not wait for it.
    EXPECT_TRUE(ComesBack([&] { player.Close(); }, *gate));
    EXPECT_EQ(player.GetHandle(), nullptr);
    {
        std::lock_guard<std::mutex> guard(gate->lock);
        gate->allowed = 1 << 30;
    }
    gate->opened.notify_all();
}

TEST(VideoSoundThreads, TheSoundOfEachPictureGoesToTheMixerAtThePlayersVolume)
{
    testsupport::ManualClock clock{0};
    TestVideo video;
    video.soundRate = 8000;
    const std::vector<uint8_t> bytes = WriteTestVideo(video);
    auto source = std::make_unique<platform::VideoSource>();
    ASSERT_TRUE(source->OpenMemory(bytes.data(), bytes.size())) << source->Error();
    platform::AudioDriver mixer;
    CAvVideoStream stream(std::move(source), &mixer);
    ASSERT_GE(stream.GetFeed(), 0);
    // The sound read up to the second picture: the file may hold a picture's sound after it.
    AwaitDecodedAhead(&stream);
    ASSERT_FALSE(stream.Wait());
    stream.DoFrame();
    stream.NextFrame();
    AwaitDecodedAhead(&stream);
    stream.DoFrame();
    const size_t queued = TestAccess<platform::AudioDriver>::FeedQueuedFrames(mixer, stream.GetFeed());
    // At least one picture's sound (800 samples at 8000 Hz) at the mixer's rate.
    EXPECT_GT(queued, static_cast<size_t>(TestAccess<platform::AudioDriver>::Rate(mixer)) / 20);
    std::vector<int16_t> out(static_cast<size_t>(64 * mixer.Channels()));
    auto loudest = [&] {
        mixer.Mix(out.data(), 64);
        int most = 0;
        for (const int16_t v : out)
            most = std::max(most, std::abs(static_cast<int>(v)));
        return most;
    };
    EXPECT_EQ(loudest(), 8000);
    stream.SetVolume(0, 16384);
    EXPECT_EQ(loudest(), 8000 * 64 / 127);
    stream.Pause(true);
    EXPECT_EQ(loudest(), 0);
    stream.Pause(false);
    stream.SetVolume(0, 0);
    EXPECT_EQ(loudest(), 0);
    EXPECT_LT(TestAccess<platform::AudioDriver>::FeedQueuedFrames(mixer, stream.GetFeed()), queued);
}

} // namespace
