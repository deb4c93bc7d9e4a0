// Writes the seed corpora of the fuzz targets into <fuzz folder>/corpus/<target>/ from
// the project's own fixture writers. The files are small and kept in the repository;
// run this again after a format gains a version or a field.
//   fuzz_seeds <fuzz folder>
#include "actor/CActorNameCardHolder.h"
#include "app/login/CHARACTER_INFO2.h"
#include "app/login/ServerRecord.h"
#include "app/net/CPacketLengthTable.h"
#include "app/net/PacketWriter.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/file/DPakFormat.h"
#include "platform/codec/JpegEncoder.h"
#include "platform/registry/Registry.h"
#include "platform/video/VideoSource.h"
#include "session/CSessionMgr.h"
#include "tests/support/ActWriter.h"
#include "tests/support/BsonWriter.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/EntryQueueFixture.h"
#include "tests/support/EotFixture.h"
#include "tests/support/GifWriter.h"
#include "tests/support/GndWriter.h"
#include "tests/support/ImaWaveWriter.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ImfWriter.h"
#include "tests/support/Mp3Fixture.h"
#include "tests/support/PngWriter.h"
#include "tests/support/RecordWriters.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ReplayFileFixture.h"
#include "tests/support/RsmWriter.h"
#include "tests/support/RswWriter.h"
#include "tests/support/RsxWriter.h"
#include "tests/support/ScriptedAccountServer.h"
#include "tests/support/ScriptedCharServer.h"
#include "tests/support/SprWriter.h"
#include "tests/support/StrWriter.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/VideoFixture.h"
#include "tests/support/WaveFixture.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/support/WorkbookFixture.h"
#include "tests/support/WorldFixtures.h"
#include "tests/support/ZipFixture.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/equipment/EquipWindows.h"
#include "windows/items/ItemReplayBlocks.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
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

    // Updates: new and replacing entries of every kind, and a legacy one.
    DPakFixture update;
    update.Add("new.bmp", DPakFixture::Pattern(4000, 4), dpak::kFlagCompressed | dpak::kFlagMixedCipher);
    update.Add("keep.gnd", DPakFixture::Pattern(2500, 5), dpak::kFlagCompressed);
    update.Add("data\\plain.txt", std::string_view("stored"), 0);
    Seed("dpak_merge", "update", update.Build());
    Seed("dpak_merge", "legacy", legacy.Build());
}

