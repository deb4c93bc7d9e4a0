// Fonts as the client gets them from the data files: an embedded-font wrapper is
// unwrapped, and whatever font bytes come out (or the input itself, for a plain font
// file) are registered as a private face, measured and drawn glyph by glyph.
#include "fuzz/FuzzTargets.h"
#include "platform/font/NEotFile.h"
#include "platform/font/NFont.h"
#include "platform/font/NFontLibrary.h"
#include "tests/support/EotFixture.h"
#include "tests/support/PrivateFace.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace font_fuzz
{
namespace
{

// Draws a few letters of the face; the ink of every glyph must fit its box.
void DrawWith(const std::vector<uint8_t>& bytes)
{
    platform::NFontLibrary& library = platform::NFontLibrary::Instance();
    const std::string family = "Fuzz Face";
    testsupport::AddPrivateFontBytes(family, bytes);
    if (!library.HasFace(family))
    {
        library.RemovePrivateFont(family);
        return;
    }
    platform::NFontRequest request;
    request.face = family;
    request.height = 12;
    if (std::shared_ptr<platform::NFont> font = library.CreateFont(request))
    {
        const std::u16string text = u"Ag\u00e9\uac00\u0e01?";
        (void)font->Measure(text);
        font->ForEachGlyph(text,
                           [](const platform::NFont::Glyph& glyph, int32_t)
                           {
                               if (glyph.width < 0 || glyph.rows < 0 ||
                                   glyph.ink.size() !=
                                       static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.rows))
                                   __builtin_trap();
                           });
    }
    library.RemovePrivateFont(family);
}

} // namespace

VELKARIS_FUZZ_TARGET(font)
{
    const std::vector<uint8_t> file(data, data + size);
    std::vector<uint8_t> font;
    std::string error;
    if (EotFixture::Unwrap(file, font, error))
    {
        if (!error.empty())
            __builtin_trap();
        DrawWith(font);
    }
    else
    {
        if (error.empty())
            __builtin_trap();
        DrawWith(file);
    }
    return 0;
}

} // namespace font_fuzz
