#include "platform/fs/Path.h"

#include "platform/text/CodePage.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform
{
namespace
{

// One folder's names, grouped by their folded form. The folder's change time and
// identity tell when the listing went stale through changes made outside the layer.
struct Listing
{
    dev_t device = 0;
    ino_t inode = 0;
    struct timespec modified = {};
    // The folder had last changed well before it was read: a later change moves its
    // change time on, so a name missing from the listing is missing from the folder.
    bool settled = false;
    std::unordered_map<std::string, std::vector<std::string>> names;
};

constexpr size_t kMaxCachedFolders = 4096;
// A change time this much older than the reading of the folder cannot share its clock
// tick with a change made while or after it was read, on file systems that keep change
// times as coarsely as two seconds.
constexpr time_t kSettledSeconds = 3;

std::mutex g_cacheLock;
std::unordered_map<std::string, Listing> g_cache; // guarded by g_cacheLock

bool SameStamp(const Listing& listing, const struct stat& st)
{
    return listing.device == st.st_dev && listing.inode == st.st_ino &&
           listing.modified.tv_sec == st.st_mtim.tv_sec && listing.modified.tv_nsec == st.st_mtim.tv_nsec;
}

bool ReadListing(const std::string& folder, const struct stat& st, Listing& listing)
{
    struct timespec now = {};
    const bool clock = clock_gettime(CLOCK_REALTIME, &now) == 0;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return false;
    listing = Listing{};
    listing.device = st.st_dev;
    listing.inode = st.st_ino;
    listing.modified = st.st_mtim;
    listing.settled = clock && now.tv_sec - st.st_mtim.tv_sec > kSettledSeconds;
    while (struct dirent* entry = readdir(dir))
    {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        listing.names[Path::FoldAscii(name)].push_back(std::move(name));
    }
    closedir(dir);
    for (auto& [folded, group] : listing.names)
        std::sort(group.begin(), group.end());
    return true;
}

// The name on the disk that a component stands for, or an empty string when the folder
// holds none (or is no folder).
std::string FindInFolder(const std::string& folder, const std::string& component)
{
    struct stat st;
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    std::string folded = Path::FoldAscii(component);
    std::lock_guard<std::mutex> lock(g_cacheLock);
    auto it = g_cache.find(folder);
    bool fresh = false;
    if (it == g_cache.end() || !SameStamp(it->second, st))
    {
        if (it == g_cache.end() && g_cache.size() >= kMaxCachedFolders)
            g_cache.clear();
        Listing listing;
        if (!ReadListing(folder, st, listing))
            return {};
        it = g_cache.insert_or_assign(folder, std::move(listing)).first;
        fresh = true;
    }
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        auto found = it->second.names.find(folded);
        if (found != it->second.names.end())
        {
            const auto& group = found->second;
            auto exact = std::find(group.begin(), group.end(), component);
            return exact != group.end() ? *exact : group.front();
        }
        // A change inside the same clock tick leaves the stamp alone; a miss in a folder
        // changed lately reads it once more before the name is taken as new. The loose
        // data folder is asked for hundreds of names it does not hold at start-up, and
        // a settled folder answers those from its listing.
        if (fresh || it->second.settled || !ReadListing(folder, st, it->second))
            break;
        fresh = true;
    }
    return {};
}

std::string Join(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

bool IsDriveLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A host text (UTF-8) in the ANSI page, or an empty string when the page cannot hold it
// exactly.
std::string ExactAnsi(const std::string& utf8)
{
    bool usedDefault = false;
    std::string acp = CodePage::FromUtf8(utf8, CodePage::kAnsi, &usedDefault);
    if (usedDefault || CodePage::ToUtf8(acp) != utf8)
        return {};
    return acp;
}

} // namespace

std::string Path::FoldAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string Path::CurrentHostDirectory()
{
    std::vector<char> buffer(4096);
    for (;;)
    {
        if (getcwd(buffer.data(), buffer.size()))
            return buffer.data();
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string Path::CurrentDirectory()
{
    std::string host = CurrentHostDirectory();
    if (host.empty())
        return {};
    std::string windows = "Z:" + host;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return ExactAnsi(windows);
}

std::string Path::ShownHostPath(std::string_view acpPath)
{
    const std::string host = ToHost(acpPath);
    std::string acp = host.empty() ? std::string() : ExactAnsi(host);
    return acp.empty() ? std::string(acpPath) : acp;
}

std::string Path::HostParent(const std::string& hostPath)
{
    size_t slash = hostPath.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return hostPath.substr(0, slash);
}

void Path::SplitLast(std::string_view acpPath, std::string_view& folder, std::string_view& name)
{
    std::string copy(acpPath); // stepping reads up to a terminating zero
    const char* begin = copy.c_str();
    const char* end = begin + copy.size();
    const char* lastSeparator = nullptr;
    for (const char* p = begin; p < end;)
    {
        if (*p == '\\' || *p == '/')
            lastSeparator = p;
        const char* next = CodePage::Next(p, CodePage::kAnsi);
        p = next == p ? p + 1 : next;
    }
    if (!lastSeparator)
    {
        folder = acpPath.substr(0, 0);
        name = acpPath;
        return;
    }
    size_t at = static_cast<size_t>(lastSeparator - begin);
    folder = acpPath.substr(0, at == 0 ? 1 : at); // "\\x" keeps its root
    name = acpPath.substr(at + 1);
}

void Path::Forget(const std::string& hostDirectory)
{
    std::lock_guard<std::mutex> lock(g_cacheLock);
    g_cache.erase(hostDirectory);
}

void Path::ForgetAll()
{
    std::lock_guard<std::mutex> lock(g_cacheLock);
    g_cache.clear();
}

std::string Path::ToHost(std::string_view acpPath, const Options& options)
{
    if (acpPath.find('\0') != std::string_view::npos)
        return {};
    std::string text = CodePage::ToUtf8(acpPath, CodePage::kAnsi);
    std::replace(text.begin(), text.end(), '\\', '/');

    std::string root;
    std::string_view rest = text;
    if (rest.size() >= 2 && IsDriveLetter(rest[0]) && rest[1] == ':')
    {
        // Only the virtual drive that stands for the host root exists.
        if (!options.allowAbsolute || (rest[0] != 'Z' && rest[0] != 'z'))
            return {};
        root = "/";
        rest.remove_prefix(2);
    }
    else if (!rest.empty() && rest[0] == '/')
    {
        if (!options.allowAbsolute)
            return {};
        root = "/";
    }
    else
    {
        root = options.base.empty() ? CurrentHostDirectory() : options.base;
        if (root.empty())
            return {};
        if (root[0] != '/')
        {
            std::string cwd = CurrentHostDirectory();
            if (cwd.empty())
                return {};
            root = Join(cwd, root);
        }
        while (root.size() > 1 && root.back() == '/')
            root.pop_back();
    }

    std::vector<std::string> components;
    size_t start = 0;
    while (start <= rest.size())
    {
        size_t end = rest.find('/', start);
        if (end == std::string_view::npos)
            end = rest.size();
        std::string component(rest.substr(start, end - start));
        start = end + 1;
        if (component.empty() || component == ".")
            continue;
        if (component == "..")
        {
            if (components.empty())
                return {};
            components.pop_back();
            continue;
        }
        // Windows drops trailing blanks and dots of every component.
        while (!component.empty() && (component.back() == ' ' || component.back() == '.'))
            component.pop_back();
        if (component.empty())
            continue;
        if (component.find(':') != std::string::npos)
            return {};
        components.push_back(std::move(component));
    }

    std::string host = root;
    bool onDisk = true;
    for (const auto& component : components)
    {
        if (onDisk)
        {
            std::string found = FindInFolder(host, component);
            if (found.empty())
                onDisk = false;
            else
            {
                host = Join(host, found);
                continue;
            }
        }
        host = Join(host, component);
    }
    return host;
}

} // namespace platform
