#include "platform/cfb/CompoundFile.h"

#include "tests/support/WorkbookFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::CompoundFile;
using fixtures::CompoundFixture;

namespace
{

std::vector<uint8_t> Pattern(size_t size, uint8_t seed)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
    return bytes;
}

} // namespace

// Small streams live in the mini stream, large ones in sectors; both come back whole,
// next to other streams under the root.
TEST(CompoundFile, ReadsMiniAndSectorStreamsBesideOthers)
{
    for (size_t size : {size_t{1}, size_t{700}, size_t{4095}, size_t{4096}, size_t{20000}})
    {
        SCOPED_TRACE(size);
        const auto payload = Pattern(size, 3);
        const auto file = CompoundFixture::Build(
            {{u"Other", Pattern(100, 9)}, {u"Workbook", payload}, {u"\x05SummaryInformation", Pattern(5000, 1)}});
        std::vector<uint8_t> out;
        ASSERT_EQ(CompoundFile::ReadRootStream(file, u"Workbook", out), CompoundFile::Result::Ok);
        EXPECT_EQ(out, payload);
    }
}

// The stream's name is matched exactly, letter case included.
TEST(CompoundFile, MatchesTheStreamNameExactly)
{
    const auto file = CompoundFixture::Build({{u"WORKBOOK", Pattern(64, 1)}, {u"Book", Pattern(64, 2)}});
    std::vector<uint8_t> out;
    EXPECT_EQ(CompoundFile::ReadRootStream(file, u"Workbook", out), CompoundFile::Result::NoStream);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(CompoundFile::ReadRootStream(file, u"WORKBOOK", out), CompoundFile::Result::Ok);
}

// Damaged containers are refused in bounded time, whatever the library would make of
// them, and every cut of a good file is refused or read without a fault.
TEST(CompoundFile, RefusesDamagedContainers)
{
    struct Case
    {
        CompoundFixture::Damage damage;
        size_t size;
        CompoundFile::Result expected;
    };
    using D = CompoundFixture::Damage;
    using R = CompoundFile::Result;
    const Case cases[] = {
        {D::BadSignature, 300, R::NotCompound}, {D::FatLoop, 300, R::Damaged},
        {D::FatLoop, 9000, R::Damaged},         {D::SectorPastEnd, 300, R::Damaged},
        {D::SectorPastEnd, 9000, R::Damaged},   {D::DirectoryCycle, 300, R::Damaged},
        {D::Truncated, 9000, R::Damaged},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.damage));
        SCOPED_TRACE(c.size);
        const auto file = CompoundFixture::Workbook(Pattern(c.size, 5), c.damage);
        std::vector<uint8_t> out;
        EXPECT_EQ(CompoundFile::ReadRootStream(file, u"Workbook", out), c.expected);
        EXPECT_TRUE(out.empty());
    }
    // The stream's last byte lies 216 bytes before the end of its last sector: a cut
    // before it is refused, a cut after it still gives the whole stream.
    const auto payload = Pattern(9000, 5);
    const auto good = CompoundFixture::Workbook(payload);
    for (size_t cut = 0; cut < good.size(); cut += 37)
    {
        std::vector<uint8_t> part(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        std::vector<uint8_t> out;
        const CompoundFile::Result result = CompoundFile::ReadRootStream(part, u"Workbook", out);
        EXPECT_EQ(result == CompoundFile::Result::Ok, cut >= good.size() - 216) << cut;
        if (result == CompoundFile::Result::Ok)
        {
            EXPECT_EQ(out, payload) << cut;
        }
    }
}

// What Build writes, the check and the library both read back: an empty stream, one in
// the mini stream, one in sectors, and one whose allocation table outgrows the header's
// 109 slots and goes on in further table-of-tables sectors.
TEST(CompoundFile, BuildsFilesThatReadBack)
{
    for (size_t size : {size_t{0}, size_t{300}, size_t{70000}, size_t{9} << 20})
    {
        SCOPED_TRACE(size);
        const auto payload = Pattern(size, 11);
        std::vector<uint8_t> file;
        ASSERT_TRUE(CompoundFile::Build("Workbook", payload, file));
        ASSERT_GE(file.size(), 512u);
        EXPECT_TRUE(std::equal(std::begin(CompoundFile::kSignature), std::end(CompoundFile::kSignature), file.begin()));
        std::vector<uint8_t> out;
        ASSERT_EQ(CompoundFile::ReadRootStream(file, u"Workbook", out), CompoundFile::Result::Ok);
        EXPECT_EQ(out, payload);
    }
}
