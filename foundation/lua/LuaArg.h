#pragma once

#include <concepts>
#include <cstdint>
#include <string>

// One value handed to a signature-string call: an argument to push, or the place a
// result is stored. Built implicitly from what the caller passes, so the call can
// check every value against its signature letter before anything reaches the state.
class LuaArg
{
public:
    enum class Kind : uint8_t
    {
        Int,
        Double,
        Text,
        IntOut,
        DoubleOut,
        BoolOut,
        TextOut,
    };

    template <std::integral T>
    LuaArg(T value) : m_kind(Kind::Int), m_int(static_cast<long long>(value))
    {
    }
    template <std::floating_point T>
    LuaArg(T value) : m_kind(Kind::Double), m_double(static_cast<double>(value))
    {
    }
    LuaArg(const char* text) : m_kind(Kind::Text), m_text(text) {}
    LuaArg(const std::string& text) : m_kind(Kind::Text), m_text(text.c_str()) {}
    LuaArg(int* out) : m_kind(Kind::IntOut), m_out(out) {}
    LuaArg(double* out) : m_kind(Kind::DoubleOut), m_out(out) {}
    LuaArg(bool* out) : m_kind(Kind::BoolOut), m_out(out) {}
    LuaArg(const char** out) : m_kind(Kind::TextOut), m_out(out) {}

    Kind GetKind() const { return m_kind; }
    bool IsNumber() const { return m_kind == Kind::Int || m_kind == Kind::Double; }
    long long AsInt() const
    {
        if (m_kind == Kind::Int)
            return m_int;
        if (!(m_double > -9.2e18 && m_double < 9.2e18))
            return 0;
        return static_cast<long long>(m_double);
    }
    double AsDouble() const { return m_kind == Kind::Int ? static_cast<double>(m_int) : m_double; }
    const char* AsText() const { return m_text; }
    void* Out() const { return m_out; }

    // Whether this value fits the letter as an argument (b, d, l, s) or as a result.
    bool FitsArgument(char letter) const;
    bool FitsResult(char letter) const;

private:
    Kind m_kind;
    long long m_int = 0;
    double m_double = 0.0;
    const char* m_text = nullptr;
    void* m_out = nullptr;
};

inline bool LuaArg::FitsArgument(char letter) const
{
    switch (letter)
    {
    case 'b':
    case 'd':
    case 'l':
        return IsNumber();
    case 's':
        return m_kind == Kind::Text && m_text != nullptr;
    default:
        return false;
    }
}

inline bool LuaArg::FitsResult(char letter) const
{
    if (!m_out)
        return false;
    switch (letter)
    {
    case 'b':
        return m_kind == Kind::BoolOut;
    case 'd':
        return m_kind == Kind::IntOut;
    case 'l':
        return m_kind == Kind::DoubleOut;
    case 's':
        return m_kind == Kind::TextOut;
    default:
        return false;
    }
}
