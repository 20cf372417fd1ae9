// The page's main thread from navigation on: no task of the page's own holds it up for long,
// its warm-up included, so a click made at any time is handled at once. How long each task
// computed is read from the browser's trace: the clock of a loaded machine also counts the
// time a task waited for a processor, which is no fault of the page. (How long a first large
// batch takes against a later one is a speed goal: the benchmark shows it.)

import assert from "node:assert/strict";
import { test } from "node:test";

import { kWaitMs } from "./browser.mjs";
import {
  expectPicture, lacks, nativePicture, useSiteAndBrowser, waitForState,
} from "./harness.mjs";

const site = useSiteAndBrowser();

// A long task, as browsers name one.
const kLongTaskMs = 50;

// The tasks run on the main thread of the page at `origin`, as [computed ms, ms by the clock].
// The browser's own pages have renderers too.
function pageTasks(trace, origin) {
  const events = trace.traceEvents ?? trace;
  const mainThreads = new Set(events
    .filter((e) => e.ph === "M" && e.name === "thread_name" && e.args?.name === "CrRendererMain")
    .map((e) => `${e.pid}:${e.tid}`));
  const onMain = (e) => mainThreads.has(`${e.pid}:${e.tid}`);
  const pages = new Set(events
    .filter((e) => onMain(e) && JSON.stringify(e.args ?? {}).includes(origin)).map((e) => e.pid));
  return events
    .filter((e) => e.ph === "X" && e.name === "RunTask" && onMain(e) && pages.has(e.pid))
    .map((e) => [e.tdur / 1000, e.dur / 1000]);
}

test(`from navigation until the warm-up has ended, no task computes for more than ${kLongTaskMs} ms`,
  { skip: lacks("cdp") }, async (t) => {
    const context = await site.browser.newContext();
    context.setDefaultTimeout(kWaitMs);
    const page = await context.newPage();
    await context.addInitScript(() => {
      window.longTasks = [];
      new PerformanceObserver((list) => window.longTasks.push(...list.getEntries()))
        .observe({ type: "longtask", buffered: true });
    });
    await site.browser.startTracing(page, { categories: ["disabled-by-default-devtools.timeline"] });
    let trace;
    let byClock;
    try {
      await page.goto(site.server.url);
      assert.equal(await waitForState(page, ["ready", "error"]), "ready");
      await page.waitForFunction(() => performance.getEntriesByName("warm-up").length > 0, null,
        { timeout: kWaitMs, polling: 100 });
      byClock = await page.evaluate(() => window.longTasks.map((e) => Math.round(e.duration)));
    } finally {
      trace = JSON.parse(await site.browser.stopTracing());
      await context.close();
    }

    const tasks = pageTasks(trace, new URL(site.server.url).origin);
    if (tasks.length === 0 || tasks.some(([computed]) => Number.isNaN(computed))) {
      t.skip("this browser's trace tells no task's own processor time");
      return;
    }
    const longest = tasks.reduce((a, b) => (b[0] > a[0] ? b : a));
    assert.ok(longest[0] <= kLongTaskMs, `a task computed for ${longest[0].toFixed(1)} ms ` +
      `(${longest[1].toFixed(1)} ms by the clock); long tasks by the clock: ${byClock} ms`);
  });

// The warm-up clicks a program of its own: the user's picture, random numbers, fields and
// what a screen reader hears stay as they were, with its worker or, where there is none,
// without.
for (const worker of [true, false]) {
  test(`the warm-up ${worker ? "with" : "without"} its worker leaves the window as it was`,
    async () => {
      const { context, page, errors } = await site.openPage({
        beforeLoad: worker ? undefined : (c) => c.addInitScript(() => delete window.Worker),
      });
      const heard = () => page.locator("#Image1-description").textContent();
      const atStart = await heard();
      await page.fill("#Edit1", "12");
      await page.waitForFunction(() => performance.getEntriesByName("warm-up").length > 0, null,
        { timeout: kWaitMs, polling: 100 });
      await expectPicture(assert, page, nativePicture(), "white after the warm-up");
      assert.equal(await heard(), atStart);
      assert.equal(await page.inputValue("#Edit1"), "12");
      assert.equal(await page.locator("#report").isVisible(), false);
      await page.click("#Button1");
      await expectPicture(assert, page, nativePicture("Button1Click"), "the seed-0 butterfly");
      assert.deepEqual(errors, []);
      await context.close();
    });
}
