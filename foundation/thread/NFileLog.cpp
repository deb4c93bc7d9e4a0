#include "foundation/thread/NFileLog.h"

#include "foundation/math/NSystemTime.h"
#include "foundation/thread/NSyncObject.h"
#include "platform/fs/DiskFile.h"
#include "platform/fs/FileFind.h"
#include "platform/fs/FileSystem.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace
{

constexpr size_t kMessageSize = 2048;

std::string DateStem(const std::string& name, int year, int month, int day)
{
    char date[32];
    std::snprintf(date, sizeof(date), "(%04d%02d%02d)", year, month, day);
    return name + date;
}

bool LocalDate(int64_t seconds, std::tm& out)
{
    return NSystemTime::ToLocal(seconds, out);
}

bool IsDigits(const std::string& text, size_t from, size_t count)
{
    if (from + count > text.size())
        return false;
    for (size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// "name(YYYYMMDD).txt" or "name(YYYYMMDD)-NNNN.txt", the name matched without regard to
// ASCII case as the file layer matches names. Fills the date text "(YYYYMMDD)".
bool IsLogFileOf(const std::string& file, const std::string& name, std::string& dateText)
{
    if (file.size() < name.size() + 14)
        return false;
    if (platform::Path::FoldAscii(file.substr(0, name.size())) != platform::Path::FoldAscii(name))
        return false;
    size_t p = name.size();
    if (file[p] != '(' || !IsDigits(file, p + 1, 8) || file[p + 9] != ')')
        return false;
    dateText = file.substr(p, 10);
    std::string rest = platform::Path::FoldAscii(file.substr(p + 10));
    if (rest == ".txt")
        return true;
    return rest.size() == 9 && rest[0] == '-' && IsDigits(rest, 1, 4) && rest.substr(5) == ".txt";
}

std::string SourceTag(const char* sourceFile, int line)
{
    const char* base = sourceFile ? sourceFile : "";
    // The program's own paths use '\'; paths of this build use '/'.
    for (const char* p = base; *p; ++p)
        if (*p == '\\' || *p == '/')
            base = p + 1;
    char tag[300];
    std::snprintf(tag, sizeof(tag), "%s(%d)", base, line);
    return tag;
}

} // namespace

NFileLog::NFileLog(const char* folder, const char* name, bool enabled, const platform::PathOptions& where)
    : m_enabled(enabled), m_where(where)
{
    m_valid = Open(folder, name);
}

std::string NFileLog::FileName(int year, int month, int day, int number) const
{
    std::string stem = m_folder + "\\" + DateStem(m_name, year, month, day);
    if (number == 0)
        return stem + ".txt";
    char suffix[16];
    std::snprintf(suffix, sizeof(suffix), "-%04d.txt", number);
    return stem + suffix;
}

bool NFileLog::Open(const char* folder, const char* name)
{
    NSyncObject guard(m_lock);
    m_folder = folder ? folder : "";
    m_name = name ? name : "";
    platform::FileSystem::MakeDirectory(m_folder, m_where);

    std::tm today{};
    if (!LocalDate(NSystemTime::NowSeconds(), today))
        return false;
    m_year = today.tm_year + 1900;
    m_month = today.tm_mon + 1;
    m_day = today.tm_mday;

    RemoveOldFiles(m_folder.c_str(), m_name.c_str(), kKeepDays, m_where);

    int next = 0;
    while (next <= kMaxNumber + 1 &&
           platform::FileSystem::Exists(FileName(m_year, m_month, m_day, next), m_where))
        ++next;
    m_number = next;
    m_written = 0;
    if (next > 0)
    {
        int64_t size = platform::FileSystem::FileSize(FileName(m_year, m_month, m_day, next - 1), m_where);
        if (size >= 0 && size < kRollSize)
        {
            m_number = next - 1;
            m_written = static_cast<uint32_t>(size);
        }
    }
    return m_number <= kMaxNumber;
}

void NFileLog::RemoveOldFiles(const char* folderPath, const char* name, unsigned days,
                              const platform::PathOptions& where)
{
    if (days > 365 || !folderPath || !name)
        return;
    std::tm cutoff{};
    if (!LocalDate(NSystemTime::NowSeconds() - static_cast<int64_t>(days) * 86400, cutoff))
        return;
    const std::string cutoffDate = DateStem("", cutoff.tm_year + 1900, cutoff.tm_mon + 1, cutoff.tm_mday);
    const std::string folder = folderPath;
    for (const auto& entry : platform::FileFind::List(folder + "\\" + name + "*.*", where))
    {
        std::string dateText;
        if (entry.directory || !IsLogFileOf(entry.name, name, dateText))
            continue;
        // Eight digits of the same width compare like the dates they spell.
        if (dateText < cutoffDate)
            platform::FileSystem::RemoveFile(folder + "\\" + entry.name, where);
    }
}

void NFileLog::SetEnabled(NFileLog* log, bool enabled)
{
    if (log)
        log->m_enabled = enabled;
}

std::string NFileLog::GetCurrentFileName()
{
    NSyncObject guard(m_lock);
    return FileName(m_year, m_month, m_day, m_number);
}

void NFileLog::Write(NFileLog* log, const char* sourceFile, int line, const char* format, ...)
{
    if (!log || !format)
        return;
    va_list args;
    va_start(args, format);
    log->WriteFormatted(sourceFile, line, format, args);
    va_end(args);
}

void NFileLog::WriteIfEnabled(NFileLog* log, const char* sourceFile, int line, const char* format, ...)
{
    if (!log || !log->m_enabled || !format)
        return;
    va_list args;
    va_start(args, format);
    log->WriteFormatted(sourceFile, line, format, args);
    va_end(args);
}

void NFileLog::WriteFormatted(const char* sourceFile, int line, const char* format, va_list args)
{
    // Formatted before the lock is taken; cut to 2,047 characters.
    char message[kMessageSize];
    if (std::vsnprintf(message, sizeof(message), format, args) < 0)
        message[0] = '\0';
    WriteLine(sourceFile, line, message);
}

void NFileLog::WriteLine(const char* sourceFile, int line, const char* message)
{
    const std::string tag = SourceTag(sourceFile, line);
    NSyncObject guard(m_lock);
    int64_t micro = NSystemTime::NowMicroseconds();
    int64_t seconds = micro >= 0 ? micro / 1000000 : -((-micro + 999999) / 1000000);
    int millis = static_cast<int>((micro - seconds * 1000000) / 1000);
    std::tm now{};
    if (!LocalDate(seconds, now))
        return;
    int year = now.tm_year + 1900, month = now.tm_mon + 1, day = now.tm_mday;
    if (year != m_year || month != m_month || day != m_day)
    {
        m_year = year;
        m_month = month;
        m_day = day;
        m_number = 0;
        m_written = 0;
    }

    platform::DiskFile file;
    if (!file.Open(FileName(m_year, m_month, m_day, m_number), platform::DiskFile::kWrite,
                   platform::DiskFile::Disposition::OpenAlways, m_where) ||
        !file.Seek(0, platform::DiskFile::Origin::End))
    {
        platform::FileSystem::MakeDirectory(m_folder, m_where);
        return;
    }
    const char* lineFormat = "%-30s [%02d-%02d-%02d %02d:%02d:%02d.%03d] %s\n";
    int length = std::snprintf(nullptr, 0, lineFormat, tag.c_str(), year, month, day, now.tm_hour, now.tm_min,
                               now.tm_sec, millis, message);
    if (length <= 0)
        return;
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), lineFormat, tag.c_str(), year, month, day, now.tm_hour,
                  now.tm_min, now.tm_sec, millis, message);
    text.resize(static_cast<size_t>(length));
    if (!file.Write(text.data(), text.size()))
        return;
    m_written += static_cast<uint32_t>(text.size());
    if (m_written > kRollSize)
    {
        ++m_number;
        m_written = 0;
    }
}
