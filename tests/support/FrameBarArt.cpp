#include "tests/support/FrameBarArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/ImageWriters.h"

#include <cstdint>
#include <string>

void fixtures::AddFrameBarArt(DPakFixture& pak)
{
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\basic_interface\\";
    const struct
    {
        const char* name;
        int width, height;
        uint32_t colour, rim;
    } parts[] = {
        {"titlebar_left", 8, 17, 0xFF7090C0u, 0xFF405880u},  {"titlebar_mid", 16, 17, 0xFF7090C0u, 0xFF7090C0u},
        {"titlebar_right", 8, 17, 0xFF7090C0u, 0xFF405880u}, {"btnbar_left2", 8, 21, 0xFFC0C8D0u, 0xFF8090A0u},
        {"btnbar_mid2", 16, 21, 0xFFC0C8D0u, 0xFFC0C8D0u},   {"btnbar_right2", 8, 21, 0xFFC0C8D0u, 0xFF8090A0u},
    };
    for (const auto& part : parts)
        pak.Add(ui + part.name + ".bmp", FramedBmp(part.width, part.height, part.colour, part.rim), 0);
}
