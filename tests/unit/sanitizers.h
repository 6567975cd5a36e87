// Whether the tests run under the address and undefined-behaviour sanitizers,
// whose checks make every memory access several times slower: long
// comparisons then run fewer cases.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kConSanitizadores = true;
#else
inline constexpr bool kConSanitizadores = false;
#endif
