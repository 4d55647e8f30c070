// KENMORA_UNTRACED: a function left out of a fuzz build's coverage instrumentation (its edges
// and its comparison tracing), for pure loops over tens of thousands of cells or values — clearing
// a table, stepping over values — that no input steers by. It is kept out of line so that inlining
// cannot bring the tracing back. Every check in it still runs, under every sanitizer; outside a
// fuzz build the mark is nothing.
#pragma once

#if defined(__has_feature)
#if __has_feature(coverage_sanitizer)
#define KENMORA_UNTRACED __attribute__((noinline, no_sanitize("coverage")))
#endif
#endif
#ifndef KENMORA_UNTRACED
#define KENMORA_UNTRACED
#endif
