#include "foundation/text/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

bool ParseText(XmlDocument& doc, const std::string& text)
{
    return doc.Parse(text.data(), text.data() + text.size());
}

} // namespace

TEST(XmlDocument, TextLeavesOutChildElements)
{
    XmlDocument doc;
    ASSERT_TRUE(ParseText(doc, "<a> x <b>y</b> z</a>"));
    XmlNode* a = doc.FindChild("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetText(), " x  z");
    ASSERT_NE(a->FindChild("b"), nullptr);
    EXPECT_EQ(a->FindChild("b")->GetText(), "y");
}

TEST(XmlDocument, DecodesThreeEntitiesAndDropsOthers)
{
    struct Case
    {
        const char* xml;
        const char* text;
    } cases[] = {
        {"<a>1 &lt; 2</a>", "1 < 2"},
        {"<a>&gt;&amp;</a>", ">&"},
        {"<a>&copy;x</a>", "x"},
        {"<a>line\r\nbreak\tand tab</a>", "linebreak\tand tab"},
        {"<registrationweb>a?b=1&amp;c=2</registrationweb>", "a?b=1&amp;c=2"},
        {"<a>dangling &lt", "dangling <"},
        {"<a>x &", "x "},
    };
    for (const Case& c : cases)
    {
        XmlDocument doc;
        ASSERT_TRUE(ParseText(doc, c.xml)) << c.xml;
        XmlNode* root = doc.FirstChild();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetText(), c.text) << c.xml;
    }
}

TEST(XmlDocument, WalksRepeatedElementsAndEmptyOnes)
{
    XmlDocument doc;
    ASSERT_TRUE(ParseText(doc, "<?xml version=\"1.0\"?><!-- note --><a><b/><b>2</b><c>3</c></a>"));
    XmlNode* a = doc.FindChild("a");
    ASSERT_NE(a, nullptr);
    XmlNode* first = a->FindChild("b");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsEmptyElement());
    EXPECT_EQ(first->GetText(), "");
    XmlNode* second = first->FindNext("b");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetText(), "2");
    EXPECT_EQ(second->FindNext("b"), nullptr);
    EXPECT_EQ(a->FindChild("B"), nullptr);
}

TEST(XmlDocument, NameEndsOnlyAtTabBlankSlashOrBracket)
{
    XmlDocument doc;
    ASSERT_TRUE(ParseText(doc, "<a\nb>t</a\nb><c\tattr=\"1\">u</c>"));
    EXPECT_NE(doc.FindChild("a\nb"), nullptr);
    EXPECT_EQ(doc.FindChild("a"), nullptr);
    ASSERT_NE(doc.FindChild("c"), nullptr);
    EXPECT_EQ(doc.FindChild("c")->GetText(), "u");
}

TEST(XmlDocument, SecondParseReplacesTheFirstTree)
{
    XmlDocument doc;
    ASSERT_TRUE(ParseText(doc, "<first>1</first>"));
    ASSERT_TRUE(ParseText(doc, "<second>2</second>"));
    EXPECT_EQ(doc.FindChild("first"), nullptr);
    ASSERT_NE(doc.FindChild("second"), nullptr);
    EXPECT_EQ(doc.FindChild("second")->GetText(), "2");
}

TEST(XmlDocument, BrokenInputStaysInsideTheText)
{
    const char* inputs[] = {"", "no elements", "<", "<a", "<a>", "<a><b>", "</a>", "<!-- open", "<?pi", "<a>&",
                            "<a/", "<a>text</a", "<a></b></a>"};
    for (const char* in : inputs)
    {
        XmlDocument doc;
        const std::string text(in);
        const bool ok = ParseText(doc, text);
        for (XmlNode* n = doc.FirstChild(); n; n = n->NextSibling())
            n->GetText();
        (void)ok;
    }
    XmlDocument doc;
    EXPECT_FALSE(ParseText(doc, "just text"));
    ASSERT_TRUE(ParseText(doc, "<a>open to the end"));
    EXPECT_EQ(doc.FindChild("a")->GetText(), "open to the end");
}

TEST(XmlDocument, DeletesLongSiblingChainsAndDeepTrees)
{
    std::string wide = "<r>";
    for (int i = 0; i < 200000; ++i)
        wide += "<i/>";
    wide += "</r>";
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<d>";
    XmlDocument doc;
    ASSERT_TRUE(ParseText(doc, wide));
    ASSERT_TRUE(ParseText(doc, deep));
    doc.Clear();
    EXPECT_EQ(doc.FirstChild(), nullptr);
}
