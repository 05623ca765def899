// URL parsing: the parts the shell compares, and the texts it refuses.
#include "shell/core/url.hpp"

#include <gtest/gtest.h>

namespace {

// One row of expected parts for a URL text; origin and round_trip are the texts origin() and
// to_string() should give.
struct UrlCase {
  const char* text;
  const char* scheme;
  const char* host;
  int port;  // -1: none given (or the scheme's default)
  const char* path;
  const char* origin;
  const char* round_trip;
};

// Scheme and host come back lowercased, and an explicit default port such as 443 for https is
// dropped from port, origin and text. A bare host gains the "/" path, and query and fragment
// survive the round trip but stay out of path. Schemes without a host have the origin "null".
TEST(Url, ParsesParts) {
  const UrlCase cases[] = {
      {"https://vault.larchmoss.com/", "https", "vault.larchmoss.com", -1, "/", "https://vault.larchmoss.com",
       "https://vault.larchmoss.com/"},
      {"HTTPS://Vault.Larchmoss.COM", "https", "vault.larchmoss.com", -1, "/", "https://vault.larchmoss.com",
       "https://vault.larchmoss.com/"},
      {"https://127.0.0.1:47443/", "https", "127.0.0.1", 47443, "/", "https://127.0.0.1:47443",
       "https://127.0.0.1:47443/"},
      {"https://host:443/a", "https", "host", -1, "/a", "https://host", "https://host/a"},
      {"http://[::1]:8080/x?q=1#f", "http", "[::1]", 8080, "/x", "http://[::1]:8080", "http://[::1]:8080/x?q=1#f"},
      {"mailto:someone@example.com", "mailto", "", -1, "someone@example.com", "null", "mailto:someone@example.com"},
      {"file:///home/user/a.txt", "file", "", -1, "/home/user/a.txt", "null", "file:///home/user/a.txt"},
      {"app://localhost/index.html", "app", "localhost", -1, "/index.html", "app://localhost",
       "app://localhost/index.html"},
  };
  for (const auto& c : cases) {
    const auto url = shell::parse_url(c.text);
    ASSERT_TRUE(url.ok()) << c.text;
    EXPECT_EQ(url.value().scheme, c.scheme) << c.text;
    EXPECT_EQ(url.value().host, c.host) << c.text;
    // Mapping an absent port to -1 lets the table compare it as a plain int.
    EXPECT_EQ(url.value().port.has_value() ? *url.value().port : -1, c.port) << c.text;
    EXPECT_EQ(url.value().path, c.path) << c.text;
    EXPECT_EQ(url.value().origin(), c.origin) << c.text;
    EXPECT_EQ(url.value().to_string(), c.round_trip) << c.text;
  }
}

// Refused are relative and scheme-relative texts and a scheme starting with a digit. So are a
// missing or empty host, a port above 65535 or with letters, user information, and spaces or a
// newline.
TEST(Url, RefusesWhatIsNotAnAbsoluteUrl) {
  for (const char* text : {"", "index.html", "/index.html", "//host/", "1http://x/", "https:", "https:host",
                           "https://", "https://host:99999/", "https://host:12a/", "https://user:pw@host/",
                           "https://ho st/", "https://host/\n", "ht tp://host/"}) {
    EXPECT_FALSE(shell::parse_url(text).ok()) << text;
  }
}

TEST(Url, DefaultPortsAreKnownForWebSchemes) {
  // A default port is filled in only for https and http; other schemes give none.
  EXPECT_EQ(shell::parse_url("https://a/").value().port_or_default(), 443);
  EXPECT_EQ(shell::parse_url("http://a/").value().port_or_default(), 80);
  EXPECT_FALSE(shell::parse_url("app://a/").value().port_or_default().has_value());
}

}  // namespace
