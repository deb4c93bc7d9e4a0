#include "foundation/file/CFileMgr.h"

#include "foundation/file/CDPak.h"
#include "foundation/file/CMemMapFile.h"

#include "platform/fs/DiskFile.h"
#include "platform/fs/FileSystem.h"

#include <cstdlib>
#include <limits>

bool g_readFolder = false;
CFileMgr g_fileMgr;

namespace
{

// Blocks carry this many zero bytes after the data.
constexpr size_t kZeroTail = 8;

} // namespace

CFileMgr::CFileMgr() = default;

CFileMgr::~CFileMgr()
{
    RemoveAllPaks();
}

void CFileMgr::RemoveAllPaks()
{
    m_paks.clear();
}

bool CFileMgr::AddPak(const char* fileName)
{
    Pak pak;
    pak.name = fileName ? fileName : "";
    pak.view = std::make_unique<CMemMapFile>();
    pak.reader = std::make_unique<CDPak>();
    const bool readable = pak.view->Open(pak.name.c_str(), m_where);
    m_paks.push_front(std::move(pak));
    Pak& added = m_paks.front();
    return added.reader->Open(readable ? added.view.get() : nullptr);
}

std::string CFileMgr::GetPakError(const char* fileName) const
{
    for (const Pak& pak : m_paks)
    {
        if (fileName && pak.name == fileName)
            return pak.reader->GetError();
    }
    return {};
}

void* CFileMgr::LoadFile(const char* name, int* outSize, bool diskOnly)
{
    if (!outSize || !name)
        return nullptr;
    if (diskOnly)
        return LoadFromDisk(name, outSize);
    if (g_readFolder)
    {
        if (void* block = LoadFromDisk(name, outSize))
            return block;
        return LoadFromPak(name, outSize);
    }
    if (void* block = LoadFromPak(name, outSize))
        return block;
    return LoadFromDisk(name, outSize);
}

void* CFileMgr::LoadFromDisk(const char* name, int* outSize)
{
    if (!outSize || !name)
        return nullptr;
    platform::DiskFile file;
    if (!file.Open(name, platform::DiskFile::kRead, platform::DiskFile::Disposition::OpenExisting,
                   m_where))
        return nullptr;
    const int64_t size = file.Size();
    // An empty file gives no block, and sizes are 32-bit signed for the callers.
    if (size <= 0 || size > std::numeric_limits<int>::max())
        return nullptr;
    void* block = std::calloc(static_cast<size_t>(size) + kZeroTail, 1);
    if (!block)
        return nullptr;
    // A short read is a failed load, never a file with a zero-filled end.
    if (!file.Read(block, static_cast<size_t>(size)))
    {
        std::free(block);
        return nullptr;
    }
    *outSize = static_cast<int>(size);
    return block;
}

void* CFileMgr::LoadFromPak(const char* name, int* outSize)
{
    if (!outSize || !name || m_paks.empty())
        return nullptr;
    const CHashName key(name);
    for (Pak& pak : m_paks)
    {
        DPakEntry entry;
        if (!pak.reader->Find(key, &entry))
            continue;
        if (entry.realSize > static_cast<uint32_t>(std::numeric_limits<int>::max()))
            continue;
        void* block = std::calloc(size_t{entry.realSize} + kZeroTail, 1);
        if (!block)
            continue;
        if (pak.reader->Extract(entry, block))
        {
            *outSize = static_cast<int>(entry.realSize);
            return block;
        }
        std::free(block);
    }
    return nullptr;
}

bool CFileMgr::IsExist(const char* name, bool diskOnly)
{
    if (!name)
        return false;
    if (!diskOnly)
    {
        const CHashName key(name);
        for (const Pak& pak : m_paks)
        {
            if (pak.reader->Find(key, nullptr))
                return true;
        }
    }
    return FileExistsOnDisk(name);
}

bool CFileMgr::FileExistsOnDisk(const char* path)
{
    return path && platform::FileSystem::Exists(path, m_where);
}

void CFileMgr::FreeBuffer(void* block)
{
    std::free(block);
}
