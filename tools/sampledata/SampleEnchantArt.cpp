#include "tools/sampledata/SampleEnchantArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"
#include "tools/sampledata/ArtCanvas.h"

#include <string>

namespace
{

// The back: the title band, the target list's panel, the tab strip's well, the page with
// the item stand, the material shelf and the cost field, the result list's panel and the
// caution panel.
std::vector<uint8_t> Background()
{
    ArtCanvas c(690, 470, 0xFFE9EDF4u);
    c.Rect(0, 0, 690, 17, 0xFF42577Au);
    c.Rect(2, 19, 216, 396, 0xFFDCE2EDu);
    c.Frame(2, 19, 216, 396, 0xFF8795B0u);
    c.Rect(240, 17, 260, 23, 0xFFD0D8E6u);
    c.Rect(222, 42, 296, 373, 0xFFF3F5F9u);
    c.Frame(222, 42, 296, 373, 0xFF8795B0u);
    c.Rect(326, 43, 87, 104, 0xFFE2E7F0u);
    c.Frame(326, 43, 87, 104, 0xFFA8B4C8u);
    c.Rect(226, 244, 288, 104, 0xFFE6EAF2u);
    c.Rect(370, 346, 104, 24, 0xFFFFFFFFu);
    c.Frame(370, 346, 104, 24, 0xFF8795B0u);
    c.Rect(520, 42, 168, 373, 0xFFDCE2EDu);
    c.Frame(520, 42, 168, 373, 0xFF8795B0u);
    c.Rect(4, 420, 682, 48, 0xFFF8F0F0u);
    c.Frame(4, 420, 682, 48, 0xFFC09090u);
    return c.Bmp();
}

// A tab strip with the well under the page's tab lit.
std::vector<uint8_t> Menu(int page)
{
    ArtCanvas c(260, 23, 0xFFD0D8E6u);
    for (int tab = 0; tab < 4; ++tab)
    {
        c.Rect(7 + 63 * tab, 1, 56, 22, tab == page ? 0xFFFFFFFFu : 0xFFB8C4D8u);
        c.Frame(7 + 63 * tab, 1, 56, 22, 0xFF7082A4u);
    }
    return c.Bmp();
}

// A material plate: held (blue rim) or short (red rim), with the icon's well.
std::vector<uint8_t> MaterialPlate(bool held)
{
    ArtCanvas c(70, 48, held ? 0xFFE4ECF8u : 0xFFF8E4E4u);
    c.Frame(0, 0, 70, 48, held ? 0xFF325596u : 0xFFE63C5Au);
    c.Rect(5, 9, 26, 26, 0xFFFFFFFFu);
    return c.Bmp();
}

// The scroll thumb: a bar with a grip.
std::vector<uint8_t> Thumb()
{
    ArtCanvas c(16, 24, 0xFF8AA0C8u);
    c.Frame(0, 0, 16, 24, 0xFF42577Au);
    for (int y : {9, 12, 15})
        c.Rect(4, y, 8, 1, 0xFF42577Au);
    return c.Bmp();
}

} // namespace

std::vector<SampleData::File> SampleEnchantArt::Files()
{
    const std::string folder = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\enchantUI\\";
    std::vector<SampleData::File> files;
    auto add = [&](const std::string& name, std::vector<uint8_t> bytes) {
        files.push_back({folder + name, std::move(bytes)});
    };
    add("bg_enchantUI.bmp", Background());
    add("bg_enc_gear.bmp", fixtures::FramedBmp(212, 48, 0xFFF4F6FAu, 0xFFA8B4C8u));
    add("bg_enc_gear_over.bmp", fixtures::FramedBmp(212, 48, 0xFFE8EEF8u, 0xFF7082A4u));
    add("bg_enc_gear_press.bmp", fixtures::FramedBmp(212, 48, 0xFFD2DEF2u, 0xFF325596u));
    add("btn_enc_item.bmp", fixtures::FramedBmp(148, 28, 0xFFF4F6FAu, 0xFFA8B4C8u));
    add("btn_enc_item_over.bmp", fixtures::FramedBmp(148, 28, 0xFFE8EEF8u, 0xFF7082A4u));
    add("btn_enc_item_press.bmp", fixtures::FramedBmp(148, 28, 0xFFD2DEF2u, 0xFF325596u));
    add("btn_enc.bmp", fixtures::FramedBmp(140, 40, 0xFF5A78B4u, 0xFF2A3E66u));
    add("btn_enc_over.bmp", fixtures::FramedBmp(140, 40, 0xFF6E8CC8u, 0xFF2A3E66u));
    add("btn_enc_press.bmp", fixtures::FramedBmp(140, 40, 0xFF4A64A0u, 0xFF2A3E66u));
    add("btn_enc_dis.bmp", fixtures::FramedBmp(140, 40, 0xFFC8C8C8u, 0xFF8C8C8Cu));
    for (int slot = 0; slot < 4; ++slot)
        add("btn_socket" + std::to_string(slot) + ".bmp", fixtures::FramedBmp(96, 74, 0xFFF0F4FAu, 0xFF325596u));
    add("bg_enc_on.bmp", MaterialPlate(true));
    add("bg_enc_off.bmp", MaterialPlate(false));
    for (int page = 0; page < 4; ++page)
        add("bg_enc_menu" + std::to_string(page) + ".bmp", Menu(page));
    add("scroll_arrow_up.bmp", fixtures::FramedBmp(16, 16, 0xFFB8C4D8u, 0xFF42577Au));
    add("scroll_arrow_dowm.bmp", fixtures::FramedBmp(16, 16, 0xFFB8C4D8u, 0xFF42577Au));
    add("scroll_bg.bmp", fixtures::FramedBmp(16, 8, 0xFFE0E6F0u, 0xFFE0E6F0u));
    add("scroll_btn.bmp", Thumb());
    return files;
}
