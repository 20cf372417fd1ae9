// The web page as a user meets it: a real browser of each engine on the site served statically,
// pixels read back from the canvas and compared with the native program's.

import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, test } from "node:test";
import { gzipSync } from "node:zlib";

import {
  canvasPixels, expectPicture, kMenuKey, lacks, layout, nativePicture, openPage, siteDir,
  startServer,
  useSiteAndBrowser, waitForState,
} from "./harness.mjs";
import { serveSite } from "./server.mjs";

// A clock past 2^31 ms, so Randomize's seed is the clock's low 32 bits as a negative number.
const kClock = 3000000000;

const site = useSiteAndBrowser();

describe("the picture", () => {
  test("starts white and the first Motýľ is the native seed-0 butterfly", async () => {
    const { context, page } = await site.openPage();
    await expectPicture(assert, page, nativePicture(), "white at start");
    await page.click("#Button1");
    await expectPicture(assert, page, nativePicture("Button1Click"), "first butterfly");
    await context.close();
  });

  const atOnce = [
    { count: "3", press: "click" },
    { count: "2147483647", press: "click" },
    { count: "3", press: "Enter" },
  ];
  for (const { count, press } of atOnce) {
    test(`${count} at once (${press}) equals the native picture for the same clock`,
      { skip: lacks("clock") }, async () => {
      const { context, page } = await site.openPage({ clockAt: kClock });
      await page.fill("#Edit1", count);
      if (press === "click") await page.click("#Button3");
      else await page.press("#Edit1", "Enter");
      const expected = nativePicture(`tick=${kClock}`, `edit1=${count}`, "Button3Click");
      await expectPicture(assert, page, expected, `${count} at once`);
      await context.close();
    });
  }
});

describe("the gradual drawing", () => {
  test("a target of 2 ticks twice, a second apart, then stops", { skip: lacks("clock") },
    async () => {
    const { context, page } = await site.openPage({ clockAt: kClock });
    await page.fill("#Edit2", "2");
    await page.click("#Button4");
    const white = nativePicture();
    const one = nativePicture("edit2=2", "Button4Click", `tick=${kClock + 1000}`, "Timer1Timer");
    const two = nativePicture("edit2=2", "Button4Click", `tick=${kClock + 1000}`, "Timer1Timer",
      `tick=${kClock + 2000}`, "Timer1Timer");
    await page.clock.runFor(999);
    await expectPicture(assert, page, white, "nothing before the first second");
    await page.clock.runFor(1);
    await expectPicture(assert, page, one, "the first tick");
    await page.clock.runFor(1000);
    await expectPicture(assert, page, two, "the second tick");
    await page.clock.runFor(10000);
    await expectPicture(assert, page, two, "no third tick");
    await context.close();
  });
});

describe("the error report", () => {
  test("shows title, text and buttons; OK carries on", { skip: lacks("clock") }, async () => {
    const { context, page } = await site.openPage({ clockAt: kClock });
    await page.click("#Button1");
    const before = await canvasPixels(page);
    await page.click("#Button3"); // Edit1 is empty
    const dialog = page.locator("#report");
    await dialog.waitFor({ state: "visible" });
    assert.equal(await page.locator("#report-caption").textContent(), "butterflies");
    assert.deepEqual((await page.locator("#report-text").textContent()).split("\n"), [
      '"" is an invalid integer.',
      "",
      "Press OK to ignore and risk data corruption.",
      "Press Cancel to kill the program.",
    ]);
    assert.deepEqual(await page.locator("#report .buttons button").allTextContents(),
      ["OK", "Cancel"]);
    assert.equal(await page.locator("#report svg[role=img]").getAttribute("aria-label"), "Error");
    assert.ok(await page.evaluate(() => document.getElementById("report").matches(":modal")));

    await page.click("#report-ok");
    await dialog.waitFor({ state: "hidden" });
    assert.equal(await waitForState(page, ["ready"]), "ready");
    await expectPicture(assert, page, before, "OK leaves the picture as it was");
    await page.click("#Button1");
    // The failed command reseeded before it read the count.
    await expectPicture(assert, page, nativePicture("Button1Click", `tick=${kClock}`,
      "Button3Click", "OK", "Button1Click"), "the program carries on");
    await context.close();
  });

  const answers = {
    Cancel: (page) => page.click("#report-cancel"),
    Escape: (page) => page.keyboard.press("Escape"),
    "the close box": (page) => page.click("#report .close"),
  };
  for (const [answer, give] of Object.entries(answers)) {
    test(`${answer} ends the program: no more ticks, and a reload starts afresh`,
      { skip: lacks("clock") }, async () => {
      const { context, page } = await site.openPage({ clockAt: kClock });
      await page.fill("#Edit2", "0"); // never stops by itself
      await page.click("#Button4");
      await page.clock.runFor(1000);
      await page.click("#Button3");
      await page.locator("#report").waitFor({ state: "visible" });
      await give(page);
      assert.equal(await waitForState(page, ["ended"]), "ended");
      assert.equal(await page.locator("#status").textContent(),
        "Program sa skončil. Ak ho chcete spustiť znova, načítajte stránku znova.");
      assert.equal(await page.locator("#report").isVisible(), false);

      const ended = await canvasPixels(page);
      await page.clock.runFor(5000);
      await page.locator("#Button1").dispatchEvent("click");
      await expectPicture(assert, page, ended, "nothing is drawn after the end");

      await page.reload();
      assert.equal(await waitForState(page, ["ready"]), "ready");
      await expectPicture(assert, page, nativePicture(), "a reload starts white");
      await context.close();
    });
  }
});

