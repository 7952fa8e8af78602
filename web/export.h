// Marks a function of the page's core that the script calls by name.
#ifndef WEB_EXPORT_H
#define WEB_EXPORT_H

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define CORE_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define CORE_EXPORT extern "C"
#endif

#endif  // WEB_EXPORT_H