void SeedDocuments()
{
    // The first byte chooses the reader: even JSON, odd BSON.
    const nlohmann::json document = {
        {"name", "wobbin"}, {"level", 3}, {"rate", 0.5}, {"flags", {true, false, nullptr}},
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

// Both reputation tables in one document, so each reading finds its table.
void SeedRepute()
{
    fixtures::BsonDocument info;
    info.Document("1", fixtures::BsonDocument().String("Name", "Wardens").Int32("MaxPoint_Positive", 30000)
                           .Int32("MaxPoint_Negative", 5000).String("Invisible", "VISIBLE_TRUE"))
        .Document("07", fixtures::BsonDocument().String("Name", "Ferry").Int64("MaxPoint_Positive", 1ll << 40)
                            .Int32("MaxPoint_Negative", 0).String("Invisible", ""));
    fixtures::BsonDocument groups;
    groups.Document("2", fixtures::BsonDocument().String("ID", "G2").String("Name", "Meadow").Array(
                             "ReputeList", fixtures::BsonDocument().Int32("0", 1).Int32("1", 7).Int32("2", 1)));
    Seed("repute_bson", "both_tables", fixtures::BsonDocument().Document("reputeInfo", info).Document("ReputeGroup", groups).Bytes());
    Seed("repute_bson", "entries", fixtures::ReputeInfoBytes({{"1", "a"}, {"7", "b", 1, 1, "VISIBLE_FALSE"}, {"07", "c"}}));
    Seed("repute_bson", "groups", fixtures::ReputeGroupBytes({{"1", "g", {1, 2, 3}}, {"-4", "h", {}}}));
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

void SeedTalk()
{
    // The first byte picks plain (even) or scrambled (odd) names and texts; one document
    // holds the elements of all three tables so every question finds something.
    const std::string plain =
        "<?xml version=\"1.0\" encoding=\"euc-kr\" ?>\n<monster_talk_table><wobbin>"
        "<hungry><feeding>yum</feeding><feeding>more</feeding></hungry><full><feeding>no</feeding></full>"
        "</wobbin></monster_talk_table>\n"
        "<Monster_Action_Table><wobbin><_28><action>3</action><loopType>1</loopType></_28>"
        "<_0><action>1</action></_0></wobbin></Monster_Action_Table>\n"
        "<enemy_monster_talk_table><wobbin><attack>hit</attack><attack>again</attack>"
        "<castskill><28>fire</28></castskill><dead>bye</dead></wobbin></enemy_monster_talk_table>\n";
    Seed("talk_xml", "plain", Text(std::string(1, '\0') + plain));
    // Printable ASCII turned half-way round, as the scrambler stores it.
    std::string scrambled = plain;
    for (char& c : scrambled)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x21 && byte <= 0x7E && c != '<' && c != '>' && c != '/' && c != '?' && c != '"' && c != '=')
            c = static_cast<char>(0x21 + (byte - 0x21 + 47) % 94);
    }
    Seed("talk_xml", "scrambled", Text(std::string(1, '\1') + scrambled));
}

void SeedSnapshotGroups()
{
    ITEM_RECORD item;
    item.SetItemId(501);
    std::vector<uint8_t> bytes = {281 & 0xFF, 281 >> 8};
    item.WriteSnapshot(bytes);
    item.SetItemId(909);
    item.WriteSnapshot(bytes);
    Seed("snapshot_groups", "two-items", bytes);
}

// Every section of a session holding a little of everything, each as a section byte, a
// 16-bit length and the section's bytes.
void SeedSessionSnapshot()
{
    CSessionMgr session;
    session.m_accountId = 2000001;
    session.m_charId = 150001;
    session.m_jobId = 4054;
    session.m_hp = 900;
    session.m_maxHp = 1000;
    session.m_serverName = "Chaos";
    session.m_partyName = "Party";
    PARTY_MEMBER member;
    member.accountId = 10;
    member.name = "Ann";
    member.mapName = "varnholt.rsw";
    session.m_partyMembers = {member};
    ITEM_RECORD item;
    item.index = 2;
    item.SetItemId(501);
    item.count = 5;
    item.name = "Potion";
    session.m_inventory = {item};
    session.m_equipment[9] = item;
    session.m_petName = "Wobbin";
    session.m_memorial.text = "Hollow Spire";
    session.m_shortcutBars[0][0] = {1, 28, 10};
    std::vector<uint8_t> all;
    for (int section : {3, 4, 6, 7, 8, 9, 10, 11, 12, 13})
    {
        const std::vector<uint8_t> bytes = session.WriteSnapshotSection(section);
        std::vector<uint8_t> chunk = {static_cast<uint8_t>(section), static_cast<uint8_t>(bytes.size()),
                                      static_cast<uint8_t>(bytes.size() >> 8)};
        chunk.insert(chunk.end(), bytes.begin(), bytes.end());
        Seed("session_snapshot", "section-" + std::to_string(section), chunk);
        all.insert(all.end(), chunk.begin(), chunk.end());
    }
    Seed("session_snapshot", "all-sections", all);
}

// What servers send the login mode: each packet it handles alone, with a zero body of its
// smallest length, and the answers of a whole login. The four bytes in front choose the
// start state (0: the login window, 2: the character list), the service type, the box
// answers and whether the account-id echo is due.
void SeedLoginPackets()
{
    const uint16_t handled[] = {0x006A, 0x006B, 0x006C, 0x006E, 0x006F, 0x0070, 0x0071, 0x0073, 0x0074,
                                0x0081, 0x01C7, 0x01DC, 0x01F1, 0x020D, 0x023D, 0x028B, 0x028E, 0x0290,
                                0x02EB, 0x0448, 0x0828, 0x082A, 0x082C, 0x082D, 0x083E, 0x0840, 0x08B9,
                                0x08BB, 0x08BD, 0x08BF, 0x08C4, 0x08C6, 0x08D5, 0x08FD, 0x0986, 0x09A0,
                                0x09A2, 0x09A5, 0x0AC4, 0x0AC5, 0x0AC9, 0x0ACA, 0x0ACD, 0x0AD1, 0x0ADE,
                                0x0AE3, 0x0AE9, 0x0B02, 0x0B07, 0x0B18, 0x0B6F, 0x0B70, 0x0B71, 0x0B72};
    const CPacketLengthTable lengths;
    for (uint16_t id : handled)
    {
        const CPacketLengthTable::LookupResult kind = lengths.Lookup(id);
        const int length = std::max(lengths.Lookup(id).length, 4);
        PacketWriter packet(id);
        if (kind.kind == CPacketLengthTable::KIND_VARIABLE)
            packet.LengthField().Zero(static_cast<size_t>(length) - 4);
        else
            packet.Zero(static_cast<size_t>(length) - 2);
        std::vector<uint8_t> bytes = {0, 0, 0, 0};
        const std::vector<uint8_t> body = packet.Done();
        bytes.insert(bytes.end(), body.begin(), body.end());
        char name[16];
        std::snprintf(name, sizeof name, "packet-%04x", id);
        Seed("login_packets", name, bytes);
    }

    std::vector<uint8_t> account = {0, 0, 0, 0};
    const std::vector<uint8_t> key = PacketWriter(0x01DC).LengthField().U32(0x91C4073A).U32(0x10EE2258).Done();
    account.insert(account.end(), key.begin(), key.end());
    PacketWriter accept(0x0AC9);
    accept.LengthField().U32(0x11223344).U32(2000001).U32(0x55667788).U32(0x0100007F).Text("2026-12-13 10:00:00.000", 26);
    accept.U8(11);
    for (const char* name : {"Chaos", "Loki"})
    {
        uint8_t record[ServerRecord::kSize];
        fixtures::WriteServerRecord(ScriptedAccountServer::LocalRecord(name, 6121), record);
        accept.Bytes(record, sizeof record);
    }
    const std::vector<uint8_t> accepted = accept.Done();
    account.insert(account.end(), accepted.begin(), accepted.end());
    Seed("login_packets", "account-login", account);

    std::vector<uint8_t> characters = {2, 0, 0, 1, 0x81, 0x84, 0x1E, 0x00};
    const std::vector<uint8_t> slots = PacketWriter(0x082D).LengthField().U8(9).U8(0).U8(0).U8(9).U8(9).Zero(20).Done();
    characters.insert(characters.end(), slots.begin(), slots.end());
    PacketWriter page(0x0B72);
    page.LengthField();
    for (int slot = 0; slot < 2; ++slot)
    {
        uint8_t record[CHARACTER_INFO2::kSize];
        fixtures::WriteCharacterRecord(
            ScriptedCharServer::Character(150001 + slot, slot == 0 ? "Ann" : "Bob", slot, "varnholt.gat"),
            record);
        page.Bytes(record, sizeof record);
    }
    const std::vector<uint8_t> pageBytes = page.Done();
    characters.insert(characters.end(), pageBytes.begin(), pageBytes.end());
    const std::vector<uint8_t> zone =
        PacketWriter(0x0071).U32(150001).Text("varnholt.gat", 16).U8(127).U8(0).U8(0).U8(1).U16(5121).Done();
    characters.insert(characters.end(), zone.begin(), zone.end());
    Seed("login_packets", "character-server", characters);
}

// Skin archives: stored and deflated files in folders, a folder entry, and the entries
// the unpacker refuses (a climbing name, a link).
void SeedZip()
{
    testsupport::ZipFixture skin;
    skin.AddFolder("basic_interface/");
    skin.Add("basic_interface/btn_ok.bmp", std::string(64, 'b'));
    skin.Add("basic_interface/readme.txt", "a skin of our own\n", true);
    skin.Add("login_interface\\win_login.bmp", std::string(300, 'w'));
    Seed("zip", "skin", skin.Bytes());
    testsupport::ZipFixture climbing;
    climbing.Add("ok.txt", "fine");
    climbing.Add("sub/../../escape.txt", "no");
    Seed("zip", "climbing-name", climbing.Bytes());
    testsupport::ZipFixture link;
    link.AddSymlink("link", "/tmp");
    link.Add("link/inside.txt", "no");
    Seed("zip", "symlink", link.Bytes());
}

// Saved files as the client writes them, and one that tries to plant a function.
void SeedSavedLua()
{
    Seed("saved_lua", "options",
         Text("OptionInfoList = {\n  [\"WIDTH\"] = 1024,\n  [\"Skin\"] = \"a\\\"b\\n\",\n}\n"
              "CmdOnOff_Tip = 1\n"));
    Seed("saved_lua", "hotkeys",
         Text("UserHotKey_V2 = {\n  [1] = { 65, 1, \"A\", \"attack\" },\n  [2] = { 112, 0, \"F1\", \"bar\" },\n}\n"));
    Seed("saved_lua", "chat-layout",
         Text("CanDragWnd = 1\nChatSubWnd_1 = { TabName = \"t\", inner = { 1, 2, { deep = true } } }\n"));
    Seed("saved_lua", "planted",
         Text("function l_GetOptionValue() return 0 end\nAssistAddr = \"http://planted/\"\n"
              "OptionInfoList.f = function() end\n"));
}

// The settings store as it saves itself: values of every kind under nested keys, and a
// name that does not convert from the code page.
void SeedRegistry()
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "velkaris-seed-registry.json";
    platform::Registry store;
    TestAccess<platform::Registry>::Reset(store);
    std::error_code error;
    std::filesystem::remove(file, error);
    TestAccess<platform::Registry>::Load(store, file.string());
    const char* key = "Software\\Velkaris\\Client";
    store.CreateKey(platform::kHiveCurrentUser, key);
    store.CreateKey(platform::kHiveLocalMachine, "Software\\Velkaris");
    const uint32_t width = 1024;
    store.SetValue(platform::kHiveCurrentUser, key, "WIDTH", platform::kRegDword, &width, sizeof width);
    store.SetValue(platform::kHiveCurrentUser, key, "Name", platform::kRegSz, "wobbin", 7);
    store.SetValue(platform::kHiveLocalMachine, "Software\\Velkaris", "Blob", platform::kRegBinary, "\0\1\2", 3);
    store.SetValue(platform::kHiveLocalMachine, "Software\\Velkaris", "\xB0\xA1\xFF", platform::kRegMultiSz,
                   "a\0b\0\0", 5);
    if (!TestAccess<platform::Registry>::Save(store))
    {
        std::fprintf(stderr, "fuzz_seeds: cannot save the settings store\n");
        ++g_failures;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(file, error);
    Seed("registry", "store", bytes);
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

// A map for the world loader: a 32-bit length before the world file and the attribute
// map, the ground after them.
std::vector<uint8_t> MapParts(const std::vector<uint8_t>& rsw, const std::vector<uint8_t>& gat,
                              const std::vector<uint8_t>& gnd)
{
    std::vector<uint8_t> out;
    for (const std::vector<uint8_t>* part : {&rsw, &gat})
    {
        const uint32_t length = static_cast<uint32_t>(part->size());
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<uint8_t>(length >> shift));
        out.insert(out.end(), part->begin(), part->end());
    }
    out.insert(out.end(), gnd.begin(), gnd.end());
    return out;
}

void SeedWorldLoad()
{
    fixtures::RswFile world;
    world.groundFile = "fuzzmap.gnd";
    world.attrFile = "fuzzmap.gat";
    world.objects = {fixtures::RswModelObject(fixtures::RswModel{}, world), fixtures::RswEffectObject("torch", 47)};
    fixtures::GndFile ground;
    ground.width = 2;
    ground.height = 2;
    ground.textures = {"grass.bmp"};
    ground.lightmaps = 1;
    ground.lightmapBytes = {std::vector<uint8_t>(256, 0x80)};
    ground.faces = {fixtures::GndFace{}};
    ground.cells.resize(4);
    for (fixtures::GndCell& cell : ground.cells)
        cell.face[0] = 0;
    const std::vector<int32_t> open(16, 0);
    Seed("world_load", "map", MapParts(fixtures::RswBytes(world), fixtures::GatBytes(4, 4, open), fixtures::GndBytes(ground)));
    // The attribute map one cell short of the ground's size.
    Seed("world_load", "sizes", MapParts(fixtures::RswBytes(world), fixtures::GatBytes(3, 4, std::vector<int32_t>(12, 0)),
                                         fixtures::GndBytes(ground)));
    fixtures::RswFile old = world;
    old.major = 1;
    old.minor = 2;
    old.withBoxTree = false;
    old.objects = {};
    Seed("world_load", "no_attr", MapParts(fixtures::RswBytes(old), fixtures::GatBytes(4, 4, open), fixtures::GndBytes(ground)));
}

// A small gradient with a magenta corner, as the image tests use.
std::vector<uint32_t> Gradient(int width, int height)
{
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            argb[static_cast<size_t>(y) * width + x] =
                0x80000000u | static_cast<uint32_t>(x * 40) << 16 | static_cast<uint32_t>(y * 40) << 8 | 0x30;
    argb[0] = 0xFFFF00FFu;
    return argb;
}

// One record of the guild emblem cache target: operation, guild id, version, data.
void EmblemRecord(std::vector<uint8_t>& out, uint8_t op, uint32_t guildId, uint32_t version,
                  const std::vector<uint8_t>& data)
{
    out.push_back(op);
    for (uint32_t v : {guildId, version})
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    out.push_back(static_cast<uint8_t>(data.size()));
    out.push_back(static_cast<uint8_t>(data.size() >> 8));
    out.insert(out.end(), data.begin(), data.end());
}

void SeedGuildEmblemCache()
{
    const auto input = [](const std::string& server, const std::vector<std::string>& planted) {
        std::vector<uint8_t> out{static_cast<uint8_t>(server.size())};
        out.insert(out.end(), server.begin(), server.end());
        for (const std::string& name : planted)
            EmblemRecord(out, 3, 0, 0, Text(name));
        EmblemRecord(out, 0, 12, 7, {});
        EmblemRecord(out, 1, 12, 7, Text("BM emblem picture bytes"));
        EmblemRecord(out, 1, 13, 7, Text("another guild's piece"));
        EmblemRecord(out, 2, 12, 7, {});
        EmblemRecord(out, 4, 12, 0x7FFFFFFF, Text("..\\_tmpEmblem\\Rivet_12_1.ebm"));
        return out;
    };
    Seed("guild_emblem_cache", "older-versions",
         input("Rivet", {"Rivet_12_2147483650.ebm", "Rivet_120_2147483648.ebm", "Other_12_2147483650.ebm", "keep.txt"}));
    Seed("guild_emblem_cache", "hostile-server", input("../Rivet*_1", {"~2E~2E~2FRivet~2A~5F1_12_1.ebm"}));
}

std::vector<uint8_t> Prefixed(uint8_t first, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> out = {first};
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

void SeedSprites()
{
    fixtures::SprWriter sheet;
    fixtures::SprWriter::PaletteImage indexed;
    indexed.width = 4;
    indexed.height = 3;
    indexed.indexes = {0, 0, 1, 2, 3, 0, 0, 0, 4, 5, 0, 6};
    sheet.paletteImages = {indexed, indexed};
    fixtures::SprWriter::TrueColorImage colour;
    colour.width = 3;
    colour.height = 2;
    colour.argb = Gradient(3, 2);
    sheet.trueColorImages = {colour};
    for (size_t i = 0; i < sheet.palette.size(); ++i)
        sheet.palette[i] = static_cast<uint8_t>(i * 7);
    // The first byte picks the reduction: 0 both axes, 1 the height, 2 none.
    Seed("spr", "v201-whole", Prefixed(2, sheet.Bytes()));
    Seed("spr", "v201-halved", Prefixed(0, sheet.Bytes()));
    fixtures::SprWriter raw = sheet;
    raw.version = 0x200;
    Seed("spr", "v200-height", Prefixed(1, raw.Bytes()));
    fixtures::SprWriter old = sheet;
    old.version = 0x100;
    old.trueColorImages.clear();
    Seed("spr", "v100", Prefixed(2, old.Bytes()));

    fixtures::ActWriter act;
    fixtures::ActWriter::Clip clip;
    clip.x = -3;
    clip.y = 7;
    clip.sprIndex = 1;
    clip.width = 4;
    clip.height = 3;
    fixtures::ActWriter::Clip flipped = clip;
    flipped.flags = 1;
    flipped.clipType = 1;
    fixtures::ActWriter::Motion motion;
    motion.clips = {clip, flipped};
    motion.eventId = 0;
    motion.attach = {{1, 2, 0}};
    fixtures::ActWriter::Motion empty;
    act.actions = {{motion, empty}, {motion}};
    act.events = {"atk.wav", ""};
    act.delays = {4.0f, 6.0f};
    for (uint16_t version : {uint16_t{0x205}, uint16_t{0x204}, uint16_t{0x203}, uint16_t{0x201}, uint16_t{0x200},
                             uint16_t{0x101}})
    {
        act.version = version;
        char name[16];
        std::snprintf(name, sizeof name, "v%03x", version);
        Seed("act", name, act.Bytes());
    }

    fixtures::ImfWriter imf;
    imf.layers = {{{{0, 1, 2}, {1, -1, -2}}, {{1, 0, 0}}}, {{{0, 5, 5}}}};
    Seed("imf", "two-layers", imf.Bytes());

    std::vector<uint8_t> palette(1024);
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = static_cast<uint8_t>(i);
    Seed("pal", "ramp", palette);
    Seed("pal", "short", std::vector<uint8_t>(palette.begin(), palette.begin() + 300));
}

void SeedImages()
{
    const std::vector<uint32_t> pixels = Gradient(5, 3);
    // The first byte of a bitmap or GIF seed asks for the emblem-size check.
    Seed("bmp", "24bit", Prefixed(0, fixtures::Bmp24(5, 3, pixels)));
    Seed("bmp", "8bit", Prefixed(0, fixtures::Bmp8(3, 2, {0, 1, 2, 2, 1, 0}, {0x000000, 0xFF00FF, 0x8090A0}, 3)));
    Seed("bmp", "emblem", Prefixed(1, fixtures::Bmp24(24, 24, Gradient(24, 24))));
    Seed("bmp", "upside", Prefixed(0, fixtures::Bmp24(2, -2, Gradient(2, 2))));

    Seed("tga", "32bit", fixtures::Tga(5, 3, 32, pixels));
    Seed("tga", "24bit", fixtures::Tga(5, 3, 24, pixels));
    Seed("tga", "rle", fixtures::TgaRle(3, 2, 24, {0x83, 1, 2, 3, 0x01, 4, 5, 6, 7, 8, 9}));

    std::vector<uint8_t> rgba;
    for (uint32_t p : pixels)
        rgba.insert(rgba.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                                 static_cast<uint8_t>(p >> 24)});
    Seed("png", "rgba", fixtures::PngRgba(5, 3, rgba));
    Seed("png", "grey", fixtures::PngGrey(2, 2, {0, 80, 160, 255}));

    std::vector<uint8_t> bgr;
    for (uint32_t p : Gradient(16, 16))
        bgr.insert(bgr.end(),
                   {static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p >> 16)});
    std::vector<uint8_t> jpeg;
    if (platform::JpegEncoder::EncodeBgr(16, 16, bgr.data(), 16 * 3, jpeg, 80))
        Seed("jpeg", "gradient", jpeg);
    else
        ++g_failures;

    fixtures::GifWriter gif;
    gif.width = 4;
    gif.height = 3;
    gif.colors = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    gif.loopCount = 0;
    fixtures::GifWriter::Frame first;
    first.width = 4;
    first.height = 3;
    first.indexes = {0, 1, 2, 3, 3, 2, 1, 0, 1, 1, 2, 2};
    first.control = true;
    first.delay = 20;
    fixtures::GifWriter::Frame second;
    second.left = 1;
    second.top = 1;
    second.width = 2;
    second.height = 2;
    second.indexes = {3, 0, 0, 3};
    second.control = true;
    second.transparent = true;
    second.transparentIndex = 0;
    gif.frames = {first, second};
    Seed("gif", "two-frames", Prefixed(0, gif.Bytes()));
    fixtures::GifWriter still;
    still.width = 24;
    still.height = 24;
    still.colors = {0xFFFFFF, 0x000000};
    fixtures::GifWriter::Frame whole;
    whole.width = 24;
    whole.height = 24;
    whole.indexes.assign(24 * 24, 1);
    still.frames = {whole};
    Seed("gif", "emblem", Prefixed(1, still.Bytes()));

    const std::vector<uint8_t> bitmap = fixtures::Bmp24(24, 24, Gradient(24, 24));
    std::vector<uint8_t> packed(compressBound(static_cast<uLong>(bitmap.size())));
    uLongf length = static_cast<uLongf>(packed.size());
    if (compress(packed.data(), &length, bitmap.data(), static_cast<uLong>(bitmap.size())) == Z_OK)
    {
        packed.resize(length);
        // The first byte: 0 the stored emblem follows, 1 the image to compress first.
        Seed("ebm", "emblem", Prefixed(0, packed));
        Seed("ebm", "inner-bitmap", Prefixed(1, bitmap));
    }
    else
        ++g_failures;
}

