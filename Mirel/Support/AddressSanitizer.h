// Whether this build runs under AddressSanitizer: PW_ADDRESS_SANITIZER is
// defined to 1 where GCC (__SANITIZE_ADDRESS__) or Clang
// (__has_feature(address_sanitizer)) says so, and left undefined elsewhere.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define PW_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PW_ADDRESS_SANITIZER 1
#endif
#endif
