#include "foundation/language/VNIInputMode.h"

CInputMode::Modifier VNIInputMode::ModifierOf(int key, int letter) const
{
    const bool vowel = letter >= 0 && letter < kD;
    switch (key)
    {
    case '1': return vowel ? kToneAcute : kNoModifier;
    case '2': return vowel ? kToneGrave : kNoModifier;
    case '3': return vowel ? kToneHook : kNoModifier;
    case '4': return vowel ? kToneTilde : kNoModifier;
    case '5': return vowel ? kToneDotBelow : kNoModifier;
    case '6': return vowel ? kCircumflex : kNoModifier;
    case '7': return vowel ? kHorn : kNoModifier;
    case '8': return vowel ? kBreve : kNoModifier;
    case '9': return letter >= kD ? kStroke : kNoModifier;
    default: return kNoModifier;
    }
}
