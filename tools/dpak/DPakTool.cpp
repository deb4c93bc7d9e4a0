#include "tools/dpak/DPakTool.h"

#include "foundation/file/CDPak.h"
#include "foundation/file/CDPakUpdate.h"
#include "foundation/file/CMemMapFile.h"
#include "foundation/file/DPakFormat.h"

#include "platform/fs/DiskFile.h"
#include "platform/fs/Path.h"
#include "platform/text/CodePage.h"

#include "tests/support/CDPakEncoder.h"
#include "tests/support/DPakFixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace
{

std::string Display(const char* name)
{
    return platform::CodePage::ToUtf8(name, platform::CodePage::kAnsi);
}

std::string FlagText(uint8_t flags)
{
    std::string text;
    text += (flags & dpak::kFlagCompressed) ? 'z' : '-';
    text += (flags & dpak::kFlagMixedCipher) ? 'm' : '-';
    text += (flags & dpak::kFlagHeaderCipher) ? 'h' : '-';
    return text;
}

bool ReadHost(const fs::path& path, std::vector<uint8_t>& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The entry name of a host file below a folder: code-page bytes, '\' separated.
std::string EntryName(const std::string& prefix, const fs::path& relative)
{
    std::string name = prefix;
    for (const fs::path& part : relative)
    {
        if (!name.empty())
            name += '\\';
        name += platform::CodePage::FromUtf8(part.string(), platform::CodePage::kAnsi);
    }
    return name;
}

class ProgressPrinter : public myDPack::CNotifyer
{
public:
    explicit ProgressPrinter(std::ostream& out)
        : m_out(out)
    {
    }
    void OnProgress(int64_t done, int64_t total) override
    {
        const int64_t percent = total > 0 ? done * 100 / total : 100;
        if (percent / 10 != m_last / 10)
            m_out << percent << "%\n";
        m_last = percent;
    }

private:
    std::ostream& m_out;
    int64_t m_last = -1;
};

} // namespace

DPakTool::DPakTool(std::ostream& out, std::ostream& err)
    : m_out(out)
    , m_err(err)
{
}

const char* DPakTool::Usage()
{
    return "usage:\n"
           "  dpak list <archive>\n"
           "  dpak extract <archive> <folder> [entry name...]\n"
           "  dpak add [-s] [-m|-h] <archive> <file or folder> [entry name]\n"
           "      adds a file (as the entry name, or its own name) or every file below a\n"
           "      folder (named from the folder, behind the entry name when given);\n"
           "      -s stores without compression, -m and -h encipher (mixed, header)\n"
           "      compressed entries (-s with -m or -h is refused);\n"
           "      the archive is created when missing\n"
           "  dpak rebuild <archive> <new archive>\n";
}

int DPakTool::Run(const std::vector<std::string>& args)
{
    if (args.empty())
    {
        m_err << Usage();
        return 2;
    }
    const std::string& command = args[0];
    if (command == "list" && args.size() == 2)
        return List(args[1]);
    if (command == "extract" && args.size() >= 3)
        return Extract(args[1], args[2], std::vector<std::string>(args.begin() + 3, args.end()));
    if (command == "rebuild" && args.size() == 3)
        return Rebuild(args[1], args[2]);
    if (command == "add")
    {
        uint8_t flags = dpak::kFlagCompressed;
        size_t i = 1;
        for (; i < args.size() && args[i].size() == 2 && args[i][0] == '-'; ++i)
        {
            if (args[i] == "-s")
                flags &= ~dpak::kFlagCompressed;
            else if (args[i] == "-m")
                flags |= dpak::kFlagMixedCipher;
            else if (args[i] == "-h")
                flags |= dpak::kFlagHeaderCipher;
            else
                break;
        }
        // Readers decipher an entry only when it is compressed: a stored entry with a
        // cipher flag would read back as its enciphered bytes, so the pair is refused.
        const bool stored = !(flags & dpak::kFlagCompressed);
        if (stored && (flags & (dpak::kFlagMixedCipher | dpak::kFlagHeaderCipher)))
        {
            m_err << "dpak add: -s cannot be combined with -m or -h (stored entries are never enciphered)\n";
            return 2;
        }
        if (args.size() - i == 2 || args.size() - i == 3)
            return Add(args[i], args[i + 1], args.size() - i == 3 ? args[i + 2] : std::string(), flags);
    }
    m_err << Usage();
    return 2;
}

int DPakTool::List(const std::string& archive)
{
    CMemMapFile file;
    CDPak pak;
    if (!file.OpenHost(archive))
    {
        m_err << archive << ": cannot be opened\n";
        return 1;
    }
    if (!pak.Open(&file))
    {
        m_err << archive << ": " << pak.GetError() << "\n";
        return 1;
    }
    const std::vector<DPakEntry> listed = pak.GetEntries();
    std::vector<const DPakEntry*> entries;
    for (const DPakEntry& e : listed)
        entries.push_back(&e);
    std::sort(entries.begin(), entries.end(), [](const DPakEntry* a, const DPakEntry* b) {
        return std::string(a->key.GetName()) < b->key.GetName();
    });
    char version[16];
    std::snprintf(version, sizeof(version), "0x%X", pak.GetVersion());
    m_out << "version " << version << ", " << entries.size() << " entries\n";
    for (const DPakEntry* e : entries)
    {
        m_out << FlagText(e->flags) << ' ' << e->realSize << ' ' << e->compressedSize << ' '
              << e->alignedSize << ' ' << e->offset << ' ' << Display(e->key.GetName()) << '\n';
    }
    return 0;
}

int DPakTool::Extract(const std::string& archive, const std::string& folder,
                      const std::vector<std::string>& names)
{
    CMemMapFile file;
    CDPak pak;
    if (!file.OpenHost(archive) || !pak.Open(&file))
    {
        m_err << archive << ": " << (pak.GetError().empty() ? "cannot be opened" : pak.GetError()) << "\n";
        return 1;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Entry names are resolved below the target folder only: '..', absolute and
    // drive-qualified names are refused by the path layer.
    const platform::Path::Options where{fs::absolute(folder, ec).string(), false};

    std::vector<DPakEntry> wanted;
    if (names.empty())
    {
        wanted = pak.GetEntries();
    }
    else
    {
        for (const std::string& utf8 : names)
        {
            DPakEntry e;
            const std::string name = platform::CodePage::FromUtf8(utf8, platform::CodePage::kAnsi);
            if (!pak.Find(CHashName(name.c_str()), &e))
            {
                m_err << utf8 << ": no such entry\n";
                return 1;
            }
            wanted.push_back(e);
        }
    }
    int failures = 0;
    std::vector<uint8_t> data;
    for (const DPakEntry& e : wanted)
    {
        const std::string name = e.key.GetName();
        data.assign(size_t{e.realSize} + 8, 0);
        if (!pak.Extract(e, data.data()))
        {
            m_err << Display(name.c_str()) << ": does not decode\n";
            ++failures;
            continue;
        }
        const std::string host = platform::Path::ToHost(name, where);
        // Folders made here are seen by the case-insensitive lookup of the next names.
        if (!host.empty() && fs::create_directories(fs::path(host).parent_path(), ec))
            platform::Path::ForgetAll();
        platform::DiskFile out;
        if (host.empty() ||
            !out.OpenHost(host, platform::DiskFile::kWrite, platform::DiskFile::Disposition::CreateAlways) ||
            !out.Write(data.data(), e.realSize))
        {
            m_err << Display(name.c_str()) << ": cannot be written there\n";
            ++failures;
            continue;
        }
        m_out << Display(name.c_str()) << '\n';
    }
    return failures ? 1 : 0;
}

int DPakTool::Add(const std::string& archive, const std::string& path, const std::string& name,
                  uint8_t flags)
{
    std::error_code ec;
    std::vector<std::pair<fs::path, std::string>> files;
    const std::string prefix = platform::CodePage::FromUtf8(name, platform::CodePage::kAnsi);
    if (fs::is_directory(path, ec))
    {
        for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
        {
            if (it->is_regular_file())
                files.emplace_back(it->path(), EntryName(prefix, fs::relative(it->path(), path)));
        }
        std::sort(files.begin(), files.end());
    }
    else if (fs::is_regular_file(path, ec))
    {
        files.emplace_back(path, prefix.empty() ? EntryName({}, fs::path(path).filename()) : prefix);
    }
    else
    {
        m_err << path << ": no such file or folder\n";
        return 1;
    }

    // A missing archive starts as an empty one.
    if (!fs::exists(archive, ec) && !DPakFixture().WriteTo(archive))
    {
        m_err << archive << ": archive cannot be created\n";
        return 1;
    }
    myDPack::CDPakUpdate update;
    if (!update.OpenHost(archive))
    {
        m_err << archive << ": " << update.GetError() << "\n";
        return 1;
    }
    update.BuildFreeMap();
    std::vector<uint8_t> data;
    std::vector<uint8_t> stored;
    for (const auto& [host, entryName] : files)
    {
        if (entryName.size() > dpak::kMaxNameLength)
        {
            m_err << host.string() << ": entry name longer than 251 bytes\n";
            return 1;
        }
        DPakEntry entry;
        entry.key.Set(entryName.c_str());
        if (!ReadHost(host, data) || !CDPakEncoder::Encode(data.data(), data.size(), flags, entry, stored) ||
            !update.WriteEntry(entry, stored.data()))
        {
            m_err << host.string() << ": cannot be added\n";
            return 1;
        }
        m_out << Display(entryName.c_str()) << '\n';
    }
    if (!update.WriteTable())
    {
        m_err << archive << ": table cannot be written\n";
        return 1;
    }
    return 0;
}

int DPakTool::Rebuild(const std::string& archive, const std::string& target)
{
    myDPack::CDPakUpdate update;
    std::error_code ec;
    if (!fs::exists(archive, ec) || !update.OpenHost(archive))
    {
        m_err << archive << ": " << (update.GetError().empty() ? "cannot be opened" : update.GetError()) << "\n";
        return 1;
    }
    ProgressPrinter progress(m_out);
    if (!update.Rebuild(fs::absolute(target, ec).string(), &progress))
    {
        m_err << target << ": rebuild failed\n";
        return 1;
    }
    return 0;
}
