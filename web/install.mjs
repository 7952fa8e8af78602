// The page as an app: served over http, it can be installed and kept for
// use offline, its manifest, icons and worker beside it. Opened from a
// file it asks for none of them. The build puts it inside the page's
// script (see assemble.mjs).

// The manifest of an app installed from the page in language, named and
// described in it: the name the build writes it under (assemble.mjs) and
// the page links.
export const manifestOf = (language) => (language === 'en' ? 'manifest.webmanifest' : `manifest-${language}.webmanifest`);

// Links the manifest in language and the icon, and registers the worker
// of this build, whose address names it.
export function offerInstall(language) {
  if (location.protocol !== 'http:' && location.protocol !== 'https:') return;
  for (const [rel, href] of [['manifest', manifestOf(language)], ['apple-touch-icon', 'apple-touch-icon.png']]) {
    const link = document.createElement('link');
    link.rel = rel;
    link.href = href;
    document.head.appendChild(link);
  }
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js?build=' + document.documentElement.dataset.build).catch(() => {});
}
