// The judge: decides whether one bridge call may run, from the resolved
// permission table, without allocating.
#pragma once

#include <cstddef>
#include <iterator>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "shell/core/permissions.hpp"

namespace shell {

// Where the calling page comes from, as the transport decided it before the
// call reaches the judge: the shell's own content is local, anything else is
// remote and carries the page URL.
struct CallOrigin {
  enum class Kind { local, remote };
  Kind kind;
  std::string_view url;  // empty for local calls

  static constexpr CallOrigin local() { return {Kind::local, {}}; }
  static constexpr CallOrigin remote(std::string_view page_url) { return {Kind::remote, page_url}; }
};

// The facts of one bridge call that the judge looks at. Every view refers to
// the caller's data and must outlive the judgement made from it.
struct CommandCall {
  std::string_view key;      // "plugin:" + module + "|" + command
  std::string_view window;   // label of the calling window
  std::string_view webview;  // label of the calling web view
  CallOrigin origin;
};

// Whether a grant entry applies to a call: its context agrees with the call's
// origin, and the web view or the window matches one of its patterns.
struct EntryApplies {
  CommandCall call;
  bool operator()(const GrantEntry& entry) const;
};

// The entries of one command key that apply to a call, found as the range is
// walked, so that judging copies no entry. Views the judge's table and the
// call's texts; it must not outlive either.
class ApplyingEntries {
 public:
  class iterator {
   public:
    using value_type = GrantEntry;
    using difference_type = std::ptrdiff_t;
    using pointer = const GrantEntry*;
    using reference = const GrantEntry&;
    using iterator_category = std::forward_iterator_tag;

    iterator() = default;
    reference operator*() const { return *at_; }
    pointer operator->() const { return at_; }
    iterator& operator++() {
      at_ = range_->first_applying(at_ + 1);
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }

   private:
    friend class ApplyingEntries;
    iterator(const ApplyingEntries* range, pointer at) : range_(range), at_(at) {}
    const ApplyingEntries* range_ = nullptr;
    pointer at_ = nullptr;
  };

  ApplyingEntries() = default;
  ApplyingEntries(std::span<const GrantEntry> candidates, const CommandCall& call)
      : candidates_(candidates), applies_{call} {}

  [[nodiscard]] iterator begin() const { return {this, first_applying(candidates_.data())}; }
  [[nodiscard]] iterator end() const { return {this, candidates_.data() + candidates_.size()}; }
  [[nodiscard]] bool empty() const { return begin() == end(); }

 private:
  [[nodiscard]] const GrantEntry* first_applying(const GrantEntry* from) const;

  std::span<const GrantEntry> candidates_;
  EntryApplies applies_{};
};

enum class Verdict {
  allowed,   // the call runs with the applying entries
  refused,   // the call does not run; the page gets refusal_message()
  unjudged,  // no table covers the key; the application's own handler answers
};

// The judge's answer: a verdict, and for an allowed call the entries it runs with.
class Judgement {
 public:
  static Judgement unjudged() { return Judgement(Verdict::unjudged, {}); }
  static Judgement refused() { return Judgement(Verdict::refused, {}); }
  static Judgement allowed(ApplyingEntries entries) { return Judgement(Verdict::allowed, entries); }

  [[nodiscard]] Verdict verdict() const { return verdict_; }
  // None unless the call is allowed. A copy, so that walking the entries of
  // a temporary judgement is safe.
  [[nodiscard]] ApplyingEntries entries() const { return entries_; }

 private:
  Judgement(Verdict verdict, ApplyingEntries entries) : verdict_(verdict), entries_(entries) {}

  Verdict verdict_;
  ApplyingEntries entries_;
};

// Judges one call against a table that nothing writes to meanwhile.
Judgement judge(const ResolvedTable& table, const CommandCall& call);

// Holds the resolved table for the shell's lifetime and judges one call at a
// time under its lock. The origin is decided before the lock is taken.
class PermissionJudge {
 public:
  explicit PermissionJudge(ResolvedTable table) : table_(std::move(table)) {}

  // Nothing writes to the table after start-up, so reading it needs no lock.
  [[nodiscard]] const ResolvedTable& table() const { return table_; }

  Judgement judge(const CommandCall& call) const {
    const std::lock_guard hold(lock_);
    return shell::judge(table_, call);
  }

 private:
  ResolvedTable table_;
  mutable std::mutex lock_;
};

// The scope an allowed call runs with: its module's scope (filed under
// "core:<module>" for the shell's own modules, else under the module's name)
// followed by the scopes of the applying entries.
ScopePair call_scope(const ResolvedTable& table, std::string_view module, const Judgement& judgement);

// What the page is told when a call is refused.
std::string refusal_message(std::string_view key);
// What the page is told when an unjudged call finds no handler.
std::string not_found_message(std::string_view key);

}  // namespace shell
