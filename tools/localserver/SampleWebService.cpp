#include "tools/localserver/SampleWebService.h"

#include "platform/net/TcpSocket.h"
#include "tools/localserver/SampleEmblem.h"
#include "tools/localserver/SampleGuild.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace
{

using json = nlohmann::json;

std::string FieldOf(const SampleWebService::Fields& fields, const char* name)
{
    for (const auto& [key, value] : fields)
        if (key == name)
            return value;
    return std::string();
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The value of a header in the head of a request; empty when missing.
std::string HeaderOf(const std::string& head, const std::string& name)
{
    std::istringstream lines(head);
    std::string line;
    const std::string wanted = Lower(name) + ":";
    while (std::getline(lines, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (Lower(line.substr(0, wanted.size())) == wanted)
        {
            std::string value = line.substr(wanted.size());
            value.erase(0, value.find_first_not_of(' '));
            return value;
        }
    }
    return std::string();
}

bool SendAll(int sock, const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size())
    {
        const int n = platform::TcpSocket::Send(sock, bytes.data() + sent, static_cast<int>(bytes.size() - sent));
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Merges the members of a saved "data" object over what is stored: a saved section
// replaces the stored one.
// The made-up parties a world's board starts with: enough for three pages of ten, with
// every purpose and a spread of roles and level ranges.
json SeedPartyBoard()
{
    static const char* const leaders[] = {"Brannoc", "Ysolde",  "Mirrow",  "Tavish",  "Quenna",  "Orrin",
                                          "Seline",  "Dagmar",  "Fenwick", "Ilvara",  "Corvane", "Petrel",
                                          "Ashby",   "Nimue",   "Garrick", "Lisbet",  "Rowan",   "Thessa",
                                          "Ulric",   "Wynne",   "Kestrel", "Barrow",  "Elowen",  "Haskel"};
    static const char* const notes[] = {"slow and steady",  "need one more",   "evening run",
                                        "new players fine", "bring potions",   "quick clear",
                                        "chatty group",     "learning routes", "any job welcome"};
    json board = json::object();
    for (int i = 0; i < 24; ++i)
    {
        const uint32_t aid = 3100001u + static_cast<uint32_t>(i);
        const int low = 5 + (i * 7) % 60;
        board[std::to_string(aid)] = {{"CharName", leaders[i]},
                                      {"AID", aid},
                                      {"GID", 3200001u + static_cast<uint32_t>(i)},
                                      {"Tanker", i % 2},
                                      {"Healer", (i / 2) % 2},
                                      {"Dealer", i % 3 != 0 ? 1 : 0},
                                      {"Assist", i % 4 == 1 ? 1 : 0},
                                      {"MinLV", low},
                                      {"MaxLV", low + 10 + i % 20},
                                      {"Type", i % 7},
                                      {"Memo", notes[i % 9]}};
    }
    return board;
}

void Merge(json& stored, const json& saved)
{
    if (!stored.is_object())
        stored = json::object();
    if (saved.is_object())
        for (auto it = saved.begin(); it != saved.end(); ++it)
            stored[it.key()] = it.value();
}

// An emblem picture is at most this long, as the client takes it.
constexpr size_t kLargestEmblemBytes = 51200;

std::string ToHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char c : bytes)
    {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16));
    return bytes;
}

std::string SampleGuildId()
{
    return std::to_string(SampleGuild::kGuildId);
}

// The picture of a guild's emblem of that version: the last one uploaded, or the sample
// guild's own before any; empty when there is none.
std::string EmblemPicture(const json& store, const std::string& guild, const std::string& world,
                          const std::string& version)
{
    const auto images = store.find("emblemImages");
    if (images != store.end() && images->is_object())
    {
        const auto image = images->find(guild + "@" + world);
        if (image != images->end() && image->is_object() && (*image)["version"].is_number_integer() &&
            std::to_string((*image)["version"].get<int>()) == version && (*image)["hex"].is_string())
            return FromHex((*image)["hex"].get<std::string>());
    }
    if (guild == SampleGuildId() && version == std::to_string(SampleEmblem::kVersion))
    {
        const std::vector<uint8_t> picture = SampleEmblem::Picture();
        return std::string(picture.begin(), picture.end());
    }
    return std::string();
}

std::string JsonReply(int status, const json& body)
{
    const std::string text = body.dump(-1, ' ', false, json::error_handler_t::replace);
    return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") +
           "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
           std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + text;
}

std::string HtmlReply(int status, const std::string& html)
{
    return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") +
           "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(html.size()) +
           "\r\nConnection: close\r\n\r\n" + html;
}

std::string Redirect(const std::string& to)
{
    return "HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// A page of one colour all over, with its text and links; the colours are what a look at
// the screen tells the pages by.
std::string SamplePage(const char* title, const char* colour, const std::string& body, const std::string& script = "")
{
    return std::string("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + title +
           "</title><style>html,body{margin:0;height:100%}body{background:" + colour +
           ";font:20px sans-serif;color:#102030}a{display:block;margin:24px;padding:24px;background:#f4f4f4;"
           "color:#102030}</style></head><body><h1 style=\"margin:24px\">" + title + "</h1>" + body + "<script>" +
           script + "</script></body></html>";
}

// A value of a page address's query, its %XX and '+' decoded; empty when missing.
std::string QueryValue(const std::string& query, const std::string& name)
{
    std::istringstream pairs(query);
    for (std::string pair; std::getline(pairs, pair, '&');)
    {
        if (pair.compare(0, name.size() + 1, name + "=") != 0)
            continue;
        std::string value;
        for (size_t i = name.size() + 1; i < pair.size(); ++i)
        {
            if (pair[i] == '%' && i + 2 < pair.size() && std::isxdigit(static_cast<unsigned char>(pair[i + 1])) &&
                std::isxdigit(static_cast<unsigned char>(pair[i + 2])))
            {
                value += static_cast<char>(std::strtoul(pair.substr(i + 1, 2).c_str(), nullptr, 16));
                i += 2;
            }
            else
                value += pair[i] == '+' ? ' ' : pair[i];
        }
        return value;
    }
    return std::string();
}

} // namespace

std::string SampleWebService::Page(const std::string& target)
{
    const size_t mark = target.find('?');
    const std::string path = target.substr(0, mark);
    const std::string query = mark == std::string::npos ? std::string() : target.substr(mark + 1);
    if (path == "/twitter/user-auth")
    {
        // The social network's own sign-in is not at hand: the web token the login gave
        // stands for the player having signed in there, and the service sends the browser
        // on to its end page at once.
        bool signedIn = false;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_lines.push_back("web: GET " + path + " AID " + QueryValue(query, "AID"));
            signedIn = !m_token.empty() && QueryValue(query, "AuthToken") == m_token;
        }
        return Redirect(BaseAddress() + (signedIn ? "/success" : "/fail"));
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_lines.push_back("web: GET " + path);
    }
    const std::string base = BaseAddress();
    if (path == "/success")
        return HtmlReply(200, SamplePage("Signed in", kSignedInColour, "<p style=\"margin:24px\">You may close this window.</p>"));
    if (path == "/fail")
        return HtmlReply(200, SamplePage("Not signed in", kPageTypedColour, ""));
    if (path == "/sample" || path == "/sample/")
        return HtmlReply(200, SamplePage("Sample page", kPageColour,
                                         "<a id=\"second\" target=\"_blank\" href=\"" + base +
                                             "/sample/second\">The second page, in a new window</a><a href=\"" +
                                             base + "/sample/alert\">A page with an alert</a>",
                                         // A right click reaches the page, which says so by its colour;
                                         // the browser's own menu does not open over it.
                                         std::string("document.addEventListener('contextmenu',function(){"
                                                     "document.body.style.background='") +
                                             kRightClickedColour + "';});"));
    if (path == "/sample/second")
        return HtmlReply(200, SamplePage("Second page", kSecondPageColour,
                                         "<a href=\"" + base + "/sample/alert\">A page with an alert</a>"));
    if (path == "/sample/alert")
        return HtmlReply(200, SamplePage("Alert", "#808080", "<p id=\"said\" style=\"margin:24px\"></p>",
                                         // The page goes on (and takes its colour) once no box holds it.
                                         std::string("window.onload=function(){alert('An alert');"
                                                     "var c=confirm('A question');var p=prompt('A prompt','');"
                                                     "document.getElementById('said').textContent="
                                                     "'confirm '+c+', prompt '+p;document.body.style.background='") +
                                             kAlertedColour + "';};"));
    if (path == "/sample/typed")
        return HtmlReply(200, SamplePage("Typed page", kPageTypedColour, ""));
    return HtmlReply(404, SamplePage("Not here", "#ffffff", ""));
}

SampleWebService::SampleWebService(std::string token, std::filesystem::path store)
    : m_token(std::move(token)), m_storePath(std::move(store))
{
    std::ifstream in(m_storePath);
    if (in)
        m_store = json::parse(in, nullptr, false);
    if (!m_store.is_object())
        m_store = json::object();
    // The real service's port, on an address of the loopback of its own: several sample
    // worlds (the tests') run side by side. Only when none is free, any port.
    const unsigned start = static_cast<unsigned>(getpid());
    for (unsigned i = 0; i < kSignInAddressTries && !m_listener.IsOpen(); ++i)
    {
        const unsigned n = (start + i * 7919u) % (250u * 250u);
        m_listener.Listen(kSignInPort, "127.0." + std::to_string(n / 250 + 1) + "." + std::to_string(n % 250 + 2));
    }
    if (!m_listener.IsOpen())
        m_listener.Listen(0);
}

SampleWebService::~SampleWebService()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

std::string SampleWebService::BaseAddress() const
{
    return "http://" + m_listener.Address() + ":" + std::to_string(Port());
}

void SampleWebService::Start()
{
    if (Listening() && !m_thread.joinable())
        m_thread = std::thread([this] { Serve(); });
}

void SampleWebService::Serve()
{
    // A connection each at a time: a browser opens some it sends nothing on for a while.
    struct Connection
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Connection> connections;
    while (!m_stop)
    {
        for (auto it = connections.begin(); it != connections.end();)
            if (it->done->load())
            {
                it->thread.join();
                it = connections.erase(it);
            }
            else
                ++it;
        const int sock = m_listener.Accept(100);
        if (sock < 0)
            continue;
        auto done = std::make_shared<std::atomic<bool>>(false);
        connections.push_back({std::thread([this, sock, done] {
                                   ServeConnection(sock);
                                   platform::TcpSocket::Close(sock);
                                   done->store(true);
                               }),
                               done});
    }
    for (Connection& c : connections)
        c.thread.join();
}

void SampleWebService::ServeConnection(int sock)
{
    // One request per connection: the client makes a new connection for every post.
    constexpr size_t kMaxRequest = 1 << 20;
    std::string bytes;
    size_t headEnd = std::string::npos;
    bool continued = false;
    char buffer[4096];
    while (bytes.size() < kMaxRequest)
    {
        if (headEnd == std::string::npos)
            headEnd = bytes.find("\r\n\r\n");
        if (headEnd != std::string::npos)
        {
            const std::string head = bytes.substr(0, headEnd);
            const size_t length = std::strtoul(HeaderOf(head, "Content-Length").c_str(), nullptr, 10);
            if (!continued && Lower(HeaderOf(head, "Expect")) == "100-continue")
            {
                continued = true;
                if (!SendAll(sock, "HTTP/1.1 100 Continue\r\n\r\n"))
                    return;
            }
            if (bytes.size() >= headEnd + 4 + length)
            {
                const std::string body = bytes.substr(headEnd + 4, length);
                std::istringstream requestLine(head);
                std::string method, path;
                requestLine >> method >> path;
                // The base address may end in a slash: "//" counts as "/".
                for (size_t at; (at = path.find("//")) != std::string::npos;)
                    path.erase(at, 1);
                if (method == "POST" && path == "/emblem/download")
                {
                    // The picture itself is the answer; a guild or version without one
                    // is not found.
                    const Fields form = ParseForm(HeaderOf(head, "Content-Type"), body);
                    std::string picture;
                    {
                        std::lock_guard<std::mutex> lock(m_lock);
                        m_lines.push_back("web: " + path + " AID " + FieldOf(form, "AID"));
                        if (FieldOf(form, "AuthToken") == m_token)
                            picture = EmblemPicture(m_store, FieldOf(form, "GDID"),
                                                    FieldOf(form, "WorldName"), FieldOf(form, "Version"));
                    }
                    SendAll(sock, picture.empty() ? JsonReply(404, {{"Type", 0}})
                                                  : "HTTP/1.1 200 OK\r\nContent-Type: "
                                                    "application/octet-stream\r\nContent-Length: " +
                                                        std::to_string(picture.size()) +
                                                        "\r\nConnection: close\r\n\r\n" + picture);
                    return;
                }
                if (method == "GET")
                {
                    SendAll(sock, Page(path));
                    return;
                }
                const json reply = method == "POST" ? Answer(path, ParseForm(HeaderOf(head, "Content-Type"), body))
                                                    : json{{"Type", 0}};
                SendAll(sock, JsonReply(200, reply));
                return;
            }
        }
        if (platform::TcpListener::WaitReadable(sock, 3000) <= 0)
            return;
        const int n = platform::TcpSocket::Recv(sock, buffer, sizeof buffer);
        if (n <= 0)
            return;
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

SampleWebService::Fields SampleWebService::ParseForm(const std::string& contentType, const std::string& body)
{
    Fields fields;
    const size_t at = Lower(contentType).find("boundary=");
    if (at == std::string::npos)
        return fields;
    std::string boundary = contentType.substr(at + 9);
    boundary = boundary.substr(0, boundary.find(';'));
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    const std::string marker = "--" + boundary;
    size_t pos = body.find(marker);
    while (pos != std::string::npos)
    {
        pos += marker.size();
        if (body.compare(pos, 2, "--") == 0)
            break;
        const size_t headEnd = body.find("\r\n\r\n", pos);
        if (headEnd == std::string::npos)
            break;
        const size_t next = body.find("\r\n" + marker, headEnd + 4);
        if (next == std::string::npos)
            break;
        const std::string head = body.substr(pos, headEnd - pos);
        const std::string disposition = HeaderOf(head, "Content-Disposition");
        const size_t nameAt = disposition.find("name=\"");
        if (nameAt != std::string::npos)
        {
            const size_t nameEnd = disposition.find('"', nameAt + 6);
            fields.emplace_back(disposition.substr(nameAt + 6, nameEnd - nameAt - 6),
                                body.substr(headEnd + 4, next - headEnd - 4));
        }
        pos = next + 2;
    }
    return fields;
}

json SampleWebService::Answer(const std::string& path, const Fields& fields)
{
    const std::string aid = FieldOf(fields, "AID");
    std::lock_guard<std::mutex> lock(m_lock);
    m_lines.push_back("web: " + path + " AID " + aid);
    if (FieldOf(fields, "AuthToken") != m_token)
        return {{"Type", 0}};
    const std::string world = FieldOf(fields, "WorldName");
    const std::string account = aid + "@" + world;
    const std::string character = aid + "/" + FieldOf(fields, "GID") + "@" + world;
    const json saved = json::parse(FieldOf(fields, "data"), nullptr, false);
    const json savedData = saved.is_object() && saved.contains("data") ? saved["data"] : json();

    if (path == "/userconfig/load")
    {
        const json& accounts = m_store["accounts"];
        if (accounts.is_object() && accounts.contains(account))
            return {{"Type", 1}, {"data", accounts[account]}};
        return {{"Type", 2}};
    }
    if (path == "/userconfig/save")
    {
        Merge(m_store["accounts"][account], savedData);
        SaveStore();
        return {{"Type", 1}};
    }
    if (path == "/charconfig/load")
    {
        const json& characters = m_store["characters"];
        if (characters.is_object() && characters.contains(character))
            return {{"Type", 1}, {"data", characters[character]}};
        return {{"Type", 4}};
    }
    if (path == "/charconfig/save")
    {
        Merge(m_store["characters"][character], savedData);
        SaveStore();
        return {{"Type", 1}};
    }
    const std::string shop = character + "#" + FieldOf(fields, "Type");
    if (path == "/MerchantStore/load")
    {
        const json& shops = m_store["shops"];
        if (shops.is_object() && shops.contains(shop))
            return {{"Type", 1}, {"data", shops[shop]}};
        return {{"Type", 4}};
    }
    if (path == "/MerchantStore/save")
    {
        m_store["shops"][shop] = savedData;
        SaveStore();
        return {{"Type", 1}};
    }
    if (path == "/log/display")
        return {{"Type", 1}};
    if (path.rfind("/party/", 0) == 0)
        return AnswerPartyBoard(path, fields);
    if (path == "/emblem/upload")
    {
        // Every accepted image is the guild's next emblem version, and what the download
        // of that version answers; the sample guild's first upload follows its own emblem.
        const std::string guild = FieldOf(fields, "GDID");
        const std::string image = FieldOf(fields, "Img");
        if (image.empty() || image.size() > kLargestEmblemBytes)
            return {{"Type", 0}};
        json& version = m_store["emblems"][guild + "@" + world];
        const int first = guild == SampleGuildId() ? SampleEmblem::kVersion + 1 : 1;
        version = version.is_number_integer() ? version.get<int>() + 1 : first;
        m_store["emblemImages"][guild + "@" + world] = {{"version", version}, {"hex", ToHex(image)}};
        SaveStore();
        return {{"Type", 1}, {"version", version}};
    }
    if (path == "/twitter/upload")
        return {{"Type", 1}};
    return {{"Type", 0}};
}

json SampleWebService::AnswerPartyBoard(const std::string& path, const Fields& fields)
{
    constexpr size_t kPageRows = 10;
    const std::string aid = FieldOf(fields, "AID");
    json& board = m_store["party"][FieldOf(fields, "WorldName")];
    if (!board.is_object())
        board = SeedPartyBoard();
    auto number = [&](const char* name, int fallback) {
        const std::string text = FieldOf(fields, name);
        return text.empty() ? fallback : std::atoi(text.c_str());
    };
    if (path == "/party/add")
    {
        board[aid] = {{"CharName", FieldOf(fields, "CharName")}, {"AID", std::stoul("0" + aid)},
                      {"GID", std::stoul("0" + FieldOf(fields, "GID"))}, {"Tanker", number("Tanker", 0)},
                      {"Healer", number("Healer", 0)}, {"Dealer", number("Dealer", 0)},
                      {"Assist", number("Assist", 0)}, {"MinLV", number("MinLV", 0)},
                      {"MaxLV", number("MaxLV", 999)}, {"Type", number("Type", 0)}, {"Memo", FieldOf(fields, "Memo")}};
        SaveStore();
        return {{"Type", 1}};
    }
    if (path == "/party/del")
    {
        // Only the owner withdraws an entry.
        if (FieldOf(fields, "MasterAID") != aid || !board.contains(aid))
            return {{"Type", 2}};
        board.erase(aid);
        SaveStore();
        return {{"Type", 1}};
    }
    if (path == "/party/get")
        return {{"Type", 1}, {"data", board.contains(aid) ? board[aid] : json()}};
    if (path == "/party/info")
    {
        const std::string query = FieldOf(fields, "QueryAID");
        json data = json::array();
        if (board.contains(query))
            data.push_back(board[query]);
        return {{"Type", 1}, {"data", data}};
    }
    if (path == "/party/change")
        return {{"Type", 1}};
    if (path != "/party/list" && path != "/party/search")
        return {{"Type", 0}};
    const bool search = path == "/party/search";
    std::vector<json> rows;
    for (const auto& [owner, entry] : board.items())
    {
        if (search)
        {
            const int minLevel = number("MinLV", 0);
            const int maxLevel = number("MaxLV", 999);
            if (entry.value("MaxLV", 999) < minLevel || entry.value("MinLV", 0) > maxLevel)
                continue;
            bool roleMissing = false;
            for (const char* role : {"Tanker", "Healer", "Dealer", "Assist"})
                if (number(role, 0) != 0 && entry.value(role, 0) == 0)
                    roleMissing = true;
            if (roleMissing || (number("Type", 0) != 0 && entry.value("Type", 0) != number("Type", 0)))
                continue;
            const std::string memo = FieldOf(fields, "Memo");
            if (!memo.empty() && entry.value("Memo", std::string()).find(memo) == std::string::npos)
                continue;
        }
        rows.push_back(entry);
    }
    const size_t pages = std::max<size_t>(1, (rows.size() + kPageRows - 1) / kPageRows);
    const size_t page = static_cast<size_t>(std::clamp(number("page", 1), 1, static_cast<int>(pages)));
    json data = json::array();
    for (size_t i = (page - 1) * kPageRows; i < rows.size() && i < page * kPageRows; ++i)
        data.push_back(rows[i]);
    return {{"Type", 1}, {"totalPage", pages}, {"data", data}};
}

std::vector<std::string> SampleWebService::TakeRequests()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return std::exchange(m_lines, {});
}

void SampleWebService::SaveStore()
{
    if (m_storePath.empty())
        return;
    const std::filesystem::path temp = m_storePath.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << m_store.dump(2, ' ', false, json::error_handler_t::replace);
        if (!out.flush())
            return;
    }
    std::error_code ec;
    std::filesystem::rename(temp, m_storePath, ec);
}
