#pragma once

#include "foundation/language/CLanguage.h"

#include <array>
#include <cstdint>
#include <list>

// The traditional Chinese language object. It mirrors the phonetic (Zhuyin) keys the
// system input method is holding, so that the keystroke window can show them: at most
// one keystroke of each class (initial, medial, final, tone) in the order typed.
class CLanguageTC : public CLanguage
{
public:
    enum KeyClass : uint8_t
    {
        kInitial = 0,
        kMedial = 1,
        kFinal = 2,
        kTone = 3,
        kNotPhonetic = 4,
    };

    CLanguageTC();
    ~CLanguageTC() override;

    const char* GetKeyStrokeText() override;
    int GetKeyStrokeLength() override;
    void OnProcessKey(int virtualKey) override;
    void UpdateComposition() override;
    void OnEndComposition() override;
    void OnCompositionChanged() override;

    static KeyClass ClassOf(uint8_t virtualKey);
    size_t GetKeyStrokeCount() const { return m_keyStrokes.size(); }

private:
    struct Key
    {
        KeyClass keyClass = kNotPhonetic;
        char big5[3] = {};
    };
    static const std::array<Key, 256>& KeyTable();

    std::list<uint8_t> m_keyStrokes;
};
