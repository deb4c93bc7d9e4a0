#include "foundation/data/JsonCppLoader.h"

#include "foundation/data/BsonNameWalker.h"
#include "foundation/file/CFileMgr.h"

#include "platform/fs/DiskFile.h"
#include "platform/text/CodePage.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <string_view>

namespace
{

constexpr size_t kErrorBufferSize = 2048;

// The loader's messages are Korean texts in code page 949.
std::string Cp949(const char* utf8)
{
    return platform::CodePage::FromUtf8(utf8, 949);
}

const std::string& UnsupportedFormatMessage()
{
    static const std::string text =
        Cp949("error : JsonCppLoader::Load failed (reason : 지원하지 않는 파일 형식이 전달되었습니다.)");
    return text;
}

const std::string& EmptyBufferLoadMessage()
{
    static const std::string text =
        Cp949("error : JsonCppLoader::Load failed (reason : 비어있는 버퍼가 전달되었습니다.)");
    return text;
}

const std::string& EmptyBufferMessage()
{
    static const std::string text = Cp949("비어있는 버퍼가 전달되었습니다.");
    return text;
}

const std::string& NoTerminatorMessage()
{
    static const std::string text = Cp949("문자열 끝이 존재하지 않습니다.");
    return text;
}

bool IsWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The extension of the first "word.json" or "word.bson" in the path (the regular
// expression (\w+)(\.json|\.bson), case-sensitive), or an empty string. A run of word
// characters can only be followed by the extension where the run ends, so the first
// such end decides.
std::string FindDataExtension(const std::string& path)
{
    for (size_t i = 1; i < path.size(); ++i)
    {
        if (path[i] != '.' || !IsWordChar(path[i - 1]))
            continue;
        const std::string_view rest = std::string_view(path).substr(i);
        if (rest.substr(0, 5) == ".json" || rest.substr(0, 5) == ".bson")
            return std::string(rest.substr(0, 5));
    }
    return {};
}

} // namespace

JsonCppLoader::JsonCppLoader() = default;

JsonCppLoader::~JsonCppLoader() = default;

void JsonCppLoader::SetError(const char* format, ...)
{
    char buffer[kErrorBufferSize] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    m_error = buffer;
    m_ok = false;
}

bool JsonCppLoader::ReadDiskFile(const std::string& path, std::vector<uint8_t>& out) const
{
    platform::DiskFile file;
    if (!file.Open(path, platform::DiskFile::kRead, platform::DiskFile::Disposition::OpenExisting,
                   g_fileMgr.GetDiskOptions()))
        return false;
    const int64_t size = file.Size();
    if (size < 0)
        return false;
    out.resize(static_cast<size_t>(size));
    return size == 0 || file.Read(out.data(), out.size());
}

bool JsonCppLoader::Load(const std::string& path)
{
    const std::string extension = FindDataExtension(path);
    if (extension.empty())
    {
        SetError("%s", UnsupportedFormatMessage().c_str());
        return false;
    }
    const bool ok = extension == ".bson" ? LoadBson(path) : LoadJson(path);
    if (ok)
        m_loaded = true;
    return ok;
}

bool JsonCppLoader::Load(const std::vector<uint8_t>& data, bool isBson)
{
    if (data.empty())
    {
        SetError("%s", EmptyBufferLoadMessage().c_str());
        return false;
    }
    const bool ok = isBson ? LoadBson(data) : LoadJson(data);
    if (ok)
        m_loaded = true;
    return ok;
}

bool JsonCppLoader::LoadBson(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!ReadDiskFile(path, bytes))
        return false;
    return ParseBson(bytes);
}

bool JsonCppLoader::LoadBson(const std::vector<uint8_t>& data)
{
    if (data.empty())
    {
        SetError("%s", EmptyBufferMessage().c_str());
        return false;
    }
    return ParseBson(data);
}

bool JsonCppLoader::LoadJson(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!ReadDiskFile(path, bytes))
        return false;
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    return ParseJson(text, text + bytes.size());
}

bool JsonCppLoader::LoadJson(const std::vector<uint8_t>& data)
{
    if (data.empty())
    {
        SetError("%s", EmptyBufferMessage().c_str());
        return false;
    }
    if (data.back() != 0)
    {
        SetError("%s", NoTerminatorMessage().c_str());
        return false;
    }
    const auto* text = reinterpret_cast<const char*>(data.data());
    return ParseJson(text, text + std::strlen(text));
}

