#include "contents/CCaptchaPicture.h"

#include <zlib.h>

#include <cstring>

CCaptchaPicture g_macroDetectorPicture;
CCaptchaPicture g_captchaPreviewPicture;
CCaptchaPicture g_captchaRegisterPicture;

CCaptchaPicture::Key CCaptchaPicture::MakeKey(const uint8_t key[4])
{
    Key k{};
    if (key)
        std::memcpy(k.data(), key, k.size());
    return k;
}

void CCaptchaPicture::Reset()
{
    m_key = {};
    m_keySet = false;
    m_expected = 0;
    m_broken = false;
    m_stream.clear();
    m_picture.clear();
}

void CCaptchaPicture::Begin(const Key& key, int length)
{
    m_key = key;
    m_keySet = true;
    m_expected = length > 0 ? static_cast<size_t>(length) : 0;
    m_broken = false;
    m_stream.clear();
    m_stream.reserve(m_expected);
    m_picture.clear();
}

bool CCaptchaPicture::Append(const uint8_t* chunk, size_t size)
{
    if (!chunk || m_broken)
        return false;
    if (size > kChunkSize || size > m_expected - m_stream.size())
    {
        m_broken = true;
        m_stream.clear();
        m_picture.clear();
        return false;
    }
    m_stream.insert(m_stream.end(), chunk, chunk + size);
    return IsComplete();
}

bool CCaptchaPicture::Expand()
{
    m_picture.clear();
    if (!IsComplete())
        return false;
    std::vector<uint8_t> picture(kPictureSize);
    uLongf size = static_cast<uLongf>(picture.size());
    if (uncompress(picture.data(), &size, m_stream.data(), static_cast<uLong>(m_stream.size())) != Z_OK || size == 0)
        return false;
    picture.resize(size);
    m_picture = std::move(picture);
    return true;
}
