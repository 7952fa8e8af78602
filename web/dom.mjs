// The page's elements, changed only where they differ from what they
// should show, so that a keystroke that changes nothing restyles nothing.
// The build puts it inside the page's script (see assemble.mjs).
import { unbroken } from './words.mjs';

export const $ = (id) => document.getElementById(id);

// Sets each attribute only where it changes.
export function setAttributes(element, attributes) {
  for (const [key, value] of Object.entries(attributes)) {
    const text = String(value);
    if (element.getAttribute(key) !== text) element.setAttribute(key, text);
  }
}

export function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

// A text of the page's prose: as setText, the numbers kept with their units.
export const setWords = (element, text) => setText(element, unbroken(text));
