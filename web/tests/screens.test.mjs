// The page on screens of every kind: any pixel ratio (browser zoom, dense screens), phones and
// narrow windows, and touch. What the screen shows is read back from screenshots in device
// pixels and compared with the canvas's own pixels.

import assert from "node:assert/strict";
import { describe, test } from "node:test";

import {
  expectPicture, nativePicture, useSiteAndBrowser,
} from "./harness.mjs";

const site = useSiteAndBrowser();

// How the screen shows the picture at `ratio` device pixels per CSS pixel: every device pixel
// of the picture's box against the picture pixel under it. At a whole ratio it must be that
// pixel exactly; at any other, one of the picture pixels around it (nearest neighbour, never
// a blend: the box may start part way into a device pixel, which shifts which one is nearest
// by up to one device pixel), leaving out the box's outermost device pixels, which may
// straddle its edge.
async function shownPicture(page, ratio) {
  const box = await page.locator("#Image1").boundingBox();
  const shot = await page.screenshot({ clip: box, scale: "device" });
  return page.evaluate(async ({ png, ratio }) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const { width, height } = bitmap;
    const screen = new OffscreenCanvas(width, height).getContext("2d");
    screen.drawImage(bitmap, 0, 0);
    const shown = new Uint32Array(screen.getImageData(0, 0, width, height).data.buffer);
    const canvas = document.getElementById("Image1");
    const picture = new Uint32Array(canvas.getContext("2d")
      .getImageData(0, 0, canvas.width, canvas.height).data.buffer);
    const at = (x, y) => picture[Math.min(Math.max(y, 0), canvas.height - 1) * canvas.width +
      Math.min(Math.max(x, 0), canvas.width - 1)];
    const whole = Number.isInteger(ratio);
    const reach = whole ? 0 : Math.ceil(1 / ratio);
    let wrong = 0;
    let first = null;
    for (let y = reach; y < height - reach; ++y) {
      for (let x = reach; x < width - reach; ++x) {
        const colour = shown[y * width + x];
        const sx = Math.floor(x / ratio);
        const sy = Math.floor(y / ratio);
        let found = false;
        for (let dy = -reach; dy <= reach && !found; ++dy)
          for (let dx = -reach; dx <= reach && !found; ++dx)
            found = at(sx + dx, sy + dy) === colour;
        if (!found && wrong++ === 0) first = `(${x}, ${y})`;
      }
    }
    return { width, height, wrong, first };
  }, { png: shot.toString("base64"), ratio });
}

async function expectCrisp(page, ratio) {
  const shown = await shownPicture(page, ratio);
  assert.ok(Math.abs(shown.width - 518 * ratio) <= 1, `${shown.width} device pixels wide`);
  assert.ok(Math.abs(shown.height - 407 * ratio) <= 1, `${shown.height} device pixels high`);
  assert.equal(shown.wrong, 0, `pixels not of the picture, the first at ${shown.first}`);
}

// Some butterflies, so the picture has edges to blur.
async function drawSome(page) {
  await page.fill("#Edit1", "40");
  await page.click("#Button3");
}

function intersect(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

describe("at any pixel ratio", () => {
  for (const ratio of [0.67, 0.9, 1, 1.25, 1.5, 1.75, 2, 3]) {
    test(`${ratio}: the picture fills its 518 × 407 box exactly, crisp, covering nothing`,
      async () => {
        const { context, page } = await site.openPage({
          contextOptions: { deviceScaleFactor: ratio },
        });
        await drawSome(page);
        const picture = await page.locator("#Image1").boundingBox();
        assert.deepEqual([picture.width, picture.height], [518, 407]);
        const client = await page.locator(".client").boundingBox();
        assert.deepEqual([picture.x - client.x, picture.y - client.y], [15, 17]);
        for (const other of await page.locator(".control:not(#Image1)").all())
          assert.ok(!intersect(picture, await other.boundingBox()), await other.getAttribute("id"));
        await expectCrisp(page, ratio);
        await context.close();
      });
  }
});

describe("phones and narrow windows", () => {
  const screens = [
    { name: "a phone upright", width: 360, height: 640, ratio: 3, mobile: true },
    { name: "a phone on its side", width: 640, height: 360, ratio: 2, mobile: true },
    { name: "a narrow window", width: 600, height: 800, ratio: 1, mobile: false },
  ];
  for (const { name, width, height, ratio, mobile } of screens) {
    test(`${name} (${width} × ${height}): the whole window fits, the report too, taps work`,
      async () => {
        const { context, page } = await site.openPage({
          contextOptions: { viewport: { width, height }, deviceScaleFactor: ratio,
            isMobile: mobile, hasTouch: true },
        });
        const scroll = await page.evaluate(() => [document.documentElement.scrollWidth,
          document.documentElement.clientWidth]);
        assert.ok(scroll[0] <= scroll[1], `${scroll[0]} CSS pixels wide in ${scroll[1]}`);

        // Scaled down as far as it must, no further: it fills the room between the 16-pixel
        // margins one way, and its parts keep their proportions.
        const win = await page.locator(".window").boundingBox();
        assert.ok(win.x >= 0 && win.x + win.width <= width && win.y + win.height <= height,
          JSON.stringify(win));
        const fill = Math.max(win.width / (width - 32), win.height / (height - 32));
        assert.ok(Math.abs(fill - 1) < 0.01, `fills ${fill} of the room`);
        const picture = await page.locator("#Image1").boundingBox();
        const client = await page.locator(".client").boundingBox();
        assert.ok(Math.abs(picture.width / picture.height - 518 / 407) < 0.01);
        assert.ok(Math.abs(picture.width / client.width - 518 / 852) < 0.001);

        await page.tap("#Button1");
        await expectPicture(assert, page, nativePicture("Button1Click"), "one tap, one butterfly");
        await page.tap("#Button1");
        await expectPicture(assert, page, nativePicture("Button1Click", "Button1Click"),
          "a second tap, a second butterfly");

        await page.tap("#Button3"); // Edit1 is empty
        const report = page.locator("#report");
        await report.waitFor({ state: "visible" });
        const box = await report.boundingBox();
        assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width &&
          box.y + box.height <= height, `the report at ${JSON.stringify(box)}`);
        assert.ok(Math.abs(box.x - (width - box.x - box.width)) <= 1, "centred across");
        assert.ok(Math.abs(box.y - (height - box.y - box.height)) <= 1, "centred down");
        await page.tap("#report-ok");
        await report.waitFor({ state: "hidden" });
        await context.close();
      });
  }

  test("the digits-only field asks for a numeric keyboard, the other does not", async () => {
    const { context, page } = await site.openPage();
    assert.equal(await page.getAttribute("#Edit1", "inputmode"), "numeric");
    assert.equal(await page.getAttribute("#Edit2", "inputmode"), null);
    await context.close();
  });
});
