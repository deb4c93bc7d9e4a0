#pragma once

#include "table/CTableMng.h"

#include <cstdint>

// The entry-queue table behind one process-wide instance. Each entry point forwards to
// the instance, or gives null or false while there is none. Used on one thread only.
extern CTableMng* g_tableMng;
// Whether a load reads the binary table (true, from the start) or the spreadsheet.
extern bool g_tableMngUseBex;

// Replaces any instance by a new one and loads it; true whatever the load gave (the
// loader shows its own failure).
bool CreateTableMng();
CTableMng* GetTableMng();
ENTRY_QUEUE_INFO* FindEntryQueueInfo(uint32_t id);
// Files record under id (true) and the table owns it; otherwise, and for a null record,
// the record stays the caller's.
bool AddEntryQueueInfo(uint32_t id, ENTRY_QUEUE_INFO* record);
bool ReloadTableMng();
bool SaveTableMng();
void DestroyTableMng();
