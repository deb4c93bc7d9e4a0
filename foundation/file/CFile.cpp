#include "foundation/file/CFile.h"

#include "foundation/file/CFileMgr.h"
#include "foundation/file/DataPath.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/ErrorBox.h"

#include "platform/text/CodePage.h"
#include "platform/ui/MessageBox.h"

#include <cstring>

CFile::CFile() = default;

CFile::~CFile()
{
    Close();
}

bool CFile::Open(const char* name, int mode, bool inDataFolder, bool diskOnly)
{
    if (!name)
        return false;
    if (mode != kModeRead && !(mode & 1))
        return false;
    if (m_buffer || m_out.IsOpen())
        Close();
    if (mode == kModeRead)
    {
        m_path = inDataFolder ? MakeDataPath(name) : std::string(name);
        m_position = 0;
        int size = 0;
        m_buffer = static_cast<char*>(g_fileMgr.LoadFile(m_path.c_str(), &size, diskOnly));
        m_size = m_buffer ? static_cast<uint32_t>(size) : 0;
        return m_buffer != nullptr;
    }
    m_path = name;
    m_position = 0;
    m_size = 0;
    const std::string host = platform::Path::ToHost(m_path, g_fileMgr.GetDiskOptions());
    if (host.empty() || !m_out.Open(host))
    {
        ShowErrorBox(m_path.c_str(), platform::MB_OK);
        return false;
    }
    return true;
}

bool CFile::Close()
{
    if (m_out.IsOpen())
        return m_out.Commit();
    if (m_buffer)
    {
        g_fileMgr.FreeBuffer(m_buffer);
        m_buffer = nullptr;
    }
    return true;
}

bool CFile::Read(void* dst, unsigned len)
{
    if (m_out.IsOpen())
        return m_out.File().Read(dst, len);
    if (!m_buffer || uint64_t{m_position} + len > m_size)
        return false;
    std::memcpy(dst, m_buffer + m_position, len);
    m_position += len;
    return true;
}

bool CFile::Peek(void* dst, unsigned len)
{
    if (m_out.IsOpen())
    {
        platform::DiskFile& disk = m_out.File();
        size_t got = 0;
        const bool ok = disk.Read(dst, len, &got);
        disk.Seek(-static_cast<int64_t>(got), platform::DiskFile::Origin::Current);
        return ok;
    }
    if (!m_buffer || uint64_t{m_position} + len > m_size)
        return false;
    std::memcpy(dst, m_buffer + m_position, len);
    return true;
}

bool CFile::Seek(unsigned offset, int origin)
{
    if (m_out.IsOpen())
    {
        platform::DiskFile& disk = m_out.File();
        switch (origin)
        {
        case kBegin:
            return disk.Seek(offset, platform::DiskFile::Origin::Begin);
        case kCurrent:
            return disk.Seek(offset, platform::DiskFile::Origin::Current);
        case kEnd:
            return disk.Seek(offset, platform::DiskFile::Origin::End);
        default:
            return false;
        }
    }
    if (!m_buffer)
        return false;
    switch (origin)
    {
    case kBegin:
        m_position = offset;
        break;
    case kCurrent:
        m_position += offset;
        break;
    case kEnd:
        m_position = m_size + offset;
        break;
    default:
        break;
    }
    if (m_position > m_size)
    {
        m_position = m_size;
        return false;
    }
    return true;
}

bool CFile::Write(const void* data, int len)
{
    if (!m_out.IsOpen() || len < 0)
        return false;
    if (!m_out.Write(data, static_cast<size_t>(len)))
        return false;
    const int64_t size = m_out.File().Size();
    m_size = size > 0 ? static_cast<uint32_t>(size) : 0;
    return true;
}

const char* CFile::Consume(unsigned len)
{
    if (!m_buffer || uint64_t{m_position} + len > m_size)
        return nullptr;
    const char* at = m_buffer + m_position;
    m_position += len;
    return at;
}

std::vector<char> CFile::ReadAllUtf8() const
{
    std::vector<char> out;
    if (m_buffer)
    {
        const std::string utf8 =
            platform::CodePage::ToUtf8(std::string_view(m_buffer, m_size), static_cast<uint32_t>(g_codePage));
        out.assign(utf8.begin(), utf8.end());
    }
    out.push_back(0);
    return out;
}
