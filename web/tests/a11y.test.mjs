// The page as everyone meets it: what a screen reader reads and in what order, what axe-core
// finds in each contrast mode, what the live region announces, what Edit1 takes from every
// input path, and a gradual run with a bad target that the user can still mend.

import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { describe, test } from "node:test";

import { decodePng } from "./png.mjs";
import {
  canvasPixels, expectPicture, kHeight, kWidth, lacks, layout, nativePicture, pictureDifference,
  useSiteAndBrowser,
} from "./harness.mjs";

const axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
const kClock = 3000000000;
const nbsp = "\u00a0";

const site = useSiteAndBrowser();

// The accessibility tree in reading order: [role, name, description] of each heading, image,
// button, field, and text with a description of its own.
async function readingOrder(context, page) {
  const cdp = await context.newCDPSession(page);
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const text = (n) => n.role?.value === "StaticText" ? n.name.value :
    (n.childIds ?? []).map((id) => text(byId.get(id))).join("");
  const read = [];
  const visit = (n) => {
    const role = n.role?.value;
    const description = n.description?.value ?? "";
    if (!n.ignored && ["heading", "image", "button", "textbox"].includes(role)) {
      read.push([role, n.name?.value ?? "", description]);
      return;
    }
    if (!n.ignored && role === "generic" && description) {
      read.push(["text", text(n), description]);
      return;
    }
    for (const id of n.childIds ?? []) visit(byId.get(id));
  };
  visit(nodes.find((n) => !n.parentId));
  return read;
}

async function axeViolations(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ path: axePath });
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"] },
    });
    return result.violations.map((v) => [v.id, v.nodes.map((n) => n.target.join(" "))]);
  });
}

describe("a screen reader", () => {
  test("reads each row's question before its field and button, every control named",
    { skip: lacks("cdp") }, async () => {
    const { context, page } = await site.openPage();
    // Each control as the layout has it: a label reads as its caption; the picture's
    // description is how many butterflies it shows.
    const role = { image: "image", button: "button", label: "text", edit: "textbox" };
    const expected = [...layout.controls].sort((a, b) => a.reading - b.reading).map((c) =>
      [role[c.kind], c.kind === "label" ? c.caption : c.name,
        c.kind === "image" ? "0 motýľov" : c.description]);
    assert.deepEqual(await readingOrder(context, page),
      [["heading", layout.caption, ""], ...expected]);
    await context.close();
  });

  test("meets a page in Slovak with English reports, one heading, no forced tab order",
    async () => {
      const { context, page } = await site.openPage();
      assert.deepEqual(await page.evaluate(() => ({
        page: document.documentElement.lang,
        report: document.getElementById("report").lang,
        status: document.getElementById("status").closest("[lang]").lang,
        headings: document.querySelectorAll("h1, h2, h3, h4, h5, h6, [role=heading]").length,
        positiveTabIndexes: [...document.querySelectorAll("[tabindex]")]
          .filter((e) => e.tabIndex > 0).length,
      })), { page: "sk", report: "en", status: "sk", headings: 1, positiveTabIndexes: 0 });
      await context.close();
    });

  test("hears the picture's count after each command through its polite live region",
    async () => {
      const { context, page } = await site.openPage({ clockAt: kClock });
      // The count's region, and the banner that says when a new version has arrived.
      const live = await page.evaluate(() =>
        [...document.querySelectorAll("[aria-live], [role=status], [role=log]")]
          .map((e) => [e.id, e.getAttribute("aria-live") ?? e.getAttribute("role")]));
      assert.deepEqual(live, [["Image1-description", "polite"], ["update", "status"]]);
      assert.equal(await page.getAttribute("#Image1", "aria-describedby"), "Image1-description");

      const heard = () => page.locator("#Image1-description").textContent();
      const steps = [
        ["Motýľ", () => page.click("#Button1"), "1 motýľ"],
        ["Motýľ", () => page.click("#Button1"), "2 motýle"],
        ["Zmazať", () => page.click("#Button2"), "0 motýľov"],
        ["2147483647 at once", async () => {
          await page.fill("#Edit1", "2147483647");
          await page.click("#Button3");
        }, `2${nbsp}147${nbsp}483${nbsp}647 motýľov`],
        ["Motýľ", () => page.click("#Button1"), `2${nbsp}147${nbsp}483${nbsp}648 motýľov`],
        ["a tick", async () => {
          await page.fill("#Edit2", "1");
          await page.click("#Button4");
          await page.clock.runFor(1000);
        }, `2${nbsp}147${nbsp}483${nbsp}649 motýľov`],
      ];
      for (const [what, act, expected] of steps) {
        await act();
        assert.equal(await heard(), expected, `after ${what}`);
      }
      await context.close();
    });
});

