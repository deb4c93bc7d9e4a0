#pragma once

#include <cstddef>
#include <string>
#include <vector>

class XmlNode;

// Reading the talk documents, whose element names and texts are stored through the
// text scrambler (ScrambleText, a no-op outside service type 0). Names are looked up in
// their stored form and texts read back as plain text; both are handled in buffers of
// 256 bytes, so they are cut to 255 bytes without splitting a double-byte character.
class CScrambledXml
{
public:
    static constexpr size_t kBufferBytes = 256;

    // The first bytes of a code-page text that fit in max bytes.
    static std::string Truncated(const std::string& text, size_t max);
    // The text passed through the scrambler (which undoes itself).
    static std::string Scrambled(const std::string& text);

    // The first child of parent with the plain name; null when parent is null or has none.
    static XmlNode* Child(XmlNode* parent, const std::string& plainName);
    // The same for a name searched in lower case (ASCII letters only).
    static XmlNode* LowerCaseChild(XmlNode* parent, const std::string& plainName);
    // The plain texts of first and of its following siblings of the same name.
    static std::vector<std::string> SiblingTexts(XmlNode* first);
    static std::string Text(XmlNode* node);
};
