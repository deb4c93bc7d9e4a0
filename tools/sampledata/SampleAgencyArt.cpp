#include "tools/sampledata/SampleAgencyArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"
#include "tools/sampledata/ArtCanvas.h"

#include <string>

namespace
{

constexpr uint32_t kAgencyRim = 0xFF8A7A60u;
constexpr uint32_t kAgencyKey = 0xFFFF00FFu;

// The board's body under the title bar: a filter strip, the own-entry band, ten row
// places and the footer left to the button bar.
std::vector<uint8_t> AgencyBoardBack()
{
    ArtCanvas c(480, 340, 0xFFF6F3EEu);
    c.Frame(0, 0, 480, 340, kAgencyRim);
    c.Rect(1, 18, 478, 28, 0xFFE8E1D4u);
    c.Rect(1, 46, 478, 1, kAgencyRim);
    c.Rect(1, 72, 478, 1, kAgencyRim);
    return c.Bmp();
}

std::vector<uint8_t> AgencyFormBack()
{
    ArtCanvas c(220, 215, 0xFFF6F3EEu);
    c.Frame(0, 0, 220, 215, kAgencyRim);
    c.Rect(1, 132, 218, 1, kAgencyRim);
    return c.Bmp();
}

// A row bar: its colour by state, with light column rules between level, purpose,
// roles, leader and note.
std::vector<uint8_t> AgencyRow(uint32_t fill)
{
    ArtCanvas c(478, 23, fill);
    c.Frame(0, 0, 478, 23, 0xFFC8BCA8u);
    for (int x : {60, 105, 186, 310})
        c.Rect(x, 3, 1, 17, 0xFFC8BCA8u);
    return c.Bmp();
}

std::vector<uint8_t> AgencyArrow(bool left, uint32_t colour)
{
    ArtCanvas c(13, 13, kAgencyKey);
    for (int col = 0; col < 6; ++col)
    {
        // The tall end is the arrow's back, the single pixel its point.
        const int x = left ? 9 - col : 3 + col;
        c.Rect(x, 1 + col, 1, 11 - 2 * col, colour);
    }
    return c.Bmp();
}

// A role toggle: the role's colour with a light mark when on, grey when off.
std::vector<uint8_t> AgencyRole(uint32_t colour, bool on)
{
    ArtCanvas c(16, 16, kAgencyKey);
    c.Rect(1, 1, 14, 14, on ? colour : 0xFFC8C8C8u);
    c.Frame(1, 1, 14, 14, on ? 0xFF303030u : 0xFF909090u);
    c.Rect(6, 5, 4, 6, on ? 0xFFF8F4E8u : 0xFFE0E0E0u);
    return c.Bmp();
}

// A button in its four states: plain, lighter under the mouse, darker pressed, grey.
void AgencyButton(std::vector<SampleData::File>& files, const std::string& stem, int w, int h, uint32_t fill)
{
    files.push_back({stem + ".bmp", fixtures::FramedBmp(w, h, fill, kAgencyRim)});
    files.push_back({stem + "_over.bmp", fixtures::FramedBmp(w, h, fill + 0x0C0C0Cu, kAgencyRim)});
    files.push_back({stem + "_press.bmp", fixtures::FramedBmp(w, h, fill - 0x202020u, kAgencyRim)});
    files.push_back({stem + "_disable.bmp", fixtures::FramedBmp(w, h, 0xFFD8D8D8u, 0xFFA0A0A0u)});
}

} // namespace

std::vector<SampleData::File> SampleAgencyArt::Files()
{
    const std::string ui =
        "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\UIadventurerAgency\\";
    std::vector<SampleData::File> files;
    files.push_back({ui + "bg_agencyList.bmp", AgencyBoardBack()});
    files.push_back({ui + "bg_agency_register.bmp", AgencyFormBack()});
    files.push_back({ui + "btn_list.bmp", AgencyRow(0xFFFFFFFFu)});
    files.push_back({ui + "btn_list_over.bmp", AgencyRow(0xFFEAF2FAu)});
    files.push_back({ui + "btn_list_press.bmp", AgencyRow(0xFFD4E2F0u)});
    files.push_back({ui + "btn_list_disable.bmp", AgencyRow(0xFFF0F0F0u)});
    files.push_back({ui + "btn_recruit_on.bmp", AgencyRow(0xFFFFF4D8u)});
    files.push_back({ui + "btn_recruit_press.bmp", AgencyRow(0xFFF0DCA8u)});
    files.push_back({ui + "btn_recruit_disable.bmp", AgencyRow(0xFFF0F0F0u)});
    files.push_back({ui + "btn_recruit.bmp", AgencyRow(0xFFE4F0DCu)});
    AgencyButton(files, ui + "btn_search", 45, 20, 0xFFD0DCE8u);
    AgencyButton(files, ui + "btn_initialize", 49, 20, 0xFFD0DCE8u);
    AgencyButton(files, ui + "btn_refresh", 20, 20, 0xFFC8E0C8u);
    files.push_back({ui + "btn_list_left.bmp", AgencyArrow(true, 0xFF506880u)});
    files.push_back({ui + "btn_list_left_disable.bmp", AgencyArrow(true, 0xFFB0B0B0u)});
    files.push_back({ui + "btn_list_right.bmp", AgencyArrow(false, 0xFF506880u)});
    files.push_back({ui + "btn_list_right_disable.bmp", AgencyArrow(false, 0xFFB0B0B0u)});
    const struct
    {
        const char* stem;
        uint32_t colour;
    } roles[] = {{"btn_job_def", 0xFF4070C0u},
                 {"btn_job_heal", 0xFF40A060u},
                 {"btn_job_atk", 0xFFC04040u},
                 {"btn_job_buf", 0xFFC09030u}};
    for (const auto& role : roles)
    {
        files.push_back({ui + role.stem + "_on.bmp", AgencyRole(role.colour, true)});
        files.push_back({ui + role.stem + "_off.bmp", AgencyRole(role.colour, false)});
    }
    for (const char* state : {"_out", "_over", "_press"})
        files.push_back(
            {ui + "btn_dropdown" + state + ".bmp", fixtures::FramedBmp(18, 18, 0xFFD0DCE8u, kAgencyRim)});
    return files;
}
