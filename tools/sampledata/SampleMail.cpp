#include "tools/sampledata/SampleMail.h"

#include "platform/text/CodePage.h"
#include "tools/sampledata/SampleCaptions.h"
#include "tests/support/ImageWriters.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

constexpr uint32_t kSampleMailPaper = 0xFFF4EEE2u;
constexpr uint32_t kSampleMailInk = 0xFF8C6A50u;
constexpr uint32_t kSampleMailBand = 0xFFC9A27Eu;

std::vector<uint32_t> SampleMailCanvas(int width, int height, uint32_t fill)
{
    return std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

void SampleMailRect(std::vector<uint32_t>& pixels, int width, int x, int y, int w, int h, uint32_t colour)
{
    const int height = static_cast<int>(pixels.size()) / width;
    for (int row = std::max(y, 0); row < std::min(y + h, height); ++row)
        for (int col = std::max(x, 0); col < std::min(x + w, width); ++col)
            pixels[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)] = colour;
}

void SampleMailFrame(std::vector<uint32_t>& pixels, int width, int x, int y, int w, int h, uint32_t colour)
{
    SampleMailRect(pixels, width, x, y, w, 1, colour);
    SampleMailRect(pixels, width, x, y + h - 1, w, 1, colour);
    SampleMailRect(pixels, width, x, y, 1, h, colour);
    SampleMailRect(pixels, width, x + w - 1, y, 1, h, colour);
}

// A framed plate, the middle darker for the pressed look.
std::vector<uint8_t> SampleMailPlate(int width, int height, uint32_t fill, uint32_t edge)
{
    std::vector<uint32_t> pixels = SampleMailCanvas(width, height, fill);
    SampleMailFrame(pixels, width, 0, 0, width, height, edge);
    return fixtures::Bmp24(width, height, pixels);
}

// The mailbox: a title band, the search line, the tab band, six row bands with a line
// under each, and the bottom bar.
std::vector<uint8_t> SampleMailBackground()
{
    constexpr int w = 309, h = 416;
    std::vector<uint32_t> pixels = SampleMailCanvas(w, h, kSampleMailPaper);
    SampleMailRect(pixels, w, 0, 0, w, 17, kSampleMailBand);
    SampleMailRect(pixels, w, 0, 17, w, 40, 0xFFE8DCC8u);
    SampleMailRect(pixels, w, 0, 84, w, 30, 0xFFE0D2BAu);
    for (int i = 0; i < 6; ++i)
        SampleMailRect(pixels, w, 10, 158 + 44 * i, w - 20, 1, 0xFFD8C8B0u);
    SampleMailRect(pixels, w, 0, 386, w, h - 386, 0xFFE0D2BAu);
    SampleMailFrame(pixels, w, 0, 0, w, h, kSampleMailInk);
    // The window draws no title of its own over its picture: the band carries it.
    SampleCaptions::Write(pixels, w, 19, 3, "Mailbox", 0xFF2A2018u, 12);
    return fixtures::Bmp24(w, h, pixels);
}

// The letter being read (or written, without the attachment bands): a title band, the
// sender and title lines, the body's place, and below it the attachment and vodo bands and
// the bottom bar.
std::vector<uint8_t> SampleMailLetter(int h, bool attachments)
{
    constexpr int w = 300;
    std::vector<uint32_t> pixels = SampleMailCanvas(w, h, kSampleMailPaper);
    SampleMailRect(pixels, w, 0, 0, w, 17, kSampleMailBand);
    SampleMailRect(pixels, w, 4, 22, w - 8, 48, 0xFFE8DCC8u);
    SampleMailRect(pixels, w, 4, 46, w - 8, 1, 0xFFD8C8B0u);
    SampleMailFrame(pixels, w, 14, 80, 269, 194, 0xFFD8C8B0u);
    if (attachments)
    {
        SampleMailRect(pixels, w, 10, 300, w - 20, 38, 0xFFE8DCC8u);
        SampleMailRect(pixels, w, 10, 340, w - 20, 24, 0xFFEFE6D6u);
    }
    SampleMailRect(pixels, w, 0, h - 28, w, 28, 0xFFE0D2BAu);
    SampleMailFrame(pixels, w, 0, 0, w, h, kSampleMailInk);
    return fixtures::Bmp24(w, h, pixels);
}

// A letter: an envelope, open when read, with a red arrow when it came back.
std::vector<uint8_t> SampleMailEnvelope(bool read, bool returned)
{
    constexpr int s = 24;
    std::vector<uint32_t> pixels = SampleMailCanvas(s, s, 0xFFFF00FFu);
    SampleMailRect(pixels, s, 2, 6, 20, 14, read ? 0xFFE8E0D0u : 0xFFFFFFFFu);
    SampleMailFrame(pixels, s, 2, 6, 20, 14, kSampleMailInk);
    for (int x = 2; x < 22; ++x)
    {
        const int y = 6 + (x < 12 ? x - 2 : 21 - x) * (read ? -1 : 1) / 2;
        SampleMailRect(pixels, s, x, std::max(y, 1), 1, 1, kSampleMailInk);
    }
    if (returned)
        SampleMailRect(pixels, s, 14, 14, 8, 4, 0xFFD03020u);
    return fixtures::Bmp24(s, s, pixels);
}

