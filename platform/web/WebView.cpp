#include "platform/web/WebView.h"

#include "platform/web/WebEngine.h"
#include "platform/web/WebKitLibrary.h"

#include <algorithm>
#include <vector>

namespace platform
{

struct WebView::State
{
    enum class Event
    {
        NewWindow,
        Close,
        AddressEntered,
        Activated,
        Failed,
    };
    struct Pending
    {
        Event event = Event::Activated;
        std::string text;
    };

    const WebKitLibrary* lib = nullptr;
    uint64_t serial = 0;
    GtkWidget* window = nullptr;
    GtkWidget* entry = nullptr;
    GtkWidget* view = nullptr;
    // The owner as the engine's display knows it, held while the window is in or over it.
    GdkWindow* owner = nullptr;
    unsigned long handle = 0;
    bool loadFailed = false;
    // The address asked last, until its load starts. A page whose process no longer
    // answers (a script that never ends) never starts it: the process is ended and the
    // address asked again of a new one.
    std::string asked;
    bool ending = false;
    Requests requests;
    std::vector<Pending> pending;

    void Post(Event event, std::string text = std::string())
    {
        // The pointer moving about the window says the same thing many times a frame.
        if (event == Event::Activated && !pending.empty() && pending.back().event == Event::Activated)
            return;
        Pending& p = pending.emplace_back();
        p.event = event;
        p.text = std::move(text);
    }

    // Hands the requests of the last engine run over; one of them may destroy the window,
    // so nothing of it is touched after a request unless it is still enlisted.
    static void Deliver(State* state)
    {
        if (state->pending.empty())
            return;
        const uint64_t serial = state->serial;
        const std::vector<Pending> events = std::move(state->pending);
        state->pending.clear();
        const Requests requests = state->requests;
        for (const Pending& p : events)
        {
            if (!WebEngine::Enlisted(serial))
                return;
            switch (p.event)
            {
            case Event::NewWindow:
                if (requests.newWindow)
                    requests.newWindow(p.text);
                break;
            case Event::Close:
                if (requests.close)
                    requests.close();
                break;
            case Event::AddressEntered:
                if (requests.addressEntered)
                    requests.addressEntered(p.text);
                break;
            case Event::Activated:
                if (requests.activated)
                    requests.activated();
                break;
            case Event::Failed:
                if (requests.failed)
                    requests.failed(p.text);
                break;
            }
        }
    }

    static State* Of(gpointer data) { return static_cast<State*>(data); }

    static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data)
    {
        Of(data)->Post(Event::Close);
        return TRUE; // the owner destroys the window
    }

    static gboolean OnPointer(GtkWidget*, GdkEvent*, gpointer data)
    {
        Of(data)->Post(Event::Activated);
        return FALSE;
    }

    static void OnAddressEntered(GtkEntry* entry, gpointer data)
    {
        State* s = Of(data);
        const gchar* text = s->lib->gtk_entry_get_text(entry);
        s->Post(Event::AddressEntered, text ? text : "");
    }

