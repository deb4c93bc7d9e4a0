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

// The preview's back: a title band, a stage the character stands on and the button band.
std::vector<uint8_t> PreviewBack()
{
    ArtCanvas c(280, 260, 0xFFEDE8DFu);
    c.Rect(0, 0, 280, 18, 0xFFB89A6Eu);
    c.Rect(20, 30, 240, 190, 0xFFDCE4EAu);
    c.Frame(20, 30, 240, 190, 0xFFA8B4BEu);
    c.Rect(70, 176, 140, 18, 0xFFC4CCD2u);
    c.Rect(0, 224, 280, 36, 0xFFE2D8C8u);
    return c.Bmp();
}

// A round-arrow button: a framed square with a triangle pointing left or right.
std::vector<uint8_t> TurnArrow(bool left, uint32_t fill)
{
    ArtCanvas c(22, 22, fill);
    c.Frame(0, 0, 22, 22, 0xFF7A5A30u);
    for (int i = 0; i < 6; ++i)
    {
        const int x = left ? 7 + i : 14 - i;
        c.Rect(x, 11 - i, 1, 2 * i + 1, 0xFF5A4020u);
    }
    return c.Bmp();
}

} // namespace

std::vector<SampleData::File> SampleSwapArt::Files()
{
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스");
    const std::string folder = ui + "\\swap_equipment\\";
    const std::string preview = ui + "\\equip_preview\\";
    return {
        {folder + "equipwin_bg2_change.bmp", SwapBack(0xFFB89A6Eu)},
        {folder + "equipwin_special_change.bmp", SwapBack(0xFF8A7AB8u)},
        {folder + "btn_change2_normal.bmp", fixtures::FramedBmp(96, 20, 0xFFF0D89Cu, 0xFF7A5A30u)},
        {folder + "btn_change2_over.bmp", fixtures::FramedBmp(96, 20, 0xFFF8E6B8u, 0xFF7A5A30u)},
        {folder + "btn_change2_press.bmp", fixtures::FramedBmp(96, 20, 0xFFE0C27Cu, 0xFF7A5A30u)},
        {folder + "btn_change2_disable.bmp", fixtures::FramedBmp(96, 20, 0xFFDADADAu, 0xFF969696u)},
        {preview + "bg_mounting2.bmp", PreviewBack()},
        {preview + "chr_arrow_rotate_l_out.bmp", TurnArrow(true, 0xFFF0D89Cu)},
        {preview + "chr_arrow_rotate_l_over.bmp", TurnArrow(true, 0xFFF8E6B8u)},
        {preview + "chr_arrow_rotate_l_press.bmp", TurnArrow(true, 0xFFE0C27Cu)},
        {preview + "chr_arrow_rotate_r_out.bmp", TurnArrow(false, 0xFFF0D89Cu)},
        {preview + "chr_arrow_rotate_r_over.bmp", TurnArrow(false, 0xFFF8E6B8u)},
        {preview + "chr_arrow_rotate_r_press.bmp", TurnArrow(false, 0xFFE0C27Cu)},
    };
}