describe("undo and redo", () => {
  test("Ctrl+Z, Ctrl+Y and the menu's items take the picture back and forth", async () => {
    const { context, page } = await site.openPage();
    await page.click("#Button1");
    await page.click("#Button1");
    await page.focus("#Button1");
    const drawn = ["Button1Click", "Button1Click"];
    const heard = () => page.locator("#Image1-description").textContent();

    await page.keyboard.press("Control+z");
    await expectPicture(assert, page, nativePicture(...drawn, "Undo"), "Ctrl+Z");
    assert.equal(await heard(), "1 motýľ");
    await page.keyboard.press("Control+y");
    await expectPicture(assert, page, nativePicture(...drawn, "Undo", "Redo"), "Ctrl+Y");
    assert.equal(await heard(), "2 motýle");

    // The Menu key opens the menu at the picture's top-left corner; "s" is Späť's letter.
    await page.keyboard.press(kMenuKey);
    const menu = page.locator("#picture-menu");
    await menu.waitFor({ state: "visible" });
    const menuBox = await menu.boundingBox();
    const pictureBox = await page.locator("#Image1").boundingBox();
    assert.deepEqual([menuBox.x, menuBox.y], [pictureBox.x, pictureBox.y]);
    assert.equal(await page.getAttribute("[data-item='1']", "aria-disabled"), "true",
      "nothing to redo");
    await page.keyboard.press("s");
    await menu.waitFor({ state: "hidden" });
    const undone = [...drawn, "Undo", "Redo", "Undo"];
    await expectPicture(assert, page, nativePicture(...undone), "the menu's Späť");
    assert.equal(await page.evaluate(() => document.activeElement.id), "Button1");

    // A right-click opens it at the pointer.
    await page.click("#Image1", { button: "right", position: { x: 40, y: 30 } });
    await menu.waitFor({ state: "visible" });
    const opened = await menu.boundingBox();
    assert.deepEqual([opened.x, opened.y], [pictureBox.x + 40, pictureBox.y + 30]);
    await page.locator("[data-item='1']").click(); // Znova
    await menu.waitFor({ state: "hidden" });
    await expectPicture(assert, page, nativePicture(...undone, "Redo"), "the menu's Znova");
    await context.close();
  });
});

