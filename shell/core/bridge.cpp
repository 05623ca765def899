// The page bridge: decode, judge, dispatch, answer.
#include "shell/core/bridge.hpp"

#include "shell/core/app_commands.hpp"
#include "shell/core/event_commands.hpp"
#include "shell/core/image_commands.hpp"
#include "shell/core/page_callback.hpp"
#include "shell/core/path_commands.hpp"
#include "shell/core/resources_commands.hpp"
#include "shell/core/webview_commands.hpp"
#include "shell/core/window_commands.hpp"

namespace shell {

Bridge::Bridge(const AppContext& context, Platform platform)
    : judge_(context.permissions.resolved),
      events_(platform.windows),
      dispatcher_(judge_, context.permissions.manifests) {
  // Menus and trays have no module here: the dispatcher answers their
  // commands as unsupported on this platform.
  own_modules_.push_back(make_app_module(context, resources_));
  own_modules_.push_back(make_path_module(platform.folders, context.config.identity.identifier));
  own_modules_.push_back(make_event_module(events_, platform.windows));
  own_modules_.push_back(make_window_module(platform.windows));
  own_modules_.push_back(make_webview_module(platform.windows));
  own_modules_.push_back(make_image_module(resources_, platform.images));
  own_modules_.push_back(make_resources_module(resources_));
  for (const auto& module : own_modules_) {
    // The names above are distinct, so adding cannot fail.
    (void)dispatcher_.add(*module);
  }
}

Status Bridge::add_module(Module& module) { return dispatcher_.add(module); }

IpcResponse Bridge::answer_ipc(const IpcRequest& request, const CallSite& site) {
  auto key = decode_ipc_key(request.url);
  if (!key) return encode_ipc_response(key.error());
  // The body is decoded only for a call that may run: a refused page gets
  // its answer without costing a parse.
  const Judgement judgement = dispatcher_.judge(key.value(), site);
  if (judgement.verdict() != Verdict::allowed) {
    return encode_ipc_response(dispatcher_.answer(judgement, key.value(), Json(), site));
  }
  auto args = decode_ipc_body(request.content_type, request.body);
  if (!args) return encode_ipc_response(args.error());
  return encode_ipc_response(dispatcher_.answer(judgement, key.value(), args.value(), site));
}

std::optional<std::string> Bridge::answer_channel(std::string_view message, const CallSite& site) {
  auto decoded = decode_channel_message(message);
  if (!decoded) return std::nullopt;
  const ChannelMessage& channel = decoded.value();
  const CommandResult result = channel.request
                                   ? call(channel.request.value().key, channel.request.value().payload, site)
                                   : CommandResult(channel.request.error());
  if (!result) return callback_script(channel.error, Json(result.error().message));
  if (const auto* bytes = std::get_if<Bytes>(&result.value()))
    return callback_script(channel.callback, bytes_as_json(*bytes));
  return callback_script(channel.callback, std::get<Json>(result.value()));
}

CommandResult Bridge::call(std::string_view key, const Payload& args, const CallSite& site) {
  return dispatcher_.dispatch(key, args, site);
}

}  // namespace shell
