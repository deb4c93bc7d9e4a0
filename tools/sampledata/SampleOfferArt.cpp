#include "tools/sampledata/SampleOfferArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"
#include "tools/sampledata/ArtCanvas.h"

#include <string>
#include <utility>

namespace
{

// The choice's back: the title band, the sets' column on the left and the items' on the
// right, and the button band under them.
std::vector<uint8_t> ChoiceBack()
{
    ArtCanvas c(387, 283, 0xFFF3F0E8u);
    c.Rect(0, 0, 387, 17, 0xFF8A9CB8u);
    c.Frame(12, 15, 163, 242, 0xFFB8B0A0u);
    c.Frame(171, 15, 204, 242, 0xFFB8B0A0u);
    c.Rect(0, 259, 387, 24, 0xFFE4DED0u);
    return c.Bmp();
}

// A row of a list: a framed band with a darker cell on its left for an item row.
std::vector<uint8_t> Row(int width, uint32_t fill, bool iconCell)
{
    ArtCanvas c(width, 32, fill);
    c.Frame(0, 0, width, 32, 0xFFA89C84u);
    if (iconCell)
        c.Frame(4, 4, 26, 26, 0xFFA89C84u);
    return c.Bmp();
}

} // namespace

std::vector<SampleData::File> SampleOfferArt::Files()
{
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    const std::string choice = ui + "selectpackage\\";
    std::vector<SampleData::File> files = {
        {choice + "bg_select.bmp", ChoiceBack()},
        {choice + "btn_set_list.bmp", Row(157, 0xFFFBF8F0u, false)},
        {choice + "btn_set_press.bmp", Row(157, 0xFFCFE0F6u, false)},
        {choice + "btn_set_empty.bmp", Row(157, 0xFFE6E2DAu, false)},
        {choice + "item_list.bmp", Row(198, 0xFFFBF8F0u, true)},
        {choice + "item_list_time.bmp", Row(198, 0xFFF6ECD2u, true)},
        {choice + "item_list_ranop.bmp", Row(198, 0xFFE6F2E0u, true)},
        {choice + "item_list_timeran.bmp", Row(198, 0xFFF2E2E6u, true)},
    };
    const uint32_t looks[3] = {0xFFE8D8B0u, 0xFFF4E8C8u, 0xFFD8C490u};
    for (const char* name : {"btn_select_", "btn_close_"})
        for (int state = 0; state < 3; ++state)
            files.push_back({choice + name + std::to_string(state) + ".bmp",
                             fixtures::FramedBmp(58, 20, looks[state], 0xFF7A6A40u)});
    // The tool's buttons: normal, "_a" under the mouse, "_b" pressed, "_c" disabled.
    const std::pair<const char*, int> buttons[] = {{"btn_search", 56}, {"btn_AddItem", 72}, {"btn_deleteItem", 72}};
    const std::pair<const char*, uint32_t> states[] = {
        {"", 0xFFD0DCEEu}, {"_a", 0xFFE0EAF8u}, {"_b", 0xFFB8C8E0u}, {"_c", 0xFFDADADAu}};
    for (const auto& [name, width] : buttons)
        for (const auto& [suffix, fill] : states)
            files.push_back({ui + name + suffix + ".bmp", fixtures::FramedBmp(width, 18, fill, 0xFF506880u)});
    // The guild storage log's pin buttons and its deposit and withdrawal marks.
    const std::string basic = ui + "basic_interface\\";
    // (The chat window's art has the unpinned button's other states.)
    for (const char* state : {"", "_a", "_b"})
        files.push_back({basic + "stickon" + state + ".bmp", fixtures::FramedBmp(14, 14, 0xFF90B0D8u, 0xFF506880u)});
    files.push_back({basic + "stickoff.bmp", fixtures::FramedBmp(14, 14, 0xFFD8E0ECu, 0xFF506880u)});
    files.push_back({basic + "in.bmp", fixtures::FramedBmp(12, 12, 0xFF50B060u, 0xFF306838u)});
    files.push_back({basic + "out.bmp", fixtures::FramedBmp(12, 12, 0xFFD05048u, 0xFF803028u)});
    return files;
}
