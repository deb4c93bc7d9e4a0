#pragma once

#include <string>

// What the window base needs of an edit control (a child whose GetType is 2): its text,
// and whether it is masked (a password), so that replays never record it.
class IUIEditText
{
public:
    virtual ~IUIEditText() = default;
    virtual std::string GetEditText() const = 0;
    virtual void SetEditText(const char* text) = 0;
    virtual bool IsMasked() const = 0;
};