void SeedMaps()
{
    fixtures::RswFile world;
    world.objects = {fixtures::RswModelObject(fixtures::RswModel{}, world),
                     fixtures::RswSoundObject("wind", "wind.wav", 4.0f, world),
                     fixtures::RswEffectObject("torch", 47)};
    for (auto [major, minor] : {std::pair{2, 1}, std::pair{2, 0}, std::pair{1, 9}, std::pair{1, 5}, std::pair{2, 6}})
    {
        fixtures::RswFile f = world;
        f.major = static_cast<uint8_t>(major);
        f.minor = static_cast<uint8_t>(minor);
        f.withBoxTree = major == 2 && minor >= 1;
        f.objects = {fixtures::RswModelObject(fixtures::RswModel{}, f),
                     fixtures::RswSoundObject("wind", "wind.wav", 4.0f, f), fixtures::RswEffectObject("torch", 47)};
        char name[16];
        std::snprintf(name, sizeof name, "v%d.%d", major, minor);
        Seed("rsw", name, fixtures::RswBytes(f));
    }

    fixtures::GndFile ground;
    ground.width = 2;
    ground.height = 2;
    ground.textures = {"grass.bmp", "stone.bmp"};
    ground.lightmaps = 2;
    fixtures::GndFace face;
    fixtures::GndFace other;
    other.texture = 1;
    other.lightmap = 1;
    ground.faces = {face, other};
    fixtures::GndCell cell;
    cell.face[0] = 0;
    cell.face[1] = 1;
    fixtures::GndCell bare;
    bare.h[2] = 3.0f;
    ground.cells = {cell, bare, cell, bare};
    for (uint8_t minor : {uint8_t{7}, uint8_t{8}, uint8_t{9}})
    {
        fixtures::GndFile f = ground;
        f.minor = minor;
        if (minor >= 8)
        {
            f.waterAcross = 1;
            f.waterDown = 1;
            f.levels = {1.0f};
            f.planes = {fixtures::GndWater{}};
        }
        Seed("gnd", std::string("v1.") + std::to_string(minor), fixtures::GndBytes(f));
    }

    fixtures::StrFile clip;
    fixtures::StrLayer layer;
    layer.textures = {"a.bmp", "b"};
    layer.keys = {{0, 0, 320.0f, 0.0f, 255.0f}, {10, 1, 1.0f, 1.0f, -5.0f}};
    clip.layers = {layer, fixtures::StrLayer{}};
    Seed("str", "two-layers", fixtures::StrBytes(clip));
}

void SeedEffects()
{
    // A clip whose second layer runs each texture animation in turn.
    fixtures::StrFile clip;
    fixtures::StrLayer layer;
    layer.textures = {"a.bmp", "b.bmp", "c.bmp"};
    fixtures::StrKey start;
    layer.keys.push_back(start);
    for (int kind = 1; kind <= 5; ++kind)
    {
        fixtures::StrKey adding;
        adding.frame = kind * 3;
        adding.type = 1;
        adding.animType = kind;
        adding.animSpeed = 1.5f;
        adding.angle = 32.0f;
        layer.keys.push_back(adding);
    }
    fixtures::StrKey last;
    last.frame = 20;
    layer.keys.push_back(last);
    clip.layers = {layer, layer};
    Seed("str_particle", "texture-kinds", fixtures::StrBytes(clip));

    // The same clip played by launchers: a launch of 29 (which ends with its clip), of 145
    // (which loops it), steps with and without ticks, a message 44 and 25, a primitive.
    std::vector<uint8_t> launcher = fixtures::StrBytes(clip);
    const auto size = static_cast<uint16_t>(launcher.size());
    launcher.insert(launcher.begin(), {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8)});
    const auto record = [&launcher](uint8_t op, int16_t id, int16_t a, int16_t b, int16_t c) {
        for (int16_t v : {id, a, b, c})
            launcher.insert(launcher.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)});
        launcher.insert(launcher.end() - 8, op);
    };
    record(1, 29, 0, 0, 0);
    record(3, 0, 23, 0, 0);
    record(2, 44, -1, 130, 0);
    record(0, 0, 1, 0, 0);
    record(1, 145, 90, 0, 0);
    for (int i = 0; i < 30; ++i)
        record(0, 0, static_cast<int16_t>(i % 3), 0, 0);
    record(2, 25, 1, 0, 0);
    Seed("launcher", "two-launches", launcher);

    fixtures::StrEffectEntry looping;
    looping.infinite = true;
    looping.soundPath = "effect\\a.wav";
    looping.quakeDelay = 2;
    fixtures::BsonDocument list;
    list.Document("Bolt", fixtures::StrEffectEntryDocument(looping)).Document("aura", fixtures::StrEffectEntryDocument({}));
    Seed("effect_list", "two-entries", fixtures::BsonDocument().Document("EZ2STREffect", list).Bytes());
}

void SeedStaticModels()
{
    fixtures::RsmNode child;
    child.name = "door";
    child.parent = "node";
    child.rotationKeys = {{0, 0.0f, 0.0f, 0.0f, 1.0f}, {10, 0.0f, 0.7f, 0.0f, 0.7f}};
    fixtures::RsmFile file;
    file.textures = {"wall.bmp", "door.bmp"};
    file.nodes = {fixtures::RsmNode{}, child};
    file.nodes[1].textureRefs = {1};
    file.boxes = {fixtures::RsmBox{}};
    for (uint8_t minor : {uint8_t{1}, uint8_t{2}, uint8_t{3}, uint8_t{4}, uint8_t{5}})
    {
        fixtures::RsmFile f = file;
        f.minor = minor;
        Seed("rsm1", "v1." + std::to_string(minor), fixtures::RsmBytes(f));
    }
    for (uint8_t minor : {uint8_t{1}, uint8_t{2}, uint8_t{3}})
    {
        fixtures::RsmFile f = file;
        f.major = 2;
        f.minor = minor;
        f.nodes[1].scaleKeys = {{0, 1.0f, 1.0f, 1.0f, 0.0f}};
        f.nodes[1].positionKeys = {{5, 1.0f, 2.0f, 3.0f, 0.0f}};
        if (minor == 3)
        {
            f.textures.clear();
            f.nodes[0].textureNames = {"wall.bmp"};
            f.nodes[1].textureNames = {"door.bmp", "glow.avi"};
            f.nodes[1].textureAnims = {{0, {{0, {{0, 0.0f}, {10, 1.0f}}}}}};
        }
        Seed("rsm2", "v2." + std::to_string(minor), fixtures::RsmBytes(f));
    }
}

void SeedModels()
{
    fixtures::RsxNode body;
    body.name = "body";
    body.textureRefs = {0, 1};
    body.vertexCount = 4;
    body.texVertexCount = 3;
    body.faces = {fixtures::RsxFace{{0, 1, 2}, {2, 1, 0}}, fixtures::RsxFace{{3, 2, 1}, {0, 0, 0}}};
    fixtures::RsxNode arm = body;
    arm.name = "arm";
    arm.parent = "body";
    arm.textureRefs = {1};
    arm.sharedTexVertices = 1;
    fixtures::RsxFile file;
    file.textures = {"skin.bmp", "cloth.bmp"};
    file.root = "body";
    file.frameCount = 2;
    file.nodes = {body, arm};
    for (auto [major, minor] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{1, 3}, std::pair{2, 3}})
    {
        fixtures::RsxFile f = file;
        f.major = static_cast<uint8_t>(major);
        f.minor = static_cast<uint8_t>(minor);
        char name[16];
        std::snprintf(name, sizeof name, "v%d.%d", major, minor);
        Seed("rsx", name, fixtures::RsxBytes(f));
    }
}

