#include "table/TableMngEntry.h"

CTableMng* g_tableMng = nullptr;
bool g_tableMngUseBex = true;

namespace
{

bool Load(CTableMng& table)
{
    return g_tableMngUseBex ? table.LoadBex() : table.LoadXls();
}

} // namespace

bool CreateTableMng()
{
    DestroyTableMng();
    g_tableMng = new CTableMng();
    if (!g_tableMng->Init())
        return false;
    Load(*g_tableMng);
    return true;
}

CTableMng* GetTableMng()
{
    return g_tableMng;
}

ENTRY_QUEUE_INFO* FindEntryQueueInfo(uint32_t id)
{
    return g_tableMng ? g_tableMng->Find(id) : nullptr;
}

bool AddEntryQueueInfo(uint32_t id, ENTRY_QUEUE_INFO* record)
{
    // A caller of the entry points hands over records to be saved: a null one is refused.
    return g_tableMng && record && g_tableMng->Add(id, record);
}

bool ReloadTableMng()
{
    return g_tableMng && Load(*g_tableMng);
}

bool SaveTableMng()
{
    return g_tableMng && g_tableMng->Save();
}

void DestroyTableMng()
{
    if (!g_tableMng)
        return;
    g_tableMng->Release();
    delete g_tableMng;
    g_tableMng = nullptr;
}
