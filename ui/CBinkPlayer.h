#pragma once

#include "platform/system/TestAccess.h"
#include "ui/IVideoLibrary.h"

#include <cstdint>
#include <memory>

class CFile;
class CTexture;

// Plays one video: opened from a disk path or from a file read through the archives, a
// frame decoded whenever the video's clock says one is due, each new frame copied into
// a texture, and at the last frame either the end (play once) or the first frame again.
class CBinkPlayer
{
public:
    static constexpr uint32_t kOpenFlags = 0x00104000;
    static constexpr uint32_t kFromMemoryFlag = 0x04000000;
    static constexpr int kClosed = 0;
    static constexpr int kPlaying = 1;
    static constexpr int kFinished = 2;

    // The library every player opens its videos with: the build's own unless the tests
    // put another in its place.
    static IVideoLibrary& Library();

    CBinkPlayer();
    ~CBinkPlayer();
    CBinkPlayer(const CBinkPlayer&) = delete;
    CBinkPlayer& operator=(const CBinkPlayer&) = delete;

    // Closes any open video first. From the archives the file is read whole under
    // "data\" and played from memory; a file that cannot be read fails without a box, a
    // video the library refuses shows the library's text in an error box.
    bool Open(const char* path, int loopMode, bool fromArchive);
    // True when a new frame was decoded and is ready to copy.
    bool Advance();
    // Copies the current frame into the texture, clipped to what the texture holds.
    bool CopyToTexture(CTexture* texture);
    void Close();

    int GetState() const { return m_state; }
    int GetLoopMode() const { return m_loopMode; }
    // The open video, or null.
    IVideoStream* GetHandle() const { return m_handle.get(); }

private:
    template <class> friend struct ::TestAccess;

    static IVideoLibrary* s_library; // null: the build's own

    std::unique_ptr<IVideoStream> m_handle;
    int m_state = kClosed;
    int m_loopMode = 0;
    std::unique_ptr<CFile> m_file;
};
