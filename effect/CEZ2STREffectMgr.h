#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class JsonCppLoader;

// The data-driven STR effects: entries read at start-up from
// "ContentData\EffectData\EZ2STREffect.bson", each naming a STR file, an offset, looping,
// floor placement, a sound, a screen shake and a start delay. Entry i plays as effect id
// 10000 + i, the indexes given in the byte order of the entry names. One instance,
// g_ez2strEffectMgr.
class CEZ2STREffectMgr
{
public:
    static constexpr int kFirstEffectId = 10000;
    static constexpr const char* kFileName = "ContentData\\EffectData\\EZ2STREffect.bson";
    static constexpr uint32_t kFlagInfinite = 0x1;
    static constexpr uint32_t kFlagFloor = 0x2;
    static constexpr uint32_t kFlagSoundLoop = 0x8;

    struct lcEntry
    {
        int32_t index = 0;
        std::string filePath;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        uint32_t flags = 0;
        std::string soundPath;
        int32_t quakeDelay = -1;
        int32_t startDelay = 0;
    };

    // The instance, made empty on first use.
    static CEZ2STREffectMgr* GetInstance();
    static void DestroyInstance();

    CEZ2STREffectMgr() = default;
    virtual ~CEZ2STREffectMgr() = default;

    // Reads the data file; false, with the list as it was, when it is missing, does not
    // parse or holds any fault.
    bool LoadBson();
    // The same from the bytes of a file; the loader keeps the message of a fault.
    bool LoadBsonBytes(const std::vector<uint8_t>& bytes, JsonCppLoader& loader);

    // 10000 + the entry's index for the name (lower-cased byte by byte), -1 when absent.
    int GetEffectId(const char* name) const;
    // Every entry's id in the order of the lower-case names.
    std::vector<int> GetEffectIds() const;
    const lcEntry* FindEntryById(int effectId) const;
    size_t GetCount() const { return m_entries.size(); }

private:
    std::map<std::string, lcEntry> m_entries;
};

extern CEZ2STREffectMgr* g_ez2strEffectMgr;
