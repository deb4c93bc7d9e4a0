#include "session/CStoreSearchMgr.h"

CStoreSearchMgr g_storeSearchMgr;

void CStoreSearchMgr::Clear()
{
    results.clear();
    remaining = 0;
    moreResults = 0;
    pickConfirm = 0;
}
