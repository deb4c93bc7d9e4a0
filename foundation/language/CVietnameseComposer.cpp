#include "foundation/language/CVietnameseComposer.h"

#include "foundation/language/CInputMode.h"

namespace
{

// The bare letters of the twelve groups in code page 1258, lower and upper case.
constexpr uint8_t kLowerGroups[CInputMode::kGroupCount] = {'a', 0xE2, 0xE3, 'e', 0xEA, 'i',
                                                           'o', 0xF4, 0xF5, 'u', 0xFD, 'y'};
constexpr uint8_t kUpperGroups[CInputMode::kGroupCount] = {'A', 0xC2, 0xC3, 'E', 0xCA, 'I',
                                                           'O', 0xD4, 0xD5, 'U', 0xDD, 'Y'};
// The combining marks of the five toned forms.
constexpr uint8_t kToneMarks[5] = {0xEC, 0xCC, 0xD2, 0xDE, 0xF2};

// The table: index by index, each letter with its mark in the high byte.
struct LetterTable
{
    uint16_t lower[CInputMode::kLetterCount];
    uint16_t upper[CInputMode::kLetterCount];
};

constexpr LetterTable MakeTable()
{
    LetterTable t{};
    for (int g = 0; g < CInputMode::kGroupCount; ++g)
        for (int f = 0; f < CInputMode::kFormCount; ++f)
        {
            const int mark = f == CInputMode::kBare ? 0 : kToneMarks[f];
            t.lower[g * CInputMode::kFormCount + f] = static_cast<uint16_t>(mark << 8 | kLowerGroups[g]);
            t.upper[g * CInputMode::kFormCount + f] = static_cast<uint16_t>(mark << 8 | kUpperGroups[g]);
        }
    t.lower[CInputMode::kD] = 'd';
    t.lower[CInputMode::kDStroke] = 0xF0;
    t.upper[CInputMode::kD] = 'D';
    t.upper[CInputMode::kDStroke] = 0xD0;
    return t;
}

constexpr LetterTable kTable = MakeTable();

} // namespace

uint16_t CVietnameseComposer::Character(int letter, bool upper)
{
    if (letter < 0 || letter >= CInputMode::kLetterCount)
        return 0;
    return upper ? kTable.upper[letter] : kTable.lower[letter];
}

int CVietnameseComposer::BaseLetter(int ch)
{
    const int lower = ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch;
    switch (lower)
    {
    case 'a': return CInputMode::kA * CInputMode::kFormCount + CInputMode::kBare;
    case 'e': return CInputMode::kE * CInputMode::kFormCount + CInputMode::kBare;
    case 'i': return CInputMode::kI * CInputMode::kFormCount + CInputMode::kBare;
    case 'o': return CInputMode::kO * CInputMode::kFormCount + CInputMode::kBare;
    case 'u': return CInputMode::kU * CInputMode::kFormCount + CInputMode::kBare;
    case 'y': return CInputMode::kY * CInputMode::kFormCount + CInputMode::kBare;
    case 'd': return CInputMode::kD;
    default: return -1;
    }
}

void CVietnameseComposer::SetMode(CInputMode* mode)
{
    m_mode = mode;
    Reset();
}

void CVietnameseComposer::Reset()
{
    m_letter = -1;
    m_upper = false;
    m_keys.clear();
    if (m_mode)
        m_mode->Reset();
}

void CVietnameseComposer::Type(int character)
{
    if (m_sink)
        m_sink(kTypeMessage, character);
}

bool CVietnameseComposer::OnChar(int ch)
{
    if (!m_mode)
        return false;
    m_keys.push_back(static_cast<char>(ch));
    if (m_keys.size() > kKeptKeys)
        m_keys.erase(0, m_keys.size() - kKeptKeys);

    bool undone = false;
    const int changed = m_letter >= 0 ? m_mode->Compose(ch, m_letter, &undone) : -1;
    if (changed >= 0)
    {
        // The old letter goes byte by byte: a toned one is two bytes.
        const int oldBytes = Character(m_letter, m_upper) > 0xFF ? 2 : 1;
        for (int i = 0; i < oldBytes; ++i)
            Type(8);
        Type(Character(changed, m_upper));
        if (undone)
        {
            // The mark typed again comes off, and the key stands as typed.
            Type(ch);
            m_letter = -1;
        }
        else
            m_letter = changed;
        return true;
    }
    m_letter = BaseLetter(ch);
    m_upper = ch >= 'A' && ch <= 'Z';
    return false;
}
