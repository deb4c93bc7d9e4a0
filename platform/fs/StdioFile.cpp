#include "platform/fs/StdioFile.h"

#include <string>

namespace platform
{

std::FILE* StdioFile::Open(std::string_view acpPath, const char* mode, const Path::Options& where)
{
    if (!mode || (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a'))
        return nullptr;
    std::string hostMode(1, mode[0]);
    bool plus = false;
    bool binary = false;
    bool text = false;
    for (const char* p = mode + 1; *p; ++p)
    {
        if (*p == '+' && !plus)
            plus = true;
        else if (*p == 'b' && !binary && !text)
            binary = true;
        else if (*p == 't' && !binary && !text)
            text = true;
        else
            return nullptr;
    }
    if (plus)
        hostMode += '+';
    hostMode += 'e'; // close on exec: spawned programs do not inherit the stream
    std::string host = Path::ToHost(acpPath, where);
    if (host.empty())
        return nullptr;
    std::FILE* file = std::fopen(host.c_str(), hostMode.c_str());
    if (file && mode[0] != 'r')
        Path::Forget(Path::HostParent(host));
    return file;
}

} // namespace platform
