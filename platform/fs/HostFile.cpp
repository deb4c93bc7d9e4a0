#include "platform/fs/HostFile.h"

#include <sys/stat.h>

#include <cstdio>

namespace platform
{

bool ReadHostFile(const std::string& hostPath, std::vector<uint8_t>& out)
{
    out.clear();
    std::FILE* file = std::fopen(hostPath.c_str(), "rb");
    if (!file)
        return false;
    struct stat info{};
    bool ok = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
    if (ok)
    {
        // The size is a hint: a file that grows meanwhile is read to its end, one that
        // shrinks to where it ends.
        out.resize(static_cast<size_t>(info.st_size));
        size_t got = std::fread(out.data(), 1, out.size(), file);
        uint8_t more[4096];
        for (size_t n = 0; got == out.size() && (n = std::fread(more, 1, sizeof more, file)) > 0;)
        {
            out.insert(out.end(), more, more + n);
            got += n;
        }
        out.resize(got);
        ok = !std::ferror(file);
    }
    std::fclose(file);
    if (!ok)
        out.clear();
    return ok;
}

} // namespace platform
