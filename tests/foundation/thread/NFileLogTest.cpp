#include "foundation/thread/NFileLog.h"
#include "foundation/math/NSystemTime.h"
#include "tests/support/NSystemTimeAccess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

int64_t LocalMicros(int year, int month, int day, int hour, int minute, int second, int millis)
{
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    int64_t seconds = 0;
    EXPECT_TRUE(NSystemTime::FromLocal(parts, seconds));
    return seconds * 1000000 + millis * 1000;
}

class NFileLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static std::atomic<int> serial{0};
        m_root =
            fs::temp_directory_path() /
            ("velkaris-filelog-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" + std::to_string(serial.fetch_add(1)));
        fs::create_directories(m_root / "logs");
        m_where.base = m_root.string();
        SetNow(2026, 3, 5, 14, 7, 9, 123);
        TestAccess<NSystemTime>::SetSource([this] { return m_now.load(); });
    }
    void TearDown() override
    {
        TestAccess<NSystemTime>::SetSource(nullptr);
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    void SetNow(int y, int mo, int d, int h, int mi, int s, int ms)
    {
        m_now = LocalMicros(y, mo, d, h, mi, s, ms);
    }

    fs::path LogFile(const std::string& name) const { return m_root / "logs" / name; }
    void MakeFile(const std::string& name, size_t size) const
    {
        std::ofstream out(LogFile(name), std::ios::binary);
        out << std::string(size, 'o');
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(LogFile(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path m_root;
    platform::PathOptions m_where;
    std::atomic<int64_t> m_now{0};
};

TEST_F(NFileLogTest, WritesTaggedTimeStampedLinesToTodaysFile)
{
    NFileLog log("logs", "app", true, m_where);
    ASSERT_TRUE(log.IsValid());
    NFileLog::Write(&log, "C:\\work\\src\\Thing.cpp", 42, "hello %d", 7);
    NFileLog::Write(&log, "/build/src/Other.cpp", 7, "%s", "second");
    EXPECT_EQ(Read("app(20260305).txt"), "Thing.cpp(42)                  [2026-03-05 14:07:09.123] hello 7\n"
                                         "Other.cpp(7)                   [2026-03-05 14:07:09.123] second\n");
}

TEST_F(NFileLogTest, LongTagsAreWrittenWholeAndMessagesAreCut)
{
    NFileLog log("logs", "app", true, m_where);
    std::string longName(40, 'n');
    longName += ".cpp";
    NFileLog::Write(&log, longName.c_str(), 1, "%s", std::string(3000, 'm').c_str());
    std::string text = Read("app(20260305).txt");
    EXPECT_EQ(text.rfind(longName + "(1) [2026-03-05", 0), 0u);
    EXPECT_EQ(text.size(), longName.size() + 3 + 27 + 2047 + 1);
}

TEST_F(NFileLogTest, DisabledAndMissingLogsWriteNothing)
{
    NFileLog log("logs", "app", false, m_where);
    NFileLog::Write(nullptr, "a.cpp", 1, "x");
    NFileLog::WriteIfEnabled(nullptr, "a.cpp", 1, "x");
    NFileLog::WriteIfEnabled(&log, "a.cpp", 1, "skipped");
    EXPECT_FALSE(fs::exists(LogFile("app(20260305).txt")));
    EXPECT_FALSE(NFileLog::IsEnabled(nullptr));
    NFileLog::SetEnabled(nullptr, true);
    NFileLog::SetEnabled(&log, true);
    EXPECT_TRUE(NFileLog::IsEnabled(&log));
    NFileLog::WriteIfEnabled(&log, "a.cpp", 1, "kept");
    EXPECT_NE(Read("app(20260305).txt").find("kept"), std::string::npos);
}

TEST_F(NFileLogTest, OpeningFindsTheFileToContinue)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, size_t>> files;
        int number;
        uint32_t written;
    };
    const size_t full = NFileLog::kRollSize;
    const Case cases[] = {
        {"no file yet", {}, 0, 0},
        {"small first file", {{"app(20260305).txt", 100}}, 0, 100},
        {"full first file", {{"app(20260305).txt", full}}, 1, 0},
        {"files 0 and 1, 1 small", {{"app(20260305).txt", full}, {"app(20260305)-0001.txt", 55}}, 1, 55},
        {"gap after 0, 0 small", {{"app(20260305).txt", 10}, {"app(20260305)-0002.txt", 5}}, 0, 10},
        {"gap after 0, 0 full", {{"app(20260305).txt", full}, {"app(20260305)-0002.txt", 5}}, 1, 0},
        {"yesterday only", {{"app(20260304).txt", 10}}, 0, 0},
    };
    for (const Case& c : cases)
    {
        fs::remove_all(m_root / "logs");
        fs::create_directories(m_root / "logs");
        for (const auto& [name, size] : c.files)
            MakeFile(name, size);
        NFileLog log("logs", "app", true, m_where);
        EXPECT_TRUE(log.IsValid()) << c.name;
        EXPECT_EQ(log.GetNumber(), c.number) << c.name;
        EXPECT_EQ(log.GetWritten(), c.written) << c.name;
    }
}

TEST_F(NFileLogTest, TheLineThatCrossesTheLimitStaysAndTheNextMovesOn)
{
    MakeFile("app(20260305).txt", 3145000);
    NFileLog log("logs", "app", true, m_where);
    ASSERT_EQ(log.GetNumber(), 0);
    NFileLog::Write(&log, "a.cpp", 1, "%s", std::string(1000, 'z').c_str());
    EXPECT_GT(fs::file_size(LogFile("app(20260305).txt")), size_t{NFileLog::kRollSize});
    EXPECT_EQ(log.GetNumber(), 1);
    NFileLog::Write(&log, "a.cpp", 2, "next");
    EXPECT_NE(Read("app(20260305)-0001.txt").find("next"), std::string::npos);
}

TEST_F(NFileLogTest, FirstLineAfterMidnightStartsTheNewDaysFile)
{
    MakeFile("app(20260305).txt", NFileLog::kRollSize);
    MakeFile("app(20260305)-0001.txt", 10);
    NFileLog log("logs", "app", true, m_where);
    ASSERT_EQ(log.GetNumber(), 1);
    SetNow(2026, 3, 6, 0, 0, 0, 5);
    NFileLog::Write(&log, "a.cpp", 3, "new day");
    EXPECT_EQ(Read("app(20260306).txt"),
              "a.cpp(3)                       [2026-03-06 00:00:00.005] new day\n");
    EXPECT_EQ(log.GetNumber(), 0);
    EXPECT_EQ(fs::file_size(LogFile("app(20260305)-0001.txt")), 10u);
}

TEST_F(NFileLogTest, OpeningRemovesOnlyItsOwnFilesPastTheCutoffDay)
{
    // 180 days before 4 July 2026 is 5 January 2026.
    SetNow(2026, 7, 4, 12, 0, 0, 0);
    const char* removed[] = {"app(20260104).txt", "app(20260104)-0003.txt", "app(20251231).txt"};
    const char* kept[] = {"app(20260105).txt",   "app(20260704).txt", "other(20200101).txt",
                          "app 2(20200101).txt", "app(2020).txt",     "app(20200101).log",
                          "apple(20200101).txt"};
    for (const char* name : removed)
        MakeFile(name, 1);
    for (const char* name : kept)
        MakeFile(name, 1);
    NFileLog log("logs", "app", true, m_where);
    for (const char* name : removed)
        EXPECT_FALSE(fs::exists(LogFile(name))) << name;
    for (const char* name : kept)
        EXPECT_TRUE(fs::exists(LogFile(name))) << name;
}

TEST_F(NFileLogTest, RemovalRefusesMoreThanAYear)
{
    MakeFile("app(20200101).txt", 1);
    NFileLog::RemoveOldFiles("logs", "app", 366, m_where);
    EXPECT_TRUE(fs::exists(LogFile("app(20200101).txt")));
    NFileLog::RemoveOldFiles("logs", "app", 365, m_where);
    EXPECT_FALSE(fs::exists(LogFile("app(20200101).txt")));
}

TEST_F(NFileLogTest, ALostFolderCostsOneLineAndIsMadeAgain)
{
    NFileLog log("logs", "app", true, m_where);
    fs::remove_all(m_root / "logs");
    NFileLog::Write(&log, "a.cpp", 1, "lost");
    EXPECT_TRUE(fs::is_directory(m_root / "logs"));
    NFileLog::Write(&log, "a.cpp", 2, "found");
    std::string text = Read("app(20260305).txt");
    EXPECT_EQ(text.find("lost"), std::string::npos);
    EXPECT_NE(text.find("found"), std::string::npos);
}

} // namespace
