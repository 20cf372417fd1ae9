// Loading the site: a file that fails is named in the window with the reason, and what an
// installed app and the browser's frame take from the site.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";

import { kWaitMs } from "./browser.mjs";
import {
  expectPicture, lacks, nativePicture, openPage, siteDir, useSiteAndBrowser, waitForState,
} from "./harness.mjs";
import { hostileHost } from "./hostile_host.mjs";
import { serveSite } from "./server.mjs";

const site = useSiteAndBrowser();

// The first half of the site's file `name`.
function halfOf(name) {
  const text = readFileSync(join(siteDir, name), "utf8");
  return text.slice(0, text.length / 2);
}

// The site's script `name` up to the middle of its last line comment: what it has is whole
// script, and the rest is missing.
function cutInComment(name) {
  const text = readFileSync(join(siteDir, name), "utf8");
  const comment = text.lastIndexOf("\n// ");
  assert.ok(comment > 0, `${name} has a line comment`);
  return text.slice(0, comment + 8);
}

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
    { file: "style.css", how: "cut short",
      give: (route) => route.fulfill({ contentType: "text/css", body: halfOf("style.css") }),
      says: sentence("style.css", corrupt) },
    { file: "main.js", how: "cut inside a comment",
      give: (route) => route.fulfill({ contentType: "text/javascript", body: cutInComment("main.js") }),
      says: sentence("main.js", corrupt) },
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
        const { context, page, errors } = await site.openPage({
          beforeLoad: (ctx) => ctx.route(pattern, give),
        });
        assert.equal(await waitForState(page, ["error"]), "error");
        const failure = page.getByRole("alert").filter({ hasText: "Stránku" });
        await failure.waitFor({ state: "visible" });
        const lines = (await failure.innerText()).split("\n").map((s) => s.trim());
        assert.deepEqual(lines.filter(Boolean), [says, "Skúsiť znova"]);
        // Nothing else to press meanwhile: the controls are out of reach.
        assert.equal(await page.locator(".client").evaluate((e) => e.inert), true);
        // The page's own scripts never throw on the way: only the broken file may.
        if (!lacks("scriptErrors"))
          assert.deepEqual(errors.filter((e) => e.name !== "SyntaxError").map(String), []);

        await context.unroute(pattern);
        await page.getByRole("button", { name: "Skúsiť znova" }).click();
        assert.equal(await waitForState(page, ["ready"]), "ready");
        assert.equal(await page.locator("#load-failure").isVisible(), false);
        await context.close();
      });
  }
});

describe("a file the program runs without", () => {
  // The font arrives late, the page in use meanwhile.
  const kLateMs = 2500;
  const failures = [
    { file: "LiberationSans-Bold.woff2", how: "missing",
      give: (route) => route.fulfill({ status: 404 }) },
    { file: "LiberationSans-Bold.woff2", how: "corrupt",
      give: (route) => route.fulfill({ contentType: "font/woff2", body: "wOF2 and then nothing" }) },
    { file: "LiberationSans-Bold.woff2", how: `failing ${kLateMs} ms in`,
      give: async (route, first) => {
        if (first) await new Promise((resolve) => setTimeout(resolve, kLateMs));
        await route.abort();
      } },
    { file: "print.css", how: "missing", give: (route) => route.fulfill({ status: 404 }) },
  ];
  for (const { file, how, give } of failures) {
    test(`${file} ${how}: the page goes on with what it has`, async () => {
      let answered;
      const given = new Promise((resolve) => {
        answered = resolve;
      });
      let asked = 0;
      const { context, page, errors } = await site.openPage({
        beforeLoad: (ctx) => ctx.route(`**/${file}`, async (route) => {
          await give(route, ++asked === 1);
          answered();
        }),
      });
      await page.click("#Button1");
      await given;
      // Whatever the page does about it is done.
      await page.waitForLoadState("networkidle");
      await page.click("#Button1");
      assert.equal(await waitForState(page, ["ready", "error"]), "ready");
      assert.equal(await page.locator("#load-failure").isVisible(), false);
      await expectPicture(assert, page, nativePicture("Button1Click", "Button1Click"),
        "both clicks drew");
      if (!lacks("scriptErrors")) assert.deepEqual(errors.map(String), []);
      await context.close();
    });
  }
});

// Resolves once the page's service worker has installed, or failed to.
async function installed(page) {
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration && !registration.installing;
  }, null, { timeout: kWaitMs, polling: 100 });
}

// Runs `body` with a host of its own serving the site, which the body may make misbehave,
// and a fresh browser context; both end after it.
async function withHostileHost(body) {
  const host = await hostileHost();
  const context = await site.browser.newContext();
  context.setDefaultTimeout(kWaitMs);
  try {
    host.publish(siteDir);
    await body(host, context);
  } finally {
    await context.close();
    await host.stop();
  }
}

describe("a host that misbehaves", () => {
  for (const file of ["butterflies.js", "style.css"]) {
    test(`sending ${file} as the wrong type on a first visit: mended as soon as the host is`,
      () => withHostileHost(async (host, context) => {
        host.types.set(`/${file}`, "text/plain");
        const page = await context.newPage();
        await page.goto(host.url);
        assert.equal(await waitForState(page, ["ready", "error"]), "error");
        await installed(page);

        host.types.clear();
        await page.getByRole("button", { name: "Skúsiť znova" }).click();
        await page.waitForURL(host.url);
        assert.equal(await waitForState(page, ["ready", "error"]), "ready");
        await installed(page);
        await page.reload();
        assert.equal(await waitForState(page, ["ready", "error"]), "ready");
      }));
  }

  test("not answering, keeps no returning visitor waiting: the page shows what it has",
    () => withHostileHost(async (host, context) => {
      const first = await context.newPage();
      await first.goto(host.url);
      assert.equal(await waitForState(first, ["ready", "error"]), "ready");
      await first.waitForFunction(async () =>
        (await navigator.serviceWorker.getRegistration())?.active?.state === "activated",
      null, { timeout: kWaitMs, polling: 100 });
      await first.close();

      // How long a return takes to show the page: with the host answering, then with the
      // host answering nothing a visit asks first (the version it has, the worker's script).
      const returnMs = async () => {
        const page = await context.newPage();
        const started = Date.now();
        await page.goto(host.url, { waitUntil: "commit" });
        assert.equal(await waitForState(page, ["ready", "error"]), "ready");
        const took = Date.now() - started;
        await page.close();
        return took;
      };
      const answered = await returnMs();
      for (const path of ["/", "/version.json", "/sw.js"]) host.silent.add(path);
      const unanswered = await returnMs();
      // A moment longer at most; waiting for the host took 5 s.
      assert.ok(unanswered < answered + 2500, `${unanswered} ms, ${answered} ms answered`);
    }));
});

describe("a click while the program loads", () => {
  test("is kept, and run once the program is ready", async () => {
    const context = await site.browser.newContext();
    context.setDefaultTimeout(kWaitMs);
    let release;
    const released = new Promise((resolve) => {
      release = resolve;
    });
    await context.route("**/butterflies.wasm", async (route) => {
      await released;
      await route.continue();
    });
    const page = await context.newPage();
    await page.goto(site.server.url, { waitUntil: "domcontentloaded" });
    await page.click("#Button1");
    await page.click("#Button1");
    assert.equal(await page.evaluate(() => document.documentElement.dataset.state), "loading");
    release();
    assert.equal(await waitForState(page, ["ready", "error"]), "ready");
    await expectPicture(assert, page, nativePicture("Button1Click", "Button1Click"),
      "two butterflies, one a click");
    await context.close();
  });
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