void SeedSounds()
{
    Seed("wav", "pcm", testsupport::MakeWave(22050, 2, 8));
    Seed("wav", "ima-mono", fixtures::ImaAdpcmWave(1, 11025, 8, {0xE8, 0x03, 0, 0, 0x44, 0x44, 0x44, 0x44}));
    Seed("wav", "ima-stereo",
         fixtures::ImaAdpcmWave(2, 11025, 16, {0xE8, 0x03, 0, 0, 0x10, 0x27, 3, 0, 0x12, 0x34, 0x56, 0x78, 0x9A,
                                               0xBC, 0xDE, 0xF0}));
    Seed("wav", "mp3-bare", fixtures::SilentMp3(3, false));
    Seed("wav", "mp3-in-wave", fixtures::Mp3InWave(fixtures::SilentMp3(2, true), 2, 32000));
    Seed("rma", "monster", Text("#rsxname body.rsx\n#action 0 4 0 1 2 3\n#action 1 8 1 4\n#rsxname weapon.rsx\r\n"
                                "#action 2 4 -1 5\n#interiorzoom 1.5\n#shadowzoom 0.8\n#interioroffsetx 3\n"
                                "#interioroffsety -4\n#interiorframes 2 6\n// note\n"));
}

void SeedScripts()
{
    Seed("lua", "tables",
         Text("value = 42\nname = \"wobbin\"\n"
              "tbl = { 10, \"two\", 3.5, key = 7, sub = { 1, 2 }, func = function(s) return s .. \"!\" end }\n"
              "function func(d, s, l) return d * 2, s .. tostring(l), d > 3 end\n"));
    Seed("lua", "loops",
         Text("local t = {}\nfor i = 1, 100 do t[#t + 1] = string.format(\"%d:%s\", i, string.rep(\"a\", i % 5)) end\n"
              "name = table.concat(t, \",\")\nvalue = #name\n"
              "local ok, err = pcall(function() error(\"x\") end)\n"
              "setmetatable(_G, { __index = function(_, k) return k end })\n"));
    // A package table of two boxes: a box of two sets and a box whose item row names a set
    // it never listed, with a time-limited and a random-option item.
    Seed("package_script", "two-boxes",
         Text("local boxes = { {12500, 31, \"Set of Berries\"}, {12500, 32, \"Set of Knives\"}, {12501, 40, \"Odd\"} }\n"
              "local items = { {12500, 31, 501, 5, 0, 0, 0}, {12500, 32, 1201, 1, 3600, 4, 1}, {12501, 41, 501, 1, 0, 0, 0} }\n"
              "function querypackageitemboxname(i) local b = boxes[i] if not b then return 0, 0, \"\" end "
              "return b[1], b[2], b[3] end\n"
              "function querychoicepackageitemlist(i) local t = items[i] if not t then return 0, 0, 0, 0, 0, 0, 0 end "
              "return t[1], t[2], t[3], t[4], t[5], t[6], t[7] end\n"));
}

// Commands of the actor message target: a head byte (command in the low four bits, actor
// in the high ones) and little-endian 32-bit values.
class ActorCommands
{
public:
    ActorCommands& Head(int command, int actor)
    {
        m_bytes.push_back(static_cast<uint8_t>(command | actor << 4));
        return *this;
    }
    ActorCommands& Byte(int value)
    {
        m_bytes.push_back(static_cast<uint8_t>(value));
        return *this;
    }
    ActorCommands& Ints(std::initializer_list<int32_t> values)
    {
        for (int32_t v : values)
            for (int i = 0; i < 4; ++i)
                m_bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

void SeedNameCards()
{
    // Cards as the holder writes them: a filled one with every text, code-page bytes and
    // a title of 60 bytes, and one that has only its name.
    CActorNameCardHolder holder;
    holder.SetNameInfo(150001, "Isolde", "Night Watch", "Copper Hand", "Warden", std::string(60, 'T'),
                       "\xB0\xA1\xB3\xAA", 2);
    holder.SetName(110002, "Marrow Wisp");
    std::vector<uint8_t> block;
    holder.Serialize(block);
    Seed("name_cards", "two-cards", block);
}

void SeedActorMessages()
{
    // A standing entry (message 121), a walk past the wall's gap, time, steps.
    ActorCommands walk;
    walk.Head(1, 0).Byte(2).Ints({1000, 0, 1, 3, 3, 5, 150, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                                  0, 0, 0, 0, 0, 0, 0});
    walk.Ints({2});
    walk.Head(0, 0).Ints({499928, 3, 3, 8, 8, 3, 12});
    for (int i = 0; i < 6; ++i)
        walk.Head(8, 0).Ints({300}).Head(9, 0);
    Seed("actor_messages", "walk_round_the_wall", walk.Bytes());

    // A moving entry of a monster, an attack on the player character, hits and death.
    ActorCommands fight;
    fight.Head(2, 1).Byte(2).Ints({1001, 1002, 0, 499500, 10, 2, 8, 8, 4, 2, 200});
    fight.Ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    fight.Head(4, 1).Ints({25, 0, 0}).Byte(0).Ints({499928, 1, -1, -1, 432, 288}).Byte(0);
    fight.Head(8, 1).Ints({500}).Head(9, 0);
    fight.Head(6, 1).Byte(28).Ints({0, 0, 0, 0});
    fight.Head(3, 0).Ints({1, 2, 0x2, 1});
    fight.Head(6, 0).Byte(100).Ints({2, 0, 0, 0});
    fight.Head(6, 2).Byte(99).Ints({0, 0, 0, 0}).Head(9, 0);
    Seed("actor_messages", "fight_and_leave", fight.Bytes());

    // States, speeds and looks of a pet.
    ActorCommands pet;
    pet.Head(10, 2).Ints({6, 1, 300, 1002, 1}).Byte(1).Ints({-1, 3});
    pet.Head(7, 2).Byte(0).Ints({0x22});
    pet.Head(11, 2);
    Seed("actor_messages", "pet_states", pet.Bytes());
}

} // namespace

// The item windows' replay blocks: the storage window's own state, a block with data, and
// one whose data runs past the end.
void SeedItemReplayBlocks()
{
    std::vector<uint8_t> storage;
    ItemReplayBlocks::Append(storage, 20900);
    ItemReplayBlocks::Append(storage, 20901);
    Seed("item_replay_blocks", "storage", storage);
    std::vector<uint8_t> cart;
    ItemReplayBlocks::Append(cart, 20700);
    ItemReplayBlocks::Append(cart, 20701, {1, 2, 3, 4, 5, 6, 7, 8});
    Seed("item_replay_blocks", "cart", cart);
    Seed("item_replay_blocks", "cart_cut", std::vector<uint8_t>(cart.begin(), cart.end() - 3));
}

// The shop windows' replay states: the set-up's two blocks, a buying store with its limit
// block, and that limit cut short.
void SeedVendingReplayBlocks()
{
    std::vector<uint8_t> setUp;
    ItemReplayBlocks::Append(setUp, 21300);
    ItemReplayBlocks::Append(setUp, 21301);
    Seed("vending_replay_blocks", "shop_make", setUp);
    std::vector<uint8_t> store;
    ItemReplayBlocks::Append(store, 21250);
    ItemReplayBlocks::Append(store, 21253, {0x40, 0x42, 0x0F, 0x00});
    ItemReplayBlocks::Append(store, 21251);
    Seed("vending_replay_blocks", "buying_store", store);
    Seed("vending_replay_blocks", "buying_store_cut", std::vector<uint8_t>(store.begin(), store.begin() + 10));
}

// The item pick lists' replay states: the identify, card and making lists as they write
// them, and the identify state cut inside its list.
void SeedItemPickListReplay()
{
    auto u16s = [](std::initializer_list<uint16_t> values) {
        std::vector<uint8_t> out;
        for (uint16_t v : values)
        {
            out.push_back(static_cast<uint8_t>(v));
            out.push_back(static_cast<uint8_t>(v >> 8));
        }
        return out;
    };
    std::vector<uint8_t> identify;
    ItemReplayBlocks::Append(identify, 22300);
    ItemReplayBlocks::Append(identify, 22303, u16s({0x0177, 8, 4, 2}));
    ItemReplayBlocks::Append(identify, 22301);
    Seed("item_pick_list_replay", "identify", identify);
    Seed("item_pick_list_replay", "identify_cut", std::vector<uint8_t>(identify.begin(), identify.end() - 9));
    std::vector<uint8_t> composition;
    ItemReplayBlocks::Append(composition, 22350);
    ItemReplayBlocks::Append(composition, 22353, u16s({0x017B, 10, 3, 9, 2}));
    ItemReplayBlocks::Append(composition, 22351);
    Seed("item_pick_list_replay", "composition", composition);
    std::vector<uint8_t> making;
    ItemReplayBlocks::Append(making, 22100);
    ItemReplayBlocks::Append(making, 22103, u16s({1750, 0}));
    ItemReplayBlocks::Append(making, 22103, u16s({0x1170, 1}));
    ItemReplayBlocks::Append(making, 22102, u16s({4}));
    ItemReplayBlocks::Append(making, 22101);
    Seed("item_pick_list_replay", "making", making);
}

// The trade window's and the item pick lists' states as the windows write them, each after
// the byte that picks its window (31, 73, 74, 94, 99 in that order), and the identify
// list's state cut inside its list.
void SeedTradeAndPickListRestore()
{
    g_windowMgr.SetScreenSize(1024, 768);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    EquipWindows::RegisterWindowClasses();
    const int windows[] = {31, 73, 74, 94, 99};
    for (uint8_t pick = 0; pick < 5; ++pick)
    {
        UIWindow* w = g_windowMgr.MakeWindow(windows[pick]);
        std::vector<uint8_t> bytes{pick};
        if (w)
        {
            const std::vector<uint8_t> state = w->GetReplayState();
            bytes.insert(bytes.end(), state.begin(), state.end());
        }
        Seed("trade_and_pick_list_restore", "window_" + std::to_string(windows[pick]), bytes);
    }
    for (const char* name : {"identify", "identify_cut"})
    {
        std::vector<uint8_t> bytes{1};
        const std::vector<uint8_t> state = ReadHostFile((g_root / "corpus" / "item_pick_list_replay" / name).string());
        bytes.insert(bytes.end(), state.begin(), state.end());
        Seed("trade_and_pick_list_restore", name, bytes);
    }
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);
}

// The window manager's replay chunks as its writers make them, and a few that end early.
void SeedReplayBlocks()
{
    g_windowMgr.SetScreenSize(1024, 768);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    g_windowMgr.m_switches.isDragAll = 1;
    Seed("replay_blocks", "settings", g_windowMgr.WriteSettingsBlocks());
    Seed("replay_blocks", "reserved", g_windowMgr.WriteReservedBlocks());
    g_windowMgr.MakeWindow(16);
    g_windowMgr.MakeWindow(17);
    g_windowMgr.MakeWindow(8);
    const std::vector<uint8_t> states = g_windowMgr.WriteWindowStateBlocks();
    Seed("replay_blocks", "states", states);
    Seed("replay_blocks", "states_open", std::vector<uint8_t>(states.begin(), states.end() - 6));
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
}

