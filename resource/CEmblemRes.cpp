#include "resource/CEmblemRes.h"

#include "foundation/file/CFile.h"
#include "foundation/text/AsciiCase.h"

#include <zlib.h>

namespace
{

// The resource manager hands names lower-cased, the guild manager as it makes them (the
// server's name in its own case): both meet under the lower-cased base name.
std::string BaseName(const std::string& fileName)
{
    const size_t slash = fileName.find_last_of('\\');
    std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    ToLowerAscii(base);
    return base;
}

} // namespace

std::mutex& CEmblemRes::BadMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& CEmblemRes::BadNames()
{
    static std::set<std::string> names;
    return names;
}

bool CEmblemRes::IsBadEmblem(const std::string& fileName)
{
    std::lock_guard<std::mutex> lock(BadMutex());
    return BadNames().count(BaseName(fileName)) != 0;
}

void CEmblemRes::MarkBadEmblem(const std::string& fileName)
{
    std::lock_guard<std::mutex> lock(BadMutex());
    BadNames().insert(BaseName(fileName));
}

std::map<std::string, CEmblemRes::HeldBytes>& CEmblemRes::HeldFiles()
{
    static std::map<std::string, HeldBytes> files;
    return files;
}

void CEmblemRes::HoldFile(const std::string& fileName, HeldBytes bytes)
{
    if (!bytes)
        return;
    std::lock_guard<std::mutex> lock(BadMutex());
    HeldFiles()[BaseName(fileName)] = std::move(bytes);
}

void CEmblemRes::ReleaseFile(const std::string& fileName, const HeldBytes& bytes)
{
    std::lock_guard<std::mutex> lock(BadMutex());
    const auto it = HeldFiles().find(BaseName(fileName));
    if (it != HeldFiles().end() && (!bytes || it->second == bytes))
        HeldFiles().erase(it);
}

CEmblemRes::HeldBytes CEmblemRes::HeldFile(const std::string& fileName)
{
    std::lock_guard<std::mutex> lock(BadMutex());
    const auto it = HeldFiles().find(BaseName(fileName));
    return it == HeldFiles().end() ? nullptr : it->second;
}

void CEmblemRes::Reset()
{
    m_image.Reset();
    m_blank = false;
}

void CEmblemRes::MakeBlank()
{
    Reset();
    m_image.MakeBlank(kBlankSize, kBlankSize);
    m_blank = true;
}

bool CEmblemRes::Load(const char* fileName)
{
    const std::string name = fileName ? fileName : "";
    if (IsBadEmblem(name))
    {
        MakeBlank();
        return true;
    }
    if (const HeldBytes held = HeldFile(name))
        return LoadFromMemory(fileName, held->data(), held->size());
    CFile file;
    if (!fileName || !file.Open(fileName, CFile::kModeRead))
        return false;
    return LoadFromMemory(fileName, reinterpret_cast<const uint8_t*>(file.GetBuffer()), file.GetSize());
}

bool CEmblemRes::LoadFromMemory(const char* fileName, const uint8_t* data, size_t size)
{
    const std::string name = fileName ? fileName : "";
    Reset();
    if (IsBadEmblem(name))
    {
        MakeBlank();
        return true;
    }
    std::vector<uint8_t> inflated(kMaxInflatedBytes);
    uLongf length = static_cast<uLongf>(inflated.size());
    const bool inflatedOk = data && size <= 0xFFFFFFFFu &&
                            uncompress(inflated.data(), &length, data, static_cast<uLong>(size)) == Z_OK;
    if (!inflatedOk || !m_image.LoadFromMemory("_emblem.bmp", inflated.data(), length, 1))
    {
        MarkBadEmblem(name);
        MakeBlank();
    }
    return true;
}
