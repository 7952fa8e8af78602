// Printing: a table prints every row as it stands, and names itself atop
// each sheet after the first. The build puts it inside the page's script
// (see assemble.mjs).

// A caption as the CSS string the style's @page names a sheet by.
export const sheetTitle = (caption) => JSON.stringify(caption || '');

// Readies the page for print as it is printed: table.fillAll() sets every
// row, and caption() gives the table's caption, set on the root only then,
// since a style set there restyles every element of the page, every row
// of a table, and each keystroke changes the caption.
export function printable(table, caption) {
  window.addEventListener('beforeprint', () => {
    table.fillAll();
    const title = sheetTitle(caption()), root = document.documentElement;
    if (root.style.getPropertyValue('--sheet-title') !== title) root.style.setProperty('--sheet-title', title);
  });
}
