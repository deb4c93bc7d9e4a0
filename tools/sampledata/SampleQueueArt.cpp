#include "tools/sampledata/SampleQueueArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"
#include "tools/sampledata/ArtCanvas.h"

#include <string>
#include <utility>

namespace
{

// A button in its three states: plain, lighter under the mouse, darker pressed.
void QueueButton(std::vector<SampleData::File>& files, const std::string& stem, int w, int h, uint32_t fill)
{
    files.push_back({stem + ".bmp", fixtures::FramedBmp(w, h, fill, 0xFF506880u)});
    files.push_back({stem + "_a.bmp", fixtures::FramedBmp(w, h, fill + 0x101010u, 0xFF506880u)});
    files.push_back({stem + "_b.bmp", fixtures::FramedBmp(w, h, fill - 0x202020u, 0xFF304860u)});
}

// A queue's picture: a field under a sky with the two sides' banners facing each other.
std::vector<uint8_t> QueuePicture(uint32_t sky, uint32_t ground, uint32_t left, uint32_t right)
{
    ArtCanvas c(180, 130, sky);
    c.Rect(0, 80, 180, 50, ground);
    for (const auto& [x, colour] : {std::pair<int, uint32_t>{30, left}, std::pair<int, uint32_t>{140, right}})
    {
        c.Rect(x, 30, 3, 70, 0xFF503820u);
        c.Rect(x + 3, 30, 24, 16, colour);
        c.Frame(x + 3, 30, 24, 16, 0xFF202020u);
    }
    c.Frame(0, 0, 180, 130, 0xFF404040u);
    return c.Bmp();
}

} // namespace

std::vector<SampleData::File> SampleQueueArt::Files()
{
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    const std::string field = ui + "battle_field\\";
    std::vector<SampleData::File> files;
    QueueButton(files, field + "apply_individual", 88, 20, 0xFFD0DCE8u);
    QueueButton(files, field + "apply_party", 88, 20, 0xFFC8E0C8u);
    QueueButton(files, field + "apply_guild", 88, 20, 0xFFE8D8B8u);
    QueueButton(files, field + "btn_help", 54, 20, 0xFFD0DCE8u);
    QueueButton(files, ui + "cancel_waiting", 70, 20, 0xFFE8C8C0u);
    files.push_back({field + "bf_ashfield.bmp", QueuePicture(0xFF9CC8F0u, 0xFFB89858u, 0xFFC03030u, 0xFF3050C0u)});
    files.push_back({field + "bf_mirecross.bmp", QueuePicture(0xFFB0B8C0u, 0xFF507840u, 0xFFD0A020u, 0xFF30A060u)});
    return files;
}
