#include "foundation/file/DataPath.h"

#include "foundation/file/CFileMgr.h"

std::string MakeDataPath(std::string name)
{
    std::string path = "data\\" + name;
    const size_t colon = path.find(':');
    if (colon != std::string::npos)
        path.erase(0, colon - 1);
    for (size_t pos = path.find("//"); pos != std::string::npos; pos = path.find("//", pos))
        path.erase(pos, 1);
    return path;
}

bool IsDataFileExist(const char* name, bool diskOnly)
{
    return g_fileMgr.IsExist(MakeDataPath(name ? name : "").c_str(), diskOnly);
}
