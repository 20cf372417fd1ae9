// The page's service worker (sw.js): registered so the page works offline, asked now and
// then for the version the host has, and, when a new one arrives while the page is open,
// the banner that says so with a button that loads it: a new version waits for the visitor,
// since loading it loses the picture. Meanwhile the page goes on getting its own version's
// files. A new worker, even the page's own version's, takes over only once no page uses the
// one before: any worker serves any version's page, and one replaced while it answers a
// visit would leave that visit hanging.

const kCheckEveryMs = 60 * 60 * 1000;
// A worker fetches a whole version before it answers "latest".
const kAnswerWithinMs = 60 * 1000;

const banner = document.getElementById("update");
const pageVersion = banner.dataset.version;

// The worker's answer to `question`, or null if it gives none in time.
function ask(worker, question) {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    const timer = setTimeout(() => resolve(null), kAnswerWithinMs);
    channel.port1.onmessage = (event) => {
      clearTimeout(timer);
      resolve(event.data);
    };
    worker.postMessage(question, [channel.port2]);
  });
}

// The worker of `version`. Each version's script has its own address: the browser then
// installs a new one even when the host answers its check of sw.js with "not modified".
function register(version) {
  const script = `sw.js?v=${encodeURIComponent(version)}`;
  // Never from the HTTP cache, however long the host lets the browser keep it.
  return navigator.serviceWorker.register(script, { updateViaCache: "none" });
}

// A new worker has come: once installed, waiting or already in charge, the banner says so if
// it is of another version.
async function arrived(worker) {
  if (!worker) return;
  if (worker.state === "installing")
    await new Promise((resolve) => worker.addEventListener("statechange", resolve, { once: true }));
  if (worker.state === "redundant") return;
  const version = await ask(worker, "version");
  if (version === null) return;
  if (version !== pageVersion) banner.hidden = false;
}

// Asks the active worker, once there is one: a check made while the first worker is still
// installing (the visitor switching tabs during a first visit) waits for it, not passes.
async function check() {
  const { active } = await navigator.serviceWorker.ready;
  const latest = active && (await ask(active, "latest"));
  if (latest && latest !== pageVersion) await register(latest);
}

// Registers the service worker and watches for new versions; without service workers the
// page still works, only not offline.
export async function watchForUpdates() {
  if (!("serviceWorker" in navigator)) return;
  let registration;
  try {
    registration = await register(pageVersion);
  } catch {
    return;
  }
  banner.querySelector("button").addEventListener("click", () => location.reload());
  // The worker serves the page its own version's files until it reloads; a page that loaded
  // without one (a first visit) says which that is.
  navigator.serviceWorker.ready.then((ready) => ready.active?.postMessage({ page: pageVersion }));
  registration.addEventListener("updatefound", () => arrived(registration.installing));
  arrived(registration.installing ?? registration.waiting);

  const checkNow = () => check().catch(() => {});
  setInterval(checkNow, kCheckEveryMs);
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") checkNow();
  });
}
