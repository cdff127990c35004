// The decimal separator of the user's locale.
#pragma once

namespace plt {

// The numeric locale's single-byte decimal separator, resolved from LC_ALL,
// LC_NUMERIC and LANG as the C library does; '.' when the locale cannot be
// loaded or its separator is not a single byte.
char LocaleDecimalSeparator();

}  // namespace plt
