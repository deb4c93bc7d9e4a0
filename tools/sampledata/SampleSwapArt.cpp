#include "tools/sampledata/SampleSwapArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"
#include "tools/sampledata/ArtCanvas.h"

#include <string>

namespace
{

// A panel back: the title band, the two columns of slot rows and the figure's box.
std::vector<uint8_t> SwapBack(uint32_t band)
{
    ArtCanvas c(280, 179, 0xFFF6F3EEu);
    c.Rect(0, 0, 280, 20, band);
    for (int row = 0; row < 5; ++row)
    {
        const int y = 22 + 26 * row;
        c.Frame(5, y, 101, 25, 0xFFC8BCA8u);
        c.Frame(170, y, 104, 25, 0xFFC8BCA8u);
    }
    c.Frame(112, 28, 58, 25, 0xFFC8BCA8u);
    c.Rect(0, 150, 280, 29, 0xFFE8E0D2u);
    return c.Bmp();
}

} // namespace

std::vector<SampleData::File> SampleSwapArt::Files()
{
    const std::string folder = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\swap_equipment\\";
    return {
        {folder + "equipwin_bg2_change.bmp", SwapBack(0xFFB89A6Eu)},
        {folder + "equipwin_special_change.bmp", SwapBack(0xFF8A7AB8u)},
        {folder + "btn_change2_normal.bmp", fixtures::FramedBmp(96, 20, 0xFFF0D89Cu, 0xFF7A5A30u)},
        {folder + "btn_change2_over.bmp", fixtures::FramedBmp(96, 20, 0xFFF8E6B8u, 0xFF7A5A30u)},
        {folder + "btn_change2_press.bmp", fixtures::FramedBmp(96, 20, 0xFFE0C27Cu, 0xFF7A5A30u)},
        {folder + "btn_change2_disable.bmp", fixtures::FramedBmp(96, 20, 0xFFDADADAu, 0xFF969696u)},
    };
}
