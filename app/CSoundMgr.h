#pragma once

#include "platform/sound/AudioDriver.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// Sound settings from the client's registry key, read at start-up.
struct SoundSettings
{
    int soundMode = 1;       // 0 off, 1 plain samples, 2 positional samples
    int speakerType = 0;
    int digitalRateType = 0; // 0 22,050 Hz, 1 11,025 Hz, else 8,000 Hz
    int digitalBitsType = 0; // 0 16 bits, else 8 bits
    int numSampleType = 2;   // 0 48 samples, 1 32, else 16
    std::string providerName;
};

extern SoundSettings g_soundSettings;

// Every sound of the client: short effect sounds placed relative to the listener, one
// music stream, and music volume fades on a worker thread. The fade thread touches only
// the two stream volumes (atomics) and the driver's stream volume (the driver locks
// itself); everything else is the main thread's. Shutdown stops the fade before the
// driver goes.
class CSoundMgr
{
public:
    static constexpr int kMaxSamples = 48;
    // A fade moves the stream volume by one every this many milliseconds of the
    // platform clock, for at most kFadeMaxSteps steps.
    static constexpr uint32_t kFadeStepMs = 10;
    static constexpr int kFadeMaxSteps = 1000;
    static constexpr const char* kProviderName = "Miles Fast 2D Positional Audio";

    static bool CreateInstance();
    static void DestroyInstance();

    virtual ~CSoundMgr();

    bool Init();
    void Shutdown();

    int PlayWave(const char* name, float x, float y, float z, int maxDistance = 250, int minDistance = 40,
                 float volumeFactor = 1.0f);
    void PlayBGM(const std::string& name);
    int PlayStream(const char* name, int loopCount);
    void StopStream();
    bool IsStreamDone() const;
    void PauseStream(bool pause);
    void StopAllSamples();
    void StartFadeIn();
    void StartFadeOut();
    bool IsFading() const { return m_fadeRunning.load(); }

    int GetStreamVolume() const { return m_streamVolume.load(); }
    void SetStreamVolume(int volume);
    void SetStreamVolumeLimit(int volume) { m_streamVolumeLimit.store(Clamp(volume)); }
    int GetStreamVolumeLimit() const { return m_streamVolumeLimit.load(); }
    void SetSoundVolume(int volume) { m_soundVolume = Clamp(volume); }
    int GetSoundVolume() const { return m_soundVolume; }
    void Set3DSoundVolume(int volume) { m_sound3DVolume = Clamp(volume); }
    int Get3DSoundVolume() const { return m_sound3DVolume; }
    void SetListenerAngle(float degrees);
    void SetRoomType(int type);

    // Switches.
    int m_effectsOn = 1;
    int m_buttonSoundOnly = 0;
    int m_musicOn = 1;
    // Set once a one-time stream took the map music's place: when that stream ends the
    // game mode clears it and starts the map's music again.
    int m_musicRestart = 0;

    const std::string& PlayingMusic() const { return m_playingName; }
    const std::string& RequestedMusic() const { return m_requestedName; }
    int SampleCount() const { return m_sampleCount; }
    bool HasProvider() const { return m_has3DProvider; }
    bool IsReady() const { return m_ready; }
    platform::AudioDriver* Driver() { return m_driver.get(); }

    // Mode-1 volume of a sound at (x, y, z), or -1 when it is too far to be heard.
    static int DistanceVolume(float x, float y, float z, int maxDistance, int minDistance, int volume, float factor);
    static int Clamp(int volume) { return volume < 0 ? 0 : (volume > 127 ? 127 : volume); }

private:
    CSoundMgr() = default;
    void StopFade();
    void RunFade(bool fadeIn, uint32_t start);
    std::shared_ptr<const platform::PcmSound> LoadWave(const std::string& name);
    bool OpenStream(const std::string& name);

    std::thread m_fadeThread;
    // Set under m_fadeLock so that a fade waiting for its next step wakes at once.
    bool m_fadeStop = false;
    std::mutex m_fadeLock;
    std::condition_variable m_fadeWake;
    std::atomic<bool> m_fadeRunning{false};
    bool m_ready = false;
    std::unique_ptr<platform::AudioDriver> m_driver;
    bool m_streamOpen = false;
    int m_samples[kMaxSamples] = {};
    int m_positional[kMaxSamples] = {};
    int m_plainCount = 0, m_positionalCount = 0;
    // The fade-in's target: written by the main thread while a fade reads it.
    std::atomic<int> m_streamVolumeLimit{100};
    std::atomic<int> m_streamVolume{100};
    int m_soundVolume = 100;
    int m_sampleCount = 16;
    std::string m_playingName, m_requestedName;
    int m_sound3DVolume = 100;
    bool m_has3DProvider = false;
    bool m_hasListener = false;
    bool m_roomTypeSupported = false;
    std::map<std::string, std::shared_ptr<const platform::PcmSound>> m_waves;
};

extern CSoundMgr* g_soundMgr;
