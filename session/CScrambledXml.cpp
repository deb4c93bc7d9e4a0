#include "session/CScrambledXml.h"

#include "foundation/text/AsciiCase.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/XmlNode.h"

std::string CScrambledXml::Truncated(const std::string& text, size_t max)
{
    if (text.size() <= max)
        return text;
    size_t end = 0;
    while (end < max)
    {
        const size_t step = static_cast<unsigned char>(text[end]) >= 0x81 ? 2 : 1;
        if (end + step > max)
            break;
        end += step;
    }
    return text.substr(0, end);
}

std::string CScrambledXml::Scrambled(const std::string& text)
{
    std::string buffer = Truncated(text, kBufferBytes - 1);
    ScrambleText(buffer.data());
    return buffer;
}

XmlNode* CScrambledXml::Child(XmlNode* parent, const std::string& plainName)
{
    return parent ? parent->FindChild(Scrambled(plainName).c_str()) : nullptr;
}

XmlNode* CScrambledXml::LowerCaseChild(XmlNode* parent, const std::string& plainName)
{
    std::string lower = Truncated(plainName, kBufferBytes - 1);
    ToLowerAscii(lower);
    return Child(parent, lower);
}

std::vector<std::string> CScrambledXml::SiblingTexts(XmlNode* first)
{
    std::vector<std::string> texts;
    if (!first)
        return texts;
    const std::string name = first->Name();
    for (XmlNode* node = first; node; node = node->FindNext(name.c_str()))
        texts.push_back(Text(node));
    return texts;
}

std::string CScrambledXml::Text(XmlNode* node)
{
    return node ? Scrambled(node->GetText()) : std::string();
}
