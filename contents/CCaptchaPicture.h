#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A captcha picture as it travels: a compressed stream of a stated length, named by a
// 4-byte key, received in chunks. Once every byte is in, it expands to the picture of
// 39,600 bytes that the captcha windows show.
class CCaptchaPicture
{
public:
    // The largest picture the windows take, and the largest chunk of a transfer.
    static constexpr size_t kPictureSize = 39600;
    static constexpr size_t kChunkSize = 1024;
    using Key = std::array<uint8_t, 4>;

    static Key MakeKey(const uint8_t key[4]);

    // Forgets the key, the bytes and the picture.
    void Reset();
    // Starts receiving a stream of that length under the key; bytes received so far go.
    void Begin(const Key& key, int length);
    // All four bytes are compared: the key is binary, and a comparison that stopped at a 0
    // byte would take any key beginning with 0 for any other such key and mix the chunks
    // of two pictures.
    bool HasKey(const Key& key) const { return m_keySet && m_key == key; }
    // Appends a chunk. A chunk larger than kChunkSize or running past the stated length
    // breaks the transfer: its bytes are dropped and nothing more is taken until the next
    // Begin. True when the stream is complete after it.
    bool Append(const uint8_t* chunk, size_t size);
    bool IsBroken() const { return m_broken; }
    bool IsComplete() const { return m_expected > 0 && m_stream.size() == m_expected; }
    // Whether every announced byte is in, an announced length of 0 included.
    bool ReachedLength() const { return m_keySet && !m_broken && m_stream.size() == m_expected; }
    // Expands a complete stream; false (and no picture) when it does not expand, or not
    // into kPictureSize bytes.
    bool Expand();

    const Key& GetKey() const { return m_key; }
    const std::vector<uint8_t>& Stream() const { return m_stream; }
    const std::vector<uint8_t>& Picture() const { return m_picture; }
    // The stream to send as it stands (the picture a registration uploads).
    void SetStream(const std::vector<uint8_t>& stream) { m_stream = stream; }

private:
    Key m_key{};
    bool m_keySet = false;
    size_t m_expected = 0;
    bool m_broken = false;
    std::vector<uint8_t> m_stream;
    std::vector<uint8_t> m_picture;
};

// The pictures of the macro detector window, the captcha preview window, and the one the
// captcha registration window holds for upload.
extern CCaptchaPicture g_macroDetectorPicture;
extern CCaptchaPicture g_captchaPreviewPicture;
extern CCaptchaPicture g_captchaRegisterPicture;
