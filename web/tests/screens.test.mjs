// The page on screens of every kind: any pixel ratio (browser zoom, dense screens), phones and
// narrow or zoomed windows, and touch. What the screen shows is read back from screenshots in
// device pixels and compared with the canvas's own pixels.

import assert from "node:assert/strict";
import { describe, test } from "node:test";

import {
  expectPicture, kHeight, kWidth, lacks, layout, nativePicture, useSiteAndBrowser,
} from "./harness.mjs";
import { decodePng } from "./png.mjs";

const site = useSiteAndBrowser();

// How the screen shows the picture: every device pixel of the picture's box against the
// picture pixel under it, at `scale` device pixels per picture pixel. At a whole scale it must
// be that pixel exactly; at any other, one of the picture pixels around it (nearest neighbour,
// never a blend: the box may start part way into a device pixel, which shifts which one is
// nearest by up to one device pixel), leaving out the box's outermost device pixels, which may
// straddle its edge.
async function shownPicture(page, scale) {
  const shot = await page.locator("#Image1").screenshot({ scale: "device" });
  return page.evaluate(async ({ png, scale }) => {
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
    const whole = Number.isInteger(scale);
    const reach = whole ? 0 : Math.ceil(1 / scale);
    let wrong = 0;
    let first = null;
    // A screenshot's box may also reach past the picture's last device pixel (Firefox's
    // does): what lies beyond is not the picture's.
    const right = Math.min(width, Math.floor(canvas.width * scale)) - reach;
    const bottom = Math.min(height, Math.floor(canvas.height * scale)) - reach;
    for (let y = reach; y < bottom; ++y) {
      for (let x = reach; x < right; ++x) {
        const colour = shown[y * width + x];
        const sx = Math.floor(x / scale);
        const sy = Math.floor(y / scale);
        let found = false;
        for (let dy = -reach; dy <= reach && !found; ++dy)
          for (let dx = -reach; dx <= reach && !found; ++dx)
            found = at(sx + dx, sy + dy) === colour;
        if (!found && wrong++ === 0) first = `(${x}, ${y})`;
      }
    }
    return { width, height, wrong, first };
  }, { png: shot.toString("base64"), scale });
}

