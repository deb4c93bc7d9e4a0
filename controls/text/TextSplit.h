#pragma once

#include <string>
#include <vector>

// Cutting texts into display lines of a byte width. Texts are code-page bytes; the scan
// steps a whole character at a time (the client's code page), so a line never ends
// inside a double-byte character. Lines are appended to the caller's vector; the
// functions answer how many they appended.

// Breaks after the last run of blanks that fits (the blanks stay at the end of their
// line, even past the width) or, for a word longer than the room, at the scan position.
// A line feed ends its line and starts the next one. A line may pass maxBytes by its
// trailing blanks and by one byte when a double-byte character straddles the width.
// With charset escapes on, every line after the first starts with the text's escape.
int SplitTextByLength(const char* text, std::vector<std::string>* lines, int maxBytes);
int SplitTextByLength(const std::string& text, std::vector<std::string>* lines, int maxBytes);

// The same for texts with colour codes (they take no room, and the place after one is a
// break place), item-id tags ("^nItemID^" and the id: the text before it, then the item's
// name as a line of its own, a blank for an unknown item, nothing for id 0) and bracketed
// blocks, which move to the next line whole when they would cross the width (one that
// could never fit is cut like plain text). A line feed stays at the end of its line; with
// breakAtCarriageReturn a carriage return and the line feeds after it end a line and are
// dropped.
int SplitTaggedTextByLength(const char* text, std::vector<std::string>* lines, int maxBytes,
                            bool breakAtCarriageReturn);
int SplitTaggedTextByLength(const std::string& text, std::vector<std::string>* lines, int maxBytes,
                            bool breakAtCarriageReturn);

// "^nItemID^" at s (before end) and one to nine hexadecimal characters after it: the tag's
// length and the decimal value of the run up to its first non-digit. A longer run is no
// tag (the id keeps within nine characters).
bool ParseItemIdTag(const char* s, const char* end, int* tagLength, int* itemId);

// Appends the bytes [first, last) as a line of its own.
void AppendLine(std::vector<std::string>* lines, const char* first, const char* last);
