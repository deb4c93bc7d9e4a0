#include "effect/CEZ2STREffectMgr.h"

#include "foundation/data/BsonNameWalker.h"
#include "foundation/data/JsonCppLoader.h"
#include "foundation/file/CFile.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CodePageText.h"

#include <cstring>
#include <set>

CEZ2STREffectMgr* g_ez2strEffectMgr = nullptr;

namespace
{

constexpr const char* kRootKey = "EZ2STREffect";

std::string LowerBytes(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The raw entry as the file holds it, before conversion.
struct RawEntry
{
    std::string filePath;
    double posX = 0.0;
    double posY = 0.0;
    bool infinite = false;
    bool floor = false;
    std::string soundPath;
    bool soundLoop = false;
    int64_t quakeDelay = 0;
    int64_t startDelay = 0;
};

bool IsNumber(const JsonCppLoader::json& value)
{
    const int kind = JsonCppLoader::GetValueKind(value);
    return kind == JsonCppLoader::kDouble || kind == JsonCppLoader::kSigned || kind == JsonCppLoader::kUnsigned;
}

bool IsInteger(const JsonCppLoader::json& value)
{
    const int kind = JsonCppLoader::GetValueKind(value);
    return kind == JsonCppLoader::kSigned || kind == JsonCppLoader::kUnsigned;
}

} // namespace

CEZ2STREffectMgr* CEZ2STREffectMgr::GetInstance()
{
    if (!g_ez2strEffectMgr)
        g_ez2strEffectMgr = new CEZ2STREffectMgr();
    return g_ez2strEffectMgr;
}

void CEZ2STREffectMgr::DestroyInstance()
{
    delete g_ez2strEffectMgr;
    g_ez2strEffectMgr = nullptr;
}

bool CEZ2STREffectMgr::LoadBson()
{
    CFile file;
    if (!file.Open(kFileName, 0, true, false))
        return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.GetBuffer());
    JsonCppLoader loader;
    return LoadBsonBytes(std::vector<uint8_t>(bytes, bytes + file.GetSize()), loader);
}

bool CEZ2STREffectMgr::LoadBsonBytes(const std::vector<uint8_t>& bytes, JsonCppLoader& loader)
{
    if (!loader.LoadBson(bytes))
        return false;
    if (!loader.IsLoaded())
    {
        loader.SetError("초기화가 되어야 합니다.");
        return false;
    }
    const JsonCppLoader::json& root = loader.GetDocument();
    const JsonCppLoader::json list = JsonCppLoader::GetMember(kRootKey, root, JsonCppLoader::kObject);
    if (list.is_null())
    {
        loader.SetError("키에 해당하는 데이터가 없습니다. (key : %s)", kRootKey);
        return false;
    }
    // The names as the file gives them, each as often as given.
    std::vector<std::string> names;
    if (!BsonNameWalker(bytes.data(), bytes.size()).NamesOf(kRootKey, names))
        for (const auto& member : list.items())
            names.push_back(member.key());

    std::map<std::string, RawEntry> read;
    bool faulty = false;
    auto missing = [&](const char* key) {
        loader.SetError("key 에 해당하는 데이터를 찾지 못했습니다. (keyName : %s)", key);
        faulty = true;
    };
    for (const std::string& name : names)
    {
        const auto found = list.find(name);
        const JsonCppLoader::json& value = found != list.end() ? *found : JsonCppLoader::json();
        RawEntry entry;
        auto text = [&](const char* key, std::string& out) {
            const auto v = JsonCppLoader::GetMember(key, value, JsonCppLoader::kString);
            if (v.is_null())
                return missing(key);
            out = v.get<std::string>();
        };
        auto flag = [&](const char* key, bool& out) {
            const auto v = JsonCppLoader::GetMember(key, value, JsonCppLoader::kBool);
            if (v.is_null())
                return missing(key);
            out = v.get<bool>();
        };
        auto number = [&](const char* key, double& out) {
            const auto it = value.is_object() ? value.find(key) : value.end();
            if (!value.is_object() || it == value.end() || !IsNumber(*it))
                return missing(key);
            out = it->get<double>();
        };
        auto integer = [&](const char* key, int64_t& out) {
            const auto it = value.is_object() ? value.find(key) : value.end();
            if (!value.is_object() || it == value.end() || !IsInteger(*it))
                return missing(key);
            out = it->get<int64_t>();
        };
        text("FilePath", entry.filePath);
        number("PosX", entry.posX);
        number("PosY", entry.posY);
        flag("IsInfinite", entry.infinite);
        flag("IsFloor", entry.floor);
        text("SoundPath", entry.soundPath);
        flag("IsSoundLoop", entry.soundLoop);
        integer("QuakeDelay", entry.quakeDelay);
        integer("StartDelayTime", entry.startDelay);
        if (!read.emplace(name, std::move(entry)).second)
        {
            loader.SetError("중복키가 입력되었습니다. (key : %s)", name.c_str());
            return false;
        }
    }
    if (faulty || !loader.IsOk())
        return false;

    m_entries.clear();
    for (const auto& [name, raw] : read)
    {
        if (raw.filePath.empty())
            continue;
        std::string converted;
        Utf8ToMultiByte(&converted, name.c_str(), g_codePage);
        lcEntry entry;
        entry.index = static_cast<int32_t>(m_entries.size());
        Utf8ToMultiByte(&entry.filePath, raw.filePath.c_str(), g_codePage);
        Utf8ToMultiByte(&entry.soundPath, raw.soundPath.c_str(), g_codePage);
        entry.offsetX = static_cast<float>(raw.posX);
        entry.offsetY = static_cast<float>(raw.posY);
        entry.flags = (raw.infinite ? kFlagInfinite : 0) | (raw.floor ? kFlagFloor : 0) |
                      (raw.soundLoop ? kFlagSoundLoop : 0);
        entry.quakeDelay = static_cast<int32_t>(raw.quakeDelay);
        entry.startDelay = static_cast<int32_t>(raw.startDelay);
        m_entries.emplace(LowerBytes(converted), std::move(entry));
    }
    return true;
}

int CEZ2STREffectMgr::GetEffectId(const char* name) const
{
    const auto found = m_entries.find(LowerBytes(name ? name : ""));
    return found == m_entries.end() ? -1 : kFirstEffectId + found->second.index;
}

std::vector<int> CEZ2STREffectMgr::GetEffectIds() const
{
    std::vector<int> ids;
    ids.reserve(m_entries.size());
    for (const auto& [name, entry] : m_entries)
        ids.push_back(kFirstEffectId + entry.index);
    return ids;
}

const CEZ2STREffectMgr::lcEntry* CEZ2STREffectMgr::FindEntryById(int effectId) const
{
    for (const auto& [name, entry] : m_entries)
        if (kFirstEffectId + entry.index == effectId)
            return &entry;
    return nullptr;
}
