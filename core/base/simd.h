// The one switch between the SSE2 forms of the quick paths and their plain
// forms. PLT_SSE2 is 1 on x86-64, where SSE2 is always there and a 64-bit
// word moves into a vector register in one instruction; 0 elsewhere, or
// where the build defines it as 0 (the CMake option PLT_SIMD=OFF), so that
// the plain forms are built and tested on x86-64 too.
#pragma once

#ifndef PLT_SSE2
#if defined(__SSE2__) && defined(__x86_64__)
#define PLT_SSE2 1
#else
#define PLT_SSE2 0
#endif
#endif

#if PLT_SSE2
#include <emmintrin.h>

namespace plt {

// Sixteen bytes from anywhere.
inline __m128i LoadSixteenBytes(const char* bytes) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)); }

}  // namespace plt
#endif
