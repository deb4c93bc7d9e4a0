#include "3dlib/PaletteConvert.h"
#include "platform/text/CodePage.h"
#include "resource/CPaletteRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "resource/SpriteReduction.h"
#include "resource/SpriteRle.h"
#include "resource/SpriteTextureMaker.h"

#include "tests/resource/ResourceFolderTest.h"
#include "tests/support/SprWriter.h"
#include "tests/support/SpriteReductionMode.h"
#include "tests/support/myResouceGetErrorMessageOutputAccess.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using fixtures::SprWriter;

std::vector<uint8_t> Expand(const SprImg& img)
{
    std::vector<uint8_t> out(static_cast<size_t>(img.width) * img.height);
    EXPECT_TRUE(ExpandSpriteRle(img.data.data(), img.data.size(), out.data(), out.size()));
    return out;
}

SprWriter::PaletteImage Img(uint16_t w, uint16_t h, std::vector<uint8_t> indexes)
{
    SprWriter::PaletteImage img;
    img.width = w;
    img.height = h;
    img.indexes = std::move(indexes);
    return img;
}

class SprTest : public ResourceFolderTest
{
protected:
    void TearDown() override
    {
        SetSpriteReductionMode(2);
        g_spriteTextureMaker = {};
        ResourceFolderTest::TearDown();
    }

    CSprRes* LoadSheet(const SprWriter& writer, const char* name = "test.spr")
    {
        EXPECT_TRUE(WriteData(std::string("sprite/") + name, writer.Bytes()));
        return dynamic_cast<CSprRes*>(CResMgr::GetInstance()->Get(name));
    }
};

TEST(SpriteRle, LongTransparentRunsSplitAt255)
{
    const std::vector<uint8_t> row(300, 0);
    EXPECT_EQ(CompressSpriteIndexes(row.data(), row.size()), (std::vector<uint8_t>{0, 255, 0, 45}));
    const std::vector<uint8_t> mixed{0, 0, 5, 0, 7};
    EXPECT_EQ(CompressSpriteIndexes(mixed.data(), mixed.size()), (std::vector<uint8_t>{0, 2, 5, 0, 1, 7}));
}

TEST(SpriteRle, ExpansionIsBoundedByTheImage)
{
    uint8_t out[4] = {9, 9, 9, 9};
    const uint8_t zeroCountIsOne[] = {0, 0, 3};
    EXPECT_TRUE(ExpandSpriteRle(zeroCountIsOne, 3, out, 4));
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{0, 3, 0, 0}));
    const uint8_t overrun[] = {0, 5};
    EXPECT_FALSE(ExpandSpriteRle(overrun, 2, out, 4));
    const uint8_t tooMany[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(ExpandSpriteRle(tooMany, 5, out, 4));
    const uint8_t cutRun[] = {1, 0};
    EXPECT_FALSE(ExpandSpriteRle(cutRun, 2, out, 4));
}

