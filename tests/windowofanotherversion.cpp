// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window module left from another version of the program: it has the module's entry, and
// says it belongs to version 0.9. The program must refuse it without calling the entry.
#include <cstdio>

extern "C" {

__attribute__((visibility("default"))) const char *velmora_window_version()
{
    return "0.9";
}

__attribute__((visibility("default"))) int velmora_window_main(const void *)
{
    std::fputs("the window of version 0.9 was run\n", stderr);
    return 0;
}
}
