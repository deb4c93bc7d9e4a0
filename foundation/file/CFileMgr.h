#pragma once

#include "platform/fs/Path.h"
#include "platform/system/TestAccess.h"

#include <list>
#include <memory>
#include <string>

class CDPak;
class CMemMapFile;

// Set by the client configuration when the client information holds "readfolder":
// files on the disk then win over the archives.
extern bool g_readFolder;

// Reads whole files by name from the packed archives and the disk. Archives are
// searched newest first; the disk comes after them, or before them with g_readFolder.
//
// Every block handed out is zero-filled, carries 8 zero bytes after the file's data
// (so text parsers always meet a terminating zero) and is released only through
// FreeBuffer.
//
// Archives are added during start-up, before other threads read files; afterwards
// LoadFile may be called from several threads (each archive locks its own decoding).
class CFileMgr
{
public:
    CFileMgr();
    ~CFileMgr();
    CFileMgr(const CFileMgr&) = delete;
    CFileMgr& operator=(const CFileMgr&) = delete;

    // Opens an archive and puts it in front of the search order. The archive stays in
    // the list even when it is missing or broken (it then has no entries); the result
    // says whether it opened.
    bool AddPak(const char* fileName);

    // The whole file, or null (missing everywhere, unreadable, empty, or outSize null).
    void* LoadFile(const char* name, int* outSize, bool diskOnly);
    void* LoadFromDisk(const char* name, int* outSize);
    void* LoadFromPak(const char* name, int* outSize);
    bool IsExist(const char* name, bool diskOnly);
    // True when the name (which may hold wildcards) is found on the disk.
    bool FileExistsOnDisk(const char* path);
    void FreeBuffer(void* block);

    // Folder the disk names are resolved in (empty: the current folder) and how.
    const platform::Path::Options& GetDiskOptions() const { return m_where; }

    // Drops every archive (the destructor does the same).
    void RemoveAllPaks();
    size_t GetPakCount() const { return m_paks.size(); }
    // The reason the archive added with this name last failed to open; empty when it
    // opened or is unknown.
    std::string GetPakError(const char* fileName) const;

private:
    template <class> friend struct ::TestAccess;

    struct Pak
    {
        std::string name;
        std::unique_ptr<CMemMapFile> view;
        std::unique_ptr<CDPak> reader;
    };

    std::list<Pak> m_paks;
    platform::Path::Options m_where;
};

extern CFileMgr g_fileMgr;
