#include "app/CSoundMgr.h"
#include "foundation/math/DegreeTables.h"
#include "foundation/shell/CShellHooks.h"
#include "tests/support/AudioDriverAccess.h"
#include "tests/support/ManualClock.h"

#include "../support/ScopedTempFolder.h"
#include "../support/ScopedWorkingFolder.h"
#include "../support/WaitUntil.h"
#include "../support/Mp3Fixture.h"
#include "../support/WaveFixture.h"

#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace
{

// Every test here opens the audio driver, whose mixer runs on its own thread.
class SoundMgrThreads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_shellHooks = CShellHooks{};
        g_soundSettings = SoundSettings{};
        const auto wave = testsupport::MakeWave(22050, 1, 22050); // one second
        files["data\\wav\\hit.wav"] = std::string(wave.begin(), wave.end());
        files["data\\wav\\" + platform::AcpLiteral("버튼소리.wav")] = files["data\\wav\\hit.wav"];
        files["data\\wav\\broken.wav"] = "RIFF\x10\0\0\0WAVEjunk";
        g_shellHooks.files.load = [this](const std::string& name, std::string& bytes) {
            auto it = files.find(name);
            if (it == files.end())
                return false;
            bytes = it->second;
            return true;
        };
    }
    void TearDown() override
    {
        CSoundMgr::DestroyInstance();
        g_shellHooks = CShellHooks{};
        g_soundSettings = SoundSettings{};
    }
    std::map<std::string, std::string> files;
};

} // namespace

TEST(CSoundMgrVolume, FallsWithDistanceInModeOne)
{
    struct Case
    {
        float x, y, z;
        float factor;
        int volume;
    } cases[] = {
        {20, 0, 0, 1.0f, 100}, {0, 80, 0, 1.0f, 50}, {0, 0, 249, 1.0f, 16}, {250, 0, 0, 1.0f, -1},
        {0, 0, 80, 0.5f, 25},  {0, 40, 0, 1.0f, 100}, {48, 0, 64, 1.0f, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSoundMgr::DistanceVolume(c.x, c.y, c.z, 250, 40, 100, c.factor), c.volume)
            << c.x << "," << c.y << "," << c.z;
}

TEST_F(SoundMgrThreads, SettersClampAndSampleCountFollowsTheSetting)
{
    struct Case
    {
        int type, count;
    } cases[] = {{0, 48}, {1, 32}, {2, 16}, {7, 16}};
    for (const Case& c : cases)
    {
        g_soundSettings.numSampleType = c.type;
        ASSERT_TRUE(CSoundMgr::CreateInstance());
        EXPECT_FALSE(CSoundMgr::CreateInstance());
        EXPECT_EQ(g_soundMgr->SampleCount(), c.count);
        CSoundMgr::DestroyInstance();
    }
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    g_soundMgr->SetSoundVolume(200);
    EXPECT_EQ(g_soundMgr->GetSoundVolume(), 127);
    g_soundMgr->SetSoundVolume(-3);
    EXPECT_EQ(g_soundMgr->GetSoundVolume(), 0);
    g_soundMgr->SetStreamVolume(999);
    EXPECT_EQ(g_soundMgr->GetStreamVolume(), 127);
}

TEST_F(SoundMgrThreads, PlayWaveStartsASampleUnlessSwitchedOffOrTooFar)
{
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    platform::AudioDriver* driver = g_soundMgr->Driver();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(g_soundMgr->PlayWave("hit.wav", 300, 0, 0), 0);
    EXPECT_EQ(g_soundMgr->PlayWave("missing.wav", 0, 0, 0), 0);
    EXPECT_EQ(g_soundMgr->PlayWave("broken.wav", 0, 0, 0), 0);
    EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*driver), 0);
    EXPECT_NE(g_soundMgr->PlayWave("hit.wav", 10, 0, 0), 0);
    EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*driver), 1);

    g_soundMgr->m_buttonSoundOnly = 1;
    EXPECT_NE(g_soundMgr->PlayWave("hit.wav", 0, 0, 0), 0); // refused, yet not 0
    EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*driver), 1);
    EXPECT_NE(g_soundMgr->PlayWave(platform::AcpLiteral("버튼소리.wav").c_str(), 0, 0, 0), 0);
    EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*driver), 2);
    g_soundMgr->m_buttonSoundOnly = 0;
    g_soundMgr->m_effectsOn = 0;
    EXPECT_EQ(g_soundMgr->PlayWave("hit.wav", 0, 0, 0), 0);
    g_soundMgr->StopAllSamples();
    EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*driver), 0);
}

