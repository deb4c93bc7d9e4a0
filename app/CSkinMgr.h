#pragma once

#include "platform/system/TestAccess.h"

#include <string>
#include <vector>

// Interface skins: folders of replacement interface bitmaps under "skin\" beside the
// program, or ".zip" files there that are unpacked on first use into "_tmpskin_\".
class CSkinMgr
{
public:
    static constexpr const char* kDefaultName = "<Basic Skin>";

    CSkinMgr() = default;
    virtual ~CSkinMgr();
    CSkinMgr(const CSkinMgr&) = delete;
    CSkinMgr& operator=(const CSkinMgr&) = delete;

    void ReadSkinList();
    void EnsureUnpacked();
    const char* GetCurrentName() const;
    const char* GetCurrentPath() const;
    const char* GetName(int index) const;
    const char* GetPath(int index) const;
    void SetCurrentIndex(int index);
    int GetCurrentIndex() const { return m_currentIndex; }
    int GetCount() const { return static_cast<int>(m_names.size()); }
    void GetColorChip(int x, int y, int& r, int& g, int& b) const;
    void DeleteTempFolder();

    // The skin the options name ("SkinName"); the default name when none.
    std::string m_currentName = kDefaultName;

private:
    template <class> friend struct ::TestAccess;

    int m_currentIndex = -1;
    std::vector<std::string> m_names;
    std::vector<std::string> m_folders;
    std::vector<int> m_unpacked;
    std::vector<int> m_zip;
    std::vector<std::string> m_zipFiles; // the archive's own file name, for unpacking
};

extern CSkinMgr g_skinMgr;

// The path an interface resource should be loaded from now: the selected skin's copy
// (in the game mode), the language folder's copy, the "UI\" copy, or the path itself.
const char* ResolveUIPath(const char* path);
