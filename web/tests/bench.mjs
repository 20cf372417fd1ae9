// The drawing core as WebAssembly in Chromium, side by side with the native benchmark's
// figures from the same run: one butterfly, and DrawAtOnce(2147483647) over the native
// benchmark's 8 seeds. Then the page itself as a user meets it: how long "motýľov" with
// 2147483647 holds up the page on the first click after the page is shown, and on later ones.
// Usage: node bench.mjs BUILD_WEB_DIR NATIVE_RESULTS_JSON [OUT_JSON]

import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { kWaitMs, launchBrowser } from "./browser.mjs";
import { serveSite } from "./server.mjs";

const [buildDir, nativeJson, outJson] = process.argv.slice(2);
if (!buildDir || !nativeJson) {
  console.error("usage: node bench.mjs BUILD_WEB_DIR NATIVE_RESULTS_JSON [OUT_JSON]");
  process.exit(2);
}

// The native benchmark's seeds (bench/butterflies_bench.cpp), so both measure the same batches.
const kSeeds = [1, 2, 3, 5489, 20261215, 123456789, -7, 0x7fffffff];

function nativeFigures() {
  const figures = {};
  for (const b of JSON.parse(readFileSync(nativeJson, "utf8")).benchmarks ?? []) {
    if (b.name === "BM_DrawButterfly") figures.butterflyUs = b.real_time / 1000;
    if (b.name.startsWith("BM_DrawAtOnce/2147483647")) {
      figures.atOnceMedianMs = b.median_ms;
      figures.atOnceMaxMs = b.max_ms;
    }
  }
  return figures;
}

// Runs in the page.
async function measure(seeds) {
  const { default: createBench } = await import("/butterflies_bench.js");
  const bench = await createBench();
  const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

  const count = 100000;
  bench._BenchButterflies(count); // warm up
  const perButterfly = [];
  for (let i = 0; i < 7; ++i) {
    const t0 = performance.now();
    bench._BenchButterflies(count);
    perButterfly.push(((performance.now() - t0) * 1000) / count);
  }

  bench._BenchDrawAtOnce(2147483647, 42); // warm up
  const atOnce = [];
  for (const seed of seeds) {
    const t0 = performance.now();
    bench._BenchDrawAtOnce(2147483647, seed);
    atOnce.push(performance.now() - t0);
  }
  bench._BenchPixel(0, 0);
  return { butterflyUs: median(perButterfly), atOnceMedianMs: median(atOnce),
    atOnceMaxMs: Math.max(...atOnce) };
}

// Fresh pages, each a first visit; clicks after the first, per page.
const kPages = 7;
const kLaterClicks = 5;
// A person types the count at about ten keys a second.
const kKeyDelayMs = 100;

// The main thread's time in the click's handler, picture shown, in ms.
function timeClick() {
  const t0 = performance.now();
  document.getElementById("Button3").click();
  return performance.now() - t0;
}

// "motýľov" with 2147483647 on the site: the first click of each fresh page, and the later ones.
async function pageClicks(browser, siteDir) {
  const server = await serveSite(siteDir);
  const first = [];
  const later = [];
  try {
    for (let i = 0; i < kPages; ++i) {
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.goto(server.url);
      await page.waitForSelector('html[data-state="ready"]', { state: "attached", timeout: kWaitMs });
      await page.locator("#Edit1").pressSequentially("2147483647", { delay: kKeyDelayMs });
      first.push(await page.evaluate(timeClick));
      for (let k = 0; k < kLaterClicks; ++k) later.push(await page.evaluate(timeClick));
      await context.close();
    }
  } finally {
    await server.stop();
  }
  return { first, later };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const browser = await launchBrowser();
let wasm;
let clicks;
try {
  const page = await browser.newPage();
  // Served from memory under a made-up origin: no server, no network.
  const files = {
    "/": ["text/html", "<!doctype html><title>bench</title>"],
    "/butterflies_bench.js": ["text/javascript", readFileSync(join(buildDir, "butterflies_bench.js"))],
    "/butterflies_bench.wasm": ["application/wasm", readFileSync(join(buildDir, "butterflies_bench.wasm"))],
  };
  await page.route("http://bench.localhost/**", (route) => {
    const file = files[new URL(route.request().url()).pathname];
    if (!file) return route.fulfill({ status: 404 });
    return route.fulfill({ contentType: file[0], body: file[1] });
  });
  await page.goto("http://bench.localhost/");
  wasm = await page.evaluate(measure, kSeeds);
  await page.close();
  clicks = await pageClicks(browser, join(buildDir, "site"));
} finally {
  await browser.close();
}

const native = nativeFigures();
const rows = [
  ["one butterfly (µs)", native.butterflyUs, wasm.butterflyUs],
  ["DrawAtOnce(2147483647) median (ms)", native.atOnceMedianMs, wasm.atOnceMedianMs],
  ["DrawAtOnce(2147483647) slowest seed (ms)", native.atOnceMaxMs, wasm.atOnceMaxMs],
];
const fmt = (x) => (x === undefined ? "-" : x.toFixed(3));
console.log("\nWebAssembly in Chromium against native, same run:");
console.log(`${"benchmark".padEnd(42)}${"native".padStart(10)}${"wasm".padStart(10)}${"wasm/native".padStart(13)}`);
for (const [name, n, w] of rows)
  console.log(`${name.padEnd(42)}${fmt(n).padStart(10)}${fmt(w).padStart(10)}` +
    `${(n ? (w / n).toFixed(2) + "x" : "-").padStart(13)}`);
console.log("Goals: wasm within 1.5x of native; DrawAtOnce(2147483647) median at most 50 ms.");

const page = {
  firstClickMedianMs: median(clicks.first), firstClickMaxMs: Math.max(...clicks.first),
  laterClickMedianMs: median(clicks.later), laterClickMaxMs: Math.max(...clicks.later),
};
console.log(`\nThe page: "motýľov" with 2147483647, ${kPages} fresh pages, ${kLaterClicks} later ` +
  "clicks each (ms the page is held up):");
console.log(`${"".padEnd(20)}${"median".padStart(10)}${"slowest".padStart(10)}`);
console.log(`${"first click".padEnd(20)}${fmt(page.firstClickMedianMs).padStart(10)}` +
  `${fmt(page.firstClickMaxMs).padStart(10)}`);
console.log(`${"later clicks".padEnd(20)}${fmt(page.laterClickMedianMs).padStart(10)}` +
  `${fmt(page.laterClickMaxMs).padStart(10)}`);
console.log("Goal: the first click no slower than the later ones, at most 50 ms.");
if (outJson) writeFileSync(outJson, JSON.stringify({ native, wasm, page }, null, 2) + "\n");