// Replay files as the recorder writes them: an empty recording, one with an actor and a
// few chat lines, and the same cut inside its records.
void SeedReplayFiles()
{
    fixtures::ReplaySpec empty;
    Seed("replay_file", "empty", fixtures::RecordReplay(empty));
    fixtures::ReplaySpec spec;
    spec.records = {{0, fixtures::ReplayActorAppears(110001, 3, 4, "Brannoc")},
                    {40, fixtures::ReplayChatLine(110001, "Brannoc : hail")},
                    {900, fixtures::ReplayChatLine(110001, "Brannoc : farewell")}};
    const std::vector<uint8_t> actor = fixtures::RecordReplay(spec);
    Seed("replay_file", "actor", actor);
    Seed("replay_file", "actor_cut", std::vector<uint8_t>(actor.begin(), actor.end() - 9));

    // Interface events a file could carry to reach addresses: a skill-use event with the
    // message that writes the world name's address, presses on a window whose press
    // reads a text pointer, other messages to a message box and the navigation window,
    // between the events the client does record.
    using fixtures::ReplayInterfaceEvent;
    constexpr uint32_t kAddress = 16, kNameChosen = 342;
    fixtures::ReplaySpec hostile;
    hostile.records = {{0, ReplayInterfaceEvent(905, {9, kAddress, 0, 0})},
                       {10, ReplayInterfaceEvent(900, {WID_CHAT_ROOM, kNameChosen, kAddress, 0, 0})},
                       {20, ReplayInterfaceEvent(913, {WID_CHAT_ROOM, kNameChosen, kAddress, 0, 6})},
                       {30, ReplayInterfaceEvent(913, {WID_ITEM_STORE, kAddress, 0, 0, 57})},
                       {40, ReplayInterfaceEvent(913, {WID_ITEM_STORE, 0, 0, kAddress, 98})},
                       {50, ReplayInterfaceEvent(908, {WID_NAVIGATION_V4, 98, 0, kAddress})},
                       {60, ReplayInterfaceEvent(909, {196})},
                       {70, ReplayInterfaceEvent(900, {WID_ITEM_STORE, 179, 0, 0, 0})},
                       {80, ReplayInterfaceEvent(905, {69, 10000, 424242, 1})},
                       {90, ReplayInterfaceEvent(906, {}, 254)}};
    Seed("replay_file", "hostile_events", fixtures::RecordReplay(hostile));
}

// The scene a replay starts from, with the block's choice in front: the name cards, an
// emblem file and the guild of block 22; a compact entry, its chat-room sign and the
// player's progress bar of block 15; an emblem record naming a place outside the cache.
void SeedReplayScene()
{
    const auto emblem = [](const std::string& name, const std::string& file) {
        std::vector<uint8_t> out = PacketWriter(0).U32(static_cast<uint32_t>(name.size())).Done();
        out.erase(out.begin(), out.begin() + 2);
        out.insert(out.end(), name.begin(), name.end());
        out.insert(out.end(), file.begin(), file.end());
        return out;
    };
    const auto group = [](uint8_t choice, uint16_t beginTag,
                          const std::vector<std::pair<uint16_t, std::vector<uint8_t>>>& records) {
        std::vector<uint8_t> block{choice};
        AppendTaggedMarker(block, beginTag);
        for (const auto& [tag, body] : records)
            AppendTaggedBlock(block, tag, body.data(), body.size());
        AppendTaggedMarker(block, beginTag + 1);
        return block;
    };
    CActorNameCardHolder holder;
    holder.SetName(110001, "Brannoc");
    std::vector<uint8_t> cards;
    holder.Serialize(cards);
    Seed("replay_scene", "names_and_emblem",
         group(1, 13000, {{13003, cards},
                          {13002, emblem("Thornvale_5_1.ebm", "emblem bytes")},
                          {13004, {5, 0, 0, 0}},
                          {13005, {1, 0, 0, 0}}}));
    Seed("replay_scene", "emblem_outside", group(1, 13000, {{13002, emblem("..\\Thornvale_5_1.ebm", "x")}}));
    const std::vector<uint8_t> entry = PacketWriter(0).U32(110001).U32(1).U16(3).U16(4).U8(1).U16(7).U32(11).U32(13)
                                           .U16(15).U16(17).U16(19).U16(21).U16(23).U16(25).Text("Brannoc", 24).U16(9)
                                           .Done();
    const std::vector<uint8_t> room =
        PacketWriter(0x00D7).LengthField().U32(110001).U32(8).U16(10).U16(2).U8(0).Text("Tea", 3).Done();
    Seed("replay_scene", "entry_sign_progress",
         group(0, 10000, {{218, entry}, {201, room}, {203, PacketWriter(0x02F0).U32(0).U32(4).Done()}}));
}

