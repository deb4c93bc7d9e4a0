#pragma once

#include "platform/net/TcpListener.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The web service of the sample servers, on port 3000 of a free loopback address (as the
// real one, whose sign-in the client recognises by that port): the multipart POSTs of the
// client's web requests, answered as the real service answers them. It keeps each
// account's settings, each character's record and each merchant store list in a JSON file
// of the data folder, so that what one run saves the next one loads. Every request needs
// the web token the account server handed out; one without it is refused with
// {"Type": 0}. It also serves pages to the client's browser windows: the social network
// sign-in ("/twitter/user-auth", which sends the browser on to "/success" with the right
// token, else to "/fail") and a few sample pages under "/sample/" ("/web <base>/sample/").
class SampleWebService
{
public:
    static constexpr uint16_t kSignInPort = 3000;
    static constexpr unsigned kSignInAddressTries = 64;
    // The sample pages' colours.
    static constexpr const char* kPageColour = "#2890dc";
    static constexpr const char* kRightClickedColour = "#dc7828";
    static constexpr const char* kSecondPageColour = "#e6c828";
    static constexpr const char* kAlertedColour = "#963cc8";
    static constexpr const char* kPageTypedColour = "#c8283c";
    static constexpr const char* kSignedInColour = "#3cb45a";

    // The form of one request.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    SampleWebService(std::string token, std::filesystem::path store);
    ~SampleWebService();
    SampleWebService(const SampleWebService&) = delete;
    SampleWebService& operator=(const SampleWebService&) = delete;

    bool Listening() const { return m_listener.IsOpen(); }
    uint16_t Port() const { return m_listener.Port(); }
    std::string BaseAddress() const;
    void Start();

    // The reply to one request (status 200 with this JSON body).
    nlohmann::json Answer(const std::string& path, const Fields& fields);
    // The whole HTTP reply to a page asked for (a GET of the path and query).
    std::string Page(const std::string& target);
    // "web: <path> AID <n>" per request since the last call.
    std::vector<std::string> TakeRequests();

    // The form fields of a multipart body, in order; empty when it is not one.
    static Fields ParseForm(const std::string& contentType, const std::string& body);

private:
    void Serve();
    void ServeConnection(int sock);
    void SaveStore();
    // The party board: entries per world keyed by their master's account id; m_lock held.
    nlohmann::json AnswerPartyBoard(const std::string& path, const Fields& fields);

    std::string m_token;
    std::filesystem::path m_storePath;
    platform::TcpListener m_listener;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    nlohmann::json m_store;           // guarded by m_lock
    std::vector<std::string> m_lines; // guarded by m_lock
};
