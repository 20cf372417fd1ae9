// Every key pressed on the page goes to the program, which says whether it takes it; a key
// it takes goes nowhere else, so the browser's own action (saving or printing the page, its
// context menu, a button's click on Enter) never happens for it. This holds in every state:
// with the menu or a dialog open and after the program has ended.

// Whether any text is selected: in the focused field, or anywhere on the page.
function textSelected(focused) {
  if (focused?.matches?.("input, textarea") && focused.selectionStart !== focused.selectionEnd)
    return true;
  const selection = getSelection();
  return !!selection && !selection.isCollapsed && selection.toString() !== "";
}

// `take(key)` hands the key to the program, true when it took it. `key` has the event's
// key and code, its modifiers (ctrl: Ctrl or the command key), whether it repeats, the
// focused element's tag name and id, and whether text is selected.
export function wireKeys(take) {
  // Some systems send the browser's context menu for the Menu key (or Shift+F10) apart from
  // the key itself, as it comes up: the next such event after the program took one goes too.
  let menuKeyTaken = false;
  document.addEventListener("contextmenu", (event) => {
    if (!menuKeyTaken) return;
    menuKeyTaken = false;
    event.preventDefault();
  }, { capture: true });
  document.addEventListener("pointerdown", () => {
    menuKeyTaken = false;
  }, { capture: true });

  document.addEventListener("keydown", (event) => {
    // A key that composes text belongs to the input method.
    if (event.isComposing) return;
    if (event.key !== "Shift") menuKeyTaken = false;
    const focused = document.activeElement;
    const taken = take({
      key: event.key ?? "",
      code: event.code ?? "",
      ctrl: event.ctrlKey || event.metaKey,
      shift: event.shiftKey,
      alt: event.altKey,
      repeat: event.repeat,
      focus: focused && focused !== document.body ? focused.localName : "",
      focusId: focused?.id ?? "",
      selected: textSelected(focused),
    });
    if (!taken) return;
    event.preventDefault();
    menuKeyTaken = event.key === "ContextMenu" || event.key === "F10";
  }, { capture: true });
}
