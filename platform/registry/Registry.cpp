#include "platform/registry/Registry.h"

#include "platform/fs/ReplacementFile.h"
#include "platform/text/CodePage.h"

#include <nlohmann/json.hpp>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform
{
namespace
{

using Json = nlohmann::json;

constexpr const char* kFormatTag = "velkaris-registry";
constexpr int kFormatVersion = 1;
constexpr uint32_t kNameCodePage = 949; // names in the file, whatever the program's page
constexpr uint64_t kMaxFileSize = 256u << 20;

const char* HiveName(uint32_t hive)
{
    switch (hive)
    {
    case kHiveClassesRoot:
        return "HKEY_CLASSES_ROOT";
    case kHiveCurrentUser:
        return "HKEY_CURRENT_USER";
    case kHiveLocalMachine:
        return "HKEY_LOCAL_MACHINE";
    case kHiveUsers:
        return "HKEY_USERS";
    default:
        return nullptr;
    }
}

// ASCII capitals folded, stepping double-byte characters whole so that a trail byte in
// the letter range is left alone.
std::string Fold(std::string_view name)
{
    std::string copy(name);
    const char* begin = copy.c_str();
    const char* end = begin + copy.size();
    for (const char* p = begin; p < end;)
    {
        const char* next = CodePage::Next(p, kNameCodePage);
        if (next == p + 1 && *p >= 'A' && *p <= 'Z')
            copy[static_cast<size_t>(p - begin)] = static_cast<char>(*p - 'A' + 'a');
        p = next > p ? next : p + 1;
    }
    return copy;
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(const uint8_t* data, size_t size)
{
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    for (size_t i = 0; i < size; i += 3)
    {
        uint32_t chunk = static_cast<uint32_t>(data[i]) << 16;
        if (i + 1 < size)
            chunk |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (i + 2 < size)
            chunk |= data[i + 2];
        out += kBase64[(chunk >> 18) & 63];
        out += kBase64[(chunk >> 12) & 63];
        out += i + 1 < size ? kBase64[(chunk >> 6) & 63] : '=';
        out += i + 2 < size ? kBase64[chunk & 63] : '=';
    }
    return out;
}

bool Base64Decode(std::string_view text, std::vector<uint8_t>& out)
{
    out.clear();
    if (text.size() % 4 != 0)
        return false;
    auto digit = [](char c) -> int
    {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4)
    {
        bool last = i + 4 == text.size();
        int pad = 0;
        uint32_t chunk = 0;
        for (size_t k = 0; k < 4; ++k)
        {
            char c = text[i + k];
            if (c == '=' && last && k >= 2)
            {
                ++pad;
                chunk <<= 6;
                continue;
            }
            int d = digit(c);
            if (d < 0 || pad > 0)
                return false;
            chunk = chunk << 6 | static_cast<uint32_t>(d);
        }
        out.push_back(static_cast<uint8_t>(chunk >> 16));
        if (pad < 2)
            out.push_back(static_cast<uint8_t>(chunk >> 8));
        if (pad < 1)
            out.push_back(static_cast<uint8_t>(chunk));
    }
    return true;
}

// A name in the file: readable UTF-8 when it converts both ways, else its raw bytes
// in base64 behind a zero character (which no real name contains).
std::string EncodeName(const std::string& raw)
{
    std::string utf8 = CodePage::ToUtf8(raw, kNameCodePage);
    if (CodePage::FromUtf8(utf8, kNameCodePage) == raw)
        return utf8;
    return std::string(1, '\0') + Base64Encode(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
}

bool DecodeName(const std::string& stored, std::string& raw)
{
    if (!stored.empty() && stored[0] == '\0')
    {
        std::vector<uint8_t> bytes;
        if (!Base64Decode(std::string_view(stored).substr(1), bytes))
            return false;
        raw.assign(bytes.begin(), bytes.end());
    }
    else
    {
        raw = CodePage::FromUtf8(stored, kNameCodePage);
    }
    return raw.find('\0') == std::string::npos;
}

bool ValidKeyName(std::string_view name)
{
    return !name.empty() && name.size() <= Registry::kMaxKeyName &&
           name.find('\0') == std::string_view::npos && name.find('\\') == std::string_view::npos;
}

bool ValidValueName(std::string_view name)
{
    return name.size() <= Registry::kMaxValueName && name.find('\0') == std::string_view::npos;
}

// Splits "a\b\\c" into its names, skipping empty ones. False for a name that is too long
// or holds a zero byte, or for too many levels.
bool SplitKeyPath(std::string_view subKey, std::vector<std::string_view>& names)
{
    names.clear();
    size_t start = 0;
    while (start <= subKey.size())
    {
        size_t end = subKey.find('\\', start);
        if (end == std::string_view::npos)
            end = subKey.size();
        std::string_view name = subKey.substr(start, end - start);
        start = end + 1;
        if (name.empty())
            continue;
        if (!ValidKeyName(name) || names.size() >= Registry::kMaxDepth)
            return false;
        names.push_back(name);
    }
    return true;
}

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const struct passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

} // namespace

Registry& Registry::Instance()
{
    static Registry instance;
    return instance;
}

std::string Registry::DefaultPath()
{
    if (const char* file = std::getenv("VELKARIS_REGISTRY_FILE"); file && *file)
        return file;
    std::string folder;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        folder = config;
    else if (std::string home = HomeFolder(); !home.empty())
        folder = home + "/.config";
    else
        return {};
    return folder + "/velkaris/registry.json";
}

Registry::~Registry()
{
    try
    {
        Flush();
    }
    catch (...)
    {
        // Out of memory while writing at exit: the file on disk stays as it was.
    }
}

bool Registry::Flush()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return !m_dirty || SaveLocked();
}

std::string Registry::FilePath() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_path;
}

void Registry::EnsureLoadedLocked()
{
    if (m_loaded)
        return;
    m_loaded = true;
    std::string path = DefaultPath();
    if (!path.empty())
        LoadLocked(path);
}

namespace
{

// Builds one key of the tree from its JSON form; false on anything malformed.
template <typename KeyT, typename ValueT> bool ReadKey(const Json& json, KeyT& key, size_t depth)
{
    if (!json.is_object() || depth > Registry::kMaxDepth)
        return false;
    if (auto values = json.find("values"); values != json.end())
    {
        if (!values->is_object())
            return false;
        for (const auto& [stored, item] : values->items())
        {
            ValueT value;
            if (!DecodeName(stored, value.name) || !ValidValueName(value.name) || !item.is_object())
                return false;
            auto type = item.find("type");
            auto data = item.find("data");
            if (type == item.end() || !type->is_number_unsigned() || data == item.end() || !data->is_string())
                return false;
            if (type->template get<uint64_t>() > UINT32_MAX)
                return false;
            value.type = type->template get<uint32_t>();
            if (!Base64Decode(data->template get_ref<const std::string&>(), value.data) ||
                value.data.size() > Registry::kMaxValueSize)
                return false;
            std::string folded = Fold(value.name);
            key.values[folded] = std::move(value);
        }
    }
    if (auto keys = json.find("keys"); keys != json.end())
    {
        if (!keys->is_object())
            return false;
        for (const auto& [stored, item] : keys->items())
        {
            auto child = std::make_unique<KeyT>();
            if (!DecodeName(stored, child->name) || !ValidKeyName(child->name))
                return false;
            if (!ReadKey<KeyT, ValueT>(item, *child, depth + 1))
                return false;
            std::string folded = Fold(child->name);
            key.keys[folded] = std::move(child);
        }
    }
    return true;
}

template <typename KeyT> Json WriteKey(const KeyT& key)
{
    Json json = Json::object();
    if (!key.values.empty())
    {
        Json values = Json::object();
        for (const auto& [folded, value] : key.values)
            values[EncodeName(value.name)] = {{"type", value.type},
                                              {"data", Base64Encode(value.data.data(), value.data.size())}};
        json["values"] = std::move(values);
    }
    if (!key.keys.empty())
    {
        Json keys = Json::object();
        for (const auto& [folded, child] : key.keys)
            keys[EncodeName(child->name)] = WriteKey(*child);
        json["keys"] = std::move(keys);
    }
    return json;
}

} // namespace

bool Registry::LoadLocked(const std::string& hostPath)
{
    m_root = Key{};
    m_path = hostPath;
    m_dirty = false;

    // A writer killed before its commit (by the system, or kill -9) leaves its whole
    // temporary beside the store; the next start removes those of the store.
    const std::filesystem::path store(hostPath);
    const std::string storeName = store.filename().string();
    ReplacementFile::RemoveStaleTemporaries(store.has_parent_path() ? store.parent_path().string() : ".",
                                            [&](std::string_view target) { return target == storeName; });

    std::error_code missing;
    if (!std::filesystem::exists(hostPath, missing) && !missing)
        return true;
    std::ifstream in(hostPath, std::ios::binary);
    if (!in)
    {
        // Saving would replace a file this user cannot even read: keep changes in memory.
        std::fprintf(stderr, "settings store %s cannot be read; changes will not be saved\n",
                     hostPath.c_str());
        m_path.clear();
        return false;
    }
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(hostPath, error);
    bool ok = !error && size <= kMaxFileSize;
    if (ok)
    {
        std::stringstream text;
        text << in.rdbuf();
        Json json = Json::parse(text.str(), nullptr, false);
        try
        {
            auto tag = json.is_object() ? json.find(kFormatTag) : json.end();
            auto root = json.is_object() ? json.find("root") : json.end();
            ok = !json.is_discarded() && json.is_object() && tag != json.end() && tag->is_number_unsigned() &&
                 tag->get<uint64_t>() == kFormatVersion && root != json.end() &&
                 ReadKey<Key, Value>(*root, m_root, 0);
        }
        catch (const Json::exception&)
        {
            ok = false;
        }
    }
    if (!ok)
    {
        m_root = Key{};
        std::string aside = hostPath + ".broken";
        std::fprintf(stderr, "settings store %s is not readable; kept as %s, starting empty\n",
                     hostPath.c_str(), aside.c_str());
        std::rename(hostPath.c_str(), aside.c_str());
    }
    return ok;
}

bool Registry::SaveLocked()
{
    if (m_path.empty())
        return false;
    Json json = {{kFormatTag, kFormatVersion}, {"root", WriteKey(m_root)}};
    std::string text = json.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";

    std::filesystem::path target(m_path);
    std::error_code error;
    if (target.has_parent_path() && !std::filesystem::exists(target.parent_path(), error))
    {
        std::filesystem::create_directories(target.parent_path(), error);
        if (error)
            return false;
        // A folder made for the store is the user's alone.
        chmod(target.parent_path().c_str(), 0700);
    }

    if (!ReplacementFile::WriteWhole(m_path, text, FileRights::OwnerOnly))
        return false;
    m_dirty = false;
    return true;
}

Registry::Key* Registry::FindKeyLocked(uint32_t hive, std::string_view subKey, bool create, bool* created,
                                       RegResult* error)
{
    if (created)
        *created = false;
    const char* hiveName = HiveName(hive);
    if (!hiveName)
    {
        *error = kRegInvalidHandle;
        return nullptr;
    }
    std::vector<std::string_view> names;
    if (!SplitKeyPath(subKey, names))
    {
        *error = kRegInvalidParameter;
        return nullptr;
    }
    EnsureLoadedLocked();
    Key* key = &m_root;
    std::vector<std::string_view> path;
    path.emplace_back(hiveName);
    path.insert(path.end(), names.begin(), names.end());
    for (size_t i = 0; i < path.size(); ++i)
    {
        std::string folded = Fold(path[i]);
        auto it = key->keys.find(folded);
        if (it == key->keys.end())
        {
            // The hives always exist: one missing from the tree is made on first use,
            // empty, which changes nothing worth saving.
            bool hive = i == 0;
            if (!create && !hive)
            {
                *error = kRegFileNotFound;
                return nullptr;
            }
            auto child = std::make_unique<Key>();
            child->name = std::string(path[i]);
            it = key->keys.emplace(folded, std::move(child)).first;
            if (!hive)
                m_dirty = true;
            if (created && i + 1 == path.size() && !hive)
                *created = true;
        }
        key = it->second.get();
    }
    *error = kRegSuccess;
    return key;
}

RegResult Registry::CreateKey(uint32_t hive, std::string_view subKey, bool* created)
{
    std::lock_guard<std::mutex> lock(m_lock);
    RegResult error = kRegSuccess;
    FindKeyLocked(hive, subKey, true, created, &error);
    return error;
}

RegResult Registry::OpenKey(uint32_t hive, std::string_view subKey)
{
    std::lock_guard<std::mutex> lock(m_lock);
    RegResult error = kRegSuccess;
    FindKeyLocked(hive, subKey, false, nullptr, &error);
    return error;
}

RegResult Registry::SetValue(uint32_t hive, std::string_view subKey, std::string_view name, uint32_t type,
                             const void* data, size_t size)
{
    if (!ValidValueName(name) || size > kMaxValueSize || (!data && size != 0))
        return kRegInvalidParameter;
    std::lock_guard<std::mutex> lock(m_lock);
    RegResult error = kRegSuccess;
    Key* key = FindKeyLocked(hive, subKey, false, nullptr, &error);
    if (!key)
        return error;
    Value& value = key->values[Fold(name)];
    value.name = std::string(name);
    value.type = type;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    value.data.assign(bytes, bytes + size);
    m_dirty = true;
    return kRegSuccess;
}

RegResult Registry::QueryValue(uint32_t hive, std::string_view subKey, std::string_view name, uint32_t* type,
                               std::vector<uint8_t>* data)
{
    if (!ValidValueName(name))
        return kRegInvalidParameter;
    std::lock_guard<std::mutex> lock(m_lock);
    RegResult error = kRegSuccess;
    Key* key = FindKeyLocked(hive, subKey, false, nullptr, &error);
    if (!key)
        return error;
    auto it = key->values.find(Fold(name));
    if (it == key->values.end())
        return kRegFileNotFound;
    if (type)
        *type = it->second.type;
    if (data)
        *data = it->second.data;
    return kRegSuccess;
}

RegResult Registry::DeleteValue(uint32_t hive, std::string_view subKey, std::string_view name)
{
    if (!ValidValueName(name))
        return kRegInvalidParameter;
    std::lock_guard<std::mutex> lock(m_lock);
    RegResult error = kRegSuccess;
    Key* key = FindKeyLocked(hive, subKey, false, nullptr, &error);
    if (!key)
        return error;
    if (key->values.erase(Fold(name)) == 0)
        return kRegFileNotFound;
    m_dirty = true;
    return kRegSuccess;
}

} // namespace platform