// A round coin, a small box, or both.
std::vector<uint8_t> SampleMailAttachment(bool vodo, bool item)
{
    constexpr int s = 24;
    std::vector<uint32_t> pixels = SampleMailCanvas(s, s, 0xFFFF00FFu);
    if (item)
    {
        SampleMailRect(pixels, s, 3, 8, 12, 12, 0xFFB07840u);
        SampleMailFrame(pixels, s, 3, 8, 12, 12, 0xFF603810u);
    }
    if (vodo)
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x)
                if (std::hypot(x - 15.5, y - 9.5) <= 6.0)
                    pixels[static_cast<size_t>(y) * s + static_cast<size_t>(x)] = 0xFFE8C030u;
    return fixtures::Bmp24(s, s, pixels);
}

} // namespace

std::vector<SampleData::File> SampleMail::Files()
{
    std::vector<SampleData::File> files;
    const std::string folder =
        "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\basic_interface\\rodexsystem\\renewal\\";
    files.push_back({folder + "bg_rodex_list.bmp", SampleMailBackground()});
    const struct
    {
        const char* base;
        int width, height;
    } buttons[] = {{"btn_listtab_empty", 66, 24}, {"btn_refresh", 22, 22}, {"btn_write", 24, 24},
                   {"btn_return", 26, 18},        {"btn_prev", 20, 20},    {"btn_next", 20, 20},
                   {"btn_search", 36, 18},        {"btn_receive", 40, 20}, {"btn_confirm_id_empty", 64, 20}};
    for (const auto& b : buttons)
    {
        files.push_back({folder + b.base + "_out.bmp", SampleMailPlate(b.width, b.height, 0xFFEADBC4u, kSampleMailInk)});
        files.push_back({folder + b.base + "_over.bmp", SampleMailPlate(b.width, b.height, 0xFFF6E8D2u, kSampleMailInk)});
        files.push_back({folder + b.base + "_press.bmp", SampleMailPlate(b.width, b.height, 0xFFD2BA9Au, kSampleMailInk)});
    }
    files.push_back({folder + "checkbox_on.bmp", SampleMailPlate(14, 14, 0xFF4070C0u, kSampleMailInk)});
    files.push_back({folder + "checkbox_off.bmp", SampleMailPlate(14, 14, 0xFFFFFFFFu, kSampleMailInk)});
    files.push_back({folder + "checkbox_search_on.bmp", SampleMailPlate(12, 12, 0xFF4070C0u, kSampleMailInk)});
    files.push_back({folder + "checkbox_search_off.bmp", SampleMailPlate(12, 12, 0xFFFFFFFFu, kSampleMailInk)});
    files.push_back({folder + "img_notice.bmp", SampleMailPlate(248, 68, 0xFFFFF8E8u, kSampleMailBand)});
    files.push_back({folder + "icon_status_mail_received.bmp", SampleMailEnvelope(false, false)});
    files.push_back({folder + "icon_status_mail_read.bmp", SampleMailEnvelope(true, false)});
    files.push_back({folder + "icon_status_mail_returned.bmp", SampleMailEnvelope(true, true)});
    files.push_back({folder + "icon_vodo.bmp", SampleMailAttachment(true, false)});
    files.push_back({folder + "icon_item.bmp", SampleMailAttachment(false, true)});
    files.push_back({folder + "icon_vodo_n_item.bmp", SampleMailAttachment(true, true)});
    files.push_back({folder + "shadow_item_on.bmp", SampleMailPlate(30, 6, 0xFFD8C8B0u, 0xFFD8C8B0u)});
    files.push_back({folder + "shadow_item_off.bmp", SampleMailPlate(30, 6, 0xFFEDE3D3u, 0xFFD8C8B0u)});
    files.push_back({folder + "bg_rodex_read.bmp", SampleMailLetter(400, true)});
    files.push_back({folder + "bg_rodex_read2.bmp", SampleMailLetter(333, false)});
    files.push_back({folder + "bg_id_balloon.bmp", SampleMailPlate(132, 48, 0xFFFFF8E8u, kSampleMailBand)});
    files.push_back({folder + "scrollbar_arrow_upper.bmp", SampleMailPlate(5, 5, 0xFFC0C0C0u, 0xFF909090u)});
    files.push_back({folder + "scrollbar_arrow_down.bmp", SampleMailPlate(5, 5, 0xFFC0C0C0u, 0xFF909090u)});
    // The enchant grade marks drawn over an item's icon (grades 1 to 4), which the reading
    // window shows on an attached item.
    const std::string grades = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\grade_enchant\\";
    const uint32_t gradeColours[] = {0xFF80C060u, 0xFF4090E0u, 0xFFB060D0u, 0xFFE0A020u};
    for (int grade = 1; grade <= 4; ++grade)
        files.push_back({grades + "grade_icon" + std::to_string(grade) + ".bmp",
                         SampleMailPlate(8, 8, gradeColours[grade - 1], kSampleMailInk)});
    return files;
}
