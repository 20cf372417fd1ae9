// The picture's menu as the page shows it: the items make_page wrote from the program's
// table, enabled as the program says, walked by the arrows, Home and End, chosen by a click,
// Enter or an item's underlined letter, closed by Escape, Tab or a click elsewhere. Which
// items it holds, when it opens and what a choice does are the program's.

// `closed(item)`: the menu has closed with the item chosen (its place in the table), or null.
export function pictureMenu(menu, closed) {
  const items = [...menu.querySelectorAll("[role=menuitem]")];
  let returnFocus = null;

  const enabled = (item) => item.getAttribute("aria-disabled") !== "true";

  // Opens with item i enabled when bit i of `enabledItems` is set, its top-left corner at
  // (x, y) in the viewport, kept inside it.
  function show(enabledItems, x, y) {
    if (!menu.hidden) return;
    items.forEach((item, i) =>
      item.setAttribute("aria-disabled", String(!(enabledItems & (1 << i)))));
    returnFocus = document.activeElement;
    menu.hidden = false;
    const box = menu.getBoundingClientRect();
    menu.style.left = `${Math.max(0, Math.min(x, innerWidth - box.width))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, innerHeight - box.height))}px`;
    (items.find(enabled) ?? items[0]).focus();
  }

  function close(chosen, restoreFocus) {
    if (menu.hidden) return;
    menu.hidden = true;
    if (restoreFocus) returnFocus?.focus?.();
    returnFocus = null;
    closed(chosen === null ? null : Number(chosen.dataset.item));
  }

  function choose(item) {
    if (enabled(item)) close(item, true);
  }

  menu.addEventListener("keydown", (event) => {
    if (event.defaultPrevented) return; // the program took it
    const at = items.indexOf(document.activeElement);
    const moves = {
      ArrowDown: (at + 1) % items.length,
      ArrowUp: (at - 1 + items.length) % items.length,
      Home: 0,
      End: items.length - 1,
    };
    const byLetter = !event.ctrlKey && !event.metaKey && !event.altKey &&
      items.find((i) => i.dataset.accessKey === event.key.toUpperCase());
    if (event.key in moves) {
      event.preventDefault();
      items[moves[event.key]].focus();
    } else if (event.key === "Escape" || event.key === "Tab") {
      event.preventDefault();
      close(null, true);
    } else if (byLetter) {
      event.preventDefault();
      choose(byLetter);
    }
  });

  for (const item of items) item.addEventListener("click", () => choose(item));
  // A click or focus anywhere else closes it.
  document.addEventListener("pointerdown", (event) => {
    if (!menu.contains(event.target)) close(null, false);
  });
  menu.addEventListener("focusout", (event) => {
    if (!menu.contains(event.relatedTarget)) close(null, false);
  });
  // The browser's own menu never shows over the page's.
  document.addEventListener("contextmenu", (event) => {
    if (!menu.hidden) event.preventDefault();
  });

  return { show, isOpen: () => !menu.hidden };
}
