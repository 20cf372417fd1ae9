// Keeping the picture on the page: the context menu and shortcuts, the PNG saved through the
// save picker or as a download and copied to the clipboard, each read back by the tests' own
// decoder and compared with the native program's picture, and the failures the user is told.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, test } from "node:test";
import { setTimeout as delay } from "node:timers/promises";

import { kWaitMs } from "./browser.mjs";
import { decodePng } from "./png.mjs";
import {
  canvasPixels, expectPicture, kMenuKey, lacks, nativePicture, pictureDifference,
  useSiteAndBrowser,
} from "./harness.mjs";

const kClock = 3000000000;
const clipboard = { permissions: ["clipboard-read", "clipboard-write"] };

const site = useSiteAndBrowser();

// A few butterflies: the events for nativePicture, and the same on the page.
const kEvents = [`tick=${kClock}`, "edit1=4", "Button3Click", "Button1Click"];
async function drawAFew(page) {
  await page.fill("#Edit1", "4");
  await page.click("#Button3");
  await page.click("#Button1");
}

function expectPng(bytes, expected, what) {
  const png = decodePng(bytes);
  assert.deepEqual([png.width, png.height, png.colorType], [518, 407, 2],
    `${what}: size, opaque RGB`);
  assert.equal(pictureDifference(png.rgba, expected), "", `${what}: pixels`);
}

// The page without the save picker, so saving downloads.
const withoutPicker = (context) =>
  context.addInitScript(() => {
    delete window.showSaveFilePicker;
  });

// A save picker that answers as `window.pickerAnswer` says ("save", "cancel" or "fail") and
// keeps what it was asked and given in `window.picked`.
const withPicker = (context) =>
  context.addInitScript(() => {
    window.pickerAnswer = "save";
    window.showSaveFilePicker = async (options) => {
      const picked = { options, blob: null, closed: false, aborted: false };
      window.picked = picked;
      if (window.pickerAnswer === "cancel")
        throw new DOMException("The user aborted a request.", "AbortError");
      return {
        name: options.suggestedName,
        createWritable: async () => ({
          write: async (blob) => {
            if (window.pickerAnswer === "fail")
              throw new DOMException("The disk is full.", "QuotaExceededError");
            picked.blob = blob;
          },
          close: async () => {
            picked.closed = true;
          },
          abort: async () => {
            picked.aborted = true;
          },
        }),
      };
    };
  });

async function pickedPng(page) {
  const base64 = await page.evaluate(async () => {
    const bytes = new Uint8Array(await window.picked.blob.arrayBuffer());
    let text = "";
    for (const b of bytes) text += String.fromCharCode(b);
    return btoa(text);
  });
  return Buffer.from(base64, "base64");
}

// What the asynchronous `read` gives in the page once it is not null, asked again every
// 50 ms of real time (the page's own timers may be a paused fake clock), for at most kWaitMs.
async function poll(page, read, what) {
  for (const deadline = Date.now() + kWaitMs; Date.now() < deadline; await delay(50)) {
    const value = await page.evaluate(read);
    if (value !== null) return value;
  }
  throw new Error(`no ${what} within ${kWaitMs} ms`);
}

// The clipboard's PNG once the page has put one there.
async function clipboardPng(page) {
  const base64 = await poll(page, async () => {
    for (const item of await navigator.clipboard.read()) {
      if (!item.types.includes("image/png")) continue;
      const bytes = new Uint8Array(await (await item.getType("image/png")).arrayBuffer());
      let text = "";
      for (const b of bytes) text += String.fromCharCode(b);
      return btoa(text);
    }
    return null;
  }, "image on the clipboard");
  return Buffer.from(base64, "base64");
}

async function failureShown(page) {
  const box = page.locator("#keep-failure");
  await box.waitFor({ state: "visible" });
  return [await page.locator("#keep-failure-caption").textContent(),
    await page.locator("#keep-failure-text").textContent()];
}

