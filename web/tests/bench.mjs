// The drawing core as WebAssembly in Chromium, side by side with the native benchmark's
// figures from the same run: one butterfly, and DrawAtOnce(2147483647) over the native
// benchmark's 8 seeds. Then the page itself as a user meets it: how long "motýľov" with
// 2147483647 holds up the page on the first click after the page is shown, and on later ones,
// by the clock and in processor time.
// Usage: node bench.mjs BUILD_WEB_DIR NATIVE_RESULTS_JSON [OUT_JSON]   (BUILD_WEB_DIR: build-web)
// With BENCH_EARLIER_SITE naming another build's site (an earlier version, say), its pages
// are measured too, in turns with this one's. BENCH_PAGES sets how many fresh pages (7): more
// where the machine is noisy. BROWSER_ENGINE=firefox or webkit measures in that engine what
// its driver can: the clicks by the clock everywhere; the WebAssembly figures where the driver
// can serve a page from memory, processor time where it gives Chromium's trace, long tasks
// where it runs a script before the page's own and the engine reports them.

import { readFileSync, writeFileSync } from "node:fs";
import { loadavg } from "node:os";
import { join } from "node:path";

import { engine, kWaitMs, lacks, launchBrowser } from "./browser.mjs";
import { serveSite } from "./server.mjs";

