#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CInputMode;

// Vietnamese typing on top of a scheme (TELEX or VNI): it watches the characters typed
// and, when a key changes the letter just before it, types the changed letter in place
// of the old one. Letters are 16-bit characters of code page 1258: the letter's byte,
// and a combining tone mark's byte (acute 0xEC, grave 0xCC, hook 0xD2, tilde 0xDE, dot
// below 0xF2) in the high byte for a toned letter. The edit window gets them as
// messages kTypeMessage: one backspace (8) for each byte of the old letter, then the new
// letter. Nothing in the program makes one; it is kept with the language code.
class CVietnameseComposer
{
public:
    static constexpr int kTypeMessage = 1124; // the edit window's "type this" message
    using Sink = std::function<void(int message, int character)>;

    explicit CVietnameseComposer(Sink sink) : m_sink(std::move(sink)) {}

    // The scheme in use; null turns the composing off.
    void SetMode(CInputMode* mode);
    // A typed character. True when the composer took it: it sent the changed letter in
    // the old one's place, and the key itself is not to be typed.
    bool OnChar(int ch);
    void Reset();

    // The table index of the letter being built; -1 when the last key was no letter.
    int CurrentLetter() const { return m_letter; }
    // The last keys seen, oldest first (at most kKeptKeys).
    const std::string& RecentKeys() const { return m_keys; }
    static constexpr size_t kKeptKeys = 8;

    // The code page 1258 character of a table index in lower or upper case; 0 outside.
    static uint16_t Character(int letter, bool upper);
    // The table index of a base letter (a, d, e, i, o, u, y in either case); -1 for others.
    static int BaseLetter(int ch);

private:
    void Type(int character);

    Sink m_sink;
    CInputMode* m_mode = nullptr;
    int m_letter = -1;
    bool m_upper = false;
    std::string m_keys;
};