describe("the picture's menu", () => {
  const openings = {
    "a right-click": (page) =>
      page.click("#Image1", { button: "right", position: { x: 40, y: 30 } }),
    "Shift+F10": (page) => page.keyboard.press("Shift+F10"),
    "the Menu key": (page) => page.keyboard.press("ContextMenu"),
  };
  for (const [way, open] of Object.entries(openings)) {
    test(`opens by ${way} with the program's items, is walked by arrows and closed by Escape`,
      { skip: way === "the Menu key" && lacks("menuKey") }, async () => {
        const { context, page } = await site.openPage();
        await page.focus("#Button2");
        await open(page);
        const menu = page.getByRole("menu", { name: "Obrázok" });
        await menu.waitFor({ state: "visible" });
        assert.deepEqual(await menu.evaluate((m) => [...m.children].map((i) =>
          i.getAttribute("role") === "separator" ? "—" :
            [i.querySelector("span").innerHTML, i.getAttribute("aria-keyshortcuts"),
              i.getAttribute("aria-disabled")])), [
          ["<u>S</u>päť", "Control+Z", "true"],
          ["<u>Z</u>nova", "Control+Y Control+Shift+Z", "true"],
          "—",
          ["<u>U</u>ložiť obrázok…", "Control+S", "false"],
          ["<u>K</u>opírovať obrázok", "Control+C", "false"],
          ["<u>V</u>ytlačiť obrázok…", "Control+P", "false"],
        ]);
        const focused = () => page.evaluate(() => document.activeElement.textContent);
        assert.equal(await focused(), "Uložiť obrázok…Ctrl+S", "the first item that can run");
        const walk = [
          ["ArrowDown", "Kopírovať obrázokCtrl+C"], ["ArrowDown", "Vytlačiť obrázok…Ctrl+P"],
          ["ArrowDown", "SpäťCtrl+Z"], ["End", "Vytlačiť obrázok…Ctrl+P"],
          ["Home", "SpäťCtrl+Z"], ["ArrowUp", "Vytlačiť obrázok…Ctrl+P"],
        ];
        for (const [key, item] of walk) {
          await page.keyboard.press(key);
          assert.equal(await focused(), item, key);
        }
        await page.keyboard.press("Escape");
        await menu.waitFor({ state: "hidden" });
        if (way !== "a right-click")
          assert.equal(await page.evaluate(() => document.activeElement.id), "Button2");
        await context.close();
      });
  }

  test("does not open from the keyboard in a text field", async () => {
    const { context, page } = await site.openPage();
    await page.focus("#Edit2");
    await page.keyboard.press("Shift+F10");
    await page.keyboard.press(kMenuKey);
    assert.equal(await page.locator("#picture-menu").isVisible(), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), "Edit2");
    await context.close();
  });
});