// The picture shown `width` CSS pixels wide at `ratio`, its proportions kept, crisp. A
// screenshot's box is whole CSS pixels, so it may lose up to one of them.
async function expectCrisp(page, ratio, width = kWidth) {
  const scale = (ratio * width) / kWidth;
  const shown = await shownPicture(page, scale);
  const near = (device, css) => Math.abs(device - css * scale) <= Math.max(1, ratio);
  assert.ok(near(shown.width, kWidth), `${shown.width} device pixels wide`);
  assert.ok(near(shown.height, kHeight), `${shown.height} device pixels high`);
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

async function boxes(page, selector) {
  const found = {};
  for (const control of await page.locator(selector).all())
    found[await control.getAttribute("id")] = await control.boundingBox();
  return found;
}

// The controls as rows, top to bottom, each read from left to right; a row is the controls
// whose boxes share some height.
function rows(found) {
  const sorted = Object.entries(found).sort(([, a], [, b]) => a.y - b.y);
  const result = [];
  let bottom = -Infinity;
  for (const [id, box] of sorted) {
    if (box.y >= bottom) {
      result.push([]);
      bottom = -Infinity;
    }
    result.at(-1).push([id, box]);
    bottom = Math.max(bottom, box.y + box.height);
  }
  return result.map((row) => row.sort(([, a], [, b]) => a.x - b.x).map(([id]) => id));
}

// Each control's place and size in the window's client area, by id.
const kPlaces = Object.fromEntries(layout.controls.map((c) =>
  [c.id, { x: c.left, y: c.top, width: c.width, height: c.height }]));

// How the page must read, at every size: in the window's rows, each a sentence.
const kControlPlaces = Object.fromEntries(Object.entries(kPlaces)
  .filter(([id]) => id !== layout.picture.id));
const kRows = rows(kControlPlaces);

async function horizontalOverflow(page) {
  return page.evaluate(() => document.documentElement.scrollWidth -
    document.documentElement.clientWidth);
}

// The viewport's width less any scrollbar that takes room from the page.
const layoutWidth = (page) => page.evaluate(() => document.documentElement.clientWidth);

describe("at any pixel ratio", () => {
  for (const ratio of [0.67, 0.9, 1, 1.25, 1.5, 1.75, 2, 3]) {
    test(`${ratio}: the picture fills its ${kWidth} × ${kHeight} box exactly, crisp, ` +
      "covering nothing", async () => {
        const { context, page } = await site.openPage({
          contextOptions: { deviceScaleFactor: ratio },
        });
        await drawSome(page);
        const picture = await page.locator("#Image1").boundingBox();
        assert.deepEqual([picture.width, picture.height], [kWidth, kHeight]);
        const client = await page.locator(".client").boundingBox();
        assert.deepEqual([picture.x - client.x, picture.y - client.y],
          [layout.picture.left, layout.picture.top]);
        for (const other of await page.locator(".control:not(#Image1)").all())
          assert.ok(!intersect(picture, await other.boundingBox()), await other.getAttribute("id"));
        await expectCrisp(page, ratio);
        await context.close();
      });
  }
});

describe("a window too narrow for the whole window", () => {
  // The sizes every control has in the window; the fields grow to 24 pixels high where the
  // page reflows, for a finger.
  const kSizes = Object.fromEntries(Object.entries(kControlPlaces).map(([id, { width, height }]) =>
    [id, [width, layout.controls.find((c) => c.id === id).kind === "edit" ?
      Math.max(height, 24) : height]]));
  const screens = [
    { name: "a 1366 × 768 laptop at 200 %", width: 683, height: 384, ratio: 2, mobile: false },
    { name: "a phone upright", width: 360, height: 640, ratio: 3, mobile: true },
    { name: "a phone on its side", width: 640, height: 360, ratio: 3, mobile: true },
    { name: "the narrowest window", width: 320, height: 560, ratio: 1, mobile: false },
  ];
  for (const { name, width, height, ratio, mobile } of screens) {
    test(`${name} (${width} × ${height} at ${ratio}): the picture on top as wide as the room, ` +
      "the controls below at full size in reading order, taps work, the report fits",
    async () => {
      const { context, page } = await site.openPage({
        contextOptions: { viewport: { width, height }, deviceScaleFactor: ratio,
          isMobile: mobile, hasTouch: true },
      });
      assert.equal(await horizontalOverflow(page), 0, "nothing to pan to sideways");

      // The picture takes the client area's width, 8 pixels in from each side of the window,
      // which is 8 pixels in from the viewport's (less a scrollbar where the engine's takes
      // room: Firefox's does).
      const room = await layoutWidth(page);
      const client = await page.locator(".client").boundingBox();
      const picture = await page.locator("#Image1").boundingBox();
      assert.deepEqual([client.x, client.width], [8, room - 16]);
      assert.deepEqual([picture.x - client.x, picture.width], [8, room - 32]);
      assert.ok(Math.abs(picture.height - (picture.width * kHeight) / kWidth) <= 1,
        `${picture.width} × ${picture.height}`);

      const found = await boxes(page, ".control:not(#Image1)");
      assert.deepEqual(rows(found), kRows);
      for (const [id, box] of Object.entries(found)) {
        assert.ok(box.y >= picture.y + picture.height, `${id} below the picture`);
        assert.ok(box.x >= client.x && box.x + box.width <= client.x + client.width,
          `${id} inside the window`);
        assert.deepEqual([box.width, box.height], kSizes[id], id);
      }

      // A tap where the driver can send one (touch.test.mjs says where it cannot).
      const tap = (selector) => (lacks("touch") ? page.click(selector) : page.tap(selector));
      await tap("#Button1");
      await expectPicture(assert, page, nativePicture("Button1Click"), "one tap, one butterfly");
      await tap("#Button1");
      await expectPicture(assert, page, nativePicture("Button1Click", "Button1Click"),
        "a second tap, a second butterfly");
      await drawSome(page);
      await expectCrisp(page, ratio, picture.width);

      await page.fill("#Edit1", "");
      await tap("#Button3");
      const report = page.locator("#report");
      await report.waitFor({ state: "visible" });
      const box = await report.boundingBox();
      assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width &&
        box.y + box.height <= height, `the report at ${JSON.stringify(box)}`);
      assert.ok(Math.abs(box.x - (room - box.x - box.width)) <= 1, "centred across");
      assert.ok(Math.abs(box.y - (height - box.y - box.height)) <= 1, "centred down");
      for (const [id, target] of Object.entries(await boxes(page, "#report button")))
        assert.ok(target.width >= 24 && target.height >= 24, `${id}: ${JSON.stringify(target)}`);
      await tap("#report-ok");
      await report.waitFor({ state: "hidden" });
      await context.close();
    });
  }

  test("the window stays as it is from 886 CSS pixels on, and reflows below, never wider " +
    "than the viewport", async () => {
    const { context, page } = await site.openPage();
    for (const [width, height] of [[320, 700], [400, 700], [500, 700], [600, 700], [700, 700],
      [800, 700], [850, 700], [885, 700], [886, 700], [900, 700], [1280, 900]]) {
      await page.setViewportSize({ width, height });
      assert.equal(await horizontalOverflow(page), 0, `${width}: nothing to pan to`);
      const found = await boxes(page, ".control");
      const { Image1: picture, ...others } = found;
      assert.deepEqual(rows(others), kRows, `${width}: read in rows`);
      const client = await page.locator(".client").boundingBox();
      const room = await layoutWidth(page);
      if (room >= 886) {
        assert.deepEqual([client.x, client.y, client.width, client.height],
          [17, 45, layout.width, layout.height]);
        for (const [id, box] of Object.entries(found)) {
          const place = kPlaces[id];
          assert.deepEqual([box.x - client.x, box.y - client.y, box.width, box.height],
            [place.x, place.y, place.width, place.height], `${width}: ${id}`);
        }
      } else {
        assert.equal(picture.width, room - 32, `${width}: the picture's width`);
      }
    }
    await context.close();
  });

  test("browser zoom makes every control and caption bigger, never fitted back", async () => {
    // Zooming a 1366 × 768 window: the CSS viewport shrinks as the pixel ratio grows.
    for (const zoom of [1, 1.25, 2, 3]) {
      const { context, page } = await site.openPage({
        contextOptions: { viewport: { width: Math.floor(1366 / zoom),
          height: Math.floor(768 / zoom) }, deviceScaleFactor: zoom },
      });
      const button = await page.locator("#Button1").boundingBox();
      assert.deepEqual([button.width, button.height], [kPlaces.Button1.width,
        kPlaces.Button1.height], `${zoom}: Motýľ in CSS pixels`);
      assert.deepEqual(await page.evaluate(() => {
        const scaled = [...document.querySelectorAll("*")]
          .filter((e) => getComputedStyle(e).transform !== "none").map((e) => e.id || e.className);
        return [getComputedStyle(document.getElementById("Button1")).fontSize,
          getComputedStyle(document.getElementById("Label1")).fontSize, scaled];
      }), [`${layout.buttonFontHeight}px`, `${layout.labelFontHeight}px`, []],
      `${zoom}: caption sizes, nothing scaled`);
      await context.close();
    }
  });

  test("narrower than the controls (500 % zoom, below 304 pixels): the page scrolls, nothing " +
    "is cut off", async () => {
    for (const { width, height, zoom } of [{ width: 300, height: 600, zoom: 1 },
      { width: 273, height: 153, zoom: 5 }, { width: 240, height: 400, zoom: 2 }]) {
      const { context, page } = await site.openPage({
        contextOptions: { viewport: { width, height }, deviceScaleFactor: zoom },
      });
      // Every control whole inside each box around it that clips, and where the page can be
      // scrolled to.
      const cut = await page.evaluate(() => {
        const found = [];
        const scroller = document.scrollingElement;
        for (const control of document.querySelectorAll(".control")) {
          const box = control.getBoundingClientRect();
          if (box.left + scrollX < 0 || box.right + scrollX > scroller.scrollWidth ||
            box.top + scrollY < 0 || box.bottom + scrollY > scroller.scrollHeight)
            found.push(`${control.id} beyond the page`);
          for (let around = control.parentElement; around && around !== document.body;
            around = around.parentElement) {
            if (getComputedStyle(around).overflowX === "visible" &&
              getComputedStyle(around).overflowY === "visible") continue;
            const clip = around.getBoundingClientRect();
            if (box.left < clip.left || box.right > clip.right || box.top < clip.top ||
              box.bottom > clip.bottom)
              found.push(`${control.id} cut by ${around.className || around.tagName}`);
          }
        }
        return found;
      });
      assert.deepEqual(cut, [], `${width} × ${height} at ${zoom}`);
      await page.locator("#Label3").scrollIntoViewIfNeeded();
      await page.click("#Button4");
      await context.close();
    }
  });

  test("the digits-only field asks for a numeric keyboard, the other does not", async () => {
    const { context, page } = await site.openPage();
    assert.equal(await page.getAttribute("#Edit1", "inputmode"), "numeric");
    assert.equal(await page.getAttribute("#Edit2", "inputmode"), null);
    await context.close();
  });
});

