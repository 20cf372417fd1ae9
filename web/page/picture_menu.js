// The picture's context menu and the two commands' shortcuts: a right-click on the picture,
// the Menu key or Shift+F10 open the menu; Ctrl+S saves and Ctrl+C copies the picture, except
// that Ctrl+C in a text field copies its text as always.

const isTextField = (element) => element?.matches?.("input, textarea") ?? false;

// `run(command)` runs "save" or "copy"; `enabled()` says whether the page takes commands now.
export function wirePictureMenu(picture, menu, run, enabled) {
  const items = [...menu.querySelectorAll("[role=menuitem]")];
  let returnFocus = null;

  function open(x, y) {
    if (!menu.hidden) return;
    returnFocus = document.activeElement;
    menu.hidden = false;
    const box = menu.getBoundingClientRect();
    menu.style.left = `${Math.max(0, Math.min(x, innerWidth - box.width))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, innerHeight - box.height))}px`;
    items[0].focus();
  }

  function close(restoreFocus) {
    if (menu.hidden) return;
    menu.hidden = true;
    if (restoreFocus) returnFocus?.focus?.();
    returnFocus = null;
  }

  picture.addEventListener("contextmenu", (event) => {
    if (!enabled()) return;
    event.preventDefault();
    open(event.clientX, event.clientY);
  });
  // The browser's own menu never shows over the page's.
  document.addEventListener("contextmenu", (event) => {
    if (!menu.hidden) event.preventDefault();
  });

  document.addEventListener("keydown", (event) => {
    if (!menu.hidden || !enabled()) return;
    const menuKey = event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey);
    if (menuKey && !isTextField(document.activeElement)) {
      event.preventDefault();
      const box = picture.getBoundingClientRect();
      open(box.left, box.top);
      return;
    }
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey) return;
    const item = items.find((i) => event.key.toUpperCase() === i.dataset.key) ??
      items.find((i) => event.code === `Key${i.dataset.key}`);
    if (!item) return;
    if (item.dataset.command === "copy" && isTextField(document.activeElement)) return;
    event.preventDefault();
    run(item.dataset.command);
  });

  menu.addEventListener("keydown", (event) => {
    const at = items.indexOf(document.activeElement);
    const moves = {
      ArrowDown: (at + 1) % items.length,
      ArrowUp: (at - 1 + items.length) % items.length,
      Home: 0,
      End: items.length - 1,
    };
    if (event.key in moves) {
      event.preventDefault();
      items[moves[event.key]].focus();
    } else if (event.key === "Escape") {
      event.preventDefault();
      close(true);
    } else if (event.key === "Tab") {
      event.preventDefault();
      close(true);
    }
  });

  for (const item of items) {
    item.addEventListener("click", () => {
      close(true);
      run(item.dataset.command);
    });
  }
  // A click or focus anywhere else closes it.
  document.addEventListener("pointerdown", (event) => {
    if (!menu.contains(event.target)) close(false);
  });
  menu.addEventListener("focusout", (event) => {
    if (!menu.contains(event.relatedTarget)) close(false);
  });
}
