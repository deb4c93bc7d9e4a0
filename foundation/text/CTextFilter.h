#pragma once

#include <string>
#include <vector>

// The forbidden words and the two questions asked about a text: is it clean, and the
// text with every forbidden word masked by one '*' per character. Matching ignores the
// case of ASCII letters, steps through the text a character at a time (a double-byte
// character is never split) and skips item links, whose encoded contents are no words.
class CTextFilter
{
public:
    // Appends the words of a '#'-separated file (the language folder's copy first).
    void LoadWords(const char* fileName);
    // The per-field rule of LoadWords: leading blanks and tabs dropped, an empty field
    // ignored, the rest lower-cased and appended.
    void AddWord(const char* text);

    bool IsCleanText(const char* text) const;
    bool HasForbiddenWord(const char* text) const { return !IsCleanText(text); }
    // Masks every word where the scan finds it. With a text pointer the text is changed
    // in place (it never grows) and str is not used; with null, str is filtered. A text
    // in which a word was found comes back with its ASCII capitals lowered; any other
    // text comes back unchanged.
    void FilterText(char* text, std::string* str) const;

    const std::vector<std::string>& GetWords() const { return m_words; }
    void Clear() { m_words.clear(); }

private:
    // The length of the first word (in list order) that starts at pos, or 0.
    size_t MatchAt(const std::string& lowered, size_t pos) const;
    std::string Filter(const std::string& text, bool* masked) const;

    std::vector<std::string> m_words;
};

extern CTextFilter g_textFilter;

// Lower-cases the ASCII capitals of a code-page text in place, leaving the bytes of
// double-byte characters alone. Returns its argument.
char* LowerCaseText(char* text);
