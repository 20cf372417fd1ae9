// Saves a picture of the page in Chromium after a few butterflies, for the README.
// Usage: node screenshot.mjs SITE_DIR OUT.png

import { launchBrowser } from "./browser.mjs";
import { serveSite } from "./server.mjs";

const [siteDir, out] = process.argv.slice(2);
const server = await serveSite(siteDir);
const browser = await launchBrowser();
try {
  const page = await browser.newPage({ viewport: { width: 900, height: 600 } });
  await page.goto(server.url);
  await page.waitForSelector('html[data-state="ready"]', { state: "attached" });
  await page.evaluate(() => document.fonts.ready);
  await page.fill("#Edit1", "12");
  await page.click("#Button3");
  await page.click("#Button1");
  await page.mouse.move(0, 0); // no hover look
  await page.locator("#Edit1").blur();
  await page.locator(".window").screenshot({ path: out });
} finally {
  await browser.close();
  await server.stop();
}
