// WebKit as the tests meet the other engines: the part of playwright-core's Browser, Context
// and Page the page's tests use, carried out by WebKitGTK's MiniBrowser through its classic
// WebDriver (selenium-webdriver), in an X server of the run's own. A session is one window,
// so a context is a session and holds one page.

import { spawn } from "node:child_process";
import { createServer } from "node:net";

import { Builder, By, Key } from "selenium-webdriver";

import { kWaitMs, lacks } from "./browser.mjs";

const kMiniBrowser = process.env.MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const kPollMs = 50;

// Starts `command` and resolves with it once `ready(process)` resolves, bounded by kWaitMs;
// ends it on failure.
function startProcess(command, args, options, ready) {
  const child = spawn(command, args, options);
  const exited = new Promise((resolve) => child.once("exit", resolve));
  const stop = async () => {
    if (child.exitCode === null && child.signalCode === null) child.kill();
    await exited;
  };
  const failed = new Promise((_, reject) => {
    child.once("error", reject);
    exited.then((code) => reject(new Error(`${command} ended (${code})`)));
  });
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${command} did not start`)), kWaitMs);
  });
  return Promise.race([ready(child), failed, timeout])
    .then((value) => ({ value, stop }), async (error) => {
      await stop();
      throw error;
    }).finally(() => clearTimeout(timer));
}

// An X server on a free display: its number, from Xvfb itself.
const startXvfb = () => startProcess("Xvfb",
  ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
  { stdio: ["ignore", "ignore", "ignore", "pipe"] },
  (child) => new Promise((resolve) => {
    let out = "";
    child.stdio[3].on("data", (chunk) => {
      out += chunk;
      if (out.includes("\n")) resolve(`:${out.trim()}`);
    });
  }));

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer().once("error", reject).listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function startDriver(display) {
  const port = await freePort();
  const url = `http://127.0.0.1:${port}`;
  // One session at a time: a test that failed before closing its own leaves no other
  // test without a window.
  return startProcess("WebKitWebDriver", [`--port=${port}`, "--replace-on-new-session"],
    { stdio: "ignore", env: { ...process.env, DISPLAY: display } },
    async () => {
      for (;;) {
        try {
          if ((await fetch(`${url}/status`)).ok) return url;
        } catch {}
        await new Promise((resolve) => setTimeout(resolve, kPollMs));
      }
    });
}

// Playwright's key names as WebDriver's.
const kKeys = {
  Control: Key.CONTROL, ControlOrMeta: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT,
  Meta: Key.META, Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, Space: Key.SPACE,
  Backspace: Key.BACK_SPACE, Delete: Key.DELETE, Home: Key.HOME, End: Key.END,
  ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT, F10: Key.F10,
};

function keyOf(name) {
  if (name in kKeys) return kKeys[name];
  if ([...name].length === 1) return name;
  throw new Error(`no WebDriver key for ${name}`);
}

