#include "tests/support/ScriptedEotDecoder.h"

extern "C"
{
#include <libeot/libeot.h>
}

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace
{

// The decoder a test installed; read in the decoder's child, which has a copy of it.
const testsupport::ScriptedEotDecoder* g_decoder = nullptr;
int g_gateRead = -1;
const std::vector<uint8_t>* g_font = nullptr;
const uint8_t* g_answer = nullptr;

template <typename Function>
Function Library(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

// The program's definitions come before the library's: the client's decoder calls these.
extern "C" enum EOTError EOT2ttf_buffer(const uint8_t* font, unsigned fontSize, struct EOTMetadata* metadataOut,
                                        uint8_t** fontOut, unsigned* fontSizeOut)
{
    if (!g_decoder)
    {
        using Decode = enum EOTError (*)(const uint8_t*, unsigned, struct EOTMetadata*, uint8_t**, unsigned*);
        return Library<Decode>("EOT2ttf_buffer")(font, fontSize, metadataOut, fontOut, fontSizeOut);
    }
    char mark = 0;
    while (read(g_gateRead, &mark, 1) < 0)
    {
    }
    auto* answer = static_cast<uint8_t*>(std::malloc(g_font->size()));
    std::memcpy(answer, g_font->data(), g_font->size());
    g_answer = answer;
    *fontOut = answer;
    *fontSizeOut = static_cast<unsigned>(g_font->size());
    return EOT_SUCCESS;
}

extern "C" void EOTfreeBuffer(const uint8_t* buffer)
{
    if (buffer && buffer == g_answer)
    {
        std::free(const_cast<uint8_t*>(buffer));
        g_answer = nullptr;
        return;
    }
    using Free = void (*)(const uint8_t*);
    Library<Free>("EOTfreeBuffer")(buffer);
}

namespace testsupport
{

ScriptedEotDecoder::ScriptedEotDecoder(std::vector<uint8_t> font) : m_font(std::move(font))
{
    if (pipe2(m_gate, O_CLOEXEC) != 0)
        return;
    g_gateRead = m_gate[0];
    g_font = &m_font;
    g_decoder = this;
}

ScriptedEotDecoder::~ScriptedEotDecoder()
{
    Release();
    g_decoder = nullptr;
    g_font = nullptr;
    g_gateRead = -1;
    for (int fd : m_gate)
        if (fd >= 0)
            close(fd);
}

void ScriptedEotDecoder::Release()
{
    if (m_released || m_gate[1] < 0)
        return;
    m_released = true;
    // One byte for each decode: more than any test starts.
    const std::vector<char> marks(512, 'x');
    (void)!write(m_gate[1], marks.data(), marks.size());
}

} // namespace testsupport
