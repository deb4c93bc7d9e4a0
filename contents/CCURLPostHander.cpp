#include "contents/CCURLPostHander.h"

CCURLPostHander::CCURLPostHander(const std::string& address) : m_post(address) {}

int CCURLPostHander::AddFormField(const std::string& name, const std::string& value, int valueOption)
{
    if (name == "AuthToken")
        m_post.SetCarriesSecret(true);
    return m_post.AddFormField(name, value, valueOption == kFile);
}

int CCURLPostHander::Perform() { return m_post.Perform(); }

int CCURLPostHander::Post(const std::string& address, const Fields& fields, std::string* reply)
{
    CCURLPostHander post(address);
    for (const auto& [name, value] : fields)
        post.AddFormField(name, value);
    const int result = post.Perform();
    if (result == 0 && reply)
        *reply = post.GetResponse();
    return result;
}
