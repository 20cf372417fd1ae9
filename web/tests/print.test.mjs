// Printing the picture from the page: the command reaches the browser's print, and the page
// as the printer gets it (Chromium's PDF of the print media) holds the picture alone,
// checked by the shared printed-page checker against the native program's picture.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { decodePng, encodePng } from "./png.mjs";
import {
  expectPicture, kHeight, kWidth, lacks, nativePicture, useSiteAndBrowser,
} from "./harness.mjs";

const kClock = 3000000000;
const checker = join(dirname(fileURLToPath(import.meta.url)), "../../testing/printed_page.py");
// Debian's Python, where python3-pil is.
const python = "/usr/bin/python3";

const site = useSiteAndBrowser();

// The browser's print, as the page calls it: kept with the document's title at the time
// (the job's name), failing when window.printFails says so.
const withPrintStub = (context) =>
  context.addInitScript(() => {
    window.prints = [];
    window.print = () => {
      window.prints.push(document.title);
      if (window.printFails) throw new DOMException("The printer does not answer.", "NetworkError");
    };
  });

const kEvents = [`tick=${kClock}`, "edit1=4", "Button3Click", "Button1Click"];
async function drawAFew(page) {
  await page.fill("#Edit1", "4");
  await page.click("#Button3");
  await page.click("#Button1");
}

// Why the checker cannot run here, or null.
function checkerMissing() {
  if (!existsSync(python)) return `${python} is missing`;
  if (spawnSync(python, ["-c", "import PIL"]).status !== 0) return "python3-pil is missing";
  if (spawnSync("pdftoppm", ["-v"]).error) return "pdftoppm (poppler-utils) is missing";
  return null;
}

describe("printing", () => {
  test("Ctrl+P prints the picture alone, centred, landscape, every pixel a sharp block",
    async (t) => {
      const { context, page } = await site.openPage({ clockAt: kClock, beforeLoad: withPrintStub });
      await drawAFew(page);
      await page.focus("#Button1");
      await page.keyboard.press("Control+p");
      await page.waitForFunction(() => window.prints.length === 1);
      assert.deepEqual(await page.evaluate(() => [window.prints[0], document.title]),
        ["Motýle", "Form1"], "the job's name while printing, the window's after");

      const missing = checkerMissing();
      if (missing) {
        t.skip(`the printed page cannot be checked: ${missing}`);
      } else {
        const folder = mkdtempSync(join(tmpdir(), "butterflies-print-"));
        try {
          const pdf = join(folder, "page.pdf");
          const reference = join(folder, "picture.png");
          writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
          writeFileSync(reference, encodePng(kWidth, kHeight, nativePicture(...kEvents)));
          const check = spawnSync(python, [checker, pdf, reference, "--orientation", "landscape"],
            { encoding: "utf8" });
          assert.equal(check.status, 0, `${check.stdout}${check.stderr}`);
        } finally {
          rmSync(folder, { recursive: true, force: true });
        }
      }
      await context.close();
    });

  // Chromium's PDF carries the picture's own pixels and leaves scaling to the printer; what
  // the print preview and a printer that takes a raster show is the print media as drawn.
  test("the print media shows the picture scaled by the nearest pixel, never smoothed",
    { skip: lacks("media") }, async () => {
      const { context, page } = await site.openPage({ clockAt: kClock, beforeLoad: withPrintStub,
        contextOptions: { deviceScaleFactor: 1 } });
      await drawAFew(page);
      await page.keyboard.press("Control+p");
      await page.waitForFunction(() => window.prints.length === 1);
      await page.emulateMedia({ media: "print" });
      const box = await page.locator("#print-picture").boundingBox();
      const shot = decodePng(await page.screenshot({ clip: box }));
      const picture = nativePicture(...kEvents);
      // The picture fills the box's width or height, centred in the other.
      const scale = Math.min(shot.width / kWidth, shot.height / kHeight);
      const left = (shot.width - kWidth * scale) / 2;
      const top = (shot.height - kHeight * scale) / 2;
      let smoothed = 0;
      const colour = (bytes, i) => bytes.readUInt32BE(i * 4) >>> 8;
      for (let y = Math.ceil(top) + 1; y < top + kHeight * scale - 1; ++y) {
        for (let x = Math.ceil(left) + 1; x < left + kWidth * scale - 1; ++x) {
          const px = Math.floor((x + 0.5 - left) / scale);
          const py = Math.floor((y + 0.5 - top) / scale);
          const shown = colour(shot.rgba, y * shot.width + x);
          // Where a block's edge falls between two device pixels, either neighbour will do.
          let near = false;
          for (let dy = -1; dy <= 1; ++dy) {
            for (let dx = -1; dx <= 1; ++dx) {
              const [nx, ny] = [px + dx, py + dy];
              if (nx >= 0 && ny >= 0 && nx < kWidth && ny < kHeight &&
                colour(picture, ny * kWidth + nx) === shown) near = true;
            }
          }
          if (!near) ++smoothed;
        }
      }
      assert.ok(scale > 1.2, `scaled by ${scale}`);
      assert.equal(smoothed, 0, "device pixels of a colour no picture pixel near them has");
      await context.close();
    });

  test("the menu prints too, and the program goes on after the dialog", async () => {
    const { context, page } = await site.openPage({ clockAt: kClock, beforeLoad: withPrintStub });
    await page.click("#Image1", { button: "right" });
    await page.getByRole("menuitem", { name: "Vytlačiť obrázok…" }).click();
    await page.waitForFunction(() => window.prints.length === 1);
    // The program has its answer: it takes the next command.
    await page.click("#Button1");
    await expectPicture(assert, page, nativePicture("Button1Click"), "a butterfly after printing");
    await page.keyboard.press("Control+p");
    await page.waitForFunction(() => window.prints.length === 2);
    await context.close();
  });

  test("a print that fails says so in Slovak", async () => {
    const { context, page } = await site.openPage({ beforeLoad: withPrintStub });
    await page.evaluate(() => {
      window.printFails = true;
    });
    await page.keyboard.press("Control+p");
    await page.locator("#keep-failure").waitFor({ state: "visible" });
    const shown = page.locator("#keep-failure-caption, #keep-failure-text");
    assert.deepEqual(await shown.allTextContents(),
      ["Obrázok", "Obrázok sa nepodarilo vytlačiť.\n\nSystém hlási: The printer does not answer."]);
    await context.close();
  });
});
