#include "tools/sampledata/SampleReformArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"
#include "tools/sampledata/ArtCanvas.h"

#include <string>

namespace
{

// The reform window's back: a light body, the list's place on the right, a frame for
// each item picture and an arrow from the chosen item (right) to its result (left).
std::vector<uint8_t> ReformBack()
{
    ArtCanvas c(440, 260, 0xFFF2EFE6u);
    c.Rect(0, 0, 440, 17, 0xFF7090C0u);
    c.Frame(0, 0, 440, 260, 0xFF707880u);
    c.Frame(214, 20, 224, 194, 0xFFA0A8B0u);
    for (const auto& [x, y] : {std::pair{144, 50}, std::pair{54, 50}})
        c.Frame(x - 2, y - 2, 28, 28, 0xFF8090A0u);
    for (int i = 0; i < 6; ++i)
        c.Frame(30 + 69 * (i % 3) - 2, 140 + 50 * (i / 3) - 2, 28, 28, 0xFFB0B8C0u);
    c.Rect(90, 61, 48, 3, 0xFF506880u);
    for (int k = 0; k < 6; ++k)
        c.Rect(84 + k, 62 - k, 1, 1 + 2 * k, 0xFF506880u);
    c.Rect(6, 230, 428, 1, 0xFFC0C4C8u);
    return c.Bmp();
}

std::vector<uint8_t> Light(uint32_t fill, uint32_t rim)
{
    ArtCanvas c(12, 12, 0xFFFF00FFu);
    c.Rect(2, 0, 8, 12, fill);
    c.Rect(0, 2, 12, 8, fill);
    c.Frame(1, 1, 10, 10, rim);
    return c.Bmp();
}

std::vector<uint8_t> Arrow(bool next)
{
    ArtCanvas c(14, 14, 0xFFFF00FFu);
    for (int k = 0; k < 6; ++k)
        c.Rect(next ? 4 + k : 9 - k, 1 + k, 1, 12 - 2 * k, 0xFF506880u);
    return c.Bmp();
}

} // namespace

std::vector<SampleData::File> SampleReformArt::Files()
{
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    const std::string reform = ui + "ItemReform\\";
    const std::string repute = ui + "Reputation\\";
    std::vector<SampleData::File> files = {
        {reform + "bg_reform.bmp", ReformBack()},
        {reform + "btn_reform_item.bmp", fixtures::FramedBmp(208, 32, 0xFFF8F8F4u, 0xFFC0C4C8u)},
        {reform + "btn_reform_item_over.bmp", fixtures::FramedBmp(208, 32, 0xFFE8F0F8u, 0xFF90A8C0u)},
        {reform + "btn_reform_item_press.bmp", fixtures::FramedBmp(208, 32, 0xFFD0E0F0u, 0xFF6080A0u)},
        {repute + "bg_info.bmp", fixtures::FramedBmp(304, 80, 0xFFF4F6F8u, 0xFFA8B0B8u)},
        {repute + "bg_highlight.bmp", fixtures::FramedBmp(304, 80, 0xFFFFF0D8u, 0xFFD09050u)},
        {repute + "light_empty.bmp", Light(0xFFE4E4E4u, 0xFF909090u)},
        {repute + "light_blue.bmp", Light(0xFF5080E0u, 0xFF304880u)},
        {repute + "light_red.bmp", Light(0xFFE05050u, 0xFF803030u)},
        {repute + "arrow_prev.bmp", Arrow(false)},
        {repute + "arrow_next.bmp", Arrow(true)},
        {repute + "btn_search.bmp", fixtures::FramedBmp(42, 18, 0xFFD0DCE8u, 0xFF8090A0u)},
        {repute + "btn_search_over.bmp", fixtures::FramedBmp(42, 18, 0xFFE0ECF8u, 0xFF8090A0u)},
        {repute + "btn_search_press.bmp", fixtures::FramedBmp(42, 18, 0xFFB0BCC8u, 0xFF8090A0u)},
        {ui + "basic_interface\\notice_ruroze.bmp", fixtures::FramedBmp(64, 64, 0xFFF0D0C8u, 0xFFC89482u)},
    };
    return files;
}
