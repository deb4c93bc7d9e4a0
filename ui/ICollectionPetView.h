#pragma once

#include <string>

// A window that shows one pet entry of the item collection: the pet status packet hands
// it the entry's values without knowing the window class.
class ICollectionPetView
{
public:
    struct Entry
    {
        int level = 0;
        int hunger = 0;
        int intimacy = 0;
        int accessory = 0;
        int renamed = 0;
        std::string name;
    };

    virtual ~ICollectionPetView() = default;
    virtual void SetCollectionPet(const Entry& entry) = 0;
};