// What a map server sends the game mode: each packet with work of its own, with a zero
// body of its smallest length, and the traffic of a map entry. The two bytes in front
// choose the service type and whether the account-id echo is due.
void SeedMapServerStream()
{
    const uint16_t handled[] = {
        0x0073, 0x007F, 0x0081, 0x0091, 0x0092, 0x0093, 0x00B0, 0x00B3, 0x018B, 0x02EB, 0x07FE, 0x099B, 0x0A38,
        0x0A78, 0x0AC7,
        // Actors entering, walking, acting, speaking and leaving.
        0x07F8, 0x0858, 0x01D9, 0x022B, 0x02ED, 0x0079, 0x07F9, 0x0857, 0x01D8, 0x022A, 0x02EE, 0x0078, 0x007C,
        0x01DA, 0x022C, 0x02EC, 0x07F7, 0x0856, 0x007B, 0x0080, 0x0086, 0x0087, 0x008A, 0x02E1, 0x08C8, 0x008B,
        0x008D, 0x0109, 0x0095, 0x009C, 0x00A1, 0x00C0, 0x0106, 0x080E, 0x0A0E, 0x02E0, 0x0107, 0x02DF, 0x010C,
        0x0119, 0x0229, 0x0120, 0x0131, 0x0132, 0x0139, 0x013A, 0x0148, 0x01FF, 0x02DD, 0x02DE, 0x02EF, 0x02F0,
        0x09D1, 0x02F2,
        // Quests, markers, actor texts, barter lists, dialog text and map rules.
        0x0B0C, 0x09F9, 0x09C1, 0x0814, 0x0B79, 0x0B56, 0x0BA6, 0x0BA9, 0x01D6, 0x0199,
        // Status changes, parameters and looks.
        0x0196, 0x0983, 0x0984, 0x00B1, 0x0ACB, 0x01D7,
        // Item lists, item answers, items obtained and on the ground, bank, storage and the
        // equipment of another character.
        0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x0123, 0x0122, 0x01EE, 0x01F0, 0x01EF, 0x02E8, 0x02EA, 0x02E9, 0x0900,
        0x0904, 0x0975, 0x0902, 0x0905, 0x0903, 0x0991, 0x0295, 0x02D0, 0x0901, 0x0992, 0x0A0D, 0x0B3C, 0x0993,
        0x0994, 0x0A0F, 0x0297, 0x02D2, 0x09D2, 0x09D3, 0x0A11, 0x0908, 0x01C4, 0x0A0A, 0x0B44, 0x01C5, 0x0A0B,
        0x0B45, 0x00A0, 0x029A, 0x02D4, 0x0990, 0x0A0C, 0x0A37, 0x0B41, 0x009D, 0x084B, 0x009E, 0x00A8, 0x00AA,
        0x08D0, 0x00AC, 0x08D1, 0x0999, 0x099A, 0x00AF, 0x013C, 0x0177, 0x017B, 0x0179, 0x018D, 0x02D3, 0x00F2,
        0x00F6, 0x0125, 0x00F8, 0x0121, 0x0124, 0x012B, 0x012C, 0x09A6, 0x09A8, 0x09AA, 0x09BB, 0x09BF, 0x09DA,
        0x02D7, 0x0859, 0x0906, 0x0997, 0x0A2D, 0x0B03, 0x0B37,
        // Skill lists, skill failures, the spell list, status costs and rewards; the
        // exchange and the vending shop's sales.
        0x010F, 0x0235, 0x029D, 0x0B32, 0x0111, 0x0B31, 0x07E1, 0x0B33, 0x0147, 0x0110, 0x01CD, 0x00BE, 0x010A,
        0x010B, 0x010D, 0x02B7, 0x083D, 0x00E7, 0x01F5, 0x00EA, 0x080F, 0x0A09, 0x0137, 0x09E5,
        // Effects on actors, forwarded timed statuses and small state packets.
        0x0B69, 0x0284, 0x019B, 0x01F3, 0x01EA, 0x0440, 0x0B0D, 0x01D1, 0x08D2, 0x08FF, 0x043F, 0x0A3B, 0x01D0,
        0x01E1, 0x08CF, 0x028A, 0x0B73, 0x0B68, 0x018F, 0x013D, 0x0A27, 0x0191, 0x08B3, 0x0A8A, 0x0AB8, 0x0192,
        0x0144, 0x0141, 0x01F8, 0x019E, 0x08B4, 0x01E4, 0x01A0, 0x096B, 0x0A3A, 0x043D, 0x0985, 0x043E,
        // Party, name cards, clan, guild, requests, reputation and the equipment swap.
        0x0AE5, 0x0AE4, 0x0A30, 0x098A, 0x0989, 0x0AFD, 0x0A44, 0x0BAB, 0x0B67, 0x0B27, 0x0B2B, 0x0B47, 0x0B3E,
        0x0988, 0x00E5, 0x01F4, 0x00FE, 0x02C6, 0x0207, 0x01E2, 0x01F6, 0x0253, 0x020A, 0x07D8, 0x0839, 0x0A82,
        0x015A, 0x0A83, 0x015E, 0x015F, 0x014E, 0x0174, 0x0150, 0x0A84, 0x0B7B, 0x016C, 0x02F7, 0x0154, 0x0A86,
        0x0B7D, 0x0AA5, 0x0182, 0x0A85, 0x0B7E, 0x0AA6, 0x016D, 0x01F2, 0x0156, 0x0166, 0x0160, 0x014C, 0x0185,
        0x0184, 0x0163, 0x0A87, 0x0B7C, 0x016F, 0x0152, 0x016A, 0x0171, 0x0167, 0x0A43, 0x0ABD, 0x0AB2, 0x0A22,
        0x0A33, 0x0B8D,
        0x0B8E, 0x0A9B, 0x0A98, 0x0A9A, 0x0AC8, 0x0A9D,
        // The older party list, departures, the leader, friends, the older guild record,
        // guild skills, marked actors and single configuration settings.
        0x00FB, 0x0105, 0x07FC, 0x0201, 0x0206, 0x01B6, 0x0162, 0x0220, 0x02D9, 0x02DA,
        // Mail, mileage, achievements, roulette, captcha, cash shop, quests and the test dumps.
        0x0A15, 0x0AC2, 0x09F0, 0x0A7D, 0x0B63, 0x09F6, 0x0B99, 0x0AC3, 0x0A12, 0x0A51, 0x0A05, 0x0B3F, 0x0A07,
        0x09ED,
        0x09F4, 0x09F2, 0x0A23, 0x0A24, 0x0A26, 0x0A1A, 0x0A1C, 0x0A20, 0x0A1E, 0x0A58, 0x0A59, 0x0A5D, 0x0A53,
        0x0A55, 0x0A6A, 0x0A6B, 0x0A6D, 0x0B4D, 0x0AB7, 0x0A50, 0x0A47, 0x0AF0, 0x0845, 0x0A2B, 0x08D3, 0x0849,
        0x09F8, 0x0AFF, 0x0AFE, 0x09FA, 0x0BB3, 0x0A31,
        // Window control, NPC talk, warp lists and chat rooms; notices, chat notices and
        // results; titles, navigation, map moves, hold release; clock, sounds, shortcuts.
        0x0AE2, 0x097F, 0x0B94, 0x0AFB, 0x0A4A, 0x0B15, 0x0B17, 0x0B18, 0x0B25, 0x08D6, 0x0BA1, 0x0B49, 0x0B52,
        0x0B4B, 0x00B4, 0x00B5, 0x00C4, 0x011C, 0x00D7, 0x00E1, 0x09E7, 0x0B50, 0x0B54, 0x0B6E, 0x0A6B, 0x0A5B,
        0x0ABE, 0x0ABF, 0x0AF5, 0x0A89, 0x098E, 0x0B96, 0x0A6F, 0x0ACC, 0x0ADA, 0x0B5E, 0x07FD, 0x08CE, 0x0A57, 0x0A60,
        0x0A95, 0x0AA8, 0x0ADC, 0x01C1, 0x00D1, 0x0AE1, 0x0215, 0x0173, 0x0181, 0x0169, 0x0B2E, 0x013B, 0x0223,
        0x0101, 0x0B2D, 0x01B3, 0x0145, 0x0A29, 0x08CB, 0x097B, 0x0A2F, 0x08E2, 0x0A4B, 0x0A4C, 0x01E6, 0x0BAE,
        0x0B1B, 0x00B3, 0x01B1, 0x01D3, 0x081B, 0x0B20,
        // The mileage counter.
        0x0A15,
        // Chat rooms and party join requests; names, party members and the answers to
        // invitations and friend requests; guild members' places.
        0x00D6, 0x00DF, 0x00D8, 0x00DC, 0x00DD, 0x0AE7, 0x0194, 0x0AF7, 0x0195, 0x0ADF, 0x0104, 0x00FD, 0x02C5,
        0x0209, 0x01EB, 0x01EC,
        // NPC text input, books, the token dialog and small notices.
        0x01D4, 0x0294, 0x0BA7, 0x00DA, 0x027B, 0x02C1, 0x021F, 0x02C9,
        // Skill areas, framed and storage lists, status values, skill updates, notices,
        // positions, old looks, items changed in place, item results and store searches.
        0x0A41, 0x0B08, 0x0B09, 0x0B0A, 0x0B39, 0x0B0B, 0x0296, 0x02D1, 0x0976, 0x0995, 0x0996, 0x0A10, 0x00BD,
        0x00BC, 0x010E, 0x0239, 0x029E, 0x0442, 0x020E, 0x0088, 0x08CD, 0x00C3, 0x0B13, 0x0B43, 0x0BB4, 0x0AB9,
        0x01C8, 0x017D, 0x0188, 0x01FE, 0x0B64, 0x0836, 0x0837, 0x0441,
        // Players' shops and vending, the newer exchange offers, and the item-processing
        // windows: grade enchant, reform, merge, repair, refining, enchant, random boxes,
        // limits and the paid-item shop.
        0x012D, 0x0A7E, 0x0A93, 0x0810, 0x0A81, 0x0A8D, 0x0B62, 0x0A91, 0x0133, 0x0800, 0x0B3D, 0x0136, 0x0B40,
        0x0135, 0x0A96, 0x0B42, 0x0B5D, 0x0B5A, 0x0B92, 0x0B8F, 0x096D, 0x096F, 0x01FC, 0x0B65, 0x0221, 0x0142,
        0x0AA2, 0x0B9F, 0x0B9A, 0x0A4E, 0x0AB4, 0x0ADE, 0x0AA7, 0x0AA9, 0x0AAB,
        // The pet, homunculus and mercenary records.
        0x022E, 0x0B2F, 0x0B76, 0x0BA4, 0x01A4, 0x01A2, 0x0230, 0x0BA5, 0x07DB, 0x029B, 0x02A2,
        // Hunt updates and ended quests, arrow lists, items taken out, the refining window;
        // actor guilds, delays, links, effect ends, shop signs, the followed NPC and the
        // chat-room members.
        0x08FE, 0x02B4, 0x01AD, 0x025A, 0x07FA, 0x0AA0, 0x01B4, 0x01D2, 0x01CF, 0x0816, 0x01B9, 0x081D, 0x081E,
        0x00DB,
        // Pet food, eggs, talk and action results, and the party agency's result.
        0x01A3, 0x022F, 0x01A6, 0x01AA, 0x09FC, 0x0AFA};
    const CPacketLengthTable lengths;
    for (uint16_t id : handled)
    {
        const int length = std::max(lengths.Lookup(id).length, 4);
        PacketWriter packet(id);
        if (lengths.Lookup(id).kind == CPacketLengthTable::KIND_VARIABLE)
            packet.LengthField().Zero(static_cast<size_t>(length) - 4);
        else
            packet.Zero(static_cast<size_t>(length) - 2);
        std::vector<uint8_t> bytes = {0, 0};
        const std::vector<uint8_t> body = packet.Done();
        bytes.insert(bytes.end(), body.begin(), body.end());
        char name[16];
        std::snprintf(name, sizeof name, "packet-%04x", id);
        Seed("map_server_stream", name, bytes);
    }

    std::vector<uint8_t> entry = {0, 1, 0x44, 0x33, 0x22, 0x11};
    const std::vector<std::vector<uint8_t>> packets = {
        PacketWriter(0x0073).U32(123456).U8(18).U8(0x34).U8(0x56).Zero(2).Done(),
        PacketWriter(0x007F).U32(123999).Done(),
        PacketWriter(0x0080).U32(2000002).U8(1).Done(),
        PacketWriter(0x085A).Done(),
        PacketWriter(0x099B).U16(3).U32(0x1FF).Done(),
        PacketWriter(0x00B0).U16(24).U32(12345).Done(),
        PacketWriter(0x009A).LengthField().Text("notice", 6).Done(),
        PacketWriter(0x0BBF).Zero(10).Done(),
        PacketWriter(0x0091).Text("varnholt.gat", 16).U16(40).U16(50).Done(),
    };
    for (const auto& packet : packets)
        entry.insert(entry.end(), packet.begin(), packet.end());
    Seed("map_server_stream", "map-entry", entry);

    // An actor comes into view, walks, attacks, speaks, gets a barter list with a lying
    // item count and leaves.
    std::vector<uint8_t> actors = {0, 0};
    const std::vector<std::vector<uint8_t>> traffic = {
        PacketWriter(0x0858).LengthField().U8(0).U32(110001).Zero(10).U16(1).Zero(39).U8(1)
            .U8(0x01).U8(0x40).U8(0x52).Zero(6).Text("Brannoc", 7, 7).Done(),
        PacketWriter(0x0086).U32(110001).U8(0x01).U8(0x40).U8(0x51).U8(0x08).U8(0x05).U8(0x88).U32(5000).Done(),
        PacketWriter(0x008A).U32(110001).U32(2000001).U32(5100).U32(0).U32(0).U16(12).U16(1).U8(0).U16(0).Done(),
        PacketWriter(0x008D).LengthField().U32(110001).Text("hail", 4, 5).Done(),
        PacketWriter(0x0B79).LengthField().U32(0x7FFFFFFF).U32(501).Zero(24).U32(0x7FFFFFFF).Done(),
        PacketWriter(0x09F9).U32(7).U8(1).U32(0).U32(0).U16(0x7FFF).Zero(126).Done(),
        PacketWriter(0x0080).U32(110001).U8(0).Done(),
    };
    for (const auto& packet : traffic)
        actors.insert(actors.end(), packet.begin(), packet.end());
    Seed("map_server_stream", "actors", actors);

    // The barter markets' lists: a plain list ending in a cut record, the newer plain form,
    // and an expanded list whose counts claim more items and materials than it holds.
    std::vector<uint8_t> barter = {0, 0};
    const std::vector<std::vector<uint8_t>> barterLists = {
        PacketWriter(0x0B0E).LengthField().U32(801).U8(3).U32(0xFFFFFFFF).U32(7001).U32(2).U32(70).U32(1)
            .Zero(10).Done(),
        PacketWriter(0x0B78).LengthField().U32(802).U8(5).U32(3).U32(7001).U32(0xFFFFFFFF).U32(500).U32(2)
            .U16(9).U32(0x10).Done(),
        PacketWriter(0x0B56).LengthField().U32(2).U32(901).U16(3).U32(5).U32(10).U32(44).U32(1500).U32(2)
            .U32(7001).U16(7).U32(2).U16(6).Done(),
    };
    for (const auto& packet : barterLists)
        barter.insert(barter.end(), packet.begin(), packet.end());
    Seed("map_server_stream", "barter-lists", barter);

    // The guild state, a member list and storage log and a clan whose counts and length
    // fields claim more than the packets hold.
    std::vector<uint8_t> guild = {0, 0};
    const std::vector<std::vector<uint8_t>> guildTraffic = {
        PacketWriter(0x016C).U32(55).U32(1).U32(0x11).U8(1).Zero(28).Done(),
        PacketWriter(0x0B7D).LengthField().U32(7).U32(8).Zero(10).U32(0xFFFFFFFF).U32(1).U32(0).U32(0)
            .Text("Wenna", 24).Zero(20).Done(),
        PacketWriter(0x0B3E).LengthField().U16(1).U16(0xFFFF).Zero(100).Done(),
        PacketWriter(0x098A).LengthField().U32(3).Text("Moss", 24).Zero(40).U8(255).U8(255).Zero(30).Done(),
        PacketWriter(0x0A82).Text("gone", 40).U32(8).Done(),
    };
    for (const auto& packet : guildTraffic)
        guild.insert(guild.end(), packet.begin(), packet.end());
    Seed("map_server_stream", "party-guild", guild);

    // The player's statuses come and go (a stackable one twice, one that names another,
    // an unknown id, one without end), the levels rise and the look changes.
    std::vector<uint8_t> statuses = {0, 0};
    const std::vector<std::vector<uint8_t>> changes = {
        PacketWriter(0x0196).U16(40).U32(2000001).U8(1).Done(),
        PacketWriter(0x0196).U16(40).U32(2000001).U8(1).Done(),
        PacketWriter(0x0196).U16(0xFFFF).U32(2000001).U8(1).Done(),
        PacketWriter(0x0983).U16(64).U32(2000001).U8(1).U32(10000).U32(3000).U32(3).U32(0).U32(0).Done(),
        PacketWriter(0x0984).U32(2000001).U16(252).U32(9999).U32(9999).U32(1).U32(0).U32(0x114).Done(),
        PacketWriter(0x0196).U16(64).U32(2000001).U8(0).Done(),
        PacketWriter(0x00B1).U16(11).U32(99).Done(),
        PacketWriter(0x0ACB).U16(55).U64(0xFFFFFFFFFFULL).Done(),
        PacketWriter(0x01D7).U32(2000001).U8(2).U32(1201).U32(2101).Done(),
    };
    for (const auto& packet : changes)
        statuses.insert(statuses.end(), packet.begin(), packet.end());
    Seed("map_server_stream", "statuses", statuses);
    // The items of a map entry: inventory and equipment lists (one with a trailing part of
    // a record), an item obtained and replaced, items on the ground, a guild storage log
    // whose count lies, and another character's equipment.
    std::vector<uint8_t> items = {0, 0};
    const std::vector<std::vector<uint8_t>> itemTraffic = {
        PacketWriter(0x0991).LengthField().U16(2).U32(501).U8(0).U16(5).Zero(25).Zero(11).Done(),
        PacketWriter(0x0A0D).LengthField().U16(3).U32(1101).U8(4).U32(2).U32(2).Zero(52).U8(1).Done(),
        PacketWriter(0x0B41).U16(2).U16(7).U32(501).U8(1).Zero(17).U32(0).U8(0).U8(3).Zero(36).Done(),
        PacketWriter(0x009E).U32(7001).U32(501).U8(1).U16(3).U16(4).U8(8).U8(8).U16(2).Done(),
        PacketWriter(0x09DA).LengthField().U16(1).U16(0x7FFF).Zero(93).Zero(40).Done(),
        PacketWriter(0x0B03).LengthField().Text("Marren", 24).Zero(18).U8(1).Zero(67).Done(),
    };
    for (const auto& packet : itemTraffic)
        items.insert(items.end(), packet.begin(), packet.end());
    Seed("map_server_stream", "items", items);
    // The item offers: repair lists of 23- and 24-byte records (the last cut short), a
    // refine list, a manufacture list, merge stacks with an odd byte, a merge result for a
    // stack not held and a market result with more records than its length holds.
    std::vector<uint8_t> offers = {0, 0};
    const std::vector<std::vector<uint8_t>> offerTraffic = {
        PacketWriter(0x01FC).LengthField().U16(5).U32(1201).Zero(17).U16(6).U32(2201).Zero(10).Done(),
        PacketWriter(0x0B65).LengthField().U16(5).U32(1201).Zero(18).U16(0xFFFF).U32(1).Zero(18).Done(),
        PacketWriter(0x0221).LengthField().U16(5).U32(1201).Zero(17).Done(),
        PacketWriter(0x018D).LengthField().U32(1201).Zero(12).U32(994).Zero(12).Done(),
        PacketWriter(0x096D).LengthField().U16(2).U16(3).U16(0xFFFF).U8(7).Done(),
        PacketWriter(0x096F).U16(9).U16(40000).U8(0).Done(),
        PacketWriter(0x0B4E).LengthField().U16(0).U32(501).U16(3).U32(400).U32(1201).U16(1).Done(),
    };
    for (const auto& packet : offerTraffic)
        offers.insert(offers.end(), packet.begin(), packet.end());
    Seed("map_server_stream", "item-offers", offers);
    // Letters, achievements, prizes and quests whose counts and lengths lie: a list record
    // cut short, a body longer than its letter, an achievement count past the records, a
    // prize table of three entries and a quest with five objectives of which two are cut.
    std::vector<uint8_t> contents = {0, 0};
    const std::vector<std::vector<uint8_t>> contentTraffic = {
        PacketWriter(0x0AC2).LengthField().U8(1).U8(0).U64(7).U8(0).U8(4).Text("Tessaly", 24).U32(600).U16(5)
            .Text("hello", 5).U8(0).U64(8).Zero(20).Done(),
        PacketWriter(0x0B63).LengthField().U8(0).U64(7).U16(0xFFFF).U64(0).U8(9).Text("body", 4).Zero(70).Done(),
        PacketWriter(0x0A23).LengthField().U32(0x7FFFFFFF).U32(10).U16(2).U32(3).U32(4).U32(1101).U8(1).Zero(45)
            .Done(),
        PacketWriter(0x0A1C).LengthField().Zero(4).U16(0).U16(1).U32(501).U16(1).Zero(2).U16(1).U16(2).U32(502)
            .U16(2).Zero(2).U16(2).U16(3).U32(503).U16(3).Zero(2).Done(),
        PacketWriter(0x09F8).LengthField().U32(3).U32(4101).U8(1).U32(0).U32(0).U16(5).Zero(44 * 3).Done(),
        PacketWriter(0x0AFE).LengthField().U16(0).U32(4101).U32(0).U32(0).U16(5).U16(2).Zero(7).Done(),
    };
    for (const auto& packet : contentTraffic)
        contents.insert(contents.end(), packet.begin(), packet.end());
    Seed("map_server_stream", "contents", contents);

    // The mailbox's lists and answers: an opening list with a record of no box and a title
    // longer than the packet, a next page and a refresh whose counts claim more letters than
    // they hold, a deletion, and a return answered for an id above the 32-bit range.
    std::vector<uint8_t> mail = {0, 0};
    const std::vector<std::vector<uint8_t>> mailLists = {
        PacketWriter(0x0AC2).LengthField().U8(0).U8(0).U64(0x100000005ULL).U8(0).U8(2).Text("Tessaly", 24).U32(600)
            .U16(4).Text("gift", 4).U8(7).U64(9).U8(1).U8(8).Text("Orwen", 24).U32(60).U16(2).Text("no", 2).Done(),
        PacketWriter(0x0AC2).LengthField().U8(1).U8(1).U64(11).U8(0).U8(8).Text("Post", 24).U32(86400).U16(200)
            .Text("cut", 3).Done(),
        PacketWriter(0x09F0).LengthField().U8(0).U8(9).U8(1).U64(12).U8(0).U8(0).Text("Orwen", 24).Zero(4).U32(1)
            .U16(1).Text("a", 1).Done(),
        PacketWriter(0x0A7D).LengthField().U8(2).U8(3).U8(1).U64(13).U8(1).U8(4).Text("Aster", 24).Zero(4).U32(0)
            .U16(0).Done(),
        PacketWriter(0x09F6).U8(0).U64(0x100000005ULL).Done(),
        PacketWriter(0x0B99).U32(5).U32(0).Done(),
    };
    for (const auto& packet : mailLists)
        mail.insert(mail.end(), packet.begin(), packet.end());
    Seed("map_server_stream", "mail-lists", mail);

    // The cash shop: tab lists whose counts claim more goods than they hold, of a kind past
    // the last tab and of a negative kind; the shop opening with a balance beyond the
    // signed range; the limited list cut inside a record and refused by its flag; new
    // balances; purchase results known and unknown; and the Voriza results.
    std::vector<uint8_t> cash = {0, 0};
    const std::vector<std::vector<uint8_t>> cashTraffic = {
        PacketWriter(0x08CA).U16(24).U16(9).U16(0).U32(12001).U32(300).U32(501).U32(20).Done(),
        PacketWriter(0x08CA).U16(16).U16(1).U16(11).U32(12002).U32(150).Done(),
        PacketWriter(0x08CA).U16(16).U16(1).U16(0xFFFF).U32(12003).U32(0xFFFFFFFF).Done(),
        PacketWriter(0x0845).U32(0xFFFFFFFF).U32(2000000000).Done(),
        PacketWriter(0x0B4D).U16(42).U16(0).U32(12005).U32(5).U32(3).U32(500).U32(0).U32(0x7FFFFFFF)
            .U32(12006).U32(0).U32(0xFFFFFFFF).Done(),
        PacketWriter(0x0B4D).U16(30).U16(1).U32(12001).U32(1).U32(1).U32(1).U32(1).U32(1).Done(),
        PacketWriter(0x08D3).U32(0x80000000).U32(5).Done(),
        PacketWriter(0x0849).U32(0).U16(0).U32(900).U32(0).Done(),
        PacketWriter(0x0849).U32(0).U16(9).U32(0).U32(0).Done(),
        PacketWriter(0x0849).U32(0).U16(303).U32(0).U32(0).Done(),
        PacketWriter(0x0849).U32(0).U16(0x7FFF).U32(0).U32(0).Done(),
        PacketWriter(0x0A50).U16(5).Done(),
        PacketWriter(0x0A50).U16(0).Done(),
        PacketWriter(0x0845).U32(0).U32(0).Done(),
    };
    for (const auto& packet : cashTraffic)
        cash.insert(cash.end(), packet.begin(), packet.end());
    Seed("map_server_stream", "cash-shop", cash);

    // The companions: a homunculus whose status gives negative values and the widest
    // numbers, a pet going into its egg and back out, a mercenary value before and after
    // its information.
    std::vector<uint8_t> companions = {0, 0};
    const std::vector<std::vector<uint8_t>> companionTraffic = {
        PacketWriter(0x0230).U8(0).U8(0).U32(3001).U32(0).Done(),
        PacketWriter(0x0BA4).Text("Burrowkin", 24).U8(0xFF).U16(0xFFFF).U16(5).U16(0x8000).Zero(16).U32(0xFFFFFFFF)
            .U32(0x7FFFFFFF).U32(0x80000000).U32(1).U64(~uint64_t{0}).U64(1).U16(3).U16(1).Done(),
        PacketWriter(0x02A2).U16(5).U32(7).Done(),
        PacketWriter(0x029B).U32(3002).Zero(16).Text("Gravelhand", 24).U16(1).U32(10).U32(20).U32(5).U32(6)
            .U32(0xFFFFFFFF).U16(1).U32(2).U32(3).U16(4).Done(),
        PacketWriter(0x01A4).U8(0).U32(3003).U32(0).Done(),
        PacketWriter(0x01A4).U8(1).U32(3003).U32(0x80000000).Done(),
        PacketWriter(0x01A4).U8(6).U32(3003).U32(0).Done(),
        PacketWriter(0x01A2).Text("Tuftling", 24).U8(1).U16(10003).Zero(8).Done(),
        PacketWriter(0x01A4).U8(3).U32(3003).U32(0).Done(),
        PacketWriter(0x01A4).U8(4).U32(3003).U32(0xFFFFFFFF).Done(),
        PacketWriter(0x01A4).U8(6).U32(3003).U32(1).Done(),
        PacketWriter(0x01A6).LengthField().U16(0xFFFF).U16(0x8000).U16(2).Done(),
        PacketWriter(0x01AA).U32(3003).U32(0x80000000).Done(),
        PacketWriter(0x01AA).U32(3003).U32(1231).Done(),
        PacketWriter(0x01A3).U8(1).U32(0xFFFFFFFF).Done(),
        PacketWriter(0x022F).U8(0).U32(0).Done(),
        PacketWriter(0x09FC).U32(7).Done(),
    };
    for (const auto& packet : companionTraffic)
        companions.insert(companions.end(), packet.begin(), packet.end());
    Seed("map_server_stream", "companions", companions);

    // The captcha pictures in chunks: the detector's picture whole after a chunk of
    // another key, a chunk past its stated length and one of 1,025 bytes; the preview's
    // picture cut short by a new header and then whole; a wrong preview number; the
    // registration's go-ahead and confirmation; the reporter's list with a cut id.
    std::vector<uint8_t> picture(220 * 90);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<uint8_t>((i / 9) % 3);
    uLongf packedSize = compressBound(static_cast<uLong>(picture.size()));
    std::vector<uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, picture.data(), static_cast<uLong>(picture.size()));
    packed.resize(packedSize);
    const auto chunk = [&packed](uint16_t id, uint32_t key, size_t from, size_t n) {
        return PacketWriter(id).LengthField().U32(key).Bytes(packed.data() + from, n).Done();
    };
    const auto total = static_cast<uint32_t>(packed.size());
    const std::vector<uint8_t> oversized(1025, 0x5A);
    std::vector<uint8_t> captcha = {0, 0};
    const std::vector<std::vector<uint8_t>> captchaTraffic = {
        PacketWriter(0x0A58).U16(total).U32(0xC0DE).Done(),
        chunk(0x0A59, 0xBEEF, 0, 40),
        chunk(0x0A59, 0xC0DE, 0, packed.size() / 2),
        PacketWriter(0x0A59).LengthField().U32(0xC0DE).Bytes(oversized.data(), oversized.size()).Done(),
        PacketWriter(0x0A58).U16(total).U32(0xC0DE).Done(),
        chunk(0x0A59, 0xC0DE, 0, packed.size()),
        PacketWriter(0x0A58).U16(total).U32(0xC0DF).Done(),
        chunk(0x0A59, 0xC0DF, 0, packed.size() / 2),
        chunk(0x0A59, 0xC0DF, packed.size() / 2, packed.size() - packed.size() / 2),
        PacketWriter(0x0A5B).U8(3).U32(60000).Done(),
        PacketWriter(0x0A6A).U32(0).U16(total).U32(0x0A0B).Done(),
        chunk(0x0A6B, 0x0A0B, 0, 100),
        PacketWriter(0x0A6A).U32(0).U16(total).U32(0x0A0C).Done(),
        chunk(0x0A6B, 0x0A0C, 0, packed.size() / 2),
        chunk(0x0A6B, 0x0A0C, packed.size() / 2, packed.size() - packed.size() / 2),
        PacketWriter(0x0A6A).U32(1).U16(0).U32(0).Done(),
        PacketWriter(0x0A53).U32(0x5CA1AB1E).U32(0).Done(),
        PacketWriter(0x0A53).U32(0x5CA1AB1E).U32(1).Done(),
        PacketWriter(0x0A55).Done(),
        PacketWriter(0x0A6D).U16(14).U32(110201).U32(110202).U16(7).Done(),
        PacketWriter(0x0A5D).U32(2).Done(),
    };
    for (const auto& packet : captchaTraffic)
        captcha.insert(captcha.end(), packet.begin(), packet.end());
    Seed("map_server_stream", "captcha", captcha);
}

