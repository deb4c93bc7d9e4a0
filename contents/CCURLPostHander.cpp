#include "contents/CCURLPostHander.h"

#include "contents/WebJsonReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

CCURLPostHander::CCURLPostHander(const std::string& address) : m_post(address) {}

int CCURLPostHander::AddFormField(const std::string& name, const std::string& value, int valueOption)
{
    if (name == "AuthToken")
        m_post.SetCarriesSecret(true);
    if (valueOption != kFile)
        return m_post.AddFormField(name, value, false);
    // The client names its files with backslashes ("emblem\guild.bmp"); the system opens
    // them by the same path with slashes.
    std::string path = value;
    std::replace(path.begin(), path.end(), '\\', '/');
    return m_post.AddFormField(name, path, true);
}

int CCURLPostHander::Perform() { return m_post.Perform(); }

std::string CCURLPostHander::PostStored(const std::string& address, const Fields& fields)
{
    CCURLPostHander post(address);
    for (const auto& [name, value] : fields)
        post.AddFormField(name, value);
    const int result = post.Perform();
    if (result != 0)
        return "the web service did not answer (transfer error " + std::to_string(result) + ")";
    const long status = post.GetResponseCode();
    if (status != 200)
        return "the web service answered with status " + std::to_string(status);
    const nlohmann::json root = nlohmann::json::parse(post.GetResponse(), nullptr, false);
    if (WebJsonReader::ReplyType(root) != 1)
        return "the web service did not confirm the save";
    return std::string();
}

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