    static GtkWidget* OnCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer data)
    {
        State* s = Of(data);
        WebKitURIRequest* request = s->lib->webkit_navigation_action_get_request(action);
        const gchar* uri = request ? s->lib->webkit_uri_request_get_uri(request) : nullptr;
        s->Post(Event::NewWindow, uri ? uri : "");
        return nullptr; // the engine opens no window of its own
    }

    static gboolean OnContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, gpointer)
    {
        return TRUE;
    }

    static gboolean OnScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer data)
    {
        State* s = Of(data);
        // Answered as if dismissed (confirm false, prompt none), but a page cannot hold
        // its window by asking whether to leave.
        if (s->lib->webkit_script_dialog_get_dialog_type(dialog) == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM)
            s->lib->webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
        return TRUE;
    }

    static gboolean OnPrint(WebKitWebView*, WebKitPrintOperation*, gpointer) { return TRUE; }

    static void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data)
    {
        if (event != WEBKIT_LOAD_STARTED)
            return;
        Of(data)->loadFailed = false;
        Of(data)->asked.clear();
    }

    // The engine marks the page's process unresponsive a few seconds after a request it
    // sent (a load among them) went unanswered.
    static void OnResponsivenessChanged(GObject*, GParamSpec*, gpointer data)
    {
        State* s = Of(data);
        if (!s->asked.empty() && !s->ending && !s->Responsive())
            s->EndPageAndLoad();
    }

    bool Responsive() const
    {
        return lib->webkit_web_view_get_is_web_process_responsive(reinterpret_cast<WebKitWebView*>(view)) != FALSE;
    }

    void EndPageAndLoad()
    {
        auto* webView = reinterpret_cast<WebKitWebView*>(view);
        // The engine reports the ended process's state as it ends it.
        ending = true;
        lib->webkit_web_view_terminate_web_process(webView);
        ending = false;
        Post(Event::Failed, "it did not respond, and its process was ended");
        lib->webkit_web_view_load_uri(webView, asked.c_str());
    }

    static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer data)
    {
        State* s = Of(data);
        // A load given up for the next one, or turned into a refused download, shows no
        // error page.
        const bool dropped =
            error && ((error->domain == s->lib->webkit_network_error_quark() &&
                       error->code == WEBKIT_NETWORK_ERROR_CANCELLED) ||
                      (error->domain == s->lib->webkit_policy_error_quark() &&
                       error->code == WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE));
        if (!dropped)
        {
            s->loadFailed = true;
            // The page's process answered for the address: it is no longer waited for.
            s->asked.clear();
        }
        return FALSE; // the engine's own error page shows
    }

    static void OnPageProcessEnded(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data)
    {
        if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API)
            return;
        Of(data)->Post(Event::Failed, reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT
                                          ? "the page's process ran out of memory"
                                          : "the page's process ended unexpectedly");
    }

    template <typename F> void Connect(gpointer instance, const char* signal, F* handler)
    {
        lib->g_signal_connect_data(instance, signal, reinterpret_cast<GCallback>(handler), this, nullptr,
                                   static_cast<GConnectFlags>(0));
    }

    ~State()
    {
        if (serial != 0)
            WebEngine::Dismiss(serial);
        if (!window)
            return;
        GdkDisplay* display = lib->gdk_display_get_default();
        // The owner may be gone already, and this window with it.
        lib->gdk_x11_display_error_trap_push(display);
        lib->gtk_widget_destroy(window);
        lib->gdk_x11_display_error_trap_pop_ignored(display);
        if (owner)
            lib->g_object_unref(owner);
    }
};

WebView::WebView() = default;

WebView::~WebView() = default;

void WebView::Destroy()
{
    m_state.reset();
}

