#include "app/login/LoginConfig.h"

#include "app/CClientConfig.h"
#include "foundation/text/XmlNode.h"

namespace
{

std::string ChildText(XmlNode* element, const char* name)
{
    XmlNode* child = element->FindChild(name);
    return child ? child->GetText() : std::string();
}

LoginConfig::ServerListEntry ReadEntry(XmlNode* element)
{
    LoginConfig::ServerListEntry e;
    e.display = ChildText(element, "display");
    e.desc = ChildText(element, "desc");
    e.balloon = ChildText(element, "balloon");
    return e;
}

void CopyAddresses(LoginConfig& config)
{
    config.accountIp = g_clientConfig.address;
    config.accountPort = g_clientConfig.port;
    config.accountDomain = g_clientConfig.domain;
    config.agencyAddress = g_clientConfig.agencyAddress;
    config.version = static_cast<uint32_t>(g_clientConfig.version);
    config.hideAccountList = g_clientConfig.hideAccountList;
    config.passwordEncrypt = g_clientConfig.passwordEncrypt;
    config.passwordEncrypt2 = g_clientConfig.passwordEncrypt2;
    config.allowPlainPassword = g_clientConfig.passwordEncryptOff;
}

} // namespace

void LoginConfig::LoadFromClientConfig()
{
    CopyAddresses(*this);
    connections.clear();
    XmlNode* root = g_clientConfig.GetClientInfoRoot();
    hasClientInfo = root != nullptr;
    for (XmlNode* c = root ? root->FindChild("connection") : nullptr; c; c = c->FindNext("connection"))
    {
        ServerListEntry entry = ReadEntry(c);
        for (XmlNode* sub = c->FindChild("subconnection"); sub; sub = sub->FindNext("subconnection"))
            entry.subs.push_back(ReadEntry(sub));
        connections.push_back(entry);
    }
    readConnection = [this](int account, int sub) {
        if (sub < 0)
            g_clientConfig.ReadConnection(account);
        else
            g_clientConfig.ReadConnection(account, sub);
        CopyAddresses(*this);
    };
}
