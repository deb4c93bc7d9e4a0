#pragma once

// A Vietnamese typing scheme: which keys change the letter typed just before them, and
// into what. Letters are indexes of the composer's table (CVietnameseComposer): twelve
// vowel groups of six forms (acute, grave, hook, tilde, dot below, bare), then d and đ.
class CInputMode
{
public:
    // The groups of the table, in its order.
    static constexpr int kA = 0, kACircumflex = 1, kABreve = 2, kE = 3, kECircumflex = 4, kI = 5, kO = 6,
                         kOCircumflex = 7, kOHorn = 8, kU = 9, kUHorn = 10, kY = 11, kGroupCount = 12;
    // The forms of a group, in its order.
    static constexpr int kAcute = 0, kGrave = 1, kHook = 2, kTilde = 3, kDotBelow = 4, kBare = 5, kFormCount = 6;
    static constexpr int kD = kGroupCount * kFormCount;
    static constexpr int kDStroke = kD + 1;
    static constexpr int kLetterCount = kDStroke + 1;

    // What a key does to a letter.
    enum Modifier
    {
        kNoModifier, kToneAcute, kToneGrave, kToneHook, kToneTilde, kToneDotBelow, kCircumflex, kBreve, kHorn,
        kStroke
    };

    virtual ~CInputMode() = default;

    // Whether the key changes the letter before it (a table index).
    virtual bool IsModifierKey(int key, int letter) const { return Compose(key, letter) >= 0; }
    // The letter the key makes of the letter before it; -1 when the key does not change it.
    // undone is set when the key takes back the change it stands for (the same modifier
    // typed twice): the letter loses it and the key is then typed as itself.
    virtual int Compose(int key, int letter, bool* undone = nullptr) const;
    // Forgets whatever the scheme keeps between keys.
    virtual void Reset() {}

    static int GroupOf(int letter) { return letter / kFormCount; }
    static int FormOf(int letter) { return letter % kFormCount; }

protected:
    // The modifier a key stands for with that letter before it.
    virtual Modifier ModifierOf(int key, int letter) const = 0;
};
