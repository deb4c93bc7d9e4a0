#include "3dlib/CDCBitmap.h"
#include "3dlib/CFontMgr.h"
#include "3dlib/CTextDC.h"
#include "3dlib/FaceSymbol.h"
#include "3dlib/TextEscapes.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "platform/font/NFontLibrary.h"
#include "platform/ime/InputLocale.h"
#include "platform/text/CodePage.h"
#include "tests/3dlib/CFontMgrAccess.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/EotFixture.h"
#include "tests/support/InputLocaleAccess.h"
#include "tests/support/PrivateFace.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Sets the language globals for one test and puts them back.
struct Language
{
    Language(int type, bool multi, int service = 0)
        : m_type(g_languageType), m_multi(g_multiLanguage), m_service(g_serviceType)
    {
        g_languageType = type;
        g_multiLanguage = multi;
        g_serviceType = service;
    }
    ~Language()
    {
        g_languageType = m_type;
        g_multiLanguage = m_multi;
        g_serviceType = m_service;
    }
    int m_type;
    bool m_multi;
    int m_service;
};

struct Ink
{
    int32_t left = INT_MAX, right = INT_MIN, count = 0;
};

// Columns where the canvas no longer holds the key.
Ink InkOf(const CDCBitmap& c)
{
    Ink ink;
    for (uint32_t y = 0; y < c.height; ++y)
        for (uint32_t x = 0; x < c.width; ++x)
            if (c.bits[y * c.width + x] != CDC::kKey)
            {
                ink.left = std::min<int32_t>(ink.left, x);
                ink.right = std::max<int32_t>(ink.right, x + 1);
                ++ink.count;
            }
    return ink;
}

std::string Cp949(const char* utf8)
{
    return platform::CodePage::FromUtf8(utf8, 949);
}

} // namespace

TEST(TextDrawTest, SetFontPicksTheLanguagesDefaultFaceHeightAndCharset)
{
    struct Case
    {
        int languageType, serviceType, face, height;
        int wantFace, wantHeight, wantCharset;
    };
    const Case cases[] = {
        {1, 1, 0, 12, 1, 15, 0},    {1, 6, 0, 12, 8, 14, 0},      {1, 14, 0, 12, 9, 15, 204},
        {0, 0, 0, 12, 0, 12, 129},  {0, 0, 22, 12, 22, 12, 129},  {5, 5, 0, 12, 5, 15, 222},
        {6, 12, 0, 12, 7, 13, 0},   {6, 20, 0, 12, 7, 15, 0},     {7, 15, 0, 12, 10, 15, 163},
        {11, 19, 0, 12, 11, 15, 178}, {9, 0, 0, 12, 0, 12, 129},
        // Faces the tables do not define fall back to the default face.
        {0, 0, 15, 12, 0, 12, 129}, {0, 0, 31, 12, 0, 12, 129},  {0, 0, -4, 12, 0, 12, 129},
        // An embedded face outside the Korean language takes the language's charset.
        {5, 5, 22, 12, 22, 12, 222},
    };
    auto canvas = std::unique_ptr<CDCBitmap>(CreateDCBitmap(8, 8, true));
    for (const Case& c : cases)
    {
        Language language(c.languageType, false, c.serviceType);
        CTextDC text(canvas.get());
        text.SetFont(c.face, c.height, false, false);
        EXPECT_EQ(text.Face(), c.wantFace) << c.languageType << "/" << c.serviceType << "/" << c.face;
        EXPECT_EQ(text.Height(), c.wantHeight) << c.languageType << "/" << c.serviceType;
        EXPECT_EQ(text.Charset(), c.wantCharset) << c.languageType << "/" << c.serviceType;
    }
}

// The language object made on a desktop of this language, as the client's language
// selection leaves it; the earlier one is put back afterwards.
struct DesktopLanguage
{
    explicit DesktopLanguage(uint16_t languageId)
        : m_savedLanguage(g_language), m_savedUser(platform::InputLocale::UserDefaultLanguageId())
    {
        TestAccess<platform::InputLocale>::SetUserDefaultLanguageId(languageId);
        m_language = std::make_unique<CLanguage>();
        g_language = m_language.get();
    }
    ~DesktopLanguage()
    {
        g_language = m_savedLanguage;
        TestAccess<platform::InputLocale>::SetUserDefaultLanguageId(m_savedUser);
    }
    CLanguage* m_savedLanguage;
    uint16_t m_savedUser;
    std::unique_ptr<CLanguage> m_language;
};

