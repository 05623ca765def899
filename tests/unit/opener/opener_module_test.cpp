// The link opener apart from the desktop hand-over: which targets a scope
// admits, which command names the module answers, and its page scripts.
#include <gtest/gtest.h>

#include "modules/opener/opener_module.hpp"
#include "modules/opener/opener_scripts.hpp"
#include "modules/opener/target_scope.hpp"

namespace opener {
namespace {

// The first list holds the allow entries and the second the deny entries, each entry kept as JSON
// text; the deny list is empty here, so only these four URL patterns decide.
const shell::ScopePair kDefaultUrls = {
    {R"({"url":"mailto:*"})", R"({"url":"tel:*"})", R"({"url":"http://*"})", R"({"url":"https://*"})"}, {}};

// Each case asks whether one target of one kind is admitted by one scope; a deny entry overrides a
// matching allow entry, and an entry of the other kind never applies.
TEST(TargetScope, DecidesByKindAllowAndDeny) {
  const shell::ScopePair with_deny = {kDefaultUrls.first, {R"({"url":"https://blocked.example/*"})"}};
  // Only the first allow entry is a well-formed path pattern; the other three are a bare string, a
  // non-string url and unparseable text, and the cases show they admit nothing and do not stop the
  // first entry from admitting "/home/user/a.txt".
  const shell::ScopePair mixed = {{R"({"path":"/home/*"})", R"("not an object")", R"({"url":7})", "{broken"}, {}};
  struct Case {
    TargetKind kind;
    const char* target;
    const shell::ScopePair& scope;
    bool admitted;
  };
  const Case cases[] = {
      {TargetKind::url, "https://example.com/a?b#c", kDefaultUrls, true},
      {TargetKind::url, "http://127.0.0.1:8080/", kDefaultUrls, true},
      {TargetKind::url, "mailto:someone@example.com", kDefaultUrls, true},
      {TargetKind::url, "tel:+1555", kDefaultUrls, true},
      {TargetKind::url, "file:///etc/passwd", kDefaultUrls, false},
      {TargetKind::url, "javascript:alert(1)", kDefaultUrls, false},
      {TargetKind::url, "HTTPS://example.com/", kDefaultUrls, false},  // patterns are case-sensitive
      {TargetKind::url, "https://blocked.example/x", with_deny, false},
      {TargetKind::url, "https://fine.example/x", with_deny, true},
      {TargetKind::path, "/home/user/a.txt", mixed, true},
      {TargetKind::path, "/etc/passwd", mixed, false},
      {TargetKind::url, "/home/user/a.txt", mixed, false},   // a path entry admits no URL
      {TargetKind::path, "https://example.com/", kDefaultUrls, false},  // nor a URL entry a path
      {TargetKind::url, "https://example.com/", {}, false},
  };
  // The target is streamed on failure so the failing case can be identified.
  for (const Case& c : cases) {
    EXPECT_EQ(target_in_scope(c.kind, c.target, c.scope), c.admitted) << c.target;
  }
}

// Bundles the parts of an invocation with defaults: a local call from window and web view "main",
// an unjudged judgement and the default URL scope, so each test sets only the arguments.
struct Call {
  shell::Payload args;
  shell::CallSite site{"main", "main", shell::CallOrigin::local()};
  shell::Judgement judgement = shell::Judgement::unjudged();
  shell::ScopePair scope = kDefaultUrls;

  // Returns no value when the module does not handle the command name, and a result, possibly an
  // error, when it does.
  std::optional<shell::CommandResult> run(shell::Module& module, std::string_view command) {
    return module.handle(shell::Invocation{"", command, args, site, judgement, scope});
  }
};

// Names that differ by plural, case, hyphen, a trailing space or emptiness must get no answer,
// while each of the three known names answers with an error when given an empty argument object.
TEST(OpenerModule, AnswersOnlyItsThreeExactCommandNames) {
  const auto module = create_module({.interceptLinks = true});
  EXPECT_EQ(module->name(), "opener");
  Call call{.args = shell::Json(shell::JsonObject{})};
  for (const char* other : {"open_urls", "Open_url", "open-url", "reveal_item", "", "open_url "}) {
    EXPECT_FALSE(call.run(*module, other).has_value()) << other;
  }
  for (const char* known : {"open_url", "open_path", "reveal_item_in_dir"}) {
    const auto answer = call.run(*module, known);  // no arguments: a clear error, nothing opened
    ASSERT_TRUE(answer.has_value()) << known;
    EXPECT_FALSE(answer->ok()) << known;
  }
}

// The refusal message names the target kind and repeats the target verbatim; link interception is
// off, so the scope check is shown not to depend on it.
TEST(OpenerModule, RefusesTargetsOutsideTheScopeBeforeOpeningAnything) {
  const auto module = create_module({.interceptLinks = false});
  Call url{.args = shell::Json::object({{"url", "file:///etc/passwd"}})};
  const auto refused = url.run(*module, "open_url");
  ASSERT_TRUE(refused.has_value() && !refused->ok());
  EXPECT_EQ(refused->error().message, "Not allowed to open url file:///etc/passwd");

  Call path{.args = shell::Json::object({{"path", "/etc/passwd"}})};
  const auto refused_path = path.run(*module, "open_path");
  ASSERT_TRUE(refused_path.has_value() && !refused_path->ok());
  EXPECT_EQ(refused_path->error().message, "Not allowed to open path /etc/passwd");
}

// With interception on, the page scripts are exactly the link-click script and nothing else.
TEST(OpenerModule, CarriesTheLinkClickScriptOnlyWhenLinksAreIntercepted) {
  EXPECT_EQ(create_module({.interceptLinks = true})->page_scripts(), std::vector<std::string_view>{link_click_script()});
  EXPECT_TRUE(create_module({.interceptLinks = false})->page_scripts().empty());
}

}  // namespace
}  // namespace opener
