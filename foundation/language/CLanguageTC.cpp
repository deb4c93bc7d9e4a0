#include "foundation/language/CLanguageTC.h"

#include "platform/ime/ImeMessages.h"

#include <cstring>

namespace
{

// The two bytes an input method leaves behind the composition; compared as a text, so
// it only matches a composition ending in '?' and a zero byte.
const char kCompositionMarker[2] = {'?', '\0'};

} // namespace

const std::array<CLanguageTC::Key, 256>& CLanguageTC::KeyTable()
{
    static const std::array<Key, 256> table = [] {
        std::array<Key, 256> keys{};
        struct Row
        {
            uint32_t key;
            KeyClass keyClass;
            uint16_t big5;
        };
        const Row rows[] = {
            {'1', kInitial, 0xA374}, {'Q', kInitial, 0xA375}, {'A', kInitial, 0xA376},
            {'Z', kInitial, 0xA377}, {'2', kInitial, 0xA378}, {'W', kInitial, 0xA379},
            {'S', kInitial, 0xA37A}, {'X', kInitial, 0xA37B}, {'E', kInitial, 0xA37C},
            {'D', kInitial, 0xA37D}, {'C', kInitial, 0xA37E}, {'R', kInitial, 0xA3A1},
            {'F', kInitial, 0xA3A2}, {'V', kInitial, 0xA3A3}, {'5', kInitial, 0xA3A4},
            {'T', kInitial, 0xA3A5}, {'G', kInitial, 0xA3A6}, {'B', kInitial, 0xA3A7},
            {'Y', kInitial, 0xA3A8}, {'H', kInitial, 0xA3A9}, {'N', kInitial, 0xA3AA},
            {'U', kMedial, 0xA3B8},  {'J', kMedial, 0xA3B9},  {'M', kMedial, 0xA3BA},
            {'8', kFinal, 0xA3AB},   {'I', kFinal, 0xA3AC},   {'K', kFinal, 0xA3AD},
            {platform::VK_OEM_COMMA, kFinal, 0xA3AE},         {'9', kFinal, 0xA3AF},
            {'O', kFinal, 0xA3B0},   {'L', kFinal, 0xA3B1},   {platform::VK_OEM_PERIOD, kFinal, 0xA3B2},
            {'0', kFinal, 0xA3B3},   {'P', kFinal, 0xA3B4},   {platform::VK_OEM_1, kFinal, 0xA3B5},
            {platform::VK_OEM_2, kFinal, 0xA3B6},             {platform::VK_OEM_MINUS, kFinal, 0xA3B7},
            {'7', kTone, 0xA3BB},    {'6', kTone, 0xA3BD},    {'3', kTone, 0xA3BE},
            {'4', kTone, 0xA3BF},
        };
        for (const Row& row : rows)
        {
            Key& key = keys[row.key];
            key.keyClass = row.keyClass;
            key.big5[0] = static_cast<char>(row.big5 >> 8);
            key.big5[1] = static_cast<char>(row.big5 & 0xFF);
        }
        return keys;
    }();
    return table;
}

CLanguageTC::CLanguageTC() = default;

CLanguageTC::~CLanguageTC()
{
    m_keyStrokes.clear();
}

CLanguageTC::KeyClass CLanguageTC::ClassOf(uint8_t virtualKey)
{
    return KeyTable()[virtualKey].keyClass;
}

void CLanguageTC::OnProcessKey(int virtualKey)
{
    const uint8_t key = static_cast<uint8_t>(virtualKey);
    if (key == 8)
    {
        if (!m_keyStrokes.empty())
            m_keyStrokes.pop_back();
        return;
    }
    const KeyClass keyClass = ClassOf(key);
    for (auto it = m_keyStrokes.begin(); it != m_keyStrokes.end(); ++it)
    {
        if (ClassOf(*it) == keyClass)
        {
            m_keyStrokes.erase(it);
            break;
        }
    }
    m_keyStrokes.push_back(key);
}

const char* CLanguageTC::GetKeyStrokeText()
{
    char slots[8] = {};
    for (uint8_t key : m_keyStrokes)
    {
        const Key& entry = KeyTable()[key];
        if (entry.keyClass == kNotPhonetic)
            continue;
        slots[entry.keyClass * 2] = entry.big5[0];
        slots[entry.keyClass * 2 + 1] = entry.big5[1];
    }
    m_keyStrokeText.assign(slots, sizeof slots);
    return m_keyStrokeText.c_str();
}

int CLanguageTC::GetKeyStrokeLength()
{
    if (m_keyStrokes.size() == 1 && ClassOf(m_keyStrokes.front()) == kNotPhonetic)
        return 0;
    return static_cast<int>(m_keyStrokes.size());
}

void CLanguageTC::UpdateComposition()
{
    CLanguage::UpdateComposition();
    const size_t size = m_compositionText.size();
    if (size >= 3 && std::memcmp(m_compositionText.data() + size - 2, kCompositionMarker, 2) == 0)
        m_compositionText.resize(size - 2);
}

void CLanguageTC::OnEndComposition()
{
    m_keyStrokes.clear();
}

void CLanguageTC::OnCompositionChanged()
{
    if (m_keyStrokes.empty())
        return;
    const uint8_t newest = m_keyStrokes.back();
    m_keyStrokes.clear();
    if (ClassOf(newest) < kNotPhonetic)
        m_keyStrokes.push_back(newest);
}
