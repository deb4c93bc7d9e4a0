#include "foundation/lua/LuaScriptSource.h"

#include "foundation/file/CFileMgr.h"
#include "foundation/file/DataPath.h"

namespace
{

// The data files: the archives and the disk in the file manager's order, remembering
// which of them gave the bytes.
class FileMgrScriptSource : public LuaScriptSource
{
public:
    bool Exists(const std::string& name, bool inDataFolder, bool diskOnly) override
    {
        if (inDataFolder)
            return IsDataFileExist(name.c_str(), diskOnly);
        return g_fileMgr.IsExist(name.c_str(), diskOnly);
    }

    bool Load(const std::string& name, bool inDataFolder, bool diskOnly, File* out) override
    {
        const std::string path = inDataFolder ? MakeDataPath(name) : name;
        int size = 0;
        void* block = nullptr;
        bool fromArchive = false;
        if (diskOnly)
        {
            block = g_fileMgr.LoadFromDisk(path.c_str(), &size);
        }
        else if (g_readFolder)
        {
            block = g_fileMgr.LoadFromDisk(path.c_str(), &size);
            if (!block)
                fromArchive = (block = g_fileMgr.LoadFromPak(path.c_str(), &size)) != nullptr;
        }
        else
        {
            fromArchive = (block = g_fileMgr.LoadFromPak(path.c_str(), &size)) != nullptr;
            if (!block)
                block = g_fileMgr.LoadFromDisk(path.c_str(), &size);
        }
        if (!block || size < 0)
        {
            g_fileMgr.FreeBuffer(block);
            return false;
        }
        const char* bytes = static_cast<const char*>(block);
        out->bytes.assign(bytes, bytes + size);
        out->fromArchive = fromArchive;
        g_fileMgr.FreeBuffer(block);
        return true;
    }
};

} // namespace

LuaScriptSource*& LuaScriptSource::Override()
{
    static LuaScriptSource* source = nullptr;
    return source;
}

LuaScriptSource& LuaScriptSource::Current()
{
    static FileMgrScriptSource fileSource;
    LuaScriptSource* source = Override();
    return source ? *source : fileSource;
}
