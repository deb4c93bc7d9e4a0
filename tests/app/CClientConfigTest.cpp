#include "app/CClientConfig.h"
#include "foundation/crypto/CLoginCipherKey.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/XmlDocument.h"
#include "tests/support/CLoginCipherKeyAccess.h"
#include "tests/support/ScopedDataFolder.h"

#include "platform/text/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/MessageBoxAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace
{

class ClientConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_shellHooks = CShellHooks{};
        g_shellHooks.files.load = [this](const std::string& name, std::string& bytes) {
            auto it = files.find(name);
            if (it == files.end())
                return false;
            bytes = it->second;
            return true;
        };
        g_shellHooks.resources.exists = [this](const std::string& name) { return files.count(name) != 0; };
        g_shellHooks.language.select = [this](int id, int cp, int) { languages.emplace_back(id, cp); };
        g_shellHooks.world.addMapWeather = [this](const std::string& m, const std::string& w) {
            weather.push_back(m + "=" + w);
        };
        g_shellHooks.files.addPak = [this](const std::string& p) {
            paks.push_back(p);
            return true;
        };
        previousHook = TestAccess<platform::MessageBox>::SetHook(
            [this](const platform::MessageBox::Shown& box)
            {
                boxes.push_back(box.text);
                return 0;
            });
        Fresh();
    }
    void Fresh()
    {
        files.clear();
        languages.clear();
        weather.clear();
        paks.clear();
        boxes.clear();
        g_serviceType = 0;
        g_serverType = 1;
        g_xmlDocument.Clear();
        config = CClientConfig();
    }
    void TearDown() override
    {
        TestAccess<platform::MessageBox>::SetHook(previousHook);
        g_shellHooks = CShellHooks{};
        g_xmlDocument.Clear();
        g_serviceType = 0;
        g_serverType = 1;
        CLoginCipherKey::ResetToDefault();
    }
    void Load(const std::string& edition = "", bool accountFile = true)
    {
        config.LoadClientInfo("sclientinfo.xml", edition, accountFile);
    }

    std::map<std::string, std::string> files;
    std::vector<std::pair<int, int>> languages;
    std::vector<std::string> weather, paks, boxes;
    platform::MessageBox::Hook previousHook;
    CClientConfig config;
};

} // namespace

TEST_F(ClientConfigTest, ReadsTheFirstConnectionAndItsLists)
{
    files["sclientinfo.xml"] = R"(<?xml version="1.0"?>
<clientinfo>
  <servicetype>japan</servicetype>
  <servertype>primary</servertype>
  <passwordencrypt2/>
  <viewhomepage>https://page.example/</viewhomepage>
  <connection>
    <address>10.0.0.5</address><port>6900</port><version>7</version>
    <registrationweb>https://r.example/?a=1&amp;b=2</registrationweb>
    <aid><admin>30</admin><admin>10</admin><admin>20</admin></aid>
    <privilegeaccounts><account>41</account><account>42</account><account>43</account><account>44</account><account>45</account></privilegeaccounts>
  </connection>
  <connection><address>second</address><yellow><admin>5</admin></yellow></connection>
</clientinfo>)";
    Load();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(g_serviceType, 2);
    EXPECT_EQ(g_serverType, 0);
    EXPECT_EQ(config.address, "10.0.0.5");
    EXPECT_EQ(config.port, "6900");
    EXPECT_EQ(config.version, 7);
    EXPECT_EQ(config.registrationWeb, "https://r.example/?a=1&amp;b=2");
    EXPECT_TRUE(config.passwordEncrypt);
    EXPECT_TRUE(config.passwordEncrypt2);
    EXPECT_EQ(config.exitWebPage, "https://page.example/");
    EXPECT_EQ(config.adminAids, (std::vector<int>{10, 20, 30}));
    // The privileged accounts keep their order; a fifth has no place.
    EXPECT_EQ(config.privilegeAids, (std::vector<int>{41, 42, 43, 44}));
    // Without "yellow" the yellow list is the admin list.
    EXPECT_TRUE(config.IsYellowAid(20));
    EXPECT_FALSE(config.IsAdminAid(5));
    ASSERT_FALSE(languages.empty());
    EXPECT_EQ(languages.back(), std::make_pair(2, 932));
    EXPECT_EQ(config.windowTitle, "Velkaris : Quil");
    EXPECT_EQ(config.registryKey, "Software\\Orbanet Soft\\Velkaris Quil");

    config.ReadConnection(1);
    EXPECT_EQ(config.address, "second");
    EXPECT_TRUE(config.adminAids.empty());
    EXPECT_TRUE(config.IsYellowAid(5));
    config.ReadConnection(7); // missing: nothing changes
    EXPECT_EQ(config.address, "second");
}