TEST(PaletteConvertTest, ConvertsToA1R5G5B5WithMagentaTransparent)
{
    struct Case
    {
        uint8_t r, g, b;
        uint32_t expected;
    };
    const Case cases[] = {
        {255, 0, 255, 0x0421}, {254, 3, 254, 0x0421}, {253, 0, 255, 0xFC1F},
        {255, 4, 255, 0xFC1F}, {255, 255, 255, 0xFFFF}, {0, 0, 0, 0x8000},
        {8, 16, 24, 0x8000 | 1 << 10 | 2 << 5 | 3},
    };
    for (const Case& c : cases)
    {
        const uint8_t entry[4] = {c.r, c.g, c.b, 0};
        uint32_t out = 0;
        ConvertPalette(&out, entry, 1);
        EXPECT_EQ(out, c.expected) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

TEST_F(SprTest, Version100HasRawImagesAndNoPalette)
{
    SprWriter w;
    w.version = 0x100;
    w.paletteImages = {Img(3, 2, {1, 0, 2, 0, 0, 3})};
    CSprRes* spr = LoadSheet(w);
    ASSERT_NE(spr, nullptr);
    ASSERT_EQ(spr->m_sprites[0].size(), 1u);
    EXPECT_EQ(Expand(*spr->GetImage(0, 0)), (std::vector<uint8_t>{1, 0, 2, 0, 0, 3}));
    EXPECT_EQ(spr->m_pal[5], 0u);
    EXPECT_EQ(spr->m_sprites[1].size(), 0u);
}

TEST_F(SprTest, Version200ReadsTrueColorImagesBottomRowFirst)
{
    SprWriter w;
    w.version = 0x200;
    w.paletteImages = {Img(2, 1, {4, 0})};
    SprWriter::TrueColorImage tc;
    tc.width = 2;
    tc.height = 2;
    tc.argb = {0x80112233, 0xFF445566, 0x01778899, 0x00AABBCC};
    w.trueColorImages = {tc};
    w.palette[4 * 4] = 255; // entry 4 red
    CSprRes* spr = LoadSheet(w);
    ASSERT_NE(spr, nullptr);
    EXPECT_EQ(spr->m_pal[4], 0x8000u | 31u << 10);
    EXPECT_EQ(Expand(*spr->GetImage(0, 0)), (std::vector<uint8_t>{4, 0}));
    const SprImg* img = spr->GetImage(1, 0);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->pixels, tc.argb);
    EXPECT_EQ(img->width, 2);
    EXPECT_EQ(img->halvedWidth, 0);
}

TEST_F(SprTest, Version201KeepsCompressedBytesAsStored)
{
    SprWriter w;
    w.version = 0x201;
    SprWriter::PaletteImage img = Img(4, 2, {});
    img.packed = {0, 0, 7, 0, 3, 9, 0, 1}; // a zero count stands for one pixel
    w.paletteImages = {img};
    CSprRes* spr = LoadSheet(w);
    ASSERT_NE(spr, nullptr);
    EXPECT_EQ(spr->GetImage(0, 0)->data, img.packed);
}

TEST_F(SprTest, ReductionKeepsEvenColumnsAndRows)
{
    SetSpriteReductionMode(0);
    SprWriter w;
    w.paletteImages = {Img(5, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})};
    CSprRes* spr = LoadSheet(w);
    ASSERT_NE(spr, nullptr);
    const SprImg* img = spr->GetImage(0, 0);
    EXPECT_EQ(img->width, 2);
    EXPECT_EQ(img->height, 1);
    EXPECT_EQ(img->halvedWidth, 1);
    EXPECT_EQ(img->halvedHeight, 1);
    EXPECT_EQ(Expand(*img), (std::vector<uint8_t>{1, 3}));
}

TEST_F(SprTest, ReductionRefusesSheetsThatWouldExpandPastTheLimit)
{
    // Two bytes of compressed data stand for a whole transparent image of any size.
    auto blank = [](uint16_t w, uint16_t h) {
        SprWriter::PaletteImage img = Img(w, h, {});
        img.packed = {0, 1};
        return img;
    };
    SprWriter huge;
    huge.paletteImages = {blank(64, 32), blank(0x7FFF, 0x0801)}; // past 2^26 pixels
    SetSpriteReductionMode(0);
    EXPECT_EQ(LoadSheet(huge, "huge.spr"), nullptr);
    EXPECT_FALSE(boxes.Boxes().empty());
    // Small images still reduce; without a reduction nothing is expanded.
    SprWriter small;
    small.paletteImages = {blank(64, 32)};
    CSprRes* reduced = LoadSheet(small, "small.spr");
    ASSERT_NE(reduced, nullptr);
    EXPECT_EQ(reduced->GetImage(0, 0)->width, 32);
    SetSpriteReductionMode(2);
    ASSERT_NE(LoadSheet(huge, "kept.spr"), nullptr);
}