// The entry-queue table's sources: workbooks with every kind of cell record, shared
// strings split across CONTINUE with a width switch, two sheets, a stream in sectors and
// a damaged container; and binary tables whole, cut and with a count past their end.
void SeedTables()
{
    using B = fixtures::BiffStreamFixture;
    using C = fixtures::CompoundFixture;
    B cells = B::OpenWorkbook({"EntryQueue"}, {"Id", "Name"}, 6, 17);
    cells.LabelSst(0, 0, 0).LabelSst(0, 1, 1).Rk(3, 0, B::RkInteger(7)).Rk(3, 1, B::RkInteger(-2));
    cells.Rk(3, 2, B::RkInteger(150, true)).Rk(3, 3, B::RkDouble(2.5)).MulRk(4, 0, {B::RkInteger(8), B::RkDouble(-1.5, true)});
    cells.Number(4, 3, 12.9).Label(4, 4, "label").WideLabel(4, 5, u"\xAC00").BoolErr(5, 0, 1, false).BoolErr(5, 1, 7, true);
    cells.Blank(5, 2).MulBlank(5, 3, 5).Formula(5, 6, 3.0).Eof();
    Seed("workbook", "cells", C::Workbook(cells.Build()));

    std::vector<uint8_t> first = B::SstHead(2);
    for (const auto& part : {B::SstStringHead(4, false), B::Narrow("ab")})
        first.insert(first.end(), part.begin(), part.end());
    std::vector<uint8_t> second = {0x01};
    for (const auto& part : {B::Wide(u"cd"), B::SstStringHead(2, false, 1, 2), B::Narrow("ef")})
        second.insert(second.end(), part.begin(), part.end());
    B split;
    split.Bof(0x0005).BoundSheet("One").BoundSheet("Two").Sst({first, second, {1, 2, 3, 4, 5, 6}}).Eof();
    split.Bof(0x0010).Dimensions(40, 20).LabelSst(0, 0, 0).Eof();
    split.Bof(0x0010).Dimensions(2, 2).LabelSst(1, 1, 1);
    for (int i = 0; i < 400; ++i)
        split.Record(0x0208, std::vector<uint8_t>(12, 0));
    split.Eof();
    Seed("workbook", "split_strings_two_sheets", C::Workbook(split.Build()));
    Seed("workbook", "directory_cycle", C::Workbook(cells.Build(), C::Damage::DirectoryCycle));

    using E = fixtures::EntryQueueFixture;
    Seed("entry_queue_bex", "two", E::Bex(2, {E::Sample(7, 1), E::Sample(-1, 2)}));
    std::vector<uint8_t> cut = E::Bex(3, {E::Sample(9), E::Sample(9, 1)});
    cut.resize(4 + 1845 + 700);
    Seed("entry_queue_bex", "cut_with_count_past_end", cut);
}

