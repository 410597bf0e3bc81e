// The printing finds the print system by name, as the program's does.
#include <dlfcn.h>

void* printSystem() { return dlsym(RTLD_DEFAULT, "cupsPrintFile"); }
