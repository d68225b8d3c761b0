#include "app/PinLoadedModules.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

void PinLoadedModules() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // Loaded already, so this only takes a reference that is never given back.
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void PinLoadedModules() {}
#endif
