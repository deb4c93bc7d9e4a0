#include "ui/CBinkPlayer.h"

#include "3dlib/CTexture.h"
#include "foundation/file/CFile.h"
#include "foundation/shell/ErrorBox.h"
#include "ui/CAvVideoLibrary.h"

#include <algorithm>
#include <cstring>

IVideoLibrary* CBinkPlayer::s_library = nullptr;

IVideoLibrary& CBinkPlayer::Library()
{
    static CAvVideoLibrary decoder;
    return s_library ? *s_library : decoder;
}

CBinkPlayer::CBinkPlayer() = default;

CBinkPlayer::~CBinkPlayer()
{
    Close();
}

bool CBinkPlayer::Open(const char* path, int loopMode, bool fromArchive)
{
    Close();
    if (!path)
        return false;
    if (fromArchive)
    {
        auto file = std::make_unique<CFile>();
        if (!file->Open(path, CFile::kModeRead, true, false) || file->GetSize() == 0 || !file->GetBuffer())
            return false;
        m_handle = Library().OpenMemory(reinterpret_cast<const uint8_t*>(file->GetBuffer()), file->GetSize(),
                                        kOpenFlags | kFromMemoryFlag);
        if (m_handle)
            m_file = std::move(file);
    }
    else
        m_handle = Library().Open(path, kOpenFlags);
    if (!m_handle)
    {
        ShowErrorBox(Library().GetError().c_str());
        return false;
    }
    m_loopMode = loopMode;
    m_state = kPlaying;
    return true;
}

bool CBinkPlayer::Advance()
{
    if (m_state != kPlaying || !m_handle)
        return false;
    if (m_handle->Wait())
        return false;
    m_handle->DoFrame();
    while (m_handle->ShouldSkip())
    {
        m_handle->NextFrame();
        m_handle->DoFrame();
    }
    if (m_handle->FrameNum() == m_handle->FrameCount())
    {
        if (m_loopMode == 0)
        {
            Close();
            m_state = kFinished;
            return false;
        }
        if (m_loopMode == 1)
            m_handle->SetFrameNum(0);
    }
    m_handle->NextFrame();
    return true;
}

bool CBinkPlayer::CopyToTexture(CTexture* texture)
{
    if (!texture || !m_handle)
        return false;
    const SSurfaceLockInfo lock = texture->Lock();
    if (!lock.locked || !lock.bits)
        return false;
    // The texture can be smaller than the video (a stand-in, or reduced texture detail):
    // only the part that fits is copied, row by row at the texture's pitch.
    if (const uint32_t* frame = m_handle->FramePixels(); frame && lock.bitsPerPixel == 32)
    {
        const int videoWidth = m_handle->Width();
        const size_t columns = static_cast<size_t>(std::clamp<int64_t>(
            std::min<int64_t>(videoWidth, lock.width), 0, lock.pitch > 0 ? lock.pitch / 4 : 0));
        const uint32_t rows = static_cast<uint32_t>(std::clamp<int64_t>(m_handle->Height(), 0, lock.height));
        for (uint32_t y = 0; y < rows && columns > 0; ++y)
            std::memcpy(lock.bits + static_cast<size_t>(y) * static_cast<size_t>(lock.pitch),
                        frame + static_cast<size_t>(y) * static_cast<size_t>(videoWidth), columns * 4);
    }
    texture->Unlock();
    RECT rect{0, 0, static_cast<int32_t>(lock.width), static_cast<int32_t>(lock.height)};
    texture->UpdateMipmaps(rect);
    return true;
}

void CBinkPlayer::Close()
{
    m_handle.reset();
    if (m_file)
    {
        m_file->Close();
        m_file.reset();
    }
}
