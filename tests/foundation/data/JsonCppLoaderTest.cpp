#include "foundation/data/JsonCppLoader.h"

#include "foundation/file/CFileMgr.h"
#include "tests/support/BsonWriter.h"
#include "tests/support/CFileMgrAccess.h"
#include "tests/support/ScopedTempFolder.h"

#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

using fixtures::BsonDocument;

// A table of the shape the data files use: a text, an integer and a list of integers.
struct MonsterRow
{
    std::string name;
    int32_t level = 0;
    std::vector<int32_t> drops;
};
struct MonsterTable
{
    using Record = MonsterRow;
    static constexpr const char* kName = "monsters";
    static constexpr const char* kDuplicateKey = "중복키가 입력되었습니다. (key : %s)";
    static const JsonCppLoader::TableField<Record> kFields[3];
};
const JsonCppLoader::TableField<MonsterRow> MonsterTable::kFields[3] = {
    {"Name", &MonsterRow::name},
    {"Level", &MonsterRow::level},
    {"Drops", &MonsterRow::drops},
};

BsonDocument Row(const std::string& name, int32_t level, std::initializer_list<int32_t> drops)
{
    BsonDocument list;
    int i = 0;
    for (int32_t d : drops)
        list.Int32(std::to_string(i++), d);
    return BsonDocument().String("Name", name).Int32("Level", level).Array("Drops", list);
}

struct TableRead
{
    bool ok = false;
    std::map<int32_t, MonsterRow> rows;
    std::string message; // UTF-8
};

TableRead ReadMonsters(const BsonDocument& table, const char* tableName = "monsters")
{
    JsonCppLoader loader;
    TableRead out;
    if (!loader.Load(BsonDocument().Document(tableName, table).Bytes(), true))
        return out;
    out.ok = loader.ReadTable<MonsterTable>(out.rows);
    out.message = platform::CodePage::ToUtf8(loader.GetErrorMessage(), 949);
    return out;
}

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
    void SetUp() override { TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, dir.Path()); }
    void TearDown() override { TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, {}); }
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

TEST(JsonCppLoaderTable, ReadsRecordsByKeyWithTheirFields)
{
    const TableRead read = ReadMonsters(BsonDocument()
                                            .Document("12", Row("Wobbin", 3, {501, 909}))
                                            .Document("-4", Row("Grell", 0, {}))
                                            .Document(" 30", Row("Tove", 7, {1})));
    EXPECT_TRUE(read.ok) << read.message;
    EXPECT_TRUE(read.message.empty());
    ASSERT_EQ(read.rows.size(), 3u);
    EXPECT_EQ(read.rows.at(12).name, "Wobbin");
    EXPECT_EQ(read.rows.at(12).level, 3);
    EXPECT_EQ(read.rows.at(12).drops, (std::vector<int32_t>{501, 909}));
    EXPECT_EQ(read.rows.at(-4).name, "Grell");
    EXPECT_EQ(read.rows.at(30).drops, (std::vector<int32_t>{1}));

    const TableRead empty = ReadMonsters(BsonDocument());
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.rows.empty());
}

TEST(JsonCppLoaderTable, FieldFaultsKeepDefaultsAndReadOnButAnswerFalse)
{
    struct Case
    {
        const char* what;
        BsonDocument record;
        MonsterRow expected;
        const char* message;
    };
    BsonDocument mixed;
    mixed.Int32("0", 1).Int32("1", 2).String("2", "x").Int32("3", 4);
    const Case cases[] = {
        {"missing text", BsonDocument().Int32("Level", 5).Array("Drops", BsonDocument()), {"", 5, {}},
         "key 에 해당하는 데이터를 찾지 못했습니다. (keyName : Name)"},
        {"integer as text", BsonDocument().String("Name", "A").String("Level", "5").Array("Drops", BsonDocument()),
         {"A", 0, {}}, "key 에 해당하는 데이터를 찾지 못했습니다. (keyName : Level)"},
        {"array cut at a text", BsonDocument().String("Name", "A").Int32("Level", 1).Array("Drops", mixed),
         {"A", 1, {1, 2}}, "잘못된 데이터가 입력되었습니다. intValue 가 입력되어야 합니다. (keyName : Drops)"},
        {"wide integers keep their low 32 bits",
         BsonDocument().String("Name", "A").Int64("Level", 0x100000007ll).Array(
             "Drops", BsonDocument().Int64("0", -2).Int64("1", 0xFFFFFFFFll)),
         {"A", 7, {-2, -1}}, nullptr},
    };
    for (const Case& c : cases)
    {
        const TableRead read = ReadMonsters(BsonDocument().Document("1", c.record).Document("2", Row("B", 2, {})));
        EXPECT_EQ(read.ok, c.message == nullptr) << c.what;
        EXPECT_EQ(read.message, c.message ? c.message : "") << c.what;
        ASSERT_EQ(read.rows.size(), 2u) << c.what << ": every record is kept";
        EXPECT_EQ(read.rows.at(1).name, c.expected.name) << c.what;
        EXPECT_EQ(read.rows.at(1).level, c.expected.level) << c.what;
        EXPECT_EQ(read.rows.at(1).drops, c.expected.drops) << c.what;
        EXPECT_EQ(read.rows.at(2).name, "B") << c.what;
    }

    // A record that is no object is kept with every default, one message per field.
    const TableRead plain = ReadMonsters(BsonDocument().Int32("5", 9));
    EXPECT_FALSE(plain.ok);
    ASSERT_EQ(plain.rows.count(5), 1u);
    EXPECT_EQ(plain.rows.at(5).name, "");
    EXPECT_EQ(plain.message, "key 에 해당하는 데이터를 찾지 못했습니다. (keyName : Drops)");
}

