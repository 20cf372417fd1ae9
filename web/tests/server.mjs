// A plain static server for the site on 127.0.0.1, as any static host would serve it.

import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";

import { kWaitMs } from "./browser.mjs";

// Serves siteDir on a free port, at the host's root or in the folder `under` ("sub/dir");
// stop() ends the server.
export async function serveSite(siteDir, { under } = {}) {
  let root = siteDir;
  let folder = "";
  if (under) {
    root = mkdtempSync(join(tmpdir(), "butterflies-host-"));
    mkdirSync(dirname(join(root, under)), { recursive: true });
    symlinkSync(resolve(siteDir), join(root, under));
    folder = `${under}/`;
  }
  const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1",
    "--directory", root, "0"], { stdio: ["ignore", "pipe", "ignore"] });
  const port = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      server.kill();
      reject(new Error("the server did not start"));
    }, kWaitMs);
    let out = "";
    server.stdout.on("data", (chunk) => {
      out += chunk;
      const match = /port (\d+)/.exec(out);
      if (match) {
        clearTimeout(timer);
        resolve(match[1]);
      }
    });
    server.on("exit", () => reject(new Error("the server ended")));
  });
  const exited = new Promise((resolve) => server.on("exit", resolve));
  return {
    url: `http://127.0.0.1:${port}/${folder}`,
    async stop() {
      if (server.exitCode === null && server.signalCode === null) server.kill();
      await exited;
      if (root !== siteDir) rmSync(root, { recursive: true, force: true });
    },
  };
}

