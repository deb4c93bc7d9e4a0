#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The inline tags of chat, mail and server texts: message references "<MSG>id,args</MSG>"
// expanded from the message-string table, navigation links "<NAVIL>place xxyy</NAVIL>",
// item links "<ITEML>...</ITEML>" and line breaks "<NR>", with the base-62 number code the
// links use. Stateless; one instance lives from the manager factory to the teardown.
class CTagMgr
{
public:
    static bool CreateInstance();
    static void DestroyInstance();

    static std::string EncodeBase62(int value);
    static int DecodeBase62(const std::string& digits);

    static bool HasLinkTag(const std::string& text);
    // Expands every "<MSG>" tag; a tag without its end leaves the input unchanged.
    std::string ExpandMsgTags(const std::string& text) const;
    // The message text of id with the comma-separated arguments of content put in for its
    // "%s", "%d" and "%f" directives. An inserted argument is never read as a directive.
    std::string FormatMsg(const std::string& content, int id) const;
    std::string ExtractNaviLink(const std::string& text) const;
    bool ParseNaviLink(const std::string& link, std::string* place, int* x, int* y) const;
    std::string NaviLinkDisplayText(const std::string& link, bool withBrackets) const;
    std::string ExpandNaviLink(const std::string& text) const;
    // Whether the text holds a line-break tag "<NR>", and the text with the first one cut
    // out (a mail title with it allows no reply).
    static std::pair<bool, std::string> RemoveNR(const std::string& text);
    // True (after a red chat line with message 3725) when the text links an item the
    // player does not hold.
    bool HasUnheldItemLink(const std::string& text) const;

    // The item id of an item-link payload; -1 when it holds no digits.
    static int ReadItemLinkId(const std::string& payload);

    // Filled by the session: whether the player holds the item (inventory, equipped
    // ammunition and item slots, cart). Without it every item counts as held.
    using HeldItemTest = bool (*)(int itemId);
    static void SetHeldItemTest(HeldItemTest test);
    static bool HasHeldItemTest();
    // Filled by the window manager: adds a line to the chat in a colour (0x00BBGGRR).
    using ChatLineSink = void (*)(const char* text, uint32_t colour);
    static void SetChatLineSink(ChatLineSink sink);
    static bool HasChatLineSink();

private:
    CTagMgr() = default;
};

extern CTagMgr* g_tagMgr;

// Appends the pieces between commas, empty ones included; the piece after the last
// comma only when it is not empty.
void SplitByComma(const char* text, std::vector<std::string>& out);
