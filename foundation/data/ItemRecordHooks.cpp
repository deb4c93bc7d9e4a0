#include "foundation/data/ItemRecordHooks.h"

ItemRecordHooks g_itemRecordHooks;
