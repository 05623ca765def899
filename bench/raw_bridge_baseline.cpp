// The floor our bridge is measured against: a bare WebKitGTK window whose page
// makes round trips either through a script-message handler with reply or by
// fetch on a custom scheme, with nothing else in between.
//
// usage: raw_bridge_baseline message|scheme CALLS IN_FLIGHT
// prints: <calls per second>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/round_trip_loop_script.hpp"

namespace {

// Shared by main and the callbacks: mode picks the transport, calls and in_flight are written into
// the page script, and exit_code stays 1 unless the done handler runs.
struct Run {
  std::string mode;
  long calls = 0;
  long in_flight = 0;
  int exit_code = 1;
};

// Builds the whole page: the loop script, then a roundTripRate call whose first argument is the
// per-call function, and a final post of the JSON result to the "done" handler.
std::string page(const Run& run) {
  // Any mode other than "message" falls through to the fetch transport.
  const std::string call = run.mode == "message"
                               ? "() => window.webkit.messageHandlers.bench.postMessage('ping')"
                               : "() => fetch('benchipc://localhost/ping', {method: 'POST', body: '{}', headers: "
                                 "{'Content-Type': 'application/json'}}).then((r) => r.text())";
  return "<!doctype html><script>" + std::string(bench::round_trip_loop_script()) + "roundTripRate(" + call + ", " +
         std::to_string(run.calls) + ", " + std::to_string(run.in_flight) +
         ").then((r) => window.webkit.messageHandlers.done.postMessage(JSON.stringify(r)));</script>";
}

// Answers every "bench" message with the string "pong"; returning TRUE marks the message as
// handled, so the reply is the one sent here.
gboolean on_bench_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer) {
  JSCValue* value = jsc_value_new_string(jsc_value_get_context(message), "pong");
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
  return TRUE;
}

// Prints the page's JSON result, marks success and leaves the main loop, so the process exits 0
// only after the page finished its run.
void on_done(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
  auto* run = static_cast<Run*>(data);
  char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
  std::printf("%s\n", text);
  g_free(text);
  run->exit_code = 0;
  gtk_main_quit();
}

// The body is copied with g_strdup and freed with g_free by the stream, so the caller's string may
// go away before WebKit reads it.
void serve(WebKitURISchemeRequest* request, const std::string& body, const char* type) {
  GInputStream* stream =
      g_memory_input_stream_new_from_data(g_strdup(body.c_str()), static_cast<gssize>(body.size()), g_free);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(body.size()));
  webkit_uri_scheme_response_set_content_type(response, type);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // The page origin (benchpage) differs from the fetch target (benchipc), so without this header
  // the fetch response would be blocked.
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", "*");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  // The response and stream references taken here are dropped once the request has been finished
  // with the response.
  g_object_unref(response);
  g_object_unref(stream);
}

void on_page_request(WebKitURISchemeRequest* request, gpointer data) {
  serve(request, page(*static_cast<Run*>(data)), "text/html");
}

// Every benchipc request, whatever its path or body, gets the JSON string "pong".
void on_ipc_request(WebKitURISchemeRequest* request, gpointer) { serve(request, "\"pong\"", "application/json"); }

}  // namespace

int main(int argc, char** argv) {
  // Exit codes: 2 for wrong usage, 3 if GTK cannot start, 1 if the loop ends without the done
  // message.
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s message|scheme CALLS IN_FLIGHT\n", argv[0]);
    return 2;
  }
  // std::atol yields 0 for text that is not a number, and the values are not checked further.
  Run run{.mode = argv[1], .calls = std::atol(argv[2]), .in_flight = std::atol(argv[3])};
  if (!gtk_init_check(nullptr, nullptr)) return 3;

  WebKitWebContext* context = webkit_web_context_get_default();
  // The handler gets a pointer to run, which stays valid because run lives until gtk_main returns.
  webkit_web_context_register_uri_scheme(context, "benchpage", on_page_request, &run, nullptr);
  webkit_web_context_register_uri_scheme(context, "benchipc", on_ipc_request, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Both schemes are registered as secure; benchipc is also CORS-enabled so the page can fetch it.
  webkit_security_manager_register_uri_scheme_as_secure(security, "benchpage");
  webkit_security_manager_register_uri_scheme_as_secure(security, "benchipc");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "benchipc");

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  // "bench" expects a reply for message mode; "done" is one-way and only reports the result.
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "bench", nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "done");
  g_signal_connect(content, "script-message-with-reply-received::bench", G_CALLBACK(on_bench_message), nullptr);
  g_signal_connect(content, "script-message-received::done", G_CALLBACK(on_done), &run);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 640, 480);
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", content, nullptr));
  gtk_container_add(GTK_CONTAINER(window), view);
  gtk_widget_show_all(window);
  // Loading the page starts the measurement; gtk_main blocks until on_done quits the loop.
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "benchpage://localhost/");
  gtk_main();
  return run.exit_code;
}
