#pragma once

// The information windows of the player's homunculus, mercenary and pet, the pet egg
// list and the companions' skill lists: their window classes for the window factory and the hooks the game mode asks of
// the pet data.
class CompanionWindows
{
public:
    static void RegisterWindowClasses();
    static void InstallHooks();
    // Whether the pet of an egg feeds itself; true (the option is left as it is) while no
    // evolution data is loaded.
    static bool IsAutoFeedingPet(int eggItemId);
};
