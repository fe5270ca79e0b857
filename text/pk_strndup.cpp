#include "pk.h"

char *
pk_strndup(const char *s, std::uint64_t n)
{
	int len = pk_strlen(s);

	if (n < static_cast<std::uint64_t>(len))
		len = static_cast<int>(n);
	return pk_strncpy(pk_strnew(len), s, len);
}
