#pragma once

class CMCStoreInfoBackup;

// What the store backup asks of an open shop set-up window (selling or buying) when a
// loaded backup is waiting: move the matching items in with RestoreIntoShopList, write the
// remaining entries' prices (and a buying shop's amounts) into its slots, enable its load
// button again and call ClearItems.
class IMCStoreSetupWindow
{
public:
    virtual ~IMCStoreSetupWindow() = default;
    virtual void ApplyStoreBackup(CMCStoreInfoBackup& backup) = 0;
};
