#include "foundation/data/CChoicePackageMgr.h"

const CChoicePackageMgr::Sets* CChoicePackageMgr::GetSets(int boxItemId)
{
    if (!g_selectPackageItemMgr)
        return nullptr;
    const Sets* sets = g_selectPackageItemMgr->FindPackage(boxItemId);
    return sets && sets->GetBoxCount() > 0 ? sets : nullptr;
}