bool WebView::Create(Kind kind, unsigned long owner, int x, int y, int width, int height, const std::string& title,
                     Requests requests, std::string& error)
{
    Destroy();
    if (!WebEngine::Start(error))
        return false;
    auto* context = static_cast<WebKitWebContext*>(WebEngine::Context());
    if (kind == Kind::Child && owner == 0)
    {
        error = "there is no window to show the page in";
        return false;
    }
    auto s = std::make_unique<State>();
    s->lib = WebKitLibrary::Get();
    const WebKitLibrary& lib = *s->lib;
    s->requests = std::move(requests);
    GdkDisplay* display = lib.gdk_display_get_default();

    // A window inside another is not the window manager's: it takes no frame of its own.
    s->window = lib.gtk_window_new(kind == Kind::Popup ? GTK_WINDOW_TOPLEVEL : GTK_WINDOW_POPUP);
    auto* window = reinterpret_cast<GtkWindow*>(s->window);
    lib.gtk_window_set_title(window, title.c_str());
    // GTK draws its own frame of a few pixels around a window with a title bar of its own
    // (a shadow, or without a compositor a solid border to grab for resizing), outside the
    // size the window was given: the window is drawn without it, so that it takes exactly
    // the place asked for.
    GtkCssProvider* noFrame = lib.gtk_css_provider_new();
    static constexpr char kNoFrame[] = "decoration { margin: 0; padding: 0; border-width: 0; box-shadow: none; }";
    lib.gtk_css_provider_load_from_data(noFrame, kNoFrame, -1, nullptr);
    lib.gtk_style_context_add_provider(lib.gtk_widget_get_style_context(s->window),
                                       reinterpret_cast<GtkStyleProvider*>(noFrame),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    lib.g_object_unref(noFrame);
    GtkWidget* titleBar = lib.gtk_header_bar_new();
    auto* bar = reinterpret_cast<GtkHeaderBar*>(titleBar);
    lib.gtk_header_bar_set_title(bar, title.c_str());
    lib.gtk_header_bar_set_show_close_button(bar, TRUE);
    lib.gtk_header_bar_set_decoration_layout(bar, ":close");
    lib.gtk_window_set_titlebar(window, titleBar);
    lib.gtk_widget_show(titleBar);
    // The size asked for is the whole window's, its title bar included; GTK's default size
    // is what lies below the title bar.
    gint titleMinimum = 0, titleHeight = 0;
    lib.gtk_widget_get_preferred_height(titleBar, &titleMinimum, &titleHeight);
    lib.gtk_window_set_default_size(window, width, std::max(1, height - std::max(titleMinimum, titleHeight)));

    GtkWidget* box = lib.gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    s->entry = lib.gtk_entry_new();
    lib.gtk_widget_set_no_show_all(s->entry, TRUE);
    lib.gtk_box_pack_start(reinterpret_cast<GtkBox*>(box), s->entry, FALSE, FALSE, 0);
    s->view = lib.webkit_web_view_new_with_context(context);
    auto* view = reinterpret_cast<WebKitWebView*>(s->view);
    lib.webkit_settings_set_hardware_acceleration_policy(lib.webkit_web_view_get_settings(view),
                                                         WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    lib.gtk_box_pack_start(reinterpret_cast<GtkBox*>(box), s->view, TRUE, TRUE, 0);
    lib.gtk_container_add(reinterpret_cast<GtkContainer*>(s->window), box);

    s->Connect(s->window, "delete-event", &State::OnDelete);
    lib.gtk_widget_add_events(s->window, GDK_ENTER_NOTIFY_MASK | GDK_BUTTON_PRESS_MASK);
    s->Connect(s->window, "enter-notify-event", &State::OnPointer);
    s->Connect(s->window, "button-press-event", &State::OnPointer);
    s->Connect(s->entry, "activate", &State::OnAddressEntered);
    s->Connect(s->view, "create", &State::OnCreate);
    s->Connect(s->view, "context-menu", &State::OnContextMenu);
    s->Connect(s->view, "script-dialog", &State::OnScriptDialog);
    s->Connect(s->view, "print", &State::OnPrint);
    s->Connect(s->view, "load-changed", &State::OnLoadChanged);
    s->Connect(s->view, "load-failed", &State::OnLoadFailed);
    s->Connect(s->view, "web-process-terminated", &State::OnPageProcessEnded);
    s->Connect(s->view, "notify::is-web-process-responsive", &State::OnResponsivenessChanged);
    s->Connect(s->view, "button-press-event", &State::OnPointer);

    lib.gtk_widget_show_all(box);
    lib.gtk_widget_realize(s->window);
    GdkWindow* own = lib.gtk_widget_get_window(s->window);
    lib.gdk_x11_display_error_trap_push(display);
    s->owner = owner != 0 ? lib.gdk_x11_window_foreign_new_for_display(display, owner) : nullptr;
    if (kind == Kind::Child && s->owner)
        lib.gdk_window_reparent(own, s->owner, x, y);
    else
    {
        if (s->owner)
            lib.gdk_window_set_transient_for(own, s->owner);
        lib.gtk_window_move(window, x, y);
    }
    lib.gdk_x11_display_error_trap_pop_ignored(display);
    if (kind == Kind::Child && !s->owner)
    {
        error = "the window to show the page in is gone";
        return false;
    }
    s->handle = lib.gdk_x11_window_get_xid(own);
    State* state = s.get();
    s->serial = WebEngine::Enlist(s->handle, [state] { State::Deliver(state); });
    m_state = std::move(s);
    return true;
}

unsigned long WebView::Handle() const
{
    return m_state ? m_state->handle : 0;
}

bool WebView::Navigate(const std::string& address)
{
    if (!m_state)
        return false;
    m_state->loadFailed = false;
    m_state->asked = address;
    if (!m_state->Responsive())
        m_state->EndPageAndLoad();
    else
        m_state->lib->webkit_web_view_load_uri(reinterpret_cast<WebKitWebView*>(m_state->view), address.c_str());
    return true;
}

void WebView::Show(bool show)
{
    if (!m_state)
        return;
    if (show)
        m_state->lib->gtk_widget_show(m_state->window);
    else
        m_state->lib->gtk_widget_hide(m_state->window);
}

bool WebView::IsVisible() const
{
    return m_state && m_state->lib->gtk_widget_get_visible(m_state->window);
}

std::string WebView::Location() const
{
    if (!m_state)
        return std::string();
    const gchar* uri = m_state->lib->webkit_web_view_get_uri(reinterpret_cast<WebKitWebView*>(m_state->view));
    return uri ? uri : "";
}

bool WebView::LoadFailed() const
{
    return m_state && m_state->loadFailed;
}

void WebView::ShowAddressBar(bool show)
{
    if (!m_state)
        return;
    if (show)
        m_state->lib->gtk_widget_show(m_state->entry);
    else
        m_state->lib->gtk_widget_hide(m_state->entry);
}

void WebView::SetAddressText(const std::string& text)
{
    if (m_state)
        m_state->lib->gtk_entry_set_text(reinterpret_cast<GtkEntry*>(m_state->entry), text.c_str());
}

} // namespace platform