const [buildDir, nativeJson, outJson] = process.argv.slice(2);
const earlierSite = process.env.BENCH_EARLIER_SITE;
if (!buildDir || !nativeJson) {
  console.error("usage: node bench.mjs BUILD_WEB_DIR NATIVE_RESULTS_JSON [OUT_JSON]");
  process.exit(2);
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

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
const kPages = Number(process.env.BENCH_PAGES ?? 7);
if (!Number.isInteger(kPages) || kPages < 1) {
  console.error("BENCH_PAGES: a whole number of pages, at least 1");
  process.exit(2);
}
const kLaterClicks = 5;
// A person types the count at about ten keys a second.
const kKeyDelayMs = 100;
// How long a page's warm-up may go on after its clicks before the page is closed.
const kWarmUpEndsWithinMs = 10000;

// The main thread's time in the click's handler, picture shown, in ms by the clock, and when
// it ran.
function timeClick() {
  const start = performance.now();
  document.getElementById("Button3").click();
  const end = performance.now();
  return { took: end - start, start, end };
}

// Watches the main thread's long tasks from navigation on (the Long Tasks API: more than
// 50 ms by the clock); null where the engine has no such API.
function watchLongTasks() {
  window.longTasks = null;
  if (!PerformanceObserver.supportedEntryTypes?.includes("longtask")) return;
  window.longTasks = [];
  new PerformanceObserver((list) => window.longTasks.push(...list.getEntries()
    .map((e) => ({ start: e.startTime, end: e.startTime + e.duration }))))
    .observe({ type: "longtask", buffered: true });
}

// What `probe` returns in the page once it is not null, asked every 50 ms; null after
// `withinMs`. Asked in the page's own world: the driver's selectors and waits would load a
// script of their own into the page, whose task the page's long tasks would then count.
async function pollPage(page, probe, withinMs) {
  const end = Date.now() + withinMs;
  for (;;) {
    const value = await page.evaluate(probe);
    if (value !== null || Date.now() >= end) return value;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The processor time of each click's handler on the page's main thread, in ms, in the order
// of the clicks, from the browser's trace: on a loaded machine the clock also counts the time
// the thread waited for a processor.
function clicksComputed(trace) {
  return (trace.traceEvents ?? trace)
    .filter((e) => e.ph === "X" && e.name === "EventDispatch" && e.args?.data?.type === "click")
    .sort((a, b) => a.ts - b.ts).map((e) => e.tdur / 1000);
}

// "motýľov" with 2147483647 on each site: the first click of each fresh page, right after it
// appears, the later ones, by the clock and computed, and the longest task from navigation on
// that is not a click's. The sites' pages take turns, so a change of the machine's load falls
// on all of them.
// What this engine's driver can give besides the clock.
const traced = !lacks("cdp");
const watchesTasks = !lacks("clock"); // a script of the bench's before the page's own
const servesFromMemory = !lacks("routes");

async function pageClicks(browser, sites) {
  const servers = await Promise.all(sites.map((site) => serveSite(site.dir)));
  const results = sites.map(() => ({ first: [], later: [], ratios: [], computedRatios: [],
    longest: [], warmUp: [] }));
  try {
    for (let i = 0; i < kPages; ++i) {
      for (const [k, server] of servers.entries()) {
        const result = results[k];
        const context = await browser.newContext();
        if (watchesTasks) await context.addInitScript(watchLongTasks);
        const page = await context.newPage();
        if (traced) await browser.startTracing(page, { categories: ["devtools.timeline"] });
        await page.goto(server.url);
        const state = await pollPage(page, () => {
          const now = document.documentElement.dataset.state;
          return now === "loading" ? null : now;
        }, kWaitMs);
        if (state !== "ready") throw new Error(`${sites[k].dir} is not ready: ${state}`);
        await page.evaluate(() => document.getElementById("Edit1").focus());
        for (const key of "2147483647") {
          await page.keyboard.type(key);
          await new Promise((resolve) => setTimeout(resolve, kKeyDelayMs));
        }
        const clicks = [await page.evaluate(timeClick)];
        for (let c = 0; c < kLaterClicks; ++c) clicks.push(await page.evaluate(timeClick));
        // The page's own warm-up marks its end; one that does not is over by now.
        const warmUp = await pollPage(page, () => {
          const entry = performance.getEntriesByName("warm-up")[0];
          return entry ? entry.startTime + entry.duration : null;
        }, kWarmUpEndsWithinMs);
        const longTasks = watchesTasks ? await page.evaluate(() => window.longTasks) : null;
        const computed = traced ? clicksComputed(JSON.parse(await browser.stopTracing())) : [];
        await context.close();

        const later = clicks.slice(1).map((c) => c.took);
        result.first.push(clicks[0].took);
        result.later.push(...later);
        result.ratios.push(clicks[0].took / median(later));
        if (computed.length === clicks.length && !computed.some(Number.isNaN))
          result.computedRatios.push(computed[0] / median(computed.slice(1)));
        if (longTasks) {
          const ownTasks = longTasks.filter((t) => !clicks.some((c) => t.start < c.end && c.start < t.end));
          result.longest.push(Math.max(0, ...ownTasks.map((t) => t.end - t.start)));
        }
        result.warmUp.push({ endedBeforeClick: warmUp === null ? null : warmUp <= clicks[0].start });
      }
    }
  } finally {
    await Promise.all(servers.map((server) => server.stop()));
  }
  return results;
}

const browser = await launchBrowser({ preciseClock: true });
let wasm;
let clicks;
try {
  if (servesFromMemory) wasm = await wasmFigures(browser);
  else console.log(`No WebAssembly figures: ${lacks("routes")}`);
  const sites = [{ name: "this build", dir: join(buildDir, "site") }];
  if (earlierSite) sites.push({ name: "earlier", dir: earlierSite });
  clicks = (await pageClicks(browser, sites)).map((result, k) => ({ ...result, site: sites[k] }));
} finally {
  await browser.close();
}

// The drawing core's benchmark module in a page of its own.
async function wasmFigures(browser) {
  const page = await browser.newPage();
  // Served from memory under a made-up origin: no server, no network.
  const files = {
    "/": ["text/html", "<!doctype html><title>bench</title>"],
    "/butterflies_bench.js": ["text/javascript", readFileSync(join(buildDir, "web/wasm/butterflies_bench.js"))],
    "/butterflies_bench.wasm": ["application/wasm", readFileSync(join(buildDir, "web/wasm/butterflies_bench.wasm"))],
  };
  await page.route("http://bench.localhost/**", (route) => {
    const file = files[new URL(route.request().url()).pathname];
    if (!file) return route.fulfill({ status: 404 });
    return route.fulfill({ contentType: file[0], body: file[1] });
  });
  await page.goto("http://bench.localhost/");
  const figures = await page.evaluate(measure, kSeeds);
  await page.close();
  return figures;
}

const native = nativeFigures();
if (wasm) {
  const rows = [
    ["one butterfly (µs)", native.butterflyUs, wasm.butterflyUs],
    ["DrawAtOnce(2147483647) median (ms)", native.atOnceMedianMs, wasm.atOnceMedianMs],
    ["DrawAtOnce(2147483647) slowest seed (ms)", native.atOnceMaxMs, wasm.atOnceMaxMs],
  ];
  const fmt = (x) => (x === undefined ? "-" : x.toFixed(3));
  console.log(`\nWebAssembly in ${engine} against native, same run:`);
  console.log(`${"benchmark".padEnd(42)}${"native".padStart(10)}${"wasm".padStart(10)}${"wasm/native".padStart(13)}`);
  for (const [name, n, w] of rows)
    console.log(`${name.padEnd(42)}${fmt(n).padStart(10)}${fmt(w).padStart(10)}` +
      `${(n ? (w / n).toFixed(2) + "x" : "-").padStart(13)}`);
  console.log("Goals: wasm within 1.5x of native; DrawAtOnce(2147483647) median at most 50 ms.");
}

const fmt1 = (x) => x.toFixed(1);
const pages = clicks.map(({ site, first, later, ratios, computedRatios, longest, warmUp }) => ({
  site: site.dir,
  firstClickMedianMs: median(first), firstClickMaxMs: Math.max(...first),
  laterClickMedianMs: median(later), laterClickMaxMs: Math.max(...later),
  firstToLaterMedian: median(ratios),
  firstToLaterComputedMedian: computedRatios.length ? median(computedRatios) : null,
  longestTaskMedianMs: longest.length ? median(longest) : null,
  longestTaskMaxMs: longest.length ? Math.max(...longest) : null,
  warmUpEndedBeforeFirstClick: warmUp.every((w) => w.endedBeforeClick === null) ? null :
    warmUp.filter((w) => w.endedBeforeClick).length,
}));
const load = loadavg().map((x) => x.toFixed(1)).join(", ");
console.log(`\nThe page in ${engine}: "motýľov" with 2147483647 typed right after the page appears, ${kPages} ` +
  `fresh pages, ${kLaterClicks} later clicks each; ms the page is held up (load average ${load}):`);
console.log(`${"".padEnd(12)}${"first click".padStart(16)}${"later clicks".padStart(16)}` +
  `${"first/later".padStart(16)}${"longest other task".padStart(21)}${"warmed".padStart(9)}`);
console.log(`${"".padEnd(12)}${"median  max".padStart(16)}${"median  max".padStart(16)}` +
  `${"clock  cpu".padStart(16)}${"median  max".padStart(21)}`);
for (const [k, p] of pages.entries()) {
  console.log(`${clicks[k].site.name.padEnd(12)}` +
    `${`${fmt1(p.firstClickMedianMs)} ${fmt1(p.firstClickMaxMs).padStart(6)}`.padStart(16)}` +
    `${`${fmt1(p.laterClickMedianMs)} ${fmt1(p.laterClickMaxMs).padStart(6)}`.padStart(16)}` +
    `${`${p.firstToLaterMedian.toFixed(2)}x ${p.firstToLaterComputedMedian === null ? "-" :
      `${p.firstToLaterComputedMedian.toFixed(2)}x`}`.padStart(16)}` +
    `${(p.longestTaskMedianMs === null ? "-" :
      `${fmt1(p.longestTaskMedianMs)} ${fmt1(p.longestTaskMaxMs).padStart(6)}`).padStart(21)}` +
    `${(p.warmUpEndedBeforeFirstClick === null ? "-" :
      `${p.warmUpEndedBeforeFirstClick}/${kPages}`).padStart(9)}`);
}
console.log("First/later: medians over the pages of the first click against the median of the " +
  "later ones, by the clock and in the main thread's processor time (cpu, from the browser's " +
  "trace). Longest other task: the longest task by the clock from navigation on, the clicks left " +
  "out (0: none over 50 ms; -: not told in this engine). Warmed: pages whose warm-up had ended before the first click (-: the " +
  "page does not say when its warm-up ends).");
console.log("Goals: the first click at most 1.2x a later one; no other task over 50 ms.");
if (outJson) writeFileSync(outJson, JSON.stringify({ engine, native, wasm, page: pages[0], earlier: pages[1] },
  null, 2) + "\n");
