#include "app/CClientConfig.h"
#include "foundation/crypto/CLoginCipherKey.h"
#include "foundation/file/CCommonObject.h"
#include "foundation/file/CFile.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/shell/ErrorBox.h"
#include "foundation/text/AsciiCase.h"
#include "foundation/text/XmlDocument.h"

#include "platform/text/CodePage.h"
#include "platform/text/Random.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

CClientConfig g_clientConfig;

namespace
{

struct NamedType
{
    const char* name;
    int value;
};

constexpr NamedType kServiceTypes[] = {
    {"korea", 0},      {"america", 1},    {"japan", 2},      {"china", 3},    {"taiwan", 4},
    {"thai", 5},       {"indonesia", 6},  {"philippine", 7}, {"malaysia", 8}, {"singapore", 9},
    {"germany", 10},   {"india", 11},     {"brazil", 12},    {"australia", 13}, {"russia", 14},
    {"vietnam", 15},   {"chile", 17},     {"france", 18},    {"uae", 19},     {"eu", 20},
};

constexpr NamedType kServerTypes[] = {{"primary", 0}, {"zivrak", 1}, {"local", 2}, {"pk", 5}};

// Built-in connection values of service type 0, by edition.
constexpr const char* kPrimaryHost = "login.velkaris.example";
constexpr const char* kDevHost = "dev-login.velkaris.example";
constexpr const char* kTestHost = "test-login.velkaris.example";
constexpr const char* kQualityHost = "qa-login.velkaris.example";
constexpr const char* kLocalHost = "127.0.0.1";
constexpr const char* kRegistrationPage = "https://www.velkaris.example/join";

bool LoadDataFile(const std::string& name, std::string& bytes)
{
    if (g_shellHooks.files.load)
        return g_shellHooks.files.load(name, bytes);
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool FileExists(const std::string& name)
{
    if (g_shellHooks.resources.exists)
        return g_shellHooks.resources.exists(name);
    std::string bytes;
    return LoadDataFile(name, bytes);
}

int ConfigToInt(const std::string& s)
{
    return static_cast<int>(std::strtol(s.c_str(), nullptr, 10));
}

std::string LowerAscii(std::string s)
{
    ToLowerAscii(s);
    return s;
}

std::vector<int> ReadIdList(XmlNode* list)
{
    std::vector<int> ids;
    if (!list)
        return ids;
    for (XmlNode* n = list->FindChild("admin"); n; n = n->FindNext("admin"))
        ids.push_back(ConfigToInt(n->GetText()));
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

int CClientConfig::ServiceTypeByName(const std::string& name)
{
    for (const NamedType& t : kServiceTypes)
        if (name == t.name)
            return t.value;
    return -1;
}

int CClientConfig::ServerTypeByName(const std::string& name)
{
    for (const NamedType& t : kServerTypes)
        if (name == t.name)
            return t.value;
    return -1;
}

XmlNode* CClientConfig::GetClientInfoRoot() const
{
    return g_xmlDocument.FindChild("clientinfo");
}

bool CClientConfig::IsAdminAid(int accountId) const
{
    return std::binary_search(adminAids.begin(), adminAids.end(), accountId);
}

bool CClientConfig::IsYellowAid(int accountId) const
{
    return std::binary_search(yellowAids.begin(), yellowAids.end(), accountId);
}

std::string CClientConfig::GetLicenceText() const
{
    // The name is a data file's, so "..\\licence.txt" lies beside the program.
    CFile file;
    if (licenceFile.empty() || !file.Open(licenceFile.c_str(), CFile::kModeRead, true, false))
        return std::string();
    return std::string(file.GetBuffer(), file.GetSize());
}

void CClientConfig::SetNameBalloonFlags(bool a, bool b)
{
    if (g_serviceType == 0 || g_serviceType == 6 || g_serviceType == 10 || g_serviceType == 12)
    {
        nameBalloonA = a;
        nameBalloonB = b;
    }
}

void CClientConfig::ReadNamedType(XmlNode* element, const char* tag, int (*byName)(const std::string&),
                                  const std::string& label, int& out) const
{
    if (XmlNode* n = element->FindChild(tag))
    {
        const int type = byName(n->GetText());
        if (type < 0)
            ShowErrorBox((label + " Error !!").c_str());
        else
            out = type;
    }
    else if (!m_typesReadOnce)
        ShowErrorBox(("No " + label + " !!").c_str());
}

void CClientConfig::ReadClientInfoTypes(XmlNode* element)
{
    ReadNamedType(element, "servicetype", ServiceTypeByName, "ServiceType", g_serviceType);
    ReadNamedType(element, "servertype", ServerTypeByName, "ServerType", g_serverType);
    m_typesReadOnce = true;

    hideAccountList = hideAccountList || element->FindChild("hideaccountlist");
    // "passwordencrypt" switches the key-based login on; with the text "off" (or "0") it
    // says that the account server takes the password itself.
    if (XmlNode* encrypt = element->FindChild("passwordencrypt"))
    {
        const std::string word = LowerAscii(encrypt->GetText());
        passwordEncryptOff = word == "off" || word == "0";
        passwordEncrypt = !passwordEncryptOff;
    }
    if (element->FindChild("passwordencrypt2"))
    {
        passwordEncrypt = passwordEncrypt2 = true;
        passwordEncryptOff = false;
    }
    extendedSlot = extendedSlot || element->FindChild("extendedslot");
    readFolder = readFolder || element->FindChild("readfolder");

    if (XmlNode* loading = element->FindChild("loading"))
    {
        const std::string& folder = platform::AcpLiteral("유저인터페이스\\");
        for (XmlNode* image = loading->FindChild("image"); image; image = image->FindNext("image"))
            loadingScreens.push_back(folder + image->GetText());
    }
    if (XmlNode* page = element->FindChild("viewhomepage"))
        exitWebPage = page->GetText().substr(0, 255);
    if (XmlNode* hash = element->FindChild("launcherupdatehash"))
        launcherUpdateHash = LowerAscii(hash->GetText());
    if (XmlNode* festival = element->FindChild("festivalmap"))
        festivalMap = festival->GetText().substr(0, 39);
    if (XmlNode* cipher = element->FindChild("logincipher"))
        ReadLoginCipherKey(cipher);
}

void CClientConfig::ReadLoginCipherKey(XmlNode* element)
{
    XmlNode* key = element->FindChild("key");
    XmlNode* chain = element->FindChild("chain");
    // A damaged key would make every login fail with a wrong password: say so, and keep
    // the key in force.
    if (!key || !chain || !CLoginCipherKey::SetFromHex(key->GetText(), chain->GetText()))
        ShowErrorBox("LoginCipher Error !!");
}

void CClientConfig::ReadConnectionElement(XmlNode* element)
{
    ReadClientInfoTypes(element);
    if (XmlNode* n = element->FindChild("address"))
        address = n->GetText();
    if (XmlNode* n = element->FindChild("port"))
        port = n->GetText();
    if (XmlNode* n = element->FindChild("domain"))
        domain = n->GetText();
    if (XmlNode* n = element->FindChild("registrationweb"))
        registrationWeb = n->GetText();
    if (XmlNode* n = element->FindChild("version"))
        version = ConfigToInt(n->GetText());
    if (XmlNode* n = element->FindChild("langtype"))
        g_serviceType = ConfigToInt(n->GetText());
    if (XmlNode* keypad = element->FindChild("keypad"))
    {
        XmlNode* multiplier = keypad->FindChild("multiplier");
        XmlNode* addend = keypad->FindChild("addend");
        keypadConstants = multiplier && addend;
        if (keypadConstants)
        {
            keypadMultiplier = static_cast<uint32_t>(std::strtoul(multiplier->GetText().c_str(), nullptr, 10));
            keypadAddend = static_cast<uint32_t>(std::strtoul(addend->GetText().c_str(), nullptr, 10));
        }
    }
    adminAids = ReadIdList(element->FindChild("aid"));
    if (XmlNode* list = element->FindChild("privilegeaccounts"))
    {
        privilegeAids.clear();
        for (XmlNode* n = list->FindChild("account"); n && privilegeAids.size() < kPrivilegeAccounts;
             n = n->FindNext("account"))
            privilegeAids.push_back(ConfigToInt(n->GetText()));
    }
    XmlNode* yellow = element->FindChild("yellow");
    yellowAids = yellow ? ReadIdList(yellow) : adminAids;
}

void CClientConfig::ReadConnection(int index)
{
    XmlNode* root = GetClientInfoRoot();
    if (!root)
        return;
    XmlNode* connection = root->FindChild("connection");
    for (int i = 0; connection && i < index; ++i)
        connection = connection->FindNext("connection");
    if (!connection)
        return;
    ReadConnectionElement(connection);
    SelectLanguage();
}

void CClientConfig::ReadConnection(int index, int subIndex)
{
    XmlNode* root = GetClientInfoRoot();
    if (!root)
        return;
    XmlNode* connection = root->FindChild("connection");
    for (int i = 0; connection && i < index; ++i)
        connection = connection->FindNext("connection");
    if (!connection)
        return;
    XmlNode* sub = connection->FindChild("subconnection");
    if (!sub)
    {
        ReadConnection(index);
        return;
    }
    for (int i = 0; sub && i < subIndex; ++i)
        sub = sub->FindNext("subconnection");
    if (!sub)
        return;
    ReadConnectionElement(sub);
    SelectLanguage();
}

void CClientConfig::SelectLanguage()
{
    struct Row
    {
        int service, language, codePage, multi; // multi -1: unchanged
    };
    static const Row kRows[] = {
        {0, 0, 949, -1},  {2, 2, 932, -1},  {3, 3, 936, -1}, {4, 4, 950, -1},  {5, 5, 874, -1},
        {10, 1, 0, 1},    {11, 1, 0, 0},    {12, 6, 1252, 0}, {18, 6, 1252, 0}, {14, 1, 1251, 0},
        {15, 7, 1258, 0}, {17, 1, 1145, 0}, {19, 11, 1256, -1},
    };
    languageId = 1;
    codePage = 0;
    bool found = false;
    for (const Row& r : kRows)
    {
        if (r.service != g_serviceType)
            continue;
        languageId = r.language;
        codePage = r.codePage;
        if (r.multi >= 0)
            multiLanguage = r.multi != 0;
        found = true;
        break;
    }
    if (!found && (g_serviceType == 16 || g_serviceType > 20 || g_serviceType < 0))
        ShowErrorBox("no language setting !!!");
    if (g_shellHooks.language.select)
        g_shellHooks.language.select(languageId, codePage, g_serviceType);
}

void CClientConfig::BuildLoadingScreens(int count)
{
    const std::string& folder = platform::AcpLiteral("유저인터페이스\\");
    for (int i = 0; i < count; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof name, "loading%02d.jpg", i);
        const std::string path = folder + name;
        if (FileExists(path))
            loadingScreens.push_back(path);
    }
}

void CClientConfig::ReadEtcInfo()
{
    CCommonObject table;
    std::vector<char*> fields;
    if (!table.ReadTextTable(fields, "etcinfo.txt", 0))
        return;
    for (size_t i = 0; i < fields.size(); ++i)
    {
        const std::string f = fields[i];
        if (f == "loadingscreen" && i + 1 < fields.size())
        {
            const int n = ConfigToInt(fields[++i]);
            if (n > 0)
                BuildLoadingScreens(std::min(n, 100));
        }
        else if (f == "event" && i + 1 < fields.size())
        {
            if (ConfigToInt(fields[++i]) > 0 && g_shellHooks.files.addPak)
                g_shellHooks.files.addPak("event.dpk");
        }
        else if (f == "weather" && i + 2 < fields.size())
        {
            const std::string map = LowerAscii(fields[i + 1]);
            const std::string weather = LowerAscii(fields[i + 2]);
            i += 2;
            if (g_shellHooks.world.addMapWeather)
                g_shellHooks.world.addMapWeather(map, weather);
        }
    }
}

void CClientConfig::ApplyServiceDefaults(const std::string& edition, bool accountFileGiven)
{
    if (g_serviceType > 20 || g_serviceType == 16 || g_serviceType < 0)
        ShowErrorBox("Unknown ServiceType !!!");
    if (g_serviceType == 0)
    {
        if (GetClientInfoRoot())
            ReadConnection(0);
        if (!accountFileGiven)
        {
            port = "6900";
            registrationWeb = kRegistrationPage;
            extendedSlot = true;
            domain.clear();
            // The built-in connection brings its own account lists, for every server type.
            adminAids.clear();
            yellowAids.clear();
            const bool dev = edition.find("Dev") != std::string::npos;
            const bool quality = edition.find("QmZivrak") != std::string::npos;
            char agency[129];
            switch (g_serverType)
            {
            case 0:
                version = 19;
                address = dev ? kDevHost : kPrimaryHost;
                domain = address + ":6900";
                std::snprintf(agency, sizeof agency, "%s:%d", dev ? "agency-dev.velkaris.example" : "agency.velkaris.example",
                              dev ? 6956 + platform::Random::Next() % 3 : 6956);
                agencyAddress = agency;
                break;
            case 1:
                version = 29;
                address = quality ? kQualityHost : kTestHost;
                domain = address + ":6900";
                agencyAddress = quality ? "agency-qa.velkaris.example:6956" : "agency-test.velkaris.example:6956";
                break;
            case 2:
                version = 14;
                address = kLocalHost;
                break;
            default:
                break;
            }
        }
    }
    else
        ReadConnection(0);
    SelectLanguage();
}

bool CClientConfig::LoadClientInfo(const char* fileName, const std::string& edition, bool accountFileGiven)
{
    std::string text;
    clientInfoError.clear();
    CLoginCipherKey::ResetToDefault();
    if (fileName && LoadDataFile(fileName, text))
    {
        g_xmlDocument.Parse(text.data(), text.data() + text.size());
        const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
        if (!blank && !GetClientInfoRoot())
            clientInfoError = std::string("The client information file ") + fileName +
                              " is damaged: it has no \"clientinfo\" element.";
        else if (!blank && !g_xmlDocument.Unclosed().empty())
            clientInfoError = std::string("The client information file ") + fileName + " is damaged: the element \"" +
                              g_xmlDocument.Unclosed() + "\" has no end (the file is cut short).";
        if (!clientInfoError.empty())
            return false;
    }

    if (XmlNode* root = GetClientInfoRoot())
        ReadClientInfoTypes(root);
    ReadEtcInfo();
    if (loadingScreens.empty())
    {
        int count = 1;
        switch (g_serviceType)
        {
        case 0:
            count = 7;
            break;
        case 1:
            count = 12;
            break;
        case 3:
            count = 4;
            break;
        case 5:
        case 7:
            count = 8;
            break;
        case 6:
            count = 9;
            break;
        default:
            break;
        }
        BuildLoadingScreens(count);
    }
    ApplyServiceDefaults(edition, accountFileGiven);
    // The sign-in server has no place in the client-info file; the local test servers name
    // theirs through the environment ("host:port"), the built-in address stays the default.
    if (const char* agency = std::getenv("VELKARIS_AGENCY"); agency && *agency)
        agencyAddress = std::string(agency).substr(0, 128);

    const bool bigBalloons = g_serviceType == 0 || g_serviceType == 6;
    nameBalloonA = nameBalloonB = bigBalloons;
    nameBalloonFontHeight = bigBalloons ? 13 : 12;

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    startupRandom = local.tm_sec % 4;

    licenceFile = "..\\licence.txt";
    registryKey = "Software\\Orbanet Soft\\Velkaris Quil";
    windowTitle = "Velkaris : Quil";

    const char* launcher;
    if (g_serverType == 1 && edition.find("QmZivrak") != std::string::npos)
        launcher = "VelkarisQualityLauncher";
    else if (g_serverType == 1)
        launcher = "VelkarisTestLauncher";
    else if (g_serverType == 2)
        launcher = "VelkarisLocalLauncher";
    else if (edition.find("Dev") != std::string::npos)
        launcher = "VelkarisDevLauncher";
    else
        launcher = "VelkarisLauncher";
    launcherFile = launcher;
    updateFile = std::string(launcher) + ".update";
    launcherHint = "Please run " + launcherFile;
    if (g_shellHooks.files.setReadFolder)
        g_shellHooks.files.setReadFolder(readFolder);
    return true;
}
