#include "session/CMapInfoTable.h"

#include "foundation/text/LeadingNumber.h"

#include "foundation/file/CFile.h"
#include "foundation/shell/ErrorBox.h"
#include "maps/CMapPropertyMgr.h"
#include "platform/ui/MessageBox.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace
{

bool EndsToken(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The value of a token as the C library's atoi reads it, kept within int.
int TokenValue(const char* begin, const char* end)
{
    return LeadingNumber(begin, end);
}

// Offset of the first occurrence of the pattern at or after from, or size.
size_t Find(const char* data, size_t size, size_t from, const char* pattern)
{
    const size_t length = std::strlen(pattern);
    for (size_t i = from; i + length <= size; ++i)
        if (std::memcmp(data + i, pattern, length) == 0)
            return i;
    return size;
}

} // namespace

int CMapInfoTable::Parse(const char* data, size_t size, CMapPropertyMgr& properties)
{
    if (!data)
        return 0;
    int row = 0;
    int column = 0;
    int stored = 0;
    size_t i = 0;
    while (i < size && row < kRows)
    {
        const char c = data[i];
        if (c == ' ' || c == '\t')
        {
            ++i;
            continue;
        }
        if (c == '\r')
        {
            // Line ends are CR LF: the byte after the CR goes with it.
            i += 2;
            continue;
        }
        if (c == '/')
        {
            const char next = i + 1 < size ? data[i + 1] : '\0';
            if (next == '/')
            {
                const size_t lineEnd = Find(data, size, i + 2, "\n");
                if (lineEnd == size)
                    break;
                i = lineEnd + 1;
            }
            else if (next == '*')
            {
                const size_t close = Find(data, size, i + 2, "*/");
                if (close == size)
                    break;
                i = close + 2;
            }
            else
            {
                ++i;
            }
            continue;
        }

        // A token runs to the next blank, tab or CR; comment markers inside it are text.
        const size_t start = i;
        while (i < size && !EndsToken(data[i]))
            ++i;
        const size_t counted = i - start < kMaxTokenLength ? i - start : kMaxTokenLength;
        if (i < size && data[i] == '\r')
            i += 2;
        properties.SetProperty(row, column, TokenValue(data + start, data + start + counted));
        ++stored;
        if (++column == kColumns)
        {
            column = 0;
            ++row;
        }
    }
    return stored;
}

bool CMapInfoTable::Load(CMapPropertyMgr& properties, int serviceType)
{
    CFile file;
    if (!file.Open(kFileName, CFile::kModeRead, true, false))
    {
        if (serviceType == 0)
            ShowErrorBox("Load MapInfoTable Failed!", platform::MB_OK);
        else
            properties.Clear();
        return false;
    }
    Parse(file.GetBuffer(), file.GetSize(), properties);
    file.Close();
    return true;
}
