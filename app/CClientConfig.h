#pragma once

#include <cstdint>
#include <string>
#include <vector>

class XmlNode;
class CCommandLine;

// The client information: service and server type, account-server address, language,
// switches, account lists and loading screens, read from the client-info XML and
// "etcinfo.txt", plus the names derived from them (registry key, window title,
// launcher files). One object, g_clientConfig, lives for the whole run.
class CClientConfig
{
public:
    // Reads everything; edition and account-file flag come from the command line.
    // False, with clientInfoError naming the file and what is wrong, when the file is
    // there but damaged (cut short, or without its "clientinfo" element); a missing or
    // empty file takes the built-in defaults.
    bool LoadClientInfo(const char* fileName, const std::string& edition, bool accountFileGiven);
    void ReadConnection(int index);
    void ReadConnection(int index, int subIndex);
    XmlNode* GetClientInfoRoot() const;
    // Display only: the servers decide what an account may do.
    bool IsAdminAid(int accountId) const;
    bool IsYellowAid(int accountId) const;
    int GetSpecialNameColor() const { return 0; }
    // The text of the licence file, which the player agrees to before the login; empty
    // when the file is missing.
    std::string GetLicenceText() const;
    void SetNameBalloonFlags(bool a, bool b);

    // Service type by name; -1 for a name outside the table.
    static int ServiceTypeByName(const std::string& name);
    static int ServerTypeByName(const std::string& name);

    // Values.
    std::string clientInfoError;
    int languageId = 0;
    int codePage = 0;
    bool multiLanguage = false;
    std::string address, port, domain, registrationWeb;
    int version = 0;
    std::vector<int> adminAids, yellowAids;
    // The deployment's accounts with special features, in order ("privilegeaccounts" of
    // the connection, at most four "account" ids): the first may use feature 5, the
    // second and third features 2 and 1, the fourth feature 1. None by default.
    std::vector<int> privilegeAids;
    static constexpr size_t kPrivilegeAccounts = 4;
    // The second-password keypad's generator constants, which the account's server shares
    // ("keypad" of the connection: "multiplier" and "addend"); without them the keypad
    // keeps the digits in order.
    bool keypadConstants = false;
    uint32_t keypadMultiplier = 0;
    uint32_t keypadAddend = 0;
    std::string agencyAddress;
    bool hideAccountList = false;
    bool passwordEncrypt = false;
    bool passwordEncrypt2 = false;
    // "passwordencrypt" said "off": the logins that carry the password itself may send it.
    bool passwordEncryptOff = false;
    bool extendedSlot = false;
    bool readFolder = false;
    std::vector<std::string> loadingScreens;
    std::string exitWebPage;
    bool nameBalloonA = false, nameBalloonB = false;
    int nameBalloonFontHeight = 12;
    int startupRandom = 0;
    std::string licenceFile;
    std::string registryKey;
    std::string windowTitle;
    std::string launcherFile, updateFile, launcherHint;
    // SHA-256 (hex) the launcher update file must have to be applied; empty refuses
    // every update.
    std::string launcherUpdateHash;
    // The map ("<name>.rsw") whose arrival the festival services light up around the
    // player; empty lights none.
    std::string festivalMap;

private:
    void ReadClientInfoTypes(XmlNode* element);
    // "logincipher" with "key" and "chain" (32 hexadecimal digits each): the key material
    // login data is enciphered with; without it the built-in key stays.
    void ReadLoginCipherKey(XmlNode* element);
    // A type named by an element's text: a name byName does not know, and before the
    // first read a missing element, are reported with the label.
    void ReadNamedType(XmlNode* element, const char* tag, int (*byName)(const std::string&),
                       const std::string& label, int& out) const;
    void ReadConnectionElement(XmlNode* element);
    void ApplyServiceDefaults(const std::string& edition, bool accountFileGiven);
    void SelectLanguage();
    void ReadEtcInfo();
    void BuildLoadingScreens(int count);

    bool m_typesReadOnce = false;
};

extern CClientConfig g_clientConfig;
