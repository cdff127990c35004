/*
 * Reads the separator from a temporary locale object, leaving the locale of the process as it is.
 */
#include "decimal_separator.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace plt {

char LocaleDecimalSeparator() {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (locale == nullptr) return '.';
  const char* separator = nl_langinfo_l(RADIXCHAR, locale);
  // The string belongs to the locale, so its byte is copied before freelocale.
  const char result = std::strlen(separator) == 1 ? separator[0] : '.';
  freelocale(locale);
  return result;
}

}  // namespace plt
