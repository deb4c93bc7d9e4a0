#include "contents/WebJsonReader.h"

#include <cstdint>

namespace WebJsonReader
{

nlohmann::json ParseReply(const std::string& text)
{
    return nlohmann::json::parse(text, nullptr, false, true);
}

std::optional<int> ReplyType(const nlohmann::json& root)
{
    if (!root.is_object())
        return std::nullopt;
    const auto type = root.find("Type");
    if (type == root.end() || !type->is_number_integer())
        return std::nullopt;
    return Int(root, "Type", 0);
}

std::string JoinedSaveSections(const std::string& kept, const std::string& fresh)
{
    if (kept.empty())
        return fresh;
    if (fresh.empty())
        return kept;
    nlohmann::json joined = nlohmann::json::parse(kept, nullptr, false);
    const nlohmann::json newer = nlohmann::json::parse(fresh, nullptr, false);
    const auto keptData = joined.is_object() ? joined.find("data") : joined.end();
    const auto newData = newer.is_object() ? newer.find("data") : newer.end();
    if (!joined.is_object() || keptData == joined.end() || !keptData->is_object() || newData == newer.end() ||
        !newData->is_object())
        return fresh;
    keptData->update(*newData);
    return joined.dump(3, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<int> Int(const nlohmann::json& object, const char* member, int fallback)
{
    const auto it = object.find(member);
    if (it == object.end() || it->is_null())
        return fallback;
    if (!it->is_number_integer())
        return std::nullopt;
    const int64_t value = it->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace WebJsonReader