TEST_F(SoundMgrThreads, MpegSoundsStoredAsWavesPlayDecodedOnce)
{
    const auto mp3 = fixtures::SilentMp3(600, true); // about 20 s: still playing when counted
    const auto inWave = fixtures::Mp3InWave(mp3, 2, 32000);
    files["data\\wav\\bare.wav"] = std::string(mp3.begin(), mp3.end());
    files["data\\wav\\chant.wav"] = std::string(inWave.begin(), inWave.end());
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    platform::AudioDriver* driver = g_soundMgr->Driver();
    ASSERT_NE(driver, nullptr);
    EXPECT_NE(g_soundMgr->PlayWave("bare.wav", 0, 0, 0), 0);
    EXPECT_NE(g_soundMgr->PlayWave("chant.wav", 0, 0, 0), 0);
    EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*driver), 2);
    // Decoded at the first play: later plays use the decoded sound, not the file.
    files.clear();
    EXPECT_NE(g_soundMgr->PlayWave("chant.wav", 0, 0, 0), 0);
    EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*driver), 3);
}

TEST_F(SoundMgrThreads, NamesInTheSoundFolderOrNamingItBothResolve)
{
    files["data\\wav\\effect\\drop_blue.wav"] = files["data\\wav\\hit.wav"];
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    platform::AudioDriver* driver = g_soundMgr->Driver();
    ASSERT_NE(driver, nullptr);
    EXPECT_NE(g_soundMgr->PlayWave("effect\\drop_blue.wav", 0, 0, 0), 0);
    EXPECT_NE(g_soundMgr->PlayWave("wav\\effect\\drop_blue.wav", 0, 0, 0), 0);
    EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*driver), 2);
    // Only the sound folder is named so: other folders stay under it.
    EXPECT_EQ(g_soundMgr->PlayWave("wave\\effect\\drop_blue.wav", 0, 0, 0), 0);
    EXPECT_EQ(g_soundMgr->PlayWave("wav\\effect\\missing.wav", 0, 0, 0), 0);
}

TEST_F(SoundMgrThreads, SamplesRunOutAndModeZeroPlaysNothing)
{
    g_soundSettings.numSampleType = 2;
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    for (int i = 0; i < 16; ++i)
        EXPECT_NE(g_soundMgr->PlayWave("hit.wav", 0, 0, 0), 0);
    EXPECT_EQ(g_soundMgr->PlayWave("hit.wav", 0, 0, 0), 0);
    CSoundMgr::DestroyInstance();

    g_soundSettings.soundMode = 0;
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    EXPECT_EQ(g_soundMgr->Driver(), nullptr);
    EXPECT_EQ(g_soundMgr->PlayWave("hit.wav", 0, 0, 0), 0);
    EXPECT_EQ(g_soundMgr->PlayStream("bgm\\01.mp3", 1), 0);
}

TEST_F(SoundMgrThreads, PositionalModePlaysThroughTheProvider)
{
    g_soundSettings.soundMode = 2;
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    EXPECT_TRUE(g_soundMgr->HasProvider());
    EXPECT_NE(g_soundMgr->PlayWave("hit.wav", 30, 0, 0), 0);
    EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*g_soundMgr->Driver()), 1);
    g_soundMgr->SetListenerAngle(90.0f);
}

TEST_F(SoundMgrThreads, ListenerFacesTheCameraByTheDegreeTables)
{
    g_soundSettings.soundMode = 2;
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    platform::AudioDriver* driver = g_soundMgr->Driver();
    ASSERT_NE(driver, nullptr);
    // The front is (sine, minus cosine) of 180 minus the camera's whole degrees, from the
    // tables: past 180 degrees the angle turns negative and reads the negated halves.
    struct Case
    {
        float camera;
        int tableAngle;
    } cases[] = {{90.0f, 90}, {0.0f, 180}, {45.7f, 135}, {300.0f, -120}, {725.0f, -545}};
    for (const Case& c : cases)
    {
        g_soundMgr->SetListenerAngle(c.camera);
        const float x = SinDeg(c.tableAngle), z = -CosDeg(c.tableAngle);
        const float length = std::sqrt(x * x + z * z);
        float frontX = 0.0f, frontZ = 0.0f;
        TestAccess<platform::AudioDriver>::GetListenerFront(*driver, &frontX, &frontZ);
        EXPECT_FLOAT_EQ(frontX, x / length) << c.camera;
        EXPECT_FLOAT_EQ(frontZ, z / length) << c.camera;
    }
}

