#include "foundation/file/CCommonObject.h"

#include "foundation/file/CFile.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"

#include <cstring>

namespace
{

constexpr size_t kInitialFieldCapacity = 4096;

bool IsComment(const char* text)
{
    return text[0] == '/' && text[1] == '/';
}

} // namespace

CCommonObject::~CCommonObject()
{
    Clear();
}

void CCommonObject::Clear()
{
    m_readBlocks.clear();
}

bool CCommonObject::ReadTextTable(std::vector<char*>& out, const char* fileName, int mode)
{
    out.clear();
    if (out.capacity() < kInitialFieldCapacity)
        out.reserve(kInitialFieldCapacity);
    if (!fileName)
        return false;
    std::string name = fileName;
    if (g_language)
        name = g_language->GetLocalizedPath(fileName);

    CFile file;
    if (!file.Open(name.c_str(), CFile::kModeRead, true, false))
        return false;
    const uint32_t size = file.GetSize();
    auto block = std::make_unique<char[]>(size_t{size} + 1);
    std::memcpy(block.get(), file.GetBuffer(), size);
    block[size] = 0;
    file.Close();

    char* text = block.get();
    char* fieldStart = text;
    for (uint32_t i = 0; i < size; ++i)
    {
        char* at = text + i;
        switch (*at)
        {
        case '\n':
            fieldStart = at + 1;
            break;
        case '\r':
            *at = 0;
            if (mode != 0 && *fieldStart != 0 && !IsComment(fieldStart))
                out.push_back(fieldStart);
            fieldStart = at + 1;
            break;
        case '#':
            if (IsComment(fieldStart))
                break;
            *at = 0;
            out.push_back(fieldStart);
            if (mode == 2)
                out.push_back(nullptr);
            fieldStart = at + 1;
            break;
        default:
            break;
        }
    }
    m_readBlocks.push_back(std::move(block));
    return true;
}