describe("saving", () => {
  test("Ctrl+S saves the picture through the save picker as motýle.png", async () => {
    const { context, page } = await site.openPage({ clockAt: kClock, beforeLoad: withPicker });
    await drawAFew(page);
    await page.keyboard.press("Control+s");
    await page.waitForFunction(() => window.picked?.closed);
    const { options } = await page.evaluate(() => window.picked);
    assert.equal(options.suggestedName, "motýle.png");
    assert.equal(options.startIn, "pictures");
    assert.deepEqual(options.types,
      [{ description: "Obrázok PNG", accept: { "image/png": [".png"] } }]);
    expectPng(await pickedPng(page), nativePicture(...kEvents), "saved");
    await context.close();
  });

  test("cancelling the picker does nothing", async () => {
    const { context, page } = await site.openPage({ clockAt: kClock, beforeLoad: withPicker });
    await drawAFew(page);
    await page.evaluate(() => {
      window.pickerAnswer = "cancel";
    });
    page.on("download", () => assert.fail("a download after a cancel"));
    await page.click("#Image1", { button: "right" });
    await page.getByRole("menuitem", { name: "Uložiť obrázok…" }).click();
    await page.waitForFunction(() => window.picked);
    // Anything the cancel did would show by the time a later command has run.
    await page.click("#Button1");
    await expectPicture(assert, page, nativePicture(...kEvents, "Button1Click"), "carries on");
    assert.equal(await page.locator("#keep-failure").isVisible(), false);
    await context.close();
  });

  test("a failed write says so in Slovak and leaves no file", async () => {
    const { context, page } = await site.openPage({ beforeLoad: withPicker });
    await page.evaluate(() => {
      window.pickerAnswer = "fail";
    });
    await page.keyboard.press("Control+s");
    // The reason the program words itself, for the browser's QuotaExceededError.
    assert.deepEqual(await failureShown(page),
      ["Obrázok", "Obrázok sa nepodarilo uložiť.\n\nNa disku už nie je miesto."]);
    assert.deepEqual(await page.evaluate(() => [window.picked.closed, window.picked.aborted]),
      [false, true]);
    await page.keyboard.press("Enter");
    await page.locator("#keep-failure").waitFor({ state: "hidden" });
    // Once the message is closed, the program takes commands again.
    await page.evaluate(() => {
      window.pickerAnswer = "save";
    });
    await page.keyboard.press("Control+s");
    await page.waitForFunction(() => window.picked?.closed);
    await context.close();
  });

  for (const ratio of [1, 1.5, 2]) {
    test(`without a save picker downloads motýle.png, 518 × 407 at a pixel ratio of ${ratio}`,
      { skip: lacks("downloads") }, async () => {
        const { context, page } = await site.openPage({ clockAt: kClock,
          contextOptions: { deviceScaleFactor: ratio, acceptDownloads: true },
          beforeLoad: withoutPicker });
        await drawAFew(page);
        const download = page.waitForEvent("download");
        await page.keyboard.press("Control+s");
        const file = await download;
        assert.equal(file.suggestedFilename(), "motýle.png");
        expectPng(readFileSync(await file.path()), nativePicture(...kEvents), "downloaded");
        await context.close();
      });
  }
});

describe("copying", () => {
  const ways = {
    "Ctrl+C outside the fields": async (page) => {
      await page.focus("#Button1");
      await page.keyboard.press("Control+c");
    },
    "the menu, by mouse": async (page) => {
      await page.click("#Image1", { button: "right" });
      await page.getByRole("menuitem", { name: "Kopírovať obrázok" }).click();
    },
    "the menu, by keyboard": async (page) => {
      await page.focus("#Button1");
      await page.keyboard.press("Shift+F10");
      await page.keyboard.press("k");
    },
  };
  for (const [way, copy] of Object.entries(ways)) {
    test(`${way} puts the picture on the clipboard as a PNG`, { skip: lacks("clipboardImage") },
      async () => {
      const { context, page } = await site.openPage({ clockAt: kClock, contextOptions: clipboard });
      await page.evaluate(() => navigator.clipboard.writeText("before"));
      await drawAFew(page);
      await copy(page);
      expectPng(await clipboardPng(page), nativePicture(...kEvents), "copied");
      await context.close();
    });
  }

  test("Ctrl+C in a field copies its selected text, not the picture", async () => {
    const { context, page } = await site.openPage({ contextOptions: clipboard });
    await page.click("#Button1");
    await page.fill("#Edit2", "päť 7");
    await page.focus("#Edit2");
    await page.keyboard.press("Control+a");
    await page.keyboard.press("Control+c");
    await poll(page, async () =>
      (await navigator.clipboard.readText()) === "päť 7" ? true : null, "text on the clipboard");
    const types = await page.evaluate(async () =>
      (await navigator.clipboard.read()).flatMap((item) => item.types));
    assert.ok(!types.includes("image/png"), types.join(", "));
    await context.close();
  });

  test("Ctrl+C with text of the page selected copies the text, not the picture", async () => {
    const { context, page } = await site.openPage({ contextOptions: clipboard });
    await page.click("#Button1");
    await page.evaluate(() => {
      document.activeElement.blur();
      getSelection().selectAllChildren(document.getElementById("Label1"));
    });
    await page.keyboard.press("Control+c");
    await poll(page, async () =>
      (await navigator.clipboard.readText()) === "Koľko chceš motýľov?" ? true : null,
    "the label's text on the clipboard");
    const types = await page.evaluate(async () =>
      (await navigator.clipboard.read()).flatMap((item) => item.types));
    assert.ok(!types.includes("image/png"), types.join(", "));
    await context.close();
  });

  test("a failed copy says so in Slovak, with the browser's words for a rare reason", async () => {
    const { context, page } = await site.openPage({
      contextOptions: clipboard,
      beforeLoad: (ctx) => ctx.addInitScript(() => {
        navigator.clipboard.write = () =>
          Promise.reject(new DOMException("The image could not be decoded.", "DataError"));
      }),
    });
    await page.keyboard.press("Control+c");
    assert.deepEqual(await failureShown(page), ["Obrázok",
      "Obrázok sa nepodarilo skopírovať do schránky.\n\nSystém hlási: The image could not be decoded."]);
    await context.close();
  });
});