describe("the window", () => {
  // Place and size in the client area, caption, colour and font size of every control.
  const fontSizes = {
    button: `${layout.buttonFontHeight}px`, label: `${layout.labelFontHeight}px`,
  };
  const controls = layout.controls.map((c) => [c.id, c.left, c.top, c.width, c.height,
    c.caption, c.font === "default" ? null : c.colour, fontSizes[c.font] ?? null]);

  test("has every control at its place with its caption, colour and font", async () => {
    const { context, page } = await site.openPage();
    assert.equal(await page.locator(".window > .caption").textContent(), layout.caption);
    const client = await page.locator(".client").boundingBox();
    assert.deepEqual([client.width, client.height], [layout.width, layout.height]);
    for (const [id, left, top, width, height, caption, colour, size] of controls) {
      const box = await page.locator(`#${id}`).boundingBox();
      assert.deepEqual([box.x - client.x, box.y - client.y, box.width, box.height],
        [left, top, width, height], id);
      const shown = await page.locator(`#${id}`).evaluate((e) => {
        const style = getComputedStyle(e);
        return { text: e.textContent.trim(), color: style.color, size: style.fontSize,
          weight: style.fontWeight, family: style.fontFamily };
      });
      assert.equal(shown.text, caption, id);
      if (colour) {
        assert.deepEqual([shown.color, shown.size, shown.weight], [colour, size, "700"], id);
        assert.match(shown.family, /^"Liberation Sans"/, id);
      }
    }
    // The captions are set in the font shipped with the page, not one the system lacks.
    assert.ok(await page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].some((f) => f.family.includes("Liberation Sans") &&
        f.status === "loaded");
    }));
    await context.close();
  });

  test("keeps the tab order", async () => {
    const { context, page } = await site.openPage();
    await page.focus("#Button1");
    const order = [];
    for (let i = 0; i < 6; ++i) {
      order.push(await page.evaluate(() => document.activeElement.id));
      await page.keyboard.press("Tab");
    }
    assert.deepEqual(order, ["Button1", "Button2", "Edit1", "Button3", "Button4", "Edit2"]);
    await context.close();
  });

  test("Enter on a button clicks it once", async () => {
    const { context, page } = await site.openPage();
    await page.focus("#Button1");
    await page.keyboard.press("Enter");
    await expectPicture(assert, page, nativePicture("Button1Click"), "one butterfly");
    await context.close();
  });

  // A NUL in the field once cut the desktop report's message short.
  test("a target holding a NUL is quoted whole in the report", { skip: lacks("clock") },
    async () => {
    const { context, page } = await site.openPage({ clockAt: kClock });
    await page.evaluate(() => {
      document.getElementById("Edit2").value = "12\u000034";
    });
    await page.click("#Button4");
    await page.clock.runFor(1000);
    await page.locator("#report").waitFor({ state: "visible" });
    assert.equal((await page.locator("#report-text").textContent()).split("\n")[0],
      '"12\u240034" is an invalid integer.');
    await context.close();
  });

  test("Edit1 refuses letters typed and pasted; Edit2 takes any text; no line breaks",
    { skip: lacks("permissions") }, async () => {
    const { context, page } = await site.openPage({
      contextOptions: { permissions: ["clipboard-read", "clipboard-write"] },
    });
    const paste = async (selector, text) => {
      await page.evaluate((t) => navigator.clipboard.writeText(t), text);
      await page.focus(selector);
      await page.keyboard.press("ControlOrMeta+V");
    };
    await page.locator("#Edit1").pressSequentially("1a2-b3 ");
    assert.equal(await page.inputValue("#Edit1"), "123");
    await paste("#Edit1", "4x");
    assert.equal(await page.inputValue("#Edit1"), "123");
    await paste("#Edit1", "45");
    assert.equal(await page.inputValue("#Edit1"), "12345");
    await paste("#Edit1", "6\r\n7\u2028");
    assert.equal(await page.inputValue("#Edit1"), "1234567", "line breaks are dropped");

    await page.locator("#Edit2").pressSequentially("-7a ");
    await paste("#Edit2", "$A");
    assert.equal(await page.inputValue("#Edit2"), "-7a $A");
    await paste("#Edit2", "\n8\u0085\u2029x\r");
    assert.equal(await page.inputValue("#Edit2"), "-7a $A8x", "line breaks are dropped");
    await context.close();
  });
});

describe("the site", () => {
  test("works offline after one visit", { skip: lacks("routes") }, async () => {
    const own = await startServer();
    try {
      const { context, page } = await openPage(site.browser, own.url);
      assert.equal(await waitForState(page, ["ready"]), "ready");
      await page.evaluate(() => navigator.serviceWorker.ready);
      await own.stop();
      await context.setOffline(true);
      await page.reload();
      assert.equal(await waitForState(page, ["ready"]), "ready");
      await page.click("#Button1");
      await expectPicture(assert, page, nativePicture("Button1Click"), "offline butterfly");
      await context.close();
    } finally {
      await own.stop();
    }
  });

  test("works under a sub-path of its host", async () => {
    const root = mkdtempSync(join(tmpdir(), "butterflies-host-"));
    mkdirSync(join(root, "classes"));
    symlinkSync(siteDir, join(root, "classes", "art"));
    const host = await serveSite(root);
    try {
      const { context, page } = await openPage(site.browser, `${host.url}classes/art/`);
      assert.equal(await waitForState(page, ["ready"]), "ready");
      await page.click("#Button1");
      await expectPicture(assert, page, nativePicture("Button1Click"), "under a sub-path");
      const scope = await page.evaluate(async () => (await navigator.serviceWorker.ready).scope);
      assert.equal(scope, `${host.url}classes/art/`);
      await context.close();
    } finally {
      await host.stop();
      rmSync(root, { recursive: true, force: true });
    }
  });

  test("is installable: manifest with icons painted at 192 and 512 pixels", async () => {
    const { context, page } = await site.openPage();
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector("link[rel=manifest]").href)).json());
    assert.equal(manifest.name, "butterflies");
    assert.equal(manifest.start_url, ".");
    assert.equal(manifest.display, "standalone");
    const sizes = await page.evaluate(async (icons) => Promise.all(icons.map(async (icon) => {
      const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
      return `${icon.sizes}=${bitmap.width}x${bitmap.height}`;
    })), manifest.icons);
    assert.deepEqual(sizes.sort(), ["192x192=192x192", "512x512=512x512", "512x512=512x512"]);
    await context.close();
  });

  test("is at most 150 KB gzipped", () => {
    let total = 0;
    for (const name of readdirSync(siteDir))
      total += gzipSync(readFileSync(join(siteDir, name)), { level: 9 }).length;
    assert.ok(total <= 150 * 1000, `${total} bytes gzipped`);
  });
});
