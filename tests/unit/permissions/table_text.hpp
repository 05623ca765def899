// Grant entries and manifest lists written as plain text, so that a test
// compares whole values and a failure shows what differed.
#pragma once

#include <string>
#include <vector>

#include "shell/core/permissions.hpp"

namespace shell::testing {

inline std::string patterns_text(const std::vector<Glob>& globs) {
  std::string text = "[";
  for (const Glob& glob : globs) text += (text.size() > 1 ? "," : "") + glob.pattern();
  return text + "]";
}

// e.g. "local windows=[main] webviews=[] scope=none"
inline std::string entry_text(const GrantEntry& entry) {
  const auto* remote = std::get_if<RemoteContext>(&entry.context);
  return (remote ? "remote " + remote->urlPattern.pattern() : std::string("local")) +
         " windows=" + patterns_text(entry.windows) + " webviews=" + patterns_text(entry.webviews) +
         " scope=" + (entry.scope ? std::to_string(*entry.scope) : "none");
}

inline std::vector<std::string> texts(TextList list) { return {list.begin(), list.end()}; }

template <class Entries>
std::vector<std::string> entries_text(Entries&& entries) {
  std::vector<std::string> lines;
  for (const GrantEntry& entry : entries) lines.push_back(entry_text(entry));
  return lines;
}

}  // namespace shell::testing
