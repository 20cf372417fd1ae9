// Loading the site: a file that fails is named with the reason, and what an installed app
// and the browser's frame take from the site.

import assert from "node:assert/strict";
import { describe, test } from "node:test";

import {
  useSiteAndBrowser, waitForState,
} from "./harness.mjs";

const site = useSiteAndBrowser();

describe("a file that fails to load", () => {
  const failures = [
    { file: "butterflies.js", give: (route) => route.abort(), says: "butterflies.js: could not be loaded" },
    { file: "butterflies.wasm", give: (route) => route.abort(), says: "butterflies.wasm: could not be downloaded" },
    { file: "butterflies.wasm", give: (route) => route.fulfill({ status: 404 }),
      says: "butterflies.wasm: not found (HTTP 404)" },
    { file: "butterflies.wasm", give: (route) => route.fulfill({ status: 503 }),
      says: "butterflies.wasm: HTTP 503" },
    { file: "butterflies.wasm",
      give: (route) => route.fulfill({ contentType: "application/wasm", body: "<html>not found</html>" }),
      says: "butterflies.wasm: failed to compile" },
  ];
  for (const { file, give, says } of failures) {
    test(`is named with why: "${says}"`, async () => {
      const { context, page } = await site.openPage({
        beforeLoad: (ctx) => ctx.route(`**/${file}`, give),
      });
      assert.equal(await waitForState(page, ["error"]), "error");
      const status = page.locator("#status");
      assert.ok(await status.isVisible());
      assert.ok((await status.textContent()).startsWith(
        `butterflies could not load its program: ${says}`), await status.textContent());
      await context.close();
    });
  }
});

describe("as an app", () => {
  test("has an id, a maskable icon and the frame's colour", async () => {
    const { context, page } = await site.openPage();
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector("link[rel=manifest]").href)).json());
    assert.equal(manifest.id, "./");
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
