#include "effect/CEZ2STREffectMgr.h"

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

// A bounded walk over one BSON document that lists the names of its elements in file
// order, so that a name given twice is seen (the parsed document keeps only one).
class BsonNameWalker
{
public:
    BsonNameWalker(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    // The element names of the sub-document under key of the root; false when the
    // bytes cannot be walked.
    bool NamesOf(const char* key, std::vector<std::string>& out)
    {
        size_t end = 0;
        if (!DocumentEnd(0, end))
            return false;
        size_t at = 4;
        while (at < end - 1)
        {
            const uint8_t type = m_data[at++];
            std::string name;
            if (!CString(at, name))
                return false;
            if (name == key && (type == 0x03))
                return ListNames(at, out);
            if (!Skip(type, at))
                return false;
        }
        return false;
    }

private:
    bool Int32(size_t at, int32_t& out) const
    {
        if (at > m_size || m_size - at < 4)
            return false;
        out = static_cast<int32_t>(uint32_t{m_data[at]} | uint32_t{m_data[at + 1]} << 8 |
                                   uint32_t{m_data[at + 2]} << 16 | uint32_t{m_data[at + 3]} << 24);
        return true;
    }
    bool DocumentEnd(size_t at, size_t& end) const
    {
        int32_t length = 0;
        if (!Int32(at, length) || length < 5 || static_cast<size_t>(length) > m_size - at)
            return false;
        end = at + static_cast<size_t>(length);
        return true;
    }
    bool CString(size_t& at, std::string& out) const
    {
        const void* zero = at < m_size ? std::memchr(m_data + at, 0, m_size - at) : nullptr;
        if (!zero)
            return false;
        const size_t length = static_cast<const uint8_t*>(zero) - (m_data + at);
        out.assign(reinterpret_cast<const char*>(m_data + at), length);
        at += length + 1;
        return true;
    }
    bool Advance(size_t& at, size_t count) const
    {
        if (at > m_size || m_size - at < count)
            return false;
        at += count;
        return true;
    }
    bool Skip(uint8_t type, size_t& at) const
    {
        int32_t length = 0;
        std::string ignored;
        switch (type)
        {
        case 0x01: case 0x09: case 0x11: case 0x12: return Advance(at, 8);
        case 0x02: case 0x0D: case 0x0E:
            return Int32(at, length) && length >= 0 && Advance(at, 4 + static_cast<size_t>(length));
        case 0x03: case 0x04: case 0x0F:
        {
            size_t end = 0;
            if (!DocumentEnd(at, end))
                return false;
            at = end;
            return true;
        }
        case 0x05: return Int32(at, length) && length >= 0 && Advance(at, 5 + static_cast<size_t>(length));
        case 0x06: case 0x0A: case 0x7F: case 0xFF: return true;
        case 0x07: return Advance(at, 12);
        case 0x08: return Advance(at, 1);
        case 0x0B: return CString(at, ignored) && CString(at, ignored);
        case 0x10: return Advance(at, 4);
        case 0x13: return Advance(at, 16);
        default: return false;
        }
    }
    bool ListNames(size_t at, std::vector<std::string>& out) const
    {
        size_t end = 0;
        if (!DocumentEnd(at, end))
            return false;
        at += 4;
        while (at < end - 1)
        {
            const uint8_t type = m_data[at++];
            std::string name;
            if (!CString(at, name) || !Skip(type, at))
                return false;
            out.push_back(std::move(name));
        }
        return true;
    }

    const uint8_t* m_data;
    size_t m_size;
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
