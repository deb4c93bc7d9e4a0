#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <functional>

// The base of the bars that ask their owner for current and maximum on every draw.
class UIValueSourceBar : public UIWindow
{
public:
    using Getter = std::function<int64_t()>;

    ~UIValueSourceBar() override
    {
        // The maximum goes before the current value.
        m_maximum = nullptr;
        m_current = nullptr;
    }

    void SetSource(Getter current, Getter maximum)
    {
        m_current = std::move(current);
        m_maximum = std::move(maximum);
    }

    Getter m_current;
    Getter m_maximum;

protected:
    // Both values, false when a getter is missing or the maximum is below the current.
    bool ReadValues(int64_t* current, int64_t* maximum) const
    {
        if (!m_current || !m_maximum)
            return false;
        *current = m_current();
        *maximum = m_maximum();
        return *maximum >= *current;
    }
};
