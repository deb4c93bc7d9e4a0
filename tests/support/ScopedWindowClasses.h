#pragma once

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowIdTable.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <set>

// Takes back the window classes registered while the guard lives, so that a later test
// gets the placeholder windows it was written against. A class registered over one that
// was there before stays.
class ScopedWindowClasses
{
public:
    ScopedWindowClasses()
    {
        ForEachId([this](int id) {
            if (UIWindowFactory::HasCreator(id))
                m_before.insert(id);
        });
    }
    ~ScopedWindowClasses()
    {
        ForEachId([this](int id) {
            if (!m_before.count(id))
                TestAccess<UIWindowFactory>::Remove(id);
        });
    }
    ScopedWindowClasses(const ScopedWindowClasses&) = delete;
    ScopedWindowClasses& operator=(const ScopedWindowClasses&) = delete;

private:
    template <typename F>
    static void ForEachId(F f)
    {
        const UIWindowIdRow* rows = UIWindowIdTable::Rows();
        for (int i = 0; i < UIWindowIdTable::Count(); ++i)
            f(rows[i].id);
    }

    std::set<int> m_before;
};
