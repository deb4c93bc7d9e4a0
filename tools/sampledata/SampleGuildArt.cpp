#include "tools/sampledata/SampleGuildArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"
#include "tools/sampledata/ArtCanvas.h"

#include <string>

namespace
{

// A button in its three states: the plain picture, a lighter one under the mouse and a
// darker one pressed.
void GuildButton(std::vector<SampleData::File>& files, const std::string& stem, int w, int h, uint32_t fill)
{
    files.push_back({stem + ".bmp", fixtures::FramedBmp(w, h, fill, 0xFF506880u)});
    files.push_back({stem + "_a.bmp", fixtures::FramedBmp(w, h, fill + 0x101010u, 0xFF506880u)});
    files.push_back({stem + "_b.bmp", fixtures::FramedBmp(w, h, fill - 0x202020u, 0xFF304860u)});
}

// An arrow of the sort column, pointing up or down.
std::vector<uint8_t> GuildArrow(bool up)
{
    ArtCanvas c(9, 6, 0xFFFF00FFu);
    for (int row = 0; row < 5; ++row)
    {
        const int y = up ? 5 - row : row;
        c.Rect(row, y, 9 - 2 * row, 1, 0xFF304860u);
    }
    return c.Bmp();
}

} // namespace

std::vector<SampleData::File> SampleGuildArt::Files()
{
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    std::vector<SampleData::File> files;
    GuildButton(files, ui + "btn_edit", 42, 20, 0xFFD0DCE8u);
    GuildButton(files, ui + "btn_disBand", 42, 20, 0xFFE8C8C0u);
    GuildButton(files, ui + "btn_use", 42, 20, 0xFFD0DCE8u);
    GuildButton(files, ui + "btn_send", 42, 20, 0xFFD0DCE8u);
    files.push_back({ui + "btn_ok_dis.bmp", fixtures::FramedBmp(42, 20, 0xFFD8D8D8u, 0xFF909090u)});
    // The member tab's position drop-down uses the common text-box button pictures.
    files.push_back({ui + "guild\\guild_arrow_up.bmp", GuildArrow(true)});
    files.push_back({ui + "guild\\guild_arrow_down.bmp", GuildArrow(false)});
    // The icons of the sample guild's skills.
    uint32_t shade = 0;
    for (const char* icon : {"SAMPLE_GUILD_BANNER", "SAMPLE_GUILD_HEARTH", "SAMPLE_GUILD_WATCH", "SAMPLE_GUILD_RALLY"})
    {
        files.push_back({ui + "item\\" + icon + ".bmp", fixtures::FramedBmp(24, 24, 0xFFC09050u + shade, 0xFF604020u)});
        shade += 0x081020u;
    }
    // The guidance window for a player without a guild.
    GuildButton(files, ui + "guild_helper\\btn_help", 44, 20, 0xFFD0DCE8u);
    GuildButton(files, ui + "guild_helper\\create_guild", 60, 20, 0xFFC8E0C8u);
    GuildButton(files, ui + "guild_helper\\btn_ok", 42, 20, 0xFFD0DCE8u);
    // The clan window: the first clan's mark (also the fallback) and illustration, and the
    // fixed illustration for a clan without one.
    ArtCanvas mark(24, 24, 0xFFFF00FFu);
    mark.Rect(2, 2, 20, 20, 0xFF6080C0u);
    mark.Rect(8, 6, 8, 12, 0xFFF0E0A0u);
    files.push_back({ui + "clan_system\\clan_emblem01.bmp", mark.Bmp()});
    ArtCanvas illustration(120, 140, 0xFFE8ECF0u);
    illustration.Rect(20, 30, 80, 90, 0xFF90A8C8u);
    illustration.Frame(20, 30, 80, 90, 0xFF405070u);
    files.push_back({ui + "clan_system\\clan_illust01.bmp", illustration.Bmp()});
    ArtCanvas fallback(100, 120, 0xFFE8ECF0u);
    fallback.Rect(25, 30, 50, 60, 0xFFC8B090u);
    files.push_back({ui + platform::AcpLiteral("illust\\펫_포포링.bmp"), fallback.Bmp()});
    return files;
}

std::vector<uint8_t> SampleGuildArt::EmblemToUpload()
{
    ArtCanvas lantern(24, 24, 0xFF402030u);
    lantern.Rect(9, 2, 6, 3, 0xFF202020u);
    lantern.Rect(6, 5, 12, 14, 0xFFF0C020u);
    lantern.Rect(9, 8, 6, 8, 0xFFFFF0A0u);
    lantern.Rect(8, 19, 8, 3, 0xFF202020u);
    lantern.Frame(0, 0, 24, 24, 0xFF80E0D0u);
    return lantern.Bmp();
}