TEST_F(ClientConfigTest, TheLoginCipherKeyComesFromTheFileWithTheBuiltInOneAsDefault)
{
    using Bytes = std::array<uint8_t, CLoginCipherKey::kSize>;
    const auto current = [] {
        std::pair<Bytes, Bytes> kc;
        CLoginCipherKey::Get(kc.first.data(), kc.second.data());
        return kc;
    };
    const std::string types = "<servicetype>korea</servicetype><servertype>primary</servertype>";
    files["sclientinfo.xml"] = "<clientinfo>" + types +
                               "<logincipher><key>000102030405060708090A0B0C0D0E0F</key>"
                               "<chain>f0e0d0c0b0a090807060504030201000</chain></logincipher>"
                               "<connection><address>a</address></connection>"
                               "<connection><logincipher><key>11111111111111111111111111111111</key>"
                               "<chain>22222222222222222222222222222222</chain></logincipher></connection>"
                               "</clientinfo>";
    Load();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(current().first, (Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(current().second[0], 0xf0);
    EXPECT_EQ(current().second[15], 0x00);
    // A connection may carry a key of its own; one without keeps the key in force.
    config.ReadConnection(0);
    EXPECT_EQ(current().first[15], 15);
    config.ReadConnection(1);
    Bytes ones;
    ones.fill(0x11);
    EXPECT_EQ(current().first, ones);

    // A file without the element brings back the built-in key.
    Fresh();
    files["sclientinfo.xml"] = "<clientinfo>" + types + "</clientinfo>";
    CLoginCipherKey::SetFromHex(std::string(32, '3'), std::string(32, '4'));
    Load();
    EXPECT_TRUE(TestAccess<CLoginCipherKey>::IsDefault());

    // A damaged key is reported and leaves the key as it was.
    const std::string chain = "<chain>22222222222222222222222222222222</chain>";
    const std::string damaged[] = {"<logincipher><key>0011</key>" + chain + "</logincipher>",
                                   "<logincipher><key>zz111111111111111111111111111111</key>" + chain + "</logincipher>",
                                   "<logincipher><key>11111111111111111111111111111111</key></logincipher>"};
    for (const std::string& element : damaged)
    {
        Fresh();
        files["sclientinfo.xml"] = "<clientinfo>" + types + element + "</clientinfo>";
        Load();
        EXPECT_EQ(boxes, std::vector<std::string>{"LoginCipher Error !!"}) << element;
        EXPECT_TRUE(TestAccess<CLoginCipherKey>::IsDefault()) << element;
    }
}

TEST_F(ClientConfigTest, LangtypeOverridesTheServiceName)
{
    files["sclientinfo.xml"] = "<clientinfo><servicetype>korea</servicetype><servertype>primary</servertype>"
                               "<connection><langtype>12</langtype></connection></clientinfo>";
    Load();
    EXPECT_EQ(g_serviceType, 12);
    EXPECT_EQ(config.codePage, 1252);
}

TEST_F(ClientConfigTest, UnknownAndMissingTypesAreReported)
{
    struct Case
    {
        const char* xml;
        std::vector<std::string> boxes;
    } cases[] = {
        {"<clientinfo><servicetype>korea </servicetype><servertype>pk</servertype></clientinfo>",
         {"ServiceType Error !!"}},
        {"<clientinfo><servertype>odd</servertype></clientinfo>", {"No ServiceType !!", "ServerType Error !!"}},
        {"<clientinfo><servicetype>america</servicetype></clientinfo>", {"No ServerType !!"}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        Fresh();
        files["sclientinfo.xml"] = c.xml;
        Load();
        EXPECT_EQ(boxes, c.boxes) << c.xml;
    }
}

TEST_F(ClientConfigTest, ServiceZeroWithoutAccountFileUsesBuiltInConnection)
{
    files["sclientinfo.xml"] = "<clientinfo><servicetype>korea</servicetype><servertype>primary</servertype>"
                               "<connection><address>1.2.3.4</address><aid><admin>9</admin></aid></connection>"
                               "</clientinfo>";
    Load("", false);
    EXPECT_NE(config.address, "1.2.3.4");
    EXPECT_EQ(config.port, "6900");
    EXPECT_EQ(config.version, 19);
    EXPECT_TRUE(config.extendedSlot);
    EXPECT_FALSE(config.IsAdminAid(9));
    EXPECT_EQ(languages.back(), std::make_pair(0, 949));

    Fresh();
    files["sclientinfo.xml"] = "<clientinfo><servicetype>korea</servicetype><servertype>primary</servertype>"
                               "<connection><address>1.2.3.4</address></connection></clientinfo>";
    Load("", true);
    EXPECT_EQ(config.address, "1.2.3.4");
}

// Without "/account:" the built-in connection of service type 0 has no account lists of the
// file, whatever the server type: the names of the file's accounts are not drawn yellow and
// they get no admin rights. A server type without built-in addresses keeps the file's.
TEST_F(ClientConfigTest, TheBuiltInConnectionOfServiceZeroDropsTheFilesAccountListsForEveryServerType)
{
    for (const char* serverType : {"primary", "zivrak", "local", "pk"})
    {
        Fresh();
        files["sclientinfo.xml"] = std::string("<clientinfo><servicetype>korea</servicetype><servertype>") +
                                   serverType +
                                   "</servertype><connection><address>1.2.3.4</address><aid><admin>9</admin></aid>"
                                   "<yellow><admin>8</admin></yellow></connection></clientinfo>";
        Load("", false);
        EXPECT_FALSE(config.IsAdminAid(9)) << serverType;
        EXPECT_FALSE(config.IsYellowAid(8)) << serverType;
        EXPECT_EQ(config.port, "6900") << serverType;
        if (std::string(serverType) == "pk")
        {
            EXPECT_EQ(config.address, "1.2.3.4");
            EXPECT_TRUE(config.domain.empty());
        }
    }
}

TEST_F(ClientConfigTest, MissingFileKeepsDefaultsWithoutABox)
{
    Load("", false);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(g_serviceType, 0);
    EXPECT_EQ(g_serverType, 1);
    EXPECT_EQ(config.version, 29);
    EXPECT_EQ(config.launcherFile, "VelkarisTestLauncher");
    EXPECT_EQ(config.launcherHint, "Please run VelkarisTestLauncher");
}

TEST_F(ClientConfigTest, EtcInfoAddsLoadingScreensEventArchiveAndWeather)
{
    const std::string& ui = platform::AcpLiteral("유저인터페이스\\");
    files["sclientinfo.xml"] = "<clientinfo><servicetype>america</servicetype><servertype>local</servertype>"
                               "</clientinfo>";
    // A text table of the data folder: a line's text after its last '#' is no field, and
    // a map name's double-byte characters keep their trail bytes whatever they look like.
    ScopedDataFolder data;
    ASSERT_TRUE(data.Write("data\\etcinfo.txt", "loadingscreen#3#\r\nevent#1#\r\nweather#Varnholt#SNOW#\r\n"
                                                 "weather#\x81\x41Moor#Fog#\r\nunknown#x#dropped\r\n"));
    files[ui + "loading00.jpg"] = "x";
    files[ui + "loading02.jpg"] = "x";
    Load();
    EXPECT_EQ(config.loadingScreens, (std::vector<std::string>{ui + "loading00.jpg", ui + "loading02.jpg"}));
    EXPECT_EQ(paks, (std::vector<std::string>{"event.dpk"}));
    EXPECT_EQ(weather, (std::vector<std::string>{"varnholt=snow", "\x81\x41moor=fog"}));
    EXPECT_EQ(config.launcherFile, "VelkarisLocalLauncher");
}

TEST_F(ClientConfigTest, EtcInfoFieldsEndAtHashOnly)
{
    files["sclientinfo.xml"] = "<clientinfo><servicetype>america</servicetype><servertype>local</servertype>"
                               "</clientinfo>";
    ScopedDataFolder data;
    // The weather line lacks its closing '#': its last text is no field, so the pair is
    // the map and the next line's first field; a "//" inside a field is no comment.
    ASSERT_TRUE(data.Write("data\\etcinfo.txt", "weather#Ridge#Rain\r\nhttp://x#\r\n//weather#a#b#\r\n"));
    Load();
    EXPECT_EQ(weather, (std::vector<std::string>{"ridge=http://x"}));
}

TEST_F(ClientConfigTest, LanguageTable)
{
    struct Case
    {
        const char* service;
        int language, codePage;
    } cases[] = {{"china", 3, 936}, {"thai", 5, 874}, {"germany", 1, 0}, {"brazil", 6, 1252},
                 {"russia", 1, 1251}, {"vietnam", 7, 1258}, {"chile", 1, 1145}, {"uae", 11, 1256},
                 {"eu", 1, 0}};
    for (const Case& c : cases)
    {
        Fresh();
        files["sclientinfo.xml"] = std::string("<clientinfo><servicetype>") + c.service +
                                   "</servicetype><servertype>primary</servertype></clientinfo>";
        Load();
        EXPECT_EQ(config.languageId, c.language) << c.service;
        EXPECT_EQ(config.codePage, c.codePage) << c.service;
    }
}

// "passwordencrypt" switches the key login on, "passwordencrypt2" as well with its digest
// order; with the text "off" or "0" it turns the key login off; without it nothing is said.
TEST_F(ClientConfigTest, ThePasswordSwitchIsOnOffOrUnsaid)
{
    const struct
    {
        const char* element;
        bool on, on2, off;
    } cases[] = {
        {"", false, false, false},
        {"<passwordencrypt/>", true, false, false},
        {"<passwordencrypt>1</passwordencrypt>", true, false, false},
        {"<passwordencrypt>off</passwordencrypt>", false, false, true},
        {"<passwordencrypt>OFF</passwordencrypt>", false, false, true},
        {"<passwordencrypt>0</passwordencrypt>", false, false, true},
        {"<passwordencrypt2/>", true, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.element);
        Fresh();
        files["sclientinfo.xml"] = std::string("<clientinfo><servicetype>korea</servicetype>"
                                               "<servertype>primary</servertype>") +
                                   c.element + "<connection><address>1.2.3.4</address></connection></clientinfo>";
        Load();
        EXPECT_EQ(config.passwordEncrypt, c.on);
        EXPECT_EQ(config.passwordEncrypt2, c.on2);
        EXPECT_EQ(config.passwordEncryptOff, c.off);
    }
}

// The festival services light up only the map the client-info file names.
TEST_F(ClientConfigTest, TheFestivalMapIsTheOneTheFileNames)
{
    const struct
    {
        const char* element;
        const char* map;
    } cases[] = {{"", ""}, {"<festivalmap>lanternfair.rsw</festivalmap>", "lanternfair.rsw"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.element);
        Fresh();
        files["sclientinfo.xml"] = std::string("<clientinfo><servicetype>korea</servicetype>"
                                               "<servertype>primary</servertype>") +
                                   c.element + "<connection><address>1.2.3.4</address></connection></clientinfo>";
        Load();
        EXPECT_EQ(config.festivalMap, c.map);
    }
}
