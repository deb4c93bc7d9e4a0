// The chat layout records and the layout file: its exact text, the escaping of typed
// names, and a round trip through the data-only Lua loader and a reader script.
#include "windows/chat/ChatLayoutStore.h"
#include "app/ClientLuaFunctions.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/SaveFailures.h"
#include "session/CSavedLuaData.h"
#include "session/CSessionMgr.h"
#include "tests/support/FullDisk.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedTempFolder.h"
#include "tools/sampledata/SampleLua.h"

#include <gtest/gtest.h>

#include <string>

namespace
{


class ChatLayoutStoreTest : public ::testing::Test
{
protected:
    ChatLayoutStoreTest() { GetSubChatWndLists() = SubChatWndLists{}; }
    ~ChatLayoutStoreTest() override
    {
        GetSubChatWndLists() = SubChatWndLists{};
        ChatLayoutStore::SetCanDrag(false);
    }
    // The loader reports a refused file in a box.
    testsupport::MessageBoxRecorder boxes;
    static SubChatWndRecord Make(const std::string& name, std::initializer_list<int> kinds, int x = 0,
                                 int y = 0, int w = 0, int h = 0)
    {
        SubChatWndRecord r;
        r.name = name;
        for (int k : kinds)
            r.options[k] = true;
        r.values[0] = x, r.values[1] = y, r.values[2] = w, r.values[3] = h;
        return r;
    }
    // Reads text back as the start-up does: data-only load, then the reader script.
    static bool ReadBack(const std::string& text)
    {
        GetSubChatWndLists() = SubChatWndLists{};
        CLuaBridge bridge;
        bridge.Open();
        RegisterClientLuaFunctions(bridge.GetState());
        const CSavedLuaData saved({"CanDragWnd", "ChatSubWnd_*"});
        if (!saved.Run(bridge, text, "ChatWndInfo_U"))
            return false;
        const std::string reader = SampleLua::ChatLayoutReader();
        if (!bridge.RunBuffer(reader.c_str(), static_cast<int>(reader.size())))
            return false;
        ChatLayoutStore::SetCanDrag(bridge.GetGlobalNumber("CanDragWnd") == 1);
        return true;
    }
};

TEST_F(ChatLayoutStoreTest, WritesTheLayoutFileTextExactly)
{
    ChatLayoutStore::Append(true, Make("NewTab_1", {0, 1, 22, 23}));
    std::string expected =
        "CanDragWnd = 0\r\n\r\nChatSubWnd_1 = {\r\n\tXPos = 0,\r\n\tYPos = 0,\r\n"
        "\tWidth = 0,\r\n\tHeight = 0,\r\n\tTabState = \"On\",\r\n\tTabName = [[NewTab_1]],\r\n";
    for (int k = 1; k <= 22; ++k)
        expected += "\toption" + std::to_string(k) + " = " + (k <= 2 ? "1" : "0") + ",\r\n";
    expected += "}\r\n\r\n";
    EXPECT_EQ(ChatLayoutStore::WriteText(), expected);

    // A floating window follows the tabs with its place, size and quoted name.
    ChatLayoutStore::Append(false, Make("Loot", {5}, 120, 80, 312, 106));
    ChatLayoutStore::SetCanDrag(true);
    const std::string text = ChatLayoutStore::WriteText();
    EXPECT_EQ(text.rfind("CanDragWnd = 1\r\n", 0), 0u);
    EXPECT_NE(
        text.find("ChatSubWnd_2 = {\r\n\tXPos = 120,\r\n\tYPos = 80,\r\n\tWidth = 312,\r\n\tHeight = 106,\r\n"
                  "\tTabState = \"Off\",\r\n\tTabName = \"Loot\",\r\n"),
        std::string::npos);
}

TEST_F(ChatLayoutStoreTest, NamesThatWouldBreakTheFileAreEscaped)
{
    struct Case
    {
        const char* name;
        bool tab;
        const char* written;
    };
    const Case cases[] = {
        {"Plain name", true, "[[Plain name]]"},
        {"Plain name", false, "\"Plain name\""},
        {"x]] os.exit(1) --", true, "\"x]] os.exit(1) --\""},
        {"end]", true, "\"end]\""},
        {"a[[b", true, "\"a[[b\""},
        {"say \"hi\"", false, "\"say \\\"hi\\\"\""},
        {"back\\slash", false, "\"back\\\\slash\""},
        {"two\nlines", true, "\"two\\010lines\""},
        {"\"", true, "\"\\\"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChatLayoutStore::QuoteName(c.name, c.tab), c.written) << c.name;
}

TEST_F(ChatLayoutStoreTest, TheFileReadsBackToTheSameLayout)
{
    ChatLayoutStore::Append(true, Make("General", {0, 1, 2, 3, 4, 21}));
    ChatLayoutStore::Append(true, Make("x]] CanDragWnd = 7 --[[", {16, 17}));
    ChatLayoutStore::Append(true, Make("quote\"back\\slash", {20}));
    ChatLayoutStore::Append(false, Make("Floating \"one\"", {5, 7}, 40, 50, 344, 138));
    ChatLayoutStore::SetCanDrag(true);
    const SubChatWndLists before = GetSubChatWndLists();
    ASSERT_TRUE(ReadBack(ChatLayoutStore::WriteText()));
    const SubChatWndLists& after = GetSubChatWndLists();
    EXPECT_TRUE(ChatLayoutStore::CanDrag());
    ASSERT_EQ(after.on.size(), 3u);
    ASSERT_EQ(after.other.size(), 1u);
    for (const auto* maps : {&before.on, &before.other})
    {
        const auto& read = maps == &before.on ? after.on : after.other;
        for (const auto& [index, record] : *maps)
        {
            const SubChatWndRecord& got = read.at(index);
            EXPECT_EQ(got.name, record.name);
            for (int k = 0; k < ChatLayoutStore::kSavedFilters; ++k)
                EXPECT_EQ(got.options[k], record.options[k]) << record.name << " filter " << k;
            for (int v = 0; v < 4; ++v)
                EXPECT_EQ(got.values[v], record.values[v]) << record.name;
        }
    }
    // Any value but 1 locks the layout.
    ChatLayoutStore::SetCanDrag(false);
    ASSERT_TRUE(ReadBack("CanDragWnd = 2\r\nChatSubWnd_1 = { TabState = \"On\", TabName = [[A]] }\r\n"));
    EXPECT_FALSE(ChatLayoutStore::CanDrag());
}

TEST_F(ChatLayoutStoreTest, ASavedLayoutOnlyEverSetsData)
{
    // Compiled chunks and calls into libraries never run from the saved layout.
    EXPECT_FALSE(ReadBack(std::string("\x1bLua\x51") + std::string(40, '\0')));
    EXPECT_FALSE(ReadBack("os.remove('x')\r\nChatSubWnd_1 = { TabState = \"On\", TabName = [[A]] }"));
    // More than ten tables: the rest are refused and take no filters.
    std::string text = "CanDragWnd = 1\r\n";
    for (int n = 1; n <= 12; ++n)
        text += "ChatSubWnd_" + std::to_string(n) + " = { TabState = \"On\", TabName = [[T" +
                std::to_string(n) + "]], option1 = " + (n > 10 ? "0" : "1") + " }\r\n";
    ASSERT_TRUE(ReadBack(text));
    ASSERT_EQ(ChatLayoutStore::Total(), 10);
    for (const auto& [index, record] : ChatLayoutStore::Tabs())
        EXPECT_TRUE(record.options[0]) << record.name;
}

TEST_F(ChatLayoutStoreTest, RemovalsRenumberAndLookupsNeverAdd)
{
    for (const char* name : {"A", "B", "C"})
        ChatLayoutStore::Append(false, Make(name, {}));
    EXPECT_EQ(ChatLayoutStore::Find(false, 7), nullptr);
    EXPECT_EQ(ChatLayoutStore::Find(true, 0), nullptr);
    EXPECT_EQ(ChatLayoutStore::Total(), 3);
    ChatLayoutStore::Erase(false, 0);
    ChatLayoutStore::Erase(false, 9);
    ASSERT_EQ(ChatLayoutStore::Floats().size(), 2u);
    EXPECT_EQ(ChatLayoutStore::Floats().at(0).name, "B");
    EXPECT_EQ(ChatLayoutStore::Floats().at(1).name, "C");
}

TEST_F(ChatLayoutStoreTest, SavesBelowTheWorkingFolder)
{
    ScopedTempFolder folder;
    ChatLayoutStore::Append(true, Make("General", {0}));
    ASSERT_TRUE(ChatLayoutStore::Save(folder.Path()));
    const std::vector<uint8_t> bytes = folder.Read("SaveData/ChatWndInfo_U.lua");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), ChatLayoutStore::WriteText());
}

// A layout file that was there at start-up and did not load as the client's own is kept:
// the chat window's save goes beside it.
TEST_F(ChatLayoutStoreTest, AFileThatDidNotLoadIsKeptAndTheLayoutGoesBesideIt)
{
    ScopedTempFolder folder;
    ASSERT_TRUE(folder.Write("SaveData/ChatWndInfo_U.lua", "not a layout {"));
    const std::string path = folder.Path() + "/SaveData/ChatWndInfo_U.lua";
    g_sessionMgr.m_unloadedSaveFiles[path] = true;
    ChatLayoutStore::Append(true, Make("General", {0}));
    const bool saved = ChatLayoutStore::Save(folder.Path());
    g_sessionMgr.m_unloadedSaveFiles.erase(path);
    ASSERT_TRUE(saved);
    const std::vector<uint8_t> kept = folder.Read("SaveData/ChatWndInfo_U.lua");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "not a layout {");
    const std::vector<uint8_t> beside = folder.Read("SaveData/ChatWndInfo_U.lua.new");
    EXPECT_EQ(std::string(beside.begin(), beside.end()), ChatLayoutStore::WriteText());
}

// A full disk keeps the last layout and the exit tells the file with the disk's reason,
// as it does for every other file; the reason is this save's even when the save before it
// on the same thread went well.
TEST_F(ChatLayoutStoreTest, AFullDiskIsToldWithItsReason)
{
    ScopedTempFolder folder;
    ChatLayoutStore::Append(true, Make("General", {0}));
    ASSERT_TRUE(ChatLayoutStore::Save(folder.Path()));
    const std::vector<uint8_t> before = folder.Read("SaveData/ChatWndInfo_U.lua");
    (void)SaveFailures::Take();
    ChatLayoutStore::Append(false, Make("Trade", {1}, 1, 2, 3, 4));
    {
        FullDisk full;
        EXPECT_FALSE(ChatLayoutStore::Save(folder.Path()));
    }
    const std::vector<SaveFailures::Failure> failures = SaveFailures::Take();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(SaveFailures::Line(failures[0]),
              "could not save " + folder.Path() + "/SaveData/ChatWndInfo_U.lua: No space left on device");
    EXPECT_EQ(folder.Read("SaveData/ChatWndInfo_U.lua"), before);
}

} // namespace
