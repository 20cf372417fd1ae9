// The page on a touch screen with no keyboard: a finger held on the picture opens its menu
// where it rests, every item works by a tap, quick taps each count, and targets are large
// enough for a finger. Touches are the browser's own input events, sent by its driver.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { setTimeout as delay } from "node:timers/promises";

import {
  engine, expectPicture, lacks, nativePicture, useSiteAndBrowser,
} from "./harness.mjs";

const kClock = 3000000000;
const touchScreen = { contextOptions: { hasTouch: true, isMobile: true } };

const site = useSiteAndBrowser();

// One finger on the page, at viewport pixels.
async function fingerOn(context, page) {
  const cdp = await context.newCDPSession(page);
  const send = (type, touchPoints) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
  return {
    down: (x, y) => send("touchStart", [{ x, y, id: 1 }]),
    move: (x, y) => send("touchMove", [{ x, y, id: 1 }]),
    up: () => send("touchEnd", []),
    async tap(x, y) {
      await this.down(x, y);
      await this.up();
    },
  };
}

const centreOf = async (locator) => {
  const box = await locator.boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
};

describe("a finger held on the picture", { skip: lacks("touch", "cdp") }, () => {
  // The finger goes down at (60, 50) in the picture, strays by `stray`, and is held for
  // `heldMs` on the page's clock before it is lifted.
  const cases = [
    { name: "held still for 500 ms opens the menu at the finger", stray: [0, 0], heldMs: 500,
      opens: true },
    { name: "lifted after 499 ms opens nothing", stray: [0, 0], heldMs: 499, opens: false },
    { name: "straying 10 px is still held still", stray: [6, 8], heldMs: 500, opens: true },
    { name: "straying 11 px is a drag and opens nothing", stray: [11, 0], heldMs: 2000,
      opens: false },
  ];
  for (const { name, stray, heldMs, opens } of cases) {
    test(name, async () => {
      const { context, page } = await site.openPage({ clockAt: kClock, ...touchScreen });
      const finger = await fingerOn(context, page);
      const picture = await page.locator("#Image1").boundingBox();
      const [x, y] = [picture.x + 60, picture.y + 50];
      await finger.down(x, y);
      if (stray[0] || stray[1]) await finger.move(x + stray[0], y + stray[1]);
      await page.clock.runFor(heldMs - 1);
      assert.equal(await page.locator("#picture-menu").isVisible(), false, "not before");
      await page.clock.runFor(1);
      if (opens) {
        // Open while the finger still rests, and it stays open once the finger is lifted.
        await page.locator("#picture-menu").waitFor({ state: "visible" });
        await finger.up();
        const menu = await page.locator("#picture-menu").boundingBox();
        assert.deepEqual([menu.x, menu.y], [x, y], "at the finger");
        assert.equal(await page.locator("#picture-menu").isVisible(), true, "after the lift");
      } else {
        await finger.up();
        await page.clock.runFor(1000);
        assert.equal(await page.locator("#picture-menu").isVisible(), false);
      }
      await context.close();
    });
  }

  test("every item of the menu works by a tap", async () => {
    const { context, page } = await site.openPage({
      clockAt: kClock,
      ...touchScreen,
      // The system's save picker, clipboard and print, as the page calls them: each call kept.
      beforeLoad: (c) => c.addInitScript(() => {
        window.called = [];
        window.showSaveFilePicker = async () => {
          window.called.push("save");
          throw new DOMException("The user aborted a request.", "AbortError");
        };
        navigator.clipboard.write = async () => {
          window.called.push("copy");
        };
        window.print = () => window.called.push("print");
      }),
    });
    const finger = await fingerOn(context, page);
    const [x, y] = await centreOf(page.locator("#Image1"));
    const choose = async (item) => {
      await finger.down(x, y);
      await page.clock.runFor(500);
      await finger.up();
      await page.locator("#picture-menu").waitFor({ state: "visible" });
      await finger.tap(...await centreOf(page.getByRole("menuitem", { name: item })));
      await page.locator("#picture-menu").waitFor({ state: "hidden" });
    };
    await finger.tap(...await centreOf(page.locator("#Button1")));
    await finger.tap(...await centreOf(page.locator("#Button1")));
    const drawn = ["Button1Click", "Button1Click"];

    await choose("Späť");
    await expectPicture(assert, page, nativePicture(...drawn, "Undo"), "Späť");
    await choose("Znova");
    await expectPicture(assert, page, nativePicture(...drawn, "Undo", "Redo"), "Znova");
    for (const [item, call] of [["Uložiť obrázok…", "save"], ["Kopírovať obrázok", "copy"],
      ["Vytlačiť obrázok…", "print"]]) {
      await choose(item);
      await page.waitForFunction((c) => window.called.at(-1) === c, call);
    }
    assert.deepEqual(await page.evaluate(() => window.called), ["save", "copy", "print"]);
    await context.close();
  });
});

describe("taps", { skip: lacks("touch", "cdp") }, () => {
  test("four taps 150 ms apart draw four butterflies", async () => {
    const { context, page } = await site.openPage(touchScreen);
    const finger = await fingerOn(context, page);
    const at = await centreOf(page.locator("#Button1"));
    for (let i = 0; i < 4; ++i) {
      if (i > 0) await delay(150);
      await finger.tap(...at);
    }
    const four = Array(4).fill("Button1Click");
    await expectPicture(assert, page, nativePicture(...four), "four butterflies");
    await context.close();
  });

  test("the menu's items and the report's buttons are at least 44 × 44 px", async () => {
    const { context, page } = await site.openPage({ clockAt: kClock, ...touchScreen });
    assert.ok(await page.evaluate(() => matchMedia("(pointer: coarse)").matches),
      `${engine} takes the touch screen for the main pointer`);
    const finger = await fingerOn(context, page);
    await finger.down(...await centreOf(page.locator("#Image1")));
    await page.clock.runFor(500);
    await finger.up();
    await page.locator("#picture-menu").waitFor({ state: "visible" });
    // Each target narrower or lower than 44 CSS px, with its size.
    const small = async (selector) => (await page.evaluate((s) =>
      [...document.querySelectorAll(s)].map((e) => {
        const { width, height } = e.getBoundingClientRect();
        return { name: e.textContent.trim(), width, height };
      }), selector)).filter(({ width, height }) => width < 44 || height < 44);
    assert.deepEqual(await small("#picture-menu [role=menuitem]"), [], "the menu's items");
    await page.keyboard.press("Escape");

    await page.click("#Button3"); // an empty count: the report
    await page.locator("#report").waitFor({ state: "visible" });
    assert.deepEqual(await small("#report button"), [], "the report's buttons");
    await context.close();
  });
});
