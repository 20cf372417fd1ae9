// What the count fields take from the user: what a field keeps of an insertion (typed,
// pasted, dropped or composed through an input method) is the program's field rule. Their
// keys, Enter among them, go to the program with every other key (see keys.js).

// `rules.insertion(text, numbersOnly)` gives the text to insert, or null to refuse it.
export function wireFields(inputs, rules) {
  for (const input of inputs) {
    const numbersOnly = "numbersOnly" in input.dataset;

    // The browser's own undo and redo may bring back text the field refused (an input
    // method's, put in and taken out again): such a step is taken back at once.
    let beforeHistory = null;
    const takes = (text) => rules.insertion(text, numbersOnly) === text;
    input.addEventListener("input", (event) => {
      if (!event.inputType?.startsWith("history") || !beforeHistory) return;
      const { value, start, end } = beforeHistory;
      beforeHistory = null;
      if (takes(input.value) || !takes(value)) return;
      input.value = value;
      input.setSelectionRange(start, end);
    });

    input.addEventListener("beforeinput", (event) => {
      if (event.inputType.startsWith("history")) {
        beforeHistory = { value: input.value, start: input.selectionStart, end: input.selectionEnd };
        return;
      }
      // A composition is judged once it is committed (below): its steps cannot be refused.
      if (!event.inputType.startsWith("insert") || event.inputType === "insertCompositionText")
        return;
      const text = event.data ?? event.dataTransfer?.getData("text/plain") ?? "";
      const kept = rules.insertion(text, numbersOnly);
      if (kept === null) {
        event.preventDefault();
      } else if (kept !== text) {
        event.preventDefault();
        input.setRangeText(kept, input.selectionStart, input.selectionEnd, "end");
        input.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: event.inputType }));
      }
    });

    // An input method puts its text in the field as it goes; what it commits replaces the
    // selection the composition started from, judged like any other insertion.
    let before = null;
    input.addEventListener("compositionstart", () => {
      before = { value: input.value, start: input.selectionStart, end: input.selectionEnd };
    });
    input.addEventListener("compositionend", (event) => {
      if (!before) return;
      const { value, start, end } = before;
      before = null;
      const kept = rules.insertion(event.data ?? "", numbersOnly);
      const inserted = kept ?? value.slice(start, end);
      const wanted = value.slice(0, start) + inserted + value.slice(end);
      if (input.value === wanted) return;
      input.value = wanted;
      if (kept === null) input.setSelectionRange(start, end);
      else input.setSelectionRange(start + kept.length, start + kept.length);
    });
  }
}
