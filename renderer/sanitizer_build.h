// Whether this build runs under AddressSanitizer, whose run-time reserves
// terabytes of address space, reads /proc and traces threads: it can neither
// be confined nor run under an address-space limit.
#pragma once

namespace plt {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kWithAddressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kWithAddressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool kWithAddressSanitizer = false;
#endif

}  // namespace plt
