// Loading the site: a file that fails is named in the window with the reason, and what an
// installed app and the browser's frame take from the site.

import assert from "node:assert/strict";
import { describe, test } from "node:test";

import {
  lacks, openPage, siteDir, useSiteAndBrowser, waitForState,
} from "./harness.mjs";
import { serveSite } from "./server.mjs";

const site = useSiteAndBrowser();

describe("a file that fails to load", () => {
  const sentence = (file, reason) => `Stránku sa nepodarilo načítať: súbor „${file}“ ${reason}.`;
  const missing = "na serveri chýba";
  const wrongType = "prišiel s nesprávnym typom";
  const corrupt = "je poškodený";
  const notDownloaded = "sa nepodarilo stiahnuť";
  const failures = [
    { file: "main.js", how: "missing", give: (route) => route.fulfill({ status: 404 }),
      says: sentence("main.js", missing) },
    { file: "update.js", how: "of the wrong type",
      give: (route) => route.fulfill({ contentType: "text/plain", body: "export {};" }),
      says: sentence("update.js", wrongType) },
    { file: "texts.js", how: "corrupt",
      give: (route) => route.fulfill({ contentType: "text/javascript", body: "export const = ;" }),
      says: sentence("texts.js", corrupt) },
    { file: "style.css", how: "of the wrong type",
      give: (route) => route.fulfill({ contentType: "text/plain", body: "html {}" }),
      says: sentence("style.css", wrongType) },
    { file: "LiberationSans-Bold.woff2", how: "corrupt",
      give: (route) => route.fulfill({ contentType: "font/woff2", body: "wOF2 and then nothing" }),
      says: sentence("LiberationSans-Bold.woff2", corrupt) },
    { file: "butterflies.js", how: "not downloaded", give: (route) => route.abort(),
      says: sentence("butterflies.js", notDownloaded) },
    { file: "butterflies.wasm", how: "refused by the host",
      give: (route) => route.fulfill({ status: 503 }),
      says: sentence("butterflies.wasm", `${notDownloaded} (HTTP 503)`) },
    { file: "butterflies.wasm", how: "corrupt",
      give: (route) => route.fulfill({ contentType: "application/wasm", body: "<html>not found</html>" }),
      says: sentence("butterflies.wasm", corrupt) },
  ];
  for (const { file, how, give, says } of failures) {
    test(`${file} ${how}: the window says so, and "Skúsiť znova" loads the page once it is there`,
      async () => {
        const pattern = `**/${file}`;
        const { context, page } = await site.openPage({
          beforeLoad: (ctx) => ctx.route(pattern, give),
        });
        assert.equal(await waitForState(page, ["error"]), "error");
        const failure = page.getByRole("alert").filter({ hasText: "Stránku" });
        await failure.waitFor({ state: "visible" });
        const lines = (await failure.innerText()).split("\n").map((s) => s.trim());
        assert.deepEqual(lines.filter(Boolean), [says, "Skúsiť znova"]);
        // Nothing else to press meanwhile: the controls are out of reach.
        assert.equal(await page.locator(".client").evaluate((e) => e.inert), true);

        await context.unroute(pattern);
        await page.getByRole("button", { name: "Skúsiť znova" }).click();
        assert.equal(await waitForState(page, ["ready"]), "ready");
        assert.equal(await page.locator("#load-failure").isVisible(), false);
        await context.close();
      });
  }
});

describe("as an app", () => {
  // Two copies of the site in two folders of one host are two apps: the browser's own id of
  // each, its start and its scope are the folder it is served from.
  for (const under of [undefined, "sub/dir"]) {
    test(`belongs to the folder it is served from (${under ? `/${under}/` : "the root"})`,
      { skip: lacks("cdp") }, async () => {
        const host = await serveSite(siteDir, { under });
        try {
          const { context, page } = await openPage(site.browser, host.url);
          const cdp = await context.newCDPSession(page);
          assert.equal((await cdp.send("Page.getAppId")).appId, host.url);
          const resolved = await page.evaluate(async () => {
            const url = document.querySelector("link[rel=manifest]").href;
            const manifest = await (await fetch(url)).json();
            return [new URL(manifest.start_url, url).href, new URL(manifest.scope, url).href];
          });
          assert.deepEqual(resolved, [host.url, host.url]);
          await context.close();
        } finally {
          await host.stop();
        }
      });
  }

  test("has a maskable icon and the frame's colour", async () => {
    const { context, page } = await site.openPage();
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector("link[rel=manifest]").href)).json());
    assert.equal(manifest.theme_color, "#6b7f99");
    assert.equal(await page.getAttribute('meta[name="theme-color"]', "content"), "#6b7f99");

    // A platform may cut it to any shape that keeps the circle of 40% of its size around its
    // centre: the corners are opaque, the butterfly inside that circle.
    const maskable = manifest.icons.filter((icon) => icon.purpose === "maskable");
    assert.deepEqual(maskable.map((icon) => icon.sizes), ["512x512"]);
    const icon = await page.evaluate(async (src) => {
      const bitmap = await createImageBitmap(await (await fetch(src)).blob());
      const context = new OffscreenCanvas(512, 512).getContext("2d");
      context.drawImage(bitmap, 0, 0);
      const data = context.getImageData(0, 0, 512, 512).data;
      let outside = 0;
      let inside = 0;
      let transparent = 0;
      for (let y = 0; y < 512; ++y) {
        for (let x = 0; x < 512; ++x) {
          const i = (y * 512 + x) * 4;
          if (data[i + 3] !== 255) ++transparent;
          const white = data[i] === 255 && data[i + 1] === 255 && data[i + 2] === 255;
          if (white) continue;
          if (Math.hypot(x + 0.5 - 256, y + 0.5 - 256) <= 0.4 * 512) ++inside;
          else ++outside;
        }
      }
      return { width: bitmap.width, transparent, inside, outside };
    }, maskable[0].src);
    assert.deepEqual(icon, { ...icon, width: 512, transparent: 0, outside: 0 });
    assert.ok(icon.inside > 10000, `${icon.inside} pixels of butterfly`);
    await context.close();
  });
});
