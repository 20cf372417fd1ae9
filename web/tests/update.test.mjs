// New versions of the site reaching visitors through a host that lets browsers keep every
// file for a year: on the next visit, or through the banner while the page is open, and
// always whole.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import {
  appendFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, unlinkSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";

import { lacks, launchBrowser, siteDir, waitForState } from "./harness.mjs";
import { hostileHost } from "./hostile_host.mjs";
import { kWaitMs } from "./browser.mjs";

const stamp = fileURLToPath(new URL("../wasm/stamp_site.sh", import.meta.url));
const swTemplate = fileURLToPath(new URL("../page/sw.js.in", import.meta.url));

// What a visit loads, every one of which must come from the version shown.
const kLoaded = ["index.html", "style.css", "main.js", "load.js", "update.js", "butterflies.js",
  "butterflies.wasm", "warm.js", "LiberationSans-Bold.woff2"];

let work;
let browser;
let v1;
let v2;
let v3;
before(async () => {
  work = mkdtempSync(join(tmpdir(), "butterflies-versions-"));
  browser = await launchBrowser();
  v1 = newVersion("v1");
  v2 = newVersion("v2");
  v3 = newVersion("v3");
});
after(async () => {
  await browser?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

function restamp(dir) {
  const result = spawnSync("bash", [stamp, dir, swTemplate], { encoding: "utf8" });
  assert.equal(result.status, 0, result.stderr);
  return /data-version="([0-9a-f]+)"/.exec(readFileSync(join(dir, "index.html"), "utf8"))[1];
}

// The site with every file a visit loads changed but the font, stamped as a version of its own.
function newVersion(name) {
  const dir = join(work, name);
  cpSync(siteDir, dir, { recursive: true, dereference: true });
  for (const file of ["main.js", "update.js", "butterflies.js"])
    appendFileSync(join(dir, file), `// ${name}\n`);
  appendFileSync(join(dir, "style.css"), `/* ${name} */\n`);
  const index = join(dir, "index.html");
  writeFileSync(index, readFileSync(index, "utf8").replace("</html>", `<!-- ${name} -->\n</html>`));
  // A custom section: the module is the same program, its bytes are not.
  const label = Buffer.from(name);
  appendFileSync(join(dir, "butterflies.wasm"), Buffer.from([0, label.length + 1, label.length,
    ...label]));
  return { name, dir, version: restamp(dir) };
}

// Every response the page gets, to compare with a version's files.
function recordResponses(page) {
  const responses = [];
  page.on("response", (response) => responses.push(response));
  return responses;
}

async function visit(context, url) {
  const page = await context.newPage();
  const responses = recordResponses(page);
  await page.goto(url);
  assert.equal(await waitForState(page, ["ready", "error"]), "ready");
  return { page, responses };
}

// The page shows `version`, and everything it loaded is that version's, byte for byte.
async function expectWhole({ page, responses }, host, version) {
  assert.equal(await page.locator("#update").getAttribute("data-version"), version.version,
    `the page of ${version.name}`);
  const loaded = [];
  for (const response of responses) {
    const url = new URL(response.url());
    // The host's files only: the page's worker loads what the page hands it from blob: URLs.
    const fromHost = url.protocol === "http:" && url.origin === new URL(host.url).origin;
    if (!response.ok() || !fromHost) continue;
    const path = url.pathname.slice(1) || "index.html";
    const body = await response.body();
    assert.ok(body.equals(readFileSync(join(version.dir, path))), `${path} of ${version.name}`);
    loaded.push(path);
  }
  assert.deepEqual(kLoaded.filter((f) => !loaded.includes(f)), [], "not loaded");
}

// What `page` gets now for each file a visit loads is `version`'s, byte for byte.
async function expectFiles(page, version, when) {
  const files = await page.evaluate(async (names) => Promise.all(names.map(async (name) => {
    const bytes = new Uint8Array(await (await fetch(name)).arrayBuffer());
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  })), kLoaded);
  for (const [i, name] of kLoaded.entries())
    assert.ok(Buffer.from(files[i], "base64").equals(readFileSync(join(version.dir, name))),
      `${name} of ${version.name} ${when}`);
}

// Resolves once the page's registration has one worker, active, and no other coming.
async function settled(page) {
  await page.waitForFunction(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return r?.active?.state === "activated" && !r.waiting && !r.installing;
  }, null, { timeout: kWaitMs, polling: 100 });
}

// Resolves once the page's registration has an active worker and none installing: a new one
// waits until no page uses the one in charge.
async function installed(page) {
  await page.waitForFunction(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return r?.active?.state === "activated" && !r.installing;
  }, null, { timeout: kWaitMs, polling: 100 });
}

// The visitor comes back to the page's tab, where the page looks for a new version (as it
// does every hour). Headless, the tab never leaves, so the page is told it has come back.
async function comeBack(page) {
  await page.evaluate(() => document.dispatchEvent(new Event("visibilitychange")));
}

async function withHost(run) {
  const host = await hostileHost();
  const context = await browser.newContext();
  context.setDefaultTimeout(kWaitMs);
  try {
    await run(host, context);
  } finally {
    await context.close();
    await host.stop();
  }
}

