#pragma once

#include "platform/system/TestAccess.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

// Value types, numbered as the program stores them.
enum RegType : uint32_t
{
    kRegNone = 0,
    kRegSz = 1,
    kRegExpandSz = 2,
    kRegBinary = 3,
    kRegDword = 4,
    kRegMultiSz = 7,
};

// The top-level keys, numbered as the program passes them.
enum RegHive : uint32_t
{
    kHiveClassesRoot = 0x80000000u,
    kHiveCurrentUser = 0x80000001u,
    kHiveLocalMachine = 0x80000002u,
    kHiveUsers = 0x80000003u,
};

// Results of the key and value calls, with the system's error numbers.
enum RegResult : int32_t
{
    kRegSuccess = 0,
    kRegFileNotFound = 2,  // no such key or value
    kRegAccessDenied = 5,  // a change through a key opened for reading
    kRegInvalidHandle = 6, // no key open, or an unknown hive
    kRegInvalidParameter = 87,
    kRegMoreData = 234, // the caller's buffer is too small; the size needed is given
};

// The settings store in place of the system registry: a tree of keys holding typed
// values, kept in one file in the user's configuration folder. Key and value names
// compare without ASCII case and are only names: '..', '/' and the like reach nothing
// outside the tree, since the whole store is one file. Values keep their bytes exactly
// as set (a string value of 40 bytes reads back as those 40 bytes, zeros included).
//
// The file is JSON: names as UTF-8 where they convert both ways from the 949 page
// (else the raw bytes in base64 behind a leading zero character), value data in
// base64. It is written whole to a temporary file, made private to the user and
// renamed over the old one, so a crash never leaves half a store.
class Registry
{
public:
    // The one store of the program. It reads its file on first use.
    static Registry& Instance();
    // The file of the store: $VELKARIS_REGISTRY_FILE when set, else "registry.json" in
    // $XDG_CONFIG_HOME/velkaris or ~/.config/velkaris. Empty when no folder is known.
    static std::string DefaultPath();

    Registry() = default;
    ~Registry(); // saves unsaved changes
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Writes the store when it changed since it was last read or written.
    bool Flush();
    std::string FilePath() const;

    // subKey has '\' between its names; an empty subKey is the hive itself.
    RegResult CreateKey(uint32_t hive, std::string_view subKey, bool* created = nullptr);
    // kRegSuccess when the key exists; the hives always do.
    RegResult OpenKey(uint32_t hive, std::string_view subKey);
    bool KeyExists(uint32_t hive, std::string_view subKey) { return OpenKey(hive, subKey) == kRegSuccess; }
    RegResult SetValue(uint32_t hive, std::string_view subKey, std::string_view name, uint32_t type,
                       const void* data, size_t size);
    RegResult QueryValue(uint32_t hive, std::string_view subKey, std::string_view name, uint32_t* type,
                         std::vector<uint8_t>* data);
    RegResult DeleteValue(uint32_t hive, std::string_view subKey, std::string_view name);

    // Limits of the system registry, which keep a hostile file or caller small.
    static constexpr size_t kMaxKeyName = 255;
    static constexpr size_t kMaxValueName = 16383;
    static constexpr size_t kMaxValueSize = 1u << 20;
    static constexpr size_t kMaxDepth = 512;

private:
    template <class> friend struct ::TestAccess;

    struct Value
    {
        std::string name;
        uint32_t type = kRegNone;
        std::vector<uint8_t> data;
    };
    struct Key
    {
        std::string name;
        std::map<std::string, std::unique_ptr<Key>> keys; // by folded name
        std::map<std::string, Value> values;              // by folded name
    };

    void EnsureLoadedLocked();
    bool LoadLocked(const std::string& hostPath);
    bool SaveLocked();
    Key* FindKeyLocked(uint32_t hive, std::string_view subKey, bool create, bool* created, RegResult* error);

    mutable std::mutex m_lock;
    Key m_root;
    std::string m_path;
    bool m_loaded = false;
    bool m_dirty = false;
};

} // namespace platform
