#include "foundation/language/CInputMode.h"

namespace
{

// The group a mark makes of a group, and the group it comes back to when typed again;
// -1 where the mark does not go on that letter.
struct MarkRule
{
    int from;
    int to;
};

constexpr MarkRule kCircumflexRules[] = {{CInputMode::kA, CInputMode::kACircumflex},
                                         {CInputMode::kABreve, CInputMode::kACircumflex},
                                         {CInputMode::kE, CInputMode::kECircumflex},
                                         {CInputMode::kO, CInputMode::kOCircumflex},
                                         {CInputMode::kOHorn, CInputMode::kOCircumflex}};
constexpr MarkRule kBreveRules[] = {{CInputMode::kA, CInputMode::kABreve}, {CInputMode::kACircumflex, CInputMode::kABreve}};
constexpr MarkRule kHornRules[] = {{CInputMode::kO, CInputMode::kOHorn},
                                   {CInputMode::kOCircumflex, CInputMode::kOHorn},
                                   {CInputMode::kU, CInputMode::kUHorn}};
// Where a marked group goes back to.
constexpr MarkRule kBareRules[] = {{CInputMode::kACircumflex, CInputMode::kA}, {CInputMode::kABreve, CInputMode::kA},
                                   {CInputMode::kECircumflex, CInputMode::kE}, {CInputMode::kOCircumflex, CInputMode::kO},
                                   {CInputMode::kOHorn, CInputMode::kO},       {CInputMode::kUHorn, CInputMode::kU}};

template <size_t N> int Find(const MarkRule (&rules)[N], int group)
{
    for (const MarkRule& r : rules)
        if (r.from == group)
            return r.to;
    return -1;
}

// The group with a mark on it: its own mark typed again takes the mark off.
template <size_t N> int Mark(const MarkRule (&rules)[N], int group, bool* undone)
{
    for (const MarkRule& r : rules)
        if (r.to == group)
        {
            *undone = true;
            return Find(kBareRules, group);
        }
    return Find(rules, group);
}

} // namespace

int CInputMode::Compose(int key, int letter, bool* undone) const
{
    bool undo = false;
    int result = -1;
    if (letter >= 0 && letter < kLetterCount)
    {
        const Modifier modifier = ModifierOf(key, letter);
        if (letter >= kD)
        {
            if (modifier == kStroke)
            {
                undo = letter == kDStroke;
                result = undo ? kD : kDStroke;
            }
        }
        else
        {
            const int group = GroupOf(letter);
            const int form = FormOf(letter);
            int to = -1;
            switch (modifier)
            {
            case kToneAcute:
            case kToneGrave:
            case kToneHook:
            case kToneTilde:
            case kToneDotBelow:
            {
                const int tone = modifier - kToneAcute;
                undo = form == tone;
                result = group * kFormCount + (undo ? kBare : tone);
                break;
            }
            case kCircumflex: to = Mark(kCircumflexRules, group, &undo); break;
            case kBreve: to = Mark(kBreveRules, group, &undo); break;
            case kHorn: to = Mark(kHornRules, group, &undo); break;
            default: break;
            }
            if (to >= 0)
                result = to * kFormCount + form; // the tone stays on the new letter
        }
    }
    if (result < 0)
        undo = false;
    if (undone)
        *undone = undo;
    return result;
}
