#pragma once

#include "foundation/thread/NCriticalSection.h"
#include "platform/fs/Path.h"

#include <cstdarg>
#include <cstdint>
#include <string>

// A diagnostic text log: one file per log name and local day in a folder below the
// working folder ("folder\name(YYYYMMDD).txt"), continued in "name(YYYYMMDD)-0001.txt"
// and so on whenever a file passes 3 MiB. Each line carries the source location and a
// millisecond time stamp and is on disk when the write returns. Opening a log removes its
// own files older than 180 days.
class NFileLog
{
public:
    static constexpr uint32_t kRollSize = 0x300000; // 3 MiB
    static constexpr unsigned kKeepDays = 180;
    static constexpr int kMaxNumber = 9999;

    // where: the folder the log folder lives in (the working folder by default).
    NFileLog(const char* folder, const char* name, bool enabled, const platform::PathOptions& where = {});
    virtual ~NFileLog() = default;
    NFileLog(const NFileLog&) = delete;
    NFileLog& operator=(const NFileLog&) = delete;

    bool Open(const char* folder, const char* name);
    bool IsValid() const { return m_valid; }

    // Both take the log first so that a log that was never made (null) is simply skipped.
    static void Write(NFileLog* log, const char* sourceFile, int line, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    static void WriteIfEnabled(NFileLog* log, const char* sourceFile, int line, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    static bool IsEnabled(const NFileLog* log) { return log && log->m_enabled; }
    static void SetEnabled(NFileLog* log, bool enabled);

    // Removes the log's own dated files whose day lies more than days before today; more
    // than 365 days removes nothing. Only names of the log's exact form are touched.
    static void RemoveOldFiles(const char* folderPath, const char* name, unsigned days,
                               const platform::PathOptions& where = {});

    // The file the next line goes to (a program name below the base folder).
    std::string GetCurrentFileName();
    int GetNumber() const { return m_number; }
    uint32_t GetWritten() const { return m_written; }

private:
    void WriteFormatted(const char* sourceFile, int line, const char* format, va_list args)
        __attribute__((format(printf, 4, 0)));
    void WriteLine(const char* sourceFile, int line, const char* message);
    std::string FileName(int year, int month, int day, int number) const;

    bool m_valid = false;
    bool m_enabled;
    platform::PathOptions m_where;
    NCriticalSection m_lock;
    std::string m_folder;
    std::string m_name;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_number = 0;
    uint32_t m_written = 0;
};