describe("contrast", () => {
  const control = (id) => layout.controls.find((c) => c.id === id);
  const modes = [
    { name: "default colours", media: {}, violations: [
      ["color-contrast", ["#Button1", "#Button2", "#Label1", "#Label2", "#Label3", "#Label4"]],
    ], captions: { Button1: control("Button1").colour, Label3: control("Label3").colour } },
    { name: "more contrast", media: { contrast: "more" }, violations: [],
      captions: { Button1: control("Button1").contrastColour,
        Label3: control("Label3").contrastColour } },
    { name: "forced colours", media: { forcedColors: "active" }, violations: [] },
  ];
  for (const { name, media, violations, captions } of modes) {
    test(`in ${name}: axe-core finds ${violations.length ? "only the captions' contrast" :
      "nothing"}, and the picture keeps its colours`,
    { skip: (media.contrast || media.forcedColors) && lacks("media") }, async () => {
      const { context, page } = await site.openPage({ contextOptions: { deviceScaleFactor: 1 } });
      await page.emulateMedia(media);
      assert.deepEqual(await axeViolations(page), violations);
      for (const [id, colour] of Object.entries(captions ?? {}))
        assert.equal(await page.$eval(`#${id}`, (e) => getComputedStyle(e).color), colour, id);

      await page.click("#Button1");
      const shown = decodePng(await page.locator("#Image1").screenshot());
      assert.deepEqual([shown.width, shown.height], [kWidth, kHeight]);
      assert.equal(pictureDifference(shown.rgba, nativePicture("Button1Click")), "",
        "the picture on the screen");
      await context.close();
    });
  }
});

test("the picture's menu and the failure box add nothing axe-core finds", async () => {
  const { context, page } = await site.openPage({
    beforeLoad: (ctx) => ctx.addInitScript(() => {
      window.showSaveFilePicker = () => Promise.reject(new Error("No room."));
    }),
  });
  const captions = [
    ["color-contrast", ["#Button1", "#Button2", "#Label1", "#Label2", "#Label3", "#Label4"]],
  ];
  await page.focus("#Button1");
  await page.keyboard.press("Shift+F10");
  await page.locator("#picture-menu").waitFor({ state: "visible" });
  assert.deepEqual(await axeViolations(page), captions, "with the menu open");
  await page.keyboard.press("Escape");
  await page.keyboard.press("Control+s");
  await page.locator("#keep-failure").waitFor({ state: "visible" });
  // The rest of the page is inert behind the modal box, so axe-core looks at the box alone.
  assert.deepEqual(await axeViolations(page), [], "with the failure shown");
  await context.close();
});

describe("the keyboard", () => {
  test("shows where the focus is on every control it reaches", async () => {
    const stops = layout.controls.filter((c) => c.tab >= 0).sort((a, b) => a.tab - b.tab)
      .map((c) => c.id);
    const { context, page } = await site.openPage();
    await page.focus(`#${stops[0]}`);
    const seen = [];
    for (let i = 0; i < stops.length; ++i) {
      seen.push(await page.evaluate(() => {
        const e = document.activeElement;
        const style = getComputedStyle(e);
        return [e.id, e.matches(":focus-visible"), style.outlineStyle, style.outlineWidth];
      }));
      await page.keyboard.press("Tab");
    }
    assert.deepEqual(seen, stops.map((id) => [id, true, "solid", "2px"]));
    await context.close();
  });
});

