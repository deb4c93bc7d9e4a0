// Writes the seed corpora of the fuzz targets into <fuzz folder>/corpus/<target>/ from
// the project's own fixture writers. The files are small and kept in the repository;
// run this again after a format gains a version or a field.
//   fuzz_seeds <fuzz folder>
#include "foundation/file/DPakFormat.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/WorldFixtures.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

std::filesystem::path g_root;
int g_failures = 0;

void Seed(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::filesystem::path folder = g_root / "corpus" / target;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!WriteHostFile((folder / name).string(), bytes))
    {
        std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", (folder / name).c_str());
        ++g_failures;
    }
}

std::vector<uint8_t> Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

void SeedArchives()
{
    DPakFixture current;
    current.Add("data\\a.txt", std::string_view("plain stored entry"), 0);
    current.Add("data\\b.bin", DPakFixture::Pattern(600, 1), dpak::kFlagCompressed);
    current.Add("data\\c.gat", DPakFixture::Pattern(300, 2),
                dpak::kFlagCompressed | dpak::kFlagHeaderCipher);
    current.Add("data\\d.spr", DPakFixture::Pattern(200, 3),
                dpak::kFlagCompressed | dpak::kFlagMixedCipher);
    Seed("dpak", "current", current.Build());

    DPakFixture legacy(0x103);
    legacy.Add("data\\x.act", DPakFixture::Pattern(300, 4), dpak::kFlagCompressed);
    legacy.Add("data\\y.txt", std::string_view("legacy text"), dpak::kFlagCompressed);
    Seed("dpak", "legacy", legacy.Build());

    DPakFixture empty;
    Seed("dpak", "empty", empty.Build());
}

void SeedDocuments()
{
    // The first byte chooses the reader: even JSON, odd BSON.
    const nlohmann::json document = {
        {"name", "poring"}, {"level", 3}, {"rate", 0.5}, {"flags", {true, false, nullptr}},
        {"drops", {{{"id", 501}, {"chance", 7000}}, {{"id", 909}, {"chance", 10}}}}};
    std::vector<uint8_t> json = {0};
    const std::string text = document.dump(1);
    json.insert(json.end(), text.begin(), text.end());
    Seed("json_bson", "object.json", json);
    Seed("json_bson", "array.json", Text(std::string(1, '\0') + "[1, -2.5e3, \"\\u00e9\", {}, []]"));
    std::vector<uint8_t> bson = {1};
    const std::vector<uint8_t> packed = nlohmann::json::to_bson(document);
    bson.insert(bson.end(), packed.begin(), packed.end());
    Seed("json_bson", "object.bson", bson);
}

void SeedXml()
{
    Seed("xml", "clientinfo",
         Text("<?xml version=\"1.0\" encoding=\"euc-kr\" ?>\n<!-- client -->\n<clientinfo>\n"
              "  <servicetype>korea</servicetype>\n  <servertype>primary</servertype>\n"
              "  <connection>\n    <display>Local &lt;test&gt; &amp; more</display>\n"
              "    <address>127.0.0.1</address>\n    <port>6900</port>\n    <version>1</version>\n"
              "    <langtype>0</langtype>\n    <registrationweb>www</registrationweb>\n"
              "    <aid><admin>2000001</admin></aid>\n    <loading><image>a.jpg</image></loading>\n"
              "  </connection>\n  <empty/>\n</clientinfo>\n"));
    Seed("xml", "siblings", Text("<a>1</a><b><c/><c>x</c></b><a>2</a>"));
}

void SeedTextTables()
{
    Seed("text_table", "table", Text("// comment # not a field\r\n1#apple#\r\n2#pear#tail text\r\n"
                                     "#\r\n\r\n3#last#"));
    Seed("text_table", "noeol", Text("a#b#c"));
}

void SeedFraming()
{
    // The first byte sets the arrival size; then whole packets of fixed and variable ids.
    std::vector<uint8_t> stream = {3};
    auto put16 = [&stream](uint16_t value) {
        stream.push_back(static_cast<uint8_t>(value & 0xFF));
        stream.push_back(static_cast<uint8_t>(value >> 8));
    };
    put16(0x0081); // fixed, 3 bytes
    stream.push_back(1);
    put16(0x008E); // variable: id, length, text
    put16(10);
    for (char c : std::string("hello!"))
        stream.push_back(static_cast<uint8_t>(c));
    put16(0x007F); // fixed, 6 bytes
    put16(0);
    put16(0);
    put16(0x02C0); // fixed 4
    put16(0);
    Seed("packet_framing", "mixed", stream);
    std::vector<uint8_t> whole = stream;
    whole[0] = 255;
    whole.push_back(0x8E); // a packet cut short at the end
    Seed("packet_framing", "whole_then_partial", whole);
}

void SeedGat()
{
    const std::vector<std::string> rows = {"..#.", ".~..", "...."};
    const std::vector<int32_t> types = fixtures::CellTypesFromRows(rows);
    Seed("gat", "v12", fixtures::GatBytes(4, 3, types, 1, 2));
    Seed("gat", "v13", fixtures::GatBytes(4, 3, types, 1, 3));
    Seed("gat", "v10", fixtures::GatBytes(1, 1, {0}, 1, 0));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: fuzz_seeds <fuzz folder>\n");
        return 2;
    }
    g_root = argv[1];
    SeedArchives();
    SeedDocuments();
    SeedXml();
    SeedTextTables();
    SeedFraming();
    SeedGat();
    return g_failures == 0 ? 0 : 1;
}
