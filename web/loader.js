// Starts the page from its packed parts, with unpack.mjs, which the build
// puts inside it: the page's one script that is not packed. It inflates
// them, puts in the style, shows the page, which waits hidden for its
// style, and runs the core's glue, its bindings and the page's script in
// turn, each an inline script or style the page's policy names by its
// hash; the page's script takes the core's WebAssembly from coreBinary().
// A part damaged or cut short leaves the page unstarted and says so in
// the console, and on <html data-ready="false">.
'use strict';

const coreBinary = (() => {
  /*@UNPACK@*/
  // {packed, sizes}: the deflated bytes, and each part's bytes in turn,
  // style, glue, bindings, script and WebAssembly
  const parts = /*@PARTS@*/;
  const started = (async () => {
    const size = parts.sizes.reduce((sum, n) => sum + n, 0);
    const whole = await unpack(document.getElementById('packed').textContent, parts.packed, size);
    const [style, ...scripts] = parts.sizes.slice(0, -1).map((n, i, sizes) => {
      const from = sizes.slice(0, i).reduce((sum, m) => sum + m, 0);
      return new TextDecoder().decode(whole.subarray(from, from + n));
    });
    const put = (tag, text, where) => {
      const element = document.createElement(tag);
      element.textContent = text;
      where.appendChild(element);
    };
    put('style', style, document.head);
    document.body.hidden = false;
    for (const script of scripts) put('script', script, document.body);
    return whole.subarray(size - parts.sizes[parts.sizes.length - 1]);
  })();
  started.catch((error) => {
    document.documentElement.dataset.ready = 'false';
    document.body.hidden = false;
    reportError(error);
  });
  return () => started;
})();