bool JsonCppLoader::ParseBson(const std::vector<uint8_t>& data)
{
    try
    {
        json document = json::from_bson(data);
        m_document = std::move(document);
        m_bson = data;
        m_loaded = true;
        return true;
    }
    catch (const std::exception& e)
    {
        SetError("error : JsonCppLoader::LoadBson failed (reason : %s)", e.what());
        return false;
    }
}

bool JsonCppLoader::ParseJson(const char* begin, const char* end)
{
    try
    {
        json document = json::parse(begin, end);
        m_document = std::move(document);
        m_bson.clear();
        m_loaded = true;
        return true;
    }
    catch (const std::exception& e)
    {
        SetError("error : JsonCppLoader::LoadJson failed (reason : %s)", e.what());
        return false;
    }
}

int JsonCppLoader::GetValueKind(const json& value)
{
    switch (value.type())
    {
    case json::value_t::null:
    case json::value_t::discarded:
        return kNull;
    case json::value_t::boolean:
        return kBool;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
        return kSigned;
    case json::value_t::number_float:
        return kDouble;
    case json::value_t::string:
        return kString;
    case json::value_t::binary:
        return kByteString;
    case json::value_t::array:
        return kArray;
    case json::value_t::object:
        return kObject;
    }
    return kNull;
}

JsonCppLoader::json JsonCppLoader::GetMember(const std::string& key, const json& object, int kind)
{
    if (!object.is_object())
        return json();
    const auto it = object.find(key);
    if (it == object.end() || GetValueKind(*it) != kind)
        return json();
    return *it;
}

const JsonCppLoader::json* JsonCppLoader::BeginTable(const char* name)
{
    if (!m_loaded)
    {
        SetError("%s", Cp949("초기화가 되어야 합니다.").c_str());
        return nullptr;
    }
    const auto it = m_document.is_object() ? m_document.find(name) : m_document.end();
    // A table member that is no object holds no records: the same as none.
    if (it == m_document.end() || !it->is_object())
    {
        SetError(Cp949("키에 해당하는 데이터가 없습니다. (key : %s)").c_str(), name);
        return nullptr;
    }
    return &*it;
}

std::vector<std::string> JsonCppLoader::TableMemberNames(const char* name, const json& table) const
{
    std::vector<std::string> names;
    if (!m_bson.empty() && BsonNameWalker(m_bson.data(), m_bson.size()).NamesOf(name, names))
        return names;
    names.clear();
    for (const auto& member : table.items())
        names.push_back(member.key());
    return names;
}

void JsonCppLoader::ReadText(const json& record, const char* name, std::string& out)
{
    const json value = GetMember(name, record, kString);
    if (value.is_null())
        return SetError(Cp949("key 에 해당하는 데이터를 찾지 못했습니다. (keyName : %s)").c_str(), name);
    out = value.get<std::string>();
}

namespace
{

// The low 32 bits of a signed or unsigned integer value.
int32_t Low32(const JsonCppLoader::json& value)
{
    const uint64_t bits = value.is_number_unsigned() ? value.get<uint64_t>()
                                                     : static_cast<uint64_t>(value.get<int64_t>());
    return static_cast<int32_t>(static_cast<uint32_t>(bits));
}

} // namespace

void JsonCppLoader::ReadInteger(const json& record, const char* name, int32_t& out)
{
    const json value = GetMember(name, record, kSigned);
    if (value.is_null())
        return SetError(Cp949("key 에 해당하는 데이터를 찾지 못했습니다. (keyName : %s)").c_str(), name);
    out = Low32(value);
}

void JsonCppLoader::ReadIntegers(const json& record, const char* name, std::vector<int32_t>& out)
{
    const json value = GetMember(name, record, kArray);
    if (value.is_null())
        return SetError(Cp949("key 에 해당하는 데이터를 찾지 못했습니다. (keyName : %s)").c_str(), name);
    for (const json& element : value)
    {
        if (GetValueKind(element) != kSigned)
        {
            SetError(Cp949("잘못된 데이터가 입력되었습니다. intValue 가 입력되어야 합니다. (keyName : %s)").c_str(),
                     name);
            return;
        }
        out.push_back(Low32(element));
    }
}

bool JsonCppLoader::ReadTableKey(const std::string& text, int32_t& key)
{
    // Leading blanks and a sign, then digits up to the first other character; a name with
    // no number, or one outside 32 bits, has no key to file its record under.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
    {
        SetError(Cp949("잘못된 키가 입력되었습니다. (key : %s)").c_str(), text.c_str());
        return false;
    }
    key = static_cast<int32_t>(value);
    return true;
}

void JsonCppLoader::SetDuplicateKey(const char* format, const std::string& key)
{
    SetError(Cp949(format).c_str(), key.c_str());
}