TEST_F(SprTest, HeightOnlyReductionHandsFullPixelsToAHalvedTexture)
{
    SetSpriteReductionMode(1);
    struct Made
    {
        int tw, th, w, h;
    };
    std::vector<Made> made;
    int destroyed = 0;
    static int token;
    g_spriteTextureMaker.create = [&](int32_t tw, int32_t th, const uint32_t*, int32_t w, int32_t h) {
        made.push_back({tw, th, w, h});
        return reinterpret_cast<CTexture*>(&token);
    };
    g_spriteTextureMaker.destroy = [&](CTexture*) { ++destroyed; };
    SprWriter w;
    w.version = 0x200;
    SprWriter::TrueColorImage tc;
    tc.width = 3;
    tc.height = 4;
    tc.argb.assign(12, 0xFFFFFFFF);
    w.trueColorImages = {tc};
    CSprRes* spr = LoadSheet(w);
    ASSERT_NE(spr, nullptr);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].tw, 3);
    EXPECT_EQ(made[0].th, 2);
    EXPECT_EQ(made[0].w, 3);
    EXPECT_EQ(made[0].h, 4);
    const SprImg* img = spr->GetImage(1, 0);
    EXPECT_EQ(img->height, 2);
    EXPECT_EQ(img->halvedHeight, 1);
    EXPECT_EQ(img->halvedWidth, 0);
    CResMgr::GetInstance()->UnloadAll();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SprTest, RefusesBadHeadersAndDamagedData)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* firstBox;
    };
    SprWriter good;
    good.paletteImages = {Img(2, 2, {1, 2, 3, 4})};
    std::vector<uint8_t> badMagic = good.Bytes();
    badMagic[0] = 'X';
    SprWriter newer = good;
    newer.version = 0x202;
    SprWriter overrun = good;
    overrun.paletteImages[0].packed = {0, 9};
    std::vector<uint8_t> shortPalette = good.Bytes();
    shortPalette.resize(1000);
    SprWriter wide;
    wide.version = 0x200;
    wide.paletteImages = {Img(0x8000, 0, {})};
    std::vector<uint8_t> cut = good.Bytes();
    cut.erase(cut.begin() + 8, cut.begin() + 12); // drop pixel data; palette stays
    const Case cases[] = {
        {"magic", badMagic, "Illegal File Format"},
        {"version", newer.Bytes(), "Unsupported Version. Content may be corrupted"},
        {"run past the image", overrun.Bytes(), "Spr :: Damaged file : sprite\\bad.spr"},
        {"palette cut", shortPalette, "Spr :: Damaged file : sprite\\bad.spr"},
        {"size of 32768", wide.Bytes(), "Spr :: Damaged file : sprite\\bad.spr"},
        {"data cut", cut, "Spr :: Damaged file : sprite\\bad.spr"},
    };
    for (const Case& c : cases)
    {
        TestAccess<myResouceGetErrorMessageOutput>::Clear(CResMgr::GetInstance()->GetReporter());
        boxes.Clear();
        ASSERT_TRUE(WriteData("sprite/bad.spr", c.bytes));
        EXPECT_EQ(CResMgr::GetInstance()->Get("bad.spr"), nullptr) << c.what;
        ASSERT_FALSE(boxes.Boxes().empty()) << c.what;
        EXPECT_EQ(boxes.Boxes()[0].text, c.firstBox) << c.what;
    }
}

TEST_F(SprTest, EveryCutOfAGoodSheetIsRefusedWithoutACrash)
{
    SprWriter w;
    w.version = 0x200;
    w.paletteImages = {Img(3, 2, {1, 0, 2, 0, 0, 3})};
    SprWriter::TrueColorImage tc;
    tc.width = 1;
    tc.height = 2;
    tc.argb = {1, 2};
    w.trueColorImages = {tc};
    const std::vector<uint8_t> bytes = w.Bytes();
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        CSprRes spr;
        EXPECT_FALSE(spr.LoadFromMemory("cut.spr", bytes.data(), cut)) << cut;
    }
    CSprRes whole;
    EXPECT_TRUE(whole.LoadFromMemory("whole.spr", bytes.data(), bytes.size()));
}

TEST_F(SprTest, PaletteFileConvertsAndShortFileLoadsBlack)
{
    std::vector<uint8_t> pal(1024, 0);
    pal[0] = 255;
    pal[2] = 255;
    pal[4] = 255;
    pal[5] = 255;
    pal[6] = 255;
    ASSERT_TRUE(WriteData("palette/hair.pal", pal));
    auto* res = dynamic_cast<CPaletteRes*>(CResMgr::GetInstance()->Get("hair.pal"));
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->m_pal[0], 0x0421u);
    EXPECT_EQ(res->m_pal[1], 0xFFFFu);
    EXPECT_EQ(res->m_pal[2], 0x8000u);

    ASSERT_TRUE(WriteData("palette/short.pal", std::vector<uint8_t>(1000, 0x7F)));
    auto* shortRes = dynamic_cast<CPaletteRes*>(CResMgr::GetInstance()->Get("short.pal"));
    ASSERT_NE(shortRes, nullptr);
    for (uint32_t entry : shortRes->m_pal)
        ASSERT_EQ(entry, 0x8000u);

    EXPECT_EQ(CResMgr::GetInstance()->Get("absent.pal"), nullptr);
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes()[0].text, "CPaletteRes :: Cannot find File : palette\\absent.pal");
}

// Palette names are code-page bytes with Korean folder words: the box shows them as the
// player reads them, like the sheet's own box.
TEST_F(SprTest, MissingPaletteAndSheetBoxesShowCodePageNamesReadably)
{
    const std::string palette = platform::AcpLiteral("몸\\머리1.pal");
    const std::string sheet = platform::AcpLiteral("몸\\머리1.spr");
    EXPECT_EQ(CResMgr::GetInstance()->Get(palette.c_str()), nullptr);
    EXPECT_EQ(CResMgr::GetInstance()->Get(sheet.c_str()), nullptr);
    std::vector<std::string> texts;
    for (const auto& box : boxes.Boxes())
        texts.push_back(box.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "CPaletteRes :: Cannot find File : palette\\몸\\머리1.pal"),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Spr :: Cannot find File : sprite\\몸\\머리1.spr"), texts.end());
}

} // namespace
