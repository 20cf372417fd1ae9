// Watches the page's own files as they load. When one fails (missing, sent as the wrong type,
// corrupt, or not downloaded at all), the window says which file and why, with a button that
// loads the page again, rather than staying a window whose buttons do nothing. The build writes
// this script into index.html ahead of everything it watches, so it works whichever file fails.
// The modules report the files they load themselves (load.js) with a "loadfailure" event whose
// detail is { url, reason?, detail? }; without a reason, the host is asked.
(() => {
  const root = document.documentElement;
  // What a browser takes each kind of file as; it refuses any other type.
  const kTypes = {
    script: /^(text|application)\/(x-)?(java|ecma)script$/,
    style: /^text\/css$/,
  };
  let failed = false;

  function show(url, reason, detail) {
    const box = document.getElementById("load-failure");
    const file = decodeURIComponent(new URL(url, document.baseURI).pathname.split("/").pop());
    box.querySelector("p").textContent = box.dataset.sentence.replace("{file}", file)
      .replace("{reason}", box.dataset[reason] + (detail ?? ""));
    box.querySelector("button").addEventListener("click", () => location.reload());
    box.hidden = false;
    document.querySelector(".client").inert = true;
  }

  // The first failure is the one named; the page is not whole from then on.
  function fail(url, reason, detail) {
    if (failed) return;
    failed = true;
    root.dataset.state = "error";
    if (document.readyState === "loading")
      document.addEventListener("DOMContentLoaded", () => show(url, reason, detail));
    else show(url, reason, detail);
  }

  // Why `url` did not load, as the host's answer to asking for it again shows: a browser that
  // refused the file tells the page no more. The answer comes with it when the host sent the
  // file as it should, which leaves its content to blame.
  async function ask(url, kind) {
    let response;
    try {
      response = await fetch(url, { cache: "no-store" });
    } catch {
      return { reason: "download" };
    }
    if (response.status === 404 || response.status === 410) return { reason: "missing" };
    if (!response.ok) return { reason: "download", detail: ` (HTTP ${response.status})` };
    const type = (response.headers.get("Content-Type") ?? "").split(";")[0].trim().toLowerCase();
    if (kTypes[kind] && !kTypes[kind].test(type)) return { reason: "type" };
    return { reason: "corrupt", response };
  }

  async function diagnose(url, kind) {
    const { reason, detail } = await ask(url, kind);
    fail(url, reason, detail);
  }

  // A module graph that did not load names no module: each is asked for in turn, the module
  // and then what it imports, until one is not as it should be.
  async function brokenModule(url, seen) {
    if (seen.has(url)) return null;
    seen.add(url);
    const answer = await ask(url, "script");
    if (!answer.response) return { url, ...answer };
    const text = await answer.response.text();
    for (const [, imported] of text.matchAll(/^import\s*(?:[^"';]*?\bfrom\s*)?["']([^"']+)["']/gm)) {
      const broken = await brokenModule(new URL(imported, url).href, seen);
      if (broken) return broken;
    }
    return null;
  }

  window.addEventListener("error", (event) => {
    const { target } = event;
    if (target instanceof HTMLScriptElement) {
      brokenModule(target.src, new Set()).then((broken) =>
        fail(broken?.url ?? target.src, broken?.reason ?? "download", broken?.detail));
    } else if (target instanceof HTMLLinkElement) {
      diagnose(target.href, target.rel === "stylesheet" ? "style" : target.as);
    } else if (root.dataset.state === "loading" && event.filename) {
      // A module that arrived but could not run.
      const url = new URL(event.filename, document.baseURI);
      if (url.origin === location.origin && url.pathname !== location.pathname)
        diagnose(url.href, "script");
    }
  }, true);

  // A browser that refuses a style sheet of the wrong type may not say so: it is left empty.
  window.addEventListener("load", () => {
    for (const link of document.querySelectorAll("link[rel=stylesheet]"))
      if (!link.sheet?.cssRules.length) diagnose(link.href, "style");
  });

  document.addEventListener("loadfailure", ({ detail: { url, reason, detail } }) => {
    if (reason) fail(url, reason, detail);
    else diagnose(url, "script");
  });

  // A font the browser could not use: the file its @font-face rule names.
  function fontFile(family) {
    const unquoted = (name) => name.replace(/^["']|["']$/g, "");
    for (const sheet of document.styleSheets) {
      for (const rule of sheet.cssRules) {
        if (!(rule instanceof CSSFontFaceRule)) continue;
        if (unquoted(rule.style.getPropertyValue("font-family")) !== unquoted(family)) continue;
        const src = /url\(\s*["']?([^"')]+)/.exec(rule.style.getPropertyValue("src"));
        if (src) return new URL(src[1], sheet.href ?? document.baseURI).href;
      }
    }
    return null;
  }
  document.fonts.addEventListener("loadingerror", (event) => {
    for (const face of event.fontfaces) {
      const url = fontFile(face.family);
      if (url) diagnose(url, "font");
    }
  });
})();
