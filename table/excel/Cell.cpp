#include "table/excel/Cell.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace WExcel
{

int32_t Cell::IntegerValue() const
{
    switch (m_kind)
    {
    case kInteger:
        return m_integer;
    case kDouble:
        if (std::isnan(m_double) || m_double <= -2147483649.0 || m_double >= 2147483648.0)
            return INT32_MIN;
        return static_cast<int32_t>(m_double);
    case kText:
    {
        // atoi's reading, with an overflow held at the ends of the range as the C
        // library of the platform the files come from does.
        const long long value = std::strtoll(m_text.c_str(), nullptr, 10);
        if (value > INT32_MAX)
            return INT32_MAX;
        if (value < INT32_MIN)
            return INT32_MIN;
        return static_cast<int32_t>(value);
    }
    default:
        return 0;
    }
}

double Cell::DoubleValue() const
{
    if (m_kind == kDouble)
        return m_double;
    if (m_kind == kInteger)
        return static_cast<double>(m_integer);
    return 0.0;
}

void Cell::AssignInteger(int32_t value)
{
    if (value >= 0 && value <= kLargestStoredInteger)
    {
        m_kind = kInteger;
        m_integer = value;
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    m_kind = kText;
    m_text = text;
    m_wide.clear();
}

void Cell::AssignDouble(double value)
{
    m_kind = kDouble;
    m_double = value;
}

void Cell::AssignText(const char* text)
{
    m_wide.clear();
    if (text[0] == '\0')
    {
        m_kind = kEmpty;
        m_text.clear();
        return;
    }
    m_kind = kText;
    m_text = text;
}

void Cell::AssignWideText(const char16_t* text)
{
    m_text.clear();
    if (text[0] == u'\0')
    {
        m_kind = kEmpty;
        m_wide.clear();
        return;
    }
    m_kind = kWideText;
    m_wide = text;
}

} // namespace WExcel