TEST(TextDrawTest, TurkishDesktopTakesTheTurkishFaceOfTheDefaultFace)
{
    struct Case
    {
        uint16_t desktop;
        int languageType, serviceType;
        int wantFace, wantHeight, wantCharset;
    };
    const Case cases[] = {
        {0x041F, 1, 1, 6, 15, 162}, // Turkish desktop, default single-byte language
        {0x0409, 1, 1, 1, 15, 0},   // English desktop
        {0x0407, 1, 1, 1, 15, 0},   // German desktop
        {0x041F, 1, 14, 9, 15, 204}, // the service's own face comes first
        {0x041F, 6, 18, 6, 15, 162},
        {0x0409, 6, 18, 7, 13, 0},
        {0x041F, 6, 12, 7, 13, 0},
        {0x041F, 0, 0, 0, 12, 129},
    };
    auto canvas = std::unique_ptr<CDCBitmap>(CreateDCBitmap(8, 8, true));
    for (const Case& c : cases)
    {
        DesktopLanguage desktop(c.desktop);
        Language language(c.languageType, false, c.serviceType);
        CTextDC text(canvas.get());
        text.SetFont(0, 12, false, false);
        EXPECT_EQ(text.Face(), c.wantFace) << std::hex << c.desktop << std::dec << "/" << c.serviceType;
        EXPECT_EQ(text.Height(), c.wantHeight) << std::hex << c.desktop << std::dec << "/" << c.serviceType;
        EXPECT_EQ(text.Charset(), c.wantCharset) << std::hex << c.desktop << std::dec << "/" << c.serviceType;
    }

    // What the player reads: the byte 0xFD is the dotless i of the Turkish page on a
    // Turkish desktop, and y with an acute accent on an English one.
    auto draw = [](uint16_t desktopId) {
        DesktopLanguage desktop(desktopId);
        Language language(1, false, 1);
        auto c = std::unique_ptr<CDCBitmap>(CreateDCBitmap(24, 24, true));
        CTextDC dc(c.get());
        dc.SetFont(0, 14, false, false);
        dc.SetTextColor(0xFFFFFF);
        dc.TextOut(4, 2, "\xFD", 1);
        return std::vector<uint32_t>(c->bits, c->bits + 24 * 24);
    };
    auto drawWide = [](const char* utf8) {
        Language language(1, false, 1);
        auto c = std::unique_ptr<CDCBitmap>(CreateDCBitmap(24, 24, true));
        CTextDC dc(c.get());
        dc.SetFont(6, 17, false, false); // the Turkish face at the height the default face gets
        dc.SetTextColor(0xFFFFFF);
        const std::string bytes = platform::CodePage::FromUtf8(utf8, 1254);
        dc.DrawCharsetText(4, 2, bytes.c_str(), static_cast<int32_t>(bytes.size()), 162);
        return std::vector<uint32_t>(c->bits, c->bits + 24 * 24);
    };
    const std::vector<uint32_t> turkish = draw(0x041F);
    EXPECT_EQ(turkish, drawWide("\u0131"));
    EXPECT_NE(turkish, draw(0x0409));
}

TEST(TextDrawTest, KoreanAndLatinTextIsMeasuredAndDrawnIntoACanvas)
{
    Language language(0, false);
    for (const std::string& text : {Cp949("캐릭터 선택"), std::string("Character select")})
    {
        auto canvas = std::unique_ptr<CDCBitmap>(CreateDCBitmap(200, 20, true));
        canvas->dirty = 0;
        CTextDC dc(canvas.get());
        ASSERT_TRUE(dc.HasDC());
        EXPECT_EQ(canvas->dirty, 1);
        dc.SetFont(0, 12, false, false);
        dc.SetTextColor(0xFFFFFF);
        SIZE size;
        dc.GetTextExtent(text.c_str(), static_cast<int32_t>(text.size()), &size);
        EXPECT_GT(size.cx, 40) << text;
        EXPECT_EQ(size.cy, 12);
        dc.TextOut(5, 2, text.c_str(), static_cast<int32_t>(text.size()));
        const Ink ink = InkOf(*canvas);
        ASSERT_GT(ink.count, 0) << text;
        EXPECT_GE(ink.left, 5);
        EXPECT_LE(ink.right, 5 + size.cx + 1);
        // Text pixels are written with alpha 0, as GDI leaves them.
        for (uint32_t i = 0; i < 200 * 20; ++i)
            if (canvas->bits[i] != CDC::kKey)
            {
                EXPECT_EQ(canvas->bits[i], 0x00FFFFFFu);
                break;
            }
        // A cut that ends inside a double-byte character measures whole characters only.
        SIZE two, three;
        dc.GetTextExtent(text.c_str(), 2, &two);
        dc.GetTextExtent(text.c_str(), 3, &three);
        EXPECT_LT(three.cx, size.cx);
        if (static_cast<unsigned char>(text[0]) >= 0x80)
        {
            EXPECT_EQ(three.cx, two.cx);
        }
        else
        {
            EXPECT_GT(three.cx, two.cx);
        }
    }
}