TEST_F(SoundMgrThreads, MusicIsRequestedEvenWhenSwitchedOffAndNotRestarted)
{
    ScopedTempFolder folder;
    const auto wave = testsupport::MakeWave(22050, 2, 2205);
    ASSERT_TRUE(folder.Write("BGM/01.wav", wave));
    ScopedWorkingFolder inFolder(folder.Path());
    ASSERT_TRUE(inFolder.Entered());
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    g_soundMgr->m_musicOn = 0;
    g_soundMgr->PlayBGM("bgm\\01.wav");
    EXPECT_EQ(g_soundMgr->RequestedMusic(), "bgm\\01.wav");
    EXPECT_EQ(g_soundMgr->PlayingMusic(), "");
    g_soundMgr->m_musicOn = 1;
    g_soundMgr->PlayBGM("bgm\\01.wav");
    EXPECT_EQ(g_soundMgr->PlayingMusic(), "bgm\\01.wav");
    EXPECT_TRUE(TestAccess<platform::AudioDriver>::HasStream(*g_soundMgr->Driver()));
    EXPECT_EQ(g_soundMgr->PlayStream(nullptr, 1), 0); // the same music: nothing
    g_soundMgr->StopStream();
    EXPECT_EQ(g_soundMgr->PlayStream(nullptr, 1), 1); // the requested music again
    EXPECT_TRUE(WaitUntil([] { return g_soundMgr->IsStreamDone(); }, 3000));
    // A missing file keeps the name, so asking again does not retry.
    EXPECT_EQ(g_soundMgr->PlayStream("bgm\\none.mp3", 1), 0);
    EXPECT_EQ(g_soundMgr->PlayStream("bgm\\none.mp3", 1), 0);
    EXPECT_FALSE(g_soundMgr->IsStreamDone());
    // A name outside the program folder is never opened.
    EXPECT_EQ(g_soundMgr->PlayStream("..\\..\\etc\\passwd", 1), 0);
}

// The fade thread steps by the injected clock: the volumes below are exact, and the test
// only waits for the thread to catch up with the time it was given.
TEST_F(SoundMgrThreads, FadesStepWithTheClockToTheLimitAndANewFadeStopsTheOld)
{
    testsupport::ManualClock clock(5000);
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    CSoundMgr& sound = *g_soundMgr;
    auto volumeBecomes = [&](int volume) { return WaitUntil([&] { return sound.GetStreamVolume() == volume; }); };

    sound.SetStreamVolume(0);
    sound.SetStreamVolumeLimit(10);
    sound.StartFadeIn();
    EXPECT_TRUE(volumeBecomes(1)); // the first step at once
    clock.Advance(4 * CSoundMgr::kFadeStepMs);
    EXPECT_TRUE(volumeBecomes(5));
    // The limit may change while the fade runs; the fade stops at the new one.
    sound.SetStreamVolumeLimit(7);
    clock.Advance(60 * CSoundMgr::kFadeStepMs);
    EXPECT_TRUE(WaitUntil([&] { return !sound.IsFading(); }));
    EXPECT_EQ(sound.GetStreamVolume(), 7);

    sound.SetStreamVolume(100);
    sound.StartFadeOut();
    clock.Advance(3 * CSoundMgr::kFadeStepMs);
    EXPECT_TRUE(volumeBecomes(96));
    sound.SetStreamVolumeLimit(127);
    sound.StartFadeIn(); // stops the fade-out first: the clock stands, so nothing moves but the new step
    EXPECT_TRUE(volumeBecomes(97));
    clock.Advance(2 * CSoundMgr::kFadeStepMs);
    EXPECT_TRUE(volumeBecomes(99));
    EXPECT_TRUE(sound.IsFading());

    // Shutting the sound down stops the running fade before the driver goes.
    sound.Shutdown();
    EXPECT_FALSE(sound.IsFading());
    EXPECT_EQ(sound.Driver(), nullptr);
    clock.Advance(10 * CSoundMgr::kFadeStepMs);
    EXPECT_EQ(sound.GetStreamVolume(), 99);

    // Destroying the manager stops a running fade too.
    sound.StartFadeOut();
    CSoundMgr::DestroyInstance();
    EXPECT_EQ(g_soundMgr, nullptr);
}

TEST(AudioDriverThreads, SamplesEndAndWavesConvertToTheOutputFormat)
{
    platform::AudioDriver driver;
    ASSERT_TRUE(driver.Open(22050, 16, 1));
    auto sound = std::make_shared<platform::PcmSound>();
    sound->samples.assign(4, 1270);
    sound->channels = 1;
    sound->rate = 22050;
    const int h2 = driver.AllocateSample(false);
    ASSERT_TRUE(driver.StartSample(h2, sound, 127));
    EXPECT_EQ(driver.GetSampleStatus(h2), platform::AudioDriver::SAMPLE_PLAYING);
    EXPECT_TRUE(WaitUntil([&] { return driver.GetSampleStatus(h2) == platform::AudioDriver::SAMPLE_DONE; }));
    platform::PcmSound decoded;
    const auto bytes = testsupport::MakeWave(11025, 2, 100, 500);
    ASSERT_TRUE(driver.DecodeWave(bytes.data(), bytes.size(), decoded));
    EXPECT_EQ(decoded.channels, 1);
    EXPECT_NEAR(static_cast<double>(decoded.samples.size()), 200.0, 8.0);
    const char truncated[] = "RIFF\x24\0\0\0WAVEfmt ";
    EXPECT_FALSE(driver.DecodeWave(truncated, sizeof truncated, decoded));
}
