// Part of every sanitized program: it keeps LeakSanitizer from blaming us for what libraries hold.

// A graphics driver that is unloaded takes its global pointers with it, and all they held would look lost.
extern "C" int dlclose(void*) {
    return 0;
}

// Fontconfig links its tables by offsets, which the checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
