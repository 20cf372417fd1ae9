// The system's Chromium, driven by playwright-core (which brings no browser of its own).

import { existsSync } from "node:fs";
import { chromium } from "playwright-core";

export const kWaitMs = 20000; // the bound of every wait

export async function launchBrowser() {
  const executablePath = process.env.CHROMIUM ??
    ["/usr/lib/chromium/chromium", "/usr/bin/chromium"].find((p) => existsSync(p));
  return chromium.launch({
    executablePath,
    timeout: kWaitMs,
    // The machine has no network: keep Chromium from reaching for one. Playwright adds
    // --no-sandbox when run as root and a fresh profile of its own.
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}
