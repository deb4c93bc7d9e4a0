#include "tools/sampledata/SampleMessengerArt.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"

#include <string>

namespace
{

std::vector<uint8_t> MessengerPanel(int w, int h, uint32_t fill, uint32_t edge)
{
    return fixtures::FramedBmp(w, h, fill, edge);
}

} // namespace

std::vector<SampleData::File> SampleMessengerArt::Files()
{
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    const std::string basic = ui + "basic_interface\\";
    const std::string party = ui + "renewalparty\\";
    std::vector<SampleData::File> files;
    // The eleven bottom buttons in three states, a shade apart, and the greyed ones.
    for (int n = 1; n <= 11; ++n)
    {
        const std::string stem = basic + "mesbtn_0" + std::to_string(n);
        const uint32_t base = 0xFFB8C8DCu - static_cast<uint32_t>(n) * 0x050300u;
        files.push_back({stem + ".bmp", MessengerPanel(24, 24, base, 0xFF506880u)});
        files.push_back({stem + "_a.bmp", MessengerPanel(24, 24, base + 0x101010u, 0xFF506880u)});
        files.push_back({stem + "_b.bmp", MessengerPanel(24, 24, base - 0x202020u, 0xFF304860u)});
    }
    for (const char* off : {"mesbtn_01_disable.bmp", "mesbtn_03_disable.bmp"})
        files.push_back({basic + off, MessengerPanel(24, 24, 0xFFD8D8D8u, 0xFF909090u)});
    for (const char* state : {".bmp", "_a.bmp", "_b.bmp"})
        files.push_back({basic + "mesbtn_partymaster_01" + state, MessengerPanel(24, 24, 0xFFE0C070u, 0xFF806020u)});
    files.push_back({basic + "mesbtn_left.bmp", MessengerPanel(7, 40, 0xFFDCE4EEu, 0xFF8090A0u)});
    files.push_back({basic + "mesbtn_mid.bmp", fixtures::FramedBmp(7, 40, 0xFFDCE4EEu, 0xFFDCE4EEu)});
    files.push_back({basic + "mesbtn_right.bmp", MessengerPanel(7, 40, 0xFFDCE4EEu, 0xFF8090A0u)});
    files.push_back({basic + "grp_online.bmp", MessengerPanel(14, 14, 0xFF40B050u, 0xFF207030u)});
    // The messenger's two tabs.
    files.push_back({ui + "radiobtn_on.bmp", MessengerPanel(12, 12, 0xFF4070C0u, 0xFF304870u)});
    files.push_back({ui + "radiobtn_off.bmp", MessengerPanel(12, 12, 0xFFFFFFFFu, 0xFF506880u)});
    // The party marks and the messenger's full-size button.
    files.push_back({party + "ico_partyCrown.bmp", MessengerPanel(21, 10, 0xFFF0C030u, 0xFF906010u)});
    files.push_back({party + "bg_partymember.bmp", MessengerPanel(40, 16, 0xFF405870u, 0xFF203040u)});
    files.push_back({party + "icon_party_on.bmp", MessengerPanel(10, 10, 0xFF40B050u, 0xFF207030u)});
    files.push_back({party + "icon_party_me.bmp", MessengerPanel(10, 10, 0xFF4080E0u, 0xFF204880u)});
    files.push_back({party + "icon_party_off.bmp", MessengerPanel(10, 10, 0xFFA0A0A0u, 0xFF606060u)});
    files.push_back({party + "img_friend1.bmp", MessengerPanel(100, 120, 0xFFEEF2F6u, 0xFFD0D8E0u)});
    files.push_back({party + "img_friend2.bmp", MessengerPanel(150, 60, 0xFFEEF2F6u, 0xFFD0D8E0u)});
    for (const char* state : {"out", "over", "press"})
        files.push_back({party + "btn_titlebar_maximum_" + state + ".bmp", MessengerPanel(12, 12, 0xFFD0DCE8u, 0xFF506880u)});
    // The card's translucent back, laid three times for a member online.
    files.push_back({party + "img_partymini_bg.tga", fixtures::Tga(150, 36, 32, std::vector<uint32_t>(150 * 36, 0x60182030u))});
    // The job icons of the sample party are the sample's job marks (SampleIconArt).
    // The join request window: its back and the block box's two states.
    files.push_back({ui + "UIRenewal\\uiadventureragency\\bg_agency_admit.bmp", MessengerPanel(220, 160, 0xFFF2EEE6u, 0xFF8A7A60u)});
    files.push_back({ui + "uiadventureragency\\btn_block_on.bmp", MessengerPanel(18, 18, 0xFFD04040u, 0xFF802020u)});
    files.push_back({ui + "uiadventureragency\\btn_block_off.bmp", MessengerPanel(18, 18, 0xFFF0F0F0u, 0xFF808080u)});
    return files;
}