TEST(JsonCppLoaderTable, ADuplicateKeyEndsTheTableInDocumentOrder)
{
    // "7" and "07" are one key; members are taken in the file's order, not sorted.
    const TableRead spelled = ReadMonsters(BsonDocument()
                                               .Document("9", Row("first", 1, {}))
                                               .Document("7", Row("second", 2, {}))
                                               .Document("07", Row("third", 3, {}))
                                               .Document("1", Row("after", 4, {})));
    EXPECT_FALSE(spelled.ok);
    EXPECT_EQ(spelled.message, "중복키가 입력되었습니다. (key : 07)");
    EXPECT_EQ(spelled.rows.size(), 2u);
    EXPECT_EQ(spelled.rows.at(7).name, "second");
    EXPECT_EQ(spelled.rows.count(1), 0u) << "records after the duplicate are not read";

    // The same name twice: the decoded document keeps one, the file has two.
    const TableRead twice =
        ReadMonsters(BsonDocument().Document("3", Row("a", 1, {})).Document("3", Row("b", 2, {})));
    EXPECT_FALSE(twice.ok);
    EXPECT_EQ(twice.message, "중복키가 입력되었습니다. (key : 3)");
}

TEST(JsonCppLoaderTable, RefusesAMissingDocumentTableOrKey)
{
    JsonCppLoader fresh;
    std::map<int32_t, MonsterRow> rows;
    EXPECT_FALSE(fresh.ReadTable<MonsterTable>(rows));
    EXPECT_EQ(Utf8(fresh.GetErrorMessage()), "초기화가 되어야 합니다.");

    const TableRead other = ReadMonsters(BsonDocument().Document("1", Row("a", 1, {})), "items");
    EXPECT_FALSE(other.ok);
    EXPECT_EQ(other.message, "키에 해당하는 데이터가 없습니다. (key : monsters)");

    JsonCppLoader notObject;
    ASSERT_TRUE(notObject.Load(BsonDocument().Int32("monsters", 1).Bytes(), true));
    EXPECT_FALSE(notObject.ReadTable<MonsterTable>(rows));
    EXPECT_EQ(Utf8(notObject.GetErrorMessage()), "키에 해당하는 데이터가 없습니다. (key : monsters)");

    for (const char* key : {"abc", "", "4294967296", "-2147483649"})
    {
        const TableRead bad = ReadMonsters(BsonDocument().Document("1", Row("a", 1, {})).Document(key, Row("b", 1, {})));
        EXPECT_FALSE(bad.ok) << key;
        EXPECT_EQ(bad.message, std::string("잘못된 키가 입력되었습니다. (key : ") + key + ")") << key;
    }
    const TableRead edge = ReadMonsters(BsonDocument().Document("-2147483648", Row("low", 1, {})).Document("12x", Row("x", 1, {})));
    EXPECT_TRUE(edge.ok) << edge.message;
    EXPECT_EQ(edge.rows.at(INT32_MIN).name, "low");
    EXPECT_EQ(edge.rows.at(12).name, "x") << "reading stops at the first character that is no digit";
}

TEST(JsonCppLoaderTable, JsonTablesReadTooAndUnsignedIntegersCountAsIntegers)
{
    // The JSON reader keeps a number without a sign as an unsigned integer.
    JsonCppLoader loader;
    ASSERT_TRUE(loader.Load(
        JsonText(R"({"monsters":{"2":{"Name":"a","Level":4294967303,"Drops":[3, 18446744073709551615]}}})"), false));
    std::map<int32_t, MonsterRow> rows;
    EXPECT_TRUE(loader.ReadTable<MonsterTable>(rows)) << loader.GetErrorMessage();
    EXPECT_EQ(rows.at(2).level, 7);
    EXPECT_EQ(rows.at(2).drops, (std::vector<int32_t>{3, -1}));
}