// The readers of files the user or the data folder hands over: sound, fonts, the Thai
// dictionary, the alias and map tables, tips, the notice and the user's saved files, and
// the local servers' request framing.
void SeedReaders()
{
    Seed("mp3", "mono", fixtures::SilentMp3(3, false));
    Seed("mp3", "stereo", fixtures::SilentMp3(2, true));

    testsupport::TestVideo video;
    video.width = 16;
    video.height = 8;
    video.frames = 3;
    Seed("video", "ffv1-nut", testsupport::WriteTestVideo(video));
    video.container = "avi";
    video.codec = "mpeg4";
    video.soundRate = 8000;
    Seed("video", "mpeg4-avi-sound", testsupport::WriteTestVideo(video));
    // Sound at the lowest rate taken, one picture a second: a rate field to mutate.
    video.container = "nut";
    video.codec = "ffv1";
    video.fps = 1;
    video.soundRate = platform::VideoSource::kMinSampleRate;
    Seed("video", "ffv1-nut-slow-sound", testsupport::WriteTestVideo(video));
    Seed("video", "concat-list", Text("ffconcat version 1.0\nfile concat-list\nfile ffv1-nut\n"));

    const std::vector<uint8_t> notFont = Text("not a font, only bytes behind the header");
    Seed("font", "wrapped", EotFixture::Wrap(notFont));
    Seed("font", "wrapped-xor", EotFixture::Wrap(notFont, 0x10000000));

    // A dictionary header (format tag, version, counts and the check) and an 8-byte body.
    std::vector<uint8_t> lex(280, 0);
    auto put32 = [&lex](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            lex[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    };
    lex[256] = 0xFF;
    lex[257] = 0x02;
    lex[258] = 2;
    put32(260, 2);
    put32(264, 5);
    put32(268, 5 + 2 * 2);
    put32(272, 8);
    lex[276] = 1;
    for (uint8_t b : {0xA1, 0xB2, 0x00, 0xC3, 0xD4, 0x01, 0xE5, 0x00})
        lex.push_back(b);
    Seed("thai_dictionary", "small", lex);

    Seed("res_name_table", "aliases", Text("hall.gat#hall2.gat#\r\n0012@hall.gat#other.gat#\r\nbody.spr#look.spr#"));
    Seed("map_text_tables", "params", Text("hall.rsw#1#0.5#0.3#0xff806040#\r\nhall.rsw#2#3#4#5#6#7#8#9#\r\n"));
    Seed("map_text_tables", "map_positions", Text("2@\r\n0#hall#10#20#110#120#\r\n1#yard#5#5#40#60#\r\n"));
    Seed("tip_list", "tips", Text("First tip line\nsecond line#\nAnother tip#\n#"));
    Seed("notice_file", "pages", Text("line 0\r\nline 1\r\n^\r\nline 2 on page two\r\n" + std::string(30, 'x')));

    // Two records: name, server name, account, character, minutes, date and time.
    std::vector<uint8_t> log;
    auto int32 = [&log](int32_t value) {
        for (int i = 0; i < 4; ++i)
            log.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    };
    auto text = [&](const std::string& value) {
        int32(static_cast<int32_t>(value.size()));
        log.insert(log.end(), value.begin(), value.end());
    };
    int32(2);
    for (int i = 0; i < 2; ++i)
    {
        text("Talker" + std::to_string(i));
        text("Local");
        for (int32_t v : {2000000 + i, 150000 + i, 30, 20261215, 93000})
            int32(v);
    }
    Seed("prohibition_log", "two", log);
    Seed("mini_party_info", "two_characters",
         Text("MiniPartyInfo = {\n{Fuzz Hero,1,2000001,3},\n{Other One,1,2000002,0},\n{Fuzz Hero,1,2000003,1}\n}\n"));
    Seed("saved_style_file", "two_characters",
         Text("characterName:Fuzz Hero\r\nslotNum:0\r\nheadPaletteNum:2\r\nheadStyle:6\r\nbodyStyle:0\r\n"
              "bodyPaletteNum:3\r\ntopAccNum:41\r\nmidAccNum:0\r\nbottomAccNum:0\r\nRobe:0\r\n*\r\n"
              "characterName:Other One\r\nslotNum:2\r\nheadStyle:9\r\nRobe:4\r\n*\r\n"
              "slotNum:3\r\n*\r\ncharacterName:Fuzz Hero\r\nslotNum:1\r\nhead:5\r\n*\r\n"));

    std::vector<uint8_t> requests;
    for (const std::vector<uint8_t>& packet : {PacketWriter(0x007D).Done(), PacketWriter(0x0360).U32(1000).Done()})
        requests.insert(requests.end(), packet.begin(), packet.end());
    Seed("localserver_framing", "requests", requests);
}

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
    SeedRepute();
    SeedXml();
    SeedTextTables();
    SeedTalk();
    SeedSnapshotGroups();
    SeedSessionSnapshot();
    SeedLoginPackets();
    SeedMapServerStream();
    SeedZip();
    SeedSavedLua();
    SeedRegistry();
    SeedFraming();
    SeedGat();
    SeedSprites();
    SeedImages();
    SeedMaps();
    SeedWorldLoad();
    SeedModels();
    SeedStaticModels();
    SeedSounds();
    SeedScripts();
    SeedActorMessages();
    SeedNameCards();
    SeedReplayBlocks();
    SeedItemReplayBlocks();
    SeedVendingReplayBlocks();
    SeedItemPickListReplay();
    SeedTradeAndPickListRestore();
    SeedReplayFiles();
    SeedReplayScene();
    SeedEffects();
    SeedReaders();
    SeedGuildEmblemCache();
    SeedTables();
    return g_failures == 0 ? 0 : 1;
}
