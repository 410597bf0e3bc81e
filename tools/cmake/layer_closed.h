// Read ahead of every source of the layers' libraries (layers.cmake). A lower layer is handed
// a higher one's behaviour by a function pointer registered at start; a weak symbol (which a
// higher layer's definition overrides, or which links whether anything defines it) or a
// lookup by name through the dynamic loader would settle the call past the links each
// library is built with, where neither the compiler nor the linker sees it. The printing,
// which finds the print system's library only when it is installed, is built with
// TAVRIN_LOOKS_UP_BY_NAME and may use the loader.
#ifdef TAVRIN_QT_LAYER
// Qt's own macros say weak: they are defined before the poison, which leaves them alone.
#include <QtCore/qglobal.h>
#endif
#pragma GCC poison weak __weak__
#ifndef TAVRIN_LOOKS_UP_BY_NAME
#pragma GCC poison dlopen dlmopen dlsym dlvsym dladdr dlinfo dl_iterate_phdr
#endif