TEST(TextDrawTest, CharsetEscapeSwitchesTheRunOnlyInMultiLanguageMode)
{
    // "AB", an escape to charset 0x81 (Korean), then two Hangul syllables.
    const std::string text = "AB|81" + Cp949("한국");
    auto draw = [&](bool multi, SIZE& size, Ink& ink) {
        Language language(1, multi, 1);
        auto canvas = std::unique_ptr<CDCBitmap>(CreateDCBitmap(200, 24, true));
        CTextDC dc(canvas.get());
        dc.SetFont(0, 12, false, false);
        dc.GetTextExtent(text.c_str(), static_cast<int32_t>(text.size()), &size);
        dc.TextOut(0, 0, text.c_str(), static_cast<int32_t>(text.size()));
        ink = InkOf(*canvas);
    };
    SIZE multiSize, plainSize;
    Ink multiInk, plainInk;
    draw(true, multiSize, multiInk);
    draw(false, plainSize, plainInk);
    EXPECT_GT(multiInk.count, 0);
    EXPECT_GT(plainInk.count, 0);
    // Outside multi-language mode the escape is drawn as text and the Korean bytes are
    // read in the Latin page: the two measures differ.
    EXPECT_NE(multiSize.cx, plainSize.cx);

    Language language(1, true, 1);
    auto canvas = std::unique_ptr<CDCBitmap>(CreateDCBitmap(200, 24, true));
    CTextDC dc(canvas.get());
    dc.SetFont(0, 12, false, false);
    SIZE ab, rest;
    dc.GetTextExtent("AB", 2, &ab);
    dc.MeasureCharsetText(&rest, text.c_str() + 5, static_cast<int32_t>(text.size()) - 5, 0x81);
    EXPECT_EQ(multiSize.cx, ab.cx + rest.cx);
}

TEST(TextDrawTest, EscapeAndColourCodeHelpers)
{
    {
        Language language(1, true);
        EXPECT_EQ(FindCharsetEscape("AB|deXY", 7), 2);
        EXPECT_EQ(FindCharsetEscape("AB|DEXY", 7), 2);
        EXPECT_EQ(CharsetOfEscape("|DE"), 0xDE);
        EXPECT_EQ(CharsetOfEscape("|de"), 0xDE);
        EXPECT_EQ(FindCharsetEscape("AB|dg", 5), 5);
        EXPECT_EQ(FindCharsetEscape("AB|d", 4), 4);
        EXPECT_EQ(FindCharsetEscape("A\0|de", 5), 5); // stops at the terminator
        EXPECT_FALSE(HasLeadingCharsetTag("|81abc"));
    }
    {
        Language language(1, false);
        EXPECT_EQ(FindCharsetEscape("AB|deXY", 7), 7);
        EXPECT_TRUE(HasLeadingCharsetTag("|81abc"));
        EXPECT_TRUE(HasLeadingCharsetTag("|81"));
        EXPECT_FALSE(HasLeadingCharsetTag("|8"));
    }
    const char code[] = "^FF00aaText";
    EXPECT_TRUE(IsColorCode(code, code + 11));
    EXPECT_FALSE(IsColorCode(code, code + 6));
    const char bad[] = "^FF00ag!";
    EXPECT_FALSE(IsColorCode(bad, bad + 8));
}

TEST(TextDrawTest, FontCacheMakesEachDistinctFontOnceAndPrivateFaceFallsBack)
{
    g_fontMgr.Clear();
    ScopeExit forgetFonts([] { g_fontMgr.Clear(); });
    auto a = g_fontMgr.GetFont(1, 12, 0, false, false);
    auto b = g_fontMgr.GetFont(1, 12, 0, false, false);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(TestAccess<CFontMgr>::Count(g_fontMgr), 1u);
    g_fontMgr.GetFont(1, 12, 0, true, false);
    EXPECT_EQ(TestAccess<CFontMgr>::Count(g_fontMgr), 2u);
    // Embedded faces are one size whatever was asked; without the file a stand-in serves.
    auto embedded = g_fontMgr.GetFont(22, 30, 129, true, true);
    ASSERT_TRUE(embedded);
    EXPECT_GT(embedded->CellHeight(), 13);
    EXPECT_LT(embedded->CellHeight(), 25);
    // The private face without its file still gives a font.
    ScopedRestore privateFolder(g_fontMgr.privateFontFolder, "/nonexistent");
    auto priv1 = g_fontMgr.GetFont(29, 14, 129, true, false);
    auto priv2 = g_fontMgr.GetFont(29, 14, 129, true, false);
    EXPECT_TRUE(priv1);
    EXPECT_EQ(priv1, priv2);
}

