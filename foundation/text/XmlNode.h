#pragma once

#include <string>

// One element of a document read by XmlDocument. A node owns its first child and its
// next sibling; deleting a node deletes both chains (without recursion, so long sibling
// lists and deep trees cannot exhaust the stack).
class XmlNode
{
public:
    XmlNode() = default;
    virtual ~XmlNode();
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;

    // First child / next sibling with exactly this name (case-sensitive), or null.
    XmlNode* FindChild(const char* name) const;
    XmlNode* FindNext(const char* name) const;

    // The element's text: character data outside its child elements, with line breaks
    // dropped and "&lt;", "&gt;", "&amp;" decoded (other entities vanish). Built on the
    // first call and kept.
    std::string& GetText();

    const std::string& Name() const { return m_name; }
    XmlNode* FirstChild() const { return m_firstChild; }
    XmlNode* NextSibling() const { return m_nextSibling; }
    bool IsEmptyElement() const { return m_start == nullptr; }

protected:
    friend class XmlDocument;

    // Deletes the child and sibling chains below this node.
    void DeleteChains();

    std::string m_name;
    const char* m_start = nullptr; // '<' of the start tag; null for "<x/>"
    const char* m_end = nullptr;   // just after the closing tag (or the end of the text)
    std::string m_text;
    bool m_textBuilt = false;
    XmlNode* m_nextSibling = nullptr;
    XmlNode* m_firstChild = nullptr;
    XmlNode* m_lastChild = nullptr; // for appending; not owning
    XmlNode* m_parent = nullptr;    // not owning
};