describe("Edit1", { skip: lacks("cdp") }, () => {
  // Typing and pasting: see the window's tests. Here the paths that bypass key presses.
  const cases = [
    { field: "Edit1", path: "IME", text: "a5", expected: "12" },
    { field: "Edit1", path: "IME", text: "5５", expected: "12" },
    { field: "Edit1", path: "IME", text: "34", expected: "1234" },
    // The browser's own undo and redo must not bring the refused text back.
    { field: "Edit1", path: "IME", text: "ab", expected: "12",
      then: ["Control+z", "Control+z", "Control+y", "Control+y", "Control+z", "Control+Shift+z"] },
    { field: "Edit2", path: "IME", text: "päť", expected: "12päť" },
    { field: "Edit1", path: "drop", text: "5x", expected: "12" },
    { field: "Edit1", path: "drop", text: "56", expected: "1256" },
    { field: "Edit2", path: "drop", text: "x\n5", expected: "12x5" },
  ];
  for (const { field, path, text, expected, then = [] } of cases) {
    test(`${field} given ${JSON.stringify(text)} by ${path} holds ${expected}` +
      (then.length ? `, digits alone after ${then.join(", ")}` : ""), async () => {
      const { context, page } = await site.openPage();
      const cdp = await context.newCDPSession(page);
      await page.fill(`#${field}`, "12");
      if (path === "IME") {
        await page.focus(`#${field}`);
        await cdp.send("Input.imeSetComposition",
          { text, selectionStart: text.length, selectionEnd: text.length });
        await cdp.send("Input.insertText", { text });
      } else {
        const box = await page.locator(`#${field}`).boundingBox();
        const at = { x: box.x + box.width - 4, y: box.y + box.height / 2 };
        const data = { items: [{ mimeType: "text/plain", data: text }], dragOperationsMask: 1 };
        for (const type of ["dragEnter", "dragOver", "drop"])
          await cdp.send("Input.dispatchDragEvent", { type, ...at, data });
      }
      assert.equal(await page.inputValue(`#${field}`), expected);
      for (const [i, key] of then.entries()) {
        await page.keyboard.press(key);
        assert.match(await page.inputValue(`#${field}`), /^[0-9]*$/, then.slice(0, i + 1).join());
      }
      await context.close();
    });
  }
});

describe("a gradual run with a bad target", () => {
  test("reports once, lets the user mend the target, then stops at it", async () => {
    const { context, page } = await site.openPage({ clockAt: kClock });
    const report = page.locator("#report");
    // Set without keys: some engines' fill types, and typing puts a tick's report off by 2 s.
    await page.evaluate(() => {
      document.getElementById("Edit2").value = "päť";
    });
    await page.click("#Button4");
    await page.clock.runFor(1000);
    await report.waitFor({ state: "visible" });
    // Nobody asked for it just then: for 0.6 s it takes no key, its buttons disabled.
    assert.equal(await page.locator("#report-ok").isDisabled(), true, "OK disabled at first");
    await page.keyboard.press("Escape");
    assert.equal(await report.isVisible(), true, "an early Escape answers nothing");
    await page.clock.runFor(600);
    await page.click("#report-ok");
    await report.waitFor({ state: "hidden" });

    const events = ["edit2=päť", "Button4Click", `tick=${kClock + 1000}`, "Timer1Timer", "OK"];
    for (let tick = 2; tick <= 4; ++tick) {
      await page.clock.runFor(1000);
      events.push(`tick=${kClock + tick * 1000}`, "Timer1Timer");
      await expectPicture(assert, page, nativePicture(...events), `tick ${tick} draws`);
      assert.equal(await report.isVisible(), false, `tick ${tick} reports nothing`);
    }

    await page.fill("#Edit2", "6");
    await page.clock.runFor(2000);
    events.push("edit2=6", `tick=${kClock + 5000}`, "Timer1Timer", `tick=${kClock + 6000}`,
      "Timer1Timer");
    const stopped = nativePicture(...events);
    await expectPicture(assert, page, stopped, "ticks 5 and 6");
    await page.clock.runFor(5000);
    await expectPicture(assert, page, stopped, "no tick after the target");
    assert.equal(await page.locator("#Image1-description").textContent(), "6 motýľov");
    assert.equal(await report.isVisible(), false);
    await context.close();
  });

  test("says nothing while the user types in the target, and reports it once they leave",
    async () => {
      const { context, page } = await site.openPage({ clockAt: kClock });
      const report = page.locator("#report");
      await page.fill("#Edit2", "0");
      await page.click("#Button4");
      await page.focus("#Edit2");
      await page.keyboard.press("Backspace"); // on the way to another target
      await page.keyboard.type("-");
      await page.clock.runFor(3000);
      assert.equal(await report.isVisible(), false, "no box takes the next key typed");
      // Tab would take the focus out of the page after the last field, which waits too.
      await page.click("#Label1");
      await page.clock.runFor(1000);
      await report.waitFor({ state: "visible" });
      assert.match(await page.locator("#report-text").textContent(), /^"-" is an invalid integer/);
      await context.close();
    });
});
