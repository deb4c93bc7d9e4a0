#include "actor/CActorNameCard.h"

std::string CActorNameCard::GetDisplayName() const
{
    if (title.empty())
        return name;
    std::string shown;
    shown.reserve(title.size() + name.size() + 3);
    shown += '[';
    shown += title;
    shown += "] ";
    shown += name;
    return shown;
}
