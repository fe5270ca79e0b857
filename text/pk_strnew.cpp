#include <cstddef>
#include <cstring>

#include "pk.h"

char *
pk_strnew(int size)
{
	if (size < 0)
		return nullptr;
	/* Widened before the 1 is added, so INT_MAX cannot overflow. */
	std::size_t n = static_cast<std::size_t>(size) + 1;
	char *s = static_cast<char *>(pk_alloc(n));
	std::memset(s, 0, n);
	return s;
}
