#include "foundation/data/JsonCppLoader.h"

#include "foundation/file/CFileMgr.h"

#include "platform/fs/DiskFile.h"
#include "platform/text/CodePage.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <exception>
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
