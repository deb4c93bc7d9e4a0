#include "foundation/data/CBarterMarketItemMgr.h"

CBarterMarketItemMgr g_barterMarketItemMgr;
