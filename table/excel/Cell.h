#pragma once

#include <cstdint>
#include <string>

namespace WExcel
{

// One cell of a sheet: a type code and the one value it names. The codes are those the
// table loaders test: 0 empty, 1 integer, 2 double, 3 8-bit text, 4 wide text.
class Cell
{
public:
    enum Kind : int32_t
    {
        kEmpty = 0,
        kInteger = 1,
        kDouble = 2,
        kText = 3,
        kWideText = 4,
    };

    // Integers above this, and every negative one, are kept as decimal text: a workbook
    // stores integers in 30 bits.
    static constexpr int32_t kLargestStoredInteger = 500000000;

    int32_t ValueKind() const { return m_kind; }
    // Type 1 its value; type 2 truncated toward 0 (INT32_MIN outside the range or for a
    // NaN); type 3 the leading number of the text as atoi reads it; otherwise 0.
    int32_t IntegerValue() const;
    // Type 2 its value, type 1 its integer; otherwise 0.0 (no text is converted).
    double DoubleValue() const;
    // The cell's own text of each kind; valid until the cell is set again or its sheet
    // grows.
    const char* TextValue() const { return m_text.c_str(); }
    const char16_t* WideTextValue() const { return m_wide.c_str(); }

    void AssignInteger(int32_t value);
    void AssignDouble(double value);
    // A non-empty text makes a text cell; an empty one empties the cell. Neither may be null.
    void AssignText(const char* text);
    void AssignWideText(const char16_t* text);

private:
    int32_t m_kind = kEmpty;
    int32_t m_integer = 0;
    double m_double = 0.0;
    std::string m_text;
    std::u16string m_wide;
};

} // namespace WExcel