TEST(TextDrawTest, PrivateFaceAddsItsFileOnceAndRemovesItAtExit)
{
    const auto bytes = EotFixture::InstalledLatinFont();
    ASSERT_FALSE(bytes.empty());
    TempFolder folder;
    {
        std::ofstream out(folder.Path() + "/SCDream6.otf", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    auto& lib = platform::NFontLibrary::Instance();
    const std::string family = lib.FamilyNameOfFile(folder.Path() + "/SCDream6.otf");
    ASSERT_FALSE(family.empty());
    ASSERT_FALSE(testsupport::DrawsPrivateFace(family));
    {
        CFontMgr fonts;
        fonts.privateFontFolder = folder.Path();
        auto first = fonts.GetFont(29, 14, 129, true, false);
        auto second = fonts.GetFont(29, 14, 129, true, false);
        ASSERT_TRUE(first);
        EXPECT_EQ(first, second);
        EXPECT_EQ(TestAccess<CFontMgr>::Count(fonts), 1u);
        EXPECT_TRUE(testsupport::DrawsPrivateFace(family));
        // The regular weight's file is not there: that entry adds nothing to remove.
        EXPECT_TRUE(fonts.GetFont(29, 14, 129, false, false));
    }
    EXPECT_FALSE(testsupport::DrawsPrivateFace(family));
}

// A private face file that is there but is no font is said once on standard error,
// naming the file and that the default face is used; a missing one is said nothing of.
TEST(TextDrawTest, PrivateFaceFileThatIsNoFontIsSaidOnceAndTheDefaultFaceServes)
{
    TempFolder folder;
    {
        std::ofstream out(folder.Path() + "/SCDream4.otf", std::ios::binary);
        out << "random bytes \x13\x9f\x42 where a font should be";
    }
    CFontMgr fonts;
    fonts.privateFontFolder = folder.Path();
    testing::internal::CaptureStderr();
    auto first = fonts.GetFont(29, 14, 129, false, false);
    auto second = fonts.GetFont(29, 16, 129, false, false);
    // The bold weight's file is missing: nothing to say.
    auto bold = fonts.GetFont(29, 14, 129, true, false);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "font file " + folder.Path() + "/SCDream4.otf: not a readable font; the default face is used\n");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->File().empty());
    EXPECT_TRUE(second);
    EXPECT_TRUE(bold);
}

TEST(TextDrawTest, TextDcWithoutPixelsDoesNothing)
{
    CDCBitmap empty(0, 0);
    CTextDC dc(&empty);
    EXPECT_FALSE(dc.HasDC());
    dc.SetFont(0, 12, false, false);
    dc.TextOut(0, 0, "abc", 3);
    SIZE size;
    dc.GetTextExtent(nullptr, 3, &size);
    EXPECT_EQ(size.cx, 0);
    CTextDC none(nullptr);
    none.TextOut(0, 0, "abc", 3);
}

namespace
{

// A symbol the client writes itself comes in the bytes its language's default face reads:
// the Korean and Japanese pages hold the arrow, the Latin and Thai pages do not and get
// the stand-in, never the Korean bytes that read there as two accented letters.
TEST(FaceSymbol, ArrowInTheDefaultFacesPageOrItsStandIn)
{
    const struct
    {
        int languageType;
        int service;
        std::string bytes;
    } cases[] = {
        {0, 0, "\xA1\xE8"}, {2, 2, "\x81\xAA"}, {1, 1, "Up"}, {1, 14, "Up"}, {5, 5, "Up"}, {6, 12, "Up"},
    };
    for (const auto& c : cases)
    {
        Language language(c.languageType, false, c.service);
        EXPECT_EQ(FaceSymbol("\xE2\x86\x91", "Up"), c.bytes) << c.languageType << "/" << c.service;
    }
    // The answer follows a change of language.
    Language korean(0, false);
    EXPECT_EQ(FaceSymbol("\xE2\x96\xB2", "+"), "\xA1\xE3");
    Language english(1, false, 1);
    EXPECT_EQ(FaceSymbol("\xE2\x96\xB2", "+"), "+");
}

} // namespace
