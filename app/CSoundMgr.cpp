#include "app/CSoundMgr.h"
#include "foundation/math/DegreeTables.h"
#include "foundation/shell/CShellHooks.h"

#include "platform/fs/Path.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "resource/CWave.h"

#include <chrono>
#include <cmath>

SoundSettings g_soundSettings;
CSoundMgr* g_soundMgr = nullptr;

namespace
{

bool LoadBytes(const std::string& name, std::string& bytes)
{
    return g_shellHooks.files.load && g_shellHooks.files.load(name, bytes);
}

} // namespace

bool CSoundMgr::CreateInstance()
{
    if (g_soundMgr)
        return false;
    auto* mgr = new CSoundMgr;
    if (!mgr->Init())
    {
        delete mgr;
        return false;
    }
    g_soundMgr = mgr;
    return true;
}

void CSoundMgr::DestroyInstance()
{
    CSoundMgr* mgr = g_soundMgr;
    g_soundMgr = nullptr;
    delete mgr;
}

CSoundMgr::~CSoundMgr()
{
    // Stops the fade thread before anything it touches goes.
    Shutdown();
}

int CSoundMgr::DistanceVolume(float x, float y, float z, int maxDistance, int minDistance, int volume, float factor)
{
    const float horizontal = std::sqrt(x * x + z * z);
    const float distance = std::sqrt(y * y + horizontal * horizontal);
    if (distance >= static_cast<float>(maxDistance))
        return -1;
    int v = volume;
    if (distance > static_cast<float>(minDistance))
        v = static_cast<int>(static_cast<float>(volume) * static_cast<float>(minDistance) / distance);
    return static_cast<int>(static_cast<float>(v) * factor);
}

bool CSoundMgr::Init()
{
    for (int& h : m_samples)
        h = -1;
    for (int& h : m_positional)
        h = -1;
    m_plainCount = m_positionalCount = 0;
    m_has3DProvider = m_hasListener = false;
    m_ready = false;
    const SoundSettings& s = g_soundSettings;
    if (s.soundMode == 0)
    {
        m_ready = true;
        return true;
    }
    m_sampleCount = s.numSampleType == 0 ? 48 : (s.numSampleType == 1 ? 32 : 16);
    const int channels = s.soundMode == 1 ? 1 : 2;
    const int rate = s.digitalRateType == 0 ? 22050 : (s.digitalRateType == 1 ? 11025 : 8000);
    const int bits = s.digitalBitsType == 0 ? 16 : 8;
    m_driver = std::make_unique<platform::AudioDriver>();
    if (!m_driver->Open(rate, bits, channels))
    {
        m_driver.reset();
        return false;
    }
    StopStream();
    if (s.soundMode == 1)
    {
        for (int i = 0; i < m_sampleCount; ++i)
        {
            const int h = m_driver->AllocateSample(false);
            if (h < 0)
                break;
            m_samples[m_plainCount++] = h;
        }
    }
    else
    {
        // The one positional provider of the driver.
        g_soundSettings.providerName = kProviderName;
        m_has3DProvider = true;
        m_hasListener = true;
        for (int i = 0; i < m_sampleCount; ++i)
        {
            const int h = m_driver->AllocateSample(true);
            if (h < 0)
                break;
            m_positional[m_positionalCount++] = h;
        }
    }
    m_ready = true;
    return true;
}

void CSoundMgr::Shutdown()
{
    // A running fade still sets the stream volume on the driver about to go.
    StopFade();
    if (!m_driver)
        return;
    for (int i = 0; i < m_positionalCount; ++i)
        m_driver->ReleaseSample(m_positional[i]);
    m_positionalCount = 0;
    m_has3DProvider = m_hasListener = false;
    m_playingName.clear();
    m_driver->CloseStream();
    m_streamOpen = false;
    for (int i = 0; i < m_plainCount; ++i)
        m_driver->ReleaseSample(m_samples[i]);
    m_plainCount = 0;
    m_driver->Close();
    m_driver.reset();
    m_waves.clear();
}

