// SPDX-License-Identifier: GPL-3.0-or-later
// Leak checking in the sanitizer build of the window tests. The LeakSanitizer of this toolchain
// reads the dynamic thread-local storage of the main thread through its __tls_get_addr hook and
// crashes at exit ("Tracer caught signal 11") once Qt has loaded enough plugins and libraries with
// thread-local data. Without the hook the leak check itself still runs; only memory reachable solely
// from dynamic thread-local storage of those libraries is no longer scanned as a root.
extern "C" const char* __lsan_default_options();

extern "C" const char* __lsan_default_options()
{
    return "intercept_tls_get_addr=0";
}
