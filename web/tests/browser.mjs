// The system's browsers the page's tests run in, one engine per run (BROWSER_ENGINE, Chromium
// unless told): Chromium and Firefox driven by playwright-core (Firefox over WebDriver BiDi),
// WebKit through its classic WebDriver (webkit.mjs). No browser of a package's own.

import { existsSync } from "node:fs";
import { chromium, firefox } from "playwright-core";

export const kWaitMs = 20000; // the bound of every wait

export const kEngines = ["chromium", "firefox", "webkit"];
export const engine = process.env.BROWSER_ENGINE || "chromium";
if (!kEngines.includes(engine)) throw new Error(`BROWSER_ENGINE: one of ${kEngines.join(", ")}`);

// What a test may need that not every engine's driver gives, and why it lacks it there.
const lacking = {
  firefox: {
    cdp: "Firefox speaks no Chrome DevTools Protocol (traces, emulation and input by CDP)",
    touch: "no touch reaches headless Firefox: playwright-core's BiDi tap does nothing, and " +
      "Firefox refuses WebDriver BiDi's touch actions (NS_ERROR_ILLEGAL_VALUE)",
    menuKey: "WebDriver's keys have no Menu key",
    downloads: "no download reaches playwright-core's WebDriver BiDi driver",
    responseBodies: "Firefox's WebDriver BiDi loses the bodies of some responses a page " +
      "reloaded by its button had (network.getData: no such network data)",
    clipboardImage: "Firefox hands a script the clipboard's image only in a user's gesture, " +
      "which a driver's script is not",
    media: "playwright-core's WebDriver BiDi driver emulates no media (print, more contrast, " +
      "forced colours)",
    scriptErrors: "Firefox's WebDriver BiDi hands over the browser's own loading messages " +
      "(a blocked type, an integrity or font failure) as the page's errors",
  },
  webkit: {
    cdp: "WebKit speaks no Chrome DevTools Protocol",
    touch: "WebKitGTK's WebDriver sends a touch pointer as a mouse",
    menuKey: "WebDriver's keys have no Menu key",
    clock: "classic WebDriver runs no script before the page's own, so no fake clock",
    routes: "classic WebDriver neither intercepts requests nor goes offline",
    permissions: "classic WebDriver grants no clipboard permission",
    contexts: "classic WebDriver has one window per session: no second tab",
  },
};

// The key that opens a context menu: the Menu key, or Shift+F10 where the driver has none.
export const kMenuKey = lacking[engine]?.menuKey ? "Shift+F10" : "ContextMenu";

// For node:test's `skip`: false when this engine's driver can do every one of `features`,
// else the reason it cannot.
export function lacks(...features) {
  for (const feature of features) {
    const reason = lacking[engine]?.[feature];
    if (reason) return `${engine}: ${reason}`;
  }
  return false;
}

function firstExisting(...paths) {
  return paths.find((p) => existsSync(p));
}

// With preciseClock, Firefox gives pages its clock unrounded (it rounds to whole milliseconds
// by default), for the benchmark's timings; the other engines' clocks are fine enough.
export async function launchBrowser({ preciseClock = false } = {}) {
  if (engine === "firefox") {
    return firefox.launch({
      firefoxUserPrefs: preciseClock ? { "privacy.reduceTimerPrecision": false } : {},
      // Firefox's own WebDriver BiDi, not the patched build Playwright would download.
      channel: "moz-firefox",
      executablePath: process.env.FIREFOX ??
        firstExisting("/usr/lib/firefox-esr/firefox-esr", "/usr/bin/firefox-esr"),
      headless: true,
      // A fresh profile's first start takes Firefox a while on a busy machine.
      timeout: 3 * kWaitMs,
    });
  }
  if (engine === "webkit") {
    const { launchWebKit } = await import("./webkit.mjs");
    return launchWebKit();
  }
  const executablePath = process.env.CHROMIUM ??
    firstExisting("/usr/lib/chromium/chromium", "/usr/bin/chromium");
  return chromium.launch({
    executablePath,
    timeout: kWaitMs,
    // The machine has no network: keep Chromium from reaching for one. Playwright adds
    // --no-sandbox when run as root and a fresh profile of its own.
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}
