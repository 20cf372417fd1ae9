// A finger (or pen) held still on an element: what a touch screen has instead of the right
// button. How long and how still are the program's (main.js hands them over).

// Calls `held(x, y)`, in viewport pixels where the press began, once a touch or pen has
// rested on `target` for `ms` without straying more than `slop` CSS pixels. A mouse never
// counts: its right button has the browser's contextmenu event. `cancel()` forgets a press
// under way (the browser opened the menu by itself first).
export function wireLongPress(target, ms, slop, held) {
  let press = null; // { id, x, y, timer } while a press is under way
  let lifting = false; // the finger that opened the menu is still down

  function cancel() {
    if (press) clearTimeout(press.timer);
    press = null;
  }

  target.addEventListener("pointerdown", (event) => {
    cancel();
    if (event.pointerType === "mouse" || !event.isPrimary) return;
    const { pointerId: id, clientX: x, clientY: y } = event;
    const timer = setTimeout(() => {
      press = null;
      lifting = event.pointerType === "touch";
      held(x, y);
    }, ms);
    press = { id, x, y, timer };
  });
  target.addEventListener("pointermove", (event) => {
    if (press?.id === event.pointerId &&
      Math.hypot(event.clientX - press.x, event.clientY - press.y) > slop) cancel();
  });
  for (const type of ["pointerup", "pointercancel"]) {
    target.addEventListener(type, (event) => {
      if (press?.id === event.pointerId) cancel();
    });
  }
  // The lift would be a tap: its mouse events would take the focus from the menu just
  // opened, and close it.
  target.addEventListener("touchend", (event) => {
    if (lifting && event.touches.length === 0) {
      lifting = false;
      event.preventDefault();
    }
  });
  target.addEventListener("touchstart", () => {
    lifting = false;
  });
  return { cancel };
}
