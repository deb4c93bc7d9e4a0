#pragma once

#include "platform/system/TestAccess.h"
#include "ui/UIWindowFactory.h"

#include <map>
#include <vector>

template <> struct TestAccess<UIWindowFactory>
{
    // The ids a registration gives a class to: it runs over an empty factory, which then
    // gets back the classes it had.
    static std::vector<int> IdsRegisteredBy(void (*registration)())
    {
        std::map<int, UIWindowFactory::Creator>& creators = UIWindowFactory::Creators();
        std::map<int, UIWindowFactory::Creator> kept;
        kept.swap(creators);
        registration();
        std::vector<int> ids;
        for (const auto& [id, creator] : creators)
            ids.push_back(id);
        kept.swap(creators);
        return ids;
    }
    static void Remove(int id) { UIWindowFactory::Creators().erase(id); }
    // Every registered class, to be kept aside and given back.
    static std::map<int, UIWindowFactory::Creator>& Creators() { return UIWindowFactory::Creators(); }
};
