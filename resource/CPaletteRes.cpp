#include "resource/CPaletteRes.h"

#include "app/ErrorBox.h"
#include "foundation/file/CFile.h"
#include "platform/text/CodePage.h"
#include "resource/PaletteConvert.h"

#include <cstdio>
#include <string>

bool CPaletteRes::Load(const char* fileName)
{
    CFile file;
    if (!file.Open(fileName, CFile::kModeRead, true, false))
    {
        ShowErrorBox(platform::CodePage::ToUtf8(std::string("CPaletteRes :: Cannot find File : ") + fileName).c_str(),
                     0);
        return false;
    }
    // A short file keeps the entries as they were: a palette of opaque black.
    if (!file.Read(m_raw.data(), kFileSize))
        std::fprintf(stderr, "CPaletteRes : %s holds %u of %zu bytes; drawn black\n", fileName, file.GetSize(),
                     kFileSize);
    ConvertPalette(m_pal.data(), m_raw.data(), 256);
    return true;
}
