#include "foundation/data/JsonCppLoader.h"

#include "foundation/file/CFileMgr.h"
#include "tests/support/ScopedTempFolder.h"

#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

std::vector<uint8_t> JsonText(const std::string& s, bool zero = true)
{
    std::vector<uint8_t> v(s.begin(), s.end());
    if (zero)
        v.push_back(0);
    return v;
}

std::string Utf8(const std::string& cp949)
{
    return platform::CodePage::ToUtf8(cp949, 949);
}

class JsonCppLoaderFiles : public ::testing::Test
{
protected:
    void SetUp() override { g_fileMgr.SetDiskBase(dir.Path()); }
    void TearDown() override { g_fileMgr.SetDiskBase({}); }
    ScopedTempFolder dir;
};

} // namespace

TEST(JsonCppLoader, JsonBufferNeedsItsTerminatingZero)
{
    JsonCppLoader loader;
    EXPECT_FALSE(loader.Load(JsonText(R"({"a":1})", false), false));
    EXPECT_EQ(Utf8(loader.GetErrorMessage()), "문자열 끝이 존재하지 않습니다.");
    EXPECT_FALSE(loader.IsLoaded());

    ASSERT_TRUE(loader.Load(JsonText(R"({"a":1})"), false));
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_FALSE(loader.IsOk()) << "the ok flag stays cleared after a failure";
    EXPECT_EQ(loader.GetDocument()["a"], 1);
}

TEST(JsonCppLoader, EmptyBuffersAndParseErrorsKeepThePreviousDocument)
{
    JsonCppLoader loader;
    ASSERT_TRUE(loader.Load(JsonText(R"([1,2])"), false));
    EXPECT_FALSE(loader.Load(std::vector<uint8_t>{}, true));
    EXPECT_EQ(Utf8(loader.GetErrorMessage()),
              "error : JsonCppLoader::Load failed (reason : 비어있는 버퍼가 전달되었습니다.)");
    EXPECT_FALSE(loader.LoadBson(std::vector<uint8_t>{}));
    EXPECT_EQ(Utf8(loader.GetErrorMessage()), "비어있는 버퍼가 전달되었습니다.");
    EXPECT_FALSE(loader.Load(JsonText("{broken"), false));
    EXPECT_EQ(loader.GetErrorMessage().rfind("error : JsonCppLoader::LoadJson failed (reason : ", 0), 0u);
    EXPECT_FALSE(loader.Load(std::vector<uint8_t>{1, 2, 3, 4, 5}, true));
    EXPECT_EQ(loader.GetErrorMessage().rfind("error : JsonCppLoader::LoadBson failed (reason : ", 0), 0u);
    EXPECT_EQ(loader.GetDocument(), JsonCppLoader::json::array({1, 2}));
}

TEST(JsonCppLoader, BsonBufferLoads)
{
    const JsonCppLoader::json source = {{"name", "Wobbin"}, {"hp", 50}, {"rate", 0.5},
                                        {"drops", {1, 2, 3}}};
    JsonCppLoader loader;
    ASSERT_TRUE(loader.Load(JsonCppLoader::json::to_bson(source), true));
    EXPECT_EQ(loader.GetDocument(), source);
}

TEST(JsonCppLoader, GetMemberMatchesKinds)
{
    const auto doc = JsonCppLoader::json::parse(
        R"({"i":5,"n":-5,"d":5.0,"s":"x","b":true,"a":[1],"o":{},"z":null})");
    using L = JsonCppLoader;
    const struct
    {
        const char* key;
        int kind;
        bool found;
    } cases[] = {
        {"i", L::kSigned, true},  {"i", L::kDouble, false}, {"n", L::kSigned, true},
        {"d", L::kDouble, true},  {"d", L::kSigned, false}, {"s", L::kString, true},
        {"b", L::kBool, true},    {"a", L::kArray, true},   {"o", L::kObject, true},
        {"missing", L::kNull, false},
    };
    for (const auto& c : cases)
    {
        const auto member = L::GetMember(c.key, doc, c.kind);
        EXPECT_EQ(!member.is_null(), c.found) << c.key << " kind " << c.kind;
    }
    EXPECT_TRUE(L::GetMember("i", doc["a"], L::kSigned).is_null()) << "not an object";
    EXPECT_EQ(L::GetValueKind(doc["i"]), L::kSigned);
}

TEST_F(JsonCppLoaderFiles, PathChoosesTheFormatByExtension)
{
    const JsonCppLoader::json source = {{"k", 7}};
    const auto bson = JsonCppLoader::json::to_bson(source);
    ASSERT_TRUE(dir.Write("ContentData/effect.bson", bson));
    ASSERT_TRUE(dir.Write("ContentData/effect.bson.bak", bson));
    ASSERT_TRUE(dir.Write("ContentData/text.json", std::string(R"({"k":7})")));
    ASSERT_TRUE(dir.Write("ContentData/UPPER.JSON", std::string(R"({"k":7})")));

    for (const char* path : {"ContentData\\effect.bson", "ContentData\\effect.bson.bak",
                             "ContentData\\text.json"})
    {
        JsonCppLoader loader;
        EXPECT_TRUE(loader.Load(std::string(path))) << path << ": " << loader.GetErrorMessage();
        EXPECT_EQ(loader.GetDocument(), source) << path;
    }
    JsonCppLoader upper;
    EXPECT_FALSE(upper.Load(std::string("ContentData\\UPPER.JSON")));
    EXPECT_EQ(Utf8(upper.GetErrorMessage()),
              "error : JsonCppLoader::Load failed (reason : 지원하지 않는 파일 형식이 전달되었습니다.)");

    JsonCppLoader missing;
    EXPECT_FALSE(missing.Load(std::string("ContentData\\none.json")));
    EXPECT_TRUE(missing.GetErrorMessage().empty()) << "a missing file fails without a message";
}
