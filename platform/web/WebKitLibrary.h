#pragma once

// Only the web engine's own sources include this header: the engine's headers bring Xlib's
// macros (Bool, Status, None) with them.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>
#include <vector>

namespace platform
{

// The engine's functions the browser windows call, as (library, function) pairs; the
// libraries in the order of WebKitLibrary::DefaultNames.
#define VELKARIS_WEBKIT_FUNCTIONS(X)                                                                               \
    X(0, g_main_context_iteration)                                                                                 \
    X(0, g_set_prgname)                                                                                            \
    X(1, g_object_unref)                                                                                           \
    X(1, g_signal_connect_data)                                                                                    \
    X(2, gdk_display_get_default)                                                                                  \
    X(2, gdk_set_allowed_backends)                                                                                 \
    X(2, gdk_window_reparent)                                                                                      \
    X(2, gdk_window_set_transient_for)                                                                             \
    X(2, gdk_x11_display_error_trap_pop_ignored)                                                                   \
    X(2, gdk_x11_display_error_trap_push)                                                                          \
    X(2, gdk_x11_display_get_xdisplay)                                                                             \
    X(2, gdk_x11_window_foreign_new_for_display)                                                                   \
    X(2, gdk_x11_window_get_xid)                                                                                   \
    X(3, gtk_box_new)                                                                                              \
    X(3, gtk_box_pack_start)                                                                                       \
    X(3, gtk_container_add)                                                                                        \
    X(3, gtk_css_provider_load_from_data)                                                                          \
    X(3, gtk_css_provider_new)                                                                                     \
    X(3, gtk_disable_setlocale)                                                                                    \
    X(3, gtk_entry_get_text)                                                                                       \
    X(3, gtk_entry_new)                                                                                            \
    X(3, gtk_entry_set_text)                                                                                       \
    X(3, gtk_header_bar_new)                                                                                       \
    X(3, gtk_header_bar_set_decoration_layout)                                                                     \
    X(3, gtk_header_bar_set_show_close_button)                                                                     \
    X(3, gtk_header_bar_set_title)                                                                                 \
    X(3, gtk_init_check)                                                                                           \
    X(3, gtk_style_context_add_provider)                                                                           \
    X(3, gtk_widget_add_events)                                                                                    \
    X(3, gtk_widget_destroy)                                                                                       \
    X(3, gtk_widget_get_preferred_height)                                                                          \
    X(3, gtk_widget_get_style_context)                                                                             \
    X(3, gtk_widget_get_visible)                                                                                   \
    X(3, gtk_widget_get_window)                                                                                    \
    X(3, gtk_widget_hide)                                                                                          \
    X(3, gtk_widget_realize)                                                                                       \
    X(3, gtk_widget_set_no_show_all)                                                                               \
    X(3, gtk_widget_show)                                                                                          \
    X(3, gtk_widget_show_all)                                                                                      \
    X(3, gtk_window_move)                                                                                          \
    X(3, gtk_window_new)                                                                                           \
    X(3, gtk_window_set_default_size)                                                                              \
    X(3, gtk_window_set_title)                                                                                     \
    X(3, gtk_window_set_titlebar)                                                                                  \
    X(4, webkit_download_cancel)                                                                                   \
    X(4, webkit_navigation_action_get_request)                                                                     \
    X(4, webkit_network_error_quark)                                                                               \
    X(4, webkit_policy_error_quark)                                                                                \
    X(4, webkit_script_dialog_confirm_set_confirmed)                                                               \
    X(4, webkit_script_dialog_get_dialog_type)                                                                     \
    X(4, webkit_settings_set_hardware_acceleration_policy)                                                         \
    X(4, webkit_uri_request_get_uri)                                                                               \
    X(4, webkit_web_context_new_ephemeral)                                                                         \
    X(4, webkit_web_context_set_sandbox_enabled)                                                                   \
    X(4, webkit_web_view_get_is_web_process_responsive)                                                            \
    X(4, webkit_web_view_get_settings)                                                                             \
    X(4, webkit_web_view_get_uri)                                                                                  \
    X(4, webkit_web_view_load_uri)                                                                                 \
    X(4, webkit_web_view_new_with_context)                                                                         \
    X(4, webkit_web_view_terminate_web_process)

// The web engine's libraries (WebKitGTK and the GTK, GDK and GLib it runs on), opened the
// first time a browser window is made rather than when the program starts: with what they
// pull in they are well over a hundred shared libraries, which every start of the client
// and of each test program would otherwise load and link. A missing library or function
// is an error the caller reports, and no browser window opens.
class WebKitLibrary
{
public:
    static const std::vector<std::string>& DefaultNames();

    // The process's libraries, opened on the first call; null when they cannot be opened,
    // with LoadError() naming why. Main thread only.
    static const WebKitLibrary* Get();
    static const std::string& LoadError();

    // Opens the libraries by name and finds every function; false with error naming the
    // library or function that is missing. The libraries stay open for the process.
    bool Open(const std::vector<std::string>& names, std::string& error);

#define VELKARIS_WEBKIT_POINTER(library, name) decltype(&::name) name = nullptr;
    VELKARIS_WEBKIT_FUNCTIONS(VELKARIS_WEBKIT_POINTER)
#undef VELKARIS_WEBKIT_POINTER
};

} // namespace platform
