// The drawing core as WebAssembly in Chromium, side by side with the native benchmark's
// figures from the same run: one butterfly, and DrawAtOnce(2147483647) over the native
// benchmark's 8 seeds.
// Usage: node bench.mjs BUILD_WEB_DIR NATIVE_RESULTS_JSON [OUT_JSON]

import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { launchBrowser } from "./browser.mjs";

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

const browser = await launchBrowser();
let wasm;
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
if (outJson) writeFileSync(outJson, JSON.stringify({ native, wasm }, null, 2) + "\n");