describe("a new version", () => {
  test("reaches a returning visitor whole on the first visit after it", async () => {
    await withHost(async (host, context) => {
      host.publish(v1.dir);
      const first = await visit(context, host.url);
      await expectWhole(first, host, v1);
      await settled(first.page);
      await first.page.close();

      host.publish(v2.dir);
      const second = await visit(context, host.url);
      await expectWhole(second, host, v2);
      // The page is the new version already: its worker says nothing.
      await installed(second.page);
      assert.equal(await second.page.locator("#update").isVisible(), false);
    });
  });

  test("arriving while the page is open is announced, and its button loads it",
    { skip: lacks("responseBodies") }, async () => {
    await withHost(async (host, context) => {
      host.publish(v1.dir);
      const open = await visit(context, host.url);
      await settled(open.page);
      host.publish(v2.dir);
      await comeBack(open.page);
      const banner = open.page.locator("#update");
      await banner.waitFor({ state: "visible" });
      assert.deepEqual((await banner.innerText()).split("\n").map((s) => s.trim()),
        ["Prišla nová verzia. Po jej načítaní začne obrázok odznova.", "Načítať novú verziu"]);
      const responses = recordResponses(open.page);
      await open.page.getByRole("button", { name: "Načítať novú verziu" }).click();
      await open.page.waitForURL(host.url);
      assert.equal(await waitForState(open.page, ["ready", "error"]), "ready");
      await open.page.waitForFunction((v) => document.getElementById("update").dataset.version
        === v, v2.version, { timeout: kWaitMs });
      await expectWhole({ page: open.page, responses }, host, v2);
      await settled(open.page);
      assert.equal(await banner.isVisible(), false);
    });
  });

  test("takes each file from the host once on a first visit", async () => {
    await withHost(async (host, context) => {
      host.publish(v1.dir);
      const first = await visit(context, host.url);
      await settled(first.page);
      // The page is "/": its other name, index.html, is the same file. version.json is read
      // only to look for a newer version.
      const files = ["/", ...readdirSync(v1.dir).filter((f) => f !== "index.html" &&
        f !== "version.json").map((f) => `/${f}`)];
      assert.deepEqual(Object.fromEntries(files.map((f) => [f, host.requests.get(f) ?? 0])),
        Object.fromEntries(files.map((f) => [f, 1])));
    });
  });

  test("leaves every open page the files of the version it started with until it reloads",
    async () => {
      await withHost(async (host, context) => {
        host.publish(v1.dir);
        const stays = await visit(context, host.url);
        await settled(stays.page);
        const moves = await visit(context, host.url);
        await settled(moves.page);
        host.publish(v2.dir);
        await comeBack(moves.page); // v2 arrives
        await moves.page.locator("#update").waitFor({ state: "visible" });
        await expectFiles(stays.page, v1, "once the next version has arrived");

        await moves.page.getByRole("button", { name: "Načítať novú verziu" }).click();
        await moves.page.waitForFunction((v) => document.getElementById("update").dataset.version
          === v, v2.version, { timeout: kWaitMs });
        await installed(moves.page);
        await expectFiles(moves.page, v2, "the reloaded page");
        await expectFiles(stays.page, v1, "beside a page of the next version");
      });
    });

  const broken = [
    { how: "one of its files missing", spoil: (dir) => unlinkSync(join(dir, "butterflies.wasm")) },
    { how: "one of its files still the old one",
      spoil: (dir) => cpSync(join(v1.dir, "butterflies.wasm"), join(dir, "butterflies.wasm")) },
  ];
  for (const { how, spoil } of broken) {
    test(`half published, with ${how}, is not shown until it is whole`, async () => {
      await withHost(async (host, context) => {
        host.publish(v1.dir);
        const first = await visit(context, host.url);
        await settled(first.page);
        await first.page.close();

        const half = join(work, `half ${how}`);
        cpSync(v2.dir, half, { recursive: true });
        spoil(half);
        host.publish(half);
        const second = await visit(context, host.url);
        await expectWhole(second, host, v1);
        await second.page.close();

        host.publish(v2.dir);
        await expectWhole(await visit(context, host.url), host, v2);
      });
    });
  }
});

// How long a reload may take to get its page, whatever the workers are doing meanwhile.
const kAnswerMs = 5000;

describe("tabs of three versions", () => {
  // Versions 1, 2 and 3 published one after another, each opened in a tab of its own; the
  // third tab's worker may still be installing or activating, and the second's going, when the
  // first tab reloads. Repeated: which of them is where varies from run to run.
  for (const run of [1, 2, 3, 4, 5, 6]) {
    test(`reloading the oldest tab gets the newest version at once (run ${run})`,
      { skip: lacks("responseBodies") }, async () => {
      await withHost(async (host, context) => {
        host.publish(v1.dir);
        const a = await visit(context, host.url);
        await settled(a.page);
        host.publish(v2.dir);
        await visit(context, host.url);
        host.publish(v3.dir);
        await visit(context, host.url);

        // The visitor goes back to the first tab, which looks for a new version as it is
        // shown, and reloads it.
        await a.page.bringToFront();
        await comeBack(a.page);
        const responses = recordResponses(a.page);
        await a.page.reload({ waitUntil: "domcontentloaded", timeout: kAnswerMs });
        assert.equal(await waitForState(a.page, ["ready", "error"]), "ready");
        await expectWhole({ page: a.page, responses }, host, v3);
      });
    });
  }
});
