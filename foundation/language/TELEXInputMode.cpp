#include "foundation/language/TELEXInputMode.h"

#include <initializer_list>

namespace
{

int Lower(int key)
{
    return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
}

bool InGroups(int letter, std::initializer_list<int> groups)
{
    for (int g : groups)
        if (CInputMode::GroupOf(letter) == g)
            return true;
    return false;
}

} // namespace

CInputMode::Modifier TELEXInputMode::ModifierOf(int key, int letter) const
{
    const bool vowel = letter >= 0 && letter < kD;
    switch (Lower(key))
    {
    case 's': return vowel ? kToneAcute : kNoModifier;
    case 'f': return vowel ? kToneGrave : kNoModifier;
    case 'r': return vowel ? kToneHook : kNoModifier;
    case 'x': return vowel ? kToneTilde : kNoModifier;
    case 'j': return vowel ? kToneDotBelow : kNoModifier;
    case 'a': return vowel && InGroups(letter, {kA, kACircumflex, kABreve}) ? kCircumflex : kNoModifier;
    case 'e': return vowel && InGroups(letter, {kE, kECircumflex}) ? kCircumflex : kNoModifier;
    case 'o': return vowel && InGroups(letter, {kO, kOCircumflex, kOHorn}) ? kCircumflex : kNoModifier;
    case 'd': return letter >= kD ? kStroke : kNoModifier;
    case 'w':
        if (vowel && InGroups(letter, {kA, kACircumflex, kABreve}))
            return kBreve;
        return vowel && InGroups(letter, {kO, kOCircumflex, kOHorn}) ? kHorn : kNoModifier;
    default: return kNoModifier;
    }
}
