// The configuration record and the main window entry: the values the program
// chose, and proof that every other field still holds the shell's default.
#include <gtest/gtest.h>

#include "config/app_config.hpp"
#include "config/identity.hpp"
#include "config/vault_url.hpp"

namespace {

// A failed entry is recorded as a test failure; the value is moved out so the record is returned
// by value.
shell::WindowConfig main_window() {
  auto window = larchmoss::config::main_window();
  EXPECT_TRUE(window.ok());
  return std::move(window).value();
}

TEST(MainWindow, ChosenValues) {
  const auto window = main_window();
  EXPECT_EQ(window.label, "main");
  ASSERT_TRUE(std::holds_alternative<shell::ExternalUrl>(window.url));
  EXPECT_EQ(std::get<shell::ExternalUrl>(window.url).url.to_string(), larchmoss::config::kVaultUrl);
  EXPECT_EQ(std::get<shell::ExternalUrl>(window.url).url.path, "/");
  // The title is present but empty, which differs from the default of no title at all.
  EXPECT_EQ(window.title, std::optional<std::string>(""));
  EXPECT_EQ(window.width, 1280.0);
  EXPECT_EQ(window.height, 800.0);
}

// Resets the five chosen fields to their defaults and compares whole records. Any other field that
// differs from the shell default makes this fail.
TEST(MainWindow, EveryOtherFieldHoldsTheShellDefault) {
  auto window = main_window();
  const shell::WindowConfig defaults;
  window.label = defaults.label;
  window.url = defaults.url;
  window.title = defaults.title;
  window.width = defaults.width;
  window.height = defaults.height;
  EXPECT_TRUE(window == defaults);
}

// Pins the shell's defaults themselves, which the test above only compares against.
TEST(MainWindow, DefaultsOfTheShell) {
  const shell::WindowConfig defaults;
  EXPECT_EQ(std::get<shell::AppPath>(defaults.url).path, "index.html");
  EXPECT_FALSE(defaults.title.has_value());
  EXPECT_EQ(defaults.width, 800.0);
  EXPECT_EQ(defaults.height, 600.0);
  // Flags that default to on are and-ed together and flags that default to off are or-ed. A single
  // changed flag fails the assertion, though the message does not say which one.
  EXPECT_TRUE(defaults.create && defaults.resizable && defaults.maximizable && defaults.minimizable &&
              defaults.closable && defaults.decorations && defaults.shadow && defaults.visible && defaults.focus &&
              defaults.focusable && defaults.dragDropEnabled && defaults.allowLinkPreview);
  EXPECT_FALSE(defaults.center || defaults.maximized || defaults.fullscreen || defaults.transparent ||
               defaults.alwaysOnTop || defaults.alwaysOnBottom || defaults.skipTaskbar || defaults.contentProtected ||
               defaults.visibleOnAllWorkspaces || defaults.hiddenTitle || defaults.acceptFirstMouse ||
               defaults.zoomHotkeysEnabled || defaults.incognito || defaults.javascriptDisabled ||
               defaults.browserExtensionsEnabled || defaults.useHttpsScheme || defaults.disableInputAccessoryView);
  // These fields are tested in a boolean context, so each must be empty or false by default.
  EXPECT_FALSE(defaults.x || defaults.y || defaults.minWidth || defaults.maxWidth || defaults.preventOverflow ||
               defaults.userAgent || defaults.proxyUrl || defaults.dataDirectory || defaults.devtools ||
               defaults.backgroundThrottling || defaults.dataStoreIdentifier);
  EXPECT_EQ(defaults.scrollBarStyle, shell::ScrollBarStyle::default_style);
  EXPECT_EQ(defaults.titleBarStyle, shell::TitleBarStyle::visible);
}

// The windows list must hold exactly one entry, compared as a whole record with the main window
// entry.
TEST(AppConfig, IdentityAndSettings) {
  const auto config = larchmoss::config::app_config();
  ASSERT_TRUE(config.ok());
  const auto& record = config.value();
  EXPECT_EQ(record.identity.productName, std::optional<std::string>("Larchmoss-Zavud"));
  EXPECT_EQ(record.identity.version, std::optional<std::string>("1.0.8"));
  EXPECT_EQ(record.identity.identifier, "com.larchmoss.desktop");
  ASSERT_EQ(record.app.windows.size(), 1U);
  EXPECT_TRUE(record.app.windows.front() == main_window());
  EXPECT_FALSE(record.app.trayIcon.has_value());
  EXPECT_TRUE(record.app.withGlobalPageApi);

  // No content security policy, development policy or extra response headers are set.
  EXPECT_FALSE(record.security.contentSecurityPolicy || record.security.developmentContentSecurityPolicy ||
               record.security.responseHeaders);
  EXPECT_TRUE(record.security.capabilities.empty());
  EXPECT_FALSE(record.security.localFileProtocol.enable);
  EXPECT_TRUE(record.security.localFileProtocol.scope.empty());
  EXPECT_EQ(record.security.pattern, shell::IsolationPattern::brownfield);
  EXPECT_FALSE(record.security.freezePrototype);

  // The development address is the vault origin, the same as the main window's.
  ASSERT_TRUE(record.build.developmentUrl.has_value());
  // Both sides are parsed URL values, compared as values rather than as text.
  EXPECT_EQ(*record.build.developmentUrl, std::get<shell::ExternalUrl>(main_window().url).url);
  EXPECT_FALSE(record.build.packagedFrontend.has_value());

  // Vectors compare element by element, so the order of the icon paths matters too.
  EXPECT_EQ(record.packaging.icon, (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png",
                                                              "icons/128x128@2x.png", "icons/icon.ico"}));
  EXPECT_FALSE(record.packaging.publisher || record.packaging.shortDescription || record.packaging.longDescription ||
               record.packaging.fixedRuntimePath);
  // No module carries settings of its own.
  EXPECT_TRUE(record.moduleSettings.empty());
}

}  // namespace
