// Part of every sanitized program. A graphics driver that is unloaded takes its global pointers with it,
// and LeakSanitizer would report all that they held.
extern "C" int dlclose(void*) {
    return 0;
}
