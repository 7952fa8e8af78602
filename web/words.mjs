// The page's words: the language a browser asks for, a catalog's text with
// its values filled in, and the blanks of a text the page shows, which keep
// a number with its unit or its noun and join the console's lines. Nothing
// here touches the page or the core, so that the Node tests import it; the
// build puts it inside the page's script (see assemble.mjs).

// The first of the languages a browser wants that the page speaks, else
// English: languages are the core's [name, name in itself, tag], a tag
// naming a language with any region ("de-AT"), and Chinese, whose catalog
// is of its simplified script, as "zh", "zh-Hans..." or "zh-SG".
export function browserLanguage(wanted, languages) {
  for (const wish of wanted) {
    const tag = String(wish).toLowerCase();
    for (const [name, , own] of languages) {
      const ours = own.toLowerCase(), primary = ours.split('-')[0];
      if (tag === ours || tag.startsWith(ours + '-')) return name;
      if (ours !== primary && (tag === primary || tag.startsWith(primary + '-hans') || tag === primary + '-sg')) return name;
    }
  }
  return 'en';
}

// A catalog's text with its %s filled in order, or as %1$s, %2$s name.
export function format(text, ...values) {
  let next = 0;
  return text.replace(/%(?:(\d)\$)?s/g, (_, n) => String(n ? values[n - 1] : values[next++]));
}

// A text with each number kept with its unit, a mixed fraction whole and
// a diameter's sign with its number: the blank between them a no-break
// space, so that a narrow screen breaks its line elsewhere.
export const unbroken = (text) => text.replace(/(\d) (?=(?:in|mm|cm|thou)\b|\d+\/\d)|(\u00d8) (?=\d)/g, '$1$2\u00a0');

// A text that ends by counting something ("…: 7 rows."), the count kept
// with its noun, in any language: the last blank after the count is a
// no-break space.
export function counted(text, count) {
  const digits = String(count), at = text.lastIndexOf(digits + ' ');
  if (at < 0) return text;
  const end = at + digits.length;
  return text.slice(0, end) + '\u00a0' + text.slice(end + 1);
}

// Where a wide character of Chinese or Japanese, or their full-width
// signs, ends or starts a line.
const WIDE = /[\u1100-\u115f\u2e80-\u303e\u3040-\ua4cf\uac00-\ud7a3\uf900-\ufaff\ufe30-\ufe4f\uff00-\uff60\uffe0-\uffe6]/;

// The console's lines of a text as one paragraph: each line's end is a
// blank, except beside a wide character, where the console broke a line
// in the middle of text written without blanks ("チャ\nック" is "チャック").
export function paragraph(text) {
  const lines = text.replace(/\n+$/, '').split('\n');
  return lines.reduce((joined, line) => {
    const wide = WIDE.test(joined.slice(-1)) || WIDE.test(line.charAt(0));
    return joined + (wide ? '' : ' ') + line;
  }).trim();
}
