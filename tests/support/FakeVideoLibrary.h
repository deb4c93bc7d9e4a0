#pragma once

#include "tests/support/CBinkPlayerAccess.h"
#include "ui/CBinkPlayer.h"
#include "ui/IVideoLibrary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testsupport
{

// A video library whose videos are made up here: a video of a known size and frame
// count, every frame due at once unless told to wait, pixels that name their frame and
// place (0xFF000000 | frame << 16 | y << 8 | x). Installed as the players' library while
// it lives. Only names in `videos` open.
class FakeVideoLibrary final : public IVideoLibrary
{
public:
    struct Video
    {
        std::string name;
        int width = 4;
        int height = 2;
        uint32_t frames = 3;
    };
    struct Record
    {
        std::string opened;
        uint32_t flags = 0;
        size_t memoryBytes = 0;
        std::vector<uint32_t> decoded;
        std::vector<int> volumes;
        bool paused = false;
        bool closed = false;
    };

    class Stream final : public IVideoStream
    {
    public:
        Stream(const Video& video, std::shared_ptr<Record> record, FakeVideoLibrary& owner)
            : m_video(video), m_record(std::move(record)), m_owner(owner)
        {
        }
        ~Stream() override { m_record->closed = true; }
        int Width() const override { return m_video.width; }
        int Height() const override { return m_video.height; }
        uint32_t FrameCount() const override { return m_video.frames; }
        uint32_t FrameNum() const override { return m_current; }
        void SetFrameNum(uint32_t frame) override { m_current = frame; }
        bool Wait() override
        {
            if (m_owner.waits > 0)
            {
                --m_owner.waits;
                return true;
            }
            return false;
        }
        void DoFrame() override
        {
            m_record->decoded.push_back(m_current);
            m_pixels.assign(static_cast<size_t>(m_video.width) * static_cast<size_t>(m_video.height), 0);
            for (int y = 0; y < m_video.height; ++y)
                for (int x = 0; x < m_video.width; ++x)
                    m_pixels[static_cast<size_t>(y * m_video.width + x)] =
                        0xFF000000u | (m_current << 16) | static_cast<uint32_t>(y << 8) | static_cast<uint32_t>(x);
        }
        bool ShouldSkip() override
        {
            if (m_owner.lateFrames > 0)
            {
                --m_owner.lateFrames;
                return true;
            }
            return false;
        }
        void NextFrame() override { ++m_current; }
        const uint32_t* FramePixels() const override { return m_pixels.empty() ? nullptr : m_pixels.data(); }
        void SetVolume(int /*track*/, int volume) override { m_record->volumes.push_back(volume); }
        void Pause(bool pause) override { m_record->paused = pause; }
        bool Paused() const override { return m_record->paused; }

    private:
        Video m_video;
        std::shared_ptr<Record> m_record;
        FakeVideoLibrary& m_owner;
        uint32_t m_current = 1;
        std::vector<uint32_t> m_pixels;
    };

    FakeVideoLibrary() { TestAccess<CBinkPlayer>::SetLibrary(this); }
    ~FakeVideoLibrary() override { TestAccess<CBinkPlayer>::SetLibrary(nullptr); }
    FakeVideoLibrary(const FakeVideoLibrary&) = delete;
    FakeVideoLibrary& operator=(const FakeVideoLibrary&) = delete;

    std::unique_ptr<IVideoStream> Open(const char* path, uint32_t flags) override
    {
        return Make(path ? path : "", flags, 0);
    }
    std::unique_ptr<IVideoStream> OpenMemory(const uint8_t* bytes, size_t size, uint32_t flags) override
    {
        // A video read from the archives holds its own name as its bytes.
        return Make(std::string(reinterpret_cast<const char*>(bytes), size), flags, size);
    }
    std::string GetError() const override { return "no such video"; }

    std::vector<Video> videos;
    // Every open that succeeded, in order.
    std::vector<std::shared_ptr<Record>> opened;
    int waits = 0;
    int lateFrames = 0;

private:
    std::unique_ptr<IVideoStream> Make(const std::string& name, uint32_t flags, size_t bytes)
    {
        for (const Video& v : videos)
            if (v.name == name)
            {
                auto record = std::make_shared<Record>();
                record->opened = name;
                record->flags = flags;
                record->memoryBytes = bytes;
                opened.push_back(record);
                return std::make_unique<Stream>(v, record, *this);
            }
        return nullptr;
    }
};

} // namespace testsupport
