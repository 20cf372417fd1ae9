// Watches the files the program cannot run without as they load: its style sheet, its modules,
// its glue (butterflies.js) and its WebAssembly. When one fails (missing, sent as the wrong
// type, corrupt, or not downloaded at all), the window says which file and why, with a button
// that loads the page again, rather than staying a window whose buttons do nothing. A font or
// the print style sheet that fails is no such file: the page goes on with what it has. The
// build writes this script into index.html ahead of everything it watches, so it works
// whichever file fails. The modules report the files they load themselves (load.js) with a
// "loadfailure" event whose detail is { url, reason?, detail? }; without a reason, the host is
// asked.
(() => {
  const root = document.documentElement;
  // What a browser takes each kind of file as; it refuses any other type. The build writes
  // them in (file_types.json), as it does into the service worker, which keeps only such files.
  const kTypes = @FILE_TYPES@;
  let failed = false;

  function show(url, reason, detail) {
    const box = document.getElementById("load-failure");
    const file = decodeURIComponent(new URL(url, document.baseURI).pathname.split("/").pop());
    box.querySelector("p").textContent = box.dataset.sentence.replace("{file}", file)
      .replace("{reason}", box.dataset[reason] + (detail ?? ""));
    // The browser may keep the failed file as it came, however the host sends it now.
    box.querySelector("button").addEventListener("click", () =>
      fetch(url, { cache: "reload" }).catch(() => {}).finally(() => location.reload()));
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
      // Past the service worker and the browser's cache, which keeps what it gets for the
      // next visit: a host mended meanwhile mends the page on its next load.
      response = await fetch(url, { cache: "reload" });
    } catch {
      return { reason: "download" };
    }
    if (response.status === 404 || response.status === 410) return { reason: "missing" };
    if (!response.ok) return { reason: "download", detail: ` (HTTP ${response.status})` };
    const type = (response.headers.get("Content-Type") ?? "").split(";")[0].trim().toLowerCase();
    if (kTypes[kind] && !new RegExp(kTypes[kind]).test(type)) return { reason: "type" };
    return { reason: "corrupt", response };
  }

  // Whether `response` has the hash `integrity` ("sha256-" and the hash in base64) names; true
  // where the browser cannot tell (no hash named, or a page not served securely).
  async function isNamed(response, integrity) {
    const named = /^sha256-(\S+)$/.exec(integrity ?? "")?.[1];
    if (!named || !crypto.subtle) return true;
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256",
      await response.clone().arrayBuffer()));
    return btoa(String.fromCharCode(...digest)) === named;
  }

  async function diagnose(url, kind) {
    const { reason, detail } = await ask(url, kind);
    fail(url, reason, detail);
  }

  // A module graph that did not load names no module: each is asked for in turn, the module
  // (cut short or changed when its hash is not the one named) and then what it imports, until
  // one is not as it should be.
  async function brokenModule(url, seen, integrity) {
    if (seen.has(url)) return null;
    seen.add(url);
    const answer = await ask(url, "script");
    if (!answer.response) return { url, ...answer };
    if (!(await isNamed(answer.response, integrity))) return { url, reason: "corrupt" };
    const text = await answer.response.text();
    for (const [, imported] of text.matchAll(/^import\s*(?:[^"';]*?\bfrom\s*)?["']([^"']+)["']/gm)) {
      const broken = await brokenModule(new URL(imported, url).href, seen);
      if (broken) return broken;
    }
    return null;
  }

  // The page's own style sheet, not the one for printing.
  const isPageStyle = (link) => link.rel === "stylesheet" && link.media !== "print";

  window.addEventListener("error", (event) => {
    const { target } = event;
    if (target instanceof HTMLScriptElement) {
      brokenModule(target.src, new Set(), target.integrity).then((broken) =>
        fail(broken?.url ?? target.src, broken?.reason ?? "download", broken?.detail));
    } else if (target instanceof HTMLLinkElement) {
      if (isPageStyle(target)) diagnose(target.href, "style");
    } else if (root.dataset.state === "loading" && event.filename) {
      // A module that arrived but could not run.
      const url = new URL(event.filename, document.baseURI);
      if (url.origin === location.origin && url.pathname !== location.pathname)
        diagnose(url.href, "script");
    }
  }, true);

  // A browser that refuses a style sheet of the wrong type may not say so: it is left empty.
  window.addEventListener("load", () => {
    for (const link of document.querySelectorAll("link[rel=stylesheet]")) {
      let rules = 0;
      try {
        rules = link.sheet?.cssRules.length ?? 0;
      } catch {} // a sheet the page may not read is one it did not get
      if (isPageStyle(link) && rules === 0) diagnose(link.href, "style");
    }
  });

  document.addEventListener("loadfailure", ({ detail: { url, reason, detail } }) => {
    if (reason) fail(url, reason, detail);
    else diagnose(url, "script");
  });
})();
