#pragma once

#include <cstdint>
#include <vector>

namespace testsupport
{

// Takes the place of the library decoder of compressed embedded fonts in the test program
// while it lives: each decode (in the decoder's child process) waits until the test
// releases it, as a decoder that hangs on its input does, then answers the given plain
// font. Without one the library decodes.
class ScriptedEotDecoder
{
public:
    explicit ScriptedEotDecoder(std::vector<uint8_t> font);
    ~ScriptedEotDecoder();
    ScriptedEotDecoder(const ScriptedEotDecoder&) = delete;
    ScriptedEotDecoder& operator=(const ScriptedEotDecoder&) = delete;

    // Lets every decode, waiting or to come, go on.
    void Release();

private:
    int m_gate[2] = {-1, -1};
    std::vector<uint8_t> m_font;
    bool m_released = false;
};

} // namespace testsupport
