#pragma once

// The windows of the server's item offers: the para shop, repair, manufacture and weapon
// refine lists, the package box choice, the item merge, the trade logs and the operator's
// account-limited sale tool; their classes
// for the window factory and the hooks the packets reach them through.
class ItemOfferWindows
{
public:
    static void RegisterWindowClasses();
    static void InstallHooks();
};
