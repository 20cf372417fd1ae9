// What the browser tests share: a plain static server for the site, the system's browser of
// the engine under test (browser.mjs), the native reference pictures, and the window's
// layout as the program layer gives it (testing/tools/layout_facts.cpp, as the shell tests
// read it). SITE_DIR, REFERENCE_PICTURE, LAYOUT_FACTS and BROWSER_ENGINE come from the
// environment (see run.sh).

import { spawnSync } from "node:child_process";
import { after, before } from "node:test";

import { engine, kMenuKey, kWaitMs, lacks, launchBrowser } from "./browser.mjs";
import { serveSite } from "./server.mjs";

export { engine, kMenuKey, lacks, launchBrowser };

export const siteDir = process.env.SITE_DIR;
const referencePicture = process.env.REFERENCE_PICTURE;
const layoutFacts = process.env.LAYOUT_FACTS;
if (!siteDir || !referencePicture || !layoutFacts)
  throw new Error("set SITE_DIR, REFERENCE_PICTURE and LAYOUT_FACTS");

// The shell assignments layout_facts prints: name='text' (quoted for the shell), name=(X Y)
// or name=number.
function readFacts() {
  const result = spawnSync(layoutFacts, { encoding: "utf8" });
  if (result.status !== 0) throw new Error(`layout_facts failed: ${result.stderr}`);
  const facts = {};
  for (const line of result.stdout.split("\n")) {
    const match = /^(\w+)=(.*)$/.exec(line);
    if (!match) continue;
    const [, name, value] = match;
    if (value.startsWith("'")) facts[name] = value.slice(1, -1).replaceAll("'\\''", "'");
    else if (value.startsWith("(")) facts[name] = value.slice(1, -1).split(" ").map(Number);
    else facts[name] = Number(value);
  }
  return facts;
}

// A colour written #RRGGBB as a browser's computed style gives it.
function cssColour(hex) {
  const [r, g, b] = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
  return `rgb(${r}, ${g}, ${b})`;
}

// The window's layout: its title and client size, the captions' font heights, and each
// control (id, kind, place, size, caption with its font (default, button or label) and
// colours as computed styles give them, accessible name and description, reading and tab
// order) in the table's order, all in CSS pixels.
function readLayout() {
  const facts = readFacts();
  const controls = facts.controls.split(" ").map((id) => {
    const fact = (what) => facts[`${id.toLowerCase()}_${what}`];
    const [width, height, left, top] = fact("box").split(/[x+]/).map(Number);
    return { id, kind: fact("kind"), left, top, width, height, caption: fact("caption"),
      font: fact("font"), colour: cssColour(fact("colour")),
      contrastColour: cssColour(fact("contrast_colour")), name: fact("name"),
      description: fact("description"), reading: fact("reading"), tab: fact("tab") };
  });
  return {
    caption: facts.form_caption,
    width: facts.form_width,
    height: facts.form_height,
    buttonFontHeight: facts.button_font_height,
    labelFontHeight: facts.label_font_height,
    controls,
    picture: controls.find((c) => c.kind === "image"),
  };
}

export const layout = readLayout();

export const startServer = () => serveSite(siteDir);

// The site's server and a browser for a test file: started before its tests, ended after
// them. Their `server` and `browser` are there once the tests run; `openPage(options)` opens
// the site in that browser.
export function useSiteAndBrowser() {
  const site = {
    server: null,
    browser: null,
    openPage: (options) => openPage(site.browser, site.server.url, options),
  };
  before(async () => {
    site.server = await startServer();
    site.browser = await launchBrowser();
  });
  after(async () => {
    await site.browser?.close();
    await site.server?.stop();
  });
  return site;
}

export const kWidth = layout.picture.width;
export const kHeight = layout.picture.height;

// A fresh context and page at `url`, once the page has said it is ready (or failed).
// clockAt: install the fake clock and pause it there once the page is up.
export async function openPage(browser, url, { clockAt, contextOptions, beforeLoad } = {}) {
  if (clockAt !== undefined && lacks("clock")) throw new Error(lacks("clock"));
  const context = await browser.newContext(contextOptions);
  context.setDefaultTimeout(kWaitMs);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error));
  if (clockAt !== undefined) await page.clock.install({ time: clockAt - 100000 });
  if (beforeLoad) await beforeLoad(context, page);
  await page.goto(url);
  await waitForState(page, ["ready", "error"]);
  if (clockAt !== undefined) await page.clock.pauseAt(clockAt);
  return { context, page, errors };
}

export async function waitForState(page, states) {
  const selector = states.map((s) => `html[data-state="${s}"]`).join(", ");
  await page.waitForSelector(selector, { state: "attached", timeout: kWaitMs });
  return page.evaluate(() => document.documentElement.dataset.state);
}

// The canvas's pixels as R, G, B, A bytes.
export async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById("Image1");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000)
      text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(base64, "base64");
}

// The native program's picture after `events` (see reference_picture.cpp).
export function nativePicture(...events) {
  const result = spawnSync(referencePicture, events.map(String), { maxBuffer: 1 << 24 });
  if (result.status !== 0) throw new Error(`reference_picture failed: ${result.stderr}`);
  return result.stdout;
}

// "" when equal, else how they differ.
export function pictureDifference(actual, expected) {
  if (actual.length !== expected.length)
    return `${actual.length} bytes, expected ${expected.length}`;
  let count = 0;
  let first = -1;
  for (let i = 0; i < actual.length; i += 4) {
    if (actual.readUInt32BE(i) !== expected.readUInt32BE(i)) {
      if (first < 0) first = i / 4;
      ++count;
    }
  }
  if (count === 0) return "";
  const hex = (b, i) => b.subarray(i * 4, i * 4 + 3).toString("hex");
  return `${count} pixels differ; first at (${first % kWidth}, ${Math.floor(first / kWidth)}):` +
    ` ${hex(actual, first)}, expected ${hex(expected, first)}`;
}

export async function expectPicture(assert, page, expected, what) {
  assert.equal(pictureDifference(await canvasPixels(page), expected), "", what);
}
