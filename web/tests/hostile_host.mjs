// A static host at its most hostile to updates: it lets the browser keep every file for a
// year, says every file is decades old, and answers "not modified" to any browser that asks
// whether a file changed. Publishing replaces the whole site at once.

import { cpSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".txt": "text/plain; charset=utf-8",
};

const kForever = {
  "Cache-Control": "public, max-age=31536000",
  "Last-Modified": "Mon, 01 Jan 2001 00:00:00 GMT",
};

// Serves on 127.0.0.1; stop() ends it and removes what was published. `requests` counts the
// requests for each path ("/" for the page). `types` names the type a path ("/style.css") is
// sent as instead of its own; a path in `silent` is never answered.
export async function hostileHost() {
  const root = mkdtempSync(join(tmpdir(), "butterflies-hostile-"));
  const served = join(root, "site");
  const requests = new Map();
  const types = new Map();
  const silent = new Set();
  const server = createServer((request, response) => {
    const asked = new URL(request.url, "http://host").pathname;
    requests.set(asked, (requests.get(asked) ?? 0) + 1);
    if (silent.has(asked)) return;
    let path = normalize(decodeURIComponent(asked));
    if (path.endsWith("/")) path += "index.html";
    const file = join(served, path);
    let found = false;
    try {
      found = statSync(file).isFile();
    } catch {}
    if (!found) {
      response.writeHead(404).end();
    } else if (request.headers["if-modified-since"]) {
      response.writeHead(304, kForever).end();
    } else {
      const type = types.get(asked) ?? kTypes[extname(file)] ?? "application/octet-stream";
      response.writeHead(200, { ...kForever, "Content-Type": type }).end(readFileSync(file));
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    types,
    silent,
    // Replaces the site with the files of `dir`.
    publish(dir) {
      rmSync(served, { recursive: true, force: true });
      cpSync(dir, served, { recursive: true, dereference: true });
    },
    async stop() {
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
      rmSync(root, { recursive: true, force: true });
    },
  };
}
