// Compiling glob patterns into steps, and matching them without allocating.
#include "shell/core/glob.hpp"

namespace shell {
namespace {

// Bytes that are no valid UTF-8 map above the code space, so a stray byte
// never equals a real character.
constexpr char32_t kStrayByte = 0x110000;

// Reads one character at `at` (which must be inside `text`) and moves past it.
char32_t next_char(std::string_view text, std::size_t& at) {
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  const std::size_t extra = lead >= 0xC2 && lead <= 0xDF   ? 1
                            : lead >= 0xE0 && lead <= 0xEF ? 2
                            : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                           : 0;
  if (extra == 0 || text.size() - at <= extra) {
    ++at;
    return kStrayByte + lead;
  }
  char32_t c = lead & (0x3F >> extra);
  for (std::size_t i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return kStrayByte + lead;
    }
    c = (c << 6) | (next & 0x3F);
  }
  if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++at;
    return kStrayByte + lead;
  }
  at += extra + 1;
  return c;
}

Error pattern_error(std::string_view what, std::string_view pattern) {
  return Error{std::string(what) + " in pattern \"" + std::string(pattern) + "\""};
}

// One character of a class, taking "\" as an escape.
Result<char32_t> class_char(std::string_view pattern, std::size_t& at) {
  if (pattern[at] == '\\' && ++at == pattern.size()) return pattern_error("dangling escape", pattern);
  return next_char(pattern, at);
}

}  // namespace

Result<Glob> Glob::parse(std::string_view pattern) {
  Glob glob;
  glob.pattern_ = pattern;
  std::size_t at = 0;
  while (at < pattern.size()) {
    const char c = pattern[at];
    if (c == '*') {
      ++at;
      // "**" means no more than "*"; one step keeps matching linear per run.
      if (glob.steps_.empty() || glob.steps_.back().op != Op::any_run) glob.steps_.push_back({.op = Op::any_run});
    } else if (c == '?') {
      ++at;
      glob.steps_.push_back({.op = Op::any_char});
    } else if (c == '[') {
      ++at;
      Step step{.op = Op::char_class, .offset = static_cast<std::uint32_t>(glob.ranges_.size())};
      if (at < pattern.size() && (pattern[at] == '!' || pattern[at] == '^')) {
        step.negated = true;
        ++at;
      }
      for (bool first = true;; first = false) {
        if (at == pattern.size()) return pattern_error("unterminated character class", pattern);
        if (pattern[at] == ']' && !first) {
          ++at;
          break;
        }
        auto low = class_char(pattern, at);
        if (!low) return low.error();
        char32_t high = low.value();
        if (at + 1 < pattern.size() && pattern[at] == '-' && pattern[at + 1] != ']') {
          ++at;
          auto last = class_char(pattern, at);
          if (!last) return last.error();
          high = last.value();
          if (high < low.value()) return pattern_error("reversed range", pattern);
        }
        glob.ranges_.push_back({low.value(), high});
      }
      step.length = static_cast<std::uint32_t>(glob.ranges_.size() - step.offset);
      glob.steps_.push_back(step);
    } else {
      if (c == '\\' && ++at == pattern.size()) return pattern_error("dangling escape", pattern);
      const std::size_t start = at;
      next_char(pattern, at);
      if (glob.steps_.empty() || glob.steps_.back().op != Op::literal) {
        glob.steps_.push_back({.op = Op::literal, .offset = static_cast<std::uint32_t>(glob.literals_.size())});
      }
      glob.literals_.append(pattern.substr(start, at - start));
      glob.steps_.back().length = static_cast<std::uint32_t>(glob.literals_.size() - glob.steps_.back().offset);
    }
  }
  // Plain text, the usual label pattern, needs no steps: it matches by
  // comparison, and copies of it allocate nothing for steps.
  if (glob.steps_.size() == 1 && glob.steps_.front().op == Op::literal) glob.steps_ = {};
  return glob;
}

bool Glob::in_class(const Step& step, char32_t c) const {
  for (std::uint32_t i = step.offset; i < step.offset + step.length; ++i) {
    if (c >= ranges_[i].first && c <= ranges_[i].last) return true;
  }
  return false;
}

// Matches one step other than a run at `at`; on success moves `at` past it.
bool Glob::matches_one(const Step& step, std::string_view subject, std::size_t& at) const {
  switch (step.op) {
    case Op::literal: {
      const std::string_view text = std::string_view(literals_).substr(step.offset, step.length);
      if (!subject.substr(at).starts_with(text)) return false;
      at += text.size();
      return true;
    }
    case Op::any_char:
      if (at == subject.size()) return false;
      next_char(subject, at);
      return true;
    case Op::char_class: {
      if (at == subject.size()) return false;
      std::size_t after = at;
      if (in_class(step, next_char(subject, after)) == step.negated) return false;
      at = after;
      return true;
    }
    case Op::any_run:
      break;
  }
  return false;
}

// Every step but "*" matches a fixed sequence, so the leftmost place for what
// follows the latest "*" is always a right one: on a mismatch only that run
// needs to grow, one character at a time.
bool Glob::matches(std::string_view subject) const {
  if (steps_.empty()) return subject == literals_;
  constexpr std::size_t kNoRun = static_cast<std::size_t>(-1);
  std::size_t step = 0;
  std::size_t at = 0;
  std::size_t resumeStep = kNoRun;
  std::size_t resumeAt = 0;
  while (true) {
    if (step < steps_.size() && steps_[step].op == Op::any_run) {
      resumeStep = ++step;
      resumeAt = at;
      continue;
    }
    if (step == steps_.size()) {
      if (at == subject.size() || resumeStep == steps_.size()) return true;
    } else if (matches_one(steps_[step], subject, at)) {
      ++step;
      continue;
    }
    if (resumeStep == kNoRun || resumeAt == subject.size()) return false;
    next_char(subject, resumeAt);
    step = resumeStep;
    at = resumeAt;
  }
}

}  // namespace shell