describe("the picture's edge", () => {
  // The colours on the screen 1 and 2 CSS pixels outside the picture, all the way round, and
  // the colours the page resolves for the window and for the system's text.
  async function edge(page) {
    const box = await page.locator("#Image1").boundingBox();
    const shot = decodePng(await page.screenshot({
      clip: { x: box.x - 2, y: box.y - 2, width: box.width + 4, height: box.height + 4 },
      scale: "css",
    }));
    const at = (x, y) => shot.rgba.subarray((y * shot.width + x) * 4, (y * shot.width + x) * 4 + 3)
      .toString("hex");
    const ring = (d) => {
      const colours = new Set();
      for (let x = d; x < shot.width - d; ++x) colours.add(at(x, d)).add(at(x, shot.height - 1 - d));
      for (let y = d; y < shot.height - d; ++y) colours.add(at(d, y)).add(at(shot.width - 1 - d, y));
      return [...colours];
    };
    const resolved = await page.evaluate(() => {
      const hex = (css) => css.match(/\d+/g).slice(0, 3)
        .map((n) => Number(n).toString(16).padStart(2, "0")).join("");
      const probe = document.body.appendChild(document.createElement("span"));
      probe.style.cssText = "color: CanvasText; forced-color-adjust: none";
      const text = hex(getComputedStyle(probe).color);
      probe.remove();
      return { text, window: hex(getComputedStyle(document.querySelector(".window"))
        .backgroundColor) };
    });
    return { outside: ring(0), edge: ring(1), picture: ring(2), ...resolved };
  }

  const modes = [
    { name: "normal colours", framed: false },
    { name: "more contrast", media: { contrast: "more" }, framed: false },
    { name: "forced colours, light", media: { forcedColors: "active", colorScheme: "light" },
      framed: true },
    { name: "forced colours, dark", media: { forcedColors: "active", colorScheme: "dark" },
      framed: true },
    { name: "a window as white as the picture", framed: true, white: true },
  ];
  for (const { name, media, framed, white } of modes) {
    test(`in ${name}: ${framed ? "a one-pixel frame in the system's text colour" : "no frame"}` +
      " outside the picture", { skip: media && lacks("media") }, async () => {
      const { context, page } = await site.openPage({
        contextOptions: { deviceScaleFactor: 1 },
        // As a user's style sheet or theme might make it: the page's own style sheet is
        // checked against its hash, so the rule comes apart from it.
        beforeLoad: white ? (ctx) => ctx.addInitScript(() =>
          document.addEventListener("DOMContentLoaded", () => {
            const user = document.createElement("style");
            user.textContent = ".window { background: #fff; }";
            document.head.append(user);
          })) : undefined,
      });
      // Set once the page runs: it must follow a change of setting.
      if (media) await page.emulateMedia(media);
      const shown = await edge(page);
      assert.deepEqual(shown.picture, ["ffffff"], "the picture's own edge, white");
      assert.deepEqual(shown.outside, [shown.window], "the window beyond");
      assert.deepEqual(shown.edge, [framed ? shown.text : shown.window], JSON.stringify(shown));
      if (framed) assert.notEqual(shown.text, shown.window, "a frame that shows on the window");
      // The site's service worker keeps the style sheet too, and may still be asking for it.
      await context.unrouteAll({ behavior: "ignoreErrors" });
      await context.close();
    });
  }
});