test("saving and copying during a gradual run leave its ticks, P and the random source be",
  { skip: lacks("downloads", "clipboardImage") }, async () => {
    const { context, page } = await site.openPage({ clockAt: kClock,
      contextOptions: { ...clipboard, acceptDownloads: true }, beforeLoad: withoutPicker });
    await page.fill("#Edit2", "3");
    await page.click("#Button4");
    await page.clock.runFor(1000);
    const once = await canvasPixels(page);

    const download = page.waitForEvent("download");
    await page.keyboard.press("Control+s");
    expectPng(readFileSync(await (await download).path()), once, "saved mid-run");
    await page.keyboard.press("Control+c");
    expectPng(await clipboardPng(page), once, "copied mid-run");

    await page.clock.runFor(5000);
    const run = ["edit2=3", "Button4Click"];
    for (let tick = 1; tick <= 3; ++tick) run.push(`tick=${kClock + tick * 1000}`, "Timer1Timer");
    await expectPicture(assert, page, nativePicture(...run), "three ticks, then none");
    await page.click("#Button1");
    await expectPicture(assert, page, nativePicture(...run, "Button1Click"), "then a Motýľ");
    await context.close();
  });

// The browser's own "Save page as" must never open for the program's shortcut.
test("Ctrl+S and the Menu key are the program's with the menu open, the report open, after the end",
  async () => {
    const { context, page } = await site.openPage({ beforeLoad: withPicker });
    await page.evaluate(() => {
      window.claimed = [];
      // The last listener a key reaches: whether anything before it took the key.
      window.addEventListener("keydown", (event) => {
        if (event.ctrlKey && event.code === "KeyS") window.claimed.push(event.defaultPrevented);
      });
    });
    const ctrlS = async (state) => {
      await page.keyboard.press("Control+s");
      assert.deepEqual(await page.evaluate(() => [window.claimed.pop(), window.picked]),
        [true, undefined], state);
    };
    await page.focus("#Button1");
    await page.keyboard.press("Shift+F10");
    await page.locator("#picture-menu").waitFor({ state: "visible" });
    await ctrlS("menu open");
    assert.ok(await page.locator("#picture-menu").isVisible(), "the menu stays open");
    await page.keyboard.press("Escape");

    await page.click("#Button3"); // Edit1 is empty
    await page.locator("#report").waitFor({ state: "visible" });
    await ctrlS("report open");
    await page.click("#report-cancel");
    await page.waitForSelector("html[data-state=ended]", { state: "attached" });
    await ctrlS("program ended");
    // The Menu key too, with the context menu some systems send after it.
    await page.keyboard.press(kMenuKey);
    assert.equal(await page.evaluate(() => {
      const event = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
      document.body.dispatchEvent(event);
      return event.defaultPrevented;
    }), true, "the browser's context menu after the Menu key");
    await context.close();
  });