// Runs `fn(arg)` in the page, awaiting what it returns.
async function evaluateIn(driver, fn, arg) {
  const source = typeof fn === "function" ? fn.toString() : `() => (${fn})`;
  const result = await driver.executeAsyncScript(`
    const done = arguments[arguments.length - 1];
    Promise.resolve().then(() => (${source})(JSON.parse(arguments[0])))
      .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
  JSON.stringify(arg ?? null));
  if (result && "error" in result) throw new Error(result.error);
  return result?.value;
}

async function waitUntil(what, check) {
  const end = Date.now() + kWaitMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, kPollMs));
  }
}

class Locator {
  constructor(page, selector) {
    this.page = page;
    this.selector = selector;
  }

  element() {
    return this.page.driver.findElement(By.css(this.selector));
  }

  evaluate(fn, arg) {
    return this.page.evaluate(([selector, source, a]) =>
      new Function(`return (${source})`)()(document.querySelector(selector), a),
    [this.selector, fn.toString(), arg ?? null]);
  }

  async click({ button, position } = {}) {
    if (!button && !position) return (await this.element()).click();
    const element = await this.element();
    const { width, height } = await element.getRect();
    // WebDriver's offsets are from the element's centre.
    const at = position ? { x: Math.round(position.x - width / 2),
      y: Math.round(position.y - height / 2) } : { x: 0, y: 0 };
    const actions = this.page.driver.actions({ async: true })
      .move({ origin: element, ...at });
    await (button === "right" ? actions.contextClick() : actions.click()).perform();
  }

  focus() {
    return this.evaluate((e) => e.focus());
  }

  async fill(value) {
    const element = await this.element();
    await element.clear();
    if (value) await element.sendKeys(value);
  }

  async pressSequentially(text) {
    await (await this.element()).sendKeys(text);
  }

  textContent() {
    return this.evaluate((e) => e.textContent);
  }

  allTextContents() {
    return this.page.evaluate((selector) =>
      [...document.querySelectorAll(selector)].map((e) => e.textContent), this.selector);
  }

  getAttribute(name) {
    return this.evaluate((e, n) => e.getAttribute(n), name);
  }

  inputValue() {
    return this.evaluate((e) => e.value);
  }

  isVisible() {
    return this.evaluate((e) => !!e && e.checkVisibility());
  }

  dispatchEvent(type) {
    return this.evaluate((e, t) => e.dispatchEvent(new Event(t, { bubbles: true })), type);
  }

  boundingBox() {
    return this.evaluate((e) => {
      const { x, y, width, height } = e.getBoundingClientRect();
      return { x, y, width, height };
    });
  }

  waitFor({ state = "visible" } = {}) {
    return waitUntil(`${this.selector} ${state}`, () => this.page.evaluate(([s, st]) => {
      const e = document.querySelector(s);
      const shown = !!e && e.checkVisibility();
      return { attached: !!e, detached: !e, visible: shown, hidden: !shown }[st];
    }, [this.selector, state]));
  }
}

class Page {
  constructor(driver) {
    this.driver = driver;
    this.keyboard = {
      press: (keys) => this.#press(keys),
      type: async (text) => this.driver.actions({ async: true }).sendKeys(text).perform(),
    };
  }

  get clock() {
    throw new Error(lacks("clock"));
  }

  on() {} // no page errors reach a classic WebDriver client

  async #press(keys) {
    const parts = keys === "+" ? ["+"] : keys.split("+").map(keyOf);
    const key = parts.pop();
    let actions = this.driver.actions({ async: true });
    for (const modifier of parts) actions = actions.keyDown(modifier);
    actions = actions.keyDown(key).keyUp(key);
    for (const modifier of parts.reverse()) actions = actions.keyUp(modifier);
    await actions.perform();
  }

  locator(selector) {
    return new Locator(this, selector);
  }

  goto(url) {
    return this.driver.get(url);
  }

  reload() {
    return this.driver.navigate().refresh();
  }

  evaluate(fn, arg) {
    return evaluateIn(this.driver, fn, arg);
  }

  waitForFunction(fn, arg) {
    return waitUntil("a condition", () => this.evaluate(fn, arg));
  }

  async waitForSelector(selector, { state = "visible" } = {}) {
    await this.locator(selector).waitFor({ state });
  }

  click(selector, options) {
    return this.locator(selector).click(options);
  }

  fill(selector, value) {
    return this.locator(selector).fill(value);
  }

  focus(selector) {
    return this.locator(selector).focus();
  }

  async press(selector, keys) {
    await this.focus(selector);
    await this.#press(keys);
  }

  inputValue(selector) {
    return this.locator(selector).inputValue();
  }

  getAttribute(selector, name) {
    return this.locator(selector).getAttribute(name);
  }

  close() {
    return this.driver.quit();
  }
}

// The browser: an X server and WebDriver of its own; a context is a MiniBrowser session.
export async function launchWebKit() {
  const xvfb = await startXvfb();
  let driver;
  try {
    driver = await startDriver(xvfb.value);
  } catch (error) {
    await xvfb.stop();
    throw error;
  }
  const sessions = new Set();
  const newContext = async () => {
    let page = null;
    const context = {
      setDefaultTimeout() {},
      async newPage() {
        if (page) throw new Error(lacks("contexts"));
        const session = await new Builder().usingServer(driver.value)
          .withCapabilities({
            browserName: "MiniBrowser",
            "webkitgtk:browserOptions": { binary: kMiniBrowser, args: ["--automation"] },
          }).build();
        sessions.add(session);
        await session.manage().setTimeouts({ script: kWaitMs, pageLoad: kWaitMs });
        await session.manage().window().setRect({ width: 1280, height: 720 });
        page = new Page(session);
        return page;
      },
      async close() {
        if (!page) return;
        sessions.delete(page.driver);
        await page.driver.quit();
        page = null;
      },
    };
    return context;
  };
  return {
    newContext,
    async newPage(options) {
      return (await newContext(options)).newPage();
    },
    async close() {
      await Promise.allSettled([...sessions].map((s) => s.quit()));
      await driver.stop();
      await xvfb.stop();
    },
  };
}