std::shared_ptr<const platform::PcmSound> CSoundMgr::LoadWave(const std::string& name)
{
    auto it = m_waves.find(name);
    if (it != m_waves.end())
        return it->second;
    std::string bytes;
    // Names are relative to the sound folder; a few callers name the folder themselves
    // ("wav\..."), which then resolves under the data folder too.
    const bool namesFolder = name.size() > 4 && (name[0] | 0x20) == 'w' && (name[1] | 0x20) == 'a' &&
                             (name[2] | 0x20) == 'v' && name[3] == '\\';
    if (!LoadBytes("data\\wav\\" + name, bytes) && !(namesFolder && LoadBytes("data\\" + name, bytes)) &&
        !LoadBytes(name, bytes))
        return nullptr;
    // The wave resource decodes what the driver cannot (MPEG audio, bare or inside a
    // wave) once; the driver then converts the image to its own rate and channels.
    CWave wave;
    if (!wave.LoadFromMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
        return nullptr;
    auto sound = std::make_shared<platform::PcmSound>();
    if (!m_driver->DecodeWave(wave.GetData().data(), wave.GetData().size(), *sound))
        return nullptr;
    m_waves[name] = sound;
    return sound;
}

int CSoundMgr::PlayWave(const char* name, float x, float y, float z, int maxDistance, int minDistance,
                        float volumeFactor)
{
    if (g_soundSettings.soundMode == 0 || !m_effectsOn || !m_driver || !name)
        return 0;
    if (m_buttonSoundOnly && std::string(name) != platform::AcpLiteral("버튼소리.wav"))
        return 1;
    auto sound = LoadWave(name);
    if (!sound)
        return 0;
    if (g_soundSettings.soundMode == 1 || !m_has3DProvider)
    {
        if (g_soundSettings.soundMode != 1)
        {
            maxDistance = 250;
            minDistance = 40;
            volumeFactor = 1.0f;
        }
        const int volume = DistanceVolume(x, y, z, maxDistance, minDistance, m_soundVolume, volumeFactor);
        if (volume < 0)
            return 0;
        for (int i = 0; i < m_plainCount; ++i)
        {
            if (m_driver->GetSampleStatus(m_samples[i]) == platform::AudioDriver::SAMPLE_DONE)
                return m_driver->StartSample(m_samples[i], sound, volume) ? 1 : 0;
        }
        return 0;
    }
    const int volume = static_cast<int>(static_cast<float>(m_sound3DVolume) * volumeFactor);
    for (int i = 0; i < m_positionalCount; ++i)
    {
        if (m_driver->GetSampleStatus(m_positional[i]) == platform::AudioDriver::SAMPLE_DONE)
            return m_driver->StartPositionalSample(m_positional[i], sound, volume, x, y, z,
                                                   static_cast<float>(maxDistance), static_cast<float>(minDistance))
                       ? 1
                       : 0;
    }
    return 0;
}

bool CSoundMgr::OpenStream(const std::string& name)
{
    // Music is read from the disk beside the program, never from the archives.
    m_streamOpen = m_driver && m_driver->OpenStream(platform::Path::ToHost(name));
    return m_streamOpen;
}

void CSoundMgr::PlayBGM(const std::string& name)
{
    m_requestedName = name;
    if (m_musicOn && g_soundSettings.soundMode != 0 && m_requestedName != m_playingName)
    {
        StopStream();
        m_playingName = m_requestedName;
        if (OpenStream(m_playingName))
        {
            m_driver->SetStreamVolume(m_streamVolume);
            m_driver->SetStreamLoopCount(0);
            m_driver->StartStream();
        }
    }
    if (m_has3DProvider)
        m_roomTypeSupported = false;
}

int CSoundMgr::PlayStream(const char* name, int loopCount)
{
    if (g_soundSettings.soundMode == 0)
        return 0;
    const std::string wanted = name ? std::string(name) : m_requestedName;
    if (wanted == m_playingName)
        return 0;
    StopStream();
    m_playingName = wanted;
    if (!OpenStream(m_playingName))
        return 0;
    m_driver->SetStreamVolume(m_streamVolume);
    m_driver->SetStreamLoopCount(loopCount);
    m_driver->StartStream();
    return 1;
}

void CSoundMgr::StopStream()
{
    m_playingName.clear();
    if (m_driver)
        m_driver->CloseStream();
    m_streamOpen = false;
}

bool CSoundMgr::IsStreamDone() const
{
    return g_soundSettings.soundMode != 0 && m_streamOpen && m_driver && m_driver->IsStreamDone();
}

void CSoundMgr::PauseStream(bool pause)
{
    if (m_driver)
        m_driver->PauseStream(pause);
}

void CSoundMgr::StopAllSamples()
{
    if (!m_driver)
        return;
    for (int i = 0; i < m_plainCount; ++i)
        m_driver->StopSample(m_samples[i]);
    for (int i = 0; i < m_positionalCount; ++i)
        m_driver->StopSample(m_positional[i]);
}

void CSoundMgr::SetStreamVolume(int volume)
{
    m_streamVolume = Clamp(volume);
    if (m_driver)
        m_driver->SetStreamVolume(m_streamVolume);
}

void CSoundMgr::SetListenerAngle(float degrees)
{
    if (!m_hasListener || !m_driver)
        return;
    // The degree tables give the sine and cosine; an angle above 180 reads their negated
    // halves.
    const int a = 180 - static_cast<int>(degrees);
    m_driver->SetListenerFront(SinDeg(a), 0.0f, -CosDeg(a));
}

void CSoundMgr::SetRoomType(int /*type*/)
{
    // The driver has no room types.
    if (m_has3DProvider)
        m_roomTypeSupported = false;
}

void CSoundMgr::StopFade()
{
    {
        std::lock_guard<std::mutex> lock(m_fadeLock);
        m_fadeStop = true;
    }
    m_fadeWake.notify_all();
    if (m_fadeThread.joinable())
        m_fadeThread.join();
    std::lock_guard<std::mutex> lock(m_fadeLock);
    m_fadeStop = false;
    m_fadeRunning = false;
}

void CSoundMgr::RunFade(bool fadeIn, uint32_t start)
{
    // Steps are due by the platform clock from the moment the fade was asked for, the
    // first at once; a late wake-up catches up on the steps it missed, so a fade from 100
    // to 0 takes one second however the thread is scheduled.
    int done = 0;
    bool ended = false;
    for (;;)
    {
        const uint32_t due = (platform::Clock::Milliseconds() - start) / kFadeStepMs + 1;
        for (; !ended && done < kFadeMaxSteps && static_cast<uint32_t>(done) < due; ++done)
        {
            const int volume = m_streamVolume.load();
            ended = fadeIn ? volume >= m_streamVolumeLimit.load() : volume <= 0;
            if (!ended)
                SetStreamVolume(volume + (fadeIn ? 1 : -1));
        }
        if (ended || done >= kFadeMaxSteps)
            break;
        std::unique_lock<std::mutex> lock(m_fadeLock);
        if (m_fadeWake.wait_for(lock, std::chrono::milliseconds(kFadeStepMs), [this] { return m_fadeStop; }))
            break;
    }
    m_fadeRunning = false;
}

void CSoundMgr::StartFadeIn()
{
    StopFade();
    m_fadeRunning = true;
    m_fadeThread = std::thread([this, start = platform::Clock::Milliseconds()] { RunFade(true, start); });
}

void CSoundMgr::StartFadeOut()
{
    StopFade();
    m_fadeRunning = true;
    m_fadeThread = std::thread([this, start = platform::Clock::Milliseconds()] { RunFade(false, start); });
}
