// The GL driver keeps a few allocations in its globals. Were it unloaded with the last window, the leak check would
// find nothing that points at them any more and blame the test.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif
