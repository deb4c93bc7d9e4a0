// The item box and package test dumps: the server hands the client the result of opening
// a box or a package many times, and the client writes it as a text report into a folder
// beside the program. A run writes a bounded number of reports, each under a plain file
// name made from the item's name.
#include "app/net/PacketReader.h"
#include "foundation/file/MakeUniqueFilePath.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/math/NSystemTime.h"
#include "game/handlers/ContentPackets.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/fs/DiskFile.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/ReplacementFile.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace TestDumpPackets
{

constexpr size_t kRecordsAt = 8;
constexpr const char* kBoxFolder = "DdukddakBoxTest";
constexpr const char* kPackageFolder = "PackageItemTest";

platform::PathOptions ProgramFolder()
{
    platform::PathOptions where;
    where.base = g_sessionMgr.m_workingFolder;
    return where;
}

std::tm Today()
{
    std::tm local{};
    NSystemTime::ToLocal(NSystemTime::NowSeconds(), local);
    return local;
}

// The report goes in place of the empty file made for it, written whole or not at all.
bool WriteReport(const std::string& programPath, const std::string& text)
{
    const std::string host = platform::Path::ToHost(programPath, ProgramFolder());
    return !host.empty() && platform::ReplacementFile::WriteWhole(host, text);
}

bool MayWrite()
{
    return testdump_packets::g_dumpsWritten < testdump_packets::kMaxDumpsPerRun;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (n < 0)
        return {};
    if (static_cast<size_t>(n) < sizeof(buffer))
        return std::string(buffer, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    va_start(args, format);
    std::vsnprintf(big.data(), big.size(), format, args);
    va_end(args);
    big.resize(static_cast<size_t>(n));
    return big;
}

} // namespace TestDumpPackets

namespace testdump_packets
{

int g_dumpsWritten = 0;

std::string PlainFileNamePart(const std::string& name)
{
    std::string out;
    const char* p = name.c_str();
    while (*p)
    {
        const char* next = platform::CodePage::Next(p, static_cast<uint32_t>(g_codePage));
        if (next == p)
            break;
        // Only single-byte characters can be separators or characters a file name cannot
        // hold; a double-byte character passes whole.
        if (next - p == 1)
        {
            const auto c = static_cast<unsigned char>(*p);
            out.push_back(c < 0x20 || std::strchr("\\/:*?\"<>|", c) ? '_' : static_cast<char>(c));
        }
        else
            out.append(p, next);
        p = next;
    }
    // A name of dots alone would name a folder.
    if (out.find_first_not_of('.') == std::string::npos)
        out.assign(out.size() ? out.size() : 1, '_');
    return out;
}

void RecvItemBoxTestDump(const PacketReader& p)
{
    using namespace TestDumpPackets;
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    if (length < kRecordsAt || !MayWrite())
        return;
    std::map<int, int64_t> sums;
    int64_t total = 0;
    for (size_t at = kRecordsAt; at + 8 <= length; at += 8)
    {
        const int32_t count = p.I32(at + 4);
        sums[p.I32(at)] += count;
        total += count;
    }
    std::vector<std::pair<int, int64_t>> rows(sums.begin(), sums.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });

    const std::tm today = Today();
    const std::string fileName =
        Format("%d%02d%02d_(%s).txt", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday,
               PlainFileNamePart(IdentifiedItemName(p.I32(4))).c_str());
    const std::string path = MakeUniqueFilePath(std::string(kBoxFolder) + "\\" + fileName, ProgramFolder());
    if (path.empty())
        return;
    ++g_dumpsWritten;
    std::string text = Format("%s\t%s\t%s\t%s\n\n", "ID", "name", "count", "property");
    for (const auto& [itemId, count] : rows)
    {
        // All counts 0 share nothing rather than dividing by nothing.
        const double share = total != 0 ? static_cast<double>(count) / static_cast<double>(total) * 100.0 : 0.0;
        text += Format("%d\t%s\t%s\t%s\n", itemId, IdentifiedItemName(itemId).c_str(),
                       Format("%" PRId64, count).c_str(), Format("%.5f%%", share).c_str());
    }
    text += Format("\nresult item count:%" PRId64 "\n", total);
    WriteReport(path, text);
}

void RecvPackageItemTestDump(const PacketReader& p)
{
    using namespace TestDumpPackets;
    constexpr int kMaxNameTries = 1000;
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    if (length < kRecordsAt || !MayWrite())
        return;
    const platform::PathOptions where = ProgramFolder();
    if (!MakeFolders(kPackageFolder, where))
        return;
    const std::tm today = Today();
    const std::string stem = std::string(kPackageFolder) + "\\" +
                             PlainFileNamePart(IdentifiedItemName(p.I32(4))) +
                             Format("(%d_%d_%d)", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
    std::string path;
    for (int n = 0; n < kMaxNameTries && path.empty(); ++n)
    {
        const std::string candidate = n == 0 ? stem + ".txt" : stem + "_" + std::to_string(n) + ".txt";
        platform::DiskFile file;
        if (file.Open(candidate, platform::DiskFile::kWrite, platform::DiskFile::Disposition::CreateNew, where))
            path = candidate;
        else if (!platform::FileSystem::Exists(candidate, where))
            return;
    }
    if (path.empty())
        return;
    ++g_dumpsWritten;
    std::string text = "============================START============================\n";
    int64_t unpacked = 0;
    for (size_t at = kRecordsAt; at + 10 <= length; at += 10)
    {
        const int32_t count = p.I32(at + 6);
        unpacked += count;
        text += Format("%s\t\t\t%d\t%c%d%c\n", IdentifiedItemName(p.I32(at)).c_str(), count, '(',
                       static_cast<int>(p.U16(at + 4)), ')');
    }
    text += "============================END============================\n";
    text += Format("Unpacked %" PRId64 " Packages\n", unpacked);
    WriteReport(path, text);
}

} // namespace testdump_packets

void InstallTestDumpPackets(CPacketDispatch& d)
{
    using P = const PacketReader&;
    d.SetHandler(0x0BB3, [](CGameMode&, P p) { testdump_packets::RecvItemBoxTestDump(p); });
    d.SetHandler(0x0A31, [](CGameMode&, P p) { testdump_packets::RecvPackageItemTestDump(p); });
}
